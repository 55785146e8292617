// Fades its node from transparent to opaque over a duration.
//
// Only nodes with the colour-and-opacity interface are affected; on any
// other node the action just lets its time pass.
#pragma once

#include "engine/actions/SGActionInterval.h"

namespace sg2d {

class SGFadeIn : public SGActionInterval {
public:
    SGFadeIn();
    ~SGFadeIn() override;

    static SGFadeIn* create(float duration);

    SGObject* copyWithZone(SGZone* zone) override;
    void update(float t) override;
    SGFiniteTimeAction* reverse() override;
};

}  // namespace sg2d
