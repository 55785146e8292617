// The renderer interface below the glyph cache: a font chosen once by name,
// size and weight, then one character at a time drawn into an SGGlyph.
//
//   font->initFont("Default_16", 16, false);
//   SGGlyph* g = font->renderGlyph('A', nullptr);   // null: cannot be drawn
#pragma once

#include <string>

#include "engine/base/SGObject.h"

namespace sg2d {

class SGGlyph;

class SGNativeFont : public SGObject {
public:
    ~SGNativeFont() override = default;
    virtual void initFont(const std::string& fontName, int size, bool bold) = 0;
    // Fills `reuse` when given, else returns a new autoreleased glyph; null
    // when the character cannot be drawn (the measured sizes are kept).
    virtual SGGlyph* renderGlyph(unsigned short code, SGGlyph* reuse) = 0;
    // Line height of the font in pixels.
    virtual float getLeading() = 0;
};

}  // namespace sg2d
