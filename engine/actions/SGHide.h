// Instant action that hides its node; its reverse is SGShow.
#pragma once

#include "engine/actions/SGActionInstant.h"

namespace sg2d {

class SGHide : public SGActionInstant {
public:
    SGHide();
    ~SGHide() override;

    static SGHide* create();

    SGObject* copyWithZone(SGZone* zone) override;
    void update(float t) override;
    SGFiniteTimeAction* reverse() override;
};

}  // namespace sg2d
