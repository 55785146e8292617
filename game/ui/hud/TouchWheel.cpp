/*
 * Turns touches on a round on-screen wheel, or direct calls such as moveUp, into movement of the
 * own player. A touch starts in isTouchInside, goes on through onTouchMoved and finishes in
 * onTouchEnded; each works out direction and angle, places the knob and ends in applyDirection,
 * which gives the orders to the player. The steer and move calls skip the knob and go straight
 * there. steering says that a movement is under way, touchHeld that a finger is behind it, and
 * both decide how the next touch is taken.
 */
#include "game/ui/Notices.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/hud/TouchWheel.h"

#include <cmath>

#include "engine/actions/SGMoveTo.h"
#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/ui/TouchEvent.h"
#include "engine/sprites/SGSprite.h"
#include "game/ui/UIButtonControl.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/ui/hud/HudControlRules.h"
#include "game/ui/hud/HudControls.h"
#include "game/world/User.h"

namespace quorvel {

TouchWheel::TouchWheel() : ui::UIComponent() {}

TouchWheel* TouchWheel::create() {
    return ui::SetUpMaker::setUpOrDrop(new TouchWheel(), &TouchWheel::build);
}

// Gives up the key-move role taken in build, unless another receiver has replaced this one
// meanwhile.
TouchWheel::~TouchWheel() {
    if (keyMoveReceiver() == this) setKeyMoveReceiver(nullptr);
}

// The base picture is required, since the centre, touch area and knob radius all come from its
// size. The knob is optional, and its users check for null.
bool TouchWheel::build() {
    setContentSize(sg2d::SGDirector::sharedDirector()->getWinSize());
    sg2d::SGSprite* base = ui::UIResourcesManage::createSprite(kBasePicture);
    if (base == nullptr) {
        sg2d::SGLogError("TouchWheel: no picture %s", kBasePicture);
        return false;
    }
    const sg2d::SGSize size = base->getContentSize();
    const float cx = size.width / 2 + kTouchMargin;
    const float cy = size.height / 2 + kTouchMargin;
    const sg2d::SGPoint origin = ui::getVisibleOrigin();
    // Reaches the margin beyond the picture on every side: a picture 200 wide with a margin of 20
    // gives cx = 120 and an area 240 wide.
    touchArea = sg2d::SGRect(origin.x, origin.y, 2 * cx, 2 * cy);
    const sg2d::SGPoint margin = ui::getVisibleOffset();
    centreX = int16_t(int16_t(cx) - margin.x);
    centreY = int16_t(int16_t(cy) - margin.y);
    knobRadius = int16_t(size.width / 2);
    base->setPosition(getCentre());
    addChild(base, 0, kBaseTag);

    knob = ui::UIButtonControl::create(kKnobPicture, kKnobPressedPicture, nullptr);
    if (knob != nullptr) {
        if (sg2d::SGNode* up = knob->getNormalImage()) knob->setContentSize(up->getContentSize());
        knob->setPosition(getCentre());
        knob->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        knob->setScaleY(-1);
        knob->setTouchEnabled(false);
        addChild(knob);
    } else {
        sg2d::SGLogWarning("TouchWheel: no knob picture %s", kKnobPicture);
    }
    setTouchEnabled(true);
    setKeyMoveReceiver(this);
    return true;
}

void TouchWheel::onEnter() { ui::UIComponent::onEnter(); }

void TouchWheel::onExit() { ui::UIComponent::onExit(); }

sg2d::SGNode* TouchWheel::getBase() { return getChildByTag(kBaseTag); }

// Keeps the exact angle in radians for placing the knob and the rounded one for moving the player.
void TouchWheel::computeAngle(float dx, float dy) {
    state.angle = std::atan2(dy, dx);
    state.roundedAngle = float(hud::roundedAngle(state.angle));
}

// A point outside the area is refused only while no direction is set. Once steering has begun, the
// finger may slide off the wheel and still steer.
void TouchWheel::updateState(float x, float y) {
    if (!touchArea.containsPoint(sg2d::SGPoint(x, y)) && state.direction == hud::kNoDirection) {
        state.inside = false;
        return;
    }
    const float dx = x - centreX;
    const float dy = y - centreY;
    computeAngle(dx, dy);
    state.direction = int8_t(hud::wheelDirection(dx, dy));
    state.inside = true;
}

// Needs the angle from updateState, so that must run first. Beyond the radius the knob stops at
// the rim: with radius 50 and the finger at (60, 80) from the centre, it sits at (30, 40).
void TouchWheel::moveKnob(float x, float y) {
    if (knob == nullptr) return;
    // Ends a glide back to the centre that would otherwise pull the knob from under the finger.
    knob->stopAllActions();
    const float dx = x - centreX;
    const float dy = y - centreY;
    if (dx * dx + dy * dy <= float(knobRadius) * float(knobRadius)) {
        knob->setPosition(sg2d::SGPoint(x, y));
    } else {
        knob->setPosition(sg2d::SGPoint(centreX + knobRadius * std::cos(state.angle),
                                        centreY + knobRadius * std::sin(state.angle)));
    }
}

// Phase 0 is a new touch, 1 a moving one and 2 a release; other values are ignored.
void TouchWheel::trackTouch(int phase, float x, float y) {
    switch (phase) {
        case 2: {
            // Cleared before the knob check, so a wheel without a knob also forgets its direction.
            state.direction = hud::kNoDirection;
            if (knob == nullptr) return;
            const sg2d::SGPoint at = knob->getPosition();
            const float distance = std::hypot(at.x - centreX, at.y - centreY);
            knob->stopAllActions();
            // The time grows with the distance, so the knob returns at the same speed from
            // anywhere.
            knob->runAction(sg2d::SGMoveTo::create(distance * kGlideSecondsPerUnit, getCentre()));
            return;
        }
        case 1:
            updateState(x, y);
            moveKnob(x, y);
            return;
        case 0:
            updateState(x, y);
            if (state.inside) moveKnob(x, y);
            return;
        default:
            return;
    }
}

// More than a hit test: an accepted touch starts the movement here, before onTouchBegan. Asking
// twice about the same touch would therefore stop it again.
bool TouchWheel::isTouchInside(const qv::TouchEvent* event) {
    if (event == nullptr) return false;
    const sg2d::SGPoint p(event->localPoint.x, event->localPoint.y);
    if (!touchArea.containsPoint(p)) return false;
    // A second touch while a finger is held stops the player and is not taken.
    if (touchHeld) {
        stopMove(1);
        return false;
    }
    // Steering without a held finger, as after moveUp: the touch just ends that movement, and
    // another is needed to steer.
    if (steering) {
        steering = false;
        trackTouch(2, 0, 0);
        applyDirection(state.direction, 0, int(state.roundedAngle), 1);
        return false;
    }
    if (!isTouchableChain() || !isInsideClippingAncestors(event->locationInView)) return false;
    trackTouch(0, p.x, p.y);
    steering = state.inside;
    if (!state.inside) return false;
    if (knob != nullptr) knob->showPressed();
    applyDirection(state.direction, 1, int(state.roundedAngle), 1);
    return true;
}

void TouchWheel::onTouchBegan(const qv::TouchEvent*) { touchHeld = true; }

// After stopMove the finger may still be down; its further moves are ignored because steering is
// off.
void TouchWheel::onTouchMoved(const qv::TouchEvent* event) {
    if (!steering || event == nullptr) return;
    updateState(event->localPoint.x, event->localPoint.y);
    moveKnob(event->localPoint.x, event->localPoint.y);
    applyDirection(state.direction, 1, int(state.roundedAngle), 1);
}

void TouchWheel::onTouchEnded(const qv::TouchEvent*) {
    if (!steering) return;
    steering = false;
    touchHeld = false;
    // Runs before applyDirection, which then receives the cleared direction.
    trackTouch(2, 0, 0);
    applyDirection(state.direction, 0, int(state.roundedAngle), 1);
}

bool TouchWheel::isTouchEndAccepted(const qv::TouchEvent*) {
    if (knob != nullptr) knob->showReleased();
    return true;
}

// Stops whether or not the wheel is steering; the overload without an argument acts only while it
// is.
void TouchWheel::stopMove(int cancelCommand) {
    steering = false;
    touchHeld = false;
    if (knob != nullptr) knob->showReleased();
    trackTouch(2, 0, 0);
    applyDirection(hud::kNoDirection, 0, int(state.roundedAngle), cancelCommand);
}

void TouchWheel::stopMove() {
    if (!steering) return;
    steering = false;
    touchHeld = false;
    stopMove(1);
}

// touchHeld stays as it is, which lets isTouchInside tell this kind of steering from a finger's.
void TouchWheel::steerBy(int direction, float degrees) {
    steering = true;
    state.roundedAngle = degrees;
    state.direction = int8_t(direction);
    applyDirection(direction, 1, int(degrees), 1);
}

void TouchWheel::moveUp() { steerBy(hud::kUp, 90); }
void TouchWheel::moveDown() { steerBy(hud::kDown, -90); }
void TouchWheel::moveLeft() { steerBy(hud::kLeft, 180); }
void TouchWheel::moveRight() { steerBy(hud::kRight, 0); }

// Takes a vector with y pointing up, like moveUp's 90 degrees, and leaves the stored direction and
// angle alone.
void TouchWheel::moveVector(float x, float y) {
    steering = true;
    applyDirection(hud::wheelDirection(x, y), 1, hud::roundedAngle(std::atan2(y, x)), 1);
}

// Every start, change and stop of movement passes through here. A player who cannot move gets the
// notice and nothing else changes.
void TouchWheel::applyDirection(int direction, int moving, int angleDegrees, int cancelCommand) {
    User* user = hud::ownPlayer();
    if (user == nullptr) return;
    if (user->canMove() == 0) {
        notice::red(6, kLockedText);
        return;
    }
    // The old walk, action and destination are dropped first, so the new movement starts without
    // them.
    user->stopMove();
    if (cancelCommand == 1) user->cancelAction();
    user->setDestination(sg2d::SGPoint(-1, -1));
    user->moveByAngle(direction, moving, float(angleDegrees));
    // The hold is added while moving and removed on a stop, so a start needs a matching stop.
    if (OnHookHold* hold = hud::onHookHold()) {
        hold->resetHome();
        if (moving == 1) {
            hold->addSkill(hud::kWheelHold);
        } else {
            hold->removeSkill(hud::kWheelHold);
        }
    }
}

}  // namespace quorvel
