// The process-wide GL state cache: every bind, program switch, blend change
// and vertex-attribute enable of the engine goes through these functions, so
// that a call repeating the current state issues no GL call at all.
//
// GL thread only. The cache trusts that nothing else changes the same state
// behind its back; code that does (or a new context) calls
// sgGLInvalidateStateCache(). Also declares the frame's draw-call counter.
#pragma once

#include <cstdint>

namespace sg2d {

// Fixed vertex attribute indices of every shader program.
enum {
    kSGVertexAttrib_Position = 0,
    kSGVertexAttrib_Color = 1,
    kSGVertexAttrib_TexCoords = 2,
    kSGVertexAttrib_MAX = 3,
};

// Flags of sgGLEnableVertexAttribs.
enum {
    kSGVertexAttribFlag_None = 0,
    kSGVertexAttribFlag_Position = 1 << 0,
    kSGVertexAttribFlag_Color = 1 << 1,
    kSGVertexAttribFlag_TexCoords = 1 << 2,
    kSGVertexAttribFlag_PosColorTex =
        kSGVertexAttribFlag_Position | kSGVertexAttribFlag_Color | kSGVertexAttribFlag_TexCoords,
};

// Server-state bits of sgGLEnable; only blending is tracked.
enum sgGLServerState {
    SG_GL_NONE = 0,
    SG_GL_BLEND = 1 << 3,
};

inline constexpr int kSGMaxActiveTexture = 16;

// Incremented once by every GL draw call of the engine; the director's
// statistics show it and reset it each frame.
extern uint32_t g_drawCallCounter;

void sgGLUseProgram(unsigned int program);
void sgGLDeleteProgram(unsigned int program);
// (GL_ONE, GL_ZERO) turns blending off; any other pair turns it on.
void sgGLBlendFunc(unsigned int sfactor, unsigned int dfactor);
// Binds on the active texture unit.
void sgGLBindTexture2D(unsigned int textureId);
void sgGLBindTexture2DN(unsigned int textureUnit, unsigned int textureId);
void sgGLDeleteTexture(unsigned int textureId);
// GL_TEXTURE0 + n
void sgGLActiveTexture(unsigned int texture);
// A no-op where vertex array objects are unavailable.
void sgGLBindVAO(unsigned int vaoId);
void sgGLEnable(sgGLServerState flags);
void sgGLEnableVertexAttribs(unsigned int flags);
void sgGLInvalidateStateCache();
void sgSetProjectionMatrixDirty();

}  // namespace sg2d
