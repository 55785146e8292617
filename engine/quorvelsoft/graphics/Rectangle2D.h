// A rectangle of the 2D drawing context (x, y, width, height as floats;
// default (0, 0, 1, 1)); the two-rectangle constructor makes their
// intersection, empty sides clamped to 0.
#pragma once

#include "engine/quorvelsoft/graphics/Shape.h"

namespace qv {

class Rectangle2D : public Shape {
public:
    Rectangle2D() = default;
    Rectangle2D(float px, float py, float w, float h) : x(px), y(py), width(w), height(h) {}
    Rectangle2D(const Rectangle2D& a, const Rectangle2D& b);
    Rectangle2D(const Rectangle2D&) = default;
    Rectangle2D& operator=(const Rectangle2D&) = default;

    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
};

}  // namespace qv
