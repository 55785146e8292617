// The label the UI toolkit draws nearly all its text with: a sprite batch
// node whose children are one sprite per character, each showing that
// character's rectangle in the shared glyph atlas of its rounded font size.
// It wraps at a width, aligns lines (0 left, 1 centre, 2 right), cascades
// colour and opacity to its glyphs, can outline every character (stroke)
// and underline the text.
//
//   SGLabelNativeFont* l = SGLabelNativeFont::create("Hello", "", 16, 200, 1, SGPointZero);
//   l->setStroke(0xFFFF00, 0x000000);
//   l->setString("Goodbye");
//
// Character i is tagged i (5 i with stroke, its outlines 5 i + 1 to 5 i + 4).
// When the atlas starts over the label lays its text out again. Main thread.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/SGPoint.h"
#include "engine/labels/SGLabelProtocol.h"
#include "engine/nodes/SGRGBAProtocol.h"
#include "engine/platform/native_font/SGNativeFontCache.h"
#include "engine/sprites/SGSpriteBatchNode.h"

namespace sg2d {

class SGSprite;

class SGLabelNativeFont : public SGSpriteBatchNode,
                          public SGLabelProtocol,
                          public SGRGBAProtocol,
                          public SGNativeFontCacheListener {
public:
    SGLabelNativeFont();
    ~SGLabelNativeFont() override;

    // The font name is not used: every cache draws with the system font.
    static SGLabelNativeFont* create(const char* text, const char* fontName, int fontSize,
                                     float width, int alignment, const SGPoint& imageOffset);

    bool init() override;
    bool init(const char* text, int fontSize, float width, int alignment,
              const SGPoint& imageOffset);

    void setScaleX(float s) override;
    void setScaleY(float s) override;
    void setScale(float s) override;
    void setScale(float sx, float sy) override;
    void setAnchorPoint(const SGPoint& p) override;
    void draw() override;

    void setString(const char* text) override;
    virtual void setString(const char* text, bool update);
    const char* getString() override;
    virtual void setCString(const char* text);
    virtual void updateLabel();
    virtual void setAlignment(int alignment);
    virtual void setWidth(float width);
    virtual void setLineBreakWithoutSpace(bool breakWithoutSpace);

    bool isOpacityModifyRGB() override;
    void setOpacityModifyRGB(bool value) override;
    uint8_t getOpacity() override;
    uint8_t getDisplayedOpacity() override;
    void setOpacity(uint8_t opacity) override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    bool isCascadeOpacityEnabled() override;
    void setCascadeOpacityEnabled(bool enabled) override;
    const sgColor3B& getColor() override;
    const sgColor3B& getDisplayedColor() override;
    void setColor(const sgColor3B& color) override;
    void updateDisplayedColor(const sgColor3B& parentColor) override;
    bool isCascadeColorEnabled() override;
    void setCascadeColorEnabled(bool enabled) override;

    virtual void setUnderline(const sgColor3B& color);
    // Colours are 0xRRGGBB words.
    virtual void setStroke(int textColor, int strokeColor);
    virtual void setString(const unsigned short* units, bool update);

    float getStoredSize() const { return m_fFontSize; }
    void setStoredSize(float size) { m_fFontSize = size; }
    SGNativeFontCache* getCache() const { return m_pCache; }
    int getAlignment() const { return m_nAlignment; }
    float getWidth() const { return m_fWidth; }
    bool isStroke() const { return m_bStroke; }
    bool isUnderline() const { return m_bUnderline; }
    const sgColor3B& getStrokeColor() const { return m_strokeColor; }
    // The laid-out (wrapped) text as 16-bit units; null when empty.
    const unsigned short* getCurrentText() const { return m_pCurrentText; }

    void onCacheTextureChanged(SGNativeFontCache* cache) override;

    // True for the outline copies of characters.
    static bool isOutlineSprite(SGNode* sprite);

protected:
    void layoutCurrentText();
    void layoutPass();
    void wrapText();
    void alignText();
    void hideAllChildren();
    SGSprite* glyphSprite(int kind, int tagBase, const SGRect& rect, bool outline);
    int tagStep() const { return m_bStroke ? 5 : 1; }

    float m_fFontSize;
    unsigned short* m_pCurrentText;
    SGNativeFontCache* m_pCache;
    unsigned short* m_pInitialText;
    std::string m_sString;
    int m_nAlignment;
    float m_fWidth;
    bool m_bLineBreakWithoutSpace;
    SGPoint m_tImageOffset;
    uint8_t m_cDisplayedOpacity;
    uint8_t m_cOpacity;
    sgColor3B m_tDisplayedColor;
    sgColor3B m_tColor;
    bool m_bUnderline;
    sgColor3B m_tUnderlineColor;
    bool m_bStroke;
    sgColor3B m_strokeColor;
    bool m_bCascadeColorEnabled;
    bool m_bCascadeOpacityEnabled;
    bool m_bIsOpacityModifyRGB;
    int m_nLayoutDepth;
};

}  // namespace sg2d
