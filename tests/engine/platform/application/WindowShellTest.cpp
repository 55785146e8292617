// The desktop window path for real: an SDL2 window, its events through the
// window host into the application delegate, and a screenshot of what was
// drawn. Needs a display (DISPLAY or WAYLAND_DISPLAY); skipped without one,
// unless QV_REQUIRE_DISPLAY is set (CI runs these under Xvfb), when the
// missing display is a failure.
#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/SGDirector.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/platform/linux/AppController.h"
#include "engine/platform/linux/SGDesktopShell.h"
#include "engine/platform/linux/SGGLHost.h"
#include "engine/platform/linux/SGSDLWindowHost.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace {

int s_warnings = 0;

bool launchRedScene(const sg2d::SGDesktopOptions&) {
    sg2d::SGDirector* d = sg2d::SGDirector::sharedDirector();
    d->setProjection(sg2d::kSGDirectorProjection2D);
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    d->runWithScene(sg2d::SGScene::create());
    // The window's first pump delivers these to the application delegate.
    sg2d::AppController::setMemoryWarningHandler([] { ++s_warnings; });
    SDL_Event e;
    std::memset(&e, 0, sizeof(e));
    e.type = SDL_APP_LOWMEMORY;
    SDL_PushEvent(&e);
    return true;
}

// Empty when a window can be opened, else why not.
std::string displayProblem() {
    if (!sg2d::SGGLHost::hasDisplay()) return "no display";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string("display not reachable: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return std::string();
}

#define REQUIRE_WINDOW()                                                    \
    do {                                                                    \
        const std::string problem = displayProblem();                       \
        if (!problem.empty()) {                                             \
            if (std::getenv("QV_REQUIRE_DISPLAY") != nullptr) FAIL() << problem; \
            GTEST_SKIP() << problem;                                        \
        }                                                                   \
    } while (0)

struct Call {
    std::string what;
    int phase;
    float x;
    float y;
};

class RecordingHandler : public sg2d::SGHostEventHandler {
public:
    void onHostTouches(int phase, int count, const intptr_t*, const float* xs, const float* ys) override {
        for (int i = 0; i < count; ++i) calls.push_back({"touch", phase, xs[i], ys[i]});
    }
    void onHostFocus(bool gained) override { calls.push_back({gained ? "focus" : "blur", -1, 0, 0}); }
    void onHostMinimised(bool m) override { calls.push_back({m ? "minimised" : "restored", -1, 0, 0}); }
    void onHostLowMemory() override { calls.push_back({"lowmemory", -1, 0, 0}); }
    std::vector<Call> calls;
};

SDL_Event mouseButton(Uint32 type, Uint32 windowId, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e;
    std::memset(&e, 0, sizeof(e));
    e.type = type;
    e.button.windowID = windowId;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event windowEvent(Uint32 windowId, Uint8 event) {
    SDL_Event e;
    std::memset(&e, 0, sizeof(e));
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = windowId;
    e.window.event = event;
    return e;
}

}  // namespace

TEST(WindowShellTest, WindowHostTurnsMouseAndWindowEventsIntoCalls) {
    REQUIRE_WINDOW();
    std::unique_ptr<sg2d::SGSDLWindowHost> host(sg2d::SGSDLWindowHost::create("events", 120, 90));
    ASSERT_NE(host, nullptr);
    int w = 0;
    int h = 0;
    host->getViewSize(&w, &h);
    EXPECT_EQ(w, 120);
    EXPECT_EQ(h, 90);
    RecordingHandler handler;
    host->pumpEvents(&handler);  // whatever the window manager says first
    handler.calls.clear();

    const Uint32 id = 0;
    std::vector<SDL_Event> events = {
        mouseButton(SDL_MOUSEBUTTONDOWN, id, 10, 20),
        mouseButton(SDL_MOUSEBUTTONDOWN, id, 11, 21, SDL_BUTTON_RIGHT),  // not a finger
        mouseButton(SDL_MOUSEBUTTONUP, id, 30, 40),
        mouseButton(SDL_MOUSEBUTTONDOWN, id, 5, 6),
        windowEvent(id, SDL_WINDOWEVENT_FOCUS_LOST),  // cancels the held touch first
        windowEvent(id, SDL_WINDOWEVENT_MINIMIZED),
        windowEvent(id, SDL_WINDOWEVENT_RESTORED),
        windowEvent(id, SDL_WINDOWEVENT_FOCUS_GAINED),
    };
    for (SDL_Event& e : events) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    EXPECT_TRUE(host->pumpEvents(&handler));

    // The X server may add focus events of its own; the order of ours holds.
    std::vector<std::string> seen;
    for (const Call& c : handler.calls) {
        seen.push_back(c.what == "touch" ? "touch" + std::to_string(c.phase) : c.what);
    }
    const std::vector<std::string> want = {"touch0", "touch2", "touch0", "touch3", "blur",
                                           "minimised", "restored", "focus"};
    size_t next = 0;
    for (const std::string& s : seen) {
        if (next < want.size() && s == want[next]) ++next;
    }
    EXPECT_EQ(next, want.size()) << "calls: " << ::testing::PrintToString(seen);
    ASSERT_GE(handler.calls.size(), 2u);
    EXPECT_EQ(handler.calls[0].x, 10.0f);
    EXPECT_EQ(handler.calls[0].y, 20.0f);
    EXPECT_EQ(handler.calls[1].x, 30.0f);

    SDL_Event quit;
    std::memset(&quit, 0, sizeof(quit));
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(host->pumpEvents(&handler));
}

TEST(WindowShellTest, OpensTheWindowFeedsItsEventsAndDrawsIntoIt) {
    REQUIRE_WINDOW();
    char tmpl[] = "/tmp/sg2d-window-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl;
    sg2d::SGDesktopOptions o;
    o.frames = 3;
    o.width = 160;
    o.height = 120;
    o.resDir = dir;
    o.saveDir = dir + "/save";
    o.screenshot = dir + "/window.png";
    s_warnings = 0;
    testing::internal::CaptureStdout();
    const int status = sg2d::SGDesktopShell::run(o, &launchRedScene);
    testing::internal::GetCapturedStdout();
    sg2d::AppController::setMemoryWarningHandler(nullptr);
    sg2dtest::ensureGLContext();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(s_warnings, 1);

    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, o.screenshot.c_str()));
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr));
    EXPECT_EQ(image.width, 160u);
    const size_t mid = (rgba.size() / 8) * 4;
    EXPECT_EQ(rgba[mid], 255);
    EXPECT_EQ(rgba[mid + 1], 0);
    EXPECT_EQ(rgba[mid + 2], 0);
    png_image_free(&image);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// A process that opens a window after the off-screen context was current
