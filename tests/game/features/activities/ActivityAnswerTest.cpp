// The quiz: the confirmation and its Cancel, the start countdown's
// pictures on the engine's clock, timed questions (a choice stops the
// clock, a time-out is a miss, one evaluation a question, empty blocks take
// no tap), quitting early, the refusals, the first reply's wait, the
// summary told once, and the stack's close requests ignored.
#include "tests/game/features/activities/ActivitiesTestSupport.h"

#include "game/core/QuizRecord.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPFileNode.h"

namespace {

using activitiestest::Body;
using activitiestest::Question;
using quorvel::ActivityAnswer;

class ActivityAnswerTest : public activitiestest::ActivitiesTest {
protected:
    ActivityAnswer* openQuiz() {
        forget();
        quorvel::MenuController* w = quorvel::MenuOpeners::open(hudStack(), "ActivityAnswer", quorvel::MenuArgs({1}));
        frame();
        opening = sent(1);
        forget();
        return dynamic_cast<ActivityAnswer*>(w);
    }
    // Frames while the clock moves `seconds`.
    void pass(double seconds) {
        for (double s = 0; s < seconds; s += 0.25) {
            clock.t += 0.25;
            frame();
        }
    }
    ActivityAnswer* playing(const std::vector<Question>& qs, uint8_t countdown = 0) {
        ActivityAnswer* w = openQuiz();
        if (w == nullptr) return nullptr;
        deliver(0x6201, activitiestest::questionsBody(qs, 1, countdown));
        pass(countdown + 1.25);
        return w;
    }
    void click(ActivityAnswer* w, const char* block) {
        auto* node = w->getSurface()->findFileNode(block);
        ASSERT_NE(node, nullptr);
        w->onComponentClicked("btn", dynamic_cast<qv_uiedit::UEComponent*>(node->findChildByName("btn", true)));
    }
    static std::vector<Question> five() { return std::vector<Question>(5); }
    bool gone() {
        frame();
        frame();
        return ActivityAnswer::getInstance(0) == nullptr;
    }
};

TEST_F(ActivityAnswerTest, ConfirmationCancelSendsNothingAndOkStarts) {
    ActivityAnswer* w = openQuiz();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_EQ(opening[0].type, 0x6200);
    EXPECT_TRUE(quorvel::QuizRecord::current().open);
    deliver(0x6201, activitiestest::questionsBody(five(), 0, 3));
    EXPECT_EQ(popUpText(), "Ready?");
    command(w, "cancel");
    EXPECT_TRUE(gone());
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(quorvel::QuizRecord::current().open);

    w = openQuiz();
    deliver(0x6201, activitiestest::questionsBody(five(), 0, 3));
    command(w, "ok");
    EXPECT_EQ(w->getState(), ActivityAnswer::kCountdown);
    EXPECT_NE(w->getSurface(), nullptr);
}

TEST_F(ActivityAnswerTest, ACountdownOfThreeShowsItsFourPicturesThenTheQuestion) {
    ActivityAnswer* w = openQuiz();
    deliver(0x6201, activitiestest::questionsBody(five(), 1, 3));
    std::vector<int> seen = {w->getCountdownImage()};
    for (int i = 0; i < 15; ++i) {
        clock.t += 0.25;
        frame();
        if (w->getCountdownImage() != seen.back()) seen.push_back(w->getCountdownImage());
    }
    EXPECT_EQ(seen, (std::vector<int>{14, 13, 12, 4}));
    EXPECT_EQ(w->getState(), ActivityAnswer::kCountdown) << "image 4 all through the fourth second";
    clock.t += 0.25;
    frame();
    EXPECT_EQ(w->getState(), ActivityAnswer::kAnswering);
    EXPECT_EQ(w->getQuestionIndex(), 0);
}

TEST_F(ActivityAnswerTest, QuittingAfterTwoOfFiveCountsThreeMissed) {
    ActivityAnswer* w = playing(five());
    ASSERT_NE(w, nullptr);
    click(w, "a");  // right
    pass(0.5);
    click(w, "b");  // wrong
    pass(0.5);
    EXPECT_EQ(w->getQuestionIndex(), 2);
    forget();
    w->finishQuiz();
    std::vector<worldtest::Sent> result = sentOf(0x6202, 1);
    ASSERT_EQ(result.size(), 1u);
    // 1 right, 3 missed, 50 + 3 x 5 experience.
    EXPECT_EQ(result[0].body, "0103" + hex32(65));
    EXPECT_FALSE(gone()) << "the window waits for the result";
    deliver(0x6203, Body());
    EXPECT_EQ(popUpText(), "Right 1, experience 65");
    EXPECT_TRUE(gone());
}

TEST_F(ActivityAnswerTest, AnswersPlayTheirEffectAndCount) {
    ActivityAnswer* w = playing(five());
    click(w, "b");
    EXPECT_EQ(w->getLastEffect(), 1) << "mark 0 plays animation 1";
    EXPECT_EQ(quorvel::QuizRecord::current().rightCount, 0);
    EXPECT_EQ(w->getMissedCount(), 0);
    // A second tap on the same question is not evaluated again.
    click(w, "a");
    EXPECT_EQ(quorvel::QuizRecord::current().rightCount, 0);
    pass(0.5);
    click(w, "a");
    EXPECT_EQ(w->getLastEffect(), 0);
    EXPECT_EQ(quorvel::QuizRecord::current().rightCount, 1);
    EXPECT_EQ(quorvel::QuizRecord::current().experienceTotal, 50u);
    pass(0.5);
    click(w, "c");
    EXPECT_EQ(w->getLastEffect(), 2);
    EXPECT_EQ(w->getMissedCount(), 1);
    EXPECT_EQ(quorvel::QuizRecord::current().experienceTotal, 55u);
    pass(0.5);
    // Block d has no answer in this question: the tap is ignored.
    const int before = w->getQuestionIndex();
    click(w, "d");
    EXPECT_EQ(w->getQuestionIndex(), before);
    EXPECT_EQ(w->getState(), ActivityAnswer::kAnswering);
}

// A question of fewer answers hides the blocks it has no answer for (an
// empty box stood beside its three), and the next one of four shows them.
TEST_F(ActivityAnswerTest, BlocksBeyondAQuestionsAnswersAreHidden) {
    std::vector<Question> qs(3);
    qs[0].answers = {{"a", 1}, {"b", 0}, {"c", 0}, {"d", 2}};
    qs[1].answers = {{"yes", 1}, {"no", 0}};
    qs[2].answers = qs[0].answers;
    ActivityAnswer* w = playing(qs);
    ASSERT_NE(w, nullptr);
    const auto shown = [&] {
        std::string out;
        for (const char* name : {"a", "b", "c", "d"}) {
            ui::UEPFileNode* block = w->getSurface()->findFileNode(name);
            out += block != nullptr && block->isVisible() ? name : "-";
        }
        return out;
    };
    const std::string want[] = {"abcd", "ab--", "abcd"};
    for (int q = 0; q < 3; ++q) {
        ASSERT_EQ(w->getQuestionIndex(), q);
        EXPECT_EQ(shown(), want[q]) << "question " << q + 1;
        click(w, "a");
        pass(0.5);
    }
}

TEST_F(ActivityAnswerTest, AChoiceStopsTheClockAndATimeOutIsAMiss) {
    std::vector<Question> qs(3);
    qs[1].answers = {{"yes", 1}, {"no", 0}};  // no answer for a time-out
    ActivityAnswer* w = playing(qs);
    click(w, "a");
    // The effect has no picture here: the next question comes at once, so
    // hold the check to the choice's own question by counting evaluations.
    EXPECT_EQ(w->getQuestionIndex(), 1);
    pass(0.5);
    EXPECT_EQ(w->getState(), ActivityAnswer::kAnswering);
    // Question 2 runs out: missed, and the quiz goes on.
    pass(10.5);
    EXPECT_EQ(w->getMissedCount(), 1);
    EXPECT_EQ(w->getQuestionIndex(), 2);
    EXPECT_EQ(quorvel::QuizRecord::current().experienceTotal, 55u);
    // The last one runs out through its own mark-2 answer; the run ends.
    forget();
    pass(10.5);
    EXPECT_EQ(w->getMissedCount(), 2);
    std::vector<worldtest::Sent> result = sentOf(0x6202, 1);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].body, "0102" + hex32(60));
}

