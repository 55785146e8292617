// A one-shot or looping animated effect on the map or on a unit: target
// rings, hit sparks, the death effect, the tap marker, level-up effects. It
// plays animation 0 of one effect resource frame by frame on the unit tick
// and removes itself at the end, unless it loops or keeps its last frame.
//
//   BlinkSkill* spark = BlinkSkill::create(0);
//   spark->playEffect("physic_hit", "physic_hit");   // z2u/effect/physic_hit/...
//   unit->addChild(spark, 100);
#pragma once

#include <cstdint>

#include "game/world/Unit.h"

namespace quorvel {

class BlinkSkill : public Unit {
public:
    explicit BlinkSkill(uint8_t direction);
    static BlinkSkill* create(uint8_t direction);

    bool init() override;
    void update(float dt) override;

    // The effect "z2u/effect/<name>/output/effect.bin", sprite animationKey.
    void playEffect(const char* name, const char* animationKey);
    // A resource by its own path.
    void playResource(const char* path, const char* animationKey);
    void setLoop(uint8_t value) { loop = value; }
    void setKeepLastFrame(uint8_t value) { keepLastFrame = value; }
    uint8_t getDirection() const { return direction; }

private:
    void makePicture();
    void removeSelf();

    uint8_t loop = 0;
    uint8_t keepLastFrame = 0;
    uint8_t direction = 0;
    bool removing = false;
};

}  // namespace quorvel
