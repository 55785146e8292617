#include "game/world/single/SingleCartoon.h"

#include "engine/platform/SGCommon.h"

namespace quorvel {

SingleCartoon* SingleCartoon::create(uint8_t type) {
    auto* c = new SingleCartoon(type);
    c->autorelease();
    return c;
}

void SingleCartoon::setStep(TutorialStep* s) {
    step = s;
    finished = false;
}

void SingleCartoon::initStep() {
    sg2d::SGLogDebug("SingleCartoon: step type %d has nothing to show, done", int(type));
    finish();
}

bool SingleCartoon::isFinished() { return finished; }

void SingleCartoon::close() {
    // The black screen, camera, fade and arrow stay until a later step
    // removes them by tag (or the controller goes).
    if (type == 1 || type == 11 || type == 16 || type == 20) return;
    removeFromParentAndCleanup(true);
}

}  // namespace quorvel
