/*
 * Steers a projectile by rewriting its movement record on each tick, while the position itself is
 * changed elsewhere. update decides between three outcomes: aim again, arrive, or vanish because
 * the target is gone or the flight area was left. Both endings pass through removeSelf, which runs
 * only once.
 */
#include "game/world/FlySkill.h"

#include <cmath>

#include "game/core/SoundController.h"
#include "game/net/UnitId.h"
#include "game/world/AddSpriteListener.h"
#include "game/world/SkillElement.h"
#include "game/world/SpriteExt1.h"
#include "game/world/UnitSprite.h"

namespace quorvel {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfArrival = 10.0f;
}  // namespace

FlySkill::FlySkill() = default;
FlySkill::~FlySkill() = default;

FlySkill* FlySkill::create(sg2d::SGNode* caster, Unit* t, int32_t k, uint16_t effectId, uint16_t soundId) {
    auto* f = new FlySkill();
    f->autorelease();
    if (caster) f->start = caster->getPosition();
    // The target and start point must be set before init, which places the projectile and takes
    // the first aim.
    f->setTarget(t);
    f->key = k;
    f->init();
    if (effectId != 0) {
        SkillElement* e = SkillElement::create(3, nullptr, nullptr, 0);
        e->playEffect(0, effectId);
        e->setLoop(1);
        e->setPosition(0.0f, -50.0f);
        f->addChild(e);
        f->effect = e;
        // Aimed a second time because init ran before the effect existed, so the effect has not
        // been rotated yet. The sound plays only together with an effect.
        f->aimAtTarget();
        if (soundId != 0) {
            if (SoundController* sound = SoundController::getInstance(1)) sound->playTone(soundId, false);
        }
    }
    return f;
}

bool FlySkill::init() {
    if (!picture) {
        SpriteExt1* p = SpriteExt1::create(nullptr);
        p->blendSrc = 770;
        p->blendDst = 771;
        p->setPosition(0.0f, -50.0f);
        addChild(p);
        setPicture(p);
    }
    setPosition(start);
    motion.speed = kSpeed;
    motion.active = 0;
    if (target) aimAtTarget();
    if (unitId) unitId->setType(kUnitType);
    return true;
}

void FlySkill::setFlightArea(float x, float y, float width, float height) {
    areaX = x;
    areaY = y;
    areaWidth = width;
    areaHeight = height;
}

void FlySkill::setHitEffect(int effectId, int soundId, int direction) {
    hitEffectId = effectId;
    hitSoundId = soundId;
    hitDirection = direction;
}

bool FlySkill::hasTarget() { return target != nullptr && target->getUnitId() != nullptr; }

float FlySkill::getTargetX() { return target ? target->getPositionX() : 0.0f; }

float FlySkill::getTargetY() { return target ? target->getPositionY() : 0.0f; }

// Map y points down, so dy is negated for the angle and the sine is negated back for the speed. A
// target 30 right and 40 up gives about 53 degrees, xSpeed 360 and ySpeed -480.
void FlySkill::aimAtTarget() {
    if (!target) return;
    const float dx = target->getPositionX() - getPositionX();
    const float dy = target->getPositionY() - getPositionY();
    const float angle = std::atan2(-dy, dx) * 180.0f / kPi;
    motion.angle = angle;
    motion.active = 1;
    const float rad = angle * kPi / 180.0f;
    motion.xSpeed = std::cos(rad) * float(kSpeed);
    motion.ySpeed = -std::sin(rad) * float(kSpeed);
    if (effect) effect->setRotation(angle);
}

// This tests a box, not the flight line: moving from (0, 0) to (30, 30) also counts a target at
// (30, 0) as crossed.
bool FlySkill::crossesTarget(const sg2d::SGPoint& next) {
    if (!target) return false;
    const float tx = target->getPositionX();
    const float ty = target->getPositionY();
    const float x = getPositionX();
    const float y = getPositionY();
    return tx >= std::fmin(x, next.x) && tx <= std::fmax(x, next.x) && ty >= std::fmin(y, next.y) &&
           ty <= std::fmax(y, next.y);
}

bool FlySkill::hasArrived() {
    if (!target) return false;
    return std::fabs(target->getPositionX() - getPositionX()) <= 2.0f * kHalfArrival &&
           std::fabs(target->getPositionY() - getPositionY()) <= 2.0f * kHalfArrival;
}

void FlySkill::update(float) {
    if (done) return;
    const float x = getPositionX();
    const float y = getPositionY();
    // The area starts as all zeros, so setFlightArea must be called before the first tick, or a
    // projectile anywhere but at (0, 0) removes itself.
    const bool inside = x >= areaX && x <= areaX + areaWidth && y >= areaY && y <= areaY + areaHeight;
    if (hasTarget() && inside) {
        if (hasArrived()) {
            onArrive();
        } else {
            aimAtTarget();
            if (picture) picture->nextFrameLooping();
        }
        return;
    }
    removeSelf();
}

void FlySkill::onArrive() {
    if (done) return;
    // The effect must be played before removeSelf, which clears the target. A target that is not a
    // combat UnitSprite gets no effect, but the projectile still ends.
    if (target && target->getUnitId() && target->isCombatUnit()) {
        if (auto* hit = dynamic_cast<UnitSprite*>(target)) hit->playEffectOnce(hitEffectId, hitDirection, hitSoundId);
    }
    removeSelf();
}

void FlySkill::removeSelf() {
    if (done) return;
    // Set first, so that a call coming back in during the removal returns at once.
    done = true;
    motion.active = 0;
    clearTarget();
    if (addSpriteListener) {
        addSpriteListener->removeUnit(this);
    } else {
        removeFromParentLater(true);
    }
}

}  // namespace quorvel
