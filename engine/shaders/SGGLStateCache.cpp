/*
 * Filters GL state changes through one StateCache, created by a function-local static on first
 * use. The binding wrappers compare a request with the cached value, then record it and call GL
 * only when the two differ. That record mirrors GL only while changes pass through these
 * functions, so sgGLInvalidateStateCache drops it and brings the vertex array state back to a
 * known point.
 */
#include "engine/shaders/SGGLStateCache.h"

#include <GLES2/gl2.h>

#include "engine/math/kmGLMatrixStack.h"
#include "engine/shaders/SGGLExtensions.h"

namespace sg2d {

uint32_t g_drawCallCounter = 0;

namespace {

// The signed fields use -1 for unknown, so the next request differs and reaches GL. The fields
// without such a mark start at GL's own initial values: unit 0, vertex array 0, attribute arrays
// disabled.
struct StateCache {
    long currentProgram = -1;
    long blendSrc = -1;
    long blendDst = -1;
    long boundTextures[kSGMaxActiveTexture];
    unsigned int activeTexture = 0;
    // -1: unknown, otherwise the cached blend bit
    int blendEnabled = -1;
    unsigned int vao = 0;
    bool attribEnabled[kSGVertexAttrib_MAX] = {false, false, false};

    // boundTextures has no initialiser of its own, so reset() has to fill it before the first
    // comparison.
    StateCache() { reset(); }
    void reset() {
        currentProgram = -1;
        blendSrc = -1;
        blendDst = -1;
        for (long& t : boundTextures) {
            t = -1;
        }
        activeTexture = 0;
        blendEnabled = -1;
        vao = 0;
        for (bool& a : attribEnabled) {
            a = false;
        }
    }
};

StateCache& cache() {
    static StateCache c;
    return c;
}

void setBlendEnabled(bool on) {
    StateCache& c = cache();
    const int want = on ? 1 : 0;
    if (c.blendEnabled == want) {
        return;
    }
    c.blendEnabled = want;
    if (on) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
}

}  // namespace

void sgGLUseProgram(unsigned int program) {
    StateCache& c = cache();
    if (c.currentProgram != static_cast<long>(program)) {
        c.currentProgram = program;
        glUseProgram(program);
    }
}

void sgGLDeleteProgram(unsigned int program) {
    StateCache& c = cache();
    // GL may hand a deleted name out again. If it stayed cached, sgGLUseProgram would take the new
    // program for the current one and skip the switch.
    if (c.currentProgram == static_cast<long>(program)) {
        c.currentProgram = -1;
    }
    glDeleteProgram(program);
}

void sgGLBlendFunc(unsigned int sfactor, unsigned int dfactor) {
    StateCache& c = cache();
    if (c.blendSrc == static_cast<long>(sfactor) && c.blendDst == static_cast<long>(dfactor)) {
        return;
    }
    c.blendSrc = sfactor;
    c.blendDst = dfactor;
    // With blending off the source replaces the destination, which is what this pair would
    // compute, so glBlendFunc is not needed. The pair is still cached, and the next different pair
    // sends its own factors.
    if (sfactor == GL_ONE && dfactor == GL_ZERO) {
        // Keep the server-state bit in step so a later sgGLEnable sees it.
        c.blendEnabled = -1;
        setBlendEnabled(false);
    } else {
        // Marked unknown so that setBlendEnabled reaches glEnable whatever the cached bit said.
        c.blendEnabled = -1;
        setBlendEnabled(true);
        glBlendFunc(sfactor, dfactor);
    }
}

void sgGLBindTexture2D(unsigned int textureId) {
    sgGLBindTexture2DN(cache().activeTexture, textureId);
}

void sgGLBindTexture2DN(unsigned int textureUnit, unsigned int textureId) {
    StateCache& c = cache();
    if (textureUnit >= static_cast<unsigned int>(kSGMaxActiveTexture)) {
        return;
    }
    // A hit leaves the active unit alone, so a caller cannot count on textureUnit being active
    // afterwards.
    if (c.boundTextures[textureUnit] != static_cast<long>(textureId)) {
        c.boundTextures[textureUnit] = textureId;
        // Selecting the unit here also moves GL's active unit, so the cache
        // follows it; otherwise a later sgGLActiveTexture could be skipped.
        if (c.activeTexture != textureUnit) {
            c.activeTexture = textureUnit;
        }
        glActiveTexture(GL_TEXTURE0 + textureUnit);
        glBindTexture(GL_TEXTURE_2D, textureId);
    }
}

void sgGLDeleteTexture(unsigned int textureId) {
    StateCache& c = cache();
    if (c.boundTextures[c.activeTexture] == static_cast<long>(textureId)) {
        c.boundTextures[c.activeTexture] = -1;
    }
    glDeleteTextures(1, &textureId);
}

void sgGLActiveTexture(unsigned int texture) {
    StateCache& c = cache();
    // GL_TEXTURE0 + 3 gives unit 3. A plain 3 wraps round to a huge unsigned value, which the
    // range check below turns away.
    const unsigned int unit = texture - GL_TEXTURE0;
    if (unit >= static_cast<unsigned int>(kSGMaxActiveTexture)) {
        return;
    }
    if (c.activeTexture != unit) {
        c.activeTexture = unit;
        glActiveTexture(texture);
    }
}

void sgGLBindVAO(unsigned int vaoId) {
    StateCache& c = cache();
    if (c.vao != vaoId) {
        c.vao = vaoId;
        SGGLExtensions::bindVertexArray(vaoId);
    }
}

void sgGLEnable(sgGLServerState flags) {
    setBlendEnabled((flags & SG_GL_BLEND) != 0);
}

void sgGLEnableVertexAttribs(unsigned int flags) {
    StateCache& c = cache();
    // Attribute enables of the default vertex array are what is cached.
    sgGLBindVAO(0);
    for (int i = 0; i < kSGVertexAttrib_MAX; ++i) {
        // Bit i stands for attribute index i: flags 5 (position and texture coordinates) enables
        // arrays 0 and 2 and disables array 1.
        const bool want = (flags & (1u << i)) != 0;
        if (want != c.attribEnabled[i]) {
            c.attribEnabled[i] = want;
            if (want) {
                glEnableVertexAttribArray(i);
            } else {
                glDisableVertexAttribArray(i);
            }
        }
    }
}

void sgGLInvalidateStateCache() {
    kmGLFreeAll();
    cache().reset();
    // The reset cache says "no attribute array enabled"; make GL agree, or an
    // array left enabled elsewhere would be read from a stale pointer.
    SGGLExtensions::bindVertexArray(0);
    for (int i = 0; i < kSGVertexAttrib_MAX; ++i) glDisableVertexAttribArray(i);
}

void sgSetProjectionMatrixDirty() {}

}  // namespace sg2d
