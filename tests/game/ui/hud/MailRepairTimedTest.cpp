// The strip's second row: the online gift's countdown and readiness, the
// special-map clear, the first top-up offer's end, the update gift's
// permission, the undercity count and the placing of the row.
#include "game/ui/hud/MailRepair.h"

#include <gtest/gtest.h>

#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "game/core/GameUtils.h"
#include "game/core/UserData.h"
#include "game/net/MessageTypes.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPLabel.h"
#include "tests/game/ui/hud/HudTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using hudtest::HudTest;
using quorvel::MailRepair;

// Drives the strip with dispatched messages, seeded values in g_userData and ticks, then reads its
// parts back by layout name. The online gift's state is read through MailRepair's static getters
// and outlives a strip, while the top-up seconds and the undercity values sit in g_userData.
// Values that a strip reads while it is built have to be seeded before openHud. Some tests call a
// tick method directly for an exact step; the undercity time tests use runSeconds to let the
// scheduled ticks fire.
class MailRepairTimedTest : public HudTest {
protected:
    std::string text(const std::string& name) {
        auto* label = dynamic_cast<ui::UEPLabel*>(part(name));
        return label != nullptr ? label->getText() : "<none>";
    }
    // Without a label the result is a default colour instead of a null access, so a colour check
    // means something only beside a check that the label is there.
    sg2d::sgColor3B colour(const std::string& name) {
        auto* label = dynamic_cast<ui::UEPLabel*>(part(name));
        return label != nullptr && label->getLabel() != nullptr ? label->getLabel()->getColor() : sg2d::sgColor3B{};
    }
    // A highlight is found as a child with the given tag on the component; its visibility is not
    // looked at.
    bool lit(const std::string& name, int tag) {
        qv_uiedit::UEComponent* c = part(name);
        return c != nullptr && c->getChildByTag(tag) != nullptr;
    }
    // Builds the gift message in reading order: the phase byte, the seconds left, then a second
    // 32-bit value these tests keep at 0.
    static nettest::Body giftState(uint8_t phase, uint32_t seconds) {
        return nettest::Body().u8(phase).u32(seconds).u32(0);
    }
};

TEST_F(MailRepairTimedTest, OnlineGiftCountsDownThenTurnsReadyWithItsHighlight) {
    MailRepair* s = openHud() != nullptr ? strip() : nullptr;
    ASSERT_NE(s, nullptr);
    // 3700 seconds are 3600 + 60 + 40, so the label must read 01:01:40.
    ASSERT_TRUE(dispatch(quorvel::msg::kTimedEventIcon, giftState(0, 3700)));
    EXPECT_TRUE(MailRepair::isTimedEventActive());
    EXPECT_TRUE(shown("lb2"));
    EXPECT_EQ(text("djs"), "01:01:40");
    s->onOnlineGiftTick(1.0f);
    EXPECT_EQ(text("djs"), "01:01:39");

    // A new state replaces the running countdown, and under an hour the text loses its hours
    // field: 59 gives 00:59.
    ASSERT_TRUE(dispatch(quorvel::msg::kTimedEventIcon, giftState(0, 59)));
    EXPECT_EQ(text("djs"), "00:59");

    ASSERT_TRUE(dispatch(quorvel::msg::kTimedEventIcon, giftState(0, 1)));
    EXPECT_FALSE(lit("lb2", MailRepair::kGiftHighlightTag));
    // The tick that takes 1 to 0 does the whole change by itself: phase ready, highlight added,
    // countdown text emptied. No further message is needed.
    s->onOnlineGiftTick(1.0f);
    EXPECT_EQ(MailRepair::getOnlineGiftPhase(), MailRepair::kGiftReady);
    EXPECT_TRUE(lit("lb2", MailRepair::kGiftHighlightTag));
    EXPECT_EQ(text("djs"), "");

    // A strip built later shows the kept state.
    closeGame();
    // No gift message is sent to this second strip, so its icon and highlight can come only from
    // the static state.
    ASSERT_NE(openHud(), nullptr);
    EXPECT_TRUE(shown("lb2"));
    EXPECT_TRUE(lit("lb2", MailRepair::kGiftHighlightTag));
}

