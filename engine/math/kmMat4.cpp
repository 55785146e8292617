/*
 * Builds, combines, inverts and compares 4x4 matrices, with the vector helpers they rest on.
 * Nothing here keeps state between calls, so the rules concern the arguments: pointers must not be
 * null, and results go to the first one. Most builders start from kmMat4Identity() and overwrite
 * the elements that differ. kmMat4LookAt() uses both halves of the code: the vector helpers give
 * it the camera's axes, then kmMat4Multiply() joins the rotation to a translation.
 */
#include "engine/math/kmMat4.h"

#include <cmath>
#include <cstring>

namespace {
// An absolute tolerance with two uses: the smallest |w| kmVec3TransformCoord() divides by, and the
// largest element difference kmMat4AreEqual() accepts. Changing it moves both.
constexpr float kEpsilon = 1.0e-6f;
constexpr float kPi = 3.14159265358979323846f;

// The product's arithmetic on copies of the operands, left out of the
// sanitizers' and the fuzzers' instrumentation: a checked build checked each
// of its 48 reads and writes of the locals, about a twentieth of a drawn
// frame's time there.
#if defined(__clang__)
__attribute__((no_sanitize("address", "undefined", "coverage")))
#endif
kmMat4 product(const kmMat4& a, const kmMat4& b) {
    kmMat4 r;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            // Element (row, col) lives at col * 4 + row, so this is a row of a times a column of
            // b. With a scaling x by 2 and b moving x by 5, element 12 becomes 2 * 5 = 10: the
            // move is scaled too.
            r.mat[col * 4 + row] = a.mat[row] * b.mat[col * 4] + a.mat[4 + row] * b.mat[col * 4 + 1] +
                                   a.mat[8 + row] * b.mat[col * 4 + 2] + a.mat[12 + row] * b.mat[col * 4 + 3];
        }
    }
    return r;
}
}  // namespace

kmVec3* kmVec3Fill(kmVec3* pOut, float x, float y, float z) {
    pOut->x = x;
    pOut->y = y;
    pOut->z = z;
    return pOut;
}

float kmVec3Length(const kmVec3* pIn) {
    return std::sqrt(pIn->x * pIn->x + pIn->y * pIn->y + pIn->z * pIn->z);
}

// Gives the zero vector for a length of zero or one that is not finite, which callers can test for
// exactly. The length is taken before pOut is written, so pOut may be pIn.
kmVec3* kmVec3Normalize(kmVec3* pOut, const kmVec3* pIn) {
    const float len = kmVec3Length(pIn);
    // Only a true zero has no direction: a node camera's eye sits a hair
    // (FLT_EPSILON) from its centre and must still give a usable look-at.
    if (len == 0.0f || !std::isfinite(len)) {
        return kmVec3Fill(pOut, 0.0f, 0.0f, 0.0f);
    }
    return kmVec3Fill(pOut, pIn->x / len, pIn->y / len, pIn->z / len);
}

kmVec3* kmVec3Cross(kmVec3* pOut, const kmVec3* pV1, const kmVec3* pV2) {
    const kmVec3 a = *pV1;
    const kmVec3 b = *pV2;
    // The three results are computed before kmVec3Fill() stores one, so pOut may be either
    // operand.
    return kmVec3Fill(pOut, a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

kmVec3* kmVec3Subtract(kmVec3* pOut, const kmVec3* pV1, const kmVec3* pV2) {
    return kmVec3Fill(pOut, pV1->x - pV2->x, pV1->y - pV2->y, pV1->z - pV2->z);
}

kmVec3* kmVec3TransformCoord(kmVec3* pOut, const kmVec3* pV, const kmMat4* pM) {
    const float* m = pM->mat;
    const kmVec3 v = *pV;
    const float x = m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12];
    const float y = m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13];
    const float z = m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14];
    const float w = m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15];
    // An affine matrix gives w = 1 and the division changes nothing. A matrix from
    // kmMat4PerspectiveProjection() gives w = -z, so a point at z = -10 is divided by 10. Near w =
    // 0 the undivided point is returned instead of huge or infinite values.
    if (std::fabs(w) > kEpsilon) {
        return kmVec3Fill(pOut, x / w, y / w, z / w);
    }
    return kmVec3Fill(pOut, x, y, z);
}

kmMat4* kmMat4Identity(kmMat4* pOut) {
    std::memset(pOut->mat, 0, sizeof(pOut->mat));
    pOut->mat[0] = pOut->mat[5] = pOut->mat[10] = pOut->mat[15] = 1.0f;
    return pOut;
}

kmMat4* kmMat4Fill(kmMat4* pOut, const float* pMat) {
    // Reads 16 floats from pMat, which must not overlap pOut because memcpy does not allow it.
    std::memcpy(pOut->mat, pMat, sizeof(pOut->mat));
    return pOut;
}

