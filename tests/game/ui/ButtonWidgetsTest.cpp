// The code-built buttons: when they fire and what they show meanwhile.
#include <gtest/gtest.h>

#include "engine/sprites/SGSprite.h"
#include "game/ui/ImageButton.h"
#include "game/ui/UIButtonControl.h"
#include "game/ui/UIResourcesManage.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"
#include "tests/game/ui/WidgetTestSupport.h"

namespace {

using widgettest::Log;
using widgettest::Recorder;

// Drives the two code-built buttons with simulated touches and checks what they report and which
// sprites they show. Each test places a button through the fixture, gives it an action aimed at a
// Recorder, and sends touches at fixed points. The Recorder writes every call into a shared Log,
// so the size of the log counts how often a button has fired so far. Because that log keeps
// growing through a test, later counts build on earlier ones.
sg2d::SGSprite* pic() { return ui::UIResourcesManage::createSprite(widgettest::picture().c_str()); }

class ButtonWidgetsTest : public uitest::UIFixture {};

TEST_F(ButtonWidgetsTest, AnImageButtonFiresOnAnEndInside) {
    Log heard;
    Recorder pad("pad", &heard);
    EXPECT_EQ(ui::ImageButton::create(nullptr, pic()), nullptr);
    EXPECT_EQ(ui::ImageButton::createWithImage("res://absent.png"), nullptr);

    // The picture is 16 wide and stands at x 10, so it spans 10 to 26: a touch at 15 lands on it
    // and one at 60 misses.
    ui::ImageButton* plain = place(ui::ImageButton::create(pic(), nullptr), 10, 10);
    ASSERT_NE(plain, nullptr);
    EXPECT_FLOAT_EQ(plain->getContentSize().width, 16);
    EXPECT_FLOAT_EQ(plain->getNormalSprite()->getScaleY(), -1);
    plain->setAction(3, &pad, "fast");
    down(15, 15);
    EXPECT_TRUE(plain->getNormalSprite()->isVisible()) << "no pressed sprite: the look never changes";
    up(15, 15);
    // An entry reads recorder name, action text, number, so setAction(3, &pad, "fast") gives
    // pad:fast:3.
    EXPECT_EQ(heard, (Log{"pad:fast:3"}));
    down(15, 15);
    up(60, 60);
    EXPECT_EQ(heard.size(), 1u) << "lifted outside: a cancel";

    ui::ImageButton* pressed = place(ui::ImageButton::create(pic(), pic()), 50, 10);
    down(55, 15);
    EXPECT_FALSE(pressed->getNormalSprite()->isVisible());
    EXPECT_TRUE(pressed->getPressedSprite()->isVisible());
    moveTo(90, 15);
    EXPECT_TRUE(pressed->getNormalSprite()->isVisible()) << "moved out: back to normal";
    up(90, 15);
    // With this flag set the pressed sprite is shown together with the normal one instead of
    // replacing it.
    pressed->setKeepNormalVisible(true);
    down(55, 15);
    EXPECT_TRUE(pressed->getNormalSprite()->isVisible());
    EXPECT_TRUE(pressed->getPressedSprite()->isVisible());
    up(55, 15);
    EXPECT_FALSE(pressed->getPressedSprite()->isVisible());
}

TEST_F(ButtonWidgetsTest, AToggleFiresWhenItBecomesSelected) {
    Log heard;
    Recorder window("window", &heard);
    ui::UIButtonControl* t = place(ui::UIButtonControl::create(widgettest::picture().c_str(),
                                                              widgettest::picture().c_str(), nullptr),
                                   10, 10);
    ASSERT_NE(t->getNormalImage(), nullptr);
    EXPECT_FLOAT_EQ(t->getContentSize().width, 16) << "the normal picture sizes the control";
    EXPECT_FALSE(t->getSelectedImage()->isVisible());
    // In toggle mode the state outlasts the touch, where a plain control drops its selection on
    // release.
    t->setToggle(true);
    t->setAction("tab", &window);
    tap(15, 15);
    EXPECT_EQ(heard, (Log{"window:tab:0"}));
    EXPECT_TRUE(t->isSelected());
    EXPECT_TRUE(t->getSelectedImage()->isVisible());
    tap(15, 15);
    EXPECT_EQ(heard.size(), 1u) << "the second tap releases without firing";
    EXPECT_FALSE(t->isSelected());

    // The control is unselected here. The first locked tap selects it and fires; the second fires
    // again and leaves it selected, so the count goes from 1 to 3.
    t->setLockSelected(true);
    tap(15, 15);
    tap(15, 15);
    EXPECT_EQ(heard.size(), 3u) << "locked: both taps fire";
    EXPECT_TRUE(t->isSelected());
}

TEST_F(ButtonWidgetsTest, APlainControlFiresOnReleaseAndADisabledOneIgnoresTouches) {
    Log heard;
    Recorder window("window", &heard);
    ui::UIButtonControl* b = place(ui::UIButtonControl::create(widgettest::picture().c_str(), nullptr, nullptr),
                                   10, 10);
    b->setAction("go", &window);
    down(15, 15);
    EXPECT_TRUE(b->isSelected());
    up(15, 15);
    EXPECT_EQ(heard, (Log{"window:go:0"}));
    EXPECT_FALSE(b->isSelected());

    b->setEnabled(false);
    tap(15, 15);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_FALSE(b->isSelected());

    b->setOpacity(100);
    EXPECT_EQ(b->getOpacity(), 100);
    // Clearing the flip takes away the vertical scale of -1, which otherwise stands the picture
    // upright in a layout that counts y downwards.
    b->setFlipped(false);
    EXPECT_TRUE(b->getNormalImage()->getScaleY() != -1);
}

}  // namespace
