// Moves its node along a cubic Bezier curve to absolute points.
//
// The absolute config is turned into offsets from the node's position at
// each start.
#pragma once

#include "engine/actions/SGBezierBy.h"

namespace sg2d {

class SGBezierTo : public SGBezierBy {
public:
    SGBezierTo();
    ~SGBezierTo() override;

    static SGBezierTo* create(float duration, const sgBezierConfig& config);

    bool initWithDuration(float duration, const sgBezierConfig& config);

    SGObject* copyWithZone(SGZone* zone) override;
    void startWithTarget(SGNode* target) override;

protected:
    sgBezierConfig m_sToConfig;
};

}  // namespace sg2d
