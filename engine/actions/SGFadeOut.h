// Fades its node from opaque to transparent over a duration.
//
// Only nodes with the colour-and-opacity interface are affected; on any
// other node the action just lets its time pass.
#pragma once

#include "engine/actions/SGActionInterval.h"

namespace sg2d {

class SGFadeOut : public SGActionInterval {
public:
    SGFadeOut();
    ~SGFadeOut() override;

    static SGFadeOut* create(float duration);

    SGObject* copyWithZone(SGZone* zone) override;
    void update(float t) override;
    SGFiniteTimeAction* reverse() override;
};

}  // namespace sg2d
