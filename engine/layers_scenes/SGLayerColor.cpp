/*
 * Draws one flat-coloured rectangle from two float arrays kept in the object, one with the corner
 * positions and one with the corner colours. Every init path ends in the three-argument
 * initWithColor, which fills the colour fields, both arrays and the shader program. After that,
 * setContentSize rewrites the positions, and setColor and setOpacity rewrite the colours through
 * updateColor. The draw method computes no geometry and just hands the arrays to GL.
 */
#include "engine/layers_scenes/SGLayerColor.h"

#include <GLES2/gl2.h>

#include "engine/base/SGDirector.h"
#include "engine/shaders/SGGLProgram.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/shaders/SGShaderCache.h"

namespace sg2d {

SGLayerColor::SGLayerColor() : m_pSquareVertices{}, m_pSquareColors{}, m_tBlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA} {}

SGLayerColor::~SGLayerColor() = default;

SGLayerColor* SGLayerColor::create() {
    SGLayerColor* layer = new SGLayerColor();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

SGLayerColor* SGLayerColor::create(const sgColor4B& color) {
    SGLayerColor* layer = new SGLayerColor();
    if (!layer->initWithColor(color)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

SGLayerColor* SGLayerColor::create(const sgColor4B& color, float width, float height) {
    SGLayerColor* layer = new SGLayerColor();
    if (!layer->initWithColor(color, width, height)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool SGLayerColor::init() {
    const SGSize size = SGDirector::sharedDirector()->getWinSize();
    // Alpha 0 under the blend pair set by initWithColor leaves the background unchanged, so a
    // layer made without a colour stays invisible until its opacity is raised.
    return initWithColor(sgc4(0, 0, 0, 0), size.width, size.height);
}

bool SGLayerColor::initWithColor(const sgColor4B& color) {
    const SGSize size = SGDirector::sharedDirector()->getWinSize();
    return initWithColor(color, size.width, size.height);
}

bool SGLayerColor::initWithColor(const sgColor4B& color, float width, float height) {
    if (SGLayer::init()) {
        // The colour array is not multiplied by alpha, so GL must do it while blending. This
        // replaces the GL_ONE source factor set by the constructor, which suits premultiplied
        // colours.
        m_tBlendFunc = sgBlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
        // Real and displayed values start out equal, with no parent scaling applied. They must be
        // set before updateColor below, which reads the displayed ones.
        m_tDisplayedColor.r = m_tRealColor.r = color.r;
        m_tDisplayedColor.g = m_tRealColor.g = color.g;
        m_tDisplayedColor.b = m_tRealColor.b = color.b;
        m_cDisplayedOpacity = m_cRealOpacity = color.a;
        // setContentSize writes four of the eight floats. The other four are the zero coordinates
        // of the left and bottom edges and come from this loop.
        for (float& v : m_pSquareVertices) v = 0.f;
        updateColor();
        setContentSize(SGSize(width, height));
        SGShaderCache* cache = SGShaderCache::sharedShaderCache();
        // Without a shader cache the program is null, and draw then returns before touching any GL
        // state.
        setShaderProgram(cache ? cache->programForKey(kSGShader_PositionColor) : nullptr);
    }
    return true;
}

sgBlendFunc SGLayerColor::getBlendFunc() { return m_tBlendFunc; }
void SGLayerColor::setBlendFunc(const sgBlendFunc& blendFunc) { m_tBlendFunc = blendFunc; }

// Copies the displayed colour and opacity to all four corners, mapping 0..255 to 0..1, so an
// opacity of 128 becomes about 0.502. It has to run after the displayed values change, or draw
// keeps using the old colour.
void SGLayerColor::updateColor() {
    for (int i = 0; i < 4; ++i) {
        m_pSquareColors[i * 4 + 0] = m_tDisplayedColor.r / 255.0f;
        m_pSquareColors[i * 4 + 1] = m_tDisplayedColor.g / 255.0f;
        m_pSquareColors[i * 4 + 2] = m_tDisplayedColor.b / 255.0f;
        m_pSquareColors[i * 4 + 3] = m_cDisplayedOpacity / 255.0f;
    }
}

// Corners are stored in triangle-strip order. A size of 100 x 50 gives (0,0), (100,0), (0,50),
// (100,50), and the strip joins corners 0-1-2 and 1-2-3 into the full rectangle.
void SGLayerColor::setContentSize(const SGSize& size) {
    m_pSquareVertices[1 * 2 + 0] = size.width;
    m_pSquareVertices[2 * 2 + 1] = size.height;
    m_pSquareVertices[3 * 2 + 0] = size.width;
    m_pSquareVertices[3 * 2 + 1] = size.height;
    SGLayerRGBA::setContentSize(size);
}

void SGLayerColor::setOpacity(uint8_t opacity) {
    // The base call comes first because it works out the displayed opacity that updateColor then
    // reads. setColor depends on the same order.
    SGLayerRGBA::setOpacity(opacity);
    updateColor();
}

void SGLayerColor::setColor(const sgColor3B& color) {
    SGLayerRGBA::setColor(color);
    updateColor();
}

void SGLayerColor::draw() {
    if (!m_pShaderProgram) return;
    // The server-state bits and the blend-function cache both switch
    // GL_BLEND; ask for it here too, or a server state of 0 would turn off
    // the blending that a cached blend pair then never turns back on.
    const bool opaque = m_tBlendFunc.src == GL_ONE && m_tBlendFunc.dst == GL_ZERO;
    sgGLEnable(static_cast<sgGLServerState>(m_eGLServerState | (opaque ? 0 : SG_GL_BLEND)));
    m_pShaderProgram->use();
    m_pShaderProgram->setUniformsForBuiltins();
    sgGLEnableVertexAttribs(kSGVertexAttribFlag_Position | kSGVertexAttribFlag_Color);
    // The arrays live in client memory: make sure no buffer object shadows them.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // With no buffer bound, GL takes these as plain memory addresses and reads them at
    // glDrawArrays, so both arrays must stay valid until then. Stride 0 means the values are
    // tightly packed.
    glVertexAttribPointer(kSGVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, m_pSquareVertices);
    glVertexAttribPointer(kSGVertexAttrib_Color, 4, GL_FLOAT, GL_FALSE, 0, m_pSquareColors);
    sgGLBlendFunc(m_tBlendFunc.src, m_tBlendFunc.dst);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++g_drawCallCounter;
}

}  // namespace sg2d
