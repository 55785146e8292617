// A point or vector of the engine's two-dimensional geometry.
//
// Plain value: copied, never reference counted. Comparisons use an absolute
// tolerance of FLT_EPSILON per coordinate.
#pragma once

namespace sg2d {

class SGPoint {
public:
    float x;
    float y;

    constexpr SGPoint() : x(0.0f), y(0.0f) {}
    constexpr SGPoint(float px, float py) : x(px), y(py) {}
    constexpr SGPoint(const SGPoint&) = default;
    constexpr SGPoint& operator=(const SGPoint&) = default;

    constexpr SGPoint operator+(const SGPoint& r) const { return SGPoint(x + r.x, y + r.y); }
    constexpr SGPoint operator-(const SGPoint& r) const { return SGPoint(x - r.x, y - r.y); }
    constexpr SGPoint operator-() const { return SGPoint(-x, -y); }
    constexpr SGPoint operator*(float k) const { return SGPoint(x * k, y * k); }
    // Division by zero yields infinities on purpose: callers never divide by 0.
    constexpr SGPoint operator/(float k) const { return SGPoint(x / k, y / k); }

    bool equals(const SGPoint& target) const;
    // Rotates this point about pivot by angle radians (counter-clockwise).
    SGPoint rotateByAngle(const SGPoint& pivot, float angle) const;
};

inline constexpr SGPoint SGPointZero{0.0f, 0.0f};

}  // namespace sg2d
