// Drawing a text texture so that every texel reaches the screen. Text
// sampled nearest shows each texel whole only when its quad starts on a
// device pixel edge: half a pixel off, every pixel centre sits on a texel
// edge, where the rounding of the clip-space arithmetic (exact for some
// window sizes, not for others) picks a neighbour unevenly and a glyph's
// stem column or bar row drops out. Drawn smaller than one texel a pixel
// (a window below the design size), nearest sampling skips texels
// whatever the place. A text draw opens a scope around its quads:
//
//   SGPixelGridScope grid(SGPointZero, true, texture->getName());
//   ... draw the quads in the model-view's space ...
//
// Drawn one to one, the scope moves the model-view so the quads' corner
// lies on the pixel edge that shows every pixel the texel exact arithmetic
// would sample there (a quad already on the grid, or one the arithmetic
// drew right, looks as before). Drawn smaller, the texture is sampled
// linearly until the scope ends. A texture sampled linearly, a transform
// that is not an axis-aligned 2D one (rotated, skewed, in perspective) and
// a texture drawn larger (each texel then holds a pixel centre of its own)
// are left as they are.
#pragma once

#include "engine/base/SGPoint.h"

namespace sg2d {

class SGPixelGridScope {
public:
    // `at`: a corner of the quads, which lie whole texels apart, in the
    // current model-view's units. `firstRowAtTop`: the texture's first row
    // is at the quads' top in local y (a sprite's), not their bottom (a
    // texture drawn at a point). Binds the texture.
    SGPixelGridScope(const SGPoint& at, bool firstRowAtTop, unsigned int textureName);
    ~SGPixelGridScope();
    SGPixelGridScope(const SGPixelGridScope&) = delete;
    SGPixelGridScope& operator=(const SGPixelGridScope&) = delete;

    // The move applied, in local units ((0, 0) when none).
    const SGPoint& getMove() const { return m_move; }
    // Whether the texture is sampled linearly for the scope.
    bool isSmoothed() const { return m_smoothed; }

private:
    SGPoint m_move;
    unsigned int m_texture = 0;
    bool m_smoothed = false;
};

}  // namespace sg2d
