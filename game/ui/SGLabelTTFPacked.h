// A system-font label drawn outlined, whose colours are only its text and
// stroke colours: a tint (setColor) leaves it as it is. The dynamic labels
// use it as the glyph of one character.
//
//   SGLabelTTFPacked* g = SGLabelTTFPacked::create("A", sg2d::sgColor3B{255, 255, 255}, "Arial", 20);
//   g->setColors(0x00FF00, 0xFF000000);   // green text, black outline
#pragma once

#include <cstdint>

#include "engine/labels/SGLabelTTF.h"

namespace quorvel {

class SGLabelTTFPacked : public sg2d::SGLabelTTF {
public:
    // Autoreleased; null when the label cannot be made.
    static SGLabelTTFPacked* create(const char* text, const sg2d::sgColor3B& color, const char* fontName,
                                    float fontSize);

    void setColor(const sg2d::sgColor3B&) override {}
    // Outline style 8, the text in the given colour, a black outline.
    virtual bool initWithColors(const char* text, const sg2d::sgColor3B& color, const char* fontName,
                                float fontSize);
    // Renders the text again in these colours (0xRRGGBB in the low bytes;
    // the glyphs are drawn opaque whatever the top byte holds).
    virtual void setColors(uint32_t textColor, uint32_t strokeColor);
};

}  // namespace quorvel
