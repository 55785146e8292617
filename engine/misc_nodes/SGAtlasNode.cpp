/*
 * Draws the leading quads of a texture atlas with one colour uniform. initWithTexture() prepares
 * what draw() needs: the atlas, the blend pair, the opacity mode, the cell counts and the shader
 * with its uniform location. Blend pair and opacity mode follow from whether the texture's alpha
 * is premultiplied, so setTexture() works them out again. The colour as set is kept beside the
 * base class's copy, which may be scaled by opacity and is what reaches the shader.
 */
#include "engine/misc_nodes/SGAtlasNode.h"

#include <GLES2/gl2.h>

#include "engine/base/SGSize.h"
#include "engine/platform/SGCommon.h"
#include "engine/shaders/SGGLProgram.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/shaders/SGShaderCache.h"
#include "engine/textures/SGTexture2D.h"
#include "engine/textures/SGTextureAtlas.h"

namespace sg2d {

SGAtlasNode::SGAtlasNode()
    : m_uItemsPerRow(0),
      m_uItemsPerColumn(0),
      m_uItemWidth(0),
      m_uItemHeight(0),
      m_tColorUnmodified(sgWHITE),
      m_pTextureAtlas(nullptr),
      m_bIsOpacityModifyRGB(false),
      m_tBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
      m_uQuadsToDraw(0),
      m_nUniformColor(0),
      m_bIgnoreContentScaleFactor(false),
      m_uCharacterAdvance(0) {}

SGAtlasNode::~SGAtlasNode() { SG_SAFE_RELEASE_NULL(m_pTextureAtlas); }

SGAtlasNode* SGAtlasNode::create(SGTexture2D* texture, unsigned int tileWidth, unsigned int tileHeight,
                                 unsigned int itemsToRender) {
    SGAtlasNode* node = new SGAtlasNode();
    if (!node->initWithTexture(texture, tileWidth, tileHeight, itemsToRender)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool SGAtlasNode::initWithTexture(SGTexture2D* texture, unsigned int tileWidth, unsigned int tileHeight,
                                  unsigned int itemsToRender) {
    if (!texture) {
        SGLog("SGAtlasNode: no texture");
        return false;
    }
    m_uItemWidth = m_uCharacterAdvance = tileWidth;
    m_uItemHeight = tileHeight;
    m_tColorUnmodified = sgWHITE;
    m_bIsOpacityModifyRGB = true;
    // updateBlendFunc() replaces this pair only when the texture is not premultiplied, so the
    // premultiplied default must be in place before it runs.
    m_tBlendFunc = {GL_ONE, GL_ONE_MINUS_SRC_ALPHA};

    // The new atlas is completed in a local before the old one is released, so if it cannot be
    // made the node keeps the atlas it had.
    SGTextureAtlas* atlas = new SGTextureAtlas();
    if (!atlas->initWithTexture(texture, itemsToRender)) {
        SGLog("SGAtlasNode: cannot make an atlas of %u quads", itemsToRender);
        atlas->release();
        return false;
    }
    SG_SAFE_RELEASE(m_pTextureAtlas);
    m_pTextureAtlas = atlas;

    // These three read the texture through m_pTextureAtlas and so must follow the assignment
    // above.
    updateBlendFunc();
    updateOpacityModifyRGB();
    calculateMaxItems();
    m_uQuadsToDraw = itemsToRender;

    SGGLProgram* program = SGShaderCache::sharedShaderCache()->programForKey(kSGShader_PositionTexture_uColor);
    setShaderProgram(program);
    m_nUniformColor = program ? program->getUniformLocationForName("u_color") : -1;
    return true;
}

// Counts whole cells only: a texture 100 wide with cells 16 wide has 6 per row, and the remaining
// 4 are unused. setIgnoreContentScaleFactor() just stores its flag, so it affects the counts the
// next time this runs.
void SGAtlasNode::calculateMaxItems() {
    SGTexture2D* texture = m_pTextureAtlas ? m_pTextureAtlas->getTexture() : nullptr;
    if (!texture) return;
    SGSize s = texture->getContentSize();
    if (m_bIgnoreContentScaleFactor) s = texture->getContentSizeInPixels();
    // A zero cell size would divide by zero: such a node has no cells.
    m_uItemsPerColumn = m_uItemHeight ? static_cast<unsigned int>(s.height / m_uItemHeight) : 0;
    m_uItemsPerRow = m_uItemWidth ? static_cast<unsigned int>(s.width / m_uItemWidth) : 0;
}

void SGAtlasNode::updateBlendFunc() {
    SGTexture2D* texture = getTexture();
    if (texture && !texture->hasPremultipliedAlpha()) m_tBlendFunc = {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
}

void SGAtlasNode::updateOpacityModifyRGB() {
    SGTexture2D* texture = getTexture();
    m_bIsOpacityModifyRGB = texture && texture->hasPremultipliedAlpha();
}

void SGAtlasNode::updateAtlasValues() {}

SGTextureAtlas* SGAtlasNode::getTextureAtlas() { return m_pTextureAtlas; }
void SGAtlasNode::setTextureAtlas(SGTextureAtlas* atlas) {
    // Retaining first keeps the atlas alive when the one passed in is already the node's own.
    SG_SAFE_RETAIN(atlas);
    SG_SAFE_RELEASE(m_pTextureAtlas);
    m_pTextureAtlas = atlas;
}
sgBlendFunc SGAtlasNode::getBlendFunc() { return m_tBlendFunc; }
void SGAtlasNode::setBlendFunc(const sgBlendFunc& blendFunc) { m_tBlendFunc = blendFunc; }
unsigned int SGAtlasNode::getQuadsToDraw() { return m_uQuadsToDraw; }
void SGAtlasNode::setQuadsToDraw(unsigned int quads) { m_uQuadsToDraw = quads; }

SGTexture2D* SGAtlasNode::getTexture() { return m_pTextureAtlas ? m_pTextureAtlas->getTexture() : nullptr; }
void SGAtlasNode::setTexture(SGTexture2D* texture) {
    if (!m_pTextureAtlas) return;
    m_pTextureAtlas->setTexture(texture);
    updateBlendFunc();
    updateOpacityModifyRGB();
}

const sgColor3B& SGAtlasNode::getColor() {
    // In this mode the base class holds the colour scaled by opacity, so the caller gets back the
    // one it set.
    if (m_bIsOpacityModifyRGB) return m_tColorUnmodified;
    return SGNodeRGBA::getColor();
}

// Premultiplied textures need the tint scaled by opacity as well: red 200 at opacity 128 is passed
// on as 200 * 128 / 255 = 100. The unscaled colour is saved first so that later opacity changes do
// not build on a rounded, darkened value.
void SGAtlasNode::setColor(const sgColor3B& color) {
    sgColor3B c = color;
    m_tColorUnmodified = color;
    if (m_bIsOpacityModifyRGB) {
        c.r = static_cast<uint8_t>(c.r * m_cDisplayedOpacity / 255);
        c.g = static_cast<uint8_t>(c.g * m_cDisplayedOpacity / 255);
        c.b = static_cast<uint8_t>(c.b * m_cDisplayedOpacity / 255);
    }
    SGNodeRGBA::setColor(c);
}

void SGAtlasNode::setOpacity(uint8_t opacity) {
    // The base call has to come first because setColor() scales by the displayed opacity it
    // updates. Going to 128 and back to 255 restores the full colour.
    SGNodeRGBA::setOpacity(opacity);
    if (m_bIsOpacityModifyRGB) setColor(m_tColorUnmodified);
}

void SGAtlasNode::setOpacityModifyRGB(bool value) {
    // Taken before the switch, since getColor() picks its source by the flag, and copied, since it
    // returns a reference to a member that setColor() overwrites.
    const sgColor3B old = getColor();
    m_bIsOpacityModifyRGB = value;
    setColor(old);
}

bool SGAtlasNode::isOpacityModifyRGB() { return m_bIsOpacityModifyRGB; }

void SGAtlasNode::draw() {
    if (!m_pShaderProgram || !m_pTextureAtlas) return;
    // The state cache's blend pair and the server-state bit share GL_BLEND:
    // ask for blending here unless the pair is the opaque one.
    const bool opaque = m_tBlendFunc.src == GL_ONE && m_tBlendFunc.dst == GL_ZERO;
    sgGLEnable(static_cast<sgGLServerState>(m_eGLServerState | (opaque ? 0 : SG_GL_BLEND)));
    // The program must be in use before the uniforms are set, because GL uploads them to the
    // current program.
    m_pShaderProgram->use();
    m_pShaderProgram->setUniformsForBuiltins();
    sgGLBlendFunc(m_tBlendFunc.src, m_tBlendFunc.dst);
    const float color[4] = {m_tDisplayedColor.r / 255.0f, m_tDisplayedColor.g / 255.0f,
                            m_tDisplayedColor.b / 255.0f, m_cDisplayedOpacity / 255.0f};
    m_pShaderProgram->setUniformLocationWith4fv(m_nUniformColor, color, 1);
    m_pTextureAtlas->drawNumberOfQuads(m_uQuadsToDraw, 0);
}

}  // namespace sg2d
