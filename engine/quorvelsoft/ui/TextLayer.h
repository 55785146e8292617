// Lays an AttributedString out into lines no wider than a width and draws
// them. Every character (or Thai / Vietnamese cluster) is rendered once into
// its own bitmap when it enters the text and kept; a change of width,
// alignment, spacing or filter only breaks the lines again and composes
// each line's texture from the kept bitmaps. Inside the layer x grows to
// the right and y downwards from its top-left corner.
//
//   qv::TextLayer layer(200, 0);
//   layer.appendText(*rich);                  // renders the new characters
//   layer.setWidth(150);                      // re-breaks, renders nothing
//   layer.draw(qv::Graphics2D::getInstance(), 10, 10);
//   qv::TextLayerClickInfo hit;
//   if (layer.hitTest(x, y, &hit)) openLink(hit.attribute.link);
//
// Lines break before a character that would not fit, moving a following
// word (Latin letters and ",-.", up to 11 characters measured) whole to the
// next line; a line feed ends its line. Main (GL) thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/quorvelsoft/graphics/Rectangle2D.h"
#include "engine/quorvelsoft/ui/AttributedString.h"

namespace sg2d {
class SGImage;
}

namespace qv {

class Graphics2D;
class TextLayerClickInfo;
class TextLayerLine;

class TextLayer {
public:
    TextLayer(float width, int alignment);
    virtual ~TextLayer();
    TextLayer(const TextLayer&) = delete;
    TextLayer& operator=(const TextLayer&) = delete;

    // Draws the lines that meet the clip rectangle (layer coordinates) with
    // the layer's corner at (x, y); leaves the blend pair premultiplied.
    virtual void render(Graphics2D* g, float x, float y, float clipWidth, float clipHeight,
                        float clipX, float clipY);
    virtual void draw(Graphics2D* g, float x, float y);
    // The glyph under a point in layer coordinates.
    virtual bool hitTest(float x, float y, TextLayerClickInfo* out);
    // The next line beginning at start, null past the end.
    virtual TextLayerLine* buildLine(int start, float maxWidth);
    // The bitmap of one character; null for a line feed and for a picture
    // that cannot be read. The caller owns the result.
    virtual sg2d::SGImage* createGlyph(const AttributedString& text, int index,
                                       const TextAttribute& attribute);
    // count < 0: the glyphs start..start - count - 1 go; count > 0: glyphs
    // are made for start..start + count - 1; then the lines are rebuilt.
    virtual void onTextChanged(int start, int count);
    virtual void relayout();

    AttributedString getText() const { return text; }
    // The text without a copy.
    const AttributedString& getTextRef() const { return text; }
    uint16_t getLength() const { return static_cast<uint16_t>(text.length()); }
    float getHeight() const { return height; }
    float getTextHeight() const { return height; }
    float getWidth() const { return width; }
    float getWidestLine() const { return widestLine; }
    int getAlignment() const { return alignment; }
    uint16_t getLineSpacing() const { return lineSpacing; }
    bool getLinearFilter() const { return linearFilter; }
    int getEffect() const { return effect; }
    const float* getEffectColor() const { return effectColor; }
    int getLineCount() const { return static_cast<int>(lines.size()); }
    TextLayerLine* getLine(int index) const;
    // The kept bitmap of a character, null when it has none.
    sg2d::SGImage* getGlyph(int index) const;

    void setWidth(float width);
    void setAlignment(int alignment);
    void setLinearFilter(bool linear);
    // Applies to characters added afterwards.
    void setEffect(int mode, const float* colour);
    void setLineSpacing(uint16_t spacing);

    void setText(const AttributedString& text);
    void appendText(const AttributedString& text);
    void removeText(int start, int count);
    void clearText();
    void removeLine(int index);
    // A character's box: its glyph's column over its line's height; a line
    // feed gives a 1-wide box at the left of the next line; (0, 0, 0, 0)
    // otherwise.
    Rectangle2D getCharRect(int index);

protected:
    // Keeps the lines before lineIndex and breaks the rest of the text anew.
    void relayoutFrom(int lineIndex);
    int firstLineReaching(int oldLength) const;
    void deleteLines();
    void deleteGlyphs();

    std::vector<sg2d::SGImage*> glyphs;
    std::vector<TextLayerLine*> lines;
    AttributedString text;
    float width;
    float height;
    int effect;
    float effectColor[4];
    int alignment;
    uint16_t lineSpacing;
    bool linearFilter;
    float widestLine;
};

}  // namespace qv
