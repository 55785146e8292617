/*
 * Turns a string into a row of textured quads, one per character, each showing a cell of a
 * character-map texture. Initialisation sizes the atlas through SGAtlasNode and then goes through
 * setString, the path that later text changes take too. setString makes room, stores the text, has
 * updateAtlasValues rebuild the quads from it, and then sets the content size and the number of
 * quads to draw.
 */
#include "engine/labels/SGLabelAtlas.h"

#include <cstring>

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/textures/SGTexture2D.h"
#include "engine/textures/SGTextureAtlas.h"
#include "engine/textures/SGTextureCache.h"

namespace sg2d {

SGLabelAtlas::SGLabelAtlas() : m_uMapStartChar(0) {}

SGLabelAtlas::~SGLabelAtlas() = default;

SGLabelAtlas* SGLabelAtlas::create(const char* text, const char* charMapFile,
                                   unsigned int itemWidth, unsigned int itemHeight,
                                   unsigned int startChar) {
    SGTexture2D* texture =
        charMapFile ? SGTextureCache::sharedTextureCache()->addImage(charMapFile) : nullptr;
    SGLabelAtlas* label = new SGLabelAtlas();
    // The null test comes first, so initWithString is not reached without a texture.
    if (texture == nullptr || !label->initWithString(text, texture, itemWidth, itemHeight, startChar)) {
        SGLog("SGLabelAtlas: cannot make a label from %s", charMapFile ? charMapFile : "(null)");
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool SGLabelAtlas::initWithString(const char* text, SGTexture2D* texture, unsigned int itemWidth,
                                  unsigned int itemHeight, unsigned int startChar) {
    if (text == nullptr) text = "";
    const unsigned int len = static_cast<unsigned int>(std::strlen(text));
    if (!SGAtlasNode::initWithTexture(texture, itemWidth, itemHeight, len)) return false;
    // Must be set before setString, because the cell indices are computed relative to it.
    m_uMapStartChar = startChar;
    setString(text);
    return true;
}

// Rewrites the quads for the current string, up to the atlas capacity. It does nothing without an
// atlas, a texture or a positive number of cells per row, which also protects the divisions below.
void SGLabelAtlas::updateAtlasValues() {
    SGTextureAtlas* atlas = m_pTextureAtlas;
    if (atlas == nullptr || atlas->getTexture() == nullptr || m_uItemsPerRow == 0) return;
    const size_t n = m_sString.size();
    SGTexture2D* texture = atlas->getTexture();
    const float texW = static_cast<float>(texture->getPixelsWide());
    const float texH = static_cast<float>(texture->getPixelsHigh());
    // The scale affects only the area sampled from the texture. At a factor of 2, a cell 12 wide
    // covers 24 texels while its quad keeps its unscaled size.
    const float scale = m_bIgnoreContentScaleFactor || SGDirector::peekSharedDirector() == nullptr
                            ? 1.0f
                            : SGDirector::peekSharedDirector()->getContentScaleFactor();
    const float itemW = m_uItemWidth * scale;
    const float itemH = m_uItemHeight * scale;
    const float adv = static_cast<float>(m_uCharacterAdvance);
    const sgColor4B color{m_tDisplayedColor.r, m_tDisplayedColor.g, m_tDisplayedColor.b,
                          m_cDisplayedOpacity};
    for (size_t i = 0; i < n && i < atlas->getCapacity(); ++i) {
        // The cast wraps the index into 0..255. With '.' (46) as start, '7' (55) gives 9; at 12
        // cells per row that is column 9, row 0, so in a 144-pixel-wide texture with 12-pixel
        // cells left is 0.75.
        const unsigned char a = static_cast<unsigned char>(
            static_cast<unsigned char>(m_sString[i]) - m_uMapStartChar);
        const unsigned int column = a % m_uItemsPerRow;
        const unsigned int row = a / m_uItemsPerRow;
        const float left = itemW * column / texW;
        const float right = left + itemW / texW;
        const float top = itemH * row / texH;
        const float bottom = top + itemH / texH;
        sgV3F_C4B_T2F_Quad q;
        // Quads are one character advance wide, not one item width, so neighbours touch even when
        // the two differ.
        const float x = static_cast<float>(i) * adv;
        q.tl.texCoords = {left, top};
        q.tr.texCoords = {right, top};
        q.bl.texCoords = {left, bottom};
        q.br.texCoords = {right, bottom};
        q.bl.vertices = {x, 0, 0};
        q.br.vertices = {x + adv, 0, 0};
        q.tl.vertices = {x, static_cast<float>(m_uItemHeight), 0};
        q.tr.vertices = {x + adv, static_cast<float>(m_uItemHeight), 0};
        q.tl.colors = q.tr.colors = q.bl.colors = q.br.colors = color;
        atlas->updateQuad(&q, static_cast<uint32_t>(i));
    }
    // Raises the total to cover the text but does not lower it for a shorter one; setString limits
    // what is drawn through setQuadsToDraw.
    if (n > 0 && n > atlas->getTotalQuads()) {
        atlas->increaseTotalQuadsWith(static_cast<uint32_t>(n - atlas->getTotalQuads()));
    }
}

void SGLabelAtlas::setString(const char* label) {
    const std::string text = label ? label : "";
    const unsigned int len = static_cast<unsigned int>(text.size());
    if (m_pTextureAtlas != nullptr && len > m_pTextureAtlas->getTotalQuads()) {
        // On failure the previous text and its quads stay in place.
        if (!m_pTextureAtlas->resizeCapacity(len)) {
            SGLog("SGLabelAtlas: cannot hold %u characters", len);
            return;
        }
    }
    // Stored first because updateAtlasValues reads the member.
    m_sString = text;
    updateAtlasValues();
    // Unsigned on purpose: an empty text is 0 wide.
    const unsigned int width =
        len == 0 ? 0u : m_uItemWidth + (len - 1) * m_uCharacterAdvance;
    setContentSize(SGSize(static_cast<float>(width), static_cast<float>(m_uItemHeight)));
    setQuadsToDraw(len);
}

const char* SGLabelAtlas::getString() {
    return m_sString.c_str();
}

}  // namespace sg2d
