// Owns the GL surface behind the GL view: the host's OpenGL ES 2.0 context
// (the "context" here) and, headless, the frame buffer objects that are
// drawn into: a colour renderbuffer, an optional depth (and stencil)
// renderbuffer and the optional multisampled pair. In a window the host's
// default frame buffer is the surface and only its size is read.
#pragma once

#include <string>

#include "engine/base/SGObject.h"
#include "engine/base/SGSize.h"

namespace sg2d {

class SGGLHost;

class SGES2Renderer : public SGObject {
public:
    SGES2Renderer();
    ~SGES2Renderer() override;

    // Null when the host cannot give a current context.
    static SGES2Renderer* create(unsigned int depthFormat, unsigned int pixelFormat,
                                 SGGLHost* sharegroupHost, bool multiSampling,
                                 unsigned int requestedSamples);
    bool initWithDepthFormat(unsigned int depthFormat, unsigned int pixelFormat,
                             SGGLHost* host, bool multiSampling, unsigned int requestedSamples);
    // Allocates the surface at the layer's size in pixels (run on every
    // layout). False when the frame buffer is incomplete.
    bool resizeFromLayer(int widthInPixels, int heightInPixels);

    SGGLHost* context() const { return m_context; }
    unsigned int defaultFrameBuffer() const { return m_defaultFramebuffer; }
    unsigned int defaultFramebuffer() const { return m_defaultFramebuffer; }
    unsigned int colorRenderBuffer() const { return m_colorRenderbuffer; }
    unsigned int colorRenderbuffer() const { return m_colorRenderbuffer; }
    unsigned int depthBuffer() const { return m_depthBuffer; }
    unsigned int msaaFrameBuffer() const { return m_msaaFramebuffer; }
    unsigned int msaaFramebuffer() const { return m_msaaFramebuffer; }
    unsigned int msaaColorBuffer() const { return m_msaaColorbuffer; }
    unsigned int msaaColorbuffer() const { return m_msaaColorbuffer; }
    int samplesToUse() const { return m_samplesToUse; }
    bool isMultiSampling() const { return m_multiSampling; }
    SGSize backingSize() const;
    std::string description() const;

private:
    int m_backingWidth;
    int m_backingHeight;
    int m_samplesToUse;
    bool m_multiSampling;
    unsigned int m_depthFormat;
    unsigned int m_pixelFormat;
    unsigned int m_defaultFramebuffer;
    unsigned int m_colorRenderbuffer;
    unsigned int m_depthBuffer;
    unsigned int m_msaaFramebuffer;
    unsigned int m_msaaColorbuffer;
    SGGLHost* m_context;
};

// Prints "OpenGL error 0x%04X in %s %d\n" when GL has an error pending.
void sgReportPendingGLError(const char* where, int line);

}  // namespace sg2d
