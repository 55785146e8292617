// The prologue's step loop on a running director: one screenless step per
// frame, screens closed the frame after they finish, the steps that remove
// earlier screens by tag, and the end of single mode (the enter-game
// request with a login character, else the login) taken once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/quorvelsoft/text/XMLNode.h"
#include "game/core/UserData.h"
#include "game/world/single/SingleCartoon.h"
#include "game/world/single/SingleController.h"
#include "tests/game/world/WorldSceneSupport.h"

namespace {

using quorvel::SingleController;

// Every script test starts through play(), which returns a director that is already running; time
// then moves only through the frame calls in each test. The fixture keeps the parsed script in
// root, because start() is given a bare pointer and the tree must outlive play().
class SingleControllerTest : public worldtest::WorldSceneTest {
protected:
    // The guide text is pasted between the tags as it is, so it has to be well-formed XML; single
    // quotes keep the attributes readable inside C++ strings. Single mode is switched on first and
    // the controller is on the layer and entered before start(), so the script begins on a
    // controller that is part of the scene.
    SingleController* play(const std::string& guide) {
        quorvel::g_userData->setSingleMode(1);
        root.reset(qv::XMLNode::parseString("<s><guide>" + guide + "</guide></s>"));
        SingleController* c = SingleController::create();
        layer->addChild(c, SingleController::kZOrder);
        c->onSceneEnter();
        c->start(root.get());
        return c;
    }
    // Counts the recorded scene switches with code 1, the login. A count rather than a yes or no
    // is what lets the tests tell an end taken once from one repeated on later frames.
    int loginSwitches() {
        const auto& codes = worldtest::switchedCodes();
        return int(std::count(codes.begin(), codes.end(), 1));
    }
    std::unique_ptr<qv::XMLNode> root;
};

// The guide has nine steps, indexed 0 to 8, and getStepIndex() names the next step to take: 6
// after restorecamera (index 5), 7 after closeblackscreen, 9 when both monstermove steps are used
// up. The frame counts are exact, so a step that took one frame more or less would shift every
// check below it.
TEST_F(SingleControllerTest, ScreenlessStepsTakeAFrameEachAndScreensByTag) {
    SingleController* c = play(
        "<blackscreen/><touchwheelteach/><moveto/><camera id='0'/><camera id='1'/><restorecamera/>"
        "<closeblackscreen/><monstermove/><monstermove/>");
    frame(0.02);  // the black screen starts
    sg2d::SGNode* black = c->getChildByTag(1);
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(black->getZOrder(), 1) << "above every other step screen";
    EXPECT_TRUE(c->isBlocking());
    // The bound of 30 frames (0.6 seconds) keeps a screen that never finishes from hanging the
    // test; the loop normally leaves as soon as the current screen is closed.
    for (int i = 0; i < 30 && c->getCurrentScreen() != nullptr; ++i) frame(0.02);
    EXPECT_EQ(c->getChildByTag(1), black) << "finished and closed, it stays up";
    frame(0.02);  // the wheel lesson
    ASSERT_NE(c->getChildByTag(4), nullptr);
    EXPECT_EQ(c->getChildByTag(4)->getZOrder(), 0);
    frame(0.02);
    tap(10, 10);  // the lesson ends on the next touch
    for (int i = 0; i < 10 && c->getCurrentScreen() != nullptr; ++i) frame(0.02);
    frame(0.02);  // moveto: the lesson goes first
    EXPECT_EQ(c->getChildByTag(4), nullptr);
    frame(0.02);
    frame(0.02);  // the first camera
    sg2d::SGNode* camera = c->getChildByTag(11);
    ASSERT_NE(camera, nullptr);
    frame(0.02);
    frame(0.02);  // the second camera reuses its screen
    EXPECT_EQ(c->getChildByTag(11), camera);
    // The same node is current again, so the second camera step reopened the existing screen
    // instead of adding another one under the tag.
    EXPECT_EQ(c->getCurrentScreen(), camera);
    EXPECT_EQ(c->getChildrenCount(), 2u) << "the black screen and one camera screen";
    frame(0.02);
    frame(0.02);  // restorecamera, no screen: the next step starts on the next frame
    EXPECT_EQ(c->getChildByTag(11), nullptr);
    EXPECT_EQ(c->getStepIndex(), 6);
    frame(0.02);  // closeblackscreen
    EXPECT_EQ(c->getChildByTag(1), nullptr);
    EXPECT_FALSE(c->isBlocking());
    EXPECT_EQ(c->getStepIndex(), 7);
    frame(0.02);
    frame(0.02);
    EXPECT_EQ(c->getStepIndex(), 9) << "two screenless steps, two frames";
    // Index 9 is past the last step, yet the end is not taken in the same frame as the last step;
    // it needs one more.
    EXPECT_FALSE(c->isEnded());
}

// 200 steps do not fit a signed 8-bit index, whose top is 127, so a narrow counter would turn
// negative before the end. Each step here is screenless and costs one frame, which makes the frame
// number and the step index equal.
TEST_F(SingleControllerTest, MoreThanAHundredAndTwentyEightStepsPlayToTheEnd) {
    std::string guide;
    for (int i = 0; i < 200; ++i) guide += "<monstermove/>";
    SingleController* c = play(guide);
    for (int i = 0; i < 199; ++i) frame(0.02);
    EXPECT_EQ(c->getStepIndex(), 199);
    EXPECT_FALSE(c->isEnded());
    // The first of these frames takes the last step, index 199; the second finds no step left and
    // ends the script.
    frame(0.02);
    frame(0.02);
    EXPECT_TRUE(c->isEnded());
}

TEST_F(SingleControllerTest, WithoutALoginCharacterTheEndGoesBackToTheLoginOnce) {
    SingleController* c = play("");
    frame(0.02);
    EXPECT_TRUE(c->isEnded()) << "an empty script ends on the first frame";
    EXPECT_FALSE(quorvel::g_userData->isSingleMode());
    EXPECT_EQ(quorvel::g_userData->getSingleConfig(), nullptr);
    // Ten more frames on an ended controller: if the end were handled per frame, the login count
    // would grow to 11.
    for (int i = 0; i < 10; ++i) frame(0.02);
    EXPECT_EQ(loginSwitches(), 1) << "the end is taken once, not every frame";
    EXPECT_FLOAT_EQ(c->getCountdown(), 0);
    layer->removeChild(c, true);
}

TEST_F(SingleControllerTest, WithALoginCharacterEnterGameGoesOutThenFifteenSecondsReset) {
    // The choice has to be set before the script runs, since the end looks for it. forget() then
    // drops the packets sent so far, so the count of 0x2006 covers this run only.
    quorvel::g_userData->setSingleChoice(1, 2, 0);
    forget();
    SingleController* c = play("<monstermove/>");
    frame(0.02);
    frame(0.02);
    ASSERT_TRUE(c->isEnded());
    EXPECT_FALSE(quorvel::g_userData->hasSingleChoice()) << "the choice is released with the script";
    EXPECT_FLOAT_EQ(c->getCountdown(), SingleController::kEnterGameWait);
    const std::vector<uint16_t> types = sentTypes(1);
    EXPECT_EQ(std::count(types.begin(), types.end(), uint16_t(0x2006)), 1);
    // The wait is bracketed in half-second frames: 14.5 seconds stay under the fifteen, one more
    // second makes 15.5 and passes it.
    runSeconds(14.5, 0.5);
    EXPECT_EQ(loginSwitches(), 0) << "still waiting for the answer";
    runSeconds(1.0, 0.5);
    EXPECT_EQ(loginSwitches(), 1) << "unanswered: reset to the login";
    layer->removeChild(c, true);
}

TEST_F(SingleControllerTest, TheAttackLessonWaitsAFrameTheHorseStepDoesNot) {
    SingleController* c = play("<attackteach/><removehorse/>");
    frame(0.02);
    ASSERT_NE(c->getCurrentScreen(), nullptr);
    EXPECT_EQ(c->getCurrentScreen()->getType(), 8);
    EXPECT_FALSE(c->getCurrentScreen()->isFinished()) << "it ends on its first frame, not in its start";
    // Up to three frames are allowed because the lesson has to finish in one frame and be closed
    // in a later one before the horse step can start.
    for (int i = 0; i < 3 && c->getStepIndex() < 2; ++i) frame(0.02);
    ASSERT_EQ(c->getStepIndex(), 2);
    ASSERT_NE(c->getCurrentScreen(), nullptr);
    // The finished screen is still the current one: finishing and closing are separate, and the
    // close comes with the next frame.
    EXPECT_TRUE(c->getCurrentScreen()->isFinished()) << "the horse step finishes at once";
    layer->removeChild(c, true);
}

}  // namespace

namespace {

// Deaths are recorded whether or not anyone listens, in the order they come. The listener hears
// only what happens while it is set: 3 came before it and 2 after it was taken away, so it gets 1
// alone and no replay.
TEST_F(SingleControllerTest, AMonsterDeathIsKeptAndToldToTheListener) {
    SingleController* c = play("");
    std::vector<int> heard;
    c->onMonsterDied(3);
    c->setMonsterDiedListener([&heard](int n) { heard.push_back(n); });
    c->onMonsterDied(1);
    // The listener holds a reference to the local vector, and the controller stays on the layer
    // after the test body returns, so it must be cleared before heard goes out of scope.
    c->setMonsterDiedListener(nullptr);
    c->onMonsterDied(2);
    EXPECT_EQ(c->getDeadMonsters(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(heard, std::vector<int>{1});
}

}  // namespace
