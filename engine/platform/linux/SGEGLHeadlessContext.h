// The process's off-screen OpenGL ES 2.0 context (EGL on Mesa).
//
// Created once, on first use, on the main thread: a display on the Mesa
// surfaceless platform (the default display when that platform is missing),
// a config with RGBA8 colour, 24-bit depth and 8-bit stencil, a small pbuffer
// (or no surface at all where only surfaceless contexts exist). The engine
// draws into frame buffer objects of its own, so the pbuffer's size does not
// matter. Used by the headless host and by tests; both share this context.
#pragma once


namespace sg2d {

class SGEGLHeadlessContext {
public:
    // The shared context, made current; null (after a log line) when EGL or
    // ES 2.0 is not available. A failed creation is not retried.
    static SGEGLHeadlessContext* shared();
    // Leaves the thread without the shared context, when it is current, so
    // another API's context (a window's GLX one) can be made current: a
    // thread holds one API's context at a time. The shared context comes
    // back with the next makeCurrent. Creates nothing; true when it was
    // current.
    static bool releaseCurrent();

    ~SGEGLHeadlessContext();

    bool makeCurrent();
    // Waits until every queued GL command has run (the headless "present").
    void finish();
    bool hasSurface() const;

    void* getDisplay() const { return m_display; }
    void* getContext() const { return m_context; }

private:
    SGEGLHeadlessContext() = default;
    bool init();
    void destroy();

    void* m_display = nullptr;
    void* m_context = nullptr;
    void* m_surface = nullptr;
    void* m_config = nullptr;
    bool m_terminateDisplay = false;

};

}  // namespace sg2d
