// Moves its node to a position over a duration (stackable like SGMoveBy).
//
// The delta is taken from where the node is when the action starts.
#pragma once

#include "engine/actions/SGMoveBy.h"

namespace sg2d {

class SGMoveTo : public SGMoveBy {
public:
    SGMoveTo();
    ~SGMoveTo() override;

    static SGMoveTo* create(float duration, const SGPoint& position);

    bool initWithDuration(float duration, const SGPoint& position);

    SGObject* copyWithZone(SGZone* zone) override;
    void startWithTarget(SGNode* target) override;

protected:
    SGPoint m_endPosition;
};

}  // namespace sg2d
