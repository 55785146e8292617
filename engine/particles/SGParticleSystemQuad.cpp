/*
 * Keeps one quad per particle in CPU arrays and mirrors them in two GL buffers, one for vertices
 * and one for indices. As particles move, updateQuadWithParticle rewrites corners and colours,
 * postStep uploads them, and draw issues one indexed call for the first m_uParticleIdx quads.
 * Indices and texture coordinates stay put between frames, so code that clears or reallocates the
 * arrays refills them before setupVBO copies them to GL. Functions that touch GL, the destructor
 * included, need a current context.
 */
#include "engine/particles/SGParticleSystemQuad.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/shaders/SGGLExtensions.h"
#include "engine/shaders/SGGLProgram.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/shaders/SGShaderCache.h"
#include "engine/sprites/SGSprite.h"
#include "engine/textures/SGTexture2D.h"

namespace sg2d {

namespace {

constexpr float kDegToRad = 0.017453292f;

uint8_t toByte(float v) {
    // Written as a negated test so that NaN also gives 0: v > 0 is false for NaN, and casting NaN
    // to an integer is undefined.
    if (!(v > 0.f)) return 0;
    if (v >= 1.f) return 255;
    // Truncates rather than rounds: 0.5 gives 127.5 and so 127.
    return static_cast<uint8_t>(v * 255.f);
}

}  // namespace

SGParticleSystemQuad::SGParticleSystemQuad()
    : m_pQuads(nullptr), m_pIndices(nullptr), m_uVAOname(0), m_pBuffersVBO{0, 0}, m_bUsesVAO(false) {}

SGParticleSystemQuad::~SGParticleSystemQuad() {
    std::free(m_pQuads);
    std::free(m_pIndices);
    m_pQuads = nullptr;
    m_pIndices = nullptr;
    releaseGL();
}

SGParticleSystemQuad* SGParticleSystemQuad::create(unsigned int numberOfParticles) {
    SGParticleSystemQuad* system = new SGParticleSystemQuad();
    if (!system->initWithTotalParticles(numberOfParticles)) {
        delete system;
        return nullptr;
    }
    // A caller that wants to keep the system must retain it.
    system->autorelease();
    return system;
}

// Replaces both arrays with zeroed ones, all or nothing: on failure both pointers are null, which
// the m_pQuads checks elsewhere rely on. Old contents are lost, so indices and texture coordinates
// must be written again afterwards.
bool SGParticleSystemQuad::allocateQuadArrays(unsigned int count) {
    std::free(m_pQuads);
    std::free(m_pIndices);
    // calloc may return null for zero elements, which would look like a failed allocation, so an
    // empty system still gets room for one quad.
    const size_t n = count ? count : 1;
    m_pQuads = static_cast<sgV3F_C4B_T2F_Quad*>(std::calloc(n, sizeof(sgV3F_C4B_T2F_Quad)));
    m_pIndices = static_cast<uint16_t*>(std::calloc(n * 6, sizeof(uint16_t)));
    if (!m_pQuads || !m_pIndices) {
        SGLog("SGParticleSystemQuad: cannot allocate %u quads", count);
        std::free(m_pQuads);
        std::free(m_pIndices);
        m_pQuads = nullptr;
        m_pIndices = nullptr;
        return false;
    }
    return true;
}

bool SGParticleSystemQuad::initWithTotalParticles(unsigned int numberOfParticles) {
    // The base goes first because the steps below size everything from m_uTotalParticles.
    if (!SGParticleSystem::initWithTotalParticles(numberOfParticles)) return false;
    if (!allocateQuadArrays(m_uTotalParticles)) return false;
    initIndices();
    setupVBO();
    setShaderProgram(SGShaderCache::sharedShaderCache()->programForKey(kSGShader_PositionTextureColor));
    return true;
}

// Writes two triangles per quad that share the edge between corners 1 and 2. Particle 2 starts at
// vertex 8 and gets 8, 9, 10 and 11, 10, 9. Indices are 16 bits wide, so the last vertex number,
// total * 4 - 1, has to fit in 65535.
void SGParticleSystemQuad::initIndices() {
    for (unsigned int i = 0; i < m_uTotalParticles; ++i) {
        const uint16_t base = static_cast<uint16_t>(i * 4);
        uint16_t* idx = m_pIndices + i * 6;
        idx[0] = base;
        idx[1] = static_cast<uint16_t>(base + 1);
        idx[2] = static_cast<uint16_t>(base + 2);
        idx[3] = static_cast<uint16_t>(base + 3);
        idx[4] = static_cast<uint16_t>(base + 2);
        idx[5] = static_cast<uint16_t>(base + 1);
    }
}

void SGParticleSystemQuad::releaseGL() {
    // Names are zeroed once deleted, so a second call does nothing. GL ignores a zero name in the
    // pair.
    if (m_pBuffersVBO[0] || m_pBuffersVBO[1]) {
        glDeleteBuffers(2, m_pBuffersVBO);
        m_pBuffersVBO[0] = m_pBuffersVBO[1] = 0;
    }
    if (m_uVAOname) {
        SGGLExtensions::deleteVertexArrays(1, &m_uVAOname);
        sgGLBindVAO(0);
        m_uVAOname = 0;
    }
}

// Creates the buffers at the size of m_uTotalParticles and fills them from the CPU arrays, which
// must already hold their indices. With vertex array objects the attribute layout is recorded once
// here; without them draw sets it each time.
void SGParticleSystemQuad::setupVBO() {
    // Drops the earlier names first, so calling this again after growth leaks nothing.
    releaseGL();
    m_bUsesVAO = SGGLExtensions::hasVertexArrayObject();
    glGenBuffers(2, m_pBuffersVBO);
    const GLsizei stride = sizeof(sgV3F_C4B_T2F);
    if (m_bUsesVAO) {
        SGGLExtensions::genVertexArrays(1, &m_uVAOname);
        // Bound before the buffers, because the attribute pointers and the index buffer binding
        // below are stored in whichever vertex array is current.
        sgGLBindVAO(m_uVAOname);
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_pBuffersVBO[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(sgV3F_C4B_T2F_Quad) * m_uTotalParticles), m_pQuads,
                 GL_DYNAMIC_DRAW);
    if (m_bUsesVAO) {
        glEnableVertexAttribArray(kSGVertexAttrib_Position);
        // Two floats are read although vertices has a third, since the z written is always 0.
        glVertexAttribPointer(kSGVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(sgV3F_C4B_T2F, vertices)));
        glEnableVertexAttribArray(kSGVertexAttrib_Color);
        // Normalised, so the shader sees bytes 0 to 255 as 0.0 to 1.0.
        glVertexAttribPointer(kSGVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<const void*>(offsetof(sgV3F_C4B_T2F, colors)));
        glEnableVertexAttribArray(kSGVertexAttrib_TexCoords);
        glVertexAttribPointer(kSGVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(sgV3F_C4B_T2F, texCoords)));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_pBuffersVBO[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(uint16_t) * m_uTotalParticles * 6),
                 m_pIndices, GL_STATIC_DRAW);
    // Must come before the index buffer is unbound: that binding belongs to the vertex array, and
    // clearing it while the array is bound would leave draw without indices.
    if (m_bUsesVAO) sgGLBindVAO(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

// Maps all quads onto one rectangle, given in points and scaled to pixels before being divided by
// the texture's pixel size. At scale 1, the rectangle (16, 8, 32, 16) in a 64x32 texture gives
// left 0.25, right 0.75, top 0.25 and bottom 0.75. This changes only the CPU copy; the next
// postStep or setupVBO carries it to GL.
void SGParticleSystemQuad::initTexCoordsWithRect(const SGRect& pointRect) {
    if (!m_pQuads) return;
    const float s = SGDirector::sharedDirector()->getContentScaleFactor();
    const SGRect rect(pointRect.origin.x * s, pointRect.origin.y * s, pointRect.size.width * s,
                      pointRect.size.height * s);
    float wide = rect.size.width;
    float high = rect.size.height;
    // Without a texture the rectangle is measured against its own size, so one at the origin
    // covers 0 to 1.
    if (m_pTexture) {
        wide = static_cast<float>(m_pTexture->getPixelsWide());
        high = static_cast<float>(m_pTexture->getPixelsHigh());
    }
    if (wide <= 0.f || high <= 0.f) return;
    const float left = rect.origin.x / wide;
    const float bottom0 = rect.origin.y / high;
    const float right = left + rect.size.width / wide;
    const float top = bottom0;
    const float bottom = top + rect.size.height / high;
    for (unsigned int i = 0; i < m_uTotalParticles; ++i) {
        m_pQuads[i].tl.texCoords = {left, top};
        m_pQuads[i].tr.texCoords = {right, top};
        m_pQuads[i].bl.texCoords = {left, bottom};
        m_pQuads[i].br.texCoords = {right, bottom};
    }
}

void SGParticleSystemQuad::setTextureWithRect(SGTexture2D* texture, const SGRect& rect) {
    // Textures are compared by GL name, so another object with the same name does not replace the
    // current one. The coordinates are recomputed either way, since the rectangle may differ.
    if (!m_pTexture || (texture && texture->getName() != m_pTexture->getName())) {
        SGParticleSystem::setTexture(texture);
    }
    initTexCoordsWithRect(rect);
}

void SGParticleSystemQuad::setTexture(SGTexture2D* texture) {
    if (!texture) {
        SGParticleSystem::setTexture(nullptr);
        return;
    }
    // Content size rather than pixel size, so padding in a larger texture is left out of the
    // mapping.
    const SGSize size = texture->getContentSize();
    setTextureWithRect(texture, SGRect(0, 0, size.width, size.height));
}

// Fills the quad at m_uParticleIdx, so the caller must set that index for each particle before
// calling. Texture coordinates are left alone.
void SGParticleSystemQuad::updateQuadWithParticle(sgParticle* particle, const SGPoint& newPosition) {
    if (!m_pQuads) return;
    // Batched systems have no quads of their own (no particle batch node
    // exists here): they write nothing.
    if (m_pBatchNode) return;
    sgV3F_C4B_T2F_Quad* quad = &m_pQuads[m_uParticleIdx];

    sgColor4B color;
    // Premultiplied colour: red 1 with alpha 0.5 is stored as 127 with alpha 127. Otherwise the
    // channels are stored independently.
    if (m_bOpacityModifyRGB) {
        color = {toByte(particle->color.r * particle->color.a), toByte(particle->color.g * particle->color.a),
                 toByte(particle->color.b * particle->color.a), toByte(particle->color.a)};
    } else {
        color = {toByte(particle->color.r), toByte(particle->color.g), toByte(particle->color.b),
                 toByte(particle->color.a)};
    }
    quad->bl.colors = quad->br.colors = quad->tl.colors = quad->tr.colors = color;

    const float half = particle->size / 2;
    const float x = newPosition.x;
    const float y = newPosition.y;
    if (particle->rotation != 0.f) {
        const float x1 = -half, y1 = -half, x2 = half, y2 = half;
        // Rotation is in degrees, and the minus sign makes positive values turn clockwise with y
        // up. With size 10, rotation 90 and centre (100, 50), the bottom left corner moves from
        // (95, 45) to (95, 55).
        const float r = -particle->rotation * kDegToRad;
        const float cr = std::cos(r);
        const float sr = std::sin(r);
        quad->bl.vertices = {x1 * cr - y1 * sr + x, x1 * sr + y1 * cr + y, 0};
        quad->br.vertices = {x2 * cr - y1 * sr + x, x2 * sr + y1 * cr + y, 0};
        quad->tr.vertices = {x2 * cr - y2 * sr + x, x2 * sr + y2 * cr + y, 0};
        quad->tl.vertices = {x1 * cr - y2 * sr + x, x1 * sr + y2 * cr + y, 0};
    } else {
        quad->bl.vertices = {x - half, y - half, 0};
        quad->br.vertices = {x + half, y - half, 0};
        quad->tl.vertices = {x - half, y + half, 0};
        quad->tr.vertices = {x + half, y + half, 0};
    }
}

void SGParticleSystemQuad::postStep() {
    if (!m_pQuads || !m_pBuffersVBO[0]) return;
    glBindBuffer(GL_ARRAY_BUFFER, m_pBuffersVBO[0]);
    // Sends every quad up to m_uTotalParticles, live or not. The size must not exceed what
    // setupVBO allocated; lowering the total keeps within it.
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(sizeof(sgV3F_C4B_T2F_Quad) * m_uTotalParticles),
                    m_pQuads);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void SGParticleSystemQuad::draw() {
    // With no live particles there is nothing to draw, and the draw call counter stays unchanged.
    if (!m_pShaderProgram || !m_pQuads || m_uParticleIdx == 0) return;
    // An emitter without a texture still shows its particles: the shared
    // white texture stands in.
    SGTexture2D* texture = m_pTexture ? m_pTexture : SGSprite::whiteTexture();
    if (!texture) return;
    // With ONE and ZERO the source simply replaces the destination, so blending is not requested.
    const bool opaque = m_tBlendFunc.src == GL_ONE && m_tBlendFunc.dst == GL_ZERO;
    sgGLEnable(static_cast<sgGLServerState>(m_eGLServerState | (opaque ? 0 : SG_GL_BLEND)));
    m_pShaderProgram->use();
    m_pShaderProgram->setUniformsForBuiltins();
    sgGLBindTexture2D(texture->getName());
    sgGLBlendFunc(m_tBlendFunc.src, m_tBlendFunc.dst);
    // Six indices per live quad; quads past m_uParticleIdx hold stale data and are not drawn.
    const GLsizei count = static_cast<GLsizei>(m_uParticleIdx * 6);
    if (m_bUsesVAO) {
        sgGLBindVAO(m_uVAOname);
        // The null pointer is an offset of 0 into the bound index buffer, not a client array.
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, nullptr);
        sgGLBindVAO(0);
    } else {
        const GLsizei stride = sizeof(sgV3F_C4B_T2F);
        // No vertex array holds the layout here, so attributes and both buffers are set for each
        // draw, with the same formats as in setupVBO.
        sgGLEnableVertexAttribs(kSGVertexAttribFlag_PosColorTex);
        glBindBuffer(GL_ARRAY_BUFFER, m_pBuffersVBO[0]);
        glVertexAttribPointer(kSGVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(sgV3F_C4B_T2F, vertices)));
        glVertexAttribPointer(kSGVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<const void*>(offsetof(sgV3F_C4B_T2F, colors)));
        glVertexAttribPointer(kSGVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(sgV3F_C4B_T2F, texCoords)));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_pBuffersVBO[1]);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, nullptr);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    }
    ++g_drawCallCounter;
}

