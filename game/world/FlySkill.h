// A projectile flying at 600 pixels per second from its caster to a target
// unit, re-aiming every tick, and playing its hit effect on the target when
// it arrives. The target is a unit target (Unit::setTarget), so a target
// that leaves the map clears it and the projectile removes itself without a
// hit. Its unit type is 19; the map layer moves it by its movement record.
//
//   FlySkill* f = FlySkill::create(caster, target, key, effectId, soundId);
//   f->setFlightArea(0, 0, mapWidth, mapHeight);
//   f->setAddSpriteListener(world);      // then added to the map as a unit
#pragma once

#include <cstdint>

#include "game/world/MoveRecord.h"
#include "game/world/Unit.h"

namespace quorvel {

class SkillElement;

class FlySkill : public Unit {
public:
    static constexpr uint16_t kSpeed = 600;
    static constexpr int16_t kUnitType = 19;

    FlySkill();
    ~FlySkill() override;
    static FlySkill* create(sg2d::SGNode* caster, Unit* target, int32_t key, uint16_t effectId,
                            uint16_t soundId);

    bool init() override;
    void update(float dt) override;

    virtual void onArrive();
    virtual void aimAtTarget();
    virtual bool hasTarget();
    virtual float getStartX() { return start.x; }
    virtual float getStartY() { return start.y; }
    virtual float getTargetX();
    virtual float getTargetY();

    void setFlightArea(float x, float y, float width, float height);
    void setHitEffect(int effectId, int soundId, int direction);
    // Whether the target lies in the box spanned by the current and the
    // next position (edges included).
    bool crossesTarget(const sg2d::SGPoint& next);
    // The 20 x 20 squares round the projectile and the target touch.
    bool hasArrived();

    MoveRecord& getMotion() { return motion; }
    int32_t getKey() const { return key; }
    SkillElement* getEffect() const { return effect; }
    int getHitEffectId() const { return hitEffectId; }
    bool isDone() const { return done; }

private:
    void removeSelf();

    MoveRecord motion;
    sg2d::SGPoint start;
    int32_t key = 0;
    SkillElement* effect = nullptr;
    float areaX = 0.0f;
    float areaY = 0.0f;
    float areaHeight = 0.0f;
    float areaWidth = 0.0f;
    int32_t hitEffectId = 0;
    int32_t hitSoundId = 0;
    int32_t hitDirection = 0;
    bool done = false;
};

}  // namespace quorvel
