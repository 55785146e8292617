// The prologue's story screens: the bands drawn in place, dialogue typed a
// character a tick and advanced by taps or time, the portraits, the pause
// and the fade, and the steps that would never end.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/quorvelsoft/text/XMLNode.h"
#include "game/core/UserData.h"
#include "game/ui/TextShow.h"
#include "game/ui/UIContainer.h"
#include "game/world/single/SingleController.h"
#include "game/world/single/SingleScreens.h"
#include "tests/game/world/WorldSceneSupport.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using namespace quorvel;

// A screen holds a plain pointer to its step, which belongs to data. Each call of screen()
// replaces both root and data, so a test must be done with one screen before it asks for the next.
class SingleScreensTest : public worldtest::WorldSceneTest {
protected:
    // The screen of the script's first step, set up as the controller does,
    // driven by hand (not scheduled frames) unless a test draws.
    template <class T>
    T* screen(const std::string& guide) {
        root.reset(qv::XMLNode::parseString("<s><guide>" + guide + "</guide></s>"));
        data = std::make_unique<SingleData>();
        data->read(root.get());
        T* s = T::create();
        // The step is handed over before initStep(), which the tests call themselves, so that they
        // can still change the step's texts in between.
        s->setStep(data->steps[0].get());
        layer->addChild(s);
        return s;
    }
    void TearDown() override {
        // The screens go first, while the steps they point to still exist; root and data are freed
        // only with the fixture, after this.
        layer->removeAllChildrenWithCleanup(true);
        worldtest::WorldSceneTest::TearDown();
    }
    std::unique_ptr<qv::XMLNode> root;
    std::unique_ptr<SingleData> data;
};

TEST_F(SingleScreensTest, BandsSlideInOverTenFramesAndAreDrawnTopAndBottom) {
    // White behind the screen, at z -1, makes both the black bands and the untouched middle
    // countable by colour.
    ui::UIContainer* white = ui::UIContainer::create(targetWidth(), targetHeight());
    white->setColor(255, 255, 255);
    layer->addChild(white, -1);
    auto* s = screen<BlackScreen>("<blackscreen/>");
    s->initStep();
    s->unscheduleUpdate();
    // Each update moves the bands a tenth of the way. Ten updates of half a second would be far
    // too long for a timed slide, so the exact 1.0 shows that frames count, not seconds.
    for (int i = 0; i < 10; ++i) s->update(0.5f);  // whatever the frame time
    EXPECT_FLOAT_EQ(s->getSlide(), 1.0f);
    EXPECT_FALSE(s->isFinished());
    s->update(0.5f);
    EXPECT_TRUE(s->isFinished()) << "the 11th frame finishes";
    frame(0.02);
    sg2dtest::writeScreenIfAsked("QV_SINGLE_PNG", "single-bands", targetWidth(), targetHeight());
    // A band is 15 percent of the height, cut to whole pixels: 640 gives 96.
    const int w = targetWidth(), h = targetHeight(), band = int(h * 0.15f);
    auto black = [](const sg2dtest::RGBA& p) { return p.r < 20 && p.g < 20 && p.b < 20; };
    auto bright = [](const sg2dtest::RGBA& p) { return p.r > 230 && p.g > 230 && p.b > 230; };
    // One row is left out at each edge of a band, and two on each side of the middle below, so
    // that a blended border row cannot spoil the exact counts.
    const int bandArea = w * (band - 2);
    EXPECT_EQ(sg2dtest::countPixels({0, 1, w, band - 2}, black), bandArea) << "the bottom band";
    EXPECT_EQ(sg2dtest::countPixels({0, h - band + 1, w, band - 2}, black), bandArea) << "the top band";
    EXPECT_EQ(sg2dtest::countPixels({0, band + 2, w, h - 2 * band - 4}, bright), w * (h - 2 * band - 4))
        << "the world between the bands";
}

