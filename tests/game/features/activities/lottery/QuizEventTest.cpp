// The quiz map's panel and its result window driven by the server's four
// pushes and the world's 0x6f0c: count-downs, the rolling reward, markers,
// the effects and the pop-ups; the result and the way back.
#include "tests/game/features/activities/lottery/LotteryTestSupport.h"

#include <functional>

#include "engine/labels/SGLabelAtlas.h"
#include "game/core/UserData.h"
#include "game/net/QuizEventMessages.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/GameMenu.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/world/GameMap.h"
#include "game/world/GameWorld.h"

namespace {

using lotterytest::finalResult;
using lotterytest::quizKickOut;
using lotterytest::quizQuestion;
using lotterytest::quizResult;
using lotterytest::quizStart;
using quorvel::AnswerUI;

// Searches depth first, a node before its children, and returns the first animation that passes
// the test. The static_cast relies on children being nodes.
ui::SimpleAnimat* findAnimation(sg2d::SGNode* root, const std::function<bool(ui::SimpleAnimat*)>& test) {
    if (root == nullptr) return nullptr;
    if (auto* a = dynamic_cast<ui::SimpleAnimat*>(root); a != nullptr && test(a)) return a;
    for (unsigned i = 0; i < root->getChildrenCount(); ++i) {
        if (ui::SimpleAnimat* a = findAnimation(static_cast<sg2d::SGNode*>(root->getChildren()->objectAtIndex(i)), test)) {
            return a;
        }
    }
    return nullptr;
}

class QuizEventTest : public lotterytest::LotteryTest {
protected:
    void SetUp() override {
        lotterytest::LotteryTest::SetUp();
        // The panel is a shared instance and not a menu on the HUD's stack, so it is added to the
        // game menu by hand and the tests reach it through this pointer.
        panel = AnswerUI::sharedInstance();
        ASSERT_NE(panel, nullptr);
        game->getGameMenu()->addChild(panel);
    }
    // The panel's numbers are in a tagged atlas child of the label, not in the label's own text,
    // so textOf would not read them.
    std::string digits(const char* label, int tag) {
        ui::UEPLabel* l = panel->getSurface()->findLabel(label);
        auto* a = l != nullptr ? dynamic_cast<sg2d::SGLabelAtlas*>(l->getChildByTag(tag)) : nullptr;
        return a != nullptr ? a->getString() : "<none>";
    }
    static void command(ui::ActionListener* to, const std::string& name) {
        ui::Action action(name);
        ui::ActionEvent event(nullptr, &action);
        to->actionPerformed(nullptr, &event);
    }
    AnswerUI* panel = nullptr;
};

TEST_F(QuizEventTest, TheStartCountsDownUnderItsPopUp) {
    forget();
    deliver(0x6f05, quizStart(5, 3, "Quiz <soon>"));
    frame();
    EXPECT_EQ(panel->getStartTime(), 5.0f);
    EXPECT_TRUE(panel->isTicking());
    quorvel::PopUpUI* popUp = quorvel::PopUpNode::findPopUpById(AnswerUI::kPopUpId);
    ASSERT_NE(popUp, nullptr);
    EXPECT_GT(popUp->getCountdownLeft(), 0.0f);
    EXPECT_EQ(popUpText(), "Quiz <soon>") << "the server's text, never markup";
    panel->onTick(1.0f);
    EXPECT_EQ(digits("1", AnswerUI::kCountdownTag), "4");
    // 5 less 1 less 4.5 would be -0.5: the count-down is held at 0 and does not go negative.
    panel->onTick(4.5f);
    EXPECT_EQ(panel->getStartTime(), 0.0f);
    EXPECT_EQ(digits("1", AnswerUI::kCountdownTag), "0");
    EXPECT_TRUE(panel->isTicking()) << "idle ticks wait for the question";
    // Its button is the panel's: it closes the pop-up and sends nothing.
    command(panel, "answer_ok");
    frame();
    EXPECT_EQ(quorvel::PopUpNode::findPopUpById(AnswerUI::kPopUpId), nullptr);
    EXPECT_TRUE(sent().empty());
}

// A tick adds one step however long it lasts. From 0, the first leaves 9 of 10 seconds and adds
// 67; the second leaves 4.5 and adds 5, giving 72; the third leaves 0.05, shown as 0, and adds 5,
// giving 77. The fourth passes zero, so the counter jumps to 3000 and the ticking stops.
TEST_F(QuizEventTest, TheRewardRollsThenSnapsOnTheLastTick) {
    deliver(0x6f06, quizQuestion(0, 10, 3000, "Which river?"));
    EXPECT_EQ(AnswerUI::getStepEarly(), 67);
    EXPECT_EQ(AnswerUI::getStepMiddle(), 5);
    EXPECT_EQ(AnswerUI::getStepLate(), 5);
    panel->onTick(1.0f);
    EXPECT_EQ(panel->getShownReward(), 67) << "early: more than half the time left";
    panel->onTick(4.5f);
    EXPECT_EQ(panel->getShownReward(), 72) << "middle";
    EXPECT_EQ(digits("1", AnswerUI::kCountdownTag), "4");
    panel->onTick(4.45f);
    EXPECT_EQ(panel->getShownReward(), 77) << "late, on the truncated 0";
    EXPECT_TRUE(panel->isTicking());
    panel->onTick(0.1f);
    EXPECT_EQ(panel->getShownReward(), 3000) << "the last tick snaps to the target";
    EXPECT_FALSE(panel->isTicking());
    EXPECT_EQ(digits("5", AnswerUI::kRewardTag), "3000");

    // A lower target: the counter is clamped on the first tick.
    deliver(0x6f06, quizQuestion(3, 10, 1000, "Next"));
    // The counter carries over from the question before, so it starts at 3000, above the new
    // target.
    panel->onTick(0.1f);
    EXPECT_EQ(panel->getShownReward(), 1000);
    // No answer time: no steps, and the ticks leave the counter.
    deliver(0x6f06, quizQuestion(3, 0, 9000, "Quick"));
    EXPECT_EQ(AnswerUI::getStepEarly(), 0);
    EXPECT_EQ(AnswerUI::getStepMiddle(), 0);
    // With zero seconds even the snap to the target is left out: the counter keeps 1000, not 9000.
    panel->onTick(0.1f);
    EXPECT_EQ(panel->getShownReward(), 1000);
}

TEST_F(QuizEventTest, MarkersFollowTheirState) {
    ui::UESurfaceNode* s = panel->getSurface();
    struct Row {
        uint8_t state;
        bool six, k[3], h[3];
    };
    // Each row after the one before: state 3 changes nothing.
    const Row rows[] = {{0, true, {true, true, true}, {false, false, false}},
                        {2, false, {true, true, true}, {false, false, false}},
                        {3, false, {true, true, true}, {false, false, false}}};
    // The rows run on one panel without a reset, so their order matters: state 3 is expected to
    // show what state 2 left.
    for (const Row& r : rows) {
        panel->showMarkers(r.state);
        EXPECT_EQ(shown(s, "6"), r.six) << int(r.state);
        for (int n = 0; n < 3; ++n) {
            EXPECT_EQ(shown(s, "k" + std::to_string(n + 1)), r.k[n]) << int(r.state) << " k" << n + 1;
            EXPECT_EQ(shown(s, "h" + std::to_string(n + 1)), r.h[n]) << int(r.state) << " h" << n + 1;
        }
    }
    // State 1 touches markers 1 and 2 only.
    s->findImageBox("h3")->setVisible(true);
    // Marker 3 is first set to the opposite of what the rows left, so a state 1 that touched it
    // would show.
    s->findImageBox("k3")->setVisible(false);
    panel->showMarkers(1);
    EXPECT_FALSE(shown(s, "6"));
    EXPECT_TRUE(shown(s, "h3"));
    EXPECT_FALSE(shown(s, "k3"));
    EXPECT_FALSE(shown(s, "h1"));
}

TEST_F(QuizEventTest, AResultMarksTheCellAndPlaysItsKind) {
    // Counts the direct animation children of canvas 2, where the panel plays a result's effect.
    auto resultEffects = [this]() {
        int n = 0;
        ui::UEPCanvas* c = panel->getSurface()->findCanvas("2");
        for (unsigned i = 0; i < c->getChildrenCount(); ++i) {
            if (dynamic_cast<ui::SimpleAnimat*>(c->getChildren()->objectAtIndex(i)) != nullptr) ++n;
        }
        return n;
    };
    deliver(0x6f07, quizResult(2, 3, 5, 7, 50, ""));
    EXPECT_EQ(resultEffects(), 0) << "kind 2 plays nothing on the panel";
    // The mark belongs to the map, not the panel, so the search starts at the running scene. Cells
    // are 32 wide and the centre is 16 further: cell 5, 7 gives 176, 240.
    ui::SimpleAnimat* right = findAnimation(sg2d::SGDirector::sharedDirector()->getRunningScene(), [](ui::SimpleAnimat* a) {
        return a->getPosition().x == 5 * 32 + 16 && a->getPosition().y == 7 * 32 + 16;
    });
    // The test world loads no cells: the mark is looked for where a map has them.
    const bool cells = world()->getGameMap() != nullptr && world()->getGameMap()->getCellWorld() != nullptr;
    EXPECT_EQ(right != nullptr, cells) << "the right cell's centre";
    struct Kind {
        uint8_t kind;
        int animation;
    };
    // Kind 0 plays animation 1, while 1 and 5 both play animation 0. Effects of earlier rounds may
    // still be on the canvas, so the last child is taken as the newest; an empty canvas gives null
    // and stops at the assert.
    for (const Kind k : {Kind{0, 1}, Kind{1, 0}, Kind{5, 0}}) {
        deliver(0x6f07, quizResult(k.kind, 3, 1, 1, 10, "Round over"));
        ui::UEPCanvas* c = panel->getSurface()->findCanvas("2");
        auto* effect = dynamic_cast<ui::SimpleAnimat*>(lotterytest::lastChild(c));
        ASSERT_NE(effect, nullptr) << int(k.kind);
        EXPECT_EQ(effect->getCurrentAnimate(), k.animation) << int(k.kind);
    }
}

TEST_F(QuizEventTest, TheKickOutPopUpClosesOnItsOwnCommand) {
    forget();
    // State 2 hides component 6 first, so seeing it again below proves that the kick-out reset the
    // markers.
    panel->showMarkers(2);
    deliver(0x6f0a, quizKickOut("You leave <now>", 4), 1);
    frame();
    quorvel::PopUpUI* popUp = quorvel::PopUpNode::findPopUpById(AnswerUI::kPopUpId);
    ASSERT_NE(popUp, nullptr) << "read whatever its flag";
    EXPECT_GT(popUp->getCountdownLeft(), 0.0f);
    EXPECT_TRUE(shown(panel->getSurface(), "6")) << "markers of state 0";
    EXPECT_EQ(popUpText(), "You leave <now>");
    // popUp is used again after these frames, so the pop-up must not close by itself within them.
    for (int i = 0; i < 30; ++i) frame();
    popUp->onComponentClicked("but1", nullptr);
    frame();
    EXPECT_EQ(quorvel::PopUpNode::findPopUpById(AnswerUI::kPopUpId), nullptr);
    EXPECT_TRUE(sent().empty()) << "no other event's answer goes out";
}

TEST_F(QuizEventTest, RefusalsOnlyShowTheText) {
    // The last argument marks the reply as refused, so its body holds a message and not a
    // question. The idle ticking and the empty question text show that it was not read as one.
    deliver(0x6f06, refusal("No quiz today"), 1);
    EXPECT_NE(noticeText().find("No quiz today"), std::string::npos);
    EXPECT_FALSE(panel->isTicking());
    EXPECT_EQ(panel->getQuestionText(), "");
}

TEST_F(QuizEventTest, TheResultWindowShowsTheOutcomeAndLeavesOnce) {
    if (quorvel::g_userData != nullptr) quorvel::g_userData->setQuizFlag(1);
    // Outcome 1 shows the picture 11; 0 and 2 both show the label 12 instead.
    for (uint8_t outcome : {uint8_t(1), uint8_t(0), uint8_t(2)}) {
        forget();
        ASSERT_TRUE(dispatch(0x6f0c, finalResult(outcome, 3, 1, 1200, 300)));
        frame();
        auto* w = dynamic_cast<quorvel::AnswerResult*>(hudStack()->getCurrentMenu());
        ASSERT_NE(w, nullptr) << int(outcome);
        EXPECT_EQ(quorvel::g_userData->getQuizFlag(), 0);
        ui::UESurfaceNode* s = w->getSurface();
        EXPECT_EQ(shown(s, "11"), outcome == 1) << int(outcome);
        EXPECT_EQ(shown(s, "12"), outcome != 1) << int(outcome);
        EXPECT_EQ(textOf(s, "1"), "3");
        EXPECT_EQ(textOf(s, "3"), "1");
        EXPECT_EQ(textOf(s, "2"), "1200");
        EXPECT_EQ(textOf(s, "4"), "300");
        press(w, s, "hc");
        // The second press finds the window already closing and must not send 0x6f08 again. The
        // forget at the top of the loop keeps this count to one outcome.
        press(w, s, "hc");
        EXPECT_TRUE(w->isClosing());
        EXPECT_EQ(sentOf(0x6f08, 1).size(), 1u) << "one way back";
        // These frames let the closing window go before the next outcome looks up the current
        // menu.
        frame();
        frame();
    }
}

}  // namespace
