// Instant action that puts its node at a position.
#pragma once

#include "engine/actions/SGActionInstant.h"
#include "engine/base/SGPoint.h"

namespace sg2d {

class SGPlace : public SGActionInstant {
public:
    SGPlace();
    ~SGPlace() override;

    static SGPlace* create(const SGPoint& position);

    bool initWithPosition(const SGPoint& position);

    SGObject* copyWithZone(SGZone* zone) override;
    void update(float t) override;
    SGFiniteTimeAction* reverse() override;

protected:
    SGPoint m_tPosition;
};

}  // namespace sg2d
