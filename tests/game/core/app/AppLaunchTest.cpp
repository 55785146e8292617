// The game's application class launched: the director and the first scene,
// the background and foreground handlers on the director and the sound, the
// purge after a memory warning and the statistics line.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/SGDirector.h"
#include "engine/platform/SGDirectorCaller.h"
#include "engine/platform/audio/AudioEngine.h"
#include "engine/platform/audio/SoundEngine.h"
#include "engine/quorvelsoft/cellres/CellResource.h"
#include "engine/quorvelsoft/io/FileData.h"
#include "engine/quorvelsoft/platform/PlatformHelper.h"
#include "engine/sprites/SGAnimationCache.h"
#include "engine/sprites/SGSpriteFrameCache.h"
#include "engine/textures/SGTextureCache.h"
#include "game/core/MyResourceManager.h"
#include "game/core/MyTexture2DManager.h"
#include "support/qv/QVTestRoots.h"
#include "tests/engine/quorvelsoft/cellres/CellResTestFiles.h"
#include "tests/game/core/app/AppTestSupport.h"

using apptest::LaunchedApp;
using apptest::RecordingServices;
using apptest::writeFile;

namespace {

// The cast is unchecked and holds only while the shared director really is the display-link one;
// the lifecycle tests ask it for isPaused() and isInvalid().
sg2d::SGDisplayLinkDirector* director() {
    return static_cast<sg2d::SGDisplayLinkDirector*>(sg2d::SGDirector::sharedDirector());
}

}  // namespace

// ---- launch ---------------------------------------------------------------------

class AppLaunchTest : public ::testing::Test {
protected:
    // The ASSERT macros need a void function and return only from this helper. After a failed
    // launch the calling test still carries on with its next line, with the failure recorded.
    void launchAt(int w, int h) {
        shell.reset(new LaunchedApp(w, h));
        ASSERT_TRUE(shell->ok());
        ASSERT_TRUE(shell->launch());
    }
    // The shell goes first, while the application, its services and the temporary roots are still
    // alive. Destroying it also puts the engine hooks back.
    void TearDown() override { shell.reset(); }

    // The order of these members matters: app keeps a pointer to services, so services has to be
    // built before it and destroyed after it. The roots come first and therefore outlive all the
    // others.
    qvtest::QVTestRoots roots;
    RecordingServices services;
    AppDelegate app{&services};
    std::unique_ptr<LaunchedApp> shell;
};

TEST_F(AppLaunchTest, SetsUpTheDirectorAndRunsTheFirstScene) {
    ASSERT_TRUE(writeFile(roots.res("system.ini"), "[Win32_Scrren]\nAutoView=true\n"));
    // The two lines carry different numbers so that the test can tell which is used: 12345 from
    // the last-changed line is expected below, not 12400.
    ASSERT_TRUE(writeFile(roots.res("rev.txt"), "Revision: 12400\nLast Changed Rev: 12345\n"));
    launchAt(1024, 768);
    sg2d::SGDirector* d = sg2d::SGDirector::sharedDirector();
    EXPECT_EQ(d->getWinSize().width, 1024);
    EXPECT_EQ(d->getWinSize().height, 768);
    EXPECT_EQ(d->getResolutionPolicy(), sg2d::kSGDesignPolicyFixedScale);
    EXPECT_DOUBLE_EQ(d->getAnimationInterval(), 1.0 / 30);
    // 30 frames per second: every second refresh of the 60 Hz frame clock.
    EXPECT_EQ(sg2d::SGDirectorCaller::sharedDirectorCaller()->getInterval(), 2);
    // The caller and the frame clock are checked separately because both have to hold the same
    // divider: 60 refreshes / 2 = 30 frames per second.
    ASSERT_NE(sg2d::SGFrameClock::current(), nullptr);
    EXPECT_EQ(sg2d::SGFrameClock::current()->getFrameInterval(), 2);
    EXPECT_EQ(d->getProjection(), sg2d::kSGDirectorProjection2D);
    EXPECT_EQ(d->getLayoutTextMode(), 1);
    EXPECT_FALSE(d->isDisplayStats());
    EXPECT_FALSE(d->isExtraStatsShown());
    EXPECT_EQ(services.firstScenes, 1);
    // The launch has already asked for the first scene, but the test looks for it as the running
    // scene only after one frame has been stepped.
    shell->frame();
    EXPECT_EQ(d->getRunningScene(), services.scene);
    EXPECT_EQ(services.svn, 12345);
    EXPECT_EQ(app.getRevisionText(), "12345");
    EXPECT_EQ(app.getDeviceIdText(), PlatformHelper::getDeviceId());
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means
    // that the text starts with "ios-".
    EXPECT_EQ(app.getDeviceIdText().rfind("ios-", 0), 0u);
    // The engine's upward hooks lead into the maker's layer.
    EXPECT_EQ(sg2d::getFontNameOverride(), "Arial");
    EXPECT_EQ(sg2d::SGResourceLoader::getDataLoader(), &qv::loadFileData);
    // The cast gives null for a plain engine manager, so this proves that the game's own subclass
    // is the installed instance.
    EXPECT_NE(dynamic_cast<MyTexture2DManager*>(qv::QVTexture2DManager::getInstance()), nullptr);
    EXPECT_EQ(sg2d::SGTexture2D::defaultAlphaPixelFormat(), sg2d::kSGTexture2DPixelFormat_RGBA8888);
}

