// The desktop application delegate: launch on a GL host, and the window's
// focus, minimise and low-memory events turned into the lifecycle calls,
// fed through the same SDL event mapping the window host uses.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/base/SGDirector.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/platform/SGApplication.h"
#include "engine/platform/EAGLView.h"
#include "engine/platform/SGEGLView.h"
#include "engine/platform/SGImage.h"
#include "engine/platform/linux/SGSDLWindowHost.h"
#include "engine/platform/linux/SGUrlOpener.h"
#include "tests/engine/platform/application/ApplicationTestSupport.h"

using sg2d::AppController;

namespace {

// The application under test. It runs an empty scene, counts its launches and appends a word for
// each background or foreground call, so one string shows both the order and the number of calls.
class LifecycleApp : public sg2d::SGApplication {
public:
    bool applicationDidFinishLaunching() override {
        sg2d::SGDirector* d = sg2d::SGDirector::sharedDirector();
        d->setOpenGLView(&sg2d::SGEGLView::sharedOpenGLView());
        d->runWithScene(sg2d::SGScene::create());
        ++launches;
        return true;
    }
    void applicationDidEnterBackground() override { log += "bg "; }
    void applicationWillEnterForeground() override { log += "fg "; }
    int launches = 0;
    std::string log;
};

SDL_Event windowEvent(Uint8 which) {
    SDL_Event e;
    // SDL_Event is a union, so the whole of it is zeroed; fields not set below then read as 0
    // rather than stack garbage.
    std::memset(&e, 0, sizeof(e));
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    return e;
}

SDL_Event lowMemoryEvent() {
    SDL_Event e;
    std::memset(&e, 0, sizeof(e));
    e.type = SDL_APP_LOWMEMORY;
    return e;
}

sg2d::SGDisplayLinkDirector* director() {
    // The cast is unchecked and relies on the shared director really being an
    // SGDisplayLinkDirector.
    return static_cast<sg2d::SGDisplayLinkDirector*>(sg2d::SGDirector::sharedDirector());
}

class AppControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(shell.host(), nullptr);
        // The override is global and the launch sets a name of its own, so this has to come before
        // the launch.
        sg2d::setFontNameOverride("");
        ASSERT_TRUE(shell.launch());
    }
    void TearDown() override {
        // The handler is static and may hold a lambda that refers to a test's local variable, so
        // it must not outlive the test.
        AppController::setMemoryWarningHandler(nullptr);
        sg2d::setFontNameOverride("");
    }
    // Feeds one event through the window host's mapping and expects it to be taken. A failure is
    // not fatal, so the rest of a sequence still runs.
    void send(const SDL_Event& e) {
        EXPECT_TRUE(sg2d::SGSDLWindowHost::dispatchLifecycleEvent(e, shell.controller()));
    }
    // Declared before the shell, so it exists when the shell launches and is destroyed after it.
    // The launch finds it without being handed it.
    LifecycleApp app;
    apptest::LaunchedApp shell{96, 64};
};

}  // namespace

TEST_F(AppControllerTest, LaunchMakesTheViewAndRunsTheApplication) {
    EXPECT_EQ(app.launches, 1);
    EXPECT_EQ(AppController::instance(), shell.controller());
    ASSERT_NE(shell.controller()->getView(), nullptr);
    EXPECT_EQ(shell.controller()->getView()->getWidth(), 96);
    EXPECT_EQ(sg2d::getFontNameOverride(), "Arial");
    EXPECT_NE(sg2d::SGFrameClock::current(), nullptr);
    EXPECT_TRUE(shell.controller()->isActive());
    EXPECT_FALSE(shell.controller()->isInBackground());
    // A second launch is refused.
    EXPECT_FALSE(shell.controller()->applicationDidFinishLaunching(shell.host(), {}));
    // The refused launch must not reach the application, so the count stays at 1.
    EXPECT_EQ(app.launches, 1);
}

