/*
 * Shows a legion's members page by page, in rows built as they are needed, and opens a popup of
 * actions for a touched row. requestPage asks, onMembers stores the reply in pages under its
 * number, and showPage or refreshInPlace draws from that store. The tag page * kTagStride + index
 * ties a row to its member, so lookups and removals depend on currentPage. silentRefresh, set
 * after a legion change, lets a reply refill the rows in place with no wait notice.
 */
#include "game/features/legion/LegionMembers.h"

#include <algorithm>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/LegionText.h"
#include "game/core/UserData.h"
#include "game/features/legion/LegionAddMember.h"
#include "game/features/legion/LegionAnswer.h"
#include "game/features/legion/LegionCheck.h"
#include "game/features/legion/LegionEntryPage.h"
#include "game/features/legion/LegionGetInfo.h"
#include "game/features/legion/LegionHeard.h"
#include "game/net/LoginInfo.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/CloseChild.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/RowParts.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIScrollViewExt.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/hud/BackLog.h"
#include "game/world/GameScene.h"

namespace quorvel {

namespace {

using namespace msg::legion;

constexpr uint16_t kListened[] = {kMembersReply, kPromoted, kDemoted, kTransferred, kKickedOut, kResigned};
// The popup's action replies and the legion text each shows on success.
constexpr struct {
    uint16_t type;
    int successText;
} kActionReplies[] = {{kPromoted, 112}, {kDemoted, 113}, {kTransferred, 115}, {kKickedOut, 114}, {kResigned, 116}};
constexpr int kTextCaravanOwnRow = 288;
constexpr int kTextPrevious = 204, kTextNext = 205;
constexpr int kTextOnline = 123, kTextHours = 124, kTextDays = 125, kTextJustNow = 126, kTextLongAgo = 211;
constexpr int kApprovalBadge = 6;
constexpr int kCounterEffect = 4, kZCounter = 2, kCentred = 1;
constexpr int kHoursADay = 24, kLastHours = 743;
constexpr int kPageAxis = 1;
// The action popup's source (the legion member list) and the options it
// takes by number.
constexpr int kPopupSource = 7;
namespace option {
enum : int {
    kChat = 0, kInfo = 1, kAddFriend = 3, kTeamInvite = 5, kPromote = 15, kDemote = 16, kKick = 17, kHandOver = 18,
    kResign = 19, kQuit = 22, kPetLook = 25, kCaravanInvite = 26,
};
}  // namespace option
constexpr const char* kManagement[] = {"sh", "tjcy", "cygl"};
// Indexed by view, so the order must match columnText: the first title stands over firstFigure,
// the second over secondFigure and the third over the time offline.
constexpr const char* kTitles[] = {"biaoti", "biaoti2", "biaoti1"};
constexpr const char* kRowLabels[] = {"1", "2", "3", "4", "5"};
constexpr qv::QVColor4F kOnline{1, 1, 1, 1}, kOffline{0.5f, 0.5f, 0.5f, 1};

LegionMembers::CaravanQuery g_caravanQuery = nullptr;

uint8_t ownPosition() { return g_userData != nullptr ? g_userData->legion().legionPosition : kNoPosition; }
uint32_t ownRoleId() { return g_loginInfo != nullptr ? g_loginInfo->roleId : 0; }

}  // namespace

void LegionMembers::setCaravanQuery(CaravanQuery query) { g_caravanQuery = query; }

// With no query registered the caravan window counts as closed, and the page offers its ordinary
// actions.
bool LegionMembers::caravanOpen() { return g_caravanQuery != nullptr && g_caravanQuery(); }

LegionMembers* LegionMembers::create(LegionGetInfo* window, LegionNotifyCenter* center) {
    auto* page = new LegionMembers();
    // The builder holds a bare pointer to the page. It is stored in the page's own rows member, so
    // it goes when the page goes.
    page->rows.setBuilder([page](int index) { page->buildRow(index); });
    // The window may be null, as it is for the caravan list. closePage and the "xx" button then
    // act without it.
    page->window = window;
    page->notifyCenter = center;
    return legion::heardByCentre(page, center);
}

LegionMembers::LegionMembers() : listening(this, kListened) {}

LegionMembers::~LegionMembers() {
    // Takes the page off the centre's handlers, so that no later legion change is delivered to a
    // destroyed page.
    if (notifyCenter != nullptr) notifyCenter->removeHandler(this);
}

bool LegionMembers::init() {
    if (!ui::UIComponent::init()) return false;
    surface = legionpage::loadInWindow(this, this, kLayout, "LegionMembers");
    if (surface == nullptr) return false;
    // The template stays in the layout, hidden: buildRow clones it for each member and rowHeight
    // measures it.
    if (ui::UEPFileNode* templ = ui::rowTemplate(surface, "xx1")) templ->setVisible(false);
    if (ui::UEPButton* sh = surface->findButton("sh")) {
        if (BackLog* badge = BackLog::create(kApprovalBadge)) {
            // The badge overhangs the button's corner by 10 pixels each way. On a button 80 wide,
            // a badge 20 wide starts at x = 70 and ends at 90.
            badge->setPosition(sg2d::SGPoint(sh->getContentSize().width - badge->getContentSize().width + 10, -10));
            sh->addChild(badge);
        }
    }
    // The cast gives null when the layout has no scroll view of this type, so the methods that use
    // list have to check it.
    list = dynamic_cast<ui::UIScrollViewExt*>(ui::scrollViewOf(surface, "nrk"));
    if (list != nullptr) {
        list->scrollX = false;
        list->setCallbacks(this, scrollext_selector(LegionMembers::onPreviousRow),
                           scrollext_selector(LegionMembers::onNextRow));
    }
    if (ui::UEPLabel* place = surface->findLabel("dqzx")) {
        const float black[4] = {0, 0, 0, 1};
        counter = TextShow::create(int(place->getContentSize().width), kCounterEffect, black);
        counter->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        counter->setPosition(sg2d::SGPoint(place->getContentSize().width / 2, place->getContentSize().height / 2));
        place->addChild(counter, kZCounter);
    }
    // Only positions 0 and 1 see the three management buttons, and not while the caravan window is
    // open.
    showManagement(ownPosition() < 2 && !caravanOpen());
    updateTitles();
    // currentPage stays 0 until this request's reply is shown; showPage takes 0 to mean that there
    // are no old rows to remove.
    requestPage(1);
    return true;
}

void LegionMembers::showManagement(bool on) {
    for (const char* name : kManagement) {
        if (ui::UEPButton* b = surface->findButton(name)) b->setVisible(on);
    }
}

void LegionMembers::requestPage(int page) {
    // A silent refresh comes from a legion change, not from the player's click, so it puts up no
    // wait notice. The flag must therefore be set before this call.
    if (!silentRefresh) notice::startWaiting();
    LMembersRequest request{uint16_t(page), uint8_t(kPerPage)};
    SendHandler::sendRequest(&request);
}

void LegionMembers::previousPage() { requestPage(currentPage - 1); }

void LegionMembers::nextPage() { requestPage(currentPage + 1); }

void LegionMembers::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    if (packet->getType() == kMembersReply) {
        onMembers(packet);
        return;
    }
    for (const auto& reply : kActionReplies) {
        if (packet->getType() == reply.type) onActionReply(packet, reply.successText);
    }
}

