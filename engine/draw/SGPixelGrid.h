// Keeping text on the device's pixel grid. A text texture sampled nearest
// shows each texel whole only when its quad starts on a pixel edge; a quad
// half a pixel off puts every pixel centre on a texel edge, where the
// rounding of the clip-space arithmetic (exact for some window sizes, not
// for others) picks a neighbour unevenly and a glyph's stem column or bar
// row drops out. Text draws move their quad onto the grid first (a texture
// sampled linearly loses no texel and keeps its place):
//
//   kmGLPushMatrix();
//   const SGPoint snap = sgPixelGridOffset(SGPointZero, true, texture->getName());
//   kmGLTranslatef(snap.x, snap.y, 0);
//   ... draw the quads ...
//   kmGLPopMatrix();
#pragma once

#include "engine/base/SGPoint.h"

namespace sg2d {

// The move, in the current model-view's own units, that puts the local
// point `at` (a corner of the quads, which lie whole texels apart) on a
// device pixel edge: the edge that shows every pixel the texel exact
// arithmetic would sample there, so a quad already on the grid, or one the
// arithmetic drew right, looks as before. `firstRowAtTop`: the texture's
// first row is at the quad's top in local y (a sprite's), not its bottom
// (a texture drawn at a point). Nothing moves unless the GL texture
// `textureName` is magnified nearest; only an axis drawn one to one moves;
// none under a transform that is not an axis-aligned 2D one (rotated,
// skewed, in perspective), where no edge lines up. Binds the texture.
SGPoint sgPixelGridOffset(const SGPoint& at, bool firstRowAtTop, unsigned int textureName);

}  // namespace sg2d
