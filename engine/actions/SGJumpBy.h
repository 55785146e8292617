// Moves its node by a delta in a number of parabolic hops of a given height.
//
// Stackable like SGMoveBy: outside displacements during the jump are kept.
#pragma once

#include "engine/actions/SGActionInterval.h"
#include "engine/base/SGPoint.h"

namespace sg2d {

class SGJumpBy : public SGActionInterval {
public:
    SGJumpBy();
    ~SGJumpBy() override;

    static SGJumpBy* create(float duration, const SGPoint& delta, float height, unsigned int jumps);

    bool initWithDuration(float duration, const SGPoint& delta, float height, unsigned int jumps);

    SGObject* copyWithZone(SGZone* zone) override;
    void startWithTarget(SGNode* target) override;
    void update(float t) override;
    SGFiniteTimeAction* reverse() override;

protected:
    SGPoint m_startPosition;
    SGPoint m_delta;
    float m_height;
    unsigned int m_nJumps;
    SGPoint m_previousPos;
};

}  // namespace sg2d