void LegionMembers::onMembers(NetPackage* packet) {
    // Comes before the answer is judged, so a refused or damaged page also ends the wait.
    notice::stopWaiting();
    ReplyHolder<LMembersResponse> r(new LMembersResponse());
    // A refused or unreadable page says so; the list stays as it was.
    if (!legion::answerTaken(*r, packet, "LegionMembers", "a damaged member page")) return;
    lastPage = r->lastPage;
    totalMembers = r->total;
    onlineMembers = r->online;
    if (totalMembers == 0) return;
    std::vector<LegionMemberInfo> members = r->members;
    if (members.size() > size_t(kTagStride)) {
        // More rows would share tags with the next page's.
        sg2d::SGLogWarning("LegionMembers: page %d holds %u members, %d are shown", int(r->page),
                           unsigned(members.size()), kTagStride);
        members.resize(size_t(kTagStride));
    }
    // The stored page replaces any earlier one of the same number. Row building, touches and the
    // column switch read members from here, not from the labels.
    pages[r->page] = std::move(members);
    if (!silentRefresh) {
        // An ordinary reply makes its page the current one and scrolls to the top; a silent one
        // keeps the scroll position and refills what is built.
        showPage(r->page);
    } else {
        refreshInPlace(pages[r->page]);
        silentRefresh = false;
    }
}

