/*
 * Creates one off-screen OpenGL ES 2.0 context for the process and makes it current on request.
 * The first call to shared tries to build it, and later calls reuse that result, whether context
 * or null. Building prefers a small pbuffer surface and falls back to a context without a surface
 * where the driver allows one. The handles double as state: a null display means nothing is left
 * to destroy, and a null surface means the context runs surfaceless.
 */
#include "engine/platform/linux/SGEGLHeadlessContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstring>

#include "engine/platform/SGCommon.h"

namespace sg2d {

namespace {

// Looks for a whole name in a space-separated list. A plain strstr would also find "EGL_foo"
// inside "EGL_foo_bar", so both ends must be a space or the edge of the list; after a partial hit
// the search goes on one character further.
bool hasExtension(const char* list, const char* name) {
    if (list == nullptr) {
        return false;
    }
    const size_t n = std::strlen(name);
    for (const char* p = std::strstr(list, name); p != nullptr; p = std::strstr(p + 1, name)) {
        const bool startOk = (p == list) || p[-1] == ' ';
        const bool endOk = p[n] == '\0' || p[n] == ' ';
        if (startOk && endOk) {
            return true;
        }
    }
    return false;
}

EGLDisplay openDisplay() {
    // Asking without a display yields the client extensions, or null where EGL does not support
    // that query; hasExtension takes null as "not there".
    const char* clientExt = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (hasExtension(clientExt, "EGL_MESA_platform_surfaceless")) {
        // An extension function need not be exported by the EGL library, so its address is looked
        // up at run time. A missing address or a refused display falls through to the default
        // display.
        auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay != nullptr) {
            EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY,
                                              nullptr);
            if (d != EGL_NO_DISPLAY) {
                return d;
            }
        }
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

// Kept until the process ends and never terminated: unloading the driver
// at exit would leave its own allocations without a module name, so leak
// reports could no longer tell them from ours.
SGEGLHeadlessContext* s_instance = nullptr;

}  // namespace

// A failed attempt is remembered too, so later calls return null without trying the driver again.
SGEGLHeadlessContext* SGEGLHeadlessContext::shared() {
    static bool tried = false;
    if (!tried) {
        tried = true;
        SGEGLHeadlessContext* ctx = new SGEGLHeadlessContext();
        if (ctx->init()) {
            s_instance = ctx;
        } else {
            delete ctx;
        }
    }
    // Done on each call, because other code may have made a different context current, or none,
    // since the last one.
    if (s_instance != nullptr) {
        s_instance->makeCurrent();
    }
    return s_instance;
}

// Unbinds only if this context is the calling thread's current one, so a context belonging to
// someone else stays bound.
bool SGEGLHeadlessContext::releaseCurrent() {
    if (s_instance == nullptr || s_instance->m_context == nullptr || eglGetCurrentContext() != s_instance->m_context) {
        return false;
    }
    if (!eglMakeCurrent(s_instance->m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT)) {
        SGLog("EGL: releasing the headless context failed (error 0x%04X)", eglGetError());
    }
    return true;
}

SGEGLHeadlessContext::~SGEGLHeadlessContext() {
    destroy();
}

// Each step needs the one before it. Once m_display is set, a failing step calls destroy, which
// undoes just what has been stored so far; the delete in shared then finds nothing left to do.
bool SGEGLHeadlessContext::init() {
    EGLDisplay display = openDisplay();
    if (display == EGL_NO_DISPLAY) {
        SGLog("EGL: no display (error 0x%04X)", eglGetError());
        return false;
    }
    EGLint major = 0;
    EGLint minor = 0;
    if (!eglInitialize(display, &major, &minor)) {
        SGLog("EGL: eglInitialize failed (error 0x%04X)", eglGetError());
        return false;
    }
    // Stored only after eglInitialize succeeded, so destroy never terminates a display that was
    // not initialised here.
    m_display = display;
    m_terminateDisplay = true;
    // eglCreateContext makes a context for the API bound at that moment, so this has to come
    // first.
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        SGLog("EGL: OpenGL ES API not available (error 0x%04X)", eglGetError());
        destroy();
        return false;
    }

