// The settings window in the game scene: what each check box shows and
// does, when the settings file is written, and that a closed window keeps
// its hands off the settings.
#include "game/features/settings/CSystem.h"

#include <gtest/gtest.h>

#include "game/core/UserData.h"
#include "game/world/GameWorld.h"
#include "tests/game/features/settings/SettingsTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using quorvel::GameSetData;
using settingstest::SettingsTest;

// The 17 bytes of gameset.dat in file order.
std::string settingsBytes(uint8_t music, uint8_t effects, uint8_t names, uint8_t team, int32_t level, uint8_t refuse,
                          uint8_t box8) {
    // Offsets: 0 music, 1-2 fixed, 3 effects, 4-5 fixed, 6 names, 7 team, 8 fixed, 9-12 level, 13
    // fixed, 14 refuse, 15 box8, 16 fixed. The tests compare whole files with this string, so a
    // byte that moves or changes in the writer shows up at once.
    std::string s;
    s += char(music);
    // The length must be given: without it the string would end at the zero byte, and the two
    // fixed pairs would leave the record at 15 bytes instead of 17.
    s += std::string("\x32\x00", 2);
    s += char(effects);
    s += std::string("\x32\x00", 2);
    s += char(names);
    s += char(team);
    s += char(1);
    // Lowest byte first: level 2 becomes 02 00 00 00. The cast to unsigned keeps the shifts well
    // defined for a negative level too.
    for (int k = 0; k < 4; ++k) s += char((uint32_t(level) >> (8 * k)) & 0xFF);
    s += char(0);
    s += char(refuse);
    s += char(box8);
    s += char(1);
    return s;
}

class CSystemTest : public SettingsTest {};

TEST_F(CSystemTest, TheSoundBoxTurnsMusicAndEffectsTogether) {
    // Music and effects start out different, which shows which of the two the box follows.
    GameSetData::getInstance()->setMusicOn(0, false);
    GameSetData::getInstance()->setEffectsOn(1, false);
    ASSERT_NE(openWindow(), nullptr);
    EXPECT_EQ(checkBox(3)->getTag(), 4);
    EXPECT_FALSE(checkBox(3)->isChecked()) << "effects on: unticked, whatever the music";

    click("checkbox3");
    EXPECT_EQ(GameSetData::getInstance()->isEffectsOn(), 0);
    // Music was already off and stays off: the tap gives it the new effects value. Had each switch
    // been flipped by itself, music would now be on.
    EXPECT_EQ(GameSetData::getInstance()->isMusicOn(), 0);
    EXPECT_TRUE(checkBox(3)->isChecked());

    click("checkbox3");
    EXPECT_EQ(GameSetData::getInstance()->isEffectsOn(), 1);
    EXPECT_EQ(GameSetData::getInstance()->isMusicOn(), 1);
    EXPECT_FALSE(checkBox(3)->isChecked());
}

// The HUD knows the window only by its name: the feature list gives the
// opener, and the window lands on the stack it was asked for.
TEST_F(CSystemTest, TheHudOpensTheWindowByName) {
    ASSERT_NE(openGame(), nullptr);
    quorvel::MenuController* opened = quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kSystem);
    ASSERT_NE(dynamic_cast<quorvel::CSystem*>(opened), nullptr);
    EXPECT_EQ(hudStack()->getCurrentMenu(), opened);
    EXPECT_EQ(opened->getMenuManage(), hudStack());
    // The stack manages the window, but as a node it hangs under the game menu.
    EXPECT_EQ(opened->getParent(), game->getGameMenu());
}

TEST_F(CSystemTest, ATapOnScreenReachesTheWindow) {
    ASSERT_NE(openWindow(), nullptr);
    ui::UEPToggleButton* sound = checkBox(3);
    const sg2d::SGPoint centre =
        sound->convertToWorldSpace(sg2d::SGPoint(sound->getWidth() / 2.0f, sound->getHeight() / 2.0f));
    // World y grows upwards while the tap counts from the top, so y is turned over: with a target
    // height of 720, a world y of 700 becomes a tap at 20.
    tap(centre.x, float(targetHeight()) - centre.y);
    frame();
    EXPECT_TRUE(sound->isChecked());
    EXPECT_EQ(GameSetData::getInstance()->isEffectsOn(), 0);
    EXPECT_EQ(GameSetData::getInstance()->isMusicOn(), 0);
}