TEST_F(SingleScreensTest, DialogueTypesACharacterATickThenWaitsOrTaps) {
    auto* s = screen<DialogScreen>("<dialog><a id='1' dir='1' icon='7'/><b id='2'/></dialog>");
    // The texts are written into the step after it was read and before initStep(), so the test
    // does not depend on the text table.
    data->steps[0]->dialog->lines[0].text = "ab";
    data->steps[0]->dialog->lines[1].text = "x\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80";  // 1, 2, 3 and 4 bytes
    s->initStep();
    s->unscheduleUpdate();
    EXPECT_EQ(s->getPortraitPath(), "ui_edit/res/big_picture/djdh2.png") << "icon 7 shows portrait 2";
    ASSERT_NE(s->getLabel(), nullptr);
    // 0.11 seconds are enough for one character and too short for two.
    s->update(0.11f);
    EXPECT_EQ(s->getLabel()->getPlainText(), "a");
    s->update(0.11f);
    EXPECT_EQ(s->getLabel()->getPlainText(), "ab");
    EXPECT_FALSE(s->isLineDone());
    s->update(0.11f);
    EXPECT_TRUE(s->isLineDone()) << "the next update marks it complete";
    // 4.9 seconds stay short of the 5 second wait, and the next 0.2 carry it past.
    s->update(4.9f);
    EXPECT_EQ(s->getLineIndex(), 0);
    s->update(0.2f);
    EXPECT_EQ(s->getLineIndex(), 1) << "after 5 s the next line";
    // The second line has no icon, and that selects the player's own picture.
    EXPECT_EQ(s->getPortraitPath(), "ui_edit/res/big_picture/dialog/djdh00_0.png") << "the player's own portrait";
    std::string shown;
    for (int i = 0; i < 4; ++i) {
        s->update(0.11f);
        const std::string now = s->getLabel()->getPlainText();
        // The text grows to 1, 3, 6 and 10 bytes. A step by bytes would need ten ticks and show
        // broken characters on the way.
        EXPECT_GT(now.size(), shown.size()) << i;
        shown = now;
    }
    EXPECT_EQ(shown, data->steps[0]->dialog->lines[1].text) << "whole characters, four ticks";

    // Taps: the first completes the line, the second goes on, past the end finishes.
    auto* t = screen<DialogScreen>("<dialog><a id='1'/><b id='2'/></dialog>");
    data->steps[0]->dialog->lines[0].text = "hello";
    t->initStep();
    t->unscheduleUpdate();
    t->update(0.11f);
    // Two lines take four taps, two for each: one to complete it and one to leave it. The first
    // tap comes after a single typed character and shows all of "hello".
    t->onTouchEnded(nullptr);
    EXPECT_TRUE(t->isLineDone());
    EXPECT_EQ(t->getLabel()->getPlainText(), "hello");
    t->onTouchEnded(nullptr);
    EXPECT_EQ(t->getLineIndex(), 1);
    EXPECT_FALSE(t->isFinished());
    t->onTouchEnded(nullptr);
    t->onTouchEnded(nullptr);
    EXPECT_TRUE(t->isFinished());
}

