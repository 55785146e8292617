// The snow battle's start-up part: on its map (scene kind 16) the HUD
// builds the snow panel and the snowball pad.
#include "game/features/Features.h"
#include "game/features/pvp/SBRightPad.h"
#include "game/features/pvp/SnowBattleInfoUI.h"
#include "game/ui/GameMenu.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/SkillButton.h"

namespace quorvel {

namespace {

sg2d::SGNode* makeSnowPanel() { return SnowBattleInfoUI::create(); }

}  // namespace

void registerSnowBattleFeature() {
    GameMenu::setScenePanelFactory(hud::kSnowBattleKind, &makeSnowPanel);
    MainUI::setSkillPadFactory(hud::kSnowBattleKind, &SBRightPad::createPad);
}

}  // namespace quorvel
