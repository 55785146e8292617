#include "engine/draw/SGPixelGridScope.h"

#include <GLES2/gl2.h>

#include <cmath>

#include "engine/math/kmGLMatrixStack.h"
#include "engine/math/kmMat4.h"
#include "engine/shaders/SGGLStateCache.h"

namespace sg2d {

namespace {

// A position this close to a pixel centre is taken as on it, and a scale
// this close to one as one: the matrices carry float rounding from the
// nodes' transforms.
constexpr float kOnCentre = 1.0f / 512;
constexpr float kUnitScale = 1.0f / 4096;

// The grid edge for a quad edge at device position p. A pixel centre on a
// texel edge samples the texel that begins there in the texture: the one
// on the far side when texture coordinates grow with the device axis, the
// near one when they shrink.
float gridEdge(float p, bool texelsGrowWithAxis) {
    return texelsGrowWithAxis ? std::ceil(p - 0.5f - kOnCentre) : std::floor(p + 0.5f + kOnCentre);
}

// The move along one axis, in local units: only an axis drawn one to one
// moves.
float axisMove(float p, float perUnit, bool texelsGrowWithAxis) {
    if (std::fabs(std::fabs(perUnit) - 1.0f) > kUnitScale) return 0.0f;
    return (gridEdge(p, texelsGrowWithAxis) - p) / perUnit;
}

}  // namespace

SGPixelGridScope::SGPixelGridScope(const SGPoint& at, bool firstRowAtTop, unsigned int textureName) {
    kmGLPushMatrix();
    if (textureName == 0) return;
    sgGLBindTexture2D(textureName);
    GLint magnify = GL_LINEAR;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magnify);
    if (magnify != GL_NEAREST) return;
    kmMat4 projection, modelView, mvp;
    kmGLGetMatrix(KM_GL_PROJECTION, &projection);
    kmGLGetMatrix(KM_GL_MODELVIEW, &modelView);
    kmMat4Multiply(&mvp, &projection, &modelView);
    const float* m = mvp.mat;
    const bool flat = m[3] == 0.0f && m[7] == 0.0f && m[11] == 0.0f && m[15] == 1.0f;
    if (!flat || m[1] != 0.0f || m[4] != 0.0f || m[0] == 0.0f || m[5] == 0.0f) return;
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (viewport[2] <= 0 || viewport[3] <= 0) return;
    // Device pixels per local unit, and the corner in device pixels.
    const float perX = m[0] * viewport[2] * 0.5f;
    const float perY = m[5] * viewport[3] * 0.5f;
    const float x = viewport[0] + (m[0] * at.x + m[12] + 1.0f) * viewport[2] * 0.5f;
    const float y = viewport[1] + (m[5] * at.y + m[13] + 1.0f) * viewport[3] * 0.5f;
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    if (std::fabs(perX) < 1.0f - kUnitScale || std::fabs(perY) < 1.0f - kUnitScale) {
        GLint minify = GL_LINEAR;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minify);
        if (minify == GL_NEAREST) {
            m_texture = textureName;
            m_smoothed = true;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        }
    }
    // Texture columns grow with local x; rows grow down local y from a
    // first row at the top, up it from one at the bottom.
    const bool rowsGrowWithY = firstRowAtTop ? perY < 0 : perY > 0;
    m_move = SGPoint(axisMove(x, perX, perX > 0), axisMove(y, perY, rowsGrowWithY));
    if (m_move.x != 0.0f || m_move.y != 0.0f) kmGLTranslatef(m_move.x, m_move.y, 0);
}

SGPixelGridScope::~SGPixelGridScope() {
    if (m_smoothed) {
        sgGLBindTexture2D(m_texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    }
    kmGLPopMatrix();
}

}  // namespace sg2d
