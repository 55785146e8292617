/*
 * Prepares, sizes and tears down the render target behind the GL view, in one of two modes chosen
 * by the host's providesFramebuffer(). When the host supplies the surface, no GL objects are
 * generated and the size is read from it; otherwise init generates a frame buffer with a colour
 * renderbuffer, and resizeFromLayer gives them storage. A renderer fresh from create() therefore
 * has a backing size of 0x0 until resizeFromLayer succeeds. Init, resize and the destructor each
 * make the host's context current before their GL calls, because object names belong to a context.
 */
#include "engine/platform/SGES2Renderer.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cstdio>

#include "engine/platform/SGCommon.h"
#include "engine/platform/linux/SGGLHost.h"

#ifndef GL_MAX_SAMPLES_APPLE
#define GL_MAX_SAMPLES_APPLE 0x8D57
#endif

namespace sg2d {

// glGetError hands back a recorded error and clears it, so the one printed may stem from any GL
// call since the last check, not just from the place named in where.
void sgReportPendingGLError(const char* where, int line) {
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        std::printf("OpenGL error 0x%04X in %s %d\n", error, where, line);
    }
}

// Zero is GL's name for "no object", and the resize and delete code tests for it to tell which
// objects were generated.
SGES2Renderer::SGES2Renderer()
    : m_backingWidth(0),
      m_backingHeight(0),
      m_samplesToUse(0),
      m_multiSampling(false),
      m_depthFormat(0),
      m_pixelFormat(0),
      m_defaultFramebuffer(0),
      m_colorRenderbuffer(0),
      m_depthBuffer(0),
      m_msaaFramebuffer(0),
      m_msaaColorbuffer(0),
      m_context(nullptr) {}

SGES2Renderer* SGES2Renderer::create(unsigned int depthFormat, unsigned int pixelFormat,
                                     SGGLHost* host, bool multiSampling,
                                     unsigned int requestedSamples) {
    SGES2Renderer* r = new SGES2Renderer();
    if (!r->initWithDepthFormat(depthFormat, pixelFormat, host, multiSampling, requestedSamples)) {
        // Init can fail only before any GL object is generated, so there is nothing but the object
        // itself to give up here.
        r->release();
        return nullptr;
    }
    return r;
}

bool SGES2Renderer::initWithDepthFormat(unsigned int depthFormat, unsigned int pixelFormat,
                                        SGGLHost* host, bool multiSampling,
                                        unsigned int requestedSamples) {
    // Without an explicit host the current one is used; init fails if there is none either.
    if (host == nullptr) {
        host = SGGLHost::getCurrent();
    }
    if (host == nullptr || !host->makeCurrent()) {
        return false;
    }
    m_context = host;
    m_depthFormat = depthFormat;
    m_pixelFormat = pixelFormat;
    m_multiSampling = multiSampling;

    if (!host->providesFramebuffer()) {
        glGenFramebuffers(1, &m_defaultFramebuffer);
        if (m_defaultFramebuffer == 0) {
            SGLog("Can't create default frame buffer");
        }
        glGenRenderbuffers(1, &m_colorRenderbuffer);
        if (m_colorRenderbuffer == 0) {
            SGLog("Can't create default render buffer");
        }
        // The renderbuffer has no storage yet. The attachment refers to the object, so
        // resizeFromLayer can allocate and reallocate storage without attaching it again.
        glBindFramebuffer(GL_FRAMEBUFFER, m_defaultFramebuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_colorRenderbuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  m_colorRenderbuffer);
    }
    if (m_multiSampling) {
        // The APPLE resolve path has no Linux counterpart; multisampling is
        // recorded but renders single-sampled.
        GLint maxSamplesAllowed = 0;
        glGetIntegerv(GL_MAX_SAMPLES_APPLE, &maxSamplesAllowed);
        // A driver that doesn't know this enum records an error and leaves maxSamplesAllowed at 0.
        // Draining the errors keeps the report below from printing it.
        while (glGetError() != GL_NO_ERROR) {
        }
        // The smaller of request and limit wins: 4 requested with a limit of 8 gives 4, and with a
        // limit of 0 gives 0.
        m_samplesToUse = static_cast<int>(requestedSamples) < maxSamplesAllowed
                             ? static_cast<int>(requestedSamples)
                             : maxSamplesAllowed;
    }
    sgReportPendingGLError(
        "-[SGES2Renderer initWithDepthFormat:withPixelFormat:withSharegroup:withMultiSampling:"
        "withNumberOfSamples:]",
        __LINE__);
    return true;
}

