/*
 * Renders text into a texture and draws it as a sprite, in one of two modes chosen by the outline
 * style. Below 1, colour and opacity are left to SGSprite, which also draws the text; from 1 up,
 * the colours are baked into the texture and draw issues it directly with the node's opacity. The
 * factories go through an init method that fills in the style and ends in setString. Setters that
 * affect the look call updateTexture when there is text, and it replaces the whole texture.
 */
#include "engine/labels/SGLabelTTF.h"

#include <GLES2/gl2.h>

#include "engine/base/SGDirector.h"
#include "engine/draw/SGDrawingPrimitives.h"
#include "engine/draw/SGPixelGridScope.h"
#include "engine/platform/SGCommon.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/shaders/SGShaderCache.h"
#include "engine/textures/SGTexture2D.h"

namespace sg2d {

namespace {

// Content scale factor of the director, or 1 when there is no director or the factor is not
// positive.
float contentScale() {
    SGDirector* d = SGDirector::peekSharedDirector();
    const float s = d != nullptr ? d->getContentScaleFactor() : 1.0f;
    return s > 0 ? s : 1.0f;
}

// Shared body of the factories: init is a callable that runs the wanted init method on a new
// label. A label whose init fails is deleted, otherwise it is returned autoreleased.
template <typename F>
SGLabelTTF* makeLabel(F init) {
    SGLabelTTF* label = new SGLabelTTF();
    if (!init(label)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

}  // namespace

SGLabelTTF::SGLabelTTF()
    : m_hAlignment(1),
      m_vAlignment(1),
      m_pFontName(nullptr),
      m_fFontSize(0),
      m_nOutlineStyle(0),
      m_uOutlineColor(0),
      m_uTextColor(0),
      m_bUnderlineEnabled(false),
      m_underlineColor{1, 1, 1, 1},
      m_uRenderCount(0) {}

SGLabelTTF::~SGLabelTTF() {
    delete m_pFontName;
}

SGLabelTTF* SGLabelTTF::create(const char* text, const char* fontName, float fontSize) {
    return create(text, fontName, fontSize, SGSizeZero, 1, 1);
}

SGLabelTTF* SGLabelTTF::create(const char* text, const char* fontName, float fontSize,
                               const SGSize& dimensions, int hAlignment) {
    return create(text, fontName, fontSize, dimensions, hAlignment, 1);
}

SGLabelTTF* SGLabelTTF::create(const char* text, const char* fontName, float fontSize,
                               const SGSize& dimensions, int hAlignment, int vAlignment) {
    return makeLabel([&](SGLabelTTF* l) {
        return l->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
    });
}

SGLabelTTF* SGLabelTTF::createWithStringAndStyle(const char* text, const SGSize& dimensions,
                                                 int hAlignment, const char* fontName,
                                                 float fontSize, int outlineStyle,
                                                 uint32_t textColor, uint32_t outlineColor) {
    return makeLabel([&](SGLabelTTF* l) {
        return l->initWithStringAndStyle(text, dimensions, hAlignment, fontName, fontSize,
                                         outlineStyle, textColor, outlineColor);
    });
}

SGLabelTTF* SGLabelTTF::createWithStringFontStyle(const char* text, const char* fontName,
                                                  float fontSize, int outlineStyle,
                                                  uint32_t textColor, uint32_t outlineColor) {
    return makeLabel([&](SGLabelTTF* l) {
        return l->initWithStringFontStyle(text, fontName, fontSize, outlineStyle, textColor,
                                          outlineColor);
    });
}

bool SGLabelTTF::init() {
    // Even the empty text goes through updateTexture, so a default label gets a texture object
    // too.
    return initWithString("", "Helvetica", 12, SGSizeZero, m_hAlignment, m_vAlignment);
}

bool SGLabelTTF::initWithString(const char* text, const char* fontName, float fontSize) {
    return initWithString(text, fontName, fontSize, SGSizeZero, m_hAlignment, m_vAlignment);
}

bool SGLabelTTF::initWithString(const char* text, const char* fontName, float fontSize,
                                const SGSize& dimensions, int hAlignment) {
    return initWithString(text, fontName, fontSize, dimensions, hAlignment, 1);
}

// Keeps a copy of the name, with null stored as an empty name. Nothing is rendered here, and
// setString skips unchanged text, so the new font shows at the next rendering.
void SGLabelTTF::setFontName(const char* fontName) {
    delete m_pFontName;
    m_pFontName = new std::string(fontName ? fontName : "");
}

bool SGLabelTTF::initWithString(const char* text, const char* fontName, float fontSize,
                                const SGSize& dimensions, int hAlignment, int vAlignment) {
    // The qualified call matters: a plain init() would reach this class's override, which calls
    // back into initWithString without end.
    if (!SGSprite::init()) return false;
    setShaderProgram(SGShaderCache::sharedShaderCache()->programForKey(kSGShader_PositionTextureColor));
    m_tDimensions = dimensions;
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    setFontName(fontName);
    m_fFontSize = fontSize;
    m_sBlendFunc = {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    // Comes last because rendering reads the dimensions, alignments, font and size set above.
    setString(text);
    return true;
}

// Variant with a layout box and packed colours. It takes no vertical alignment, so a new label
// keeps the constructor's 1.
bool SGLabelTTF::initWithStringAndStyle(const char* text, const SGSize& dimensions,
                                        int hAlignment, const char* fontName, float fontSize,
                                        int outlineStyle, uint32_t textColor,
                                        uint32_t outlineColor) {
    if (!SGSprite::init()) return false;
    m_nOutlineStyle = outlineStyle;
    m_uTextColor = textColor;
    m_uOutlineColor = outlineColor;
    m_tDimensions = dimensions;
    m_hAlignment = hAlignment;
    setFontName(fontName);
    m_sBlendFunc = {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    m_fFontSize = fontSize;
    setString(text);
    return true;
}

bool SGLabelTTF::initWithStringFontStyle(const char* text, const char* fontName, float fontSize,
                                         int outlineStyle, uint32_t textColor,
                                         uint32_t outlineColor) {
    m_nOutlineStyle = outlineStyle;
    m_uTextColor = textColor;
    m_uOutlineColor = outlineColor;
    if (!SGSprite::init()) return false;
    // Calls the base version on purpose. With an outline style set, this class's setColor would
    // replace the text colour just stored with white.
    SGSprite::setColor(sgWHITE);
    // No layout box in this variant; the text determines the size.
    m_tDimensions = SGSizeZero;
    setFontName(fontName);
    m_fFontSize = fontSize;
    m_sBlendFunc = {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    setString(text);
    return true;
}

void SGLabelTTF::setString(const char* text) {
    const std::string next = text ? text : "";
    // Empty text is excluded from the shortcut, so setting a string on an empty label always
    // renders, even when the new string is empty as well.
    if (!m_string.empty() && m_string == next) return;
    m_string = next;
    updateTexture();
}

const char* SGLabelTTF::getString() {
    return m_string.c_str();
}

void SGLabelTTF::setFontSize(float size) {
    // With no text yet the size is just stored, and the next setString uses it. The dimension,
    // alignment and colour setters below work the same way.
    if (size == m_fFontSize) return;
    m_fFontSize = size;
    if (!m_string.empty()) updateTexture();
}

void SGLabelTTF::setDimensions(const SGSize& dimensions) {
    if (dimensions.equals(m_tDimensions)) return;
    m_tDimensions = dimensions;
    if (!m_string.empty()) updateTexture();
}

void SGLabelTTF::setHorizontalAlignment(int alignment) {
    if (alignment == m_hAlignment) return;
    m_hAlignment = alignment;
    if (!m_string.empty()) updateTexture();
}

// Renders again whenever there is text, without comparing the colours with the old ones, so set
// both in one call.
void SGLabelTTF::setStyleColors(uint32_t textColor, uint32_t outlineColor) {
    m_uTextColor = textColor;
    m_uOutlineColor = outlineColor;
    if (!m_string.empty()) updateTexture();
}

// Converts the 0..255 channels to 0..1 with full alpha and switches the underline on; no method of
// this class switches it off. The text is not rendered again, since draw adds the line separately.
void SGLabelTTF::setUnderlineColor(const sgColor3B& color) {
    m_underlineColor[0] = color.r / 255.0f;
    m_underlineColor[1] = color.g / 255.0f;
    m_underlineColor[2] = color.b / 255.0f;
    m_underlineColor[3] = 1.0f;
    m_bUnderlineEnabled = true;
}

// Renders the current text into a new texture and makes it the sprite's. Returns whether rendering
// succeeded, and counts the attempt either way.
bool SGLabelTTF::updateTexture() {
    ++m_uRenderCount;
    const float s = contentScale();
    const char* font = getFontName();
    SGTexture2D* texture = new SGTexture2D();
    bool ok = false;
    if (m_nOutlineStyle < 1) {
        // Both sides must be zero to count as having no box; 100 x 0 takes the other branch.
        if (m_tDimensions.width == 0 && m_tDimensions.height == 0) {
            ok = texture->initWithString(m_string.c_str(), font, m_fFontSize);
        } else {
            // With a box, font size and box are both scaled: at a factor of 2, size 18 in a 100 x
            // 40 box is passed as 36 in 200 x 80.
            ok = texture->initWithString(
                m_string.c_str(), font, m_fFontSize * s,
                SGSize(m_tDimensions.width * s, m_tDimensions.height * s), m_hAlignment,
                m_vAlignment);
        }
    } else {
        // Here only the box is scaled; the font size is passed as it is, along with the outline
        // style and colours.
        ok = texture->initWithString(m_string.c_str(),
                                     SGSize(m_tDimensions.width * s, m_tDimensions.height * s),
                                     m_hAlignment, m_vAlignment, font, m_fFontSize,
                                     m_nOutlineStyle, m_uTextColor, m_uOutlineColor);
    }
    if (!ok && !m_string.empty()) {
        SGLog("SGLabelTTF: cannot render the text in %s", font);
    }
    // The label takes the new texture even when rendering failed.
    setTexture(texture);
    // Gives up the reference from new. The size read that follows relies on the sprite still
    // holding the texture.
    texture->release();
    const SGSize size = texture->getContentSize();
    // The rectangle has to follow each rendering, or the sprite would keep the extent of the
    // previous text.
    setTextureRect(SGRect(0, 0, size.width, size.height));
    return ok;
}

void SGLabelTTF::setColor(const sgColor3B& color) {
    if (m_nOutlineStyle < 1) {
        SGSprite::setColor(color);
        return;
    }
    // Packs the colour as 0xAARRGGBB with full alpha, so (255, 128, 0) becomes 0xFFFF8000. The
    // outline colour is untouched. The colour is part of the texture in this mode, hence the new
    // rendering.
    m_uTextColor = 0xFF000000u | (static_cast<uint32_t>(color.r) << 16) |
                   (static_cast<uint32_t>(color.g) << 8) | color.b;
    if (!m_string.empty()) updateTexture();
}

void SGLabelTTF::setOpacity(uint8_t opacity) {
    if (m_nOutlineStyle < 1) {
        SGSprite::setOpacity(opacity);
        return;
    }
    // The outlined draw reads the node's own opacity.
    m_cRealOpacity = m_cDisplayedOpacity = opacity;
}

void SGLabelTTF::draw() {
    // The text's texture on the pixel grid: sampled nearest, each of its
    // texels reaches the screen.
    const SGPixelGridScope grid(SGPointZero, true, m_pobTexture != nullptr ? m_pobTexture->getName() : 0);
    if (m_nOutlineStyle < 1) {
        SGSprite::draw();
    } else if (m_pobTexture != nullptr && m_pobTexture->getShaderProgram() != nullptr) {
        sgGLBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        m_pobTexture->bindTextures();
        m_pobTexture->drawAtPoint(SGPointZero, m_cRealOpacity / 255.0f);
    }
    if (m_bUnderlineEnabled) {
        // Sets the colour for the line that follows, so it has to come first.
        sgDrawColor4F(m_underlineColor[0], m_underlineColor[1], m_underlineColor[2],
                      m_underlineColor[3]);
        sgDrawLine(m_tUnderlineStart, m_tUnderlineEnd);
    }
}

}  // namespace sg2d
