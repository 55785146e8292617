#include "game/core/UserData.h"
#include "game/features/Features.h"
#include "game/features/missions/TouchTaskTeam.h"
#include "game/ui/hud/MainUI.h"

namespace quorvel {

namespace {

sg2d::SGNode* makeTaskPanel() {
    TouchTaskTeam* panel = TouchTaskTeam::create();
    if (panel != nullptr) panel->setShown(g_userData == nullptr || g_userData->taskTeamShown == 0);
    return panel;
}

}  // namespace

void registerMissionsFeature() { MainUI::setTaskPanelFactory(&makeTaskPanel); }

}  // namespace quorvel
