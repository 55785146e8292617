/*
 * Carries out the prologue steps that have no screen of their own. The controller calls setStep,
 * hands itself over and calls initStep, then polls isFinished and calls close once that turns
 * true. Steps that act at once reach finish() inside initStep, while the two that wait schedule
 * update and let it end them. Monsters and script data are reached through the controller, the
 * player and the HUD through their global instances.
 */
#include "game/world/single/SingleCartoon.h"

#include "engine/platform/SGCommon.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"
#include "game/world/guide/NewPlayerHelper.h"
#include "game/world/single/SingleController.h"
#include "game/world/single/SingleMonster.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/SoulButton.h"

namespace quorvel {

// Autoreleased: the caller must add it to a parent or retain it, or it goes with the current pool.
SingleCartoon* SingleCartoon::create(uint8_t type) {
    auto* c = new SingleCartoon(type);
    c->autorelease();
    return c;
}

void SingleCartoon::setStep(TutorialStep* s) {
    step = s;
    finished = false;
}

namespace {

constexpr uint8_t kAttackTeach = 8;
constexpr uint8_t kRemoveHorse = 18;
constexpr uint8_t kAttackMonster = 9;
constexpr uint8_t kRemoveMonster = 17;
constexpr uint8_t kUnlockSoulSkill = 13;
// The guide's "waitProgamNext": a guide waiting on the prologue goes on.
constexpr int kGuideProgramNext = NewPlayerHelper::kEventProgramNext;

User* ownUser() {
    GameScene* scene = GameScene::getInstance();
    GameWorld* world = scene != nullptr ? scene->getGameWorld() : nullptr;
    return world != nullptr ? world->getUser() : nullptr;
}

}  // namespace

// Cases that break run on to finish() at the end; the two that return have scheduled update and
// must not be finished here.
void SingleCartoon::initStep() {
    switch (type) {
    case kAttackTeach:
        // Ends on its first frame, once the guide has seen the event.
        if (User* u = ownUser()) u->cancelAction();
        if (NewPlayerHelper* g = NewPlayerHelper::getInstance()) {
            g->notifyEvent(static_cast<sg2d::SGNode*>(nullptr), kGuideProgramNext, 0);
        }
        scheduleUpdate();
        return;
    case kAttackMonster:
        // Done once its target is no longer active (polled every frame).
        scheduleUpdate();
        return;
    case kUnlockSoulSkill:
        if (NewPlayerHelper* g = NewPlayerHelper::getInstance()) {
            g->notifyEvent(static_cast<sg2d::SGNode*>(nullptr), kGuideProgramNext, 0);
        }
        if (SingleData* data = controller != nullptr ? controller->getData() : nullptr) data->unlockSoulSkill();
        if (MainUI* hud = MainUI::getInstance()) {
            if (SoulButton* soul = hud->getSoulButton()) {
                soul->setVisible(true);
                soul->bindShortcut(true);
            }
        }
        break;
    case kRemoveMonster:
        if (SingleMonster* m = controller != nullptr && step != nullptr ? controller->getMonster(step->id) : nullptr) {
            m->removeFromPlay();
        }
        break;
    case kRemoveHorse:
        if (User* u = ownUser()) u->setHorse(0, 0);
        break;
    default:
        sg2d::SGLogDebug("SingleCartoon: step type %d has nothing to show, done", int(type));
        break;
    }
    finish();
}

void SingleCartoon::update(float) {
    if (type == kAttackTeach) finish();
    if (type != kAttackMonster || finished) return;
    // A number that finds no monster counts as a fight that is over, so the script goes on instead
    // of waiting for ever.
    SingleMonster* target = controller != nullptr && step != nullptr ? controller->getMonster(step->id) : nullptr;
    if (target != nullptr && target->isActive()) return;
    // The fight is over: every other monster of the script leaves with it.
    SingleData* data = controller != nullptr ? controller->getData() : nullptr;
    // Numbers are 1-based positions in mlist, and empty ones are skipped. With four monsters and
    // step id 2, numbers 1, 3 and 4 leave.
    for (int n = 1; data != nullptr && n <= int(data->monsters.size()); ++n) {
        if (n == step->id) continue;
        if (SingleMonster* m = controller->getMonster(n)) m->removeFromPlay();
    }
    finish();
}

bool SingleCartoon::isFinished() { return finished; }

void SingleCartoon::close() {
    // The black screen, camera, fade and arrow stay until a later step
    // removes them by tag (or the controller goes).
    if (type == 1 || type == 11 || type == 16 || type == 20) return;
    // Must stay the last statement, as removal can drop the last reference. The controller has
    // already cleared its own pointer.
    removeFromParentAndCleanup(true);
}

void SingleCartoon::fillScreen(bool upright) {
    const sg2d::SGSize s = ui::getVisibleSize();
    const sg2d::SGSize v(float(int(s.width)), float(int(s.height)));
    setContentSize(v);
    setTouchEnabled(true);
    if (upright) {
        // The controller is itself flipped, so y runs downward in it; this second flip turns y
        // upward again, starting from the lower edge.
        setPosition(sg2d::SGPoint(0, v.height));
        setScaleY(-1);
    }
}

}  // namespace quorvel
