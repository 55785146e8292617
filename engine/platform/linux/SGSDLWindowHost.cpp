/*
 * Opens an SDL window with its own ES 2.0 context and turns SDL's event queue into handler calls.
 * create brings up the video subsystem, the window and the context in that order and undoes the
 * earlier steps when a later one fails; the destructor takes them down in reverse. The shared
 * off-screen context is released before the window's context is created, bound or dropped.
 * pumpEvents tracks the mouse button and the finger ids between calls, which is what gives a touch
 * one id from start to end.
 */
#include "engine/platform/linux/SGSDLWindowHost.h"

#include <SDL2/SDL.h>

#include <cstdlib>

#include "engine/platform/SGCommon.h"
#include "engine/platform/keyboard/SGGLViewTextInput.h"
#include "engine/platform/linux/SGEGLHeadlessContext.h"

namespace sg2d {

namespace {
// The mouse is one finger with a fixed platform id.
constexpr intptr_t kMouseTouchId = 1;

// Reports a failure in one place only: in the caller's string when there is one, otherwise in the
// log.
void fail(std::string* error, const std::string& text) {
    if (error != nullptr) {
        *error = text;
    } else {
        SGLogError("host: %s", text.c_str());
    }
}
// Left to itself SDL tries every driver it has, down to "offscreen", which
// opens a window nobody sees; and a Wayland attempt without a compositor
// prints its own complaint. Only the window systems the environment names
// are tried, unless the user chose one with SDL_VIDEODRIVER.
bool initVideo() {
    // The user's choice is final: if that driver fails, no other one is tried.
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    if (chosen != nullptr && *chosen != '\0') {
        return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* x11 = std::getenv("DISPLAY");
    std::string firstError;
    bool ok = false;
    // With both variables set, Wayland is tried first and X11 only if it fails. An unset or empty
    // variable leaves a null entry, which the loop skips.
    for (const char* driver : {(wayland && *wayland) ? "wayland" : nullptr, (x11 && *x11) ? "x11" : nullptr}) {
        if (driver == nullptr) {
            continue;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            ok = true;
            break;
        }
        // A second attempt would overwrite SDL's error text, so the message of the first driver
        // tried is kept.
        if (firstError.empty()) {
            firstError = SDL_GetError();
        }
    }
    // The hint is process-wide; clearing it keeps this choice from binding a later video start.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
    if (!ok) {
        // create reads the reason through SDL_GetError, so the saved text is put back there. When
        // the loop tried nothing, the message says that no window system was named.
        SDL_SetError("%s", firstError.empty() ? "no window system named by DISPLAY or WAYLAND_DISPLAY"
                                              : firstError.c_str());
    }
    return ok;
}
}  // namespace

SGSDLWindowHost* SGSDLWindowHost::create(const char* title, int width, int height,
                                         std::string* error) {
    if (width <= 0 || height <= 0) {
        fail(error, "window size " + std::to_string(width) + "x" + std::to_string(height) + " refused");
        return nullptr;
    }
    if (!initVideo()) {
        fail(error, std::string("SDL video unavailable: ") + SDL_GetError());
        return nullptr;
    }
    // SDL reads these settings when it creates the window and the context, so they have to come
    // after the video start and before SDL_CreateWindow. The colour, depth and stencil sizes are
    // minimums, not exact requests.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    // The off-screen context an earlier host or a test left current: a
    // thread holds one API's context at a time, so SDL's GLX probe of the
    // new window would fail with BadAccess over it.
    SGEGLHeadlessContext::releaseCurrent();
    SDL_Window* window = SDL_CreateWindow(title ? title : "quorvel", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        // The text is composed before the clean-up, because further SDL calls may replace the
        // error.
        fail(error, std::string("cannot open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        fail(error, std::string("cannot create an ES 2.0 context: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // One swap per display refresh. The result is not checked: a driver that refuses vsync still
    // yields a host.
    SDL_GL_SetSwapInterval(1);
    SGSDLWindowHost* host = new SGSDLWindowHost();
    host->m_window = window;
    host->m_context = context;
    host->makeCurrent();
    return host;
}

SGSDLWindowHost::~SGSDLWindowHost() {
    // Letting go of the window's context goes through GLX too.
    SGEGLHeadlessContext::releaseCurrent();
    // The context is unbound before it is deleted, and it goes before the window it was made for.
    if (m_context != nullptr) {
        SDL_GL_MakeCurrent(static_cast<SDL_Window*>(m_window), nullptr);
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context));
    }
    if (m_window != nullptr) {
        SDL_DestroyWindow(static_cast<SDL_Window*>(m_window));
    }
    // Pairs with the SDL_InitSubSystem of create. SDL counts these calls, so video stays up while
    // another user holds it.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SGSDLWindowHost::makeCurrent() {
    if (SGEGLHeadlessContext::releaseCurrent()) {
        // SDL still takes its context for the current one and would skip
        // the bind: it is told otherwise first.
        SDL_GL_MakeCurrent(static_cast<SDL_Window*>(m_window), nullptr);
    }
    if (SDL_GL_MakeCurrent(static_cast<SDL_Window*>(m_window),
                           static_cast<SDL_GLContext>(m_context)) != 0) {
        SGLog("host: SDL_GL_MakeCurrent failed: %s", SDL_GetError());
        return false;
    }
    return true;
}

void SGSDLWindowHost::present() {
    // With vsync on, this can block until the next refresh and so paces the frame loop.
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(m_window));
}

void SGSDLWindowHost::getDrawableSize(int* width, int* height) const {
    int w = 0;
    int h = 0;
    // SDL fills locals, so a caller may pass null for the side it does not need, as
    // getContentScale does.
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(m_window), &w, &h);
    if (width) *width = w;
    if (height) *height = h;
}

void SGSDLWindowHost::getViewSize(int* width, int* height) const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(static_cast<SDL_Window*>(m_window), &w, &h);
    if (width) *width = w;
    if (height) *height = h;
}

