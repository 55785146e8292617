/*
 * Offers small stateless helpers for angles, rectangles, two-float points and index arithmetic.
 * Angles are in radians except where a function converts degrees, and the point helpers that move,
 * scale or rotate change the caller's array in place.
 */
#include "engine/quorvelsoft/util/MathUtils.h"

#include <climits>
#include <cmath>

namespace qv {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

float radiansToDegrees(float r) { return static_cast<float>(r * 180.0 / kPi); }

float degreesToRadians(float d) { return static_cast<float>(d * kPi / 180.0); }

int wrapIndex(int value, int step, int count) {
    if (count == 0) return 0;
    // The sum is taken in 64 bits so that it cannot overflow int.
    long long v = static_cast<long long>(value) + step;
    long long m = v % count;
    // The remainder keeps the sign of v: 0 with step -1 and count 5 gives -1, then (-1 + 5) % 5 =
    // 4. The second % matters for exact multiples, where v = -5 would otherwise give 5.
    if (v < 0) m = (m + count) % count;
    return static_cast<int>(m);
}

// Each bit names a side on which the second rectangle lies clear of the first: 1 and 2 for lower
// and higher x, 4 and 8 for y. Touching edges set no bit: with x1 = 0 and w1 = 10, x2 = 10 still
// intersects, while x2 = 11 gives 2.
int rectOutcode(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2) {
    int code = 0;
    if (x2 + w2 < x1) code |= 1;
    if (x1 + w1 < x2) code |= 2;
    if (y2 + h2 < y1) code |= 4;
    if (y1 + h1 < y2) code |= 8;
    return code;
}

bool rectsIntersect(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2) {
    return rectOutcode(x1, y1, w1, h1, x2, y2, w2, h2) == 0;
}

bool pointInBox(float left, float top, float right, float bottom, float px, float py) {
    return left <= px && px <= right && top <= py && py <= bottom;
}

bool pointInRect(float x, float y, float w, float h, float px, float py) {
    return x <= px && px <= x + w && y <= py && py <= y + h;
}

float* vecAdd(float point[2], float dx, float dy) {
    point[0] += dx;
    point[1] += dy;
    return point;
}

float* vecScale(float point[2], float sx, float sy) {
    point[0] *= sx;
    point[1] *= sy;
    return point;
}

void vecMovePolar(float point[2], float angle, float length) {
    point[0] += static_cast<float>(length * std::cos(static_cast<double>(angle)));
    point[1] += static_cast<float>(length * std::sin(static_cast<double>(angle)));
}

void vecRotate(float point[2], float angle) {
    double c = std::cos(static_cast<double>(angle)), s = std::sin(static_cast<double>(angle));
    // Both coordinates are copied first, because the second result needs the old x.
    double x = point[0], y = point[1];
    point[0] = static_cast<float>(x * c - y * s);
    point[1] = static_cast<float>(x * s + y * c);
}

bool moveTowards(float point[2], float tx, float ty, float step) {
    // Compares each axis, not the true distance, and strictly. From (0,0) to (5,0) with step 5 the
    // point arrives but false is returned; the next call returns true.
    if (step > std::fabs(tx - point[0]) && step > std::fabs(ty - point[1])) {
        point[0] = tx;
        point[1] = ty;
        return true;
    }
    vecMovePolar(point, std::atan2(ty - point[1], tx - point[0]), step);
    return false;
}

float vecAngle(const float point[2]) { return std::atan2(point[1], point[0]); }

float angleOf(float dx, float dy) { return std::atan2(dy, dx); }

float distance(float x1, float y1, float x2, float y2) {
    float dx = x2 - x1, dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

// Not clamped: 15 between 0 and 10 gives 1.5. The two ends must differ, or this divides by zero.
float inverseLerp(float value, float from, float to) { return (value - from) / (to - from); }

int ceilToInt(float v) {
    // NaN fails both range tests below and would reach the int cast, which is undefined for it.
    if (std::isnan(v)) return 0;
    // A double holds INT_MAX exactly, which a float cannot, so the limits compare correctly.
    const double c = std::ceil(static_cast<double>(v));
    if (c <= static_cast<double>(INT_MIN)) return INT_MIN;
    if (c >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(c);
}

}  // namespace qv
