// Turns its node by an angle (degrees, clockwise) over a duration.
//
// The X and Y rotations may turn by different amounts; the plain form turns
// both by the same angle.
#pragma once

#include "engine/actions/SGActionInterval.h"

namespace sg2d {

class SGRotateBy : public SGActionInterval {
public:
    SGRotateBy();
    ~SGRotateBy() override;

    static SGRotateBy* create(float duration, float deltaAngle);
    static SGRotateBy* create(float duration, float deltaAngleX, float deltaAngleY);

    bool initWithDuration(float duration, float deltaAngleX, float deltaAngleY);

    SGObject* copyWithZone(SGZone* zone) override;
    void startWithTarget(SGNode* target) override;
    void update(float t) override;
    SGFiniteTimeAction* reverse() override;

protected:
    float m_fAngleX;
    float m_fStartAngleX;
    float m_fAngleY;
    float m_fStartAngleY;
};

}  // namespace sg2d
