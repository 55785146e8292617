// 4x4 matrices and 3-vectors for the engine's transforms and projections.
//
// The names follow the kazmath style the engine was written against: a
// `kmMat4` is 16 floats in column-major order (mat[12..14] is the
// translation), each builder writes into its first argument and returns it.
// Angles are in degrees where the GL-style call takes degrees
// (kmMat4PerspectiveProjection, kmMat4RotationAxisAngle).
#pragma once

struct kmVec3 {
    float x;
    float y;
    float z;
};

struct kmMat4 {
    float mat[16];
};

kmVec3* kmVec3Fill(kmVec3* pOut, float x, float y, float z);
float kmVec3Length(const kmVec3* pIn);
kmVec3* kmVec3Normalize(kmVec3* pOut, const kmVec3* pIn);
kmVec3* kmVec3Cross(kmVec3* pOut, const kmVec3* pV1, const kmVec3* pV2);
kmVec3* kmVec3Subtract(kmVec3* pOut, const kmVec3* pV1, const kmVec3* pV2);
// Transforms a point (w = 1) and divides by the resulting w when it is not 0.
kmVec3* kmVec3TransformCoord(kmVec3* pOut, const kmVec3* pV, const kmMat4* pM);

kmMat4* kmMat4Identity(kmMat4* pOut);
kmMat4* kmMat4Fill(kmMat4* pOut, const float* pMat);
kmMat4* kmMat4Assign(kmMat4* pOut, const kmMat4* pIn);
bool kmMat4AreEqual(const kmMat4* pM1, const kmMat4* pM2);
bool kmMat4IsIdentity(const kmMat4* pIn);
// pOut = pM1 * pM2 (pM2 is applied to a vector first); pOut may alias either.
kmMat4* kmMat4Multiply(kmMat4* pOut, const kmMat4* pM1, const kmMat4* pM2);
// Returns null and leaves pOut unchanged when pM is singular.
kmMat4* kmMat4Inverse(kmMat4* pOut, const kmMat4* pM);
kmMat4* kmMat4Transpose(kmMat4* pOut, const kmMat4* pIn);
kmMat4* kmMat4Translation(kmMat4* pOut, float x, float y, float z);
kmMat4* kmMat4Scaling(kmMat4* pOut, float x, float y, float z);
// Rotation by `degrees` about the axis (x, y, z); a zero axis gives identity.
kmMat4* kmMat4RotationAxisAngle(kmMat4* pOut, const kmVec3* axis, float degrees);
kmMat4* kmMat4OrthographicProjection(kmMat4* pOut, float left, float right, float bottom,
                                     float top, float nearVal, float farVal);
// fovY in degrees.
kmMat4* kmMat4PerspectiveProjection(kmMat4* pOut, float fovY, float aspect, float zNear,
                                    float zFar);
kmMat4* kmMat4LookAt(kmMat4* pOut, const kmVec3* pEye, const kmVec3* pCenter, const kmVec3* pUp);
