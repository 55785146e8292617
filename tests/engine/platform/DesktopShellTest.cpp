/*
 * Exercises the desktop shell from its command line to its finished screenshot, along with the PNG
 * writer it relies on. A run takes options and a launch function that sets up the director and its
 * first scene, and hands back an exit status. The required resources, the installed folder and the
 * director belong to the whole process, so tests restore or purge them around their own use. Files
 * go to temporary folders that vanish with the test.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/SGDirector.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/platform/SGCommon.h"
#include "engine/platform/SGTime.h"
#include "engine/platform/linux/SGDesktopShell.h"
#include "engine/platform/linux/SGPngWriter.h"

namespace {

namespace fs = std::filesystem;
using sg2d::SGDesktopOptions;
using sg2d::SGDesktopShell;

// Pixels are four bytes each, top row first, with no padding between rows.
struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// Decodes a file to RGBA whatever its stored format. If the file can't be opened or its header
// read, out is left untouched; if decoding fails later, the size is set but the pixels mean
// nothing.
bool readPng(const std::string& path, PngImage* out) {
    png_image image;
    // libpng's simplified interface wants a zeroed struct with the version filled in before the
    // first call.
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        return false;
    }
    // The format must be set before the buffer is sized, because PNG_IMAGE_SIZE works the byte
    // count out from it.
    image.format = PNG_FORMAT_RGBA;
    out->width = static_cast<int>(image.width);
    out->height = static_cast<int>(image.height);
    out->rgba.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 asks for tightly packed rows, which matches the buffer's size.
    const bool ok = png_image_finish_read(&image, nullptr, out->rgba.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

class TempDir {
public:
    TempDir() {
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char tmpl[] = "/tmp/sg2d-shell-XXXXXX";
        path_ = mkdtemp(tmpl) ? tmpl : "";
    }
    ~TempDir() {
        // The overload with an error code does not throw, which a destructor must not do.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    // An empty name gives the folder itself with a trailing slash; some tests use that as the
    // resource folder.
    std::string file(const char* name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// argv leaves out the program name, which the test puts in front, since parsing expects it at
// index 0.
struct ArgsCase {
    std::vector<const char*> argv;
    bool ok;
};

class ShellArgumentsTest : public ::testing::TestWithParam<ArgsCase> {};

TEST_P(ShellArgumentsTest, AcceptsWhatItDocumentsOnly) {
    const ArgsCase& c = GetParam();
    std::vector<const char*> argv = {"quorvel"};
    argv.insert(argv.end(), c.argv.begin(), c.argv.end());
    SGDesktopOptions o;
    std::string error;
    EXPECT_EQ(SGDesktopShell::parseArguments(static_cast<int>(argv.size()), argv.data(), &o, &error),
              c.ok)
        << error;
    // A refusal without a message would leave the user guessing, so every rejected case must fill
    // in the error.
    if (!c.ok) {
        EXPECT_FALSE(error.empty());
    }
}

// The refused cases cover a missing value, trailing text after a number, zero frames, a size with
// one side, one below the lower limit and a negative one, an empty folder and an unknown word.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShellArgumentsTest,
    ::testing::Values(ArgsCase{{}, true}, ArgsCase{{"--headless", "--frames", "3"}, true},
                      ArgsCase{{"--size", "800x480", "--res", "r", "--save", "s"}, true},
                      ArgsCase{{"--frames", "0"}, false}, ArgsCase{{"--frames", "3x"}, false},
                      ArgsCase{{"--frames"}, false}, ArgsCase{{"--size", "800"}, false},
                      ArgsCase{{"--size", "5x5"}, false}, ArgsCase{{"--size", "-800x480"}, false},
                      ArgsCase{{"--res", ""}, false}, ArgsCase{{"--bogus"}, false},
                      ArgsCase{{"--log-level", "debug", "-v", "--verbose"}, true},
                      ArgsCase{{"--log-level"}, false}, ArgsCase{{"--log-level", "loud"}, false}));

TEST(ShellArgumentsValuesTest, LogLevelAndVerboseSetTheLevel) {
    const struct {
        std::vector<const char*> argv;
        int level;
    } cases[] = {{{"quorvel"}, sg2d::kSGLogInfo},
                 {{"quorvel", "-v"}, sg2d::kSGLogDebug},
                 {{"quorvel", "--log-level", "warning"}, sg2d::kSGLogWarning},
                 {{"quorvel", "-v", "--log-level", "error"}, sg2d::kSGLogError}};
    for (const auto& c : cases) {
        SGDesktopOptions o;
        std::string error;
        ASSERT_TRUE(SGDesktopShell::parseArguments(static_cast<int>(c.argv.size()), c.argv.data(), &o,
                                                   &error))
            << error;
        EXPECT_EQ(o.logLevel, c.level) << c.argv.back();
    }
    EXPECT_TRUE(SGDesktopOptions().resDir.empty());  // found, not assumed in the working folder
}

TEST(ShellHelpTest, EveryOptionIsListedWithItsDefault) {
    const std::string help = SGDesktopShell::helpText();
    // Only these fragments are looked for, so the text around them can change freely.
    for (const char* text : {"--res DIR", "--save DIR", "--size WxH", "--headless", "--frames N",
                             "--screenshot FILE", "--log-level LEVEL", "-v, --verbose", "-h, --help",
                             "default: 1024x768", "default: info", "XDG_DATA_HOME", "DISPLAY"}) {
        EXPECT_NE(help.find(text), std::string::npos) << text;
    }
}

// Declared early because the resource tests pass it to run before its definition further down.
bool launchEmptyScene(const SGDesktopOptions&);

// Builds two trees under one folder: a project with its executable's folder beside res, and an
// installed copy. A tree counts as good when it holds the required file.
class ResourceTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir.file("project/build/app"));
        fs::create_directories(dir.file("project/res/scene"));
        std::ofstream(dir.file("project/res/scene/first.png")) << "png";
        fs::create_directories(dir.file("installed/scene"));
        std::ofstream(dir.file("installed/scene/first.png")) << "png";
        SGDesktopShell::setRequiredResources({"scene/first.png"});
    }
    void TearDown() override {
        // Both settings are static, and a later run in this process would otherwise be checked
        // against this test's file.
        SGDesktopShell::setRequiredResources({});
        SGDesktopShell::setInstalledResourceDir("");
    }
    TempDir dir;
};

TEST_F(ResourceTreeTest, TheProjectsTreeIsFoundAboveTheExecutable) {
    // The search climbs from build/app to the project folder and finds res there.
    EXPECT_EQ(SGDesktopShell::findDefaultResourceDir(dir.file("project/build/app")),
              dir.file("project/res"));
    // Without it, the installed tree; without either, nothing.
    fs::remove(dir.file("project/res/scene/first.png"));
    // The res/scene folder still exists, so it is the missing file that disqualifies the tree.
    EXPECT_EQ(SGDesktopShell::findDefaultResourceDir(dir.file("project/build/app")), "");
    SGDesktopShell::setInstalledResourceDir(dir.file("installed"));
    EXPECT_EQ(SGDesktopShell::findDefaultResourceDir(dir.file("project/build/app")),
              dir.file("installed"));
}

TEST_F(ResourceTreeTest, ABadTreeIsNamedWithWhatItLacks) {
    // An empty string means the tree is complete; anything else is the message to show.
    EXPECT_EQ(SGDesktopShell::checkResourceDir(dir.file("project/res")), "");
    const std::string missing = SGDesktopShell::checkResourceDir(dir.file("nowhere"));
    EXPECT_NE(missing.find(dir.file("nowhere")), std::string::npos) << missing;
    // This folder exists but lacks the file, so the message must name both.
    const std::string lacking = SGDesktopShell::checkResourceDir(dir.file("project"));
    EXPECT_NE(lacking.find(dir.file("project")), std::string::npos) << lacking;
    EXPECT_NE(lacking.find("scene/first.png"), std::string::npos) << lacking;
}

TEST_F(ResourceTreeTest, RunRefusesABadTreeWithStatusOneBeforeDrawing) {
    SGDesktopOptions o;
    o.headless = true;
    o.frames = 1;
    o.resDir = dir.file("project/build");
    // Whether the run made a director: one an earlier test of this process
    // left goes first.
    if (sg2d::SGDirector* old = sg2d::SGDirector::peekSharedDirector()) old->purgeDirector();
    testing::internal::CaptureStdout();
    EXPECT_EQ(SGDesktopShell::run(o, &launchEmptyScene), 1);
    const std::string out = testing::internal::GetCapturedStdout();
    // rfind with position 0 matches only at the start, so the message has to be the first thing
    // printed.
    EXPECT_EQ(out.rfind("shell: error: ", 0), 0u) << out;
    EXPECT_NE(out.find(o.resDir), std::string::npos) << out;
    // Peeking does not create a director. Had the launch function been called, it would have made
    // one.
    EXPECT_EQ(sg2d::SGDirector::peekSharedDirector(), nullptr);
}

// Records the step of every frame it sees.
class StepRecorder : public sg2d::SGScene {
public:
    // Kept outside the scene, which is gone once the run has torn the director down. It lasts for
    // the whole process, so a test clears it first.
    static std::vector<float>& steps() {
        static std::vector<float> s;
        return s;
    }
    void update(float dt) override { steps().push_back(dt); }
};

bool launchRecorder(const SGDesktopOptions&) {
    sg2d::SGDirector* d = sg2d::SGDirector::sharedDirector();
    d->setProjection(sg2d::kSGDirectorProjection2D);
    d->setAnimationInterval(1.0 / 30);
    StepRecorder* scene = new StepRecorder();
    scene->init();
    scene->autorelease();
    // Without this the scene's update would not be called and no steps recorded.
    scene->scheduleUpdate();
    d->runWithScene(scene);
    return true;
}

TEST(DesktopShellTest, HeadlessFramesAdvanceOneAnimationIntervalEach) {
    TempDir dir;
    SGDesktopOptions o;
    o.headless = true;
    o.frames = 12;
    o.width = 32;
    o.height = 32;
    // No required resources are set here, so an empty folder passes the check.
    o.resDir = dir.file("");
    o.saveDir = dir.file("save");
    StepRecorder::steps().clear();
    // A headless run replaces the clock with one that moves a fixed step each frame. The old
    // source is noted so that its return can be checked.
    sg2d::SGClockSource* before = sg2d::SGTime::getClockSource();
    ASSERT_EQ(SGDesktopShell::run(o, &launchRecorder), 0);
    EXPECT_EQ(sg2d::SGTime::getClockSource(), before);  // the real clock is back
    const std::vector<float>& steps = StepRecorder::steps();
    // Two fewer than the frames asked for, which leaves room for frames that bring no update.
    ASSERT_GE(steps.size(), 10u);
    // The first step may be zero (the director's first frame); every other
    // one is exactly the interval, however long drawing took.
    for (size_t i = 1; i < steps.size(); ++i) {
        EXPECT_NEAR(steps[i], 1.0f / 30, 1e-6) << "frame " << i;
    }
}

TEST(ShellArgumentsValuesTest, ValuesLandInTheOptions) {
    // The capital X in the size is deliberate: both cases are accepted as the separator.
    const char* argv[] = {"quorvel", "--headless", "--frames", "12", "--size", "640X360",
                          "--screenshot", "out.png", "--res", "/r", "--save", "/s"};
    SGDesktopOptions o;
    std::string error;
    ASSERT_TRUE(SGDesktopShell::parseArguments(12, argv, &o, &error)) << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.width, 640);
    EXPECT_EQ(o.height, 360);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.resDir, "/r");
    EXPECT_EQ(o.saveDir, "/s");
}

bool launchEmptyScene(const SGDesktopOptions&) {
    sg2d::SGDirector* d = sg2d::SGDirector::sharedDirector();
    d->setProjection(sg2d::kSGDirectorProjection2D);
    // This colour is what the screenshot must show: 0.5 of 255 is 127.5, so green may be stored as
    // 127 or 128.
    glClearColor(1.0f, 0.5f, 0.0f, 1.0f);
    d->runWithScene(sg2d::SGScene::create());
    return true;
}

TEST(DesktopShellTest, HeadlessRunDrawsTheFramesAndWritesTheScreenshot) {
    TempDir dir;
    SGDesktopOptions o;
    o.headless = true;
    o.frames = 4;
    o.width = 96;
    o.height = 48;
    o.screenshot = dir.file("shot.png");
    o.resDir = dir.file("");
    o.saveDir = dir.file("save");
    ASSERT_EQ(SGDesktopShell::run(o, &launchEmptyScene), 0);
    EXPECT_EQ(sg2d::SGDirector::peekSharedDirector(), nullptr);  // torn down at the end
    PngImage png;
    ASSERT_TRUE(readPng(o.screenshot, &png));
    EXPECT_EQ(png.width, 96);
    EXPECT_EQ(png.height, 48);
    // Looks at the first, middle and last pixel. For 96 x 48 that is bytes 0, 9216 and 18428, and
    // the rounding below keeps each on a red byte.
    for (size_t i : {size_t(0), png.rgba.size() / 2, png.rgba.size() - 4}) {
        i -= i % 4;
        EXPECT_EQ(png.rgba[i], 255);
        EXPECT_NEAR(png.rgba[i + 1], 128, 1);
        EXPECT_EQ(png.rgba[i + 2], 0);
        EXPECT_EQ(png.rgba[i + 3], 255);
    }
}

TEST(DesktopShellTest, AFailedLaunchEndsWithStatusOne) {
    SGDesktopOptions o;
    o.headless = true;
    o.frames = 1;
    o.width = 32;
    o.height = 32;
    // The launch function gives up without starting a scene, and the run must report that as a
    // failure.
    EXPECT_EQ(SGDesktopShell::run(o, [](const SGDesktopOptions&) { return false; }), 1);
    if (sg2d::SGDirector* d = sg2d::SGDirector::peekSharedDirector()) d->purgeDirector();
}

TEST(PngWriterTest, WritesTopRowFirstAndRefusesBadInput) {
    TempDir dir;
    // Four different pixels, so a flipped row or swapped channel changes the bytes. The half
    // transparent one would change if colours were multiplied by alpha.
    const uint8_t px[] = {255, 0, 0, 255, 0, 255, 0, 255,   // top row
                          0, 0, 255, 255, 255, 255, 255, 128};
    const std::string path = dir.file("p.png");
    ASSERT_TRUE(sg2d::SGPngWriter::writeRGBA(path, 2, 2, px));
    PngImage png;
    ASSERT_TRUE(readPng(path, &png));
    ASSERT_EQ(png.rgba.size(), sizeof(px));
    EXPECT_EQ(std::vector<uint8_t>(px, px + sizeof(px)), png.rgba);
    // A zero width, missing pixels and a folder that does not exist each give false.
    EXPECT_FALSE(sg2d::SGPngWriter::writeRGBA(path, 0, 2, px));
    EXPECT_FALSE(sg2d::SGPngWriter::writeRGBA(path, 2, 2, nullptr));
    EXPECT_FALSE(sg2d::SGPngWriter::writeRGBA(dir.file("missing/dir/p.png"), 2, 2, px));
}

}  // namespace
