// The stand-in first scene, built from the project's own res/ tree, and the
// whole client run headless as `quorvel --headless --frames 60 --screenshot`
// runs it.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/base/SGDirector.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/particles/SGParticleGalaxy.h"
#include "engine/platform/SGFileUtilsIOS.h"
#include "engine/platform/linux/SGDesktopShell.h"
#include "engine/quorvelsoft/cellmap/CCellMapDynamic.h"
#include "engine/quorvelsoft/cellmap/CMapMeta.h"
#include "engine/sprites/SGSprite.h"
#include "engine/sprites/SGSpriteBatchNode.h"
#include "game/core/ShowcaseScene.h"
#include "support/qv/QVTestRoots.h"
#include "tests/game/core/app/AppTestSupport.h"

namespace {

struct Png {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

bool readPng(const std::string& path, Png* out) {
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    out->width = static_cast<int>(image.width);
    out->height = static_cast<int>(image.height);
    out->rgba.resize(PNG_IMAGE_SIZE(image));
    const bool ok = png_image_finish_read(&image, nullptr, out->rgba.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

// Pixels of the rectangle (top-left origin) that `match` accepts.
template <typename Match>
int countPixels(const Png& png, int x0, int y0, int w, int h, Match match) {
    int n = 0;
    for (int y = y0; y < y0 + h && y < png.height; ++y)
        for (int x = x0; x < x0 + w && x < png.width; ++x)
            if (match(png.at(x, y))) ++n;
    return n;
}

// Temporary resource and save roots (put back afterwards); the project's
// res/ tree is read where a test points the resource root at it.
class ShowcaseTest : public ::testing::Test {
protected:
    qvtest::QVTestRoots roots;
};

}  // namespace

TEST_F(ShowcaseTest, HoldsTheEngineShowcaseLabelsAndATileMap) {
    apptest::LaunchedApp shell(1024, 768);
    ASSERT_TRUE(shell.ok());
    sg2d::SGFileUtilsIOS::setResourceRoot(::qvtest::places::at(QV_SOURCE_DIR, "/res"));
    apptest::RecordingServices services;
    AppDelegate app(&services);
    ASSERT_TRUE(shell.launch());
    quorvel::ShowcaseScene* scene = quorvel::ShowcaseScene::create();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getTitleLabel(), nullptr);
    EXPECT_STREQ(scene->getTitleLabel()->getString(), quorvel::ShowcaseScene::kTitle);
    ASSERT_NE(scene->getMapNode(), nullptr);
    EXPECT_EQ(scene->getMapNode()->getMeta()->getWidth(), 24 * 32);
    EXPECT_EQ(scene->getMapNode()->getMeta()->getHeight(), 5 * 32);
    int labels = 0, sprites = 0, batches = 0, emitters = 0, maps = 0;
    sg2d::SGObject* obj = nullptr;
    SGARRAY_FOREACH(scene->getChildren(), obj) {
        if (dynamic_cast<sg2d::SGLabelTTF*>(obj)) ++labels;
        else if (dynamic_cast<sg2d::SGSprite*>(obj)) ++sprites;
        if (dynamic_cast<sg2d::SGSpriteBatchNode*>(obj)) ++batches;
        if (dynamic_cast<sg2d::SGParticleGalaxy*>(obj)) ++emitters;
        if (dynamic_cast<qv::CCellMapDynamic*>(obj)) ++maps;
    }
    EXPECT_EQ(labels, 3);
    EXPECT_EQ(sprites, 4);
    EXPECT_EQ(batches, 1);
    EXPECT_EQ(emitters, 1);
    EXPECT_EQ(maps, 1);

    // The view pans across the map and turns back at its end.
    const float room = 24 * 32 - quorvel::ShowcaseScene::kMapViewWidth;
    scene->update(1.0f);
    EXPECT_FLOAT_EQ(scene->getMapNode()->getView().x, quorvel::ShowcaseScene::kPanSpeed);
    scene->update(100.0f);
    EXPECT_FLOAT_EQ(scene->getMapNode()->getView().x, room);
    scene->update(1.0f);
    EXPECT_FLOAT_EQ(scene->getMapNode()->getView().x, room - quorvel::ShowcaseScene::kPanSpeed);
    EXPECT_STREQ(scene->getClockLabel()->getString(), "102.0 s");
    scene->cleanup();  // never run: its actions go with it
}

TEST_F(ShowcaseTest, ComesUpWithoutItsMapFile) {
    apptest::LaunchedApp shell(64, 64);
    ASSERT_TRUE(shell.ok());
    apptest::RecordingServices services;
    AppDelegate app(&services);
    ASSERT_TRUE(shell.launch());
    // The pictures, but no map.
    for (const char* name : {"star.png", "tiles.png", "bar.png", "fire.png"}) {
        std::string bytes;
        ASSERT_TRUE(qvtest::QVTestTempDir::readFile((std::string(QV_SOURCE_DIR) + "/res/showcase/") + name, bytes));
        ::mkdir(roots.res("showcase").c_str(), 0700);
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots.res("showcase/") + name, bytes));
    }
    quorvel::ShowcaseScene* scene = quorvel::ShowcaseScene::create();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getMapNode(), nullptr);
    EXPECT_NE(scene->getTitleLabel(), nullptr);
    scene->cleanup();
}

TEST_F(ShowcaseTest, TheHeadlessClientWritesTheShowcaseScreenshot) {
    apptest::EngineHooksGuard hooks;
    AppDelegate app;  // the default services: the showcase first
    sg2d::SGDesktopOptions o;
    o.headless = true;
    o.frames = 60;
    o.resDir = ::qvtest::places::at(QV_SOURCE_DIR, "/res");
    o.saveDir = roots.save();
    o.screenshot = roots.save("shot.png");
    ASSERT_EQ(sg2d::SGDesktopShell::run(o), 0);
    sg2dtest::ensureGLContext();

    Png png;
    ASSERT_TRUE(readPng(o.screenshot, &png));
    ASSERT_EQ(png.width, 1024);
    ASSERT_EQ(png.height, 768);
    // The title label near the top centre, in its warm yellow.
    const int title = countPixels(png, 300, 20, 424, 60, [](const uint8_t* p) {
        return p[0] > 200 && p[1] > 170 && p[2] < 170 && p[2] > 60;
    });
    EXPECT_GT(title, 300);
    // The tile map's grass and water in the left middle.
    const int grass = countPixels(png, 60, 262, 400, 160, [](const uint8_t* p) {
        return p[1] > 140 && p[0] < 110 && p[2] < 90;
    });
    const int water = countPixels(png, 60, 262, 400, 160, [](const uint8_t* p) {
        return p[2] > 170 && p[0] < 70 && p[1] < 130;
    });
    EXPECT_GT(grass, 5000);
    EXPECT_GT(water, 3000);
    // The batch of coloured tiles below it, and the galaxy's blue to the right.
    const int tiles = countPixels(png, 80, 480, 480, 160, [](const uint8_t* p) {
        return std::max({p[0], p[1], p[2]}) > 120;
    });
    EXPECT_GT(tiles, 20000);
    const int galaxy = countPixels(png, 660, 430, 300, 300, [](const uint8_t* p) {
        return p[2] > 120 && p[2] > p[0] + 40;
    });
    EXPECT_GT(galaxy, 500);
}