// Grows the storage only when total exceeds what is allocated. With 100 allocated, 60 merely
// lowers the limit and a later 100 needs no allocation, while 101 reallocates. A refused or failed
// request returns before resetSystem, with the old totals in force.
void SGParticleSystemQuad::setTotalParticles(unsigned int total) {
    if (total > kMaxParticles) {
        SGLog("SGParticleSystemQuad: %u particles refused (at most %u)", total, kMaxParticles);
        return;
    }
    if (total > m_uAllocatedParticles) {
        sgParticle* particles = static_cast<sgParticle*>(std::realloc(m_pParticles, total * sizeof(sgParticle)));
        if (!particles) {
            SGLog("SGParticleSystemQuad: cannot grow to %u particles", total);
            return;
        }
        // Each result is stored at once because a successful realloc invalidates the old pointer.
        // If a later one fails, the counts are still the old ones and the arrays already enlarged
        // are just bigger than needed.
        m_pParticles = particles;
        sgV3F_C4B_T2F_Quad* quads =
            static_cast<sgV3F_C4B_T2F_Quad*>(std::realloc(m_pQuads, total * sizeof(sgV3F_C4B_T2F_Quad)));
        if (!quads) {
            SGLog("SGParticleSystemQuad: cannot grow to %u quads", total);
            return;
        }
        m_pQuads = quads;
        uint16_t* indices = static_cast<uint16_t*>(std::realloc(m_pIndices, total * 6 * sizeof(uint16_t)));
        if (!indices) {
            SGLog("SGParticleSystemQuad: cannot grow to %u quads", total);
            return;
        }
        m_pIndices = indices;
        // realloc leaves the added part uninitialised. Everything is cleared, and the live counts
        // with it, because the system starts over.
        std::memset(static_cast<void*>(m_pParticles), 0, total * sizeof(sgParticle));
        std::memset(static_cast<void*>(m_pQuads), 0, total * sizeof(sgV3F_C4B_T2F_Quad));
        std::memset(m_pIndices, 0, total * 6 * sizeof(uint16_t));
        m_uParticleCount = 0;
        m_uParticleIdx = 0;
        // Set before the loops below, which run up to m_uTotalParticles.
        m_uAllocatedParticles = m_uTotalParticles = total;
        if (m_pBatchNode) {
            for (unsigned int i = 0; i < m_uTotalParticles; ++i) m_pParticles[i].atlasIndex = i;
        }
        initIndices();
        // The cleared quads would otherwise all sample one texel.
        if (m_pTexture) {
            const SGSize size = m_pTexture->getContentSize();
            initTexCoordsWithRect(SGRect(0, 0, size.width, size.height));
        }
        // Last, because it creates larger GL buffers and copies the finished arrays into them.
        setupVBO();
    } else {
        m_uTotalParticles = total;
    }
    resetSystem();
}

void SGParticleSystemQuad::setBatchNode(SGParticleBatchNode* batchNode) {
    if (m_pBatchNode == batchNode) return;
    // Remembered before the base call so that leaving a batch can be told from joining one.
    // Joining keeps the arrays, though updateQuadWithParticle stops writing to them.
    SGParticleBatchNode* old = m_pBatchNode;
    SGParticleSystem::setBatchNode(batchNode);
    if (!batchNode && old) {
        // Back to drawing itself: own quads, indices and buffers again.
        if (allocateQuadArrays(m_uTotalParticles)) {
            initIndices();
            if (m_pTexture) {
                const SGSize size = m_pTexture->getContentSize();
                initTexCoordsWithRect(SGRect(0, 0, size.width, size.height));
            }
            setupVBO();
        }
    }
}

}  // namespace sg2d
