// The movement wheel and the right pad on the game scene: what a drag does
// to the player, the knob and the automatic fight; where the pad puts its
// buttons (also letterboxed), what its buttons fire, the target icon by
// kind, and rebinding when a quick slot changes. Touches go through the
// view, as a finger's would.
#include "game/ui/hud/RightPad.h"
#include "game/ui/hud/TouchWheel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/SGArray.h"
#include "engine/base/SGDirector.h"
#include "engine/sprites/SGSprite.h"
#include "game/ui/UIButtonControl.h"
#include "game/ui/hud/SkillButton.h"
#include "tests/game/ui/hud/HudControlsTestSupport.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace {

using hudtest::ControlsTest;
using quorvel::RightPad;
using quorvel::TouchWheel;

::testing::AssertionResult same(const sg2d::SGPoint& a, const sg2d::SGPoint& b) {
    if (std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") is not (" << b.x << ", " << b.y << ")";
}

// Tests name points as the scene does, y up from the bottom-left corner, and these helpers flip
// them for the view: the scene point (75, 175) is sent as (75, 145).
class WheelAndPadTest : public ControlsTest {
protected:
    // View points are y down from the top of the 480 x 320 screen.
    void downAt(float x, float y) { down(x, 320 - y); }
    void moveAt(float x, float y) { moveTo(x, 320 - y); }
    void upAt(float x, float y) { up(x, 320 - y); }
    sg2d::SGPoint knobAt(TouchWheel* w) { return w->getKnob()->getPosition(); }
};

// One drag is followed from touch down through moves to release, so each block starts from the
// state the one before it left.
TEST_F(WheelAndPadTest, TheWheelSteersThePlayerAndTheKnobGlidesHome) {
    quorvel::MainUI* hud = openHud();
    ASSERT_NE(hud, nullptr);
    TouchWheel* wheel = hud->getWheel();
    ASSERT_NE(wheel, nullptr);
    quorvel::User* me = player();
    // The 100-wide picture plus 25 on every side, in the bottom-left corner.
    EXPECT_TRUE(same(wheel->getTouchArea().origin, sg2d::SGPoint(0, 0)));
    EXPECT_FLOAT_EQ(wheel->getTouchArea().size.width, 150);
    EXPECT_FLOAT_EQ(wheel->getTouchArea().size.height, 150);
    EXPECT_TRUE(same(wheel->getCentre(), sg2d::SGPoint(75, 75)));
    EXPECT_EQ(wheel->getKnobRadius(), 50);

    // On the centre: facing down, angle 0.
    me->setDirection(0);
    // The player's direction was set to 0 just above, so the 2 read back has to come from this
    // touch.
    downAt(75, 75);
    EXPECT_TRUE(wheel->isSteering());
    EXPECT_EQ(wheel->getState().direction, 2);
    EXPECT_FLOAT_EQ(wheel->getState().roundedAngle, 0);
    EXPECT_EQ(me->getDirection(), 2);
    // (10, 9): right, 42 degrees rounds to 40; the knob under the finger.
    moveAt(85, 84);
    // The offset (10, 9) is about 13.5 long, well inside the radius of 50, so the knob is not held
    // back and can sit exactly under the finger.
    EXPECT_EQ(wheel->getState().direction, 3);
    EXPECT_FLOAT_EQ(wheel->getState().roundedAngle, 40);
    EXPECT_EQ(me->getDirection(), 3);
    EXPECT_TRUE(same(knobAt(wheel), sg2d::SGPoint(85, 84)));
    // Past the ring the knob stays on it, along the drag.
    moveAt(75, 175);
    // The finger is 100 above the centre, twice the radius, so the knob stops at 75 + 50 = 125
    // while x stays at 75.
    EXPECT_EQ(wheel->getState().direction, 0);
    EXPECT_NEAR(knobAt(wheel).x, 75, 0.01);
    EXPECT_NEAR(knobAt(wheel).y, 125, 0.01);
    // Released from the ring: home in 50 x 0.01 s.
    upAt(75, 175);
    EXPECT_FALSE(wheel->isSteering());
    // 8 lies outside the four facings 0 to 3 and marks a wheel that is not being steered.
    EXPECT_EQ(wheel->getState().direction, 8);
    // Without this empty frame the glide would take the next step as its start, and the 0.45 s
    // would not count in full.
    frame(0);  // the glide starts
    frame(0.45f);
    // The way home is 125 - 75 = 50 long; after nine tenths of it 5 are left, hence 80.
    EXPECT_NEAR(knobAt(wheel).y, 80, 0.5) << "nine tenths of the way after 0.45 s";
    // 0.45 + 0.06 = 0.51 s, just past the glide's 0.5 s, so the knob must now be exactly home and
    // not merely near it.
    frame(0.06f);
    EXPECT_TRUE(same(knobAt(wheel), sg2d::SGPoint(75, 75)));

    // A touch beginning outside the area never steers.
    downAt(200, 200);
    // The drag passes right over the centre, yet where the touch began decides: (200, 200) is
    // outside the 150 x 150 area.
    moveAt(75, 75);
    EXPECT_FALSE(wheel->isSteering());
    upAt(75, 75);
}

TEST_F(WheelAndPadTest, ALockedPlayerGetsTheRedNoticeAndStandsWhileTheKnobFollows) {
    quorvel::MainUI* hud = openHud();
    ASSERT_NE(hud, nullptr);
    quorvel::User* me = player();
    me->setDirection(0);
    // kFlagNoWalk is a bit number, not a mask, so it has to be shifted into place.
    me->setStatusFlags(1u << quorvel::User::kFlagNoWalk);
    downAt(75, 95);
    moveAt(60, 75);
    // The touch at (75, 95) points up, which is facing 0 anyway. It is the move to (60, 75), 15 to
    // the left, that would turn a free player to 1, so this check rests on the move.
    EXPECT_EQ(me->getDirection(), 0) << "a locked player does not turn";
    EXPECT_TRUE(same(knobAt(hud->getWheel()), sg2d::SGPoint(60, 75)));
    EXPECT_NE(noticeText().find("t6/199"), std::string::npos) << noticeText();
    upAt(60, 75);
}

TEST_F(WheelAndPadTest, WithAutoFightOnTheWheelHoldsEntryOneWhileMoving) {
    quorvel::MainUI* hud = openHud();
    ASSERT_NE(hud, nullptr);
    autoFight();
    downAt(95, 75);
    upAt(95, 75);
    // The log is compared in order: the hold taken with +1 has to be given back with -1, and a
    // \"home\" entry comes before each of them.
    EXPECT_EQ(hold.log, (std::vector<std::string>{"home", "+1", "home", "-1"}));
}

TEST_F(WheelAndPadTest, AKeyMoveIsOnlyReleasedByTheNextTouch) {
    quorvel::MainUI* hud = openHud();
    ASSERT_NE(hud, nullptr);
    TouchWheel* wheel = hud->getWheel();
    EXPECT_EQ(quorvel::keyMoveReceiver(), wheel);
    // A key move has no finger to lift, so steering stays on after the call returns, until a touch
    // ends it.
    wheel->moveLeft();
    EXPECT_TRUE(wheel->isSteering());
    EXPECT_EQ(player()->getDirection(), 1);
    // This touch lies to the right of the centre and would face the player to 3 if it steered;
    // instead it is used up by ending the key move.
    downAt(95, 75);
    EXPECT_FALSE(wheel->isSteering()) << "the first touch only stops the key movement";
    upAt(95, 75);
    // The same point again, now with no key move pending, steers as usual.
    downAt(95, 75);
    EXPECT_TRUE(wheel->isSteering());
    EXPECT_EQ(player()->getDirection(), 3);
    upAt(95, 75);
}

TEST_F(WheelAndPadTest, ThePadSitsOnTheVisibleCornerWithItsTagsAndZones) {
    struct Case {
        float designW, designH;  // the 480 x 320 frame shows this design
        float mx, my;            // the letterbox margin it gives
    } cases[] = {{480, 320, 0, 0}, {400, 320, 40, 0}, {480, 280, 0, 20}};
    sg2d::SGDirector* director = sg2d::SGDirector::sharedDirector();
    for (const Case& c : cases) {
        // Both letterboxed designs are shown at scale 1, so the spare frame is split evenly: (480
        // - 400) / 2 = 40 at the sides, (320 - 280) / 2 = 20 above and below.
        director->setDesignResolution(c.designW, c.designH, sg2d::kSGDesignPolicyShowAll, 1);
        RightPad* pad = RightPad::create();
        ASSERT_NE(pad, nullptr);
        for (int i = 0; i < RightPad::kSlotCount; ++i) {
            // The canvas table counts y down and x from the left, while the pad keeps its distance
            // to the right edge. With the 400-wide design a slot 60 short of the canvas edge lands
            // at 400 - 60 + 40 = 380, still 60 from the visible edge at 440.
            const sg2d::SGPoint want(c.designW - (hudtest::kPadCanvasW - hudtest::kSlots[i][0]) + c.mx,
                                     hudtest::kPadCanvasH - hudtest::kSlots[i][1] - c.my);
            EXPECT_TRUE(same(pad->getSlotPosition(i), want)) << i << " at " << c.designW << "x" << c.designH;
            ASSERT_NE(pad->getSlotButton(i), nullptr);
            EXPECT_EQ(pad->getSlotButton(i)->getTag(), 4095 + i);
        }
        EXPECT_TRUE(same(pad->getMainButtonPosition(),
                         sg2d::SGPoint(c.designW - (hudtest::kPadCanvasW - hudtest::kMainX) + c.mx,
                                       hudtest::kPadCanvasH - hudtest::kMainY - c.my)));
        ASSERT_NE(pad->getMainButton(), nullptr);
        EXPECT_EQ(pad->getMainButton()->getTag(), 255);
        // The visible corner lies outside the design area when there is a margin: (440, 0) in the
        // second case and (480, -20) in the third.
        const float right = c.designW + c.mx, bottom = -c.my;
        // The corner's two touch-taking areas, untagged, on the same corner.
        std::vector<std::pair<float, float>> areas;
        sg2d::SGArray* children = pad->getChildren();
        for (unsigned k = 0; k < children->count(); ++k) {
            auto* n = static_cast<sg2d::SGNode*>(children->objectAtIndex(k));
            // Both -1 and 0 count as untagged here; children with another tag are passed over.
            if (n->getTag() != -1 && n->getTag() != 0) continue;
            EXPECT_TRUE(same(n->getPosition(), sg2d::SGPoint(right, bottom)));
            areas.emplace_back(n->getContentSize().width, n->getContentSize().height);
        }
        // The sizes are compared in child order, so swapping the two areas would fail even with
        // both present.
        EXPECT_EQ(areas, (std::vector<std::pair<float, float>>{{170, 190}, {100, 272}}));
        const sg2d::SGPoint zones[] = {{right - 80, bottom + 145}, {right - 145, bottom + 85}, {right - 170, bottom}};
        for (int slot = 3; slot <= 5; ++slot) {
            // The zones of slots 3 to 5 carry the tags 636 to 638, and the table above starts at
            // slot 3, hence slot - 3.
            sg2d::SGNode* zone = pad->getChildByTag(633 + slot);
            ASSERT_NE(zone, nullptr) << slot;
            EXPECT_FLOAT_EQ(zone->getContentSize().width, 90);
            EXPECT_FLOAT_EQ(zone->getContentSize().height, 85);
            EXPECT_TRUE(same(zone->getPosition(), zones[slot - 3])) << slot;
        }
    }
    // The director is shared, so the last case's design size would otherwise carry over into later
    // tests.
    director->setDesignResolution(480, 320, sg2d::kSGDesignPolicyShowAll, 1);
}

TEST_F(WheelAndPadTest, PadButtonsFireOkAndTheSlotIndexAndPressSlotNineDoesNothing) {
    quorvel::MainUI* hud = openHud();
    ASSERT_NE(hud, nullptr);
    RightPad* pad = hud->getRightPad();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(quorvel::keyActionReceiver(), pad);
    pad->pressMain();
    pad->pressSlot(2);
    pad->pressSlot(9);
    pad->pressSlot(-1);
    // The presses of slots 9 and -1 leave no entry, so an index outside the pad is dropped before
    // it reaches the listener.
    EXPECT_EQ(listener.fired, (std::vector<std::string>{"ok 0", "fast 2"}));
    // A finger on the main button, beside its target icon.
    listener.fired.clear();
    // Button positions are y up and tap() takes y down, so the point 10 right of and 10 below the
    // position needs the flip.
    const sg2d::SGPoint m = pad->getMainButtonPosition();
    tap(m.x + 10, 320 - (m.y - 10));
    // And one on slot 1.
    const sg2d::SGPoint s = pad->getSlotPosition(1);
    tap(s.x + 25, 320 - (s.y - 25));
    EXPECT_EQ(listener.fired, (std::vector<std::string>{"ok 0", "fast 1"}));
}

TEST_F(WheelAndPadTest, TheTargetIconFollowsTheTargetsKind) {
    quorvel::MainUI* hud = openHud();
    ASSERT_NE(hud, nullptr);
    RightPad* pad = hud->getRightPad();
    ASSERT_NE(pad, nullptr);
    struct Case {
        int type;
        uint8_t marker;
        uint8_t kind;
        const char* picture;
    } cases[] = {
        {1, 0, 100, "zjm84.png"}, {1, 0, 3, "zjm26.png"}, {3, 0, 0, "zjm26.png"}, {0, 1, 0, "zjm16.png"},
        {3, 1, 0, "zjm66.png"},   {25, 1, 0, "zjm66.png"}, {5, 1, 0, "zjm65.png"},
        // Another type with its marker set keeps the picture shown.
        {7, 1, 0, "zjm65.png"},
    };
    // The pad is kept from row to row, so the order matters: type 7 expects zjm65.png because the
    // type 5 row just before it left that picture.
    for (const Case& c : cases) {
        quorvel::Monster* u = ControlsTest::unitOf<quorvel::Monster>(c.type, 40);
        u->setMarker(c.marker, 0);
        // The marker and the kind have to be set before setTarget(), which picks the picture from
        // the unit it is given.
        u->setKindByte(c.kind);
        pad->setTarget(u, true);
        EXPECT_EQ(pad->getTargetPicture(), c.picture) << c.type << " marker " << int(c.marker);
        EXPECT_TRUE(pad->getTargetIcon()->isVisible());
    }
    // Without a target the flag decides: true shows the icon with its plain picture, false hides
    // it.
    pad->setTarget(nullptr, true);
    EXPECT_EQ(pad->getTargetPicture(), "zjm53.png");
    pad->setTarget(nullptr, false);
    EXPECT_FALSE(pad->getTargetIcon()->isVisible());
}

TEST_F(WheelAndPadTest, AShortcutChangeRebindsItsButtonAndItsZone) {
    quorvel::MainUI* hud = openHud();
    ASSERT_NE(hud, nullptr);
    RightPad* pad = hud->getRightPad();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(player()->getFastChangeListener(), pad);
    for (int slot : {0, 1, 2}) EXPECT_TRUE(pad->getSlotButton(slot)->isVisible()) << slot;
    for (int slot : {3, 4, 5}) EXPECT_FALSE(pad->getSlotButton(slot)->isVisible()) << slot;
    // Tag 637 is 633 + 4, the touch zone of slot 4, hidden together with its button.
    EXPECT_FALSE(pad->getChildByTag(637)->isVisible());

    // The pad is not called here; the change reaches it because it is the player's fast change
    // listener, as checked above.
    putSlot(item(3), 4);
    auto* four = dynamic_cast<quorvel::SkillButton*>(pad->getSlotButton(4));
    ASSERT_NE(four, nullptr);
    EXPECT_TRUE(four->isVisible());
    EXPECT_TRUE(pad->getChildByTag(637)->isVisible());
    ASSERT_NE(four->getCountBadge(), nullptr) << "an item shows its count";
    EXPECT_EQ(four->getActionValue(), 4);

    putSlot(new quorvel::NULLFast(), 4);
    // The pointer taken before is still the one checked, so clearing a slot hides the button and
    // drops its badge but keeps the button itself.
    EXPECT_FALSE(four->isVisible());
    EXPECT_FALSE(pad->getChildByTag(637)->isVisible());
    EXPECT_EQ(four->getCountBadge(), nullptr);

    // A slot past the pad's buttons changes nothing on it.
    pad->onFastChanged(nullptr, 7);
    EXPECT_EQ(pad->getSlotButton(7), nullptr);
}

}  // namespace
