// The skill and soul buttons and the charge bars: badges and the cooldown
// cover of a shortcut button; the soul button's readiness, tap, long press
// (slot 22 looked up when it fires) and hold of the automatic fight; the
// charge bar's fill, its broken-off flash and its going away.
#include "game/ui/hud/ChargeUI.h"
#include "game/ui/hud/RightPad.h"
#include "game/ui/hud/SkillButton.h"
#include "game/ui/hud/SoulButton.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelAtlas.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/misc_nodes/SGProgressTimer.h"
#include "engine/sprites/SGSprite.h"
#include "game/net/MessageTypes.h"
#include "tests/game/ui/hud/HudControlsTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using hudtest::ControlsTest;
using quorvel::ChargeUI;
using quorvel::SkillButton;
using quorvel::SoulButton;

// Each test starts by opening the HUD through openHud or soulHud and asserts that the result is
// not null before touching it. From there, touches, slots and player numbers are set by hand, and
// time moves only through frame(seconds).
class ButtonsAndBarsTest : public ControlsTest {
protected:
    // The soul button's middle in view points (y down).
    // Low on the button: the test strip's avatar frame lies over its top.
    void pressSoul() { down(480 - 40, 320 - 235 + 20); }
    // Lifts at the same view point that pressSoul touches, (440, 105), so the finger never moves
    // off the button between the two.
    void releaseSoul() { up(480 - 40, 320 - 235 + 20); }
    // The enabling flag goes into the user data before openHud, so the HUD is built with the soul
    // skill already on. Returns null when the HUD did not open.
    SoulButton* soulHud() {
        quorvel::UserDataSeed::role(quorvel::g_userData).soulSkillEnabled = 1;
        quorvel::MainUI* hud = openHud();
        return hud != nullptr ? hud->getSoulButton() : nullptr;
    }
    // Changes only the player's numbers. The button is told separately, by setSoulState or by a
    // ready delay, so a test can have a full player and a button still showing 50.
    void soul(int points, int maximum) {
        player()->setSoulMax(maximum);
        player()->setSoulPoints(points);
    }
};

TEST_F(ButtonsAndBarsTest, ItemsShowTheirCountSkillsNoneAndTheSnowBattlePopsARisingCount) {
    quorvel::MainUI* hud = openHud();
    ASSERT_NE(hud, nullptr);
    // The slot is filled before the button is created, because the badge is expected at once, with
    // no refresh() in between. Later changes of the slot are followed by refresh().
    putSlot(item(7), 2);
    SkillButton* b = SkillButton::create(2);
    ASSERT_NE(b, nullptr);
    hud->addChild(b);
    ASSERT_NE(b->getCountBadge(), nullptr);
    EXPECT_STREQ(b->getCountBadge()->getString(), "7");
    EXPECT_FLOAT_EQ(b->getCountBadge()->getContentSize().width, 9) << "one 9 x 12 digit of fonts/itemnum.png";
    EXPECT_FLOAT_EQ(b->getCountBadge()->getContentSize().height, 12);
    // The badge is drawn flipped in y, so its resting scale is (1, -1). That is why the pop below
    // ends at -2 in y and not at 2.
    EXPECT_FLOAT_EQ(b->getCountBadge()->getScaleY(), -1);
    putSlot(skill(501), 2);
    b->refresh();
    EXPECT_EQ(b->getCountBadge(), nullptr) << "a skill outside the snow battle has no badge";

    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = quorvel::hud::kSnowBattleKind;
    putSlot(item(2), 2);
    b->refresh();
    ASSERT_NE(b->getCountBadge(), nullptr);
    // The slot already holds a count of 2, so this sets the same number again and must leave the
    // scale alone.
    b->setCount(2);
    frame(0.2f);
    EXPECT_FLOAT_EQ(b->getCountBadge()->getScaleX(), 1) << "an equal count does not pop";
    b->setCount(3);
    // A frame of no length lets the pop begin before time is measured. The next 0.4 s then lands
    // on its peak, and 0.2 s more brings the scale back to 1.
    frame(0);
    frame(0.4f);
    EXPECT_NEAR(b->getCountBadge()->getScaleX(), 2, 0.01) << "a rising count pops to (2, -2) in 0.4 s";
    EXPECT_NEAR(b->getCountBadge()->getScaleY(), -2, 0.01);
    frame(0.2f);
    EXPECT_NEAR(b->getCountBadge()->getScaleX(), 1, 0.01);
    EXPECT_STREQ(b->getCountBadge()->getString(), "3");
}

