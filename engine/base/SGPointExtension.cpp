/*
 * Stateless helpers that normalise, blend, clamp, rotate and intersect points, plus a power-of-two
 * round-up; each returns a new value and leaves its inputs alone.
 */
#include "engine/base/SGPointExtension.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace sg2d {

SGPoint sgpNormalize(const SGPoint& v) {
    const float len = std::sqrt(v.x * v.x + v.y * v.y);
    if (len == 0.0f) return SGPoint(1.0f, 0.0f);
    return SGPoint(v.x / len, v.y / len);
}

float sgpToAngle(const SGPoint& v) { return std::atan2(v.y, v.x); }

SGPoint sgpLerp(const SGPoint& a, const SGPoint& b, float alpha) {
    return a * (1.0f - alpha) + b * alpha;
}

// A NaN value fails both comparisons and comes back as hi.
float clampf(float value, float lo, float hi) {
    if (lo > hi) std::swap(lo, hi);
    return value < lo ? lo : (value < hi ? value : hi);
}

SGPoint sgpClamp(const SGPoint& p, const SGPoint& lo, const SGPoint& hi) {
    return SGPoint(clampf(p.x, lo.x, hi.x), clampf(p.y, lo.y, hi.y));
}

SGPoint sgpRotateByAngle(const SGPoint& v, const SGPoint& pivot, float angle) {
    return v.rotateByAngle(pivot, angle);
}

bool sgpLineIntersect(const SGPoint& A, const SGPoint& B, const SGPoint& C, const SGPoint& D, float* S,
                      float* T) {
    if ((A.x == B.x && A.y == B.y) || (C.x == D.x && C.y == D.y)) return false;
    const float BAx = B.x - A.x, BAy = B.y - A.y;
    const float DCx = D.x - C.x, DCy = D.y - C.y;
    const float ACx = A.x - C.x, ACy = A.y - C.y;
    // Cross product of the two directions, 0 when they are parallel. For A(0,0), B(2,0), C(1,-1),
    // D(1,1) it is 4 and s = t = 2, so both become 0.5 and the lines meet at (1,0).
    const float denom = DCy * BAx - DCx * BAy;
    float s = DCx * ACy - DCy * ACx;
    float t = BAx * ACy - BAy * ACx;
    if (denom == 0.0f) {
        if (S) *S = s;
        if (T) *T = t;
        return s == 0.0f || t == 0.0f;  // parallel: only coincident lines meet
    }
    s /= denom;
    t /= denom;
    if (S) *S = s;
    if (T) *T = t;
    return true;
}

unsigned int sgNextPOT(unsigned int x) {
    // Subtracting 1 first keeps exact powers unchanged; the shifts then copy the top bit into
    // every lower one. 5 gives 4, then 7, then 8. Above 2^31 the final add wraps to 0.
    uint32_t v = static_cast<uint32_t>(x) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<unsigned int>(v + 1u);
}

}  // namespace sg2d
