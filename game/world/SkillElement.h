// One skill or state effect on or near a unit, in two halves loaded from the
// same effect resource: the front half is this element's own picture, the
// back half sits in a container added to the owner behind it (z -2), so an
// effect can wrap around a character. The animation follows the direction;
// an effect without exactly six animations shows one front animation for
// every direction and has no back half. It plays once (then removes itself)
// or loops.
//
//   SkillElement* e = SkillElement::create(dir, caster, world, 0);
//   e->playEffect(soundId, effectId);   // z2u/effect/effect_<%06d>/...
//   caster->addChild(e, 100);
#pragma once

#include <cstdint>

#include "game/world/Unit.h"

namespace quorvel {

class SkillElement : public Unit {
public:
    SkillElement(int direction, sg2d::SGNode* owner, AddSpriteListener* listener, int flag);
    ~SkillElement() override;
    static SkillElement* create(int direction, sg2d::SGNode* owner, AddSpriteListener* listener, int flag);

    bool init() override;
    void update(float dt) override;
    void onExit() override;
    void setRotation(float degrees) override;

    void playEffect(int soundId, int effectId);
    void setLoop(uint8_t value) { loop = value; }
    uint8_t isLooping() const { return loop; }
    void setFrontPosition(int x, int y);
    // Turns to d (taken modulo 4) and shows the animations of that direction.
    void applyDirection(int d);
    int getDirection() const { return direction; }
    int getFlag() const { return flag; }

    SpriteExt1* getFrontPicture() const { return frontPicture; }
    SpriteExt1* getBackPicture() const { return backContainer ? backPicture : nullptr; }
    Unit* getBackContainer() const { return backContainer; }
    // The animation a half shows for a direction (row 0 back, 1 front).
    int tableEntry(int row, int dir) const { return animationTable[row][dir & 3]; }

private:
    void fitTable();
    void dropBack();
    void end();

    int32_t flag = 0;
    int16_t animationTable[3][4] = {{2, -1, 0, 1}, {5, -4, 3, 4}, {8, -7, 6, 7}};
    uint8_t loop = 0;
    int32_t direction = 0;
    sg2d::SGNode* owner = nullptr;
    // Retained: the owner holds it as a child, but may drop it first.
    Unit* backContainer = nullptr;
    SpriteExt1* backPicture = nullptr;
    SpriteExt1* frontPicture = nullptr;
    bool ending = false;
};

}  // namespace quorvel