TEST_F(ButtonsAndBarsTest, TheCoverSweepsWhileCoolingAndCoversAnUnusableShortcut) {
    quorvel::MainUI* hud = openHud();
    ASSERT_NE(hud, nullptr);
    quorvel::SkillFast* s = skill(501);
    s->setCooldownTotal(10);
    // 4 s left of 10 is a cover of 40 %. The cost and state flags are both set, so the cooldown
    // alone decides the cover at first.
    s->setCooldownRemaining(4);
    s->setCostMet(1);
    s->setStateFlag(1);
    putSlot(s, 0);
    auto* b = dynamic_cast<SkillButton*>(hud->getRightPad()->getSlotButton(0));
    ASSERT_NE(b, nullptr);
    frame(0);
    EXPECT_NEAR(b->getCooldownCover()->getPercentage(), 40, 0.5);
    // The cooldown still stands at 4 of 10, yet the cover goes to 100: an unmet cost outranks the
    // sweep.
    s->setCostMet(0);
    frame(0);
    EXPECT_FLOAT_EQ(b->getCooldownCover()->getPercentage(), 100);
}

TEST_F(ButtonsAndBarsTest, TheSoulTurnsReadyByItselfAndTapsOnlyWhenFull) {
    SoulButton* button = soulHud();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(quorvel::keySoulReceiver(), button);
    EXPECT_TRUE(button->isVisible());
    // Nothing in slot 21: the hint says so and a tap fires nothing.
    EXPECT_FALSE(button->isTapBound());
    ASSERT_NE(button->getHintLabel(), nullptr);
    EXPECT_TRUE(button->getHintLabel()->isVisible());
    EXPECT_STREQ(button->getHintLabel()->getString(), "t0/220");

    putSlot(skill(900), SoulButton::kTapSlot);
    // Filling slot 21 is followed by an explicit bindShortcut. Until a shortcut is bound,
    // isTapBound() is false and the hint stays up.
    button->bindShortcut(true);
    EXPECT_TRUE(button->isTapBound());
    soul(50, 100);
    button->setSoulState(50, 0);
    pressSoul();
    releaseSoul();
    EXPECT_TRUE(listener.fired.empty()) << "not full";

    // The server said full: ready by itself five seconds later.
    soul(100, 100);
    // The player is full now, but the button keeps showing 50 until the delay has run out: 4.9 s
    // is still short of 5, and 5.1 s is past it.
    button->setReadyDelay(5);
    frame(4.9f);
    EXPECT_FLOAT_EQ(button->getPercent(), 50);
    frame(0.2f);
    EXPECT_FLOAT_EQ(button->getPercent(), 100);
    EXPECT_FLOAT_EQ(button->getReadyDelay(), 0);
    pressSoul();
    releaseSoul();
    // The whole log is compared, so this also proves that the tap at 50 left nothing behind and
    // that the tap at 100 fired once.
    EXPECT_EQ(listener.fired, (std::vector<std::string>{"fast 21"}));
    // Full again changes nothing but a pending delay; a drop empties it.
    button->setReadyDelay(5);
    // The percentage is 100 already, so the cancelled delay is the only visible effect. Were it
    // left at 5, the button could fill itself again after a later drop.
    button->setSoulState(100, 0);
    EXPECT_FLOAT_EQ(button->getReadyDelay(), 0);
    button->setSoulState(60, 1);
    EXPECT_FLOAT_EQ(button->getPercent(), 60);
}

