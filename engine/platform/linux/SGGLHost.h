// The Linux stand-in for the device's GL layer: one interface, two
// backends, each giving a real OpenGL ES 2.0 context with RGBA8 colour,
// 24-bit depth and 8-bit stencil.
//
//   - headless (SGHeadlessGLHost): the off-screen EGL context; the renderer
//     draws into frame buffer objects of its own and "presenting" waits for
//     the frame to finish;
//   - window (SGSDLWindowHost): an SDL2 window whose default frame buffer is
//     drawn into and swapped; its mouse and touch events become engine
//     touches (small ids, pixels), its focus and minimise events and the
//     system's low-memory event become lifecycle calls.
//
// The process has one current host (set by whoever creates it, normally the
// desktop shell); the GL view and renderer use it.
#pragma once

#include <cstdint>

namespace sg2d {

// Receives the window's input, already in view points (y down).
class SGHostEventHandler {
public:
    virtual ~SGHostEventHandler() = default;
    // phase: 0 began, 1 moved, 2 ended, 3 cancelled.
    virtual void onHostTouches(int phase, int count, const intptr_t* ids, const float* xs,
                               const float* ys) = 0;
    // The window gained or lost the input focus.
    virtual void onHostFocus(bool /*gained*/) {}
    // The window was minimised or restored.
    virtual void onHostMinimised(bool /*minimised*/) {}
    // The system is short of memory.
    virtual void onHostLowMemory() {}
};

class SGGLHost {
public:
    virtual ~SGGLHost();

    virtual bool isHeadless() const = 0;
    virtual bool makeCurrent() = 0;
    // Shows the finished frame (window) or waits for it (headless).
    virtual void present() = 0;
    // True when the host's own default frame buffer is the drawing surface.
    virtual bool providesFramebuffer() const = 0;
    // Size of the drawing surface in pixels.
    virtual void getDrawableSize(int* width, int* height) const = 0;
    // The surface in view points (the window's size; the requested size
    // headless).
    virtual void getViewSize(int* width, int* height) const = 0;
    // Pixels per view point.
    virtual float getContentScale() const { return 1.0f; }
    // Delivers pending input; false once the user asked to quit.
    virtual bool pumpEvents(SGHostEventHandler* handler) = 0;

    static SGGLHost* getCurrent();
    // Not owned; null clears.
    static void setCurrent(SGGLHost* host);
    // True when a window system is reachable (DISPLAY or WAYLAND_DISPLAY).
    static bool hasDisplay();
    // Keeps memory freed at the end of a frame for the next one instead of
    // returning it to the kernel (see SGGLHost.cpp). Once per process; every
    // host calls it on creation.
    static void keepFrameMemory();

protected:
    SGGLHost();
};

}  // namespace sg2d
