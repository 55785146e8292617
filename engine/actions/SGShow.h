// Instant action that shows its node; its reverse is SGHide.
#pragma once

#include "engine/actions/SGActionInstant.h"

namespace sg2d {

class SGShow : public SGActionInstant {
public:
    SGShow();
    ~SGShow() override;

    static SGShow* create();

    SGObject* copyWithZone(SGZone* zone) override;
    void update(float t) override;
    SGFiniteTimeAction* reverse() override;
};

}  // namespace sg2d
