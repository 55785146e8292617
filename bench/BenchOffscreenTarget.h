// The off-screen GL target the drawing benchmarks draw into: a headless host
// with a colour renderbuffer of the given size, an orthographic projection and
// an identity model view. close() also drains the pool and the director the
// benchmark's objects used, so call it after releasing them.
#pragma once

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGDirector.h"
#include "engine/math/kmGLMatrixStack.h"
#include "engine/math/kmMat4.h"
#include "engine/platform/linux/SGGLHost.h"
#include "engine/platform/linux/SGHeadlessGLHost.h"
#include "engine/shaders/SGGLStateCache.h"

namespace benchgl {

class OffscreenTarget {
public:
    // yDown puts y = 0 at the top row, as maps draw.
    bool open(int width, int height, bool yDown = false) {
        m_host = sg2d::SGHeadlessGLHost::create(width, height);
        if (!m_host) return false;
        sg2d::SGGLHost::setCurrent(m_host);
        if (!m_host->makeCurrent()) return false;
        glGenFramebuffers(1, &m_fbo);
        glGenRenderbuffers(1, &m_color);
        glBindRenderbuffer(GL_RENDERBUFFER, m_color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_color);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;
        glViewport(0, 0, width, height);
        sg2d::sgGLInvalidateStateCache();
        kmMat4 ortho;
        if (yDown) {
            kmMat4OrthographicProjection(&ortho, 0, width, height, 0, -1024, 1024);
        } else {
            kmMat4OrthographicProjection(&ortho, 0, width, 0, height, -1024, 1024);
        }
        kmGLMatrixMode(KM_GL_PROJECTION);
        kmGLLoadIdentity();
        kmGLLoadMatrix(&ortho);
        kmGLMatrixMode(KM_GL_MODELVIEW);
        kmGLLoadIdentity();
        return true;
    }

    void close() {
        sg2d::SGPoolManager::sharedPoolManager()->pop();
        if (sg2d::SGDirector* d = sg2d::SGDirector::peekSharedDirector()) d->purgeDirector();
        if (m_fbo) glDeleteFramebuffers(1, &m_fbo);
        if (m_color) glDeleteRenderbuffers(1, &m_color);
        m_fbo = m_color = 0;
        sg2d::SGGLHost::setCurrent(nullptr);
        delete m_host;
        m_host = nullptr;
    }

private:
    sg2d::SGHeadlessGLHost* m_host = nullptr;
    GLuint m_fbo = 0;
    GLuint m_color = 0;
};

}  // namespace benchgl