void LegionMembers::onActionReply(NetPackage* packet, int successText) {
    // The action replies share one plain body, so the response is made for whichever type arrived.
    // No row changes here; rows are refreshed when onLegionChanged hears of a change.
    ReplyHolder<LegionPlainResponse> r(new LegionPlainResponse(packet->getType()));
    if (legion::answerTaken(*r, packet)) notice::redOwn(getLegionText(successText));
}

float LegionMembers::rowHeight() const {
    ui::UEPFileNode* templ = ui::rowTemplate(surface, "xx1");
    return templ != nullptr ? templ->getContentSize().height : 0;
}

ui::UEPFileNode* LegionMembers::builtRow(int index) const {
    if (list == nullptr || index < 0 || index >= kTagStride) return nullptr;
    // The tag holds the page as well as the index: index 4 of page 3 has the tag 3 * kTagStride +
    // 4. An index of kTagStride or more would name a row of the next page, hence the check above.
    return dynamic_cast<ui::UEPFileNode*>(list->getContentByTag(currentPage * kTagStride + index));
}

ui::UEPFileNode* LegionMembers::rowAt(int index) {
    // Has the row built first, so a row that has not yet scrolled into view can be returned too;
    // builtRow alone gives null for such a row.
    rows.build(index);
    return builtRow(index);
}

void LegionMembers::showPage(int page) {
    auto found = pages.find(page);
    if (found == pages.end() || list == nullptr) return;
    silentRefresh = false;
    // The old rows are found by the old page's tags, so they must be removed before currentPage
    // changes below.
    if (currentPage != 0) {
        list->removeHeaderAndFooter();
        for (int i = 0; i < kTagStride; ++i) {
            if (sg2d::SGNode* row = list->getContentByTag(currentPage * kTagStride + i)) list->removeContent(row, true);
        }
        // The selected toggle was part of a removed row; a kept pointer would be used by the next
        // touch.
        selectedRow = nullptr;
    }
    // Stopped before the list scrolls and the page changes, because buildRow takes both the member
    // and the tag from currentPage.
    rows.stop();
    list->scrollTo(0, 0, false);
    currentPage = page;
    if (page != 1) list->setHeaderText(getLegionText(kTextPrevious));
    const int count = int(found->second.size());
    // Measured after the header has been set, since its height is the offset handed to the rows.
    // Page 1 has no header and starts at 0.
    const float top = list->getHeaderItem() != nullptr ? float(list->getHeaderItem()->getHeight()) : 0.0f;
    rows.reset(list, count, top, rowHeight());
    if (page != lastPage && count > 0) {
        // The "next" item goes below the last row, which is built for it.
        rows.build(count - 1);
        list->setFooterText(getLegionText(kTextNext));
        if (list->getFooterItem() != nullptr) rows.setRoomBelow(float(list->getFooterItem()->getHeight()));
    } else if (page != lastPage) {
        // An empty page that is not the last still offers the next one; there is no last row to
        // build first.
        list->setFooterText(getLegionText(kTextNext));
    }
    rows.showInView();
    updateCounter();
    updateTitles();
}

