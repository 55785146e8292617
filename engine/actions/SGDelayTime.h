// An interval action that only lets time pass (a pause inside a sequence).
#pragma once

#include "engine/actions/SGActionInterval.h"

namespace sg2d {

class SGDelayTime : public SGActionInterval {
public:
    SGDelayTime();
    ~SGDelayTime() override;

    static SGDelayTime* create(float seconds);

    SGObject* copyWithZone(SGZone* zone) override;
    void update(float t) override;
    SGFiniteTimeAction* reverse() override;
};

}  // namespace sg2d
