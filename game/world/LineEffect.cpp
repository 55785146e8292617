/*
 * Runs a chain of passes: stream finds both ends, aims the emitter, draws a random curve and
 * finishes the action with a call back to itself. The ends are looked up anew for each pass, so a
 * unit or player that moves is followed from the next pass on. When either end is missing the
 * chain stops and the host is asked to remove the effect. Before the node has a parent, that
 * request waits for onEnter.
 */
#include "game/world/LineEffect.h"

#include <cmath>

#include "engine/actions/SGBezierTo.h"
#include "engine/actions/SGCallFunc.h"
#include "engine/actions/SGSequence.h"
#include "engine/particles/SGParticleSystem.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/world/FireEmitter.h"
#include "game/world/LineEffectHost.h"
#include "game/world/Unit.h"
#include "game/world/UnitSprite.h"

namespace quorvel {

namespace {
constexpr float kPi = 3.14159265358979323846f;

// A unit's point half its height above its feet (the map's y grows down).
sg2d::SGPoint raisedPoint(Unit* u) {
    // Up is the smaller y: feet at 500 and a height of 110 give 445.
    return sg2d::SGPoint(u->getPositionX(), u->getPositionY() - u->getBounds().size.height / 2.0f);
}
}  // namespace

LineEffect::LineEffect() = default;

LineEffect::~LineEffect() {
    // The pass's callback names this node: stop it first.
    if (emitter) {
        emitter->stopAllActions();
        emitter->release();
    }
}

LineEffect* LineEffect::create(const UnitId& id, LineEffectHost* h) {
    auto* l = new LineEffect();
    l->init();
    l->autorelease();
    l->targetId = id;
    l->host = h;
    l->emitter = makeFireEmitter();
    if (l->emitter) {
        // The effect holds its own reference, so the pointer is still good in the destructor,
        // which gives it back.
        l->emitter->retain();
        l->emitter->setAngle(360.0f);
        l->emitter->setAngleVar(0.0f);
        l->emitter->setRadialAccel(0.0f);
        l->emitter->setRadialAccelVar(0.0f);
        l->emitter->setTangentialAccel(0.0f);
        l->emitter->setTangentialAccelVar(0.0f);
        l->emitter->setSpeed(0.0f);
        l->emitter->setSpeedVar(0.0f);
        // Life, its variance and the angle are starting values that stream replaces once it has
        // both ends.
        l->emitter->setLife(2.0f);
        l->emitter->setLifeVar(0.5f);
        l->emitter->setPositionType(sg2d::kSGPositionTypeRelative);
        l->addChild(l->emitter);
    }
    // The first pass starts before the caller can add the node, so a missing end here takes the
    // retry path.
    l->stream();
    return l;
}

void LineEffect::visit() { qv::QVNode::visit(); }

void LineEffect::onEnter() {
    qv::QVNode::onEnter();
    if (retryOnEnter) {
        retryOnEnter = false;
        // Left to the scheduler because stream may have the host remove this node, which must not
        // happen while it is still entering.
        scheduleOnce(schedule_selector(LineEffect::streamLater), 0.0f);
    }
}

void LineEffect::streamLater(float) { stream(); }

void LineEffect::stream() {
    if (!emitter || !host) return;
    Unit* from = host->findUnit(&targetId);
    const sg2d::SGPoint source = from ? raisedPoint(from) : sg2d::SGPoint();
    UnitSprite* player = host->getLocalPlayer();
    // The origin stands for a unit that was not found, so a raised point at exactly (0, 0) is
    // treated as missing too.
    if ((source.x == 0.0f && source.y == 0.0f) || !player) {
        if (!getParent()) {
            retryOnEnter = true;
            return;
        }
        // The host releases us here: nothing of this node is touched after.
        host->removeLineEffect();
        return;
    }
    const sg2d::SGPoint goal = raisedPoint(player);
    // The angle points from the player back to the source, against the travel: a source 200 pixels
    // to the right at the same height gives 0 degrees.
    emitter->setAngle(std::atan2(source.y - goal.y, source.x - goal.x) * 180.0f / kPi);
    emitter->setPosition(source);

    const float d = float(int(std::hypot(source.x - goal.x, source.y - goal.y)));
    // Distances up to 200 pixels take the minimum of 0.4 s. At 500 pixels the pass takes 1 s and
    // particles live 2 s, with a variance of 0.2 s.
    passTime = std::fmax(0.4f, 0.002f * d);
    emitter->setLife(2.0f * passTime);
    emitter->setLifeVar(0.2f * passTime);

    const float x0 = std::fmin(source.x, goal.x), x1 = std::fmax(source.x, goal.x);
    const float y0 = std::fmin(source.y, goal.y), y1 = std::fmax(source.y, goal.y);
    const int facing = player->getDirection();
    sg2d::SGPoint controls[2];
    for (sg2d::SGPoint& c : controls) {
        const float rx = qv::randomFloat(x0, x1);
        const float ry = qv::randomFloat(y0, y1);
        // Each control point is drawn inside the box between the two ends, then shifted by up to
        // 100 pixels on one axis. For directions 1 and 3 that is y, which can bend the curve even
        // when both ends are level and the box has no height.
        if (facing == 1 || facing == 3) {
            c = sg2d::SGPoint(rx, ry + qv::randomFloat(-100.0f, 100.0f));
        } else {
            c = sg2d::SGPoint(rx + qv::randomFloat(-100.0f, 100.0f), ry);
        }
    }
    sg2d::sgBezierConfig curve;
    curve.controlPoint_1 = controls[0];
    curve.controlPoint_2 = controls[1];
    curve.endPosition = goal;
    ++passCount;
    // The callback runs after the curve is finished, so passes follow one another without
    // overlapping.
    emitter->runAction(sg2d::SGSequence::create(sg2d::SGBezierTo::create(passTime, curve),
                                                sg2d::SGCallFunc::create(this, callfunc_selector(LineEffect::stream)),
                                                nullptr));
}

}  // namespace quorvel
