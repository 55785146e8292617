// The PvP panels as the layers below the PvP feature reach them: the HUD's
// build step shows the kept battlefield panels again and sends the arena's
// battle-again request, the world's dispatcher shows and ends the
// battlefield panels, the map information releases them off the
// battlefield, and the game scene disarms battle again on a link error.
// The feature fills the hooks at start-up; a hook left empty does nothing.
//
//   quorvel::PvpHooks::get().battleAgainDisarm = &disarmBattleAgain;
//   if (auto hook = quorvel::PvpHooks::get().purgeBattlefieldInfo) hook();
//
// Main thread only.
#pragma once

#include "game/ui/UiForward.h"

namespace quorvel {

class NetPackage;

struct PvpHooks {
    // The kept battlefield panel and result window (one reference held by
    // the feature until purged): made first when `make` is set; null when
    // there is none or it cannot be made.
    sg2d::SGNode* (*battlefieldInfo)(bool make) = nullptr;
    sg2d::SGNode* (*battlefieldResult)(bool make) = nullptr;
    void (*purgeBattlefieldInfo)() = nullptr;
    void (*purgeBattlefieldResult)() = nullptr;
    // Battle again: asked when the HUD is built, disarmed on a link error.
    void (*battleAgainOnHud)() = nullptr;
    void (*battleAgainDisarm)() = nullptr;

    static PvpHooks& get();
    // Both battlefield panels released (leaving the battlefield).
    static void purgeBattlefield();
};

}  // namespace quorvel