TEST_F(SingleScreensTest, FadeAndPauseEndAndNeverHang) {
    auto* over = screen<OverScreen>("<over speed='127'/>");
    over->initStep();
    over->unscheduleUpdate();
    // Each frame adds the speed to the alpha: 127, then 254. The third would pass 255, so it
    // finishes the fade instead.
    over->update(0.02f);
    EXPECT_EQ(over->getFadeAlpha(), 127);
    over->update(0.02f);
    EXPECT_EQ(over->getFadeAlpha(), 254);
    EXPECT_FALSE(over->isFinished());
    over->update(0.02f);
    EXPECT_TRUE(over->isFinished()) << "the third frame";

    // These speeds finish already in initStep(), without an update. 127 above still fades, and 128
    // is the first that does not.
    for (const char* endless : {"<over speed='0'/>", "<over speed='128'/>", "<over speed='255'/>"}) {
        auto* s = screen<OverScreen>(endless);
        s->initStep();
        EXPECT_TRUE(s->isFinished()) << endless;
    }
    // A time of zero, below zero or left out ends the pause at once, so the script goes on.
    for (const char* endless : {"<wait time='0'/>", "<wait time='-1'/>", "<wait/>"}) {
        auto* s = screen<WaitScreen>(endless);
        s->initStep();
        EXPECT_TRUE(s->isFinished()) << endless;
    }
    auto* wait = screen<WaitScreen>("<wait time='1'/>");
    wait->initStep();
    wait->unscheduleUpdate();
    // The time adds up over updates: 0.6 is short of 1 second, 1.2 is past it.
    wait->update(0.6f);
    EXPECT_FALSE(wait->isFinished());
    wait->update(0.6f);
    EXPECT_TRUE(wait->isFinished());
}

TEST_F(SingleScreensTest, BlackInfoGoesLineToLineAndHoldsTheLast) {
    auto* s = screen<BlackInfoScreen>("<binfo><a id='1'/><b id='2'/></binfo>");
    data->steps[0]->dialog->lines[0].text = "a";
    data->steps[0]->dialog->lines[1].text = "b";
    s->initStep();
    s->unscheduleUpdate();
    // A line takes three updates: one types its single character, one marks it complete and one
    // moves on.
    s->update(0.11f);  // "a"
    s->update(0.01f);  // complete
    s->update(0.01f);  // not the last: on at once
    EXPECT_EQ(s->getLineIndex(), 1);
    s->update(0.11f);
    s->update(0.01f);
    // The lines stay on the screen together, each with a line break before it, so the text begins
    // with one.
    EXPECT_EQ(s->getLabel()->getPlainText(), "\na\nb");
    // Only the last line is held, for 3 seconds: 2.9 is too short, 0.2 more is enough, and the
    // short update after that finishes.
    s->update(2.9f);
    EXPECT_FALSE(s->isFinished());
    s->update(0.2f);
    s->update(0.01f);
    EXPECT_TRUE(s->isFinished());
}

TEST_F(SingleScreensTest, CameraWithEndGoesOnAtOnceAndAFixedPointKeepsGivenAxes) {
    auto* moving = screen<CameraScreen>("<camera id='-1' speed='8' x='300.7' y='-1' end='1'/><camera id='-2' x='40' y='50'/>");
    moving->initStep();
    // Being finished and having stopped moving are separate here: with end 1 the next step may
    // begin while this one still steers the camera.
    EXPECT_TRUE(moving->isFinished()) << "end 1: the driver goes on";
    EXPECT_EQ(data->steps[0]->camera->speed, 8) << "while the camera still moves";
    const sg2d::SGPoint f = moving->focusPoint();
    EXPECT_FLOAT_EQ(f.x, 0) << "300.7 reads -1: the player's axis (no player here: 0)";
    EXPECT_FLOAT_EQ(f.y, 0);
    // Used again by the next camera step: it starts over, a jump locks at once.
    moving->setStep(data->steps[1].get());
    // setStep() clears the finished mark of the step before; without that the new step would count
    // as done before it began.
    EXPECT_FALSE(moving->isFinished());
    moving->initStep();
    EXPECT_TRUE(moving->isFinished());
    // The second step has no speed, so the camera jumps to (40, 50) and is done in initStep().
    EXPECT_FLOAT_EQ(moving->focusPoint().x, 40);
    EXPECT_FLOAT_EQ(moving->focusPoint().y, 50);

    auto* atMonster = screen<CameraScreen>("<camera id='3' speed='8'/>");
    atMonster->initStep();
    // Here -1 stands for no focus, unlike the 0 above for a missing player.
    EXPECT_FLOAT_EQ(atMonster->focusPoint().x, -1) << "no such monster: no focus, the camera stays";
}

}  // namespace