TEST_F(CSystemTest, TheBoxesShowTheSettingsAndEachTapFlipsOneSwitch) {
    // Written before the window opens, so that the settings object is loaded from these bytes:
    // names off, team answers on, level 1, invitations refused.
    ASSERT_TRUE(writeSettings(settingsBytes(1, 1, 0, 1, 1, 1, 0)));
    ASSERT_NE(openWindow(), nullptr);
    for (int n = 0; n < quorvel::CSystem::kCheckBoxes; ++n) EXPECT_EQ(checkBox(n)->getTag(), n + 1);
    // Boxes 0 and 2 are ticked when their setting is off, box 7 when its setting is on. So names 0
    // shows a tick, team 1 shows none and refuse 1 shows a tick.
    EXPECT_TRUE(checkBox(0)->isChecked()) << "names off";
    EXPECT_FALSE(checkBox(2)->isChecked()) << "team answers on";
    EXPECT_TRUE(checkBox(7)->isChecked()) << "legion invitations refused";
    EXPECT_TRUE(checkBox(5)->isChecked()) << "level 1";

    GameSetData* s = GameSetData::getInstance();
    click("checkbox0");
    EXPECT_EQ(s->isShowNames(), 1);
    EXPECT_FALSE(checkBox(0)->isChecked());
    click("checkbox2");
    EXPECT_EQ(s->isTeamAutoReply(), 0);
    EXPECT_TRUE(checkBox(2)->isChecked());
    click("checkbox7");
    EXPECT_EQ(s->isRefuseInvites(), 0);
    EXPECT_FALSE(checkBox(7)->isChecked());
    EXPECT_EQ(s->isEffectsOn(), 1) << "one switch per box";
}

// Boxes 4, 5 and 6 stand for levels 0, 1 and 2, and one of them is ticked at a time. The limit on
// players of the same nation falls from 50 to 20 to 5 as the level rises. Particles are drawn at
// level 0 and not at level 2.
TEST_F(CSystemTest, DisplayLevelsTickOneBoxAndLimitParticlesAndPlayers) {
    ASSERT_NE(openWindow(), nullptr);
    ASSERT_NE(world(), nullptr);
    EXPECT_TRUE(checkBox(4)->isChecked());

    click("checkbox6");
    EXPECT_FALSE(checkBox(4)->isChecked());
    EXPECT_FALSE(checkBox(5)->isChecked());
    EXPECT_TRUE(checkBox(6)->isChecked());
    EXPECT_EQ(GameSetData::getInstance()->getDisplayLevel(), 2);
    EXPECT_FALSE(GameSetData::isParticleDrawEnabled());
    EXPECT_EQ(world()->getSameNationLimit(), 5);

    click("checkbox5");
    EXPECT_EQ(GameSetData::getInstance()->getDisplayLevel(), 1);
    EXPECT_EQ(world()->getSameNationLimit(), 20);
    EXPECT_TRUE(checkBox(5)->isChecked());

    click("checkbox4");
    EXPECT_TRUE(checkBox(4)->isChecked());
    EXPECT_FALSE(checkBox(5)->isChecked());
    EXPECT_FALSE(checkBox(6)->isChecked());
    EXPECT_TRUE(GameSetData::isParticleDrawEnabled());
    EXPECT_EQ(world()->getSameNationLimit(), 50);
}

TEST_F(CSystemTest, TheHiddenBoxChangesOnlyItselfAndReopensAsBefore) {
    ASSERT_NE(openWindow(), nullptr);
    EXPECT_FALSE(shown("checkbox8"));
    EXPECT_FALSE(shown("t8"));
    EXPECT_FALSE(checkBox(8)->isChecked());
    // The box is hidden but still answers a click sent to it by name. The tick changes while the
    // stored option stays 0, which is why the reopened window shows it unticked.
    click("checkbox8");
    EXPECT_TRUE(checkBox(8)->isChecked());
    EXPECT_EQ(GameSetData::getInstance()->getCheckbox8Option(), 0);

    click("close");
    frame();
    ASSERT_NE(openWindow(), nullptr);
    EXPECT_FALSE(checkBox(8)->isChecked());
}

