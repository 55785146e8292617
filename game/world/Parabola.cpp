/*
 * Flies a particle emitter to a goal in short straight steps that start out facing away from it
 * and bend toward it, which draws a curve. create places the emitter and starts the flight; step
 * queues one move, and the callback at its end queues the next or finishes. update tests for
 * arrival as well, so reaching the goal in the middle of a step counts. finish tells the listener
 * once and takes the node off its parent.
 */
#include "game/world/Parabola.h"

#include <cmath>
#include <cstdlib>

#include "engine/actions/SGCallFunc.h"
#include "engine/actions/SGMoveBy.h"
#include "engine/actions/SGSequence.h"
#include "engine/particles/SGParticleSystem.h"
#include "engine/platform/SGCommon.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/ActionListener.h"
#include "game/world/FireEmitter.h"

namespace quorvel {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfArrival = 16.0f;

float degrees(float radians) { return radians * 180.0f / kPi; }
float radians(float degrees) { return degrees * kPi / 180.0f; }
}  // namespace

Parabola::Parabola() = default;

Parabola::~Parabola() {
    // The emitter's step callback names this node: stop it first.
    if (emitter) {
        emitter->stopAllActions();
        emitter->release();
    }
    if (action) action->release();
}

Parabola* Parabola::create(const sg2d::SGPoint& from, const sg2d::SGPoint& to, ui::ActionListener* l,
                           ui::Action* a) {
    sg2d::SGLogDebug("Parabola: x=%f,y=%f", double(from.x), double(from.y));
    auto* p = new Parabola();
    p->init();
    p->autorelease();
    p->listener.reset(l);
    p->action = a;
    if (a) a->retain();
    p->emitter = makeFireEmitter();
    if (p->emitter) {
        p->emitter->retain();
        p->emitter->setPosition(from);
        p->emitter->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        p->addChild(p->emitter);
    }
    // startFlight measures the direction from the emitter's position to the goal, so both must be
    // set by now.
    p->goal = to;
    p->startFlight();
    p->scheduleUpdate();
    return p;
}

// Needs an emitter. The result lies between -180 and 180, with 0 along positive x.
float Parabola::degreesToGoal() {
    const sg2d::SGPoint& at = emitter->getPosition();
    return degrees(std::atan2(float(int(goal.y) - int(at.y)), float(int(goal.x) - int(at.x))));
}

void Parabola::startFlight() {
    if (!emitter) return;
    stepLength = 64.0f;
    stepTime = 0.1f;
    const float fd = degreesToGoal();
    // The launch points away from the goal, off by -45 to 44 degrees: fd 90 and c 10 give 280,
    // which is kept as -80.
    const int c = std::abs(std::rand() % 90) - 45;
    int h = int(fd + 180.0f + float(c)) % 360;
    if (h > 180) h -= 360;
    heading = float(h);
    sg2d::SGLogDebug("Parabola: fd=%f  currentDegree=%f", double(fd), double(heading));
    step();
}

void Parabola::step() {
    if (!emitter || finished) return;
    const float fd = degreesToGoal();
    // Steps are 48, 32 and then 16 long, while their time drops by 0.01 from 0.09, so the flight
    // first slows and then speeds up. By the tenth step the time has run out and the heading locks
    // onto the goal.
    stepTime -= 0.01f;
    stepLength = std::fmax(16.0f, stepLength - 16.0f);
    if (stepTime < 0.01f) {
        heading = fd;
        stepTime = 0.01f;
    } else {
        const int tfd = (int(fd) + 360) % 360;
        const int tcd = (int(heading) + 360) % 360;
        const int diff = tcd - tfd;
        const int turn = std::abs(diff) / 8;
        sg2d::SGLogDebug("Parabola: fd=%f,cd=%f,tfd=%d,tcd=%d  jd=%d  %d ", double(fd), double(heading), tfd, tcd,
                         diff, turn);
        if (diff == 0) {
            heading = fd;
            sg2d::SGLogDebug("Parabola: C currentDegree=%f", double(heading));
        } else {
            // Turns by an eighth of the gap, the short way round. From 180 on that way crosses 0,
            // so the signs swap: goal 90 and heading 280 differ by 190, the turn is 23, and 303 is
            // kept as -57.
            int turned;
            if (std::abs(diff) < 180) {
                turned = diff > 0 ? tcd - turn : tcd + turn;
            } else {
                turned = diff < 0 ? tcd - turn : tcd + turn;
            }
            sg2d::SGLogDebug("Parabola: _tempCD=%d   tempFD=%d tempCD=%d ", turned, tfd, tcd);
            // A turn past the goal's direction flies straight at it.
            if ((turned - tfd > 0) != (tcd - tfd > 0) || turned == tfd) {
                heading = fd;
            } else {
                heading = float(turned > 180 ? turned - 360 : turned);
                sg2d::SGLogDebug("Parabola: B currentDegree=%f", double(heading));
            }
        }
    }
    const float r = radians(heading);
    const sg2d::SGPoint by(std::cos(r) * stepLength, std::sin(r) * stepLength);
    emitter->runAction(sg2d::SGSequence::create(sg2d::SGMoveBy::create(stepTime, by),
                                                sg2d::SGCallFunc::create(this, callfunc_selector(Parabola::onStepDone)),
                                                nullptr));
}

bool Parabola::reachedGoal() {
    // No emitter counts as arrived, so the first update finishes and the listener is still told.
    if (!emitter) return true;
    const sg2d::SGPoint& at = emitter->getPosition();
    return std::fabs(at.x - goal.x) <= 2.0f * kHalfArrival && std::fabs(at.y - goal.y) <= 2.0f * kHalfArrival;
}

void Parabola::onStepDone() {
    if (finished) return;
    if (reachedGoal()) {
        finish();
    } else {
        step();
    }
}

void Parabola::update(float) {
    if (!finished && reachedGoal()) finish();
}

void Parabola::finish() {
    if (finished) return;
    // Set before the listener is called, so that a call back into finish does nothing.
    finished = true;
    if (emitter) emitter->stopAllActions();
    unscheduleUpdate();
    if (ui::ActionListener* l = listener.get()) {
        // The event lives on the stack, so the listener must not keep its address after the call.
        ui::ActionEvent event(nullptr, action);
        l->actionPerformed(nullptr, &event);
    }
    // Deferred: this runs inside an action or our own update.
    removeFromParentLater(true);
}

}  // namespace quorvel