void LegionMembers::refreshInPlace(const std::vector<LegionMemberInfo>& members) {
    // Built rows are filled again or removed; the others are built from
    // the new page when they scroll into view.
    const int shown = std::max(rows.rowCount(), int(members.size()));
    // Runs to the larger of the old and new counts, so that rows past the new end are visited too.
    // With 10 rows before and 8 members now, indexes 8 and 9 are removed if they were built.
    for (int i = 0; i < shown && i < kTagStride; ++i) {
        ui::UEPFileNode* row = builtRow(i);
        if (row == nullptr) continue;
        if (size_t(i) < members.size()) {
            fillRow(row, members[size_t(i)]);
            continue;
        }
        // Checked before the row is removed, while its toggle can still be found; otherwise
        // selectedRow would point to a destroyed toggle.
        if (ui::inRow<ui::UEPToggleButton>(row, "LegionItem") == selectedRow) selectedRow = nullptr;
        list->removeContent(row, true);
    }
    rows.resize(int(members.size()));
    rows.showInView();
    updateCounter();
}

void LegionMembers::buildRow(int index) {
    auto found = pages.find(currentPage);
    // An index outside the stored page builds nothing, so a request for a row that the page no
    // longer holds does no harm.
    if (found == pages.end() || index < 0 || size_t(index) >= found->second.size()) return;
    const LegionMemberInfo& member = found->second[size_t(index)];
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    const int tag = currentPage * kTagStride + index;
    auto* row = decoder != nullptr ? dynamic_cast<ui::UEPFileNode*>(decoder->cloneComponent(surface, "xx1", tag))
                                   : nullptr;
    if (row == nullptr || list == nullptr) return;
    row->setTag(tag);
    row->setVisible(true);
    row->setPosition(sg2d::SGPoint(0, float(index) * rowHeight()));
    if (auto* toggle = ui::inRow<ui::UEPToggleButton>(row, "xuanzhong")) {
        toggle->setChecked(false);
        // Renamed so that onComponentClicked knows a row's touch; refreshInPlace looks the toggle
        // up by this new name. Its tag leads back to the page and the member.
        toggle->setName("LegionItem");
        toggle->setTag(tag);
        toggle->setTouchEnabled(true);
    }
    fillRow(row, member);
    list->addContent(row);
}

std::string LegionMembers::columnText(const LegionMemberInfo& m, int view) {
    if (view == 0) return qv::intToString(int64_t(m.firstFigure));
    if (view == 1) return qv::intToString(int64_t(m.secondFigure));
    if (m.online != 0) return getLegionText(kTextOnline);
    const int h = m.hoursOffline;
    // Less than an hour shows as one: 0 hours gives "1" with the hours text and the just-now text.
    if (h <= 0) return qv::intToString(h + 1) + getLegionText(kTextHours) + getLegionText(kTextJustNow);
    // 24 hours still shows as hours; 25 is the first value shown in days, as 25 / 24 = 1.
    if (h <= kHoursADay) return qv::intToString(h) + getLegionText(kTextHours);
    // Whole days, rounded down: 47 hours shows 1 day and 743 shows 30. From 744 on the long-ago
    // text stands instead.
    if (h <= kLastHours) return qv::intToString(h / kHoursADay) + getLegionText(kTextDays);
    return getLegionText(kTextLongAgo);
}

void LegionMembers::fillRow(ui::UEPFileNode* row, const LegionMemberInfo& m) const {
    // In the order of kRowLabels. The last text follows the current view, so rows built after a
    // switch already show the right column.
    const std::string texts[] = {m.name, UITextLookup::get(UITextLookup::kAttribute, m.profession),
                                 qv::intToString(m.level), getLegionText(m.position), columnText(m, view)};
    for (int i = 0; i < 5; ++i) {
        if (auto* label = ui::inRow<ui::UEPLabel>(row, kRowLabels[i])) {
            label->setText(texts[i]);
            // Set on every fill, because a refreshed row may hold a member who has since come
            // online or gone offline.
            label->setTextColor(m.online != 0 ? kOnline : kOffline);
        }
    }
}