kmMat4* kmMat4Assign(kmMat4* pOut, const kmMat4* pIn) {
    // memcpy must not be given overlapping ranges, so assigning a matrix to itself is skipped.
    if (pOut != pIn) {
        std::memcpy(pOut->mat, pIn->mat, sizeof(pOut->mat));
    }
    return pOut;
}

bool kmMat4AreEqual(const kmMat4* pM1, const kmMat4* pM2) {
    for (int i = 0; i < 16; ++i) {
        // The tolerance does not grow with the values. Around 1000 neighbouring floats are already
        // about 0.00006 apart, so there only equal elements pass.
        if (std::fabs(pM1->mat[i] - pM2->mat[i]) > kEpsilon) {
            return false;
        }
    }
    return true;
}

bool kmMat4IsIdentity(const kmMat4* pIn) {
    kmMat4 id;
    kmMat4Identity(&id);
    return kmMat4AreEqual(pIn, &id);
}

kmMat4* kmMat4Multiply(kmMat4* pOut, const kmMat4* pM1, const kmMat4* pM2) {
    // Every draw multiplies its matrices: the operands are copied in whole
    // (a checked build checks the two ranges there) and multiplied as locals.
    const kmMat4 a = *pM1;
    const kmMat4 b = *pM2;
    *pOut = product(a, b);
    return pOut;
}

kmMat4* kmMat4Inverse(kmMat4* pOut, const kmMat4* pM) {
    // Cofactor expansion; fine for 4x4 and exact enough for affine transforms.
    const float* m = pM->mat;
    // The cofactors are gathered here first, so pOut may be pM and is not touched before the
    // determinant has been checked.
    float inv[16];
    // These are the cofactors already transposed: inv[0], inv[4], inv[8] and inv[12] belong to
    // m[0] to m[3]. Dividing the whole array by the determinant gives the inverse.
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] +
             m[9] * m[7] * m[14] + m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] -
             m[8] * m[7] * m[14] - m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] +
             m[8] * m[7] * m[13] + m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] -
              m[8] * m[6] * m[13] - m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] -
             m[9] * m[3] * m[14] - m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] +
             m[8] * m[3] * m[14] + m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] -
             m[8] * m[3] * m[13] - m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] +
              m[8] * m[2] * m[13] + m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] +
             m[5] * m[3] * m[14] + m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] -
             m[4] * m[3] * m[14] - m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] +
              m[4] * m[3] * m[13] + m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] -
              m[4] * m[2] * m[13] - m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] -
             m[5] * m[3] * m[10] - m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] +
             m[4] * m[3] * m[10] + m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] -
              m[4] * m[3] * m[9] - m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] +
              m[4] * m[2] * m[9] + m[8] * m[1] * m[6] - m[8] * m[2] * m[5];

    // Expands along the first column, reusing its four cofactors. For a scaling by (2, 4, 5),
    // inv[0] is 4 * 5 = 20 and det is 2 * 20 = 40, so the first element of the inverse is 20 / 40
    // = 0.5.
    const float det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    // The limit is absolute, and the determinant falls with the cube of a uniform scale: 0.001
    // gives 1e-9 and is inverted, 0.00005 gives about 1.25e-13 and returns null. Callers have to
    // check for that.
    if (std::fabs(det) < 1.0e-12f) {
        return nullptr;
    }
    const float invDet = 1.0f / det;
    for (int i = 0; i < 16; ++i) {
        pOut->mat[i] = inv[i] * invDet;
    }
    return pOut;
}

kmMat4* kmMat4Transpose(kmMat4* pOut, const kmMat4* pIn) {
    float r[16];
    for (int c = 0; c < 4; ++c) {
        for (int rr = 0; rr < 4; ++rr) {
            // Goes through r because writing straight to pOut would overwrite elements still to be
            // read when pOut is pIn. A translation's x, for instance, moves from element 12 to
            // element 3.
            r[c * 4 + rr] = pIn->mat[rr * 4 + c];
        }
    }
    std::memcpy(pOut->mat, r, sizeof(r));
    return pOut;
}

kmMat4* kmMat4Translation(kmMat4* pOut, float x, float y, float z) {
    kmMat4Identity(pOut);
    pOut->mat[12] = x;
    pOut->mat[13] = y;
    pOut->mat[14] = z;
    return pOut;
}

kmMat4* kmMat4Scaling(kmMat4* pOut, float x, float y, float z) {
    kmMat4Identity(pOut);
    pOut->mat[0] = x;
    pOut->mat[5] = y;
    pOut->mat[10] = z;
    return pOut;
}

