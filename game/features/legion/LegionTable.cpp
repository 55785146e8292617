/*
 * Shows the legions page by page and opens the one touched. requestPage asks the server, onPage
 * stores the reply in the page map and showPage replaces the rows on screen; the row builder then
 * calls buildRow and addRow for the rows needed. A row's tag holds both page and index, which is
 * how a click finds its record again through findRecord. currentPage and shownRows describe what
 * is on screen, so old rows have to be removed before either changes. currentPage is 0 until a
 * first page is shown.
 */
#include "game/features/legion/LegionTable.h"

#include <algorithm>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/PanelContainer.h"
#include "engine/quorvelsoft/ui/UICompoment.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/LegionText.h"
#include "game/core/UserData.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/legion/LegionGetInfo.h"
#include "game/features/legion/LegionHeard.h"
#include "game/features/legion/LegionJoin.h"
#include "game/features/legion/LegionManager.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/GameMenu.h"
#include "game/ui/LabelText.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIScrollViewExt.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedRequest.h"
#include "game/ui/WholeScreenWindow.h"
#include "game/world/GameScene.h"

namespace quorvel {

namespace {

using namespace msg::legion;

constexpr const char* kRowTemplate = "li";
constexpr const char* kRowToggle = "xuanzhong";
constexpr const char* kRowName = "LegionItem";
constexpr int kTextPrevious = 204, kTextNext = 205, kTextWaits = 110;
constexpr int kTextJoined = 522;
constexpr int kVertical = 2;
// The join state for which onJoined keeps the list open; other states are taken as having joined.
constexpr uint8_t kWaitingState = 1;

// Text key and colour of a row's label "9" for one join state.
struct JoinStateLook {
    int text;
    uint32_t colour;
};
// By join state 0, 1, 2.
constexpr JoinStateLook kJoinStates[] = {
    {245, LegionTable::kGreen}, {244, LegionTable::kWaiting}, {246, LegionTable::kYellow}};

// Does nothing when the row is null or has no UEPLabel of that name, so callers need not check
// either.
void setRowLabel(qv_uiedit::UEComponent* row, const char* name, const std::string& text, uint32_t colour) {
    auto* label = row != nullptr ? dynamic_cast<ui::UEPLabel*>(row->findChildByName(name, true)) : nullptr;
    if (label == nullptr) return;
    label->setText(text);
    label->setTextColor(ui::argbColour(colour));
    label->setBorderColor(qv::QVColor4F{0, 0, 0, 1});
}

void showJoinState(qv_uiedit::UEComponent* row, uint8_t state) {
    // A state past the table, such as 3, leaves the label as it was cloned.
    if (state >= std::size(kJoinStates)) return;
    setRowLabel(row, "9", UITextLookup::get(UITextLookup::kUtil, kJoinStates[state].text), kJoinStates[state].colour);
}

// False without user data or a legion of one's own. An empty id never matches, even if the
// player's were empty as well.
bool isOwnLegion(const UnitId& id) {
    return g_userData != nullptr && g_userData->getLegionId().has_value() && !id.isEmpty() &&
           *g_userData->getLegionId() == id;
}

// Level 0 without user data makes any required level above 0 show red.
uint32_t playerLevel() { return g_userData != nullptr ? g_userData->role().level : 0; }

}  // namespace

// With a null npc, npcId keeps its default value, and openLegion passes that on to LegionJoin.
LegionTable* LegionTable::create(const UnitId* npc, LegionNotifyCenter* center) {
    auto* w = new LegionTable();
    w->hasNpc = npc != nullptr;
    if (npc != nullptr) w->npcId = *npc;
    w->notifyCenter = center;
    return legion::heardByCentre(w, center);
}

// Registered here rather than in init, so the removal in the destructor has its counterpart even
// when init fails.
LegionTable::LegionTable() { SendHandler::addListener(kTableReply, this); }

LegionTable::~LegionTable() {
    SendHandler::removeListener(kTableReply, this);
    if (notifyCenter != nullptr) notifyCenter->removeHandler(this);
    // The rewards hub the list closes with it is not part of the game yet.
    sg2d::SGLogDebug("LegionTable: no rewards hub to close");
}

// The scroll callbacks and the row builder are in place before page 1 is asked for, since the
// reply is what makes showPage use them. A layout without the list "nrk" makes init fail, so later
// code finds the list set in a window that came up.
bool LegionTable::init() {
    if (!MenuController::init()) return false;
    surface = ui::UEEditDecode::loadBoundSurface(this, this, kLayout, "LegionTable");
    if (surface == nullptr) return false;
    ui::hideWorldBehind(surface);
    list = dynamic_cast<ui::UIScrollViewExt*>(ui::scrollViewOf(surface, "nrk"));
    if (list == nullptr) {
        sg2d::SGLogWarning("LegionTable: %s has no list", kLayout);
        return false;
    }
    list->scrollX = false;
    list->setPagingEnabled(true);
    list->setCallbacks(this, scrollext_selector(LegionTable::onHeader), scrollext_selector(LegionTable::onFooter));
    if (qv_uiedit::UEComponent* templ = surface->findComponent(kRowTemplate)) templ->setVisible(false);
    rows.setBuilder([this](int index) { buildRow(index); });
    requestPage(1);
    return true;
}

// Pages count from 1, and the number goes out as 16 bits.
void LegionTable::requestPage(int page) {
    ui::sendWaited(LTableRequest(uint16_t(page), kPageSize));
}

// This and nextPage count from the page on screen. currentPage moves only when a reply is shown,
// so asking twice before it arrives asks for the same page.
void LegionTable::previousPage() { requestPage(currentPage - 1); }

void LegionTable::nextPage() { requestPage(currentPage + 1); }

void LegionTable::onReceived(NetPackage* packet) {
    if (packet != nullptr && packet->getType() == kTableReply) onPage(packet);
}

// A successful reply with no legions updates the totals but leaves the rows on screen alone. The
// waiting notice ends on every path.
void LegionTable::onPage(NetPackage* packet) {
    ReplyHolder<LTableResponse> r(new LTableResponse());
    if (r->decode(packet) && r->success) {
        totalPages = r->totalPages;
        playerValue = r->playerValue;
        // Page 0 can't be shown: currentPage 0 means that nothing is shown yet, and its row tags
        // from 0 to 99 would include the paging tags 1 and 2.
        if (r->page == 0 && !r->legions.empty()) {
            sg2d::SGLogWarning("LegionTable: a page 0 of %zu legions, dropped", r->legions.size());
        } else if (!r->legions.empty()) {
            std::vector<LegionRecord> rows = std::move(r->legions);
            if (rows.size() > size_t(kPageTagStep)) {
                // Tags p x 100 + i would run into the next page's.
                sg2d::SGLogWarning("LegionTable: page %d holds %zu legions, %d shown", int(r->page), rows.size(),
                                   kPageTagStep);
                rows.resize(size_t(kPageTagStep));
            }
            // Stored first, because showPage reads the page from the map.
            pages[r->page] = std::move(rows);
            showPage(r->page);
        }
    } else if (!r->success && !r->message.empty()) {
        // A page the server will not give says why; the pages shown stay.
        notice::redServer(r->message);
    }
    notice::stopWaiting();
}

// Goes by shownRows, not by the stored page, which may already have been replaced: if page 2 was
// shown with 30 rows and comes again with 20, the tags 200 to 229 are still all removed. The
// paging rows have tags outside that range and are removed by name.
void LegionTable::removeShownRows() {
    const int first = currentPage * kPageTagStep;
    for (int tag = first; tag < first + shownRows; ++tag) list->removeContentByTag(tag, true);
    list->removeContentByTag(kNextTag, true);
    list->removeContentByTag(kPreviousTag, true);
    shownRows = 0;
}

// Does nothing for a page that was never received, so the rows shown stay.
void LegionTable::showPage(int page) {
    auto found = pages.find(page);
    if (found == pages.end() || list == nullptr) return;
    // Must run while currentPage is still the old page, as the tags to remove are worked out from
    // it. selectedItem belongs to one of those rows and is cleared with them, or openLegion would
    // later uncheck a toggle that is gone.
    if (currentPage != 0) {
        list->removeHeaderAndFooter();
        removeShownRows();
        selectedItem = nullptr;
    }
    list->scrollTo(0, 0, false);
    currentPage = page;
    if (qv_uiedit::UEComponent* templ = surface->findComponent(kRowTemplate)) templ->setVisible(false);
    if (page != 1) list->setHeaderText(getLegionText(kTextPrevious));
    qv_uiedit::UEComponent* templ = surface->findComponent(kRowTemplate);
    const float rowHeight = templ != nullptr ? float(templ->getHeight()) : 0;
    shownRows = int(found->second.size());
    rowPlaces.assign(size_t(shownRows), 0);
    // Each place is cut to a whole number before the next is added, so the loss adds up: a height
    // of 30.5 gives 0, 30, 60, 90.
    for (size_t i = 1; i < rowPlaces.size(); ++i) rowPlaces[i] = float(int(rowPlaces[i - 1] + rowHeight));
    // A page of 50 rows built at once was a dropped frame: the rows in view
    // now, the rest as they scroll in. The last row comes at once, so the
    // footer row is placed below the whole page.
    qv::UICompoment* header = list->getHeaderItem();
    // The rows start below the header, if there is one. currentPage and rowPlaces must be set by
    // now, because buildRow reads both.
    rows.reset(list, shownRows, header != nullptr ? float(header->getHeight()) : 0, rowHeight);
    rows.showInView();
    rows.build(shownRows - 1);
    // The last page gets no footer: page 3 of 3 has nothing after it.
    if (page != totalPages) list->setFooterText(getLegionText(kTextNext));
    if (qv::UICompoment* footer = list->getFooterItem()) {
        // The list's height stands for the rows not built yet; the footer
        // row below them is in it too.
        list->getContainer()->setFixedContentRect(
            qv::Rectangle2D(0, 0, 0, footer->getPositionY() + float(footer->getHeight())));
    }
    list->updateContentBounds();
}

// Called by the row builder with an index on the shown page. The records change in onPage and
// rowPlaces in showPage, so the index is checked against both.
void LegionTable::buildRow(int index) {
    auto found = pages.find(currentPage);
    if (found == pages.end() || index < 0 || size_t(index) >= found->second.size() ||
        size_t(index) >= rowPlaces.size()) {
        return;
    }
    addRow(currentPage * kPageTagStep + index, found->second[size_t(index)], rowPlaces[size_t(index)]);
}

// Clones the template for one record and adds it to the list at y. When the clone fails nothing is
// added.
void LegionTable::addRow(int tag, const LegionRecord& r, float y) {
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    qv_uiedit::UEComponent* row = decoder != nullptr ? decoder->cloneComponent(surface, kRowTemplate, tag) : nullptr;
    if (row == nullptr) return;
    row->setPosition(sg2d::SGPoint(0, y));
    row->setVisible(true);
    // The toggle takes the name and tag that onComponentClicked and openLegion look for. Without
    // them a touch on the row would not lead back to its record.
    if (auto* toggle = dynamic_cast<ui::UEPToggleButton*>(row->findChildByName(kRowToggle, true))) {
        toggle->setName(kRowName);
        toggle->setTag(tag);
        toggle->setChecked(false);
        toggle->setTouchEnabled(true);
    }
    setRowLabel(row, "1", r.name, kWhite);
    setRowLabel(row, "2", r.secondText, kWhite);
    setRowLabel(row, "3", qv::intToString(r.level), kWhite);
    // Green while there is room: 29 of 30 is green, 30 of 30 red.
    setRowLabel(row, "4", qv::formatPlaceholders("{0%d}/{1%d}", r.memberCount, r.memberMaximum),
                r.memberCount < r.memberMaximum ? kGreen : kRed);
    // A level equal to the required one is enough and shows green.
    setRowLabel(row, "7", qv::intToString(r.requiredLevel),
                r.requiredLevel > int(playerLevel()) ? kRed : kGreen);
    // Both sides are widened to 64 bits, so a player value such as 4000000000 doesn't turn
    // negative in the comparison.
    setRowLabel(row, "8", qv::intToString(r.requiredValue),
                int64_t(playerValue) < int64_t(r.requiredValue) ? kRed : kGreen);
    showJoinState(row, r.joinState);
    list->addContent(row);
}

qv_uiedit::UEComponent* LegionTable::findRow(int tag) const {
    if (list == nullptr) return nullptr;
    // Only tags of the shown page are built on demand: on page 2 with 30 rows, tag 205 builds
    // index 5, while tag 230 is merely looked up.
    if (tag >= currentPage * kPageTagStep && tag < currentPage * kPageTagStep + shownRows) {
        rows.build(tag - currentPage * kPageTagStep);
    }
    return dynamic_cast<qv_uiedit::UEComponent*>(list->getContentByTag(tag));
}

// Splits the tag back into page and index: 205 is page 2, index 5. Any stored page can be asked
// for, not just the shown one. The pointer lasts until that page is received again.
const LegionRecord* LegionTable::findRecord(int tag) const {
    if (tag < 0) return nullptr;
    auto found = pages.find(tag / kPageTagStep);
    const size_t i = size_t(tag % kPageTagStep);
    if (found == pages.end() || i >= found->second.size()) return nullptr;
    return &found->second[i];
}

void LegionTable::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        close();
    } else if (name == "but1") {
        // "but1" and "but2" scroll within the rows already here; the "More" rows ask the server
        // for another page.
        if (list != nullptr) list->prevPage(kVertical, true);
    } else if (name == "but2") {
        if (list != nullptr) list->nextPage(kVertical, true);
    } else if (name == "More") {
        // A null component gives tag 0, which is neither paging tag, so nothing is asked for.
        const int tag = component != nullptr ? component->getTag() : 0;
        if (tag == kNextTag) nextPage();
        if (tag == kPreviousTag) previousPage();
    } else if (name == kRowName) {
        openLegion(dynamic_cast<ui::UEPToggleButton*>(component));
    }
}