void LegionMembers::updateCounter() {
    if (counter == nullptr) return;
    // appendXml adds to what is there, so the old count goes first. 12 online of 40 reads "12" in
    // green followed by "/40" in white.
    counter->clear();
    const int alignment = kCentred;
    const std::string online = "<f color=\"FF00FF00\">" + qv::intToString(onlineMembers) + "</f>";
    const std::string total = "<f color=\"FFFFFFFF\">/" + qv::intToString(totalMembers) + "</f>";
    counter->appendXml(online.c_str(), &alignment);
    counter->appendXml(total.c_str(), &alignment);
}

void LegionMembers::updateTitles() {
    for (int i = 0; i < kViews; ++i) {
        if (qv_uiedit::UEComponent* t = surface->findComponent(kTitles[i])) t->setVisible(i == view);
    }
}

void LegionMembers::switchView() {
    // Steps through the views and returns to 0 after the last. Only rows already built need their
    // fifth label rewritten; the others take the new view when fillRow fills them.
    view = (view + 1) % kViews;
    auto found = pages.find(currentPage);
    if (found != pages.end()) {
        for (size_t i = 0; i < found->second.size() && i < size_t(kPerPage); ++i) {
            ui::UEPFileNode* row = builtRow(int(i));
            auto* label = row != nullptr ? ui::inRow<ui::UEPLabel>(row, "5") : nullptr;
            if (label == nullptr) continue;
            label->setText(columnText(found->second[i], view));
            label->setTextColor(found->second[i].online != 0 ? kOnline : kOffline);
        }
    }
    updateTitles();
}

std::vector<int> LegionMembers::actionsFor(const LegionMemberInfo& m) const {
    const int q = ownPosition();
    const bool caravan = caravanOpen();
    std::vector<int> options;
    if (m.roleId == ownRoleId()) {
        if (caravan) notice::red(UITextLookup::kWarning, kTextCaravanOwnRow);
        // On the player's own row, position 1 can resign and, with no caravan window open, also
        // quit. Position 0 gets neither, so the list is empty and no popup opens.
        if (q == 1) options.push_back(option::kResign);
        if (q != 0 && !caravan) options.push_back(option::kQuit);
        return options;
    }
    // While the caravan window is open, another member's row offers the invitation alone, whether
    // or not that member is online.
    if (caravan) return {option::kCaravanInvite};
    if (m.online != 0) options.insert(options.end(), {option::kChat, option::kInfo, option::kPetLook, option::kTeamInvite});
    options.push_back(option::kAddFriend);
    // A lower number is a higher rank. Position 1 can promote, demote or kick a member of position
    // 3 but not another of position 1, and position 2 can do so to nobody. Position 0 can also
    // hand over the legion.
    if (q < m.position && q < 2) {
        options.insert(options.end(), {option::kPromote, option::kDemote, option::kKick});
        if (q == 0) options.push_back(option::kHandOver);
    }
    return options;
}

