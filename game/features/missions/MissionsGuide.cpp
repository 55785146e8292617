// What the new-player guide needs of the missions: the task panel and the
// tracker's rows (it points at them), the arrival of an auto-run (event
// 13) and the detail logic's accept and finish results.
#include "game/features/missions/MissionsGuide.h"

#include "game/features/missions/DailyTaskUI.h"
#include "game/features/missions/MissionDetail.h"
#include "game/features/missions/MissionDetailPop.h"
#include "game/features/missions/TaskListDispatcher.h"
#include "game/features/missions/TouchTaskTeam.h"
#include "game/net/TaskListNotifyMission.h"
#include "game/ui/NodeBox.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIScrollViewExt.h"
#include "game/world/guide/NewPlayerHelper.h"

namespace quorvel {

namespace {

// Answers -1 without a panel and 2 for an invisible one; otherwise the panel's own slide state is
// passed on.
int slideState() {
    TouchTaskTeam* panel = TouchTaskTeam::getInstance();
    if (panel == nullptr) return -1;
    if (!panel->isVisible()) return 2;  // an invisible panel offers no row
    return panel->getSlideState();
}

// Selects the task tab before sliding in, so the panel arrives with the mission rows showing.
void bringIn() {
    if (TouchTaskTeam* panel = TouchTaskTeam::getInstance()) {
        panel->showTaskTab();
        panel->slideIn();
    }
}

void setHidden(bool hidden) {
    if (TouchTaskTeam* panel = TouchTaskTeam::getInstance()) panel->setShown(hidden);
}

// A row's tag may be the mission id or its negative, so mission 120 is looked for as 120 and then
// as -120. The index is written only when a row is found, and the caller may pass null for it.
sg2d::SGNode* findRow(uint32_t missionId, int* index) {
    TaskListDispatcher* tracker = TaskListDispatcher::getInstance();
    if (tracker == nullptr) return nullptr;
    for (int tag : {int(missionId), -int(missionId)}) {
        if (ShowMissionNode* row = tracker->findRow(tag)) {
            if (index != nullptr) *index = row->getRowIndex();
            return row;
        }
    }
    return nullptr;
}

// Does nothing for a node that is not a tracker row, or while there is no tracker.
void scrollToRow(sg2d::SGNode* row) {
    TaskListDispatcher* tracker = TaskListDispatcher::getInstance();
    if (auto* r = dynamic_cast<ShowMissionNode*>(row); tracker != nullptr && r != nullptr) tracker->scrollToRow(r);
}

// True only if the whole row lies inside the list's box. In a list 300 high, a row from 240 to
// 300.4 counts as in view and one from 250 to 310 does not. A missing list or row answers false.
bool rowInView(sg2d::SGNode* row) {
    TaskListDispatcher* tracker = TaskListDispatcher::getInstance();
    ui::UIScrollViewExt* list = tracker != nullptr ? tracker->getList() : nullptr;
    if (list == nullptr || row == nullptr) return false;
    const sg2d::SGRect box = ui::boxIn(list, row);
    const float top = box.getMinY(), bottom = box.getMaxY();
    // Half a unit of slack for the rounding of the row heights.
    return top >= -0.5f && bottom <= list->getContentSize().height + 0.5f;
}

// Both the current detail controller and the pop-up behind the surface must show this mission. A
// surface whose listener is of another class answers false even if the controller's mission
// matches.
bool popUpHolds(ui::UESurfaceNode* surface, uint32_t missionId) {
    MissionDetail* current = MissionDetail::getCurrent();
    if (current == nullptr || current->getMission() == nullptr || current->getMission()->missionId != missionId) {
        return false;
    }
    auto* pop = surface != nullptr ? dynamic_cast<MissionDetailPop*>(surface->getTouchListener()) : nullptr;
    return pop != nullptr && pop->getMissionId() == missionId;
}

bool isRow(sg2d::SGNode* node) { return dynamic_cast<ShowMissionNode*>(node) != nullptr; }

void arrived(uint32_t missionId) {
    if (NewPlayerHelper* guide = NewPlayerHelper::getInstance()) {
        guide->notifyEvent(static_cast<sg2d::SGNode*>(nullptr), NewPlayerHelper::kEventFind, int(missionId));
    }
}

// Passing 0 keeps the question from opening the board; -2 tells the guide that none is open.
int dailyCanAccept(const std::string& component) {
    DailyTaskUI* board = DailyTaskUI::getInstance(0);
    return board != nullptr ? board->canAcceptTaskAt(component) : -2;
}

// State 2 first reports the mission as finished to a running guide. Every state then goes through
// onMissionProgress, and its answer is what decides whether MissionDetail may send its detail
// request at once (1 lets it go).
int missionHook(uint32_t missionId, int state, int replyType) {
    if (state == 2) {
        if (NewPlayerHelper* guide = NewPlayerHelper::getInstance()) guide->onMissionFinished(missionId);
    }
    return NewPlayerHelper::onMissionProgress(missionId, state, replyType);
}

}  // namespace

// Fills the whole hook table before handing it over. Setting the mission hook replaces the default
// that always answers 1, so from here on the guide can hold back a detail request.
void registerMissionsGuide() {
    GuideTaskTracker hooks;
    hooks.slideState = &slideState;
    hooks.bringIn = &bringIn;
    hooks.setHidden = &setHidden;
    hooks.findRow = &findRow;
    hooks.scrollToRow = &scrollToRow;
    hooks.rowInView = &rowInView;
    hooks.isRow = &isRow;
    hooks.popUpHolds = &popUpHolds;
    NewPlayerHelper::setTaskTracker(hooks);
    NewPlayerHelper::windows().dailyCanAccept = &dailyCanAccept;
    TaskListDispatcher::setArrivalHook(&arrived);
    MissionDetail::setMissionHook(&missionHook);
}

namespace missions {

// The guide learns of the row before it hears the accept event for that mission. The event follows
// from firstState being 1 when the row is shown, not from an accept reply, so showing the row
// again sends it again.
void onRowShown(sg2d::SGNode* row, const TaskListNotifyMission* mission) {
    NewPlayerHelper* guide = NewPlayerHelper::getInstance();
    if (guide == nullptr || mission == nullptr) return;
    guide->onTaskRowShown(row, mission);
    if (mission->firstState == 1) {
        guide->notifyEvent(static_cast<sg2d::SGNode*>(nullptr), NewPlayerHelper::kEventMissionAccept,
                           int(mission->missionId));
    }
}

// Targets that are not tracker rows are skipped, null ones included, since the cast in isRow then
// gives null. A row already fully in view is left alone, so the list does not jump.
void keepGuidedRowInView() {
    NewPlayerHelper* guide = NewPlayerHelper::getInstance();
    if (guide == nullptr) return;
    for (sg2d::SGNode* target : guide->getTargets()) {
        if (isRow(target) && !rowInView(target)) scrollToRow(target);
    }
}

// True means the guide took the touch as one on its target; without a guide the answer is false.
bool onRowTouched(sg2d::SGNode* row) {
    NewPlayerHelper* guide = NewPlayerHelper::getInstance();
    return guide != nullptr && guide->touchTarget(row, nullptr);
}

}  // namespace missions

}  // namespace quorvel
