/*
 * Builds, combines, inverts and applies 2D affine transforms as plain values. The functions share
 * no state and return new values, apart from the GL conversion, which writes into the caller's
 * array. Order matters when combining: concatenating and translating both follow the rule that the
 * earlier step acts on the point first.
 */
#include "engine/base/SGAffineTransform.h"

#include <algorithm>

namespace sg2d {

SGAffineTransform SGAffineTransformMake(float a, float b, float c, float d, float tx, float ty) {
    return SGAffineTransform{a, b, c, d, tx, ty};
}

SGAffineTransform SGAffineTransformMakeIdentity() { return SGAffineTransformIdentity; }

SGPoint SGPointApplyAffineTransform(const SGPoint& p, const SGAffineTransform& t) {
    // Formed in double and rounded once so results do not depend on FMA use.
    const double x = p.x, y = p.y;
    const double rx = (static_cast<double>(t.a) * x + static_cast<double>(t.c) * y) + t.tx;
    const double ry = (static_cast<double>(t.b) * x + static_cast<double>(t.d) * y) + t.ty;
    return SGPoint(static_cast<float>(rx), static_cast<float>(ry));
}

SGRect SGRectApplyAffineTransform(const SGRect& r, const SGAffineTransform& t) {
    // All four corners are needed because rotation can make any of them the extreme. A quarter
    // turn with a = 0, b = 1, c = -1, d = 0 takes the rect at (0, 0) sized 2 x 1 to (-1, 0) sized
    // 1 x 2.
    const float minX = r.getMinX(), maxX = r.getMaxX(), minY = r.getMinY(), maxY = r.getMaxY();
    const SGPoint p1 = SGPointApplyAffineTransform(SGPoint(minX, minY), t);
    const SGPoint p2 = SGPointApplyAffineTransform(SGPoint(maxX, minY), t);
    const SGPoint p3 = SGPointApplyAffineTransform(SGPoint(minX, maxY), t);
    const SGPoint p4 = SGPointApplyAffineTransform(SGPoint(maxX, maxY), t);
    const float lx = std::min({p1.x, p2.x, p3.x, p4.x});
    const float hx = std::max({p1.x, p2.x, p3.x, p4.x});
    const float ly = std::min({p1.y, p2.y, p3.y, p4.y});
    const float hy = std::max({p1.y, p2.y, p3.y, p4.y});
    return SGRect(lx, ly, hx - lx, hy - ly);
}

SGAffineTransform SGAffineTransformTranslate(const SGAffineTransform& t, float x, float y) {
    // The offset passes through the linear part: under a scale of 2, moving by x = 3 adds 6 to tx.
    return SGAffineTransform{t.a, t.b, t.c, t.d, t.tx + t.a * x + t.c * y, t.ty + t.b * x + t.d * y};
}

SGAffineTransform SGAffineTransformConcat(const SGAffineTransform& t1, const SGAffineTransform& t2) {
    // Moving by 5 and then scaling by 2 gives tx = 10; with the arguments swapped it stays 5.
    return SGAffineTransform{t1.a * t2.a + t1.b * t2.c,
                             t1.a * t2.b + t1.b * t2.d,
                             t1.c * t2.a + t1.d * t2.c,
                             t1.c * t2.b + t1.d * t2.d,
                             t1.tx * t2.a + t1.ty * t2.c + t2.tx,
                             t1.tx * t2.b + t1.ty * t2.d + t2.ty};
}

SGAffineTransform SGAffineTransformInvert(const SGAffineTransform& t) {
    // k is one over the determinant. For a scale of 2 with tx = 6 it is 0.25, giving a scale of
    // 0.5 and tx = -3.
    const float k = 1.0f / (t.a * t.d - t.b * t.c);
    return SGAffineTransform{k * t.d, -k * t.b, -k * t.c, k * t.a,
                             k * (t.c * t.ty - t.d * t.tx), k * (t.b * t.tx - t.a * t.ty)};
}

void SGAffineTransformToGL(const SGAffineTransform& t, float* m) {
    // The caller's array must have room for 16 floats, since all of them are written.
    for (int i = 0; i < 16; ++i) m[i] = 0.0f;
    m[0] = t.a;
    m[1] = t.b;
    m[4] = t.c;
    m[5] = t.d;
    m[12] = t.tx;
    m[13] = t.ty;
    // Keeps z unchanged, as the 2D transform has no z part.
    m[10] = 1.0f;
    m[15] = 1.0f;
}

}  // namespace sg2d