TEST_F(ButtonsAndBarsTest, TheLongPressLooksSlotTwentyTwoUpWhenItFiresAndDoesNotAlsoTap) {
    SoulButton* button = soulHud();
    ASSERT_NE(button, nullptr);
    putSlot(skill(900), SoulButton::kTapSlot);
    button->bindShortcut(true);
    soul(100, 100);
    button->setSoulState(100, 0);
    // The world bars skills: the long press says so instead.
    dispatch(quorvel::msg::kSoulSkillRestricted);
    // Checked first, since without the restriction the second case would have no reason to show
    // its notice.
    ASSERT_NE(world()->isRestricted(), 0);
    struct Case {
        bool skillAtPress, skillAtFire;
        bool notice;
    } cases[] = {{true, false, false}, {false, true, true}};
    // Slot 22 changes its content while the finger is down. A skill swapped for an item gives no
    // notice, and an item swapped for a skill gives one, so only the content at firing time
    // counts. The case without a notice runs first, so text left over from the other cannot be
    // mistaken for its own.
    for (const Case& c : cases) {
        putSlot(c.skillAtPress ? static_cast<quorvel::Fast*>(skill(901)) : item(1), SoulButton::kLongPressSlot);
        pressSoul();
        // After 1.0 s the press counts as held but has not fired; after 1.6 s it has. The limit
        // lies between the two, and changing it may mean changing both frames.
        frame(1.0f);
        EXPECT_EQ(button->getPressState(), SoulButton::kHeld);
        putSlot(c.skillAtFire ? static_cast<quorvel::Fast*>(skill(902)) : item(1), SoulButton::kLongPressSlot);
        frame(0.6f);
        EXPECT_EQ(button->getPressState(), SoulButton::kLongPressEnded);
        EXPECT_EQ(noticeText().find("t6/263") != std::string::npos, c.notice) << noticeText();
        releaseSoul();
        EXPECT_EQ(button->getPressState(), SoulButton::kIdle);
    }
    // Slot 21 is bound and the soul is full, so a short tap would have fired here. The empty log
    // shows that neither lift was taken for one.
    EXPECT_TRUE(listener.fired.empty()) << "a long press is no tap";
}

TEST_F(ButtonsAndBarsTest, ALongPressUsesTheSoulSkillOnceAndTheLiftDoesNotTap) {
    SoulButton* button = soulHud();
    ASSERT_NE(button, nullptr);
    putSlot(skill(900), SoulButton::kTapSlot);
    button->bindShortcut(true);
    soul(100, 100);
    button->setSoulState(100, 0);
    // A skill on oneself (target kind 2) of level 1, ready to use.
    quorvel::SkillFast* soulSkill = skill(905);
    const uint8_t params[4] = {2, 1, 0, 1};
    soulSkill->setCastParams(params);
    // The state flag and the met cost are what make the skill usable, as for the shortcut button's
    // cover.
    soulSkill->setStateFlag(1);
    soulSkill->setCostMet(1);
    putSlot(soulSkill, SoulButton::kLongPressSlot);
    pressSoul();
    frame(1.0f);
    EXPECT_EQ(button->getPressState(), SoulButton::kHeld);
    // Still zero after 1.0 s, so the skill is not used on touching down or on merely reaching the
    // held state.
    EXPECT_EQ(player()->getPendingSkillId(), 0);
    frame(0.6f);
    EXPECT_TRUE(button->isLongPressUsed());
    EXPECT_EQ(player()->getPendingSkillId(), 905);
    frame(2.0f);
    EXPECT_TRUE(button->isLongPressUsed()) << "used once, not again while held";
    releaseSoul();
    EXPECT_TRUE(listener.fired.empty()) << "the lift is no tap";
}

TEST_F(ButtonsAndBarsTest, WithAutoFightOnAFingerOnTheSoulButtonHoldsEntrySix) {
    SoulButton* button = soulHud();
    ASSERT_NE(button, nullptr);
    autoFight();
    pressSoul();
    releaseSoul();
    // No frame passes between touch and lift, so the hold begins with the touch itself and does
    // not wait for a long press. Each "+6" needs its "-6", or the entry would stay held.
    EXPECT_EQ(hold.log, (std::vector<std::string>{"+6", "-6"}));
}

