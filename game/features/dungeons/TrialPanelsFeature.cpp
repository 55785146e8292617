// The endless trial's and the seal battle's start-up part: on their maps
// (scene kinds 13 and 15) the HUD adds their one panel; so does the world
// boss's map (kind 14).
#include "game/core/MainController.h"
#include "game/features/Features.h"
#include "game/features/dungeons/EndlessTrialInfoUI.h"
#include "game/features/dungeons/SealBattleInfoUI.h"
#include "game/features/dungeons/WorldBossInfoUI.h"
#include "game/ui/GameMenu.h"

namespace quorvel {

namespace {

constexpr uint8_t kEndlessTrialKind = 13;
constexpr uint8_t kSealBattleKind = 15;
constexpr uint8_t kWorldBossKind = 14;

// The one panel may still hang on the HUD being replaced: it moves over.
sg2d::SGNode* adopt(sg2d::SGNode* panel) {
    if (panel == nullptr || panel->getParent() == nullptr) return panel;
    panel->retain();
    panel->removeFromParentAndCleanup(false);
    panel->autorelease();
    return panel;
}

sg2d::SGNode* makeTrialPanel() { return adopt(EndlessTrialInfoUI::sharedInstance()); }

sg2d::SGNode* makeSealPanel() { return adopt(SealBattleInfoUI::sharedInstance()); }

sg2d::SGNode* makeBossPanel() { return adopt(WorldBossInfoUI::sharedInstance()); }

}  // namespace

void registerTrialPanelsFeature() {
    GameMenu::setScenePanelFactory(kEndlessTrialKind, &makeTrialPanel);
    GameMenu::setScenePanelFactory(kSealBattleKind, &makeSealPanel);
    GameMenu::setScenePanelFactory(kWorldBossKind, &makeBossPanel);
    MainController::addClearHook(&SealBattleInfoUI::forgetValues);
}

}  // namespace quorvel
