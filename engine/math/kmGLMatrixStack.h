// The GL-style matrix stack the engine draws with: three stacks (model-view,
// projection, texture), one of them current. Each stack starts with the
// identity on top. Main thread only.
//
//   kmGLMatrixMode(KM_GL_MODELVIEW);
//   kmGLPushMatrix();
//   kmGLTranslatef(x, y, 0);   // post-multiplies the top, like glTranslatef
//   ... draw ...
//   kmGLPopMatrix();
//
// Popping the last matrix of a stack, or pushing past kKmGLMaxStackDepth,
// is refused with a log line and leaves the stack as it was.
#pragma once

#include "engine/math/kmMat4.h"

typedef unsigned int kmGLEnum;

#define KM_GL_MODELVIEW 0x1700
#define KM_GL_PROJECTION 0x1701
#define KM_GL_TEXTURE 0x1702

inline constexpr int kKmGLMaxStackDepth = 1024;

void kmGLMatrixMode(kmGLEnum mode);
kmGLEnum kmGLGetMatrixMode();
void kmGLPushMatrix();
void kmGLPopMatrix();
void kmGLLoadIdentity();
void kmGLLoadMatrix(const kmMat4* pIn);
// top = top * pIn
void kmGLMultMatrix(const kmMat4* pIn);
void kmGLTranslatef(float x, float y, float z);
// Degrees about the axis (x, y, z).
void kmGLRotatef(float angle, float x, float y, float z);
void kmGLScalef(float x, float y, float z);
// Copies the top of the given stack; an unknown mode gives the identity.
void kmGLGetMatrix(kmGLEnum mode, kmMat4* pOut);
// Depth of the given stack (1 when only the base matrix is there).
int kmGLGetStackDepth(kmGLEnum mode);
// Drops every stack back to a single identity and frees their storage.
void kmGLFreeAll();