float SGSDLWindowHost::getContentScale() const {
    int vw = 0;
    int dw = 0;
    getViewSize(&vw, nullptr);
    getDrawableSize(&dw, nullptr);
    // The widths alone decide: 1600 pixels across an 800-point window give 2.0. A zero width on
    // either side yields 1, which also avoids dividing by zero.
    return vw > 0 && dw > 0 ? static_cast<float>(dw) / static_cast<float>(vw) : 1.0f;
}

intptr_t SGSDLWindowHost::idForFinger(long long fingerId) {
    auto it = m_fingerIds.find(fingerId);
    if (it != m_fingerIds.end()) {
        return it->second;
    }
    const intptr_t id = m_nextFingerId++;
    m_fingerIds.emplace(fingerId, id);
    return id;
}

// Drains the queue without waiting for new events. A quit request only changes the result; events
// queued behind it are still delivered. With a null handler nothing is called, but the button and
// finger state is still updated.
bool SGSDLWindowHost::pumpEvents(SGHostEventHandler* handler) {
    // The keys reach the forms through the text input's watch, typing or not.
    SGGLViewTextInput::sharedTextInput()->installSDLWatch();
    bool keepRunning = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                keepRunning = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION: {
                // SDL also makes mouse events out of touches and marks them with this id; passing
                // them on would report one finger twice. The id sits in a different union member
                // for motion and for buttons, hence the choice by type.
                if (e.type == SDL_MOUSEMOTION ? e.motion.which == SDL_TOUCH_MOUSEID
                                              : e.button.which == SDL_TOUCH_MOUSEID) {
                    break;  // the touch events below already carry it
                }
                int phase = -1;
                float x = 0;
                float y = 0;
                if (e.type == SDL_MOUSEMOTION) {
                    // A pointer hovering with the button up is not a touch.
                    if (!m_mouseDown) {
                        break;
                    }
                    phase = 1;
                    x = static_cast<float>(e.motion.x);
                    y = static_cast<float>(e.motion.y);
                } else {
                    if (e.button.button != SDL_BUTTON_LEFT) {
                        break;
                    }
                    const bool down = e.type == SDL_MOUSEBUTTONDOWN;
                    // Drops a change that brings nothing new, such as the button release arriving
                    // after a focus loss has already cancelled the touch. The handler thus gets no
                    // "ended" for a touch that is over.
                    if (down == m_mouseDown) {
                        break;
                    }
                    m_mouseDown = down;
                    phase = down ? 0 : 2;
                    // Mouse positions already are window points and need no scaling, unlike finger
                    // positions.
                    x = static_cast<float>(e.button.x);
                    y = static_cast<float>(e.button.y);
                }
                if (handler != nullptr) {
                    const intptr_t id = kMouseTouchId;
                    handler->onHostTouches(phase, 1, &id, &x, &y);
                }
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int vw = 0;
                int vh = 0;
                getViewSize(&vw, &vh);
                // SDL gives finger positions as fractions of the window: 0.25 in an 800-point
                // window becomes x = 200.
                const float x = e.tfinger.x * static_cast<float>(vw);
                const float y = e.tfinger.y * static_cast<float>(vh);
                const intptr_t id = idForFinger(static_cast<long long>(e.tfinger.fingerId));
                const int phase = e.type == SDL_FINGERDOWN ? 0 : (e.type == SDL_FINGERMOTION ? 1 : 2);
                if (handler != nullptr) {
                    handler->onHostTouches(phase, 1, &id, &x, &y);
                }
                // Forgotten only after the handler call, so that the "ended" phase still carries
                // the finger's id.
                if (e.type == SDL_FINGERUP) {
                    m_fingerIds.erase(static_cast<long long>(e.tfinger.fingerId));
                }
                break;
            }
            case SDL_WINDOWEVENT:
                // A touch held while the focus goes is cancelled before the
                // application hears that it is no longer active.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && m_mouseDown) {
                    m_mouseDown = false;
                    if (handler != nullptr) {
                        const intptr_t id = kMouseTouchId;
                        // The cancel carries 0, 0 rather than the last pointer position; the id
                        // tells which touch it ends.
                        const float x = 0;
                        const float y = 0;
                        handler->onHostTouches(3, 1, &id, &x, &y);
                    }
                }
                dispatchLifecycleEvent(e, handler);
                break;
            case SDL_APP_LOWMEMORY:
                dispatchLifecycleEvent(e, handler);
                break;
            default:
                break;
        }
    }
    return keepRunning;
}

// Uses no host state, so it works on a hand-made event without a window. The result tells whether
// a handler method was called; pumpEvents ignores it.
bool SGSDLWindowHost::dispatchLifecycleEvent(const SDL_Event& e, SGHostEventHandler* handler) {
    if (handler == nullptr) {
        return false;
    }
    if (e.type == SDL_APP_LOWMEMORY) {
        handler->onHostLowMemory();
        return true;
    }
    if (e.type != SDL_WINDOWEVENT) {
        return false;
    }
    // Moves, resizes and the like fall to the default. Closing the last window reaches pumpEvents
    // separately, as SDL_QUIT.
    switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: handler->onHostFocus(true); return true;
        case SDL_WINDOWEVENT_FOCUS_LOST: handler->onHostFocus(false); return true;
        case SDL_WINDOWEVENT_MINIMIZED: handler->onHostMinimised(true); return true;
        case SDL_WINDOWEVENT_RESTORED: handler->onHostMinimised(false); return true;
        default: return false;
    }
}

}  // namespace sg2d
