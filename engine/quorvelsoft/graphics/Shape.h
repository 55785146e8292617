// Base of the engine layer's small shape types (Point2D, Rectangle2D).
#pragma once

namespace qv {

class Shape {
public:
    virtual ~Shape() = default;
};

}  // namespace qv