// (a test's, or the one an ended session falls back to), and a second one
// after the first has gone, gets windows that draw: the window host lets
// the off-screen context go before SDL binds its own, and the off-screen
// context comes back when asked for.
TEST(WindowShellTest, WindowsOpenedAfterTheOffScreenContextAndAfterEachOtherDraw) {
    REQUIRE_WINDOW();
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(sg2dtest::ensureGLContext()) << "round " << round;
        std::unique_ptr<sg2d::SGSDLWindowHost> host(sg2d::SGSDLWindowHost::create("again", 64, 48));
        ASSERT_NE(host, nullptr) << "round " << round;
        ASSERT_TRUE(host->makeCurrent());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(0.0f, round == 0 ? 1.0f : 0.0f, round == 0 ? 0.0f : 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        uint8_t px[4] = {0, 0, 0, 0};
        glReadPixels(8, 8, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
        EXPECT_EQ(px[1], round == 0 ? 255 : 0) << "round " << round;
        EXPECT_EQ(px[2], round == 0 ? 0 : 255) << "round " << round;
        // The off-screen context in between, as a test would use it.
        ASSERT_TRUE(sg2dtest::ensureGLContext());
        ASSERT_TRUE(host->makeCurrent()) << "the window takes its context back";
        host.reset();
    }
    EXPECT_TRUE(sg2dtest::ensureGLContext()) << "the off-screen context after the last window";
}
