// The server's soul and quick-slot rows reaching the HUD: the soul
// button's state, shortcut and visibility, the soul gain flying to it, and
// the skill pad's count of a slot.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelAtlas.h"
#include "game/ui/hud/RightPad.h"
#include "game/ui/hud/SkillButton.h"
#include "game/ui/hud/SoulButton.h"
#include "game/world/AutoFightTicks.h"
#include "game/world/OnHookAI.h"
#include "game/world/Parabola.h"
#include "tests/game/ui/hud/HudControlsTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using nettest::Body;
using quorvel::SoulButton;

class HudServerRowsTest : public hudtest::ControlsTest {
protected:
    SoulButton* soulHud() {
        quorvel::UserDataSeed::role(quorvel::g_userData).soulSkillEnabled = 1;
        quorvel::MainUI* hud = openHud();
        return hud != nullptr ? hud->getSoulButton() : nullptr;
    }
    int parabolas() {
        int n = 0;
        sg2d::SGArray* children = world()->getChildren();
        for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
            if (dynamic_cast<quorvel::Parabola*>(children->objectAtIndex(i)) != nullptr) ++n;
        }
        return n;
    }
    // A skill record as the wire carries it in a slot message.
    static Body skillRecord(int32_t id) {
        Body b;
        b.u8(1).u32(uint32_t(id)).u8(3).str("s").u16(unsigned(id + 1));
        b.u8(1).u8(2).u8(3).u8(4).u8(5).u8(6);
        for (unsigned v : {10u, 11u, 12u, 13u, 14u, 15u, 160u, 170u, 18u, 19u}) b.u16(v);
        return b.u16(7).u32(8).u32(9).u16(20).u16(21).u8(2);
    }
};

TEST_F(HudServerRowsTest, SoulPointsSetTheButtonByTheFlag) {
    SoulButton* button = soulHud();
    ASSERT_NE(button, nullptr);
    struct Case {
        uint8_t flag;
        uint32_t soul, most;
        float percentBefore, delayBefore;
        float percent, delay;
    } cases[] = {
        {1, 30, 60, 0, 4, 50, 0},      // the player's own percentage, no delay left
        {0, 0, 0, 60, 0, 0, 0},        // soul 0 comes first: empty even with maximum 0
        {0, 0, 100, 60, 0, 0, 0},
        {0, 100, 100, 40, 0, 40, 5},   // full: ready five seconds later
        {2, 0, 100, 40, 3, 40, 3},     // any other flag leaves the button alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.flag) << " " << c.soul << "/" << c.most);
        button->setSoulState(int(c.percentBefore), 0);
        button->setReadyDelay(c.delayBefore);
        ASSERT_TRUE(dispatch(0x3515, Body().u32(c.soul).u32(c.most), c.flag));
        EXPECT_EQ(player()->getSoulPoints(), int(c.soul));
        EXPECT_FLOAT_EQ(button->getPercent(), c.percent);
        EXPECT_FLOAT_EQ(button->getReadyDelay(), c.delay);
    }
    // A short body changes nothing.
    dispatch(0x3515, Body().u32(5), 1);
    EXPECT_EQ(player()->getSoulPoints(), 0);
    EXPECT_FLOAT_EQ(button->getPercent(), 40);
}

TEST_F(HudServerRowsTest, TheSoulSlotBindsAndUnbindsAndTheButtonComesOut) {
    SoulButton* button = soulHud();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isTapBound());
    // Kind 4 lands in slot 21 whatever the body names; the button takes it.
    ASSERT_TRUE(dispatch(0x3400, Body().u8(4).u8(3).append(skillRecord(700))));
    EXPECT_TRUE(button->isTapBound());
    dispatch(0x3355, Body().u32(701));
    EXPECT_TRUE(button->isTapBound()) << "another skill leaves the slot";
    dispatch(0x3355, Body().u32(700));
    EXPECT_FALSE(button->isTapBound());

    button->setVisible(false);
    dispatch(0x351a);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(quorvel::g_userData->notices().soulButtonShown, 1);
}

TEST_F(HudServerRowsTest, ASoulGainFliesToTheButtonAndFillsItOnArrival) {
    SoulButton* button = soulHud();
    ASSERT_NE(button, nullptr);
    player()->setSoulMax(100);
    player()->setSoulPoints(80);
    button->setSoulState(50, 0);
    ASSERT_TRUE(dispatch(0x3516, Body().u32(20).u32(3).u32(4)));
    ASSERT_EQ(parabolas(), 1);
    EXPECT_FLOAT_EQ(button->getPercent(), 50) << "counted when it arrives";
    for (int i = 0; i < 200 && parabolas() > 0; ++i) frame(0.05f);
    EXPECT_EQ(parabolas(), 0);
    EXPECT_FLOAT_EQ(button->getPercent(), 70);
    dispatch(0x3516, Body().u32(20).u32(3));
    EXPECT_EQ(parabolas(), 0) << "a short body throws nothing";
}

TEST_F(HudServerRowsTest, ASlotStateShowsItsValueOnThePad) {
    quorvel::MainUI* hud = openHud();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->getRightPad(), nullptr);
    putSlot(item(7), 2);
    auto* b = dynamic_cast<quorvel::SkillButton*>(hud->getRightPad()->getSlotButton(2));
    ASSERT_NE(b, nullptr);
    ASSERT_NE(b->getCountBadge(), nullptr);
    EXPECT_STREQ(b->getCountBadge()->getString(), "7");
    ASSERT_TRUE(dispatch(0x3407, Body().u8(2).u8(1).u32(9)));
    EXPECT_STREQ(b->getCountBadge()->getString(), "9");
    EXPECT_EQ(player()->getQuickSlot(2)->getStateFlag(), 1);
    // Empty and out-of-bar positions are taken without effect.
    EXPECT_TRUE(dispatch(0x3407, Body().u8(4).u8(1).u32(5)));
    EXPECT_TRUE(dispatch(0x3407, Body().u8(200).u8(1).u32(5)));
}

TEST_F(HudServerRowsTest, TheWheelAndTheSoulButtonPauseTheRunningFightWhileHeld) {
    ASSERT_NE(soulHud(), nullptr);
    quorvel::autofight::installHudQuery();
    quorvel::g_userData->startOnHook(1);
    quorvel::OnHookAI* ai = quorvel::g_userData->getOnHookAI();
    ASSERT_NE(ai, nullptr);
    ASSERT_FALSE(ai->isPaused());
    struct Case {
        float x, y;  // view points, y down
        uint8_t reason;
    } cases[] = {{95, 320 - 75, quorvel::OnHookAI::kPauseWheel}, {480 - 40, 320 - 235 + 20, quorvel::OnHookAI::kPauseSoulButton}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.reason));
        down(c.x, c.y);
        EXPECT_TRUE(ai->hasPauseReason(c.reason));
        EXPECT_TRUE(ai->isPaused());
        up(c.x, c.y);
        EXPECT_FALSE(ai->hasPauseReason(c.reason));
        EXPECT_FALSE(ai->isPaused()) << "the lift resumes it";
    }
    // Steering moves the fight's home to where the player stands.
    player()->setPosition(sg2d::SGPoint(200, 150));
    down(95, 320 - 75);
    EXPECT_FLOAT_EQ(ai->getHomeX(), player()->getPosition().x);
    up(95, 320 - 75);
    quorvel::g_userData->stopOnHook(0);
    down(95, 320 - 75);
    up(95, 320 - 75);  // no fight: nothing to hold
}

}  // namespace
