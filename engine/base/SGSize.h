// A width and height of the engine's two-dimensional geometry (plain value).
#pragma once

namespace sg2d {

class SGSize {
public:
    float width;
    float height;

    constexpr SGSize() : width(0.0f), height(0.0f) {}
    constexpr SGSize(float w, float h) : width(w), height(h) {}
    constexpr SGSize(const SGSize&) = default;
    constexpr SGSize& operator=(const SGSize&) = default;

    void setSize(float w, float h) {
        width = w;
        height = h;
    }
    bool equals(const SGSize& target) const;
};

inline constexpr SGSize SGSizeZero{0.0f, 0.0f};

}  // namespace sg2d