    const EGLint pbufferAttribs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                     EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                     EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8,
                                     EGL_ALPHA_SIZE, 8, EGL_DEPTH_SIZE, 24, EGL_STENCIL_SIZE, 8,
                                     EGL_NONE};
    const EGLint anyAttribs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                 EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8,
                                 EGL_ALPHA_SIZE, 8, EGL_DEPTH_SIZE, 24, EGL_STENCIL_SIZE, 8,
                                 EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglChooseConfig reports success even when nothing matches, so the count must be tested as
    // well.
    bool pbuffer = eglChooseConfig(display, pbufferAttribs, &config, 1, &count) && count > 0;
    // The second list does not ask for pbuffer support. A config found this way skips the surface
    // below, so it works only with the surfaceless extension.
    if (!pbuffer) {
        count = 0;
        if (!eglChooseConfig(display, anyAttribs, &config, 1, &count) || count == 0) {
            SGLog("EGL: no RGBA8 / depth 24 / stencil 8 ES 2.0 config");
            destroy();
            return false;
        }
    }
    m_config = config;

    const EGLint contextAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttribs);
    if (context == EGL_NO_CONTEXT) {
        SGLog("EGL: cannot create an ES 2.0 context (error 0x%04X)", eglGetError());
        destroy();
        return false;
    }
    m_context = context;

    // A surface that cannot be created is no failure yet: m_surface stays null and the next test
    // decides whether the context can do without one.
    if (pbuffer) {
        const EGLint surfaceAttribs[] = {EGL_WIDTH, 16, EGL_HEIGHT, 16, EGL_NONE};
        EGLSurface surface = eglCreatePbufferSurface(display, config, surfaceAttribs);
        if (surface != EGL_NO_SURFACE) {
            m_surface = surface;
        }
    }
    if (m_surface == nullptr &&
        !hasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) {
        SGLog("EGL: neither a pbuffer nor a surfaceless context is possible");
        destroy();
        return false;
    }
    // Must succeed before the log line, since glGetString needs a current context.
    if (!makeCurrent()) {
        destroy();
        return false;
    }
    SGLog("EGL: headless %s context (%s, %s)", m_surface ? "pbuffer" : "surfaceless",
          reinterpret_cast<const char*>(glGetString(GL_VERSION)),
          reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return true;
}

// Returns early when the context is already current, which spares the rebind when shared is called
// often. False before init has a context, after destroy, or when EGL refuses.
bool SGEGLHeadlessContext::makeCurrent() {
    if (m_display == nullptr || m_context == nullptr) {
        return false;
    }
    if (eglGetCurrentContext() == m_context) {
        return true;
    }
    EGLSurface surface = m_surface ? static_cast<EGLSurface>(m_surface) : EGL_NO_SURFACE;
    if (!eglMakeCurrent(m_display, surface, surface, m_context)) {
        SGLog("EGL: eglMakeCurrent failed (error 0x%04X)", eglGetError());
        return false;
    }
    return true;
}

// Blocks until the commands issued so far are complete; it acts on whichever context is current on
// this thread.
void SGEGLHeadlessContext::finish() {
    glFinish();
}

bool SGEGLHeadlessContext::hasSurface() const {
    return m_surface != nullptr;
}

// May be called repeatedly, and after an init that stopped halfway: null handles are skipped, and
// the display is nulled last to mark the work as done.
void SGEGLHeadlessContext::destroy() {
    if (m_display == nullptr) {
        return;
    }
    // Unbound first, because EGL puts off destroying a context or surface for as long as it is
    // current.
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (m_surface != nullptr) {
        eglDestroySurface(m_display, m_surface);
        m_surface = nullptr;
    }
    if (m_context != nullptr) {
        eglDestroyContext(m_display, m_context);
        m_context = nullptr;
    }
    if (m_terminateDisplay) {
        eglTerminate(m_display);
    }
    eglReleaseThread();
    m_display = nullptr;
}

}  // namespace sg2d