// The settings file is the same as in the test before and only the frame differs: 960x640 gets the
// 800x480 design, while 1024x768 kept its own size.
TEST_F(AppLaunchTest, ASmallerFrameGetsTheSmallDesign) {
    ASSERT_TRUE(writeFile(roots.res("system.ini"), "[Win32_Scrren]\nAutoView=true\n"));
    launchAt(960, 640);
    EXPECT_EQ(sg2d::SGDirector::sharedDirector()->getWinSize().width, 800);
    EXPECT_EQ(sg2d::SGDirector::sharedDirector()->getWinSize().height, 480);
    EXPECT_EQ(sg2d::SGDirector::sharedDirector()->getResolutionPolicy(), sg2d::kSGDesignPolicyFixedScale);
}

// The frame is as large as in the first test, yet the design is 800 wide and the policy is
// ShowAll, so both depend on system.ini. The build number is still reported once, as 0, while the
// revision text stays empty.
TEST_F(AppLaunchTest, WithoutSystemIniOrRevisionFile) {
    launchAt(1024, 768);
    EXPECT_EQ(sg2d::SGDirector::sharedDirector()->getWinSize().width, 800);
    EXPECT_EQ(sg2d::SGDirector::sharedDirector()->getResolutionPolicy(), sg2d::kSGDesignPolicyShowAll);
    EXPECT_EQ(services.svnCalls, 1);
    EXPECT_EQ(services.svn, 0);
    EXPECT_EQ(app.getRevisionText(), "");
}

TEST_F(AppLaunchTest, AnEmptyRevisionFileGivesBuildNumberZero) {
    ASSERT_TRUE(writeFile(roots.res("rev.txt"), ""));
    launchAt(64, 64);
    // The recorder starts svn at -1, so a 0 here can only come from a call and not from an
    // untouched field.
    EXPECT_EQ(services.svnCalls, 1);
    EXPECT_EQ(services.svn, 0);
}

// ---- lifecycle -------------------------------------------------------------------

namespace {

// A mono 16-bit PCM WAV of a quiet tone.
bool writeWav(const std::string& path, double seconds) {
    const int rate = 22050;
    // Two seconds give 44100 frames. At two bytes each that is 88200 bytes of samples, and the
    // RIFF size written below is 36 more, 88236, as it leaves out its own eight-byte header.
    const uint32_t frames = static_cast<uint32_t>(seconds * rate);
    std::string bytes;
    // Both lambdas append the low byte first, as WAV files require whatever the byte order of the
    // host.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(v >> (8 * i))); };
    auto u16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) bytes.push_back(static_cast<char>(v >> (8 * i))); };
    bytes += "RIFF";
    u32(36 + frames * 2);
    // The trailing blank belongs to the chunk name, which has to be four characters long.
    bytes += "WAVEfmt ";
    // The format chunk holds 16 bytes: PCM, one channel, the sample rate, bytes per second (22050
    // * 2 = 44100), bytes per frame and bits per sample, in that order.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    bytes += "data";
    u32(frames * 2);
    // A square wave: 25 samples up and 25 down make a period of 50, which is 22050 / 50 = 441 Hz.
    // The cast stores -2000 as its two's complement, 0xF830.
    for (uint32_t i = 0; i < frames; ++i) u16(static_cast<uint16_t>((i % 50) < 25 ? 2000 : -2000));
    return writeFile(path, bytes);
}

}  // namespace

