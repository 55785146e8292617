/*
 * Lists the legion's missions as rows and shows the detail of the chosen one. The page registers
 * for the list reply and asks for the list when made; the reply is kept, its missions are bound to
 * the rows' toggles, and choosing a row hands its mission to a detail panel made on first use. The
 * detail comes back through onMissionData, which fills the widgets, or asks for the list again
 * after a change so that the path runs anew. Rows and panel point into the kept reply, so its
 * replacement and the rebinding of the rows belong together.
 */
#include "game/features/legion/LegionMission.h"

#include "engine/base/SGArray.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/UserData.h"
#include "game/features/items/ItemsSupport.h"
#include "game/features/legion/LegionEntryPage.h"
#include "game/features/legion/LegionGetInfo.h"
#include "game/net/MissionChangeNotify.h"
#include "game/net/MissionRequests.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/net/TaskListMissionDetailResponse.h"
#include "game/net/TaskListNotifify.h"
#include "game/net/TaskListNotifyMission.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedRequest.h"

namespace quorvel {

namespace {

using namespace msg::legion;

// The page made last: create sets it, and a page clears it on its way out only while it is still
// the one named here.
LegionMission* s_current = nullptr;

constexpr const char* kTemplate = "1";
constexpr const char* kLevelledFormat = "{0%s}[{1%d}]{2%s}{3%s}";
constexpr const char* kPlainFormat = "{0%s}{1%s}{2%s}";
constexpr int kGiveUpPopUpId = 0;

// The toggle inside a row is looked up by the same name "1" as the template row itself; clones
// keep that inner name, so this works for each row.
ui::UEPToggleButton* toggleOf(qv_uiedit::UEComponent* row) {
    return row != nullptr ? dynamic_cast<ui::UEPToggleButton*>(row->findChildByName(kTemplate, true)) : nullptr;
}

std::string taskText(int id) { return items::text(UITextLookup::kTaskList, id); }

}  // namespace

LegionMission* LegionMission::getInstance() { return s_current; }

LegionMission* LegionMission::create(LegionGetInfo* owner, int) {
    auto* page = new LegionMission();
    page->autorelease();
    s_current = page;
    // Registered before init, because init already sends the list request. If init fails, the
    // destructor takes back both this registration and s_current.
    SendHandler::addListener(kMissionListReply, page);
    page->owner = owner;
    if (!page->init()) return nullptr;
    return page;
}

LegionMission::~LegionMission() {
    if (s_current == this) s_current = nullptr;
    // An open give-up question holds this page as its listener, so it closes first. The panel goes
    // before the list reply because setMission gave it a mission out of that reply.
    PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    detail.reset();
    listReply.reset();
    SendHandler::removeListener(kMissionListReply, this);
}

bool LegionMission::init() {
    if (!ui::UIComponent::init()) return false;
    surface = legionpage::loadInWindow(this, this, kLayout, "LegionMission");
    if (surface == nullptr) return false;
    // The resting place of the frame, read once before anything moves it; onMissionData works out
    // each shift from this value.
    if (ui::UEPCanvas* inner = surface->findCanvas("neikuang")) innerFrameX = inner->getPositionX();
    rowCount = 0;
    // Nothing to show or act on until the list and a detail arrive.
    showEmpty();
    requestList();
    return true;
}

void LegionMission::setShown(const char* name, bool shown) {
    if (qv_uiedit::UEComponent* c = surface->findComponent(name)) c->setVisible(shown);
}

qv::UIScrollView* LegionMission::listView() const {
    return ui::scrollViewOf(surface, "libiao");
}

// Row 0 is found by name and the clones by the tag fillRows gave them, so a row's number is also
// its mission's index in the list.
qv_uiedit::UEComponent* LegionMission::row(int n) const {
    if (surface == nullptr) return nullptr;
    if (n == 0) return surface->findComponent(kTemplate);
    qv::UIScrollView* view = listView();
    return view != nullptr ? dynamic_cast<qv_uiedit::UEComponent*>(view->getContentByTag(n)) : nullptr;
}

void LegionMission::requestList() {
    ui::sendWaited(Request(kMissionList));
}

void LegionMission::onReceived(NetPackage* packet) {
    if (packet != nullptr && packet->getType() == kMissionListReply) onList(packet);
}

void LegionMission::onList(NetPackage* packet) {
    ReplyHolder<LMissionListResponse> next(new LMissionListResponse());
    // Decoded into a fresh holder, so the present rows keep a valid reply until the new one has
    // proved good.
    const bool whole = next->decode(packet);
    if (whole && next->success) {
        // Order matters: the toggles still point at missions of the replaced reply until fillRows
        // rebinds them, and selectRow reads its mission from the toggle.
        listReply = std::move(next);
        fillRows();
        selectRow(selected);
    } else {
        // The rows go before the reply they point into.
        showEmpty();
        listReply.reset();
        // The message is read only when the whole reply decoded; a cut-off one may not have got
        // that far.
        if (whole) notice::redServer(next->message);
    }
    notice::stopWaiting();
}

// Builds prefix, level (levelled kind only), name and state suffix. tooLow is set just for a
// levelled mission still on offer: level 30 against an own level of 25 gives the too-low text,
// while the same mission under way (state 1) does not. Without user data the own level counts as
// 0. A state above 2 leaves the suffix empty.
std::string LegionMission::rowText(const TaskListNotifyMission& m, bool& tooLow) const {
    tooLow = false;
    const uint8_t state = m.firstState, kind = m.secondState, level = m.thirdState;
    if (kind != kLevelledKind && kind != kPlainKind) return "";
    std::string suffix;
    if (state == 0) {
        const int own = g_userData != nullptr ? int(g_userData->role().level) : 0;
        tooLow = kind == kLevelledKind && int(level) > own;
        suffix = taskText(tooLow ? kTooLowText : kOfferedText);
    } else if (state == 1) {
        suffix = taskText(kUnderWayText);
    } else if (state == 2) {
        suffix = taskText(kDoneText);
    }
    if (kind == kLevelledKind) {
        return qv::formatPlaceholders(kLevelledFormat, taskText(kWarPrefix), int(level), m.name, suffix);
    }
    return qv::formatPlaceholders(kPlainFormat, taskText(kBuildPrefix), m.name, suffix);
}

void LegionMission::fillRows() {
    const int n = listReply ? int(listReply->missions.size()) : 0;
    if (n == 0) {
        showEmpty();
        return;
    }
    // Rows are cloned from our own surface, whichever loaded last.
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    qv::UIScrollView* view = listView();
    qv_uiedit::UEComponent* templ = row(0);
    if (view == nullptr || templ == nullptr || decoder == nullptr) return;
    if (n < kKeepScrollFrom) view->scrollTo(0, 0, false);
    const float h = templ->getContentSize().height;
    int filled = 0;
    for (int i = 0; i < n; ++i) {
        TaskListNotifyMission* m = listReply->missions[size_t(i)];
        qv_uiedit::UEComponent* r = templ;
        if (i == 0) {
            setShown("liebiao1", true);
            // The first list selects the first row. On a refresh the choice stays with the row's
            // position, since rows are reused, and so may now mean another mission.
            if (selected == nullptr) selected = toggleOf(templ);
        } else {
            r = row(i);
            if (r == nullptr) {
                r = decoder->cloneComponent(surface, kTemplate, i);
                if (r == nullptr) break;
                view->addContent(r);
            }
            // Rows are placed from the template: with a height of 40, row 3 lies 120 from it.
            r->setPosition(sg2d::SGPoint(templ->getPositionX(), templ->getPositionY() + float(i) * h));
        }
        r->setVisible(true);
        r->setTag(i);
        bool tooLow = false;
        const std::string words = m != nullptr ? rowText(*m, tooLow) : std::string();
        if (auto* label = dynamic_cast<ui::UEPLabel*>(r->findChildByName("2", true))) {
            // Set both ways, since a reused row may still be red from the mission it showed
            // before.
            label->setTextColor(tooLow ? qv::QVColor4F{1, 0, 0, 1} : qv::QVColor4F{1, 1, 1, 1});
            label->setText(words);
        }
        if (ui::UEPToggleButton* t = toggleOf(r)) {
            t->setKeepChecked(true);
            t->setTag(i);
            t->setUserObject(m);
        }
        ++filled;
    }
    // Must run before rowCount changes, as the old count tells where the surplus rows end.
    removeRowsFrom(filled);
    rowCount = filled;
    if (filled == 1) selected = toggleOf(templ);
    view->updateContentBounds();
}

void LegionMission::removeRowsFrom(int n) {
    qv::UIScrollView* view = listView();
    if (view == nullptr) return;
    // Runs from the last row down and stops at tag 1, so the layout's template is never removed.
    // With rowCount 5 and n 3, tags 4 and 3 go and rows 0 to 2 stay.
    for (int tag = rowCount - 1; tag >= n && tag >= 1; --tag) {
        qv_uiedit::UEComponent* r = row(tag);
        if (r == nullptr) continue;
        // Compared before the removal, after which the row may no longer exist. A lost selection
        // moves to the last row that stays, row 2 in a cut to 3.
        const bool wasSelected = selected != nullptr && toggleOf(r) == selected;
        view->removeContent(r, true);
        if (wasSelected) selected = n > 0 ? toggleOf(row(n - 1)) : nullptr;
    }
}

void LegionMission::selectRow(ui::UEPToggleButton* toggle) {
    if (detail == nullptr) detail = MissionDetailPanel::make(this, this);
    if (selected != nullptr && selected != toggle) selected->setChecked(false);
    selected = toggle;
    if (toggle == nullptr) {
        showEmpty();
        return;
    }
    toggle->setChecked(true);
    // Null for an emptied row or a missing mission; the row is then checked but the panel is not
    // given a mission.
    auto* m = dynamic_cast<TaskListNotifyMission*>(toggle->getUserObject());
    if (m != nullptr && detail != nullptr) detail->setMission(surface->findButton("js"), m);
}

void LegionMission::showEmpty() {
    // Cleared before removeRowsFrom, which would otherwise move the selection to a row that stays.
    selected = nullptr;
    if (qv_uiedit::UEComponent* templ = row(0)) {
        templ->setVisible(false);
        if (ui::UEPToggleButton* t = toggleOf(templ)) {
            t->setChecked(false);
            t->setUserObject(nullptr);
        }
    }
    setShown("liebiao1", false);
    setShown("js", false);
    setShown("fq", false);
    removeRowsFrom(1);
    rowCount = 0;
}

void LegionMission::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "close") {
        if (owner != nullptr) owner->closeWindow();
    } else if (name == "js") {
        // Before a detail exists there is nothing to act on.
        if (detail != nullptr && detail->getMission() != nullptr && component != nullptr) {
            // The button's tag is the action passed on, so one button serves different actions.
            detail->doAction(component->getTag());
        }
    } else if (name == "fq") {
        if (detail == nullptr || detail->getMission() == nullptr) return;
        PopUpUI* box = PopUpNode::addPopUp(items::popUpNode(), "ok", "cancel", taskText(kGiveUpQuestion), this, 0,
                                           kGiveUpPopUpId, 0, 0, false, ui::kWhite);
        if (box != nullptr) box->setButtonTexts(taskText(kGiveUpOk), taskText(kGiveUpCancel));
    } else if (auto* toggle = dynamic_cast<ui::UEPToggleButton*>(component)) {
        selectRow(toggle);
    }
}

