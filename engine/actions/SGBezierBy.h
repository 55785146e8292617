// Moves its node along a cubic Bezier curve relative to where it starts.
//
// The curve starts at the node's position; the config's control points and
// end are offsets from there. Stackable like SGMoveBy.
#pragma once

#include "engine/actions/SGActionInterval.h"
#include "engine/base/SGPoint.h"

namespace sg2d {

struct sgBezierConfig {
    SGPoint endPosition;
    SGPoint controlPoint_1;
    SGPoint controlPoint_2;
};

class SGBezierBy : public SGActionInterval {
public:
    SGBezierBy();
    ~SGBezierBy() override;

    static SGBezierBy* create(float duration, const sgBezierConfig& config);

    bool initWithDuration(float duration, const sgBezierConfig& config);

    SGObject* copyWithZone(SGZone* zone) override;
    void startWithTarget(SGNode* target) override;
    void update(float t) override;
    SGFiniteTimeAction* reverse() override;

protected:
    sgBezierConfig m_sConfig;
    SGPoint m_startPosition;
    SGPoint m_previousPosition;
};

}  // namespace sg2d
