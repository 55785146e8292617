/*
 * Drives SoundController against a recorder that keeps each audio command as a line of text, so
 * tests compare exact commands and paths in order. The fixture builds the global user data, then
 * the controller singleton, then empties the log. Files placed in temporary resource and save
 * trees decide which path the controller picks, and a flag in the user data can silence it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/core/SoundController.h"
#include "game/core/UserData.h"
#include "support/qv/QVTestRoots.h"
#include "tests/game/core/foundation/FoundationTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

using quorvel::SoundController;

namespace {

class Sound : public ::testing::Test {
protected:
    // The user data comes first because the controller takes its suppression flag from it.
    // Clearing the log last keeps anything recorded during creation out of a test's counts.
    void SetUp() override {
        quorvel::g_userData = new quorvel::UserData();
        controller = SoundController::getInstance(1);
        calls().clear();
    }
    void TearDown() override {
        // The controller goes while the user data still exists. Its destruction still sends
        // stopMusic and end, which the recorder can take because it is a member and outlives
        // TearDown.
        SoundController::destroyInstance();
        delete quorvel::g_userData;
        quorvel::g_userData = nullptr;
    }
    std::vector<std::string>& calls() { return sound.output.calls; }
    // Only the file's presence matters, so three bytes are enough. A failed ASSERT leaves this
    // helper but not the calling test.
    void putFile(const std::string& path) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(path, "ID3"));
    }
    qvtest::QVTestRoots roots;
    coretest::RecordedSound sound;
    // Borrowed from the singleton; after destroyInstance it dangles until it is fetched again.
    SoundController* controller = nullptr;
};

TEST_F(Sound, CreatedOnlyWhenAsked) {
    SoundController::destroyInstance();
    EXPECT_EQ(SoundController::getInstance(0), nullptr);
    EXPECT_EQ(calls(), std::vector<std::string>({"stopMusic", "end"})) << "destruction stops music and ends audio";
    controller = SoundController::getInstance(1);
    EXPECT_EQ(controller->getMusicId(), 0);
    EXPECT_EQ(controller->isMusicOn(), 1);
    EXPECT_EQ(controller->isEffectsOn(), 1);
}

// playMusic takes no id and plays what was preloaded last, so id 0 stands for no music.
TEST_F(Sound, PreloadingMusicZeroPreloadsAndPlaysNothing) {
    controller->preloadMusic(0);
    controller->playMusic();
    EXPECT_TRUE(calls().empty());
}

TEST_F(Sound, MusicPlaysLoopingFromTheBundle) {
    putFile(roots.res("sound/bg/3.mp3"));
    controller->preloadMusic(3);
    controller->playMusic();
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_EQ(calls()[0], "preloadMusic " + roots.res("sound/bg/3.mp3"));
    EXPECT_EQ(calls()[1], "playMusic " + roots.res("sound/bg/3.mp3") + " loop");
}

TEST_F(Sound, SuppressionSilencesEverything) {
    quorvel::UserDataSeed::sceneFlags(quorvel::g_userData).musicSuppressed = 1;
    // The tone's file exists, so the 0 from playTone below comes from the suppression and not from
    // a missing file.
    putFile(roots.res("sound/tone/4.mp3"));
    controller->preloadMusic(3);
    calls().clear();
    controller->playMusic();
    EXPECT_EQ(controller->playEffect("button", false), 0u);
    EXPECT_EQ(controller->playEffectByKind(11), 0u);
    EXPECT_EQ(controller->playTone(4, false), 0u);
    EXPECT_TRUE(calls().empty());
}

TEST_F(Sound, KindsWithoutANamePlayNothing) {
    EXPECT_EQ(controller->playEffectByKind(1), 0u);
    EXPECT_EQ(controller->playEffectByKind(20), 0u);
    EXPECT_EQ(controller->playEffectByKind(-1), 0u);
    EXPECT_TRUE(calls().empty());
    EXPECT_NE(controller->playEffectByKind(19), 0u);
    EXPECT_EQ(calls().back(), "playEffect sound/ogg/item2.mp3") << "a missing file's path goes on unchanged";
}

TEST_F(Sound, ASaveAreaCopyBeatsTheBundle) {
    putFile(roots.res("sound/ogg/button.mp3"));
    putFile(roots.save("sound/ogg/button.mp3"));
    EXPECT_NE(controller->playEffectByKind(11), 0u);
    EXPECT_EQ(calls().back(), "playEffect " + roots.save("sound/ogg/button.mp3"));
}

// A missing effect file's path is normally passed on to the output, so the empty log shows that
// these two names were refused. The long name gives a path of 10 + 150 + 4 = 164 characters.
TEST_F(Sound, EffectNamesStayInsideTheirDirectory) {
    EXPECT_EQ(controller->playEffect("../../secret", false), 0u);
    EXPECT_EQ(controller->playEffect("/etc/passwd", false), 0u);
    EXPECT_TRUE(calls().empty());
    const std::string longName(150, 'a');
    EXPECT_NE(controller->playEffect(longName, false), 0u);
    EXPECT_EQ(calls().back(), "playEffect sound/ogg/" + longName + ".mp3")
        << "a long name is not cut";
}

TEST_F(Sound, TonesPlayOnlyWhenTheirFileExists) {
    EXPECT_EQ(controller->playTone(4, false), 0u);
    EXPECT_EQ(controller->playTone(0, false), 0u);
    EXPECT_TRUE(calls().empty());
    // The same tone was refused a moment ago, so the file is looked for on each call and the
    // earlier miss is not remembered.
    putFile(roots.res("sound/tone/4.mp3"));
    EXPECT_NE(controller->playTone(4, true), 0u);
    EXPECT_EQ(calls().back(), "playEffect " + roots.res("sound/tone/4.mp3") + " loop");
}

TEST_F(Sound, MusicSwitch) {
    controller->preloadMusic(3);
    calls().clear();
    controller->setMusicOn(1, false);
    EXPECT_TRUE(calls().empty()) << "already on: nothing stored, nothing restarted";
    // The second argument marks a temporary change: the music stops, yet the stored switch stays
    // at 1.
    controller->setMusicOn(0, true);
    EXPECT_EQ(controller->isMusicOn(), 1);
    EXPECT_EQ(calls().back(), "stopMusic");
    controller->setMusicOn(0, false);
    EXPECT_EQ(controller->isMusicOn(), 0);
    calls().clear();
    controller->setMusicOn(1, true);
    EXPECT_TRUE(calls().empty()) << "a temporary on while the switch is off plays nothing";
    // Music 3 restarts without a new preload, so the controller kept its id while the switch was
    // off.
    controller->setMusicOn(1, false);
    EXPECT_EQ(calls().back(), "playMusic sound/bg/3.mp3 loop");
}

TEST_F(Sound, ATemporaryEffectsOffStopsEffectsAndKeepsTheSwitch) {
    controller->setEffectsOn(0, true);
    EXPECT_EQ(calls().back(), "stopAllEffects");
    EXPECT_EQ(controller->isEffectsOn(), 1);
    // New effects still start, because they follow the stored switch and the temporary off only
    // stopped those already running.
    EXPECT_NE(controller->playEffect("close", false), 0u);
    controller->setEffectsOn(0, false);
    EXPECT_EQ(controller->playEffect("close", false), 0u);
}

TEST_F(Sound, VolumesArePercentages) {
    controller->setMusicVolume(50);
    controller->setEffectsVolume(25);
    // 50 becomes 0.5 and 25 becomes 0.25; both are exact in binary, so the recorded digits are
    // stable.
    EXPECT_EQ(calls(), std::vector<std::string>({"musicVolume 0.500000", "effectsVolume 0.250000"}));
}

}  // namespace
