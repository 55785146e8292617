#include "game/world/AutoFightTicks.h"

#include "game/core/UserData.h"
#include "game/ui/GameMenu.h"
#include "game/world/OnHookAI.h"
#include "game/world/ProtectionAI.h"

namespace quorvel::autofight {

namespace {

constexpr uint8_t kSnowBattleScene = 16;
constexpr uint8_t kNoProtectionScene = 10;

bool fightRuns() { return g_userData != nullptr && g_userData->isOnHook(); }

}  // namespace

void installHudQuery() { GameMenu::setOnHookQuery(&fightRuns); }

void sceneEntered() {
    if (g_userData == nullptr) return;
    if (ProtectionAI* p = g_userData->getProtectionAI(); p != nullptr && g_userData->sceneKind != kSnowBattleScene) {
        p->start();
    }
    if (OnHookAI* ai = g_userData->getOnHookAI()) {
        ai->removePauseReason(OnHookAI::kPauseSceneExit);
        ai->removePauseReason(OnHookAI::kPauseMapChange);
    }
}

void sceneTick(float dt) {
    if (g_userData == nullptr) return;
    if (ProtectionAI* p = g_userData->getProtectionAI(); p != nullptr && g_userData->sceneKind != kNoProtectionScene) {
        p->update(dt);
    }
    if (OnHookAI* ai = g_userData->getOnHookAI()) ai->update(dt);
}

void sceneLeft() {
    if (g_userData == nullptr) return;
    if (ProtectionAI* p = g_userData->getProtectionAI()) p->stop();
    if (OnHookAI* ai = g_userData->getOnHookAI()) ai->addPauseReason(OnHookAI::kPauseSceneExit);
}

}  // namespace quorvel::autofight
