// A label drawn with a system font: the text is rendered into one texture
// (plainly, or outlined: text over one-pixel copies in an outline colour)
// and shown as a sprite, with an optional underline. It renders again only
// when its text or style changes.
//
//   SGLabelTTF* l = SGLabelTTF::create("Score", "Arial", 18);
//   l->setString("Score 10");
//
// Alignments: horizontal 0 left, 1 centre, 2 right; vertical 0 top,
// 1 centre, 2 bottom. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/SGSize.h"
#include "engine/labels/SGLabelProtocol.h"
#include "engine/sprites/SGSprite.h"

namespace sg2d {

// The outline style decides how the overrides behave, so a change to draw, setColor or setOpacity
// has to be checked in both modes. Both bases are needed: the sprite shows the texture, and the
// protocol lets callers set text on any kind of label.
class SGLabelTTF : public SGSprite, public SGLabelProtocol {
public:
    SGLabelTTF();
    ~SGLabelTTF() override;

    // The factories return an autoreleased label, or null when initialisation fails; retain the
    // result to keep it. This one uses no layout box and centres both ways.
    static SGLabelTTF* create(const char* text, const char* fontName, float fontSize);
    static SGLabelTTF* create(const char* text, const char* fontName, float fontSize,
                              const SGSize& dimensions, int hAlignment);
    static SGLabelTTF* create(const char* text, const char* fontName, float fontSize,
                              const SGSize& dimensions, int hAlignment, int vAlignment);
    static SGLabelTTF* createWithStringAndStyle(const char* text, const SGSize& dimensions,
                                                int hAlignment, const char* fontName,
                                                float fontSize, int outlineStyle,
                                                uint32_t textColor, uint32_t outlineColor);
    static SGLabelTTF* createWithStringFontStyle(const char* text, const char* fontName,
                                                 float fontSize, int outlineStyle,
                                                 uint32_t textColor, uint32_t outlineColor);

    // Makes an empty label in Helvetica 12.
    bool init() override;
    bool initWithString(const char* text, const char* fontName, float fontSize);
    bool initWithString(const char* text, const char* fontName, float fontSize,
                        const SGSize& dimensions, int hAlignment);
    // The shorter overloads end up here. The one without dimensions passes the label's current
    // alignments, the one with only a horizontal alignment passes 1 for the vertical.
    bool initWithString(const char* text, const char* fontName, float fontSize,
                        const SGSize& dimensions, int hAlignment, int vAlignment);
    void draw() override;
    void setOpacity(uint8_t opacity) override;
    // For an outlined label this changes the text colour and renders again; otherwise it is the
    // sprite's tint.
    void setColor(const sgColor3B& color) override;

    void setString(const char* text) override;
    // The pointer refers to the label's own string and is good until the text changes.
    const char* getString() override;
    virtual bool initWithStringAndStyle(const char* text, const SGSize& dimensions,
                                        int hAlignment, const char* fontName, float fontSize,
                                        int outlineStyle, uint32_t textColor,
                                        uint32_t outlineColor);
    // Like initWithStringAndStyle but without a layout box, and it resets the sprite's colour to
    // white.
    virtual bool initWithStringFontStyle(const char* text, const char* fontName, float fontSize,
                                         int outlineStyle, uint32_t textColor,
                                         uint32_t outlineColor);
    virtual void setUnderlineColor(const sgColor3B& color);
    virtual void setStyleColors(uint32_t textColor, uint32_t outlineColor);

    void setFontSize(float size);
    float getFontSize() const { return m_fFontSize; }
    void setDimensions(const SGSize& dimensions);
    const SGSize& getDimensions() const { return m_tDimensions; }
    void setHorizontalAlignment(int alignment);
    int getHorizontalAlignment() const { return m_hAlignment; }
    int getVerticalAlignment() const { return m_vAlignment; }
    // Gives an empty string, not null, before a font name is set.
    const char* getFontName() const { return m_pFontName ? m_pFontName->c_str() : ""; }
    int getOutlineStyle() const { return m_nOutlineStyle; }
    uint32_t getTextColor() const { return m_uTextColor; }
    uint32_t getOutlineColor() const { return m_uOutlineColor; }
    bool isUnderlineEnabled() const { return m_bUnderlineEnabled; }
    // Texture renderings so far (every call of updateTexture).
    unsigned int getRenderCount() const { return m_uRenderCount; }

    // Used by the next text set.
    void setFontName(const char* fontName);

protected:
    // Call this after changing a field that the rendering reads, otherwise the old texture stays
    // on screen.
    bool updateTexture();

    // Layout box before content scaling; zero in both directions means no box.
    SGSize m_tDimensions;
    int m_hAlignment;
    int m_vAlignment;
    // Owned by the label: replaced by setFontName and deleted in the destructor.
    std::string* m_pFontName;
    float m_fFontSize;
    std::string m_string;
    // Below 1 the label is plain and the two packed colours are not used for rendering.
    int m_nOutlineStyle;
    uint32_t m_uOutlineColor;
    // Packed 0xAARRGGBB; setColor on an outlined label writes it with full alpha.
    uint32_t m_uTextColor;
    bool m_bUnderlineEnabled;
    SGPoint m_tUnderlineStart;
    SGPoint m_tUnderlineEnd;
    // Red, green, blue and alpha as 0..1.
    float m_underlineColor[4];
    unsigned int m_uRenderCount;
};

}  // namespace sg2d