// A window behind another is still in the foreground: its world goes on
// (the link's heartbeat, a second client beside it), drawn at full rate.
TEST_F(AppControllerTest, AWindowWithoutTheFocusKeepsPlaying) {
    // Read before the focus goes, so a change of frame rate would show as a difference.
    const double interval = director()->getAnimationInterval();
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(director()->isPaused());
    EXPECT_FALSE(director()->isInvalid());
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), interval);
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(director()->isPaused());
    // Focus changes alone make neither the background nor the foreground call.
    EXPECT_EQ(app.log, "");
}

// One step of a window's life and what it leaves behind.
struct LifeStep {
    Uint8 event;
    const char* log;  // the application's calls so far
    bool paused;
    // The opposite of the director's isInvalid(). It is kept apart from paused because a window
    // restored without the focus draws while still paused.
    bool drawing;
};

// Each sequence is a test of its own, so it starts from a freshly launched application with an
// empty log.
class AppControllerSequenceTest : public AppControllerTest,
                                  public ::testing::WithParamInterface<std::vector<LifeStep>> {};

TEST_P(AppControllerSequenceTest, MapsWindowEventsOntoTheLifecycle) {
    int i = 0;
    for (const LifeStep& s : GetParam()) {
        send(windowEvent(s.event));
        // The log is not cleared between steps, so each row holds the whole history and a repeated
        // call would show up as an extra word.
        EXPECT_EQ(app.log, s.log) << "step " << i;
        EXPECT_EQ(director()->isPaused(), s.paused) << "step " << i;
        EXPECT_EQ(!director()->isInvalid(), s.drawing) << "step " << i;
        ++i;
    }
}

// In the first sequence the restore brings the foreground call and the drawing back, but the pause
// ends only when the focus returns. In the second the repeated minimise adds no second "bg ", and
// the focus alone brings the window back, so the later restore changes nothing. In the third
// nothing was minimised, so the log stays empty throughout.
INSTANTIATE_TEST_SUITE_P(
    Sequences, AppControllerSequenceTest,
    ::testing::Values(
        // The focus lost first, then minimised: resign and background at the
        // minimise; restore, then focus.
        std::vector<LifeStep>{{SDL_WINDOWEVENT_FOCUS_LOST, "", false, true},
                              {SDL_WINDOWEVENT_MINIMIZED, "bg ", true, false},
                              {SDL_WINDOWEVENT_RESTORED, "bg fg ", true, true},
                              {SDL_WINDOWEVENT_FOCUS_GAINED, "bg fg ", false, true}},
        // Minimised while focused: the resign comes first on its own.
        std::vector<LifeStep>{{SDL_WINDOWEVENT_MINIMIZED, "bg ", true, false},
                              {SDL_WINDOWEVENT_MINIMIZED, "bg ", true, false},
                              {SDL_WINDOWEVENT_FOCUS_GAINED, "bg fg ", false, true},
                              {SDL_WINDOWEVENT_RESTORED, "bg fg ", false, true}},
        // Repeated focus events and a restore of a window never minimised.
        std::vector<LifeStep>{{SDL_WINDOWEVENT_FOCUS_LOST, "", false, true},
                              {SDL_WINDOWEVENT_FOCUS_LOST, "", false, true},
                              {SDL_WINDOWEVENT_RESTORED, "", false, true},
                              {SDL_WINDOWEVENT_FOCUS_GAINED, "", false, true},
                              {SDL_WINDOWEVENT_FOCUS_GAINED, "", false, true}}));

TEST_F(AppControllerTest, LowMemoryCallsTheWarningHandler) {
    int warnings = 0;
    AppController::setMemoryWarningHandler([&] { ++warnings; });
    // The warning is printed to stdout. Google Test allows one capture at a time, so each is ended
    // by GetCapturedStdout() before the next begins.
    testing::internal::CaptureStdout();
    send(lowMemoryEvent());
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "AppController: applicationDidReceiveMemoryWarning call\n");
    EXPECT_EQ(warnings, 1);
    // Without a handler it is only the log.
    AppController::setMemoryWarningHandler(nullptr);
    testing::internal::CaptureStdout();
    shell.controller()->applicationDidReceiveMemoryWarning();
    // The text is dropped; the capture only keeps the line out of the test's output.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(warnings, 1);
}

