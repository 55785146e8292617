/*
 * Connects the automatic fight and the protection AI to the HUD and to the scene's life. Once
 * installHudQuery has run, the HUD can ask here whether a fight runs, and its holds become pause
 * reasons. The scene functions look both AIs up in g_userData on each call and do nothing while it
 * is null.
 */
#include "game/world/AutoFightTicks.h"

#include "game/core/UserData.h"
#include "game/ui/GameMenu.h"
#include "game/ui/hud/HudControls.h"
#include "game/world/OnHookAI.h"
#include "game/world/ProtectionAI.h"

namespace quorvel::autofight {

namespace {

constexpr uint8_t kSnowBattleScene = 16;
constexpr uint8_t kNoProtectionScene = 10;

bool fightRuns() { return g_userData != nullptr && g_userData->isOnHook(); }

OnHookAI* runningFight() { return g_userData != nullptr ? g_userData->getOnHookAI() : nullptr; }

// The HUD's holds are the fight's pause reasons; the AI is looked up on
// every call, as it comes and goes with each start and stop.
class FightPauses : public OnHookHold {
public:
    void addSkill(int entry) override {
        if (OnHookAI* ai = runningFight()) ai->addPauseReason(uint8_t(entry));
    }
    void removeSkill(int entry) override {
        if (OnHookAI* ai = runningFight()) ai->removePauseReason(uint8_t(entry));
    }
    void resetHome() override {
        if (OnHookAI* ai = runningFight()) ai->resetHome();
    }
};

// Static, since the HUD is handed its address and may use it after installHudQuery returns.
FightPauses s_pauses;

}  // namespace

void installHudQuery() {
    GameMenu::setOnHookQuery(&fightRuns);
    hud::setOnHookHold(&s_pauses);
}

void sceneEntered() {
    if (g_userData == nullptr) return;
    // Kind 16 skips only the start: sceneTick still updates protection there, as it leaves out
    // kind 10 alone.
    if (ProtectionAI* p = g_userData->getProtectionAI(); p != nullptr && g_userData->scene().sceneKind != kSnowBattleScene) {
        p->start();
    }
    if (OnHookAI* ai = g_userData->getOnHookAI()) {
        ai->removePauseReason(OnHookAI::kPauseSceneExit);
        ai->removePauseReason(OnHookAI::kPauseMapChange);
    }
}

void sceneTick(float dt) {
    if (g_userData == nullptr) return;
    if (ProtectionAI* p = g_userData->getProtectionAI(); p != nullptr && g_userData->scene().sceneKind != kNoProtectionScene) {
        p->update(dt);
    }
    if (OnHookAI* ai = g_userData->getOnHookAI()) ai->update(dt);
}

void sceneLeft() {
    if (g_userData == nullptr) return;
    if (ProtectionAI* p = g_userData->getProtectionAI()) p->stop();
    // Pairs with sceneEntered, which takes this reason off again when the next scene begins.
    if (OnHookAI* ai = g_userData->getOnHookAI()) ai->addPauseReason(OnHookAI::kPauseSceneExit);
}

}  // namespace quorvel::autofight
