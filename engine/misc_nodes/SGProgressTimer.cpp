/*
 * Shows part of a sprite, as a radial sweep or a growing bar, according to a percentage.
 * setPercentage() leads through updateProgress() to updateRadial() or updateBar(), which choose
 * points in a 0..1 square laid over the sprite. vertexFromAlphaPoint() turns those into positions
 * and texture coordinates from the sprite's quad, and draw() submits the resulting array. Changing
 * the sprite or the type drops the array, so nothing is drawn until updateProgress() runs again.
 * Colour and opacity are held by the sprite and copied into the vertices.
 */
#include "engine/misc_nodes/SGProgressTimer.h"

#include <GLES2/gl2.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/base/SGPointExtension.h"
#include "engine/platform/SGCommon.h"
#include "engine/shaders/SGGLProgram.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/sprites/SGSprite.h"
#include "engine/textures/SGTexture2D.h"

namespace sg2d {

namespace {
constexpr float kTwoPi = 6.28318530718f;
}

SGProgressTimer::SGProgressTimer()
    : m_eType(kSGProgressTimerTypeRadial),
      m_fPercentage(0.f),
      m_pSprite(nullptr),
      m_nVertexDataCount(0),
      m_pVertexData(nullptr) {}

SGProgressTimer::~SGProgressTimer() {
    freeVertexData();
    SG_SAFE_RELEASE_NULL(m_pSprite);
}

SGProgressTimer* SGProgressTimer::create(SGSprite* sprite) {
    SGProgressTimer* timer = new SGProgressTimer();
    if (!timer->initWithSprite(sprite)) {
        delete timer;
        return nullptr;
    }
    timer->autorelease();
    return timer;
}

bool SGProgressTimer::initWithSprite(SGSprite* sprite) {
    if (!SGNodeRGBA::init()) return false;
    m_fPercentage = 0.f;
    freeVertexData();
    setAnchorPoint(SGPoint(0.5f, 0.5f));
    m_eType = kSGProgressTimerTypeRadial;
    setMidpoint(SGPoint(0.5f, 0.5f));
    setBarChangeRate(SGPoint(1.f, 1.f));
    setSprite(sprite);
    // The shader is taken from the sprite here. A null sprite is accepted: the init succeeds and
    // draw() returns early.
    if (sprite) setShaderProgram(sprite->getShaderProgram());
    return true;
}

// Pointer and count are cleared together, since updateColor() and draw() use the count as the
// length of the array.
void SGProgressTimer::freeVertexData() {
    std::free(m_pVertexData);
    m_pVertexData = nullptr;
    m_nVertexDataCount = 0;
}

// The old array goes first, so after a failure the pointer is null and the count 0, and callers
// must stop there. The new vertices are zeroed, which makes them transparent until updateColor()
// has run.
bool SGProgressTimer::allocVertexData(int count) {
    freeVertexData();
    m_pVertexData = static_cast<sgV2F_C4B_T2F*>(std::calloc(static_cast<size_t>(count), sizeof(sgV2F_C4B_T2F)));
    if (!m_pVertexData) {
        SGLog("SGProgressTimer: cannot allocate %d vertices", count);
        return false;
    }
    m_nVertexDataCount = count;
    return true;
}

void SGProgressTimer::setSprite(SGSprite* sprite) {
    if (sprite == m_pSprite) return;
    SG_SAFE_RETAIN(sprite);
    SG_SAFE_RELEASE(m_pSprite);
    m_pSprite = sprite;
    if (m_pSprite) setContentSize(m_pSprite->getContentSize());
    // The old vertices were computed from the previous sprite's quad.
    freeVertexData();
}

void SGProgressTimer::setType(int type) {
    if (type == m_eType) return;
    freeVertexData();
    m_eType = type;
    // The two directional bars are presets of the general bar: full height, growing along x from
    // the right or left edge. The other types keep the midpoint and rate already set.
    if (type == kSGProgressTimerTypeBarFromRight) {
        setMidpoint(SGPoint(1.f, 0.f));
        setBarChangeRate(SGPoint(1.f, 0.f));
    } else if (type == kSGProgressTimerTypeBarFromLeft) {
        setMidpoint(SGPoint(0.f, 1.f));
        setBarChangeRate(SGPoint(1.f, 0.f));
    }
}

void SGProgressTimer::setPercentage(float percentage) {
    if (m_fPercentage == percentage) return;
    // The clamped value is what gets stored, so 150 becomes 100.
    m_fPercentage = clampf(percentage, 0.f, 100.f);
    updateProgress();
}

SGPoint SGProgressTimer::getMidpoint() { return m_tMidpoint; }
void SGProgressTimer::setMidpoint(const SGPoint& point) {
    // vertexFromAlphaPoint() maps 0..1 onto the sprite, so a midpoint outside that range would lie
    // outside the quad.
    m_tMidpoint = sgpClamp(point, SGPointZero, SGPoint(1.f, 1.f));
}
SGPoint SGProgressTimer::getBarChangeRate() { return m_tBarChangeRate; }
void SGProgressTimer::setBarChangeRate(const SGPoint& rate) { m_tBarChangeRate = rate; }

const sgColor3B& SGProgressTimer::getColor() {
    if (m_pSprite) return m_pSprite->getColor();
    return SGNodeRGBA::getColor();
}

uint8_t SGProgressTimer::getOpacity() {
    if (m_pSprite) return m_pSprite->getOpacity();
    return SGNodeRGBA::getOpacity();
}

void SGProgressTimer::setColor(const sgColor3B& color) {
    // The sprite holds the colour, and the node's own colour fields are left alone. Without a
    // sprite the call has no effect.
    if (m_pSprite) m_pSprite->setColor(color);
    updateColor();
}

void SGProgressTimer::setOpacity(uint8_t opacity) {
    if (m_pSprite) m_pSprite->setOpacity(opacity);
    updateColor();
}

void SGProgressTimer::updateColor() {
    if (!m_pSprite || !m_pVertexData) return;
    // One corner's colour is used for the whole shape, so a sprite with differing corner colours
    // shows here in a single one.
    const sgColor4B c = m_pSprite->getQuad().tl.colors;
    for (int i = 0; i < m_nVertexDataCount; ++i) m_pVertexData[i].colors = c;
}

void SGProgressTimer::updateProgress() {
    switch (m_eType) {
        case kSGProgressTimerTypeRadial:
            updateRadial();
            break;
        case kSGProgressTimerTypeBar:
        case kSGProgressTimerTypeBarFromLeft:
        case kSGProgressTimerTypeBarFromRight:
            updateBar();
            break;
        default:
            break;
    }
}

// Corners run clockwise from the top right, with y pointing up. updateRadial() relies on this
// order, both to find edges and to fill the fan.
SGPoint SGProgressTimer::boundaryTexCoord(int index) {
    switch (index) {
        case 0: return SGPoint(1.f, 1.f);
        case 1: return SGPoint(1.f, 0.f);
        case 2: return SGPoint(0.f, 0.f);
        case 3: return SGPoint(0.f, 1.f);
        default: return SGPointZero;
    }
}

void SGProgressTimer::vertexFromAlphaPoint(const SGPoint& alpha, sgV2F_C4B_T2F* out) {
    if (!m_pSprite) return;
    const sgV3F_C4B_T2F_Quad& quad = m_pSprite->getQuad();
    SGPoint a = alpha;
    // A rotated texture rectangle swaps the axes of the texture lookup only. Alpha (0.25, 1) then
    // samples at (1, 0.25), while the vertex position still uses (0.25, 1).
    if (m_pSprite->isTextureRectRotated()) a = SGPoint(alpha.y, alpha.x);
    const sgTex2F& tmin = quad.bl.texCoords;
    const sgTex2F& tmax = quad.tr.texCoords;
    out->u = tmin.u + (tmax.u - tmin.u) * a.x;
    out->v = tmin.v + (tmax.v - tmin.v) * a.y;
    const sgVertex3F& pmin = quad.bl.vertices;
    const sgVertex3F& pmax = quad.tr.vertices;
    out->x = pmin.x + (pmax.x - pmin.x) * alpha.x;
    out->y = pmin.y + (pmax.y - pmin.y) * alpha.y;
}

void SGProgressTimer::updateRadial() {
    if (!m_pSprite) return;
    const float alpha = m_fPercentage / 100.f;
    // The angle is the share of the turn still to go: 25% gives three quarters of a full turn.
    const float angle = kTwoPi * (1.f - alpha);
    const SGPoint mid = m_tMidpoint;
    const SGPoint top(mid.x, 1.f);
    const SGPoint sweep = sgpRotateByAngle(top, mid, angle);

    int index = 0;
    SGPoint hit;
    // At both ends the sweep is back at the top, where the first and last edge pieces meet, so the
    // hit is set directly. At 0 the fan has no area; at 1 it passes through the four corners.
    if (alpha == 0.f) {
        hit = top;
        index = 0;
    } else if (alpha == 1.f) {
        hit = top;
        index = 4;
    } else {
        float minT = FLT_MAX;
        for (int i = 0; i <= 4; ++i) {
            // Edge i joins corner i to the one before it: i = 1 is the right edge, 2 the bottom, 3
            // the left, and 0 and 4 are both the top.
            SGPoint edgeStart = boundaryTexCoord(i % 4);
            SGPoint edgeEnd = boundaryTexCoord((i + 3) % 4);
            // The top edge is split at the midpoint: the sweep starts and
            // ends there.
            if (i == 0) {
                // Cuts the top edge down to its part right of the midpoint; the branch for i = 4
                // keeps the part to the left.
                edgeEnd = sgpLerp(edgeStart, edgeEnd, 1.f - mid.x);
            } else if (i == 4) {
                edgeStart = sgpLerp(edgeStart, edgeEnd, 1.f - mid.x);
            }
            float s = 0.f, t = 0.f;
            if (!sgpLineIntersect(edgeStart, edgeEnd, mid, sweep, &s, &t)) continue;
            // s is the position along the edge. The two top pieces lie on one line, so only the
            // range of s tells which of them was hit.
            if ((i == 0 || i == 4) && !(s >= 0.f && s <= 1.f)) continue;
            // t runs from the midpoint towards the sweep point. Negative values lie behind the
            // midpoint, and the smallest remaining one is the first boundary reached.
            if (t >= 0.f && t < minT) {
                minT = t;
                index = i;
            }
        }
        hit = mid + (sweep - mid) * minT;
    }

    // The fan is the midpoint, the top point, the corners already passed and the hit. A hit on the
    // right edge has index 1 and so needs 4 vertices.
    const int count = index + 3;
    bool refill = false;
    if (count != m_nVertexDataCount) {
        if (!allocVertexData(count)) return;
        refill = true;
    }
    // While the hit stays on the same edge the count is unchanged, and only the last vertex is
    // rewritten.
    if (refill) {
        vertexFromAlphaPoint(mid, &m_pVertexData[0]);
        vertexFromAlphaPoint(top, &m_pVertexData[1]);
        for (int i = 0; i < index; ++i) vertexFromAlphaPoint(boundaryTexCoord(i), &m_pVertexData[i + 2]);
    }
    vertexFromAlphaPoint(hit, &m_pVertexData[m_nVertexDataCount - 1]);
    updateColor();
}

void SGProgressTimer::updateBar() {
    if (!m_pSprite) return;
    const float alpha = m_fPercentage / 100.f;
    const SGPoint rate = m_tBarChangeRate;
    // Half the size of the visible box. An axis with rate 1 grows with the percentage and one with
    // rate 0 stays full: rate (1, 0) at 40% gives (0.2, 0.5).
    const SGPoint offset = SGPoint((1.f - rate.x) + alpha * rate.x, (1.f - rate.y) + alpha * rate.y) * 0.5f;
    SGPoint lo = m_tMidpoint - offset;
    SGPoint hi = m_tMidpoint + offset;
    // A box that crosses a border is shifted back inside at the same size. With the midpoint at x
    // = 0, -0.2..0.2 becomes 0..0.4, so the bar grows from the left edge.
    if (lo.x < 0.f) {
        hi.x += -lo.x;
        lo.x = 0.f;
    }
    if (hi.x > 1.f) {
        lo.x -= hi.x - 1.f;
        hi.x = 1.f;
    }
    if (lo.y < 0.f) {
        hi.y += -lo.y;
        lo.y = 0.f;
    }
    if (hi.y > 1.f) {
        lo.y -= hi.y - 1.f;
        hi.y = 1.f;
    }
    // A bar has 4 vertices. An existing array can be reused because setType() frees a radial fan's
    // array, whose size may differ.
    if (!m_pVertexData && !allocVertexData(4)) return;
    // Top left, bottom left, top right, bottom right: the order a triangle strip needs to cover
    // the rectangle.
    vertexFromAlphaPoint(SGPoint(lo.x, hi.y), &m_pVertexData[0]);
    vertexFromAlphaPoint(SGPoint(lo.x, lo.y), &m_pVertexData[1]);
    vertexFromAlphaPoint(SGPoint(hi.x, hi.y), &m_pVertexData[2]);
    vertexFromAlphaPoint(SGPoint(hi.x, lo.y), &m_pVertexData[3]);
    updateColor();
}

void SGProgressTimer::draw() {
    if (!m_pVertexData || !m_pSprite || !m_pShaderProgram) return;
    const sgBlendFunc blend = m_pSprite->getBlendFunc();
    const bool opaque = blend.src == GL_ONE && blend.dst == GL_ZERO;
    sgGLEnable(static_cast<sgGLServerState>(m_eGLServerState | (opaque ? 0 : SG_GL_BLEND)));
    m_pShaderProgram->use();
    m_pShaderProgram->setUniformsForBuiltins();
    sgGLBlendFunc(blend.src, blend.dst);
    sgGLEnableVertexAttribs(kSGVertexAttribFlag_PosColorTex);
    if (SGTexture2D* texture = m_pSprite->getTexture()) {
        texture->bindTextures();
    } else {
        sgGLBindTexture2D(0);
    }
    // With no buffer bound, GL reads the pointers below as addresses in client memory instead of
    // offsets into a buffer.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    const GLsizei stride = sizeof(sgV2F_C4B_T2F);
    const char* base = reinterpret_cast<const char*>(m_pVertexData);
    // The offsets 0, 8 and 12 for position, colour and texture coordinates must match the layout
    // of sgV2F_C4B_T2F.
    glVertexAttribPointer(kSGVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, stride, base);
    glVertexAttribPointer(kSGVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, stride, base + 12);
    glVertexAttribPointer(kSGVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, base + 8);
    // The fan turns around vertex 0, the midpoint; bars use the strip order set in updateBar().
    glDrawArrays(m_eType == kSGProgressTimerTypeRadial ? GL_TRIANGLE_FAN : GL_TRIANGLE_STRIP, 0, m_nVertexDataCount);
    ++g_drawCallCounter;
}

}  // namespace sg2d