TEST_F(AppControllerTest, OtherEventsAreNotLifecycleEvents) {
    SDL_Event e = windowEvent(SDL_WINDOWEVENT_RESIZED);
    EXPECT_FALSE(sg2d::SGSDLWindowHost::dispatchLifecycleEvent(e, shell.controller()));
    std::memset(&e, 0, sizeof(e));
    e.type = SDL_KEYDOWN;
    EXPECT_FALSE(sg2d::SGSDLWindowHost::dispatchLifecycleEvent(e, shell.controller()));
    // A low-memory event is normally taken, but without a controller to receive it the dispatch
    // returns false.
    EXPECT_FALSE(sg2d::SGSDLWindowHost::dispatchLifecycleEvent(lowMemoryEvent(), nullptr));
    EXPECT_FALSE(director()->isPaused());
    EXPECT_FALSE(shell.controller()->handleOpenURL("anything:at all")) << "no handler takes it";
}

TEST(AppControllerLaunchTest, FailsWithoutAnApplicationOrWhenTheLaunchFails) {
    {
        // No LifecycleApp exists in this test, so the launch has no application to start. The
        // inner scope destroys this shell before the second one is made.
        apptest::LaunchedApp shell(32, 32);
        ASSERT_NE(shell.host(), nullptr);
        testing::internal::CaptureStdout();
        EXPECT_FALSE(shell.launch());
        testing::internal::GetCapturedStdout();
        // Checked while the shell is still alive: the failed launch itself leaves no instance
        // behind.
        EXPECT_EQ(AppController::instance(), nullptr);
    }
    apptest::LaunchedApp shell(32, 32);
    // Here a launch function is supplied but reports failure, which must end the same way.
    EXPECT_FALSE(shell.launch([](const sg2d::SGDesktopOptions&) { return false; }));
    EXPECT_EQ(AppController::instance(), nullptr);
}

namespace {

// Filled by the launcher below and emptied whenever a new capture begins.
std::vector<std::string> s_opened;

// While it lives, addresses are recorded instead of being opened. The destructor removes the
// launcher, so the replacement cannot leak into other tests.
class UrlOpenerCapture {
public:
    UrlOpenerCapture() {
        s_opened.clear();
        sg2d::SGUrlOpener::setLauncher([](const std::vector<std::string>& argv) {
            // Keeps only the last argument, which is the address; the list must not be empty,
            // since back() needs an element.
            s_opened.push_back(argv.back());
            // Reports success, so openTrimmedURL() can return true without a program being
            // started.
            return true;
        });
    }
    ~UrlOpenerCapture() { sg2d::SGUrlOpener::setLauncher(nullptr); }
};

}  // namespace

TEST(OpenURLTest, TrimmedAddressesGoThroughTheOneOpener) {
    UrlOpenerCapture capture;
    EXPECT_TRUE(sg2d::openTrimmedURL("  https://example.org/notice \r\n"));
    sg2d::openURLFromString("http://example.org/a");
    EXPECT_FALSE(sg2d::openTrimmedURL(" \t\n"));
    EXPECT_FALSE(sg2d::openTrimmedURL(nullptr));
    EXPECT_FALSE(sg2d::openTrimmedURL("file:///etc/passwd"));
    sg2d::openURLFromString("not a url");
    sg2d::openURLFromString(nullptr);
    // Comparing the whole list shows that the two web addresses arrived trimmed and in order. It
    // also shows that the blank, null, file and malformed inputs never reached the launcher, which
    // matters for openURLFromString(), whose calls here check no result.
    EXPECT_EQ(s_opened, (std::vector<std::string>{"https://example.org/notice", "http://example.org/a"}));
}
