// Moves its node by a delta over a duration.
//
// Moves stack: each update first adds whatever moved the node since the last
// update (other code, other moves) to the start position, so two moves on
// one node add up and a displacement made during the move is kept.
#pragma once

#include "engine/actions/SGActionInterval.h"
#include "engine/base/SGPoint.h"

namespace sg2d {

class SGMoveBy : public SGActionInterval {
public:
    SGMoveBy();
    ~SGMoveBy() override;

    static SGMoveBy* create(float duration, const SGPoint& delta);

    bool initWithDuration(float duration, const SGPoint& delta);

    SGObject* copyWithZone(SGZone* zone) override;
    void startWithTarget(SGNode* target) override;
    void update(float t) override;
    SGFiniteTimeAction* reverse() override;

protected:
    SGPoint m_positionDelta;
    SGPoint m_startPosition;
    SGPoint m_previousPosition;
};

}  // namespace sg2d
