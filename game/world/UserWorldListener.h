// What the local player asks of the map layer and the HUD beyond the unit
// services of AddSpriteListener: the block on skills aimed at the ground,
// the beam of the second fixed skill, the movement wheel and the head-info
// setting. Every operation has a harmless default, so a map layer (or a
// test) overrides only what it has.
#pragma once

namespace quorvel {

class Unit;
class UnitId;

class UserWorldListener {
public:
    virtual ~UserWorldListener() = default;
    // Non-zero while the map refuses skills of target kind 0.
    virtual int isSkillUseBlocked() { return 0; }
    virtual void showLineEffect(const UnitId&) {}
    virtual void removeLineEffect() {}
    // Lets go of the movement wheel; restartWalk after a root was lifted.
    virtual void releaseMoveWheel(bool) {}
    // Re-applies the head-info setting to every unit.
    virtual void applyNameSetting() {}
};

}  // namespace quorvel