void LegionMembers::onRowTouched(ui::UEPToggleButton* toggle, const sg2d::SGPoint& worldPoint) {
    // One row is checked at a time. This relies on showPage and refreshInPlace clearing
    // selectedRow when they remove its row.
    if (selectedRow != nullptr) selectedRow->setChecked(false);
    toggle->setChecked(true);
    selectedRow = toggle;
    const int tag = toggle->getTag();
    // Undoes the tag made in buildRow: the quotient is the page and the remainder the index. It
    // holds because onMembers cuts a page to kTagStride members.
    auto found = pages.find(tag / kTagStride);
    const int index = tag % kTagStride;
    if (found == pages.end() || index < 0 || size_t(index) >= found->second.size()) return;
    const LegionMemberInfo& m = found->second[size_t(index)];
    const std::vector<int> options = actionsFor(m);
    if (options.empty()) return;
    MenuArgs args;
    // The popup reads these by position: first the source, then the options; the texts are the
    // name, the role id and the touch point's x and y in whole pixels.
    args.numbers.push_back(kPopupSource);
    for (int o : options) args.numbers.push_back(o);
    args.texts = {m.name, std::to_string(m.roleId), std::to_string(int(worldPoint.x)),
                  std::to_string(int(worldPoint.y))};
    MenuOpeners::open(GameScene::currentWindows(), MenuOpeners::kFunctionMenu, args);
}

void LegionMembers::closePage() {
    if (window != nullptr) {
        window->closeWindow();
    } else {
        // closePage can run inside the page's own click or a legion change it is hearing, so the
        // page goes through closeLater and is not removed on the spot.
        CloseChild::closeLater(this, 0, nullptr, true);
    }
}

void LegionMembers::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        closePage();
    } else if (name == "xx") {
        if (window != nullptr) {
            // "xx" goes back to the legion's information: it is asked for through the window, or
            // directly when there is none. Only this page is closed then, not the window.
            window->requestInfo();
        } else {
            Request info(kGetInfo);
            SendHandler::sendRequest(&info);
        }
        CloseChild::closeLater(this, 0, nullptr, true);
    } else if (name == "sh") {
        if (sg2d::SGNode* panel = LegionCheck::create()) addChild(panel);
    } else if (name == "tjcy") {
        if (sg2d::SGNode* panel = LegionAddMember::create()) addChild(panel);
    } else if (name == "cygl") {
        if (sg2d::SGNode* panel = LegionAuthority::create()) addChild(panel);
    } else if (name == "but1") {
        if (list != nullptr) list->prevPage(kPageAxis, true);
    } else if (name == "but2") {
        if (list != nullptr) list->nextPage(kPageAxis, true);
    } else if (name == "qiehuan") {
        switchView();
    } else if (name == "More" && component != nullptr) {
        // The header and footer items share the name "More"; tag 2 asks for the next page and tag
        // 1 for the previous one. The shown page changes only when the reply arrives.
        if (component->getTag() == 2) requestPage(currentPage + 1);
        if (component->getTag() == 1) requestPage(currentPage - 1);
    } else if (name == "LegionItem") {
        if (auto* toggle = dynamic_cast<ui::UEPToggleButton*>(component)) {
            // The touch is kept relative to the toggle, while the popup is given a world position,
            // so the point is converted first.
            onRowTouched(toggle,
                         toggle->convertToWorldSpace(sg2d::SGPoint(toggle->getTouchX(), toggle->getTouchY())));
        }
    }
}

void LegionMembers::onLegionChanged(int code, int) {
    // A state update of kinds 1-3 takes the player's place; a notice changes
    // the rows; the state replaced may change what the player manages too.
    const bool notice = code >= LegionNotifyCenter::kFirstNoticeCode &&
                        code < LegionNotifyCenter::noticeCode(LegionNotifyCenter::kNoticeKinds);
    if (code >= 1 && code <= LegionNotifyCenter::kLastUpdateCode) {
        closePage();
    } else if (notice && code != LegionNotifyCenter::kStateReplaced) {
        // Set before requestPage, which reads it to leave out the wait notice; onMembers reads it
        // again to refill the current rows in place.
        silentRefresh = true;
        requestPage(currentPage);
    } else if (code == LegionNotifyCenter::kStateReplaced) {
        // The replaced state may carry a new position for the player, so the buttons are set again
        // before the rows are asked for.
        showManagement(ownPosition() < 2);
        silentRefresh = true;
        requestPage(currentPage);
    }
}

}  // namespace quorvel
