/*
 * Checks how the game settings are loaded from gameset.dat, applied and saved. The settings object
 * is a singleton that reads the file when it is first fetched, so a test writes its file before
 * calling getInstance() and then compares getters, recorded sound calls and the bytes saved again.
 * The fixture gives each test fresh user data, temporary roots and a sound recorder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/core/GameSetData.h"
#include "game/core/SoundController.h"
#include "game/core/UserData.h"
#include "support/qv/DiskFaults.h"
#include "support/qv/QVTestRoots.h"
#include "tests/game/core/foundation/FoundationTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

using quorvel::GameSetData;
using quorvel::SoundController;

namespace {

// The 17 bytes of a file, from the fields in file order.
std::string fileBytes(uint8_t music, int16_t musicVolume, uint8_t effects, int16_t effectsVolume, uint8_t names,
                      uint8_t team, uint8_t reservedA, int32_t level, uint8_t card, uint8_t refuse, uint8_t box8,
                      uint8_t reservedB) {
    // Offsets: music 0, its volume 1-2, effects 3, their volume 4-5, names 6, team 7, reservedA 8,
    // level 9-12, card 13, refuse 14, box8 15 and reservedB 16. Numbers are stored low byte first,
    // so a volume of 50 is 32 00 in hex.
    std::string s;
    s += char(music);
    s += char(musicVolume & 0xFF);
    s += char((musicVolume >> 8) & 0xFF);
    s += char(effects);
    s += char(effectsVolume & 0xFF);
    s += char((effectsVolume >> 8) & 0xFF);
    s += char(names);
    s += char(team);
    s += char(reservedA);
    for (int k = 0; k < 4; ++k) s += char((uint32_t(level) >> (8 * k)) & 0xFF);
    s += char(card);
    s += char(refuse);
    s += char(box8);
    s += char(reservedB);
    return s;
}

class Settings : public ::testing::Test {
protected:
    void SetUp() override { quorvel::g_userData = new quorvel::UserData(); }
    // Both singletons go while the user data and the sound recorder still exist. Destroying the
    // settings also makes the next test load its own file instead of inheriting values.
    void TearDown() override {
        GameSetData::destroyInstance();
        SoundController::destroyInstance();
        delete quorvel::g_userData;
        quorvel::g_userData = nullptr;
    }
    bool writeFile(const std::string& bytes) { return qvtest::QVTestTempDir::writeFile(roots.save("gameset.dat"), bytes); }
    std::string readFile() {
        std::string bytes;
        qvtest::QVTestTempDir::readFile(roots.save("gameset.dat"), bytes);
        return bytes;
    }
    qvtest::QVTestRoots roots;
    coretest::RecordedSound sound;
};

TEST_F(Settings, WithoutAFileTheDefaultsAreSavedAsSeventeenBytes) {
    GameSetData* s = GameSetData::getInstance();
    EXPECT_EQ(s->isMusicOn(), 1);
    EXPECT_EQ(s->isEffectsOn(), 1);
    EXPECT_EQ(s->isShowNames(), 1);
    EXPECT_EQ(s->isTeamAutoReply(), 1);
    EXPECT_EQ(s->getDisplayLevel(), 0);
    EXPECT_EQ(s->getCardFlipOption(), 0);
    EXPECT_EQ(s->isRefuseInvites(), 0);
    EXPECT_TRUE(GameSetData::isParticleDrawEnabled());
    ASSERT_TRUE(s->save());
    // A fresh save also writes 1 to both reserved bytes and 50 to both volumes.
    EXPECT_EQ(readFile(), fileBytes(1, 50, 1, 50, 1, 1, 1, 0, 0, 0, 0, 1));
}

TEST_F(Settings, AFileIsReadFieldByFieldAndWrittenBackTheSame) {
    // The reserved bytes are 0 here, unlike their defaults, so the round trip shows that they are
    // kept. The volumes are 50 because no other value would come back unchanged.
    const std::string bytes = fileBytes(0, 50, 0, 50, 0, 0, 0, 1, 1, 1, 0, 0);
    ASSERT_TRUE(writeFile(bytes));
    GameSetData* s = GameSetData::getInstance();
    EXPECT_EQ(s->isMusicOn(), 0);
    EXPECT_EQ(s->isEffectsOn(), 0);
    EXPECT_EQ(s->isShowNames(), 0);
    EXPECT_EQ(s->getDisplayLevel(), 1);
    EXPECT_FALSE(GameSetData::isParticleDrawEnabled());
    EXPECT_EQ(s->getCardFlipOption(), 1);
    EXPECT_EQ(s->isRefuseInvites(), 1);
    EXPECT_EQ(SoundController::getInstance(0)->isMusicOn(), 0) << "the switches reach the sound control";
    ASSERT_TRUE(s->save());
    EXPECT_EQ(readFile(), bytes);
}

// The switch is not a plain test for non-zero: 2 counts as off.
TEST_F(Settings, AFirstByteOfTwoReadsMusicOff) {
    ASSERT_TRUE(writeFile(fileBytes(2, 50, 1, 50, 1, 1, 1, 0, 0, 0, 0, 1)));
    EXPECT_EQ(GameSetData::getInstance()->isMusicOn(), 0);
}

TEST_F(Settings, VolumesAlwaysEndAtFiftyAndAreSavedSo) {
    ASSERT_TRUE(writeFile(fileBytes(1, 80, 1, 80, 1, 1, 1, 0, 0, 0, 0, 1)));
    GameSetData* s = GameSetData::getInstance();
    EXPECT_EQ(s->getMusicVolume(), 50);
    EXPECT_EQ(s->getEffectsVolume(), 50);
    const auto& calls = sound.output.calls;
    ASSERT_GE(calls.size(), 2u);
    // The 80 from the file does reach the sound output, once, before 50 is applied over it.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "musicVolume 0.800000"), 1);
    EXPECT_EQ(calls.back(), "effectsVolume 0.500000") << "the last volume applied is 50 percent";
    ASSERT_TRUE(s->save());
    const std::string saved = readFile();
    // Offsets 1 and 4 are the low bytes of the two volumes, and 50 fits in one byte.
    EXPECT_EQ(uint8_t(saved[1]), 50);
    EXPECT_EQ(uint8_t(saved[4]), 50);
}

TEST_F(Settings, ATemporaryMusicOffKeepsTheSwitch) {
    GameSetData* s = GameSetData::getInstance();
    // Loading makes sound calls of its own. They are cleared so that the comparison sees only what
    // the temporary switch causes.
    sound.output.calls.clear();
    s->setMusicOn(0, true);
    EXPECT_EQ(s->isMusicOn(), 1);
    EXPECT_EQ(sound.output.calls, std::vector<std::string>{"stopMusic"});
    ASSERT_TRUE(s->save());
    EXPECT_EQ(readFile()[0], 1);
}

TEST_F(Settings, TheDisplayOverrideIsWhatIsSaved) {
    GameSetData* s = GameSetData::getInstance();
    quorvel::UserDataSeed::sceneFlags(quorvel::g_userData).displayLevelForced = 1;
    quorvel::UserDataSeed::sceneFlags(quorvel::g_userData).forcedDisplayLevel = 2;
    EXPECT_EQ(s->getDisplayLevel(), 2);
    ASSERT_TRUE(s->save());
    const std::string saved = readFile();
    // The explicit length of 4 is needed because the text holds zero bytes; without it the string
    // would end after the first byte.
    EXPECT_EQ(saved.substr(9, 4), std::string("\x02\x00\x00\x00", 4));
}

TEST_F(Settings, OffsetFifteenIsWrittenAndIgnoredOnReading) {
    // The 7 at offset 15 differs from the 0 expected everywhere below, so it would show if it were
    // read or written back.
    ASSERT_TRUE(writeFile(fileBytes(1, 50, 1, 50, 1, 1, 1, 0, 0, 0, 7, 1)));
    GameSetData* s = GameSetData::getInstance();
    EXPECT_EQ(s->getCheckbox8Option(), 0);
    s->setCheckbox8Option(5);
    EXPECT_EQ(s->getCheckbox8Option(), 0) << "its setter stores nothing";
    ASSERT_TRUE(s->save());
    EXPECT_EQ(readFile()[15], 0);
}

TEST_F(Settings, AShortFileKeepsTheDefaultsPastItsEnd) {
    // Ten bytes: music off, effects off, names off, team off, reserved off,
    // then one byte of the display level.
    ASSERT_TRUE(writeFile(fileBytes(0, 50, 0, 50, 0, 0, 0, 2, 1, 1, 0, 0).substr(0, 10)));
    GameSetData* s = GameSetData::getInstance();
    EXPECT_EQ(s->isMusicOn(), 0);
    EXPECT_EQ(s->isEffectsOn(), 0);
    EXPECT_EQ(s->isShowNames(), 0);
    EXPECT_EQ(s->getDisplayLevel(), 0) << "a display level cut short keeps its default";
    EXPECT_EQ(s->getCardFlipOption(), 0);
    EXPECT_EQ(s->isRefuseInvites(), 0);
    ASSERT_TRUE(s->save());
    // reservedA at offset 8 was inside the short file and stays 0, while reservedB at offset 16
    // was past its end and gets its default of 1.
    EXPECT_EQ(readFile(), fileBytes(0, 50, 0, 50, 0, 0, 0, 0, 0, 0, 0, 1));
}

TEST_F(Settings, DestroyingReloadsFromTheFile) {
    GameSetData::getInstance()->setShowNames(0);
    ASSERT_TRUE(GameSetData::getInstance()->save());
    GameSetData::destroyInstance();
    // peekInstance() only looks, whereas getInstance() would load the settings again and hide
    // whether they were destroyed.
    EXPECT_EQ(GameSetData::peekInstance(), nullptr);
    EXPECT_EQ(GameSetData::getInstance()->isShowNames(), 0);
}

TEST_F(Settings, DisplayLevelSwitchesParticles) {
    GameSetData* s = GameSetData::getInstance();
    // The second argument marks the level as temporary: particles switch off at once, but the
    // stored level stays 0.
    s->setDisplayLevel(2, true);
    EXPECT_FALSE(GameSetData::isParticleDrawEnabled());
    EXPECT_EQ(s->getDisplayLevel(), 0) << "a temporary level is not stored";
    s->setDisplayLevel(0, false);
    EXPECT_TRUE(GameSetData::isParticleDrawEnabled());
}

}  // namespace

TEST_F(Settings, AKillAtAnyByteOrAFullDiskKeepsTheLastFile) {
    const std::string last = fileBytes(0, 50, 0, 50, 0, 0, 0, 1, 1, 1, 0, 0);
    ASSERT_TRUE(writeFile(last));
    GameSetData* s = GameSetData::getInstance();
    // The change is made in memory only, so a save that got through would show as 1 in byte 0,
    // where the last file has 0.
    s->setMusicOn(1, false);
    // The limit stays below the file size, so each attempt is cut off with at least one byte still
    // to write, starting with none written at all.
    for (rlim_t at = 0; at < rlim_t(GameSetData::kFileSize); ++at) {
        EXPECT_TRUE(qvtest::killedAfter(at, [&] { (void)s->save(); })) << at;
        EXPECT_EQ(readFile(), last) << "killed at byte " << at;
    }
    {
        // The full disk lasts only for this block. The save after it has to succeed, which shows
        // that the failed one did not lose the change.
        qvtest::DiskFullAfter full(3);
        EXPECT_FALSE(s->save()) << "the caller hears of the failure";
    }
    EXPECT_EQ(readFile(), last);
    ASSERT_TRUE(s->save());
    EXPECT_EQ(readFile()[0], 1);
}
