/*
 * Counts seconds down in update and turns the time left into a ring percentage and a digit string.
 * create builds the widgets, and nothing moves until start schedules update. At zero the callback
 * runs once and the node asks for its own removal.
 */
#include "game/ui/CDCartoon.h"

#include <cmath>

#include "engine/labels/SGLabelAtlas.h"
#include "engine/misc_nodes/SGProgressTimer.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/sprites/SGSprite.h"
#include "game/ui/UIResourcesManage.h"

namespace quorvel {

CDCartoon::CDCartoon() = default;

CDCartoon::~CDCartoon() = default;

CDCartoon* CDCartoon::create(int seconds) {
    CDCartoon* c = new CDCartoon();
    if (!c->init()) {
        delete c;
        sg2d::SGLog("CDCartoon: init failed");
        return nullptr;
    }
    // The result is not used: with a picture missing the countdown still runs and calls back, as
    // update checks ring and digits for null.
    c->build(seconds);
    c->autorelease();
    return c;
}

bool CDCartoon::build(int seconds) {
    timeLeft = totalTime = static_cast<float>(seconds);
    percentage = static_cast<float>(ringStep(timeLeft, totalTime));
    digitsText = qv::formatPlaceholders("{0%d}", seconds);
    sg2d::SGPoint centre;
    if (sg2d::SGSprite* sprite = ui::UIResourcesManage::createSprite("fonts/countdown.png")) {
        ring = sg2d::SGProgressTimer::create(sprite);
    }
    if (ring) {
        ring->setType(sg2d::kSGProgressTimerTypeRadial);
        ring->setScaleY(-1);
        addChild(ring);
        setContentSize(ring->getContentSize());
        centre = sg2d::SGPoint(getContentSize().width / 2, getContentSize().height / 2);
        ring->setPosition(centre);
        ring->setPercentage(percentage);
    } else {
        sg2d::SGLog("CDCartoon: no ring picture");
    }
    digits = sg2d::SGLabelAtlas::create("", "fonts/cdnum.png", 22, 28, '0');
    if (digits) {
        digits->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        digits->setPosition(centre);
        digits->setScaleY(-1);
        addChild(digits);
    } else {
        sg2d::SGLog("CDCartoon: no digit atlas");
    }
    return ring && digits;
}

// Counts the whole 8.3 steps in the share, then adds 1 before cutting to an integer. Of 10
// seconds, 10 left gives 12 steps, 99.6 + 1, so 100; 5 left gives 6 steps, 49.8 + 1, so 50.
int CDCartoon::ringStep(float timeLeft, float totalTime) {
    if (totalTime <= 0) return 0;
    const float share = timeLeft * 100.0f / totalTime;
    const double steps = std::trunc(static_cast<double>(share) / 8.3);
    return static_cast<int>(std::trunc(steps * 8.3 + 1.0));
}

void CDCartoon::start() { scheduleUpdate(); }

// The target is kept as a plain pointer, so it must outlive the countdown or be replaced before
// the end.
void CDCartoon::setFinishCallback(sg2d::SGObject* target, SEL_CDCartoonCallback callback) {
    finishTarget = target;
    finishCallback = callback;
}

void CDCartoon::update(float dt) {
    if (finished) return;
    timeLeft -= dt;
    blinkTimer += dt;
    if (timeLeft <= 0) {
        // Once only: the removal takes effect on the next frame.
        finished = true;
        unscheduleUpdate();
        if (finishTarget && finishCallback) (finishTarget->*finishCallback)(this);
        removeFromParentLater(true);
        return;
    }
    const int p = ringStep(timeLeft, totalTime);
    if (blinkTimer >= blinkInterval) {
        blinkTimer = 0;
        blinkOn = !blinkOn;
    }
    // The blink adds 8 to the step: at step 50 the ring swings between 50 and 58.
    percentage = static_cast<float>(blinkOn ? p + 8 : p);
    if (ring) ring->setPercentage(percentage);
    // The cast cuts the fraction: 9.98 seconds left reads 9, and the last second reads 0.
    digitsText = qv::formatPlaceholders("{0%d}", static_cast<int>(timeLeft));
    if (digits) digits->setString(digitsText.c_str());
}

}  // namespace quorvel
