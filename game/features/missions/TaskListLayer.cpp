/*
 * Runs the mission window: a list of toggle rows on one side and the chosen mission's detail on
 * the other. refreshList binds the store's missions to rows, selectMission passes the chosen one
 * to MissionDetail, and onMissionData receives both detail replies and list changes and redraws
 * what they touch. The buttons act through MissionDetail, giving up only after a confirming
 * pop-up. Rows are reused between refreshes, so the selection is a toggle whose mission can
 * change; refreshList therefore has to run before selectMission when the list has changed.
 */
#include "game/features/missions/TaskListLayer.h"
#include "game/ui/SetUpMaker.h"

#include "engine/base/SGArray.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/UserData.h"
#include "game/net/MissionRequests.h"
#include "game/features/missions/MissionsSupport.h"
#include "game/net/MissionChangeNotify.h"
#include "game/net/TaskListMissionDetailResponse.h"
#include "game/net/TaskListNotifify.h"
#include "game/net/TaskListNotifyMission.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/GameMenu.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/ScrollPaneView.h"
#include "game/ui/SurfaceTouches.h"
#include "game/ui/TextColours.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIScrollViewExt.h"

namespace quorvel {

namespace {

TaskListLayer* s_open = nullptr;

constexpr const char* kTemplate = "1";
constexpr int kOfferedText = 51;
constexpr int kOpenText = 52;
constexpr int kReachedText = 57;

// Kinds 3, 4 and 5 get no row here; kinds 2 and 6, for example, do.
bool listed(const TaskListNotifyMission* m) { return m->secondState < 3 || m->secondState > 5; }

std::string statusOf(const TaskListNotifyMission* m) {
    if (m->firstState == 0) return missions::taskText(kOfferedText);
    return missions::taskText(m->fourthState == 0 ? kReachedText : kOpenText);
}

// Finds the toggle by the template's name, which works for cloned rows as well as for the
// template. Null when the row is null or has no such toggle.
ui::UEPToggleButton* toggleOf(qv_uiedit::UEComponent* row) {
    return row != nullptr ? dynamic_cast<ui::UEPToggleButton*>(row->findChildByName(kTemplate, true)) : nullptr;
}

}  // namespace

TaskListLayer* TaskListLayer::getInstance() { return s_open; }

TaskListLayer* TaskListLayer::create() {
    return ui::SetUpMaker::setUpOrDrop(new TaskListLayer(), &TaskListLayer::initWindow);
}

// The give-up question has this window as its listener, so its pop-up is closed first. The detail
// logic was built with pointers to this window and goes while the window is still whole.
TaskListLayer::~TaskListLayer() {
    PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    missionDetail.reset();
    if (s_open == this) s_open = nullptr;
}

void TaskListLayer::setShown(const char* name, bool shown) {
    if (qv_uiedit::UEComponent* c = surface->findComponent(name)) c->setVisible(shown);
}

bool TaskListLayer::initWindow() {
    // Added below, once its touches are set.
    surface = ui::UEEditDecode::loadBoundSurface(nullptr, this, kLayout, "TaskListLayer");
    if (surface == nullptr) return false;
    s_open = this;
    ui::passTouchesThrough(surface);
    addChild(surface);
    // The frame's designed x is remembered once, so that later shifts start from it.
    if (ui::UEPCanvas* inner = surface->findCanvas("neikuang")) innerFrameX = inner->getPositionX();
    shownCount = 0;
    // The detail logic hears the list's changes: a window opened before the
    // missions came must hear them too, so it is made before any selection.
    missionDetail = std::make_unique<MissionDetail>(this, this);
    const TaskListNotifify* list = missions::taskList();
    // With no missions the detail area and both buttons are hidden, but set-up still succeeds: the
    // window stays open and fills when a list change reaches onMissionData.
    if (list == nullptr || list->getMissions().empty()) {
        setShown("liebiao1", false);
        setShown("js", false);
        setShown("fq", false);
        return true;
    }
    refreshList();
    if (selected == nullptr) {
        setShown("liebiao1", false);
        setShown("js", false);
        setShown("fq", false);
    } else {
        selectMission(selected);
    }
    return true;
}

// Row 0 is the template itself, sitting on the surface; the others are clones found in the scroll
// view by their tag. Null when row n has not been made yet.
qv_uiedit::UEComponent* TaskListLayer::row(int n) {
    if (n == 0) return surface->findComponent(kTemplate);
    ui::UIScrollViewExt* view = dynamic_cast<ui::UIScrollViewExt*>(ui::scrollViewOf(surface, "libiao"));
    return view != nullptr ? dynamic_cast<qv_uiedit::UEComponent*>(view->getContentByTag(n)) : nullptr;
}

void TaskListLayer::refreshList() {
    const TaskListNotifify* list = missions::taskList();
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    qv_uiedit::UEComponent* templ = surface->findComponent(kTemplate);
    ui::UEPScrollPan* pane = surface->findScrollPan("libiao");
    if (list == nullptr || templ == nullptr || decoder == nullptr) return;
    int n = 0;
    float y = templ->getPositionY();
    for (TaskListNotifyMission* m : list->getMissions()) {
        if (!listed(m)) continue;
        qv_uiedit::UEComponent* r = templ;
        if (n == 0) {
            if (selected == nullptr) selected = toggleOf(templ);
        } else {
            // Each row sits one template height further: with the template at y 10 and 40 high,
            // the rows are at 10, 50 and 90.
            y += templ->getContentSize().height;
            r = row(n);
            if (r == nullptr) {
                r = decoder->cloneComponent(surface, kTemplate, n);
                // Stops at the first row that cannot be made; n then counts only the rows that
                // were filled.
                if (r == nullptr || pane == nullptr || pane->getScrollView() == nullptr) break;
                pane->getScrollView()->addContent(r);
            }
            r->setPosition(sg2d::SGPoint(templ->getPositionX(), y));
        }
        r->setVisible(true);
        r->setTag(n);
        if (ui::UEPToggleButton* t = toggleOf(r)) {
            t->setKeepChecked(true);
            // Rebinds the toggle on each refresh, as a reused row may now stand for another
            // mission, and selectMission reads the record from here.
            t->setUserObject(m);
        }
        if (auto* label = dynamic_cast<ui::UEPLabel*>(r->findChildByName("2", true))) {
            label->setText(qv::formatPlaceholders(kRowFormat, missions::kindPrefix(m->secondState), m->name, statusOf(m)));
        }
        ++n;
    }
    // Surplus rows are hidden and kept for reuse: going from 5 missions to 3 hides rows 3 and 4.
    for (int i = n; i < shownCount; ++i) {
        if (qv_uiedit::UEComponent* r = row(i)) r->setVisible(false);
    }
    shownCount = n;
    if (selected != nullptr && !selected->isVisible()) selected = nullptr;
    // A hidden row leaves its toggle's own flag alone, so the parents are checked too. If row 3
    // was selected and only 3 rows remain, the selection moves to row 2, the last one shown; with
    // no rows left it becomes null.
    for (qv_uiedit::UEComponent* p = selected; p != nullptr; p = dynamic_cast<qv_uiedit::UEComponent*>(p->getParent())) {
        if (!p->isVisible()) {
            selected = n > 0 ? toggleOf(row(n - 1)) : nullptr;
            break;
        }
    }
}

void TaskListLayer::selectMission(ui::UEPToggleButton* toggle) {
    if (selected != nullptr && selected != toggle) selected->setChecked(false);
    selected = toggle;
    if (toggle == nullptr) return;
    toggle->setChecked(true);
    auto* m = dynamic_cast<TaskListNotifyMission*>(toggle->getUserObject());
    const TaskListNotifify* list = missions::taskList();
    // The toggle may still hold a record from an earlier list, so the detail is asked for only
    // when the current list contains it.
    if (m != nullptr && list != nullptr && list->contains(m)) {
        setShown("liebiao1", true);
        missionDetail->setMission(surface->findButton("js"), m);
    }
}

void TaskListLayer::onComponentClicked(const std::string& name, qv_uiedit::UEComponent* component) {
    if (name == "js" && component != nullptr) {
        // The button's tag is the action number handed to the detail logic.
        if (missionDetail != nullptr) missionDetail->doAction(component->getTag());
    } else if (name == "fq") {
        GameMenu* hud = missions::hud();
        // Only asks the question. The give-up itself is sent from actionPerformed when the "ok"
        // command named here comes back; "cancel" has no effect there.
        PopUpUI* box = PopUpNode::addPopUp(hud != nullptr ? hud->getPopUpNode() : nullptr, "ok", "cancel",
                                           missions::taskText(kGiveUpQuestion), this, 0, 0, 0, 0, false,
                                           ui::kWhite);
        if (box != nullptr) box->setButtonTexts(missions::taskText(kOkText), missions::taskText(kCancelText));
    } else if (auto* toggle = dynamic_cast<ui::UEPToggleButton*>(component)) {
        selectMission(toggle);
    }
}

void TaskListLayer::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    if (event == nullptr || event->getAction() == nullptr) return;
    if (event->getAction()->getCommand() == "ok" && missionDetail != nullptr) missionDetail->doAction(MissionDetail::kGiveUp);
}

