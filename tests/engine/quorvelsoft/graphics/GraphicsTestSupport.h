// Shared helpers of the drawing tests: a texture of one colour or of four
// quadrants built straight from pixels, nearest filtering.
#pragma once

#include <cstdint>

#include "tests/support/sg2d/SGTestGL.h"

namespace qv {
class QVTexture2D;
}

namespace qvtex {

struct Colour {
    uint8_t r, g, b, a;
};

// w x h, one colour.
qv::QVTexture2D* solidTexture(int w, int h, Colour c);
// w x h; quadrants top-left, top-right, bottom-left, bottom-right (rows top first).
qv::QVTexture2D* quadTexture(int w, int h, Colour tl, Colour tr, Colour bl, Colour br);
// Rows y < split of one colour, the rest of another.
qv::QVTexture2D* bandTexture(int w, int h, int split, Colour top, Colour rest);

// The colours the drawing tests paint with, as texture pixels and as the
// pixels read back.
namespace palette {
inline constexpr Colour kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};
inline constexpr sg2dtest::RGBA kR{255, 0, 0, 255}, kG{0, 255, 0, 255}, kB{0, 0, 255, 255}, kW{255, 255, 255, 255},
    kClear{0, 0, 0, 0};
}  // namespace palette

}  // namespace qvtex