void LegionMission::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    if (event == nullptr || event->getAction() == nullptr) return;
    if (event->getAction()->getCommand() != "ok") return;
    // Checked again, since replies can arrive while the question is open.
    if (detail != nullptr && detail->getMission() != nullptr) detail->doAction(MissionDetailPanel::kGiveUp);
}

void LegionMission::onMissionData(int type, int flag, const MissionDetailCom* d) {
    if (flag != 0) return;
    // Hidden on each accepted message, so the button of an earlier mission cannot linger; a taken
    // mission's detail brings it back below.
    setShown("fq", false);
    if (type == TaskListNotifify::kTypeField || type == MissionChangeNotify::kTypeField) {
        // The list reply ends in selectRow, which hands the panel its mission again, so the detail
        // is renewed along with the rows.
        requestList();
        return;
    }
    if (type == kMissionAcceptReply) {
        // Said, and the row and its detail asked again: it is under way now.
        notice::green(UITextLookup::kTaskList, kAcceptedText);
        requestList();
        return;
    }
    if ((type != kMissionOfferedDetailReply && type != kMissionTakenDetailReply) || d == nullptr) return;
    // The reply's last byte says whether an accepted mission may be given up.
    if (type == kMissionTakenDetailReply && d->firstByte != 0) setShown("fq", true);
    const bool noRewards = d->firstRewards == nullptr || d->firstRewards->count() == 0;
    if (ui::UEPCanvas* inner = surface->findCanvas("neikuang")) {
        // Counted from the stored position, so repeated details do not add up: from 300 the frame
        // goes to 189 without rewards and back to 300 with them.
        inner->setPositionX(innerFrameX - (noRewards ? kNoRewardShift : 0));
    }
    if (detail == nullptr) return;
    detail->fillDetail(d, nullptr, surface->findLabel("miaoshu"), surface->findCanvas("jl1"), surface->findCanvas("jl2"),
                       surface->findComponent("jl3"), surface->findLabel("jl5"), surface->findComponent("jl4"),
                       surface->findLabel("jl6"), surface->findCanvas("miaoshu1"), nullptr, nullptr);
    if (ui::UEPButton* js = surface->findButton("js")) js->setTouchEnabled(true);
    if (ui::UEPScrollPan* pane = surface->findScrollPan("liebiao1")) {
        if (pane->getScrollView() != nullptr) pane->getScrollView()->updateContentBounds();
    }
}

}  // namespace quorvel
