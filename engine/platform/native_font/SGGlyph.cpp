/*
 * Makes glyphs the autorelease pool frees unless the caller retains them.
 */
#include "engine/platform/native_font/SGGlyph.h"

namespace sg2d {

SGGlyph* SGGlyph::create() {
    SGGlyph* glyph = new SGGlyph();
    glyph->autorelease();
    return glyph;
}

}  // namespace sg2d
