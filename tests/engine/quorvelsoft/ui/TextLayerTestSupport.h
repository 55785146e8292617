// A text layer whose glyphs come from a table instead of the text renderer:
// every character is a solid block of its attribute's colour, 10 pixels
// wide (unless the table says otherwise) and as high as its size. It
// counts the glyphs it makes and the effect each was made with.
#pragma once

#include <map>
#include <vector>

#include "engine/quorvelsoft/ui/TextLayer.h"

namespace qvtext {

class FakeGlyphLayer : public qv::TextLayer {
public:
    FakeGlyphLayer(float width, int alignment) : qv::TextLayer(width, alignment) {}
    ~FakeGlyphLayer() override;

    sg2d::SGImage* createGlyph(const qv::AttributedString& text, int index,
                               const qv::TextAttribute& attribute) override;

    std::map<unsigned int, int> widths;
    int rendered = 0;
    std::vector<int> effects;
};

// A style of one colour (0..1) and size, face "song".
qv::TextAttribute style(float r, float g, float b, float size = 16);
// The text as one run in a style.
qv::AttributedString run(const char* utf8, const qv::TextAttribute& attribute);

}  // namespace qvtext
