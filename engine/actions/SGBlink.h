// Blinks its node a number of times over a duration.
//
// The node's visibility when the action started is put back when it stops.
#pragma once

#include "engine/actions/SGActionInterval.h"

namespace sg2d {

class SGBlink : public SGActionInterval {
public:
    SGBlink();
    ~SGBlink() override;

    static SGBlink* create(float duration, unsigned int blinks);

    bool initWithDuration(float duration, unsigned int blinks);

    SGObject* copyWithZone(SGZone* zone) override;
    void startWithTarget(SGNode* target) override;
    void stop() override;
    void update(float t) override;
    SGFiniteTimeAction* reverse() override;

protected:
    unsigned int m_nTimes;
    bool m_bOriginalState;
};

}  // namespace sg2d
