/*
 * Swings the eye of its node's camera around a centre point, using a radius and two angles.
 * Creation stores the values in degrees; the start fills in those given as NaN from the camera and
 * converts the angles to radians; each update then interpolates and sets a new eye position. Radii
 * are multiples of SGCamera::getZEye, both when read from the camera and when applied.
 */
#include "engine/actions/SGOrbitCamera.h"

#include <cfloat>
#include <cmath>

#include "engine/actions/SGReverseTime.h"
#include "engine/base/SGCamera.h"
#include "engine/nodes/SGNode.h"

namespace sg2d {

namespace {
constexpr float kDegreesToRadians = 0.017453292f;  // pi / 180
constexpr float kRadiansToDegrees = 57.29578f;     // 180 / pi
constexpr float kPi = 3.1415927f;
}  // namespace

SGOrbitCamera::SGOrbitCamera()
    : m_fRadius(0.0f),
      m_fDeltaRadius(0.0f),
      m_fAngleZ(0.0f),
      m_fDeltaAngleZ(0.0f),
      m_fAngleX(0.0f),
      m_fDeltaAngleX(0.0f),
      m_fRadZ(0.0f),
      m_fRadDeltaZ(0.0f),
      m_fRadX(0.0f),
      m_fRadDeltaX(0.0f) {}

SGOrbitCamera::~SGOrbitCamera() = default;

SGOrbitCamera* SGOrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ,
                                     float deltaAngleZ, float angleX, float deltaAngleX) {
    SGOrbitCamera* action = new SGOrbitCamera();
    action->initWithDuration(duration, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX);
    action->autorelease();
    return action;
}

bool SGOrbitCamera::initWithDuration(float duration, float radius, float deltaRadius, float angleZ,
                                     float deltaAngleZ, float angleX, float deltaAngleX) {
    SGActionInterval::initWithDuration(duration);
    m_fRadius = radius;
    m_fDeltaRadius = deltaRadius;
    m_fAngleZ = angleZ;
    m_fDeltaAngleZ = deltaAngleZ;
    m_fAngleX = angleX;
    m_fDeltaAngleX = deltaAngleX;
    // The deltas can be converted at once, while the start angles must wait for startWithTarget
    // because they may still be NaN.
    m_fRadDeltaZ = deltaAngleZ * kDegreesToRadians;
    m_fRadDeltaX = deltaAngleX * kDegreesToRadians;
    return true;
}

SGObject* SGOrbitCamera::copyWithZone(SGZone* zone) {
    SGZone* newZone = nullptr;
    SGOrbitCamera* copy = nullptr;
    if (zone && zone->m_pCopyObject) {
        copy = static_cast<SGOrbitCamera*>(zone->m_pCopyObject);
    } else {
        copy = new SGOrbitCamera();
        zone = newZone = new SGZone(copy);
    }
    SGActionCamera::copyWithZone(zone);
    // The creation values, NaN included: a copy reads the camera on its own start.
    copy->initWithDuration(m_fDuration, m_fRadius, m_fDeltaRadius, m_fAngleZ, m_fDeltaAngleZ, m_fAngleX,
                           m_fDeltaAngleX);
    delete newZone;
    return copy;
}

void SGOrbitCamera::startWithTarget(SGNode* target) {
    SGActionCamera::startWithTarget(target);
    if (!target) {
        return;
    }
    float r = 0.0f;
    float zenith = 0.0f;
    float azimuth = 0.0f;
    sphericalRadius(&r, &zenith, &azimuth);
    // NaN marks a value to be taken from the camera. It needs isnan, since NaN compares unequal
    // even to itself.
    if (std::isnan(m_fRadius)) {
        m_fRadius = r;
    }
    if (std::isnan(m_fAngleZ)) {
        m_fAngleZ = zenith * kRadiansToDegrees;
    }
    if (std::isnan(m_fAngleX)) {
        m_fAngleX = azimuth * kRadiansToDegrees;
    }
    // Converted only after the NaN values are filled in; otherwise NaN would spread into every eye
    // position.
    m_fRadZ = m_fAngleZ * kDegreesToRadians;
    m_fRadX = m_fAngleX * kDegreesToRadians;
}

void SGOrbitCamera::update(float t) {
    if (!m_pTarget) {
        return;
    }
    // With radius 1 and delta 1, t = 0.5 gives 1.5 times getZEye.
    float r = (m_fRadius + m_fDeltaRadius * t) * SGCamera::getZEye();
    float za = m_fRadZ + m_fRadDeltaZ * t;
    float xa = m_fRadX + m_fRadDeltaX * t;
    // Spherical to Cartesian, with za measured from the z axis and xa around it. At za = 0 the eye
    // sits straight along z from the centre; at za = 90 degrees and xa = 0 it lies along x.
    float i = sinf(za) * cosf(xa) * r + m_fCenterXOrig;
    float j = sinf(za) * sinf(xa) * r + m_fCenterYOrig;
    float k = cosf(za) * r + m_fCenterZOrig;
    m_pTarget->getCamera()->setEyeXYZ(i, j, k);
}

// Wraps this action itself instead of building one with negated deltas as the move actions do.
SGFiniteTimeAction* SGOrbitCamera::reverse() { return SGReverseTime::create(this); }

// Inverse of the conversion in update: gives the eye's place relative to the centre, with angles
// in radians and the radius in getZEye units.
void SGOrbitCamera::sphericalRadius(float* radius, float* zenith, float* azimuth) {
    if (!m_pTarget) {
        *radius = *zenith = *azimuth = 0.0f;
        return;
    }
    SGCamera* camera = m_pTarget->getCamera();
    float ex = 0.0f, ey = 0.0f, ez = 0.0f;
    float cx = 0.0f, cy = 0.0f, cz = 0.0f;
    camera->getEyeXYZ(&ex, &ey, &ez);
    camera->getCenterXYZ(&cx, &cy, &cz);
    float x = ex - cx;
    float y = ey - cy;
    float z = ez - cz;
    float r = sqrtf(x * x + y * y + z * z);
    float s = sqrtf(x * x + y * y);
    // Zero when the eye is straight along z from the centre. As y is then 0 too, the small divisor
    // gives azimuth 0 instead of 0 / 0.
    if (s == 0.0f) {
        s = FLT_EPSILON;
    }
    if (r == 0.0f) {
        r = FLT_EPSILON;
    }
    *zenith = acosf(z / r);
    // asinf covers only -pi/2 to pi/2, the half where x is not negative, so the other half is
    // mirrored. For x = -1, y = 1 it returns pi/4, and pi - pi/4 gives the right 3pi/4.
    if (x < 0.0f) {
        *azimuth = kPi - asinf(y / s);
    } else {
        *azimuth = asinf(y / s);
    }
    *radius = r / SGCamera::getZEye();
}

}  // namespace sg2d
