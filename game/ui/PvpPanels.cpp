/*
 * Puts the PvP feature's panels on a HUD layer, fetching each through a hook and skipping those
 * whose hook is null. Both panels pass through adopt, which leaves a panel alone when it already
 * stands on that HUD.
 */
#include "game/ui/PvpPanels.h"

#include "game/core/PvpHooks.h"
#include "game/core/UserData.h"
#include "game/ui/GameMenu.h"

namespace quorvel::pvppanels {

namespace {

void adopt(GameMenu* hud, sg2d::SGNode* panel, int z) {
    if (hud == nullptr || panel == nullptr || panel->getParent() == hud) return;
    // A rebuilt HUD takes the panel over from the layer it stood on; its
    // running countdown goes with it.
    if (panel->getParent() != nullptr) panel->removeFromParentAndCleanup(false);
    hud->addChild(panel, z);
}

}  // namespace

void showBattlefieldInfo(GameMenu* hud) {
    if (auto make = PvpHooks::get().battlefieldInfo) adopt(hud, make(true), GameMenu::kZBase);
}

void showBattlefieldResult(GameMenu* hud) {
    if (auto make = PvpHooks::get().battlefieldResult) adopt(hud, make(true), GameMenu::kZBattlefieldResult);
}

void showKept(GameMenu* hud) {
    const PvpHooks& pvp = PvpHooks::get();
    if (g_userData != nullptr && g_userData->isInBattlefield()) {
        // Called with false, the hook only looks for a kept panel; the show function then calls it
        // with true, so a HUD rebuild brings no new panel up.
        if (pvp.battlefieldInfo != nullptr && pvp.battlefieldInfo(false) != nullptr) showBattlefieldInfo(hud);
        if (pvp.battlefieldResult != nullptr && pvp.battlefieldResult(false) != nullptr) showBattlefieldResult(hud);
    }
    if (pvp.battleAgainOnHud != nullptr) pvp.battleAgainOnHud();
}

}  // namespace quorvel::pvppanels
