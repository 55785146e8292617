// Jumps its node to a position in parabolic hops (see SGJumpBy).
//
// The destination is kept apart from the delta, which is recomputed from the
// node's position at every start, so a copy or a repeated run lands on the
// same destination.
#pragma once

#include "engine/actions/SGJumpBy.h"

namespace sg2d {

class SGJumpTo : public SGJumpBy {
public:
    SGJumpTo();
    ~SGJumpTo() override;

    static SGJumpTo* create(float duration, const SGPoint& position, float height, unsigned int jumps);

    bool initWithDuration(float duration, const SGPoint& position, float height, unsigned int jumps);

    SGObject* copyWithZone(SGZone* zone) override;
    void startWithTarget(SGNode* target) override;

protected:
    SGPoint m_endPosition;
};

}  // namespace sg2d
