// A node's look-at camera. A node applies it to its transform only once the
// camera was moved away from its restored position (see SGNode); the orbit
// camera action drives it.
#pragma once

#include "engine/base/SGObject.h"
#include "engine/math/kmMat4.h"

namespace sg2d {

class SGCamera : public SGObject {
public:
    SGCamera();
    ~SGCamera() override;

    // Eye (0, 0, FLT_EPSILON), centre (0, 0, 0), up (0, 1, 0), identity.
    void restore();
    // When dirty, rebuilds the look-at matrix; then multiplies the current
    // matrix of the matrix stack by it.
    void locate();

    void setEyeXYZ(float eyeX, float eyeY, float eyeZ);
    void setCenterXYZ(float centerX, float centerY, float centerZ);
    void setUpXYZ(float upX, float upY, float upZ);
    void getEyeXYZ(float* eyeX, float* eyeY, float* eyeZ) const;
    void getCenterXYZ(float* centerX, float* centerY, float* centerZ) const;
    void getUpXYZ(float* upX, float* upY, float* upZ) const;

    bool isDirty() const { return m_bDirty; }
    void setDirty(bool dirty) { m_bDirty = dirty; }
    const kmMat4& getLookupMatrix() const { return m_lookupMatrix; }

    static float getZEye();

private:
    float m_fEyeX, m_fEyeY, m_fEyeZ;
    float m_fCenterX, m_fCenterY, m_fCenterZ;
    float m_fUpX, m_fUpY, m_fUpZ;
    bool m_bDirty;
    kmMat4 m_lookupMatrix;
};

}  // namespace sg2d
