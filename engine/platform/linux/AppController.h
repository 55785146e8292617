// The application delegate of the desktop build: it launches the program
// (the text renderer's font, the GL view over the shell's GL host, then the
// application object's run) and turns the window's life into the
// application's lifecycle:
//
//   focus lost           -> nothing: a window behind another still plays
//   focus gained         -> applicationDidBecomeActive    (director resumed,
//                           where a minimise paused it)
//   minimised            -> resign active, then applicationDidEnterBackground
//                           (the game's background handler, drawing stopped)
//   restored             -> applicationWillEnterForeground (the game's
//                           foreground handler, drawing restarted)
//   low memory           -> applicationDidReceiveMemoryWarning (the handler
//                           installed by the owner of the application object)
//
// The desktop shell makes one and feeds it the window's events; headless
// runs and tests call the same entry points.
//
//   sg2d::AppController::setMemoryWarningHandler([] { app.setPurgePending(true); });
//
// Also here: the two URL helpers the game opens web pages with; both go
// through SGUrlOpener (http and https only, no shell).
#pragma once

#include <functional>

#include "engine/platform/linux/SGDesktopShell.h"
#include "engine/platform/linux/SGGLHost.h"

namespace sg2d {

class EAGLView;

// As the window's event handler it also passes touches on to the GL view.
class AppController : public SGHostEventHandler {
public:
    AppController();
    ~AppController() override;
    AppController(const AppController&) = delete;
    AppController& operator=(const AppController&) = delete;

    // The controller whose launch finished, or null.
    static AppController* instance();

    // Called on a memory warning; the program's owner of the application
    // object sets its purge flag there. Empty: nothing beyond the log.
    static void setMemoryWarningHandler(std::function<void()> handler);

    // The launch: font override "Arial", the GL view (RGBA8, depth 24 with
    // stencil 8) over `host` at the host's size and pixel scale, then the
    // application object's run; with `launch` given, the director gets the
    // view and `launch` stands in for the application object. False when
    // the view cannot be made, there is no application object, or `launch`
    // fails.
    bool applicationDidFinishLaunching(SGGLHost* host, const SGDesktopOptions& options,
                                       SGDesktopShell::Launch launch = nullptr);

    void applicationWillResignActive();
    void applicationDidBecomeActive();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    void applicationWillTerminate();
    void applicationDidReceiveMemoryWarning();
    // A URL handed to the program: passed to the handler set from above
    // (the outside platform's payment results), whose answer it returns;
    // refused while no handler is set.
    bool handleOpenURL(const char* url);
    static void setOpenURLHandler(std::function<bool(const char*)> handler);

    // The window's events, mapped onto the calls above in their order
    // (a repeated or out-of-order event calls nothing twice).
    void windowFocusChanged(bool gained);
    void windowMinimisedChanged(bool minimised);

    // SGHostEventHandler: touches to the shared GL view, the rest as above.
    void onHostTouches(int phase, int count, const intptr_t* ids, const float* xs,
                       const float* ys) override;
    void onHostFocus(bool gained) override { windowFocusChanged(gained); }
    void onHostMinimised(bool minimised) override { windowMinimisedChanged(minimised); }
    void onHostLowMemory() override { applicationDidReceiveMemoryWarning(); }

    bool isActive() const { return m_active; }
    bool isInBackground() const { return m_background; }
    // The GL view made at launch (retained here), or null.
    EAGLView* getView() const { return m_view; }

private:
    EAGLView* m_view;
    bool m_active;
    bool m_background;
};

// Opens the address with the desktop's opener; nothing for a null, empty or
// refused address.
void openURLFromString(const char* url);
// The same after trimming white space and line ends from both ends; true
// when the opener was started.
bool openTrimmedURL(const char* url);

}  // namespace sg2d
