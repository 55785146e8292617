/*
 * Takes the desktop application from launch to termination. A launch builds and sizes the GL view,
 * then starts the frame loop through the given launch callback or, without one, through the shared
 * application object. Afterwards window focus and minimise events become active and background
 * transitions, which pause or resume the director and stop or start its animation. Two flags,
 * m_active and m_background, record the current state so that repeated or reordered window events
 * do not run a transition twice. The memory warning and URL handlers belong to the process, not to
 * one controller.
 */
#include "engine/platform/linux/AppController.h"

#include <string>

#include "engine/base/SGDirector.h"
#include "engine/platform/EAGLView.h"
#include "engine/platform/SGApplication.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGDirectorCaller.h"
#include "engine/platform/SGEGLView.h"
#include "engine/platform/SGImage.h"
#include "engine/platform/linux/SGGLHost.h"
#include "engine/platform/linux/SGUrlOpener.h"

namespace sg2d {

namespace {

// Set at the end of a successful launch, so it stays null through a first launch and after a
// failed one. Not an owning pointer.
AppController* s_instance = nullptr;

std::function<void()>& memoryWarningHandler() {
    // Built on first use, so a handler can be set before any controller exists, even from another
    // static's constructor.
    static std::function<void()> handler;
    return handler;
}

std::function<bool(const char*)>& openURLHandler() {
    static std::function<bool(const char*)> handler;
    return handler;
}

}  // namespace

AppController::AppController() : m_view(nullptr), m_active(false), m_background(false) {}

AppController::~AppController() {
    // A later controller may have taken the slot; its entry must survive this one's destruction.
    if (s_instance == this) {
        s_instance = nullptr;
    }
    SG_SAFE_RELEASE_NULL(m_view);
}

AppController* AppController::instance() {
    return s_instance;
}

void AppController::setMemoryWarningHandler(std::function<void()> handler) {
    memoryWarningHandler() = std::move(handler);
}

bool AppController::applicationDidFinishLaunching(SGGLHost* host, const SGDesktopOptions& options,
                                                  SGDesktopShell::Launch launch) {
    // m_view is set before the launch proper is tried, so a controller whose launch failed after
    // that point also refuses a second attempt.
    if (m_view != nullptr) {
        SGLog("AppController: launched twice, ignored");
        return false;
    }
    if (host == nullptr) {
        SGLog("AppController: no GL host to launch on");
        return false;
    }
    setFontNameOverride("Arial");

    // The options give the starting size, and the host may overwrite it with the real one.
    int viewW = options.width;
    int viewH = options.height;
    host->getViewSize(&viewW, &viewH);
    EAGLView* view = EAGLView::viewWithFrame(
        SGRect(0, 0, static_cast<float>(viewW), static_cast<float>(viewH)), kEAGLColorFormatRGBA8,
        0x88F0 /* GL_DEPTH24_STENCIL8_OES */, false, host, false, 0);
    if (view == nullptr) {
        SGLog("AppController: the GL view could not be made");
        return false;
    }
    // This reference is the controller's own and is given back in the destructor.
    view->retain();
    m_view = view;
    // A desktop window's scale is its own pixel density, not a device idiom.
    view->setContentScaleFactor(host->getContentScale());
    view->setMultipleTouchEnabled(true);
    view->layoutSubviews();
    // The engine's view takes its frame from the view made here (a process
    // may launch more than once, at another size).
    SGEGLView::sharedOpenGLView().setFrameSize(static_cast<float>(view->getWidth()),
                                               static_cast<float>(view->getHeight()));

    // Set before the launch runs, so a focus event arriving from inside it finds the controller
    // active and does not resume the director.
    m_active = true;
    m_background = false;
    if (launch != nullptr) {
        // On this route the director gets its view before the callback runs, and the loop starts
        // only if the callback succeeds.
        SGDirector::sharedDirector()->setOpenGLView(&SGEGLView::sharedOpenGLView());
        if (!launch(options)) {
            return false;
        }
        SGDirectorCaller::sharedDirectorCaller()->startMainLoop();
    } else {
        SGApplication* app = SGApplication::sharedApplication();
        if (app == nullptr) {
            return false;
        }
        app->run();
        // On this route the application's own launch must start the loop; a missing display link
        // shows that it did not.
        if (SGDirectorCaller::sharedDirectorCaller()->getDisplayLink() == nullptr) {
            SGLog("AppController: the application's launch did not start the frame loop");
            return false;
        }
    }
    s_instance = this;
    return true;
}

void AppController::applicationWillResignActive() {
    m_active = false;
    SGDirector::sharedDirector()->pause();
}

void AppController::applicationDidBecomeActive() {
    m_active = true;
    SGDirector::sharedDirector()->resume();
}

void AppController::applicationDidEnterBackground() {
    m_background = true;
    // Without an application object only the notice is skipped; the animation still stops. The
    // application hears of the change before the frames stop, and on the way back before they
    // start.
    if (SGApplication* app = SGApplication::peekSharedApplication()) {
        app->applicationDidEnterBackground();
    }
    SGDirector::sharedDirector()->stopAnimation();
}

void AppController::applicationWillEnterForeground() {
    m_background = false;
    if (SGApplication* app = SGApplication::peekSharedApplication()) {
        app->applicationWillEnterForeground();
    }
    SGDirector::sharedDirector()->startAnimation();
}

void AppController::applicationWillTerminate() { SGDirector::notifyApplicationWillTerminate(); }

void AppController::applicationDidReceiveMemoryWarning() {
    // Through the log, so that it is a line of its own like every other.
    SGLog("AppController: applicationDidReceiveMemoryWarning call");
    // Calling an empty std::function throws, so an unset handler has to be tested for.
    if (memoryWarningHandler()) {
        memoryWarningHandler()();
    }
}

bool AppController::handleOpenURL(const char* url) {
    const std::function<bool(const char*)>& handler = openURLHandler();
    if (!handler) {
        SGLogWarning("AppController: a URL with no handler, refused");
        return false;
    }
    return handler(url);
}

void AppController::setOpenURLHandler(std::function<bool(const char*)> handler) {
    // Setting an empty handler makes handleOpenURL refuse URLs again.
    openURLHandler() = std::move(handler);
}

void AppController::windowFocusChanged(bool gained) {
    if (gained) {
        // Focus can come back before the restore event does.
        if (m_background) {
            applicationWillEnterForeground();
        }
        // Comes after the foreground step, so the animation is running again before the director
        // resumes.
        if (!m_active) {
            applicationDidBecomeActive();
        }
    }
    // A window behind another stays in the foreground: the world goes on
    // (its link's heartbeat, a second client beside it); only minimising
    // leaves the foreground.
}

void AppController::windowMinimisedChanged(bool minimised) {
    if (minimised) {
        // Leaves in a fixed order, inactive and then background. Each step checks its flag, so a
        // second minimise event changes nothing.
        if (m_active) {
            applicationWillResignActive();
        }
        if (!m_background) {
            applicationDidEnterBackground();
        }
    } else if (m_background) {
        // Active again only once the focus comes back.
        applicationWillEnterForeground();
    }
}

void AppController::onHostTouches(int phase, int count, const intptr_t* ids, const float* xs,
                                  const float* ys) {
    EAGLView* view = EAGLView::sharedEGLView();
    if (view == nullptr) {
        return;
    }
    // The phases are those of filterTouches: 0 began, 1 moved, 2 ended, 3 cancelled. Other numbers
    // are dropped.
    switch (phase) {
        case 0: view->touchesBegan(count, ids, xs, ys); break;
        case 1: view->touchesMoved(count, ids, xs, ys); break;
        case 2: view->touchesEnded(count, ids, xs, ys); break;
        case 3: view->touchesCancelled(count, ids, xs, ys); break;
        default: break;
    }
}

void openURLFromString(const char* url) {
    if (url == nullptr || *url == '\0') {
        return;
    }
    // The text goes out untrimmed and the opener's result is not passed on; openTrimmedURL does
    // both.
    SGUrlOpener::openURL(url);
}

bool openTrimmedURL(const char* url) {
    if (url == nullptr) {
        return false;
    }
    const std::string text(url);
    const char* kSpace = " \t\r\n\v\f";
    const size_t begin = text.find_first_not_of(kSpace);
    // Covers the empty string and one of blanks alone. Past this point a non-blank character
    // exists, so the search from the end must find one.
    if (begin == std::string::npos) {
        return false;
    }
    const size_t end = text.find_last_not_of(kSpace);
    // Both ends are inclusive, hence the + 1: for " \tabc\n" begin is 2 and end is 4, which gives
    // the 3 characters "abc".
    return SGUrlOpener::openURL(text.substr(begin, end - begin + 1));
}

}  // namespace sg2d