class AppLifecycleTest : public AppLaunchTest {
protected:
    void SetUp() override {
        launchAt(64, 64);
        music = roots.res("music.wav");
        effect = roots.res("hit.wav");
        ASSERT_TRUE(writeWav(music, 2.0));
        ASSERT_TRUE(writeWav(effect, 1.0));
    }
    // Sound is shut down before the shell. The base version has to be called by hand, since an
    // override does not chain to it.
    void TearDown() override {
        sgaudio::SoundEngine::end();
        AppLaunchTest::TearDown();
    }
    sgaudio::AudioEngine* audio() { return sgaudio::AudioEngine::sharedEngine(); }
    std::string music, effect;
};

TEST_F(AppLifecycleTest, BackgroundPausesAndForegroundResumesDirectorAndSound) {
    sgaudio::SoundEngine* sound = sgaudio::SoundEngine::sharedEngine();
    // The skip leaves the test body at once, but TearDown still runs. Without an output device the
    // playing states checked below would mean nothing.
    if (!audio()->hasOutputDevice()) GTEST_SKIP() << "no OpenAL output, not even the null one";
    sound->playBackgroundMusic(music.c_str(), true);
    // Both sounds loop, so neither can run out by itself and be mistaken for a paused one.
    const unsigned int id = sound->playEffect(effect.c_str(), true);
    ASSERT_NE(id, 0u);
    ASSERT_TRUE(audio()->isBackgroundMusicPlaying());

    // Minimised: resign active, then the game's background handler.
    shell->controller()->windowMinimisedChanged(true);
    EXPECT_TRUE(director()->isPaused());
    EXPECT_TRUE(director()->isInvalid());
    // Going to the background asks for a purge by itself, without any memory warning.
    EXPECT_TRUE(app.isPurgePending());
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    // A paused effect is no longer playing but stays active under its id, which is what lets the
    // same id play again after the restore.
    EXPECT_FALSE(audio()->isEffectPlaying(id));
    EXPECT_TRUE(audio()->isEffectActive(id));

    // Restored: the game's foreground handler resumes director and sound.
    shell->controller()->windowMinimisedChanged(false);
    EXPECT_FALSE(director()->isPaused());
    EXPECT_FALSE(director()->isInvalid());
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio()->isEffectPlaying(id));
    // The focus event arrives after the restore has already resumed everything, and it must not
    // pause the director again.
    shell->controller()->windowFocusChanged(true);
    EXPECT_FALSE(director()->isPaused());
}

TEST_F(AppLifecycleTest, WithTheMusicSwitchOffOnlyTheEffectsResume) {
    sgaudio::SoundEngine* sound = sgaudio::SoundEngine::sharedEngine();
    if (!audio()->hasOutputDevice()) GTEST_SKIP() << "no OpenAL output, not even the null one";
    services.musicOn = false;
    sound->playBackgroundMusic(music.c_str(), true);
    const unsigned int id = sound->playEffect(effect.c_str(), true);
    // The handlers are called directly, without the window events. The foreground handler has to
    // respect the music switch, while the effect, which was paused with the music, plays on.
    app.applicationDidEnterBackground();
    app.applicationWillEnterForeground();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio()->isEffectPlaying(id));
}