TEST_F(MailRepairTimedTest, AStateOnASpecialMapClearsTheGiftWithoutReadingTheBody) {
    ASSERT_NE(openHud(), nullptr);
    ASSERT_TRUE(dispatch(quorvel::msg::kTimedEventIcon, giftState(0, 30)));
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 3;
    // The message has no body here. It must still count as handled, so the scene kind has to be
    // tested before the first read.
    ASSERT_TRUE(dispatch(quorvel::msg::kTimedEventIcon));
    EXPECT_FALSE(MailRepair::isTimedEventActive());
    EXPECT_EQ(MailRepair::getOnlineGiftPhase(), MailRepair::kGiftNone);
    EXPECT_FALSE(shown("lb2"));
}

TEST_F(MailRepairTimedTest, ASwitchToLoginForgetsTheGift) {
    ASSERT_NE(openHud(), nullptr);
    ASSERT_TRUE(dispatch(quorvel::msg::kTimedEventIcon, giftState(1, 0)));
    EXPECT_TRUE(MailRepair::isTimedEventActive());
    // The state is static and would otherwise survive the change of scene along with its icon.
    quorvel::MainController::getInstance()->changeScene(quorvel::MainController::kSceneLogin);
    EXPECT_FALSE(MailRepair::isTimedEventActive());
}

TEST_F(MailRepairTimedTest, FirstTopUpShowsItsTimeAndEndsHiddenAtZero) {
    // 90061 seconds: one day, one hour, one minute and one second. It is set before openHud
    // because the icon is expected as soon as the strip is built.
    quorvel::UserDataSeed::notices(quorvel::g_userData).firstRechargeSeconds = 86400 + 3600 + 61;
    MailRepair* s = openHud() != nullptr ? strip() : nullptr;
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(shown("scrk"));
    EXPECT_TRUE(lit("scrk", MailRepair::kFirstRechargeHighlightTag));
    s->onFirstRechargeTick(1.0f);
    // With a day or more left the text has days and hours: 1, t1/76, 1, t1/75. The minute and the
    // seconds are dropped.
    EXPECT_EQ(text("scdjs"), "1t1/761t1/75");
    EXPECT_EQ(colour("scdjs").g, 255);
    quorvel::UserDataSeed::notices(quorvel::g_userData).firstRechargeSeconds = 62;
    // The tick subtracts before it writes: 62 becomes 61, shown as 1, t1/161, 1, t1/63 for one
    // minute and one second, now in red.
    s->onFirstRechargeTick(1.0f);
    EXPECT_EQ(text("scdjs"), "1t1/1611t1/63");
    EXPECT_EQ(colour("scdjs").r, 255);
    EXPECT_EQ(colour("scdjs").g, 0);

    // A tick longer than the time left ends the offer at 0, not at a huge count.
    quorvel::UserDataSeed::notices(quorvel::g_userData).firstRechargeSeconds = 1;
    s->onFirstRechargeTick(5.0f);
    // The count is unsigned, so 1 - 5 without a clamp would wrap round to a value in the billions.
    EXPECT_EQ(quorvel::g_userData->notices().firstRechargeSeconds, 0u);
    // Hiding is checked after one more tick, which finds the count already at 0.
    s->onFirstRechargeTick(1.0f);
    EXPECT_FALSE(shown("scrk"));
    EXPECT_FALSE(shown("scdjs"));
    EXPECT_FALSE(lit("scrk", MailRepair::kFirstRechargeHighlightTag));
}

TEST_F(MailRepairTimedTest, TheUpdateGiftStaysHiddenUntilTheServerAllowsIt) {
    MailRepair* s = openHud() != nullptr ? strip() : nullptr;
    ASSERT_NE(s, nullptr);
    // Asking for the icon is not enough by itself; the call leaves it hidden while the permission
    // is missing.
    s->setGxylVisible(true);
    EXPECT_FALSE(shown("gxyl"));
    // The message carries no body: its arrival alone gives the permission, shows the icon and
    // lights it.
    ASSERT_TRUE(dispatch(quorvel::msg::kStripGiftIcon));
    EXPECT_TRUE(shown("gxyl"));
    EXPECT_TRUE(lit("gxyl", MailRepair::kUpdateGiftHighlightTag));
}

