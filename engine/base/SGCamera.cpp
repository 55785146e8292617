/*
 * Keeps an eye, a centre and an up vector and turns them into a look-at matrix on demand. The
 * setters store values and mark the camera dirty; locate rebuilds the matrix at most once per
 * batch of changes and applies it to the matrix stack.
 */
#include "engine/base/SGCamera.h"

#include <cfloat>

#include "engine/math/kmGLMatrixStack.h"

namespace sg2d {

SGCamera::SGCamera() {
    restore();
}

SGCamera::~SGCamera() = default;

void SGCamera::restore() {
    m_fEyeX = m_fEyeY = 0.0f;
    m_fEyeZ = getZEye();
    m_fCenterX = m_fCenterY = m_fCenterZ = 0.0f;
    m_fUpX = 0.0f;
    m_fUpY = 1.0f;
    m_fUpZ = 0.0f;
    kmMat4Identity(&m_lookupMatrix);
    // The identity stands in for the restored position, so locate uses it as it is until a setter
    // marks the camera dirty.
    m_bDirty = false;
}

void SGCamera::locate() {
    if (m_bDirty) {
        kmVec3 eye{m_fEyeX, m_fEyeY, m_fEyeZ};
        kmVec3 center{m_fCenterX, m_fCenterY, m_fCenterZ};
        kmVec3 up{m_fUpX, m_fUpY, m_fUpZ};
        kmMat4LookAt(&m_lookupMatrix, &eye, &center, &up);
        m_bDirty = false;
    }
    // Runs for a clean camera too, with the cached matrix.
    kmGLMultMatrix(&m_lookupMatrix);
}

float SGCamera::getZEye() {
    // Not zero, because an eye exactly on the centre would leave no viewing direction.
    return FLT_EPSILON;
}

void SGCamera::setEyeXYZ(float eyeX, float eyeY, float eyeZ) {
    m_fEyeX = eyeX;
    m_fEyeY = eyeY;
    m_fEyeZ = eyeZ;
    m_bDirty = true;
}

void SGCamera::setCenterXYZ(float centerX, float centerY, float centerZ) {
    m_fCenterX = centerX;
    m_fCenterY = centerY;
    m_fCenterZ = centerZ;
    m_bDirty = true;
}

void SGCamera::setUpXYZ(float upX, float upY, float upZ) {
    m_fUpX = upX;
    m_fUpY = upY;
    m_fUpZ = upZ;
    m_bDirty = true;
}

// Null outputs are skipped, so callers can ask for single components.
void SGCamera::getEyeXYZ(float* eyeX, float* eyeY, float* eyeZ) const {
    if (eyeX) *eyeX = m_fEyeX;
    if (eyeY) *eyeY = m_fEyeY;
    if (eyeZ) *eyeZ = m_fEyeZ;
}

void SGCamera::getCenterXYZ(float* centerX, float* centerY, float* centerZ) const {
    if (centerX) *centerX = m_fCenterX;
    if (centerY) *centerY = m_fCenterY;
    if (centerZ) *centerZ = m_fCenterZ;
}

void SGCamera::getUpXYZ(float* upX, float* upY, float* upZ) const {
    if (upX) *upX = m_fUpX;
    if (upY) *upY = m_fUpY;
    if (upZ) *upZ = m_fUpZ;
}

}  // namespace sg2d
