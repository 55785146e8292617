// The desktop backend of SGGLHost: an SDL2 window with an OpenGL ES 2.0
// context (RGBA8, depth 24, stencil 8), drawn into its default frame buffer
// and swapped once per frame with vsync. The left mouse button and touch
// fingers become engine touches; focus lost and gained, minimise and
// restore, and the system's low-memory event go to the handler's lifecycle
// calls; closing the window asks to quit.
#pragma once

#include <string>

#include <map>

#include "engine/platform/linux/SGGLHost.h"

union SDL_Event;

namespace sg2d {

class SGSDLWindowHost : public SGGLHost {
public:
    // Null (after a log line) when no window or ES 2.0 context can be made.
    // With `error`, a failure is described there instead of logged.
    static SGSDLWindowHost* create(const char* title, int width, int height,
                                   std::string* error = nullptr);
    ~SGSDLWindowHost() override;

    bool isHeadless() const override { return false; }
    bool makeCurrent() override;
    void present() override;
    bool providesFramebuffer() const override { return true; }
    void getDrawableSize(int* width, int* height) const override;
    void getViewSize(int* width, int* height) const override;
    float getContentScale() const override;
    bool pumpEvents(SGHostEventHandler* handler) override;

    // Hands a focus, minimise/restore or low-memory event to the handler;
    // false (nothing called) for any other event.
    static bool dispatchLifecycleEvent(const SDL_Event& event, SGHostEventHandler* handler);

private:
    SGSDLWindowHost() = default;
    intptr_t idForFinger(long long fingerId);

    void* m_window = nullptr;
    void* m_context = nullptr;
    bool m_mouseDown = false;
    std::map<long long, intptr_t> m_fingerIds;
    intptr_t m_nextFingerId = 2;
};

}  // namespace sg2d