kmMat4* kmMat4RotationAxisAngle(kmMat4* pOut, const kmVec3* axis, float degrees) {
    kmVec3 n;
    kmVec3Normalize(&n, axis);
    // An exact comparison is enough, as kmVec3Normalize() writes plain zeros for an axis without a
    // usable length.
    if (n.x == 0.0f && n.y == 0.0f && n.z == 0.0f) {
        return kmMat4Identity(pOut);
    }
    const float rad = degrees * kPi / 180.0f;
    const float c = std::cos(rad);
    const float s = std::sin(rad);
    const float t = 1.0f - c;
    float* m = pOut->mat;
    // The axis-angle formula holds only for a unit axis, hence the normalized n. For 90 degrees
    // about z, c is about 0 and s is 1, so m[1] = 1 and m[4] = -1: the x axis turns onto +y.
    m[0] = c + n.x * n.x * t;
    m[1] = n.y * n.x * t + n.z * s;
    m[2] = n.z * n.x * t - n.y * s;
    m[3] = 0.0f;
    m[4] = n.x * n.y * t - n.z * s;
    m[5] = c + n.y * n.y * t;
    m[6] = n.z * n.y * t + n.x * s;
    m[7] = 0.0f;
    m[8] = n.x * n.z * t + n.y * s;
    m[9] = n.y * n.z * t - n.x * s;
    m[10] = c + n.z * n.z * t;
    m[11] = 0.0f;
    m[12] = m[13] = m[14] = 0.0f;
    m[15] = 1.0f;
    return pOut;
}

kmMat4* kmMat4OrthographicProjection(kmMat4* pOut, float left, float right, float bottom,
                                     float top, float nearVal, float farVal) {
    kmMat4Identity(pOut);
    if (right == left || top == bottom || farVal == nearVal) {
        return pOut;  // degenerate box: identity rather than infinities
    }
    // Maps the box onto -1..1 on each axis. With left 0 and right 800 the scale is 0.0025 and the
    // offset -1, so x = 800 lands on 1. The z scale is negative because the view looks down -z: z
    // = -nearVal becomes -1 and z = -farVal becomes 1.
    pOut->mat[0] = 2.0f / (right - left);
    pOut->mat[5] = 2.0f / (top - bottom);
    pOut->mat[10] = -2.0f / (farVal - nearVal);
    pOut->mat[12] = -(right + left) / (right - left);
    pOut->mat[13] = -(top + bottom) / (top - bottom);
    pOut->mat[14] = -(farVal + nearVal) / (farVal - nearVal);
    return pOut;
}

kmMat4* kmMat4PerspectiveProjection(kmMat4* pOut, float fovY, float aspect, float zNear,
                                    float zFar) {
    kmMat4Identity(pOut);
    const float r = fovY * 0.5f * kPi / 180.0f;
    const float deltaZ = zFar - zNear;
    const float s = std::sin(r);
    // No depth range, a zero angle or a zero aspect would mean dividing by zero; the identity
    // written above is the result then.
    if (deltaZ == 0.0f || s == 0.0f || aspect == 0.0f) {
        return pOut;
    }
    const float cotangent = std::cos(r) / s;
    pOut->mat[0] = cotangent / aspect;
    pOut->mat[5] = cotangent;
    pOut->mat[10] = -(zFar + zNear) / deltaZ;
    // This copies -z into w, so the later divide shrinks distant points. With zNear 1 and zFar 3,
    // elements 10 and 14 are -2 and -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
    pOut->mat[11] = -1.0f;
    pOut->mat[14] = -2.0f * zNear * zFar / deltaZ;
    // Replaces the identity's 1, which would otherwise be added to w.
    pOut->mat[15] = 0.0f;
    return pOut;
}

kmMat4* kmMat4LookAt(kmMat4* pOut, const kmVec3* pEye, const kmVec3* pCenter, const kmVec3* pUp) {
    kmVec3 f;
    kmVec3Subtract(&f, pCenter, pEye);
    kmVec3Normalize(&f, &f);
    kmVec3 up;
    kmVec3Normalize(&up, pUp);
    kmVec3 s;
    kmVec3Cross(&s, &f, &up);
    // The cross product's length is the sine of the angle between f and up, so it needs
    // normalizing; u comes from two perpendicular unit vectors and does not. The eye must differ
    // from the centre and pUp must not lie along the view direction, or s has no direction.
    kmVec3Normalize(&s, &s);
    kmVec3 u;
    kmVec3Cross(&u, &s, &f);

    kmMat4 rot;
    kmMat4Identity(&rot);
    // The camera axes go into the rows, which is the inverse of the camera's own rotation. Forward
    // is negated so that the view looks down -z.
    rot.mat[0] = s.x;
    rot.mat[4] = s.y;
    rot.mat[8] = s.z;
    rot.mat[1] = u.x;
    rot.mat[5] = u.y;
    rot.mat[9] = u.z;
    rot.mat[2] = -f.x;
    rot.mat[6] = -f.y;
    rot.mat[10] = -f.z;

    kmMat4 trans;
    // The translation acts first and brings the eye to the origin, then the axes are turned. With
    // the eye at (0, 0, 10) looking at the origin, the origin ends up at z = -10.
    kmMat4Translation(&trans, -pEye->x, -pEye->y, -pEye->z);
    return kmMat4Multiply(pOut, &rot, &trans);
}
