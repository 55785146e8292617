// Told when the local player's target changes (the main HUD shows its
// target panel from it).
#pragma once

namespace quorvel {

class Unit;

class TargetListner {
public:
    virtual ~TargetListner() = default;
    virtual void onTargetSelected(Unit* target) = 0;
    virtual void onTargetCleared() = 0;
};

}  // namespace quorvel
