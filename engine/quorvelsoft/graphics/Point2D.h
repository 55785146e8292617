// A point of the 2D drawing context (floats, y grows downwards).
#pragma once

#include "engine/quorvelsoft/graphics/Shape.h"

namespace qv {

class Point2D : public Shape {
public:
    Point2D() = default;
    Point2D(float px, float py) : x(px), y(py) {}

    float x = 0.0f;
    float y = 0.0f;
};

}  // namespace qv
