// The game's application class, its launch's choices: design resolution,
// frame rate and projection by platform and frame, the automatic view
// switch, the build revision and the statistics text (AppLaunchTest.cpp
// launches it).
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

// ---- design resolution -----------------------------------------------------

struct DesignCase {
    // Passed to chooseDesignResolution() as an argument, so one build can check the choice for
    // other platforms too.
    int platform;
    float frameW, frameH;
    // Decides for platform 0 only: 11 keeps policy 2 with it on, while 4 and 5 adapt with it off.
    bool autoView;
    float width, height;
    int policy;
    float scale;
};

class DesignResolutionTest : public ::testing::TestWithParam<DesignCase> {};

TEST_P(DesignResolutionTest, FollowsThePlatformAndTheFrame) {
    const DesignCase& c = GetParam();
    const AppDelegate::DesignResolution d =
        AppDelegate::chooseDesignResolution(c.platform, sg2d::SGSize(c.frameW, c.frameH), c.autoView);
    EXPECT_EQ(d.width, c.width);
    EXPECT_EQ(d.height, c.height);
    EXPECT_EQ(d.policy, c.policy);
    EXPECT_FLOAT_EQ(d.scale, c.scale);
}

// In the adaptive rows both sides of the frame must reach 1024x768 for the large design: 1136x640
// is wide enough but too low, and 1023x768 and 1024x767 miss by one, so these get 800x480. A
// 2048x1536 frame still gets 1024x768, not its own size.
INSTANTIATE_TEST_SUITE_P(
    Frames, DesignResolutionTest,
    ::testing::Values(
        // Phones and tablets: adaptive, policy 5, scale 1.2.
        DesignCase{4, 1136, 640, false, 800, 480, 5, 1.2f},
        DesignCase{5, 1024, 768, false, 1024, 768, 5, 1.2f},
        DesignCase{5, 2048, 1536, false, 1024, 768, 5, 1.2f},
        DesignCase{4, 960, 640, false, 800, 480, 5, 1.2f},
        DesignCase{5, 1023, 768, false, 800, 480, 5, 1.2f},
        DesignCase{5, 1024, 767, false, 800, 480, 5, 1.2f},
        // The desktop follows its AutoView switch.
        DesignCase{0, 1024, 768, true, 1024, 768, 5, 1.2f},
        DesignCase{0, 1136, 640, true, 800, 480, 5, 1.2f},
        DesignCase{0, 1024, 768, false, 800, 480, 2, 1.0f},
        // The two codes this build never answers keep their fixed design.
        DesignCase{3, 2048, 1536, false, 800, 480, 2, 1.0f},
        DesignCase{11, 2048, 1536, true, 800, 480, 2, 1.0f}));

struct AutoViewCase {
    const char* ini;  // null: no file
    bool autoView;
};

class AutoViewTest : public ::testing::TestWithParam<AutoViewCase> {};

TEST_P(AutoViewTest, ReadsTheSwitchWithTheIniBooleanRules) {
    qvtest::QVTestRoots roots;
    // Null leaves the file out altogether, while an empty string writes an empty one; both must
    // read as off.
    if (GetParam().ini != nullptr) {
        ASSERT_TRUE(writeFile(roots.res("system.ini"), GetParam().ini));
    }
    EXPECT_EQ(AppDelegate::readAutoView("res://system.ini"), GetParam().autoView)
        << (GetParam().ini ? GetParam().ini : "(no file)");
}

// An unknown word such as maybe reads as off, not as an error, and spaces around the equals sign
// do not matter. The section counts too, spelled as in these rows: the same key under [Other] is
// ignored.
INSTANTIATE_TEST_SUITE_P(
    Files, AutoViewTest,
    ::testing::Values(AutoViewCase{"[Win32_Scrren]\nAutoView = true\n", true},
                      AutoViewCase{"[Win32_Scrren]\nAutoView=1\n", true},
                      AutoViewCase{"[Win32_Scrren]\nAutoView=Yes\n", true},
                      AutoViewCase{"[Win32_Scrren]\nAutoView=on\n", true},
                      AutoViewCase{"[Win32_Scrren]\nAutoView=off\n", false},
                      AutoViewCase{"[Win32_Scrren]\nAutoView=false\n", false},
                      AutoViewCase{"[Win32_Scrren]\nAutoView=maybe\n", false},
                      AutoViewCase{"[Other]\nAutoView=true\n", false},
                      AutoViewCase{"", false}, AutoViewCase{nullptr, false}));

