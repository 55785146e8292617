// The 2 x 3 affine transform that nodes compose into their matrices.
//
// (x, y) maps to (a*x + c*y + tx, b*x + d*y + ty). Plain value; the free
// functions below are pure.
#pragma once

#include "engine/base/SGRect.h"

namespace sg2d {

struct SGAffineTransform {
    float a, b, c, d;
    float tx, ty;
};

inline constexpr SGAffineTransform SGAffineTransformIdentity{1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};

SGAffineTransform SGAffineTransformMake(float a, float b, float c, float d, float tx, float ty);
SGAffineTransform SGAffineTransformMakeIdentity();

SGPoint SGPointApplyAffineTransform(const SGPoint& point, const SGAffineTransform& t);
// Bounding box of the four transformed corners.
SGRect SGRectApplyAffineTransform(const SGRect& rect, const SGAffineTransform& t);

// The translation is applied before t.
SGAffineTransform SGAffineTransformTranslate(const SGAffineTransform& t, float x, float y);
// Applies t1 first, then t2.
SGAffineTransform SGAffineTransformConcat(const SGAffineTransform& t1, const SGAffineTransform& t2);
// A singular transform is not detected: the result then holds inf/NaN.
SGAffineTransform SGAffineTransformInvert(const SGAffineTransform& t);

// Column-major 4 x 4 matrix for the GL matrix stack.
void SGAffineTransformToGL(const SGAffineTransform& t, float* m16);

}  // namespace sg2d