TEST_F(AppLifecycleTest, AMemoryWarningPurgesTheCachesInTheNextFrame) {
    // The lambda captures the fixture. That is sound because the hooks guard inside the shell
    // clears the handler in TearDown, before app is destroyed.
    sg2d::AppController::setMemoryWarningHandler([this] { app.setPurgePending(true); });
    // Pictures load through the maker's layer now: by scheme, from res://.
    std::string bytes;
    ASSERT_TRUE(qvtest::QVTestTempDir::readFile(::qvtest::places::at(QV_SOURCE_DIR, "/res/showcase/star.png"), bytes));
    ASSERT_TRUE(writeFile(roots.res("star.png"), bytes));
    const std::string picture = "res://star.png";
    sg2d::SGTextureCache* textures = sg2d::SGTextureCache::sharedTextureCache();
    ASSERT_NE(textures->addImage(picture.c_str())->getName(), 0u);
    sg2d::SGPoolManager::sharedPoolManager()->pop();  // only the cache holds it now
    sg2d::SGSpriteFrameCache* frames = sg2d::SGSpriteFrameCache::sharedSpriteFrameCache();
    // The extra references keep both caches readable after the purge has dropped the shared ones.
    // A count of 1 later means that only the test's own reference is left.
    frames->retain();
    sg2d::SGAnimationCache* animations = sg2d::SGAnimationCache::sharedAnimationCache();
    animations->retain();
    // A cell resource of the game's manager, idle for longer than it spares.
    std::unique_ptr<MyResourceManager> resources(new MyResourceManager());
    ASSERT_EQ(MyResourceManager::getInstance(0), resources.get());
    ::mkdir(roots.save("cells").c_str(), 0700);
    ASSERT_TRUE(cellrestest::writeSmallProject(roots.save("cells/"), "idle"));
    qv::CellResource* idle = resources->getResource("save://cells/idle.bin", 0);
    ASSERT_NE(idle, nullptr);
    ASSERT_FALSE(idle->isUnloaded());
    // The loop includes the limit itself, so it reports kReleaseIdleFrames + 1 frame ends and
    // takes the resource just past its idle allowance.
    for (unsigned int i = 0; i <= MyResourceManager::kReleaseIdleFrames; ++i) resources->onFrameEnd();

    // What the warning prints is captured and thrown away. The second call is needed all the same,
    // because it gives stdout back.
    testing::internal::CaptureStdout();
    shell->controller()->applicationDidReceiveMemoryWarning();
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(app.isPurgePending());
    EXPECT_NE(textures->textureForKey(picture.c_str()), nullptr) << "nothing purged at once";

    shell->frame();
    EXPECT_FALSE(app.isPurgePending());
    EXPECT_EQ(textures->textureForKey(picture.c_str()), nullptr);
    EXPECT_EQ(frames->retainCount(), 1u) << "the shared frame cache was let go";
    EXPECT_EQ(animations->retainCount(), 1u);
    EXPECT_EQ(services.layoutPurges, 1);
    EXPECT_TRUE(idle->isUnloaded()) << "idle cell resources gave their textures back";
    frames->release();
    animations->release();

    shell->frame();
    EXPECT_EQ(services.layoutPurges, 1) << "one warning, one purge";
    resources.reset();
}

// The purge is requested three times here: by the minimising, by the setter and by the second
// background call. The request is a single flag, so one purge answers them all, in the first frame
// drawn after the restore.
TEST_F(AppLifecycleTest, AWarningInTheBackgroundIsActedOnWhenDrawingResumes) {
    shell->controller()->windowMinimisedChanged(true);
    app.setPurgePending(true);
    app.applicationDidEnterBackground();  // twice in the background, no frame between
    for (int i = 0; i < 3; ++i) shell->frame();
    EXPECT_EQ(services.layoutPurges, 0) << "no frame is drawn in the background";
    EXPECT_TRUE(app.isPurgePending());
    shell->controller()->windowMinimisedChanged(false);
    shell->frame();
    shell->frame();
    EXPECT_EQ(services.layoutPurges, 1);
}

TEST_F(AppLifecycleTest, TheStatisticsLineIsWrittenOnlyWhileShown) {
    sg2d::SGDirector* d = sg2d::SGDirector::sharedDirector();
    // The text is emptied first, so that finding it still empty after a frame proves that nothing
    // was written.
    d->setExtraStatsText("");
    shell->frame();
    EXPECT_EQ(d->getExtraStatsText(), "") << "launch switched the line off";
    d->setExtraStatsShown(true);
    shell->frame();
    const std::string line = d->getExtraStatsText();
    const std::string family = MyTexture2DManager::getTextureFamilyName();
    // 120M and 80M are the fixed answers of the recording services. The texture family is asked
    // for at run time, so the test names no particular one.
    EXPECT_EQ(line.rfind("r MEM : Free=120M Self=80M : " + family + " : R=", 0), 0u) << line;
    EXPECT_NE(line.find(" Ping=0 : "), std::string::npos) << line;
    const std::string tail = " : " + app.getDeviceIdText();
    // This has to come before the substr: with a shorter line the unsigned subtraction would wrap
    // round and substr would throw.
    ASSERT_GE(line.size(), tail.size());
    EXPECT_EQ(line.substr(line.size() - tail.size()), tail);
}