// A non-zero flag is ignored. Otherwise the fq button is hidden first, and only a taken-mission
// reply that allows it shows it again, so it never lingers from the mission selected before.
void TaskListLayer::onMissionData(int type, int flag, const MissionDetailCom* detail) {
    if (flag != 0) return;
    setShown("fq", false);
    if (type == TaskListNotifify::kTypeField || type == MissionChangeNotify::kTypeField) {
        refreshList();
        // The selected row may now hold a different mission, so it is selected again to load the
        // matching detail.
        selectMission(selected);
        return;
    }
    if ((type != kMissionOfferedDetailReply && type != kMissionTakenDetailReply) || detail == nullptr) return;
    // The body's last byte (the reply's firstByte) says whether it may be dropped.
    if (type == kMissionTakenDetailReply && detail->firstByte != 0) setShown("fq", true);
    const bool noRewards = detail->firstRewards == nullptr || detail->firstRewards->count() == 0;
    if (ui::UEPCanvas* inner = surface->findCanvas("neikuang")) {
        // Worked out from the remembered x and not the current one, so several replies without
        // rewards in a row do not push the frame further each time.
        inner->setPositionX(innerFrameX - (noRewards ? kNoRewardShift : 0));
    }
    missionDetail->fillDetail(detail, nullptr, surface->findLabel("miaoshu"), surface->findCanvas("jl1"),
                              surface->findCanvas("jl2"), surface->findComponent("jl3"), surface->findLabel("jl5"),
                              surface->findComponent("jl4"), surface->findLabel("jl6"), surface->findCanvas("miaoshu1"),
                              nullptr, nullptr);
    if (ui::UEPButton* js = surface->findButton("js")) js->setTouchEnabled(true);
}

}  // namespace quorvel
