// Moves the eye of its node's camera along a sphere over a duration.
//
// The radius (in multiples of the camera's z eye), the zenith angle and the
// azimuth (degrees) change linearly by the given deltas. A start radius or
// angle given as NaN is read from the camera when the action starts.
//
//   node->runAction(SGOrbitCamera::create(1.5f, 1, 0, 0, 90, 0, 0));
#pragma once

#include "engine/actions/SGActionCamera.h"

namespace sg2d {

class SGOrbitCamera : public SGActionCamera {
public:
    SGOrbitCamera();
    ~SGOrbitCamera() override;

    static SGOrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                 float angleX, float deltaAngleX);

    bool initWithDuration(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                          float angleX, float deltaAngleX);

    SGObject* copyWithZone(SGZone* zone) override;
    void startWithTarget(SGNode* target) override;
    void update(float t) override;
    // The same orbit played backwards in time.
    SGFiniteTimeAction* reverse() override;

    // The camera's eye in spherical form: radius in multiples of the z eye,
    // zenith and azimuth in radians.
    void sphericalRadius(float* radius, float* zenith, float* azimuth);

protected:
    float m_fRadius;
    float m_fDeltaRadius;
    float m_fAngleZ;
    float m_fDeltaAngleZ;
    float m_fAngleX;
    float m_fDeltaAngleX;
    float m_fRadZ;
    float m_fRadDeltaZ;
    float m_fRadX;
    float m_fRadDeltaX;
};

}  // namespace sg2d