// ---- build revision ------------------------------------------------------------

struct RevisionCase {
    // Becomes part of the test's name through the generator after the table, so gtest needs it
    // unique and free of spaces and punctuation.
    const char* name;
    const char* text;
    int number;
};

class RevisionTest : public ::testing::TestWithParam<RevisionCase> {};

TEST_P(RevisionTest, TheLastChangedRevBecomesTheBuildNumber) {
    const RevisionCase& c = GetParam();
    // Chains both steps, so an expected 0 does not tell whether the parser found no revision or
    // the conversion refused what it found.
    EXPECT_EQ(AppDelegate::revisionNumber(AppDelegate::parseRevisionText(c.text)), c.number);
}

// The key must be the whole text before the colon, blanks trimmed, so Revision: 12400 in SvnInfo
// is passed over. A second colon at the very end is tolerated, but text after it gives 0. TooLarge
// is 2 to the power 32 plus 1, which would come out as 1 if it wrapped in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Lines, RevisionTest,
    ::testing::Values(
        RevisionCase{"Plain", "Last Changed Rev: 12345", 12345},
        RevisionCase{"SvnInfo",
                     "Path: .\nURL: svn://host/trunk\nRevision: 12400\nLast Changed Rev: 12345\n"
                     "Last Changed Date: 2014-01-02\n",
                     12345},
        RevisionCase{"CarriageReturns", "Revision: 9\r\nLast Changed Rev: 777\r\n", 777},
        RevisionCase{"PaddedKey", "  Last Changed Rev\t:  4242  ", 4242},
        RevisionCase{"SecondColonLast", "Last Changed Rev: 12345:", 12345},
        RevisionCase{"LaterLineWins", "Last Changed Rev: 11\nLast Changed Rev: 22\n", 22},
        RevisionCase{"OneCharacter", "Last Changed Rev: 7", 0},
        RevisionCase{"NotDigits", "Last Changed Rev: 12a", 0},
        RevisionCase{"ThreePieces", "Last Changed Rev: 12345: more", 0},
        RevisionCase{"OnlyColonLast", "Last Changed Rev:", 0},
        RevisionCase{"NoColon", "Last Changed Rev 12345", 0},
        RevisionCase{"OtherKey", "Revision: 12345", 0},
        RevisionCase{"Negative", "Last Changed Rev: -12", 0},
        RevisionCase{"TooLarge", "Last Changed Rev: 4294967297", 0},
        RevisionCase{"Empty", "", 0}),
    [](const ::testing::TestParamInfo<RevisionCase>& info) { return std::string(info.param.name); });

// ---- statistics line ------------------------------------------------------------

TEST(StatsTextTest, HasTheFieldsInOrder) {
    // Byte counts are cut down to whole KB: 35 * 1024 + 1023 is one byte short of 36 KB and prints
    // 35.
    EXPECT_EQ(AppDelegate::buildStatsText(120, 80, "PVR", 35 * 1024 + 1023, 4 * 1024, 0, "ios-abc"),
              "r MEM : Free=120M Self=80M : PVR : R=35KB S=4KB Ping=0 : ios-abc");
    // Free memory is signed, so -3 prints as it is, while the R count is unsigned: 0xFFFFFFFF /
    // 1024 gives 4194303, where a signed -1 would give 0. An empty last text still leaves its
    // separator.
    EXPECT_EQ(AppDelegate::buildStatsText(-3, 0, "PNG", 0xFFFFFFFFu, 1023, 17, ""),
              "r MEM : Free=-3M Self=0M : PNG : R=4194303KB S=0KB Ping=17 : ");
}
