/*
 * Gives GL tests a common footing: a shared headless context, an off-screen target and pixel
 * read-back. Since the context outlives each test, SetUp first resets the state an earlier test
 * may have left, then creates, binds and clears a new target; TearDown frees it. Reads come from
 * whichever frame buffer is bound, so a test that binds another one must call bind() on its target
 * before reading it again.
 */
#include "tests/support/sg2d/SGTestGL.h"

#include "engine/shaders/SGGLStateCache.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cstdlib>
#include <cstring>

#include "engine/math/kmGLMatrixStack.h"
#include "engine/math/kmMat4.h"
#include "engine/platform/linux/SGEGLHeadlessContext.h"

namespace sg2dtest {

std::ostream& operator<<(std::ostream& os, const RGBA& c) {
    return os << "RGBA(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a)
              << ")";
}

// The limit is inclusive and covers alpha too: at tolerance 2, a red of 253 matches 255 but 252
// does not.
bool nearColor(const RGBA& a, const RGBA& b, int tolerance) {
    return std::abs(int(a.r) - int(b.r)) <= tolerance && std::abs(int(a.g) - int(b.g)) <= tolerance &&
           std::abs(int(a.b) - int(b.b)) <= tolerance && std::abs(int(a.a) - int(b.a)) <= tolerance;
}

bool ensureGLContext() {
    return sg2d::SGEGLHeadlessContext::shared() != nullptr;
}

namespace {
bool hasGLExtension(const char* name) {
    const char* ext = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (ext == nullptr) {
        return false;
    }
    const size_t n = std::strlen(name);
    // A plain strstr hit may lie inside a longer extension name, so it counts only when a space or
    // an end of the string borders it on both sides. Otherwise the search goes on one character
    // further.
    for (const char* p = std::strstr(ext, name); p; p = std::strstr(p + 1, name)) {
        if ((p == ext || p[-1] == ' ') && (p[n] == '\0' || p[n] == ' ')) {
            return true;
        }
    }
    return false;
}
}  // namespace

// Without a context or with a size that is not positive, no GL object is made and ok() stays
// false. Otherwise the new frame buffer is left bound with its viewport set, while the earlier
// renderbuffer binding is put back.
GLRenderTarget::GLRenderTarget(int width, int height) : m_width(width), m_height(height) {
    if (!ensureGLContext() || width <= 0 || height <= 0) {
        return;
    }
    GLint previous = 0;
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &m_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glGenRenderbuffers(1, &m_color);
    glBindRenderbuffer(GL_RENDERBUFFER, m_color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8_OES, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_color);
    // With the packed format one renderbuffer serves both attachments. Without it, depth and
    // stencil get a buffer each and depth has 16 bits; whether the driver accepts that pair shows
    // in the completeness check below.
    if (hasGLExtension("GL_OES_packed_depth_stencil")) {
        glGenRenderbuffers(1, &m_depthStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, m_depthStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  m_depthStencil);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  m_depthStencil);
    } else {
        glGenRenderbuffers(1, &m_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depth);
        glGenRenderbuffers(1, &m_stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, m_stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  m_stencil);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(previous));
    m_ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glViewport(0, 0, width, height);
}

GLRenderTarget::~GLRenderTarget() {
    if (!ensureGLContext()) {
        return;
    }
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    // Only this target's own frame buffer is unbound, so another target bound in the meantime
    // stays in use.
    if (static_cast<GLuint>(bound) == m_fbo) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const GLuint rbs[] = {m_color, m_depthStencil, m_depth, m_stencil};
    for (GLuint rb : rbs) {
        // A name is still 0 when its branch of the constructor did not run, so either the packed
        // buffer or the separate pair is skipped here.
        if (rb != 0) {
            glDeleteRenderbuffers(1, &rb);
        }
    }
    if (m_fbo != 0) {
        glDeleteFramebuffers(1, &m_fbo);
    }
}

void GLRenderTarget::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glViewport(0, 0, m_width, m_height);
}

RGBA readPixel(int x, int y) {
    RGBA c;
    // The zeros remain when GL rejects the read, so the result is then transparent black and the
    // error waits for takeGLError().
    uint8_t px[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    c.r = px[0];
    c.g = px[1];
    c.b = px[2];
    c.a = px[3];
    return c;
}

std::vector<RGBA> readPixels(int x, int y, int width, int height) {
    std::vector<RGBA> out;
    if (width <= 0 || height <= 0) {
        return out;
    }
    std::vector<uint8_t> raw(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    out.resize(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < out.size(); ++i) {
        // Rows run from the bottom up, so the pixel at column 1, row 2 of a rectangle 4 wide is
        // out[2 * 4 + 1], index 9.
        out[i] = RGBA{raw[i * 4], raw[i * 4 + 1], raw[i * 4 + 2], raw[i * 4 + 3]};
    }
    return out;
}

// An empty rectangle gives 0, because readPixels then returns no pixels.
int countPixels(int x, int y, int width, int height, const RGBA& color, int tolerance) {
    int n = 0;
    for (const RGBA& c : readPixels(x, y, width, height)) {
        if (nearColor(c, color, tolerance)) {
            ++n;
        }
    }
    return n;
}

unsigned int takeGLError() {
    GLenum first = GL_NO_ERROR;
    // GL can hold more than one error flag, so reading goes on until none is left while the first
    // is kept. The bound of 16 ends the loop even if glGetError never reports a clean state.
    for (int i = 0; i < 16; ++i) {
        const GLenum e = glGetError();
        if (e == GL_NO_ERROR) {
            break;
        }
        if (first == GL_NO_ERROR) {
            first = e;
        }
    }
    return first;
}

void GLTest::SetUp() {
    ASSERT_TRUE(ensureGLContext()) << "no headless OpenGL ES 2.0 context";
    // Errors left over from earlier code are dropped here, so they are not blamed on this test.
    takeGLError();
    glUseProgram(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Each test starts from a cache that matches the GL state just set.
    sg2d::sgGLInvalidateStateCache();
    m_target = std::make_unique<GLRenderTarget>(targetWidth(), targetHeight());
    ASSERT_TRUE(m_target->ok()) << "off-screen frame buffer incomplete";
    m_target->bind();
    // The clear obeys the colour mask and the scissor test, so both must be reset before it. It
    // also gives the new buffers defined contents, which fresh renderbuffer storage lacks.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GLTest::TearDown() {
    // The target goes first, so errors raised while deleting it are dropped as well. A test that
    // cares about GL errors must call takeGLError() before it ends.
    m_target.reset();
    takeGLError();
}

void GLTest::loadComponentsFrame() {
    sg2d::sgGLInvalidateStateCache();
    kmMat4 ortho;
    // Passing the height as bottom and 0 as top turns y over: in a target 64 high, y = 0 lands on
    // the top edge and y = 64 on the bottom edge. Read-back still counts rows from the bottom, so
    // something drawn at y = 0 is read from row 63.
    kmMat4OrthographicProjection(&ortho, 0, static_cast<float>(targetWidth()), static_cast<float>(targetHeight()), 0,
                                 -1024, 1024);
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLLoadIdentity();
    kmGLLoadMatrix(&ortho);
    // The model view stack is left as the current one, so matrix calls in the test do not touch
    // the projection.
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLLoadIdentity();
}

}  // namespace sg2dtest
