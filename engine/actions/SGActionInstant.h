// Base of the actions that take effect in a single step.
//
// An instant action has duration 0: its one step calls `update` (1) and it is
// done at once. Inside a sequence it runs when the sequence's progress
// crosses its split point.
#pragma once

#include "engine/actions/SGFiniteTimeAction.h"

namespace sg2d {

class SGActionInstant : public SGFiniteTimeAction {
public:
    SGActionInstant();
    ~SGActionInstant() override;

    SGObject* copyWithZone(SGZone* zone) override;
    bool isDone() override;
    void step(float dt) override;
    void update(float t) override;
    // A copy of the action, autoreleased.
    SGFiniteTimeAction* reverse() override;
};

}  // namespace sg2d