TEST_F(MailRepairTimedTest, UndercityCountIsRedAtZeroAndGreenOtherwise) {
    ASSERT_NE(openHud(), nullptr);
    struct Case {
        uint8_t left, total;
        const char* text;
        sg2d::sgColor3B colour;
    } cases[] = {{0, 3, "0/3", {255, 0, 0}}, {2, 3, "2/3", {0, 255, 0}}};
    // Both cases go to the same strip, so the second also proves that the red of 0/3 is replaced
    // and does not stick.
    for (const Case& c : cases) {
        ASSERT_TRUE(dispatch(quorvel::msg::kDungeonAttempts, nettest::Body().u8(c.left).u8(c.total)));
        EXPECT_TRUE(shown("yjfbk"));
        EXPECT_EQ(text("csnum"), c.text);
        EXPECT_EQ(colour("csnum").r, c.colour.r) << c.text;
        EXPECT_EQ(colour("csnum").g, c.colour.g) << c.text;
    }
    // The handler also stores the attempts left; 2 is from the last message sent.
    EXPECT_EQ(quorvel::g_userData->notices().undercityCountLeft, 2);
}

TEST_F(MailRepairTimedTest, TheStripsOwnTickShowsTheUndercityTime) {
    ASSERT_NE(openHud(), nullptr);
    EXPECT_FALSE(shown("yjfbk"));
    quorvel::g_userData->startUndercityTick(90, 0);
    // One and a half seconds hold at least one run of a once-a-second tick, whatever its phase at
    // the start.
    runSeconds(1.5);
    EXPECT_TRUE(shown("yjfbk")) << "shown by the strip's tick, unasked";
    EXPECT_TRUE(shown("sjnum"));
    // The strip's tick and the counter's each run once a second: the text
    // is the value at the strip's last tick.
    const int v = quorvel::g_userData->getUndercityTick();
    // Either tick may run first within a second. With v at 89 the label may hold the text for 89
    // or still the one for 90.
    EXPECT_TRUE(text("sjnum") == quorvel::formatDuration(v, 0) || text("sjnum") == quorvel::formatDuration(v + 1, 0))
        << text("sjnum") << " at " << v;
    EXPECT_TRUE(shown("sjwz")) << "an ordinary map says time";
    EXPECT_FALSE(shown("sysj"));
    quorvel::g_userData->startUndercityTick(-1, 1);
    runSeconds(1.5);
    EXPECT_FALSE(shown("sjnum")) << "stopped: hidden";
    EXPECT_FALSE(shown("yjfbk")) << "nothing left in the panel: no empty box";
}

TEST_F(MailRepairTimedTest, TheUndercityTimeRunOutLeavesThePanelOnlyWithItsCount) {
    ASSERT_NE(openHud(), nullptr);
    // The count gives the panel a second content, so that the end of the time alone must not hide
    // it.
    ASSERT_TRUE(dispatch(quorvel::msg::kDungeonAttempts, nettest::Body().u8(1).u8(3)));
    // A countdown running past its end: 1, 0, then stopped at -1.
    quorvel::g_userData->startUndercityTick(1, 0);
    runSeconds(1.2);
    // The time is still shown here: reaching 0 does not hide it, the stopped value -1 does.
    EXPECT_TRUE(shown("sjnum"));
    runSeconds(3);
    ASSERT_EQ(quorvel::g_userData->getUndercityTick(), -1);
    EXPECT_FALSE(shown("sjnum"));
    EXPECT_TRUE(shown("yjfbk")) << "the count still in it";
    EXPECT_TRUE(shown("csnum"));
    EXPECT_EQ(text("csnum"), "1/3");
}

TEST_F(MailRepairTimedTest, TheGiftFrameTakesTheAvatarFramesPlaceOrTheNextOne) {
    quorvel::UserDataSeed::notices(quorvel::g_userData).stripFlagB = 1;  // a login reward waits: the gift frame shows
    for (uint8_t avatar : {0, 1}) {
        // The flag is set before the HUD is built, and each pass builds a new one, because the
        // frame's place is checked right after opening.
        quorvel::UserDataSeed::notices(quorvel::g_userData).stripFlagA = avatar;
        ASSERT_NE(openHud(), nullptr);
        EXPECT_TRUE(shown("zxljkuang"));
        // With no avatar frame the gift frame stands at kAvatarFrameX; with one it moves left by
        // that frame's width and a gap of 5.
        const float expected = avatar == 0 ? hudtest::kAvatarFrameX
                                           : hudtest::kAvatarFrameX - (hudtest::kAvatarFrameWidth + 5);
        EXPECT_FLOAT_EQ(xOf("zxljkuang"), expected) << int(avatar);
        closeGame();
    }
}

}  // namespace