TEST_F(CSystemTest, TheRoleOptionGoesToThePlayerDataAndTheServer) {
    quorvel::UserDataSeed::session(quorvel::g_userData).roleOption = 0;
    ASSERT_NE(openWindow(), nullptr);
    EXPECT_FALSE(checkBox(1)->isChecked());
    // Drops whatever was sent while the window opened, so that the single packet below comes from
    // the tap.
    forget();

    click("checkbox1");
    EXPECT_EQ(quorvel::g_userData->session().roleOption, 1);
    EXPECT_TRUE(checkBox(1)->isChecked());
    std::vector<worldtest::Sent> s = sent(1);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].type, 0x3412);
    // The option travels as four bytes, lowest first, so 1 is sent as 01000000. Switching it off
    // sends a packet as well, with four zero bytes.
    EXPECT_EQ(s[0].body, "01000000");

    forget();
    click("checkbox1");
    EXPECT_EQ(quorvel::g_userData->session().roleOption, 0);
    s = sent(1);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].body, "00000000");
}

TEST_F(CSystemTest, TheSettingsFileIsWrittenOnceWhenTheWindowCloses) {
    const std::string before = settingsBytes(1, 1, 1, 1, 0, 0, 0);
    ASSERT_TRUE(writeSettings(before));
    ASSERT_NE(openWindow(), nullptr);
    click("checkbox3");
    click("checkbox6");
    click("checkbox0");
    EXPECT_EQ(settingsFile(), before) << "taps change the settings object only";

    click("close");
    EXPECT_TRUE(window->isClosing());
    // Box 3 turned music and effects off, box 6 set level 2 and box 0 turned names off; the other
    // bytes are as before. The file is already written here although no frame has run since the
    // click.
    EXPECT_EQ(settingsFile(), settingsBytes(0, 0, 0, 1, 2, 0, 0));
    EXPECT_EQ(GameSetData::peekInstance(), nullptr) << "discarded: the next reader loads the file";

    frame();
    EXPECT_TRUE(hudStack()->isEmpty());
}

// The back key and a window taking the HUD remove the whole chain without
// the window's close: the changes are written all the same, and a window
// that closed first is not written twice.
TEST_F(CSystemTest, AWindowTakenOffWithItsChainWritesTheSettingsOnce) {
    const std::string before = settingsBytes(1, 1, 1, 1, 0, 0, 0);
    ASSERT_TRUE(writeSettings(before));
    ASSERT_NE(openWindow(), nullptr);
    click("checkbox3");
    click("checkbox0");
    // Empties the stack at once, without a frame and without the window's own close button.
    hudStack()->closeMenu();
    EXPECT_TRUE(hudStack()->isEmpty());
    EXPECT_EQ(settingsFile(), settingsBytes(0, 0, 0, 1, 0, 0, 0)) << "written as the window left";
    EXPECT_EQ(GameSetData::peekInstance(), nullptr) << "discarded: the next reader loads the file";

    ASSERT_TRUE(writeSettings(before));
    ASSERT_NE(openWindow(), nullptr);
    click("checkbox0");
    click("close");
    EXPECT_EQ(settingsFile(), settingsBytes(1, 1, 0, 1, 0, 0, 0));
    // Put back behind the closed window: a second write would undo this.
    ASSERT_TRUE(writeSettings(before));
    // No frame has run since the click on close, so the closing window is still on the stack and
    // is taken off here.
    hudStack()->closeMenu();
    EXPECT_EQ(GameSetData::peekInstance(), nullptr) << "no settings object made again";
    EXPECT_EQ(settingsFile(), before) << "close() wrote them; leaving writes nothing more";
}

TEST_F(CSystemTest, AClosedWindowIgnoresFurtherTaps) {
    ASSERT_NE(openWindow(), nullptr);
    click("close");
    const std::string saved = settingsFile();
    // peekInstance() looks without creating. With no settings object left, a handler that still
    // reached for one would make it anew, and the check after the taps would see it.
    ASSERT_EQ(GameSetData::peekInstance(), nullptr);
    forget();

    // Taps that arrive before the stack removes the window.
    for (const char* name : {"checkbox3", "checkbox4", "checkbox1", "close", "lx", "qh", "tc"}) click(name);
    // The answers to both confirmations are fed in directly, since a closed window puts up no
    // pop-up whose button could be pressed.
    answer("backrole");
    answer("backlogin");
    EXPECT_EQ(GameSetData::peekInstance(), nullptr) << "no settings object made again";
    EXPECT_EQ(settingsFile(), saved);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(shownPopUp(), nullptr);
    EXPECT_TRUE(worldtest::switchedCodes().empty());
}

}  // namespace
