// A size of the 2D drawing context (width and height as floats).
#pragma once

namespace qv {

class Size2D {
public:
    Size2D() = default;
    Size2D(float w, float h) : width(w), height(h) {}

    float width = 0.0f;
    float height = 0.0f;
};

}  // namespace qv
