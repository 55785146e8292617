// A text made of one label per character, laid out left to right with a
// spacing, so that every character can move on its own (SGLabelDynamicSin
// makes them bob). Glyphs are plain system-font labels or, packed, outlined
// SGLabelTTFPacked ones. A label is made once from its text: a new text is
// a new label.
//
//   auto* l = new quorvel::SGLabelDynamic();
//   l->init(); l->initWithText("Harvest", 2, "Arial", 20, true); l->autorelease();
//   l->setTextColors(0x00FF00, 0xFF000000);
#pragma once

#include <string>

#include "engine/quorvelsoft/text/Encodings.h"
#include "game/ui/SGNodeRGB.h"

namespace sg2d {
class SGArray;
}

namespace quorvel {

class SGLabelDynamic : public SGNodeRGB {
public:
    ~SGLabelDynamic() override;

    // Builds one glyph child per character, then lays them out; true.
    bool initWithText(const std::string& text, float spacing, const std::string& fontName, float fontSize,
                      bool packed);
    // Plain glyphs take textColour (0xRRGGBB) as a tint; packed ones render
    // again in both colours.
    void setTextColors(int textColor, int strokeColor);

    virtual sg2d::SGArray* getGlyphs() { return glyphs; }
    // Retains the new array and releases the old one.
    virtual void setGlyphs(sg2d::SGArray* array);
    // Children side by side from x 0, each after the previous one's width and
    // the spacing; the node's size then holds the origin and every child.
    virtual void relayout();
    void update(float) override {}

    const std::string& getText() const { return text; }
    float getSpacing() const { return spacing; }
    bool isPacked() const { return packed; }

protected:
    std::string text;
    qv::U32String codePoints;
    float spacing = 0;
    std::string fontName;
    float fontSize = 0;
    bool packed = false;
    sg2d::SGArray* glyphs = nullptr;
};

}  // namespace quorvel
