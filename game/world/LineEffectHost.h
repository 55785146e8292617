// What a LineEffect needs of the map layer: the unit it streams from, the
// local player it streams to, and its removal once that unit is gone.
#pragma once

namespace quorvel {

class Unit;
class UnitId;
class UnitSprite;

class LineEffectHost {
public:
    virtual ~LineEffectHost() = default;
    virtual Unit* findUnit(const UnitId* id) = 0;
    virtual UnitSprite* getLocalPlayer() = 0;
    // Removes (and forgets) the map layer's line effect.
    virtual void removeLineEffect() = 0;
};

}  // namespace quorvel
