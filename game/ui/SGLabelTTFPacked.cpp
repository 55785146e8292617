/*
 * Adapts the system-font label to a fixed outline style, turning an RGB colour into the packed
 * integers that the base label's styled set-up takes.
 */
#include "game/ui/SGLabelTTFPacked.h"
#include "game/ui/SetUpMaker.h"

namespace quorvel {

SGLabelTTFPacked* SGLabelTTFPacked::create(const char* text, const sg2d::sgColor3B& color, const char* fontName,
                                           float fontSize) {
    return ui::SetUpMaker::setUpOrDrop(new SGLabelTTFPacked(), &SGLabelTTFPacked::initWithColors, text, color, fontName, fontSize);
}

bool SGLabelTTFPacked::initWithColors(const char* text, const sg2d::sgColor3B& color, const char* fontName,
                                      float fontSize) {
    // Red goes to bits 16 to 23, green to 8 to 15 and blue to the lowest eight: (255, 128, 0)
    // gives 0xFF8000, and the opaque top byte makes it 0xFFFF8000.
    const uint32_t rgb = static_cast<uint32_t>(color.r) << 16 | static_cast<uint32_t>(color.g) << 8 | color.b;
    return initWithStringFontStyle(text, fontName, fontSize, 8, 0xFF000000u | rgb, 0xFF000000u);
}

void SGLabelTTFPacked::setColors(uint32_t textColor, uint32_t strokeColor) { setStyleColors(textColor, strokeColor); }

}  // namespace quorvel