// The width and height arguments count only when the renderer owns its frame buffer; with a host
// surface they are ignored, even if zero. Either way the frame buffer to draw into is left bound
// on success.
bool SGES2Renderer::resizeFromLayer(int widthInPixels, int heightInPixels) {
    if (m_context == nullptr || !m_context->makeCurrent()) {
        SGLog("failed to call context");
        return false;
    }
    if (m_context->providesFramebuffer()) {
        // The window's own surface: it has the size the window gives it.
        m_context->getDrawableSize(&m_backingWidth, &m_backingHeight);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        SGLogDebug("SGES2Renderer: surface size: %dx%d", m_backingWidth, m_backingHeight);
        sgReportPendingGLError("-[SGES2Renderer resizeFromLayer:]", __LINE__);
        return true;
    }
    if (widthInPixels <= 0 || heightInPixels <= 0) {
        SGLog("failed to call context");
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_defaultFramebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, m_colorRenderbuffer);
    // Only RGB565 is passed through; any other pixel format, including 0, becomes 8-bit RGBA.
    const GLenum colorFormat = m_pixelFormat == GL_RGB565 ? GL_RGB565 : GL_RGBA8_OES;
    glRenderbufferStorage(GL_RENDERBUFFER, colorFormat, widthInPixels, heightInPixels);
    GLint w = 0;
    GLint h = 0;
    // The size is read back from GL rather than copied from the arguments, and the depth storage
    // below uses it too, since ES 2.0 needs all attachments to have the same dimensions.
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &w);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_HEIGHT, &h);
    m_backingWidth = w;
    m_backingHeight = h;
    SGLogDebug("SGES2Renderer: surface size: %dx%d", m_backingWidth, m_backingHeight);
    sgReportPendingGLError("-[SGES2Renderer resizeFromLayer:]", __LINE__);

    if (m_depthFormat != 0) {
        // The depth buffer is generated on the first resize that needs it; later layouts only
        // respecify its storage under the same name.
        if (m_depthBuffer == 0) {
            glGenRenderbuffers(1, &m_depthBuffer);
            if (m_depthBuffer == 0) {
                SGLog("Can't create depth buffer");
            }
        }
        glBindRenderbuffer(GL_RENDERBUFFER, m_depthBuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, m_depthFormat, m_backingWidth, m_backingHeight);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  m_depthBuffer);
        // A packed format holds depth and stencil in one renderbuffer, so the same object goes on
        // both attachment points.
        if (m_depthFormat == GL_DEPTH24_STENCIL8_OES) {
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                      m_depthBuffer);
        }
        // Puts the colour renderbuffer back as the bound one, so callers find the same binding
        // with or without depth.
        glBindRenderbuffer(GL_RENDERBUFFER, m_colorRenderbuffer);
    }
    sgReportPendingGLError("-[SGES2Renderer resizeFromLayer:]", __LINE__);

    // Completeness can only be judged now that every attachment has storage.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        SGLog("Failed to make complete framebuffer object 0x%X", status);
        return false;
    }
    return true;
}

SGSize SGES2Renderer::backingSize() const {
    return SGSize(static_cast<float>(m_backingWidth), static_cast<float>(m_backingHeight));
}

std::string SGES2Renderer::description() const {
    char buf[96];
    // Only the low 32 bits of the address are printed, enough to tell objects apart in a log but
    // not a full pointer on 64-bit systems.
    std::snprintf(buf, sizeof(buf), "<%s = %08X | size = %ix%i>", "SGES2Renderer",
                  static_cast<unsigned int>(reinterpret_cast<uintptr_t>(this)), m_backingWidth,
                  m_backingHeight);
    return buf;
}

SGES2Renderer::~SGES2Renderer() {
    SGLogDebug("SGES2Renderer: deallocing %s", description().c_str());
    // Only touch GL through a host that is still the live one: a host that
    // went away first has cleared itself as current.
    const bool current = m_context != nullptr && m_context == SGGLHost::getCurrent() &&
                         m_context->makeCurrent();
    if (current) {
        GLint bound = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
        // Unbinds only if this renderer's frame buffer is the bound one, so a target bound by
        // other code stays in place.
        if (m_defaultFramebuffer != 0 && static_cast<GLuint>(bound) == m_defaultFramebuffer) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        }
        if (m_defaultFramebuffer) glDeleteFramebuffers(1, &m_defaultFramebuffer);
        if (m_colorRenderbuffer) glDeleteRenderbuffers(1, &m_colorRenderbuffer);
        if (m_depthBuffer) glDeleteRenderbuffers(1, &m_depthBuffer);
        if (m_msaaColorbuffer) glDeleteRenderbuffers(1, &m_msaaColorbuffer);
        if (m_msaaFramebuffer) glDeleteFramebuffers(1, &m_msaaFramebuffer);
    }
    m_defaultFramebuffer = m_colorRenderbuffer = m_depthBuffer = 0;
    m_msaaColorbuffer = m_msaaFramebuffer = 0;
    // The context belongs to the host, which outlives the renderer.
    m_context = nullptr;
}

}  // namespace sg2d
