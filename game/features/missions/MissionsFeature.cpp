/*
 * Connects the mission screens to the rest of the game by handing small factory and opener
 * functions to the menus, the HUD, the world messages and the detail panel maker. Those places
 * reach the mission classes only through these functions, so registerMissionsFeature has to run
 * before they are used.
 */
#include "game/core/UserData.h"
#include "game/features/Features.h"
#include "engine/platform/SGCommon.h"
#include "game/features/missions/DailyTaskUI.h"
#include "game/features/missions/MissionDetail.h"
#include "game/features/missions/MissionDetailPop.h"
#include "game/features/missions/MissionMessages.h"
#include "game/features/missions/MissionsGuide.h"
#include "game/features/missions/TaskListLayer.h"
#include "game/world/WorldNotices.h"
#include "game/features/missions/MissionsSupport.h"
#include "game/features/missions/TouchTaskTeam.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/hud/MainUI.h"

namespace quorvel {

namespace {

sg2d::SGNode* makeTaskPanel() {
    TouchTaskTeam* panel = TouchTaskTeam::create();
    // Without user data the panel gets true and the kept flag is not read; otherwise it gets the
    // negation of that flag.
    if (panel != nullptr) panel->setShown(g_userData == nullptr || !missions::state().taskPanelShown);
    return panel;
}

MenuController* openDailyBoard(const MenuArgs&) {
    // Argument 0 only looks for an open board, while 1 is used to get one opened. A second request
    // yields null, not the existing board.
    if (DailyTaskUI::getInstance(0) != nullptr) {
        sg2d::SGLogDebug("DailyTaskUI: the board is open already");
        return nullptr;
    }
    return DailyTaskUI::getInstance(1);
}

MenuController* openTaskList(const MenuArgs&) { return TaskListLayer::create(); }

std::unique_ptr<MissionDetailPanel> makeDetailPanel(MissionDetailDataLisener* listener, sg2d::SGNode* parent) {
    return std::make_unique<MissionDetail>(listener, parent);
}

// An id that is not in the held list opens nothing.
void openMissionPopUp(uint32_t missionId) {
    if (const TaskListNotifyMission* m = missions::findMission(missionId)) MissionDetailPop::create(m);
}

}  // namespace

void registerMissionsFeature() {
    MenuOpeners::add(MenuOpeners::kTaskList, &openTaskList);
    MissionDetailPanel::setMaker(&makeDetailPanel);
    worldmessages::setMissionPopUpOpener(&openMissionPopUp);
    MainUI::setTaskPanelFactory(&makeTaskPanel);
    MenuOpeners::add(missions::kDailyBoard, &openDailyBoard);
    registerMissionsGuide();
    missionmessages::registerMessages();
    UserData::addResetHook(&missions::resetState);
}

}  // namespace quorvel
