// The HUD side of a unit's state icons (the player-head and target panels):
// told of the whole row when it starts listening, then of each change.
#pragma once

namespace sg2d {
class SGArray;
}

namespace quorvel {

class State;
class UnitId;

class BufferListner {
public:
    virtual ~BufferListner() = default;
    virtual void showAll(sg2d::SGArray* states) = 0;
    virtual void stateAdded(State* state) = 0;
    virtual void stateRemoved(const UnitId* id) = 0;
};

}  // namespace quorvel