TEST_F(ActivityAnswerTest, RefusalsAndTheFirstWaitCloseTheWindow) {
    ActivityAnswer* w = openQuiz();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(quorvel::TopMessage::getInstance()->isWaiting());
    deliver(0x6201, Body().str("Not today <b>").u8(1), 1);
    EXPECT_EQ(popUpText(), "Not today <b>");
    EXPECT_TRUE(gone());
    quorvel::PopUpNode::closePopUpById(0);

    openQuiz();
    deliver(0x6201, Body().str("Closed").u8(0), 1);
    EXPECT_EQ(noticeText(), "Closed");
    EXPECT_TRUE(gone());

    w = openQuiz();
    // The stack's close request is ignored.
    w->close();
    EXPECT_FALSE(gone());
    pass(21);
    EXPECT_EQ(ActivityAnswer::getInstance(0), nullptr) << "no questions in time: the window goes";
}

TEST_F(ActivityAnswerTest, TheWorldTellsAResultOnlyWhenNoQuizIsOpen) {
    quorvel::QuizRecord& record = quorvel::QuizRecord::current();
    record.open = true;
    record.rightCount = 1;
    record.experienceTotal = 70;
    dispatch(0x6203, Body());
    EXPECT_EQ(popUpText(), "") << "the open quiz tells it";
    record.open = false;
    dispatch(0x6203, Body());
    EXPECT_EQ(popUpText(), "Right 1, experience 70");
}

}  // namespace
