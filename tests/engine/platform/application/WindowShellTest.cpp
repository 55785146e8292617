// The desktop window path for real: an SDL2 window, its events through the
// window host into the application delegate, and a screenshot of what was
// drawn. Needs a display (DISPLAY or WAYLAND_DISPLAY); skipped without one.
#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/SGDirector.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/platform/linux/AppController.h"
#include "engine/platform/linux/SGDesktopShell.h"
#include "engine/platform/linux/SGGLHost.h"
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

}  // namespace

TEST(WindowShellTest, OpensTheWindowFeedsItsEventsAndDrawsIntoIt) {
    if (!sg2d::SGGLHost::hasDisplay()) GTEST_SKIP() << "no display";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "display not reachable: " << SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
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