// Keeps a single row checked by unchecking the one before. Touching the checked row again leaves
// it checked and opens its legion once more.
void LegionTable::openLegion(ui::UEPToggleButton* toggle) {
    if (toggle == nullptr) return;
    if (selectedItem != nullptr && selectedItem != toggle) selectedItem->setChecked(false);
    toggle->setChecked(true);
    selectedItem = toggle;
    const LegionRecord* found = findRecord(toggle->getTag());
    if (found == nullptr) return;
    // A copy, since the stored record is destroyed when its page is received again.
    const LegionRecord record = *found;
    if (isOwnLegion(record.legionId)) {
        if (LegionGetInfo* info = LegionGetInfo::create(LegionGetInfo::kEmbedded, notifyCenter)) addChild(info, 1);
        return;
    }
    if (LegionJoin* preview = LegionJoin::create(npcId, record)) {
        addChild(preview, 1);
        preview->setOwner(this);
    }
}

// A request that still waits for an answer keeps the list open and changes the row's label.
// Otherwise the player is in: the menu closes, the news is posted and the legion's data is asked
// for.
void LegionTable::onJoined(const LegionRecord& joined) {
    if (joined.joinState == kWaitingState) {
        notice::redOwn(getLegionText(kTextWaits));
        // The row of that legion, when the page shown holds it.
        for (int i = 0; i < shownRows; ++i) {
            const int tag = currentPage * kPageTagStep + i;
            const LegionRecord* r = findRecord(tag);
            if (r != nullptr && r->legionId == joined.legionId) {
                // findRow builds the row if it has not scrolled into view yet, so the label is
                // written in either case.
                setRowLabel(findRow(tag), "9", UITextLookup::get(UITextLookup::kUtil, kJoinStates[2].text), kYellow);
            }
        }
        return;
    }
    if (MenuManage* stack = items::hudStack()) stack->closeMenu();
    const std::string post =
        qv::formatPlaceholders(UITextLookup::get(UITextLookup::kWarning, kTextJoined), joined.name);
    GameScene* scene = GameScene::getInstance();
    // Without a scene or a game menu the post is skipped, but the legion's data is still asked
    // for.
    if (!post.empty() && scene != nullptr && scene->getGameMenu() != nullptr) scene->getGameMenu()->showPost(post);
    LegionManager::getInstance()->requestLegionInfo();
}

void LegionTable::onLegionChanged(int code, int) {
    if (code == kCloseCode) close();
}

}  // namespace quorvel
