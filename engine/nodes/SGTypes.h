// Small value types shared by the drawing nodes: byte and float colours and
// the blend-function pair. Plain values, copied freely.
#pragma once

#include <cstdint>

namespace sg2d {

struct sgColor3B {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
};

struct sgColor4B {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
};

struct sgColor4F {
    float r = 0.f;
    float g = 0.f;
    float b = 0.f;
    float a = 0.f;
};

inline sgColor3B sgc3(uint8_t r, uint8_t g, uint8_t b) { return sgColor3B{r, g, b}; }
inline sgColor4B sgc4(uint8_t r, uint8_t g, uint8_t b, uint8_t a) { return sgColor4B{r, g, b, a}; }
inline bool operator==(const sgColor3B& l, const sgColor3B& r) { return l.r == r.r && l.g == r.g && l.b == r.b; }

inline constexpr sgColor3B sgWHITE{255, 255, 255};
inline constexpr sgColor3B sgBLACK{0, 0, 0};

// A pair of GL blend factors {source, destination}, GL enum values.
struct _ccBlendFunc {
    unsigned int src;
    unsigned int dst;
};
using sgBlendFunc = _ccBlendFunc;

}  // namespace sg2d