TEST_F(ButtonsAndBarsTest, TheChargeBarFillsItsKindAndFlashesWhenBrokenOff) {
    // On the scene: a finished bar's actions end with it.
    quorvel::MainUI* hud = openHud();
    ASSERT_NE(hud, nullptr);
    struct Case {
        int kind;
        unsigned percent;
        float fill;
        float endX;
    } cases[] = {{1, 0, 0, 0}, {1, 100, 163, 163}, {1, 57, 92.91f, 92}, {0, 57, 92.91f, 92},
                 {2, 100, 0, 0}, {2, 0, 163, 163}, {4, 57, 92.91f, 92}};
    // The full bar is 163 units wide. At 57 % the fill is 163 * 0.57 = 92.91, while the end piece
    // sits at 92, the whole units only, where rounding would give 93. Kind 2 runs backwards: 100 %
    // is empty and 0 % is full.
    for (const Case& c : cases) {
        ChargeUI* bar = ChargeUI::create(4, 3, c.kind, "");
        hud->addChild(bar);
        ASSERT_NE(bar->getFill(), nullptr) << c.kind;
        EXPECT_FLOAT_EQ(bar->getFill()->getPositionX(), 4);
        EXPECT_FLOAT_EQ(bar->getFill()->getPositionY(), 3);
        bar->setProgress(c.percent);
        EXPECT_NEAR(bar->getFill()->getTextureRect().size.width, c.fill, 0.01) << c.kind << " " << c.percent;
        EXPECT_FLOAT_EQ(bar->getFill()->getTextureRect().size.height, 9);
        EXPECT_NEAR(bar->getEnd()->getPositionX(), c.endX, 0.01) << c.kind << " " << c.percent;
        EXPECT_FLOAT_EQ(bar->getEnd()->getPositionY(), 4.5f);
        EXPECT_EQ(bar->getFrame()->getChildByTag(ChargeUI::kCaptionTag), nullptr) << "no text, no caption";
    }
    // Broken off at 57 %: the flash bar shows 92.91 units and its end sits at 92.
    ChargeUI* broken = ChargeUI::create(1, "Casting");
    hud->addChild(broken);
    ASSERT_NE(broken->getFrame()->getChildByTag(ChargeUI::kCaptionTag), nullptr);
    // Progress is set before finish(), because the flash takes its width from where the bar stood
    // when it was broken off.
    broken->setProgress(57);
    broken->finish();
    ASSERT_NE(broken->getFlashBar(), nullptr);
    EXPECT_NEAR(broken->getFlashBar()->getTextureRect().size.width, 92.91, 0.01);
    // The end piece is the flash bar's first child. The cast is unchecked, so this line depends on
    // that order of children.
    auto* flashEnd = static_cast<sg2d::SGNode*>(broken->getFlashBar()->getChildren()->objectAtIndex(0));
    EXPECT_FLOAT_EQ(flashEnd->getPositionX(), 92);
    // Kind 4 is drawn small and keeps its flash picture whole.
    ChargeUI* small = ChargeUI::create(4, "");
    hud->addChild(small);
    EXPECT_FLOAT_EQ(small->getFrame()->getScale(), 0.7f);
    small->setProgress(57);
    small->finish();
    // The full 163 although the bar stood at 57 %, unlike kind 1 above, whose flash is cut to
    // 92.91.
    EXPECT_FLOAT_EQ(small->getFlashBar()->getTextureRect().size.width, 163);
    // Done: no flash.
    ChargeUI* done = ChargeUI::create(0, "");
    hud->addChild(done);
    // A bar that reached 100 was not broken off, so finish() makes no flash bar and getFlashBar()
    // stays null.
    done->setProgress(100);
    done->finish();
    EXPECT_EQ(done->getFlashBar(), nullptr);
    // The gauge kind has its base tagged 1988.
    ChargeUI* gauge = ChargeUI::create(3, "");
    hud->addChild(gauge);
    EXPECT_NE(gauge->getChildByTag(ChargeUI::kGaugeBaseTag), nullptr);
    EXPECT_NE(gauge->getGauge(), nullptr);
}

TEST_F(ButtonsAndBarsTest, AFinishedBarIsGoneTwoSecondsLater) {
    ASSERT_NE(openHud(), nullptr);
    // The holder has the bar as its only child, so its child count tells whether the bar is still
    // there. After the last frame the bar may be freed, and the test asks the holder instead of
    // the bar.
    sg2d::SGNode* holder = sg2d::SGNode::create();
    game->addChild(holder);
    ChargeUI* bar = ChargeUI::create(1, "");
    holder->addChild(bar);
    bar->setProgress(30);
    bar->finish();
    EXPECT_TRUE(bar->isFinishing());
    // Starts the bar's actions before time is counted: it is still there at 1.9 s and gone at 2.1
    // s.
    frame(0);
    frame(1.9f);
    EXPECT_EQ(holder->getChildrenCount(), 1u);
    frame(0.2f);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
}

}  // namespace
