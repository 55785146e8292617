// The sacrifice quiz: a question as the world hands it over (segments,
// texts, seconds), one answer per question (a tap or the time-out's
// "ERROR" locks answering until the verdict), "close" forfeiting even
// after a verdict, the verdicts (right with more to come, right and over,
// wrong, refused) with their marks and effect, a new question during the
// effect, and 0xd0a2.
#include <gtest/gtest.h>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/dungeons/UnderCitySacrificeUI.h"
#include "game/features/dungeons/DungeonsSupport.h"
#include "game/ui/MenuManage.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "engine/labels/SGLabelTTF.h"
#include "tests/game/features/dungeons/events/EventsTestSupport.h"

namespace {

using eventstest::Body;
using eventstest::Question;
using quorvel::UnderCitySacrificeUI;

// Questions go through the world's dispatcher, which opens the quiz window or hands the question
// to the one already open. The tests then tap, let time pass or deliver a verdict, and compare the
// window's state with the 0x790d answers it sent. The answer lock, selection, result and effect
// belong to one question, so a new 0x790c has to reset them all. tick() moves only the window's
// own clock; advance() runs whole frames, which the effect and the closing after it need.
class SacrificeQuizTest : public eventstest::EventsTest {
protected:
    // Gives the open window, the same one for a later question, or null if none opened. The caller
    // doesn't own it and must retain it to use it after it closes.
    UnderCitySacrificeUI* ask(const Question& q) {
        EXPECT_TRUE(dispatch(0x790c, eventstest::questionBody(q)));
        return UnderCitySacrificeUI::getInstance();
    }
    // A tap on the answer block's "dati".
    void tapAnswer(UnderCitySacrificeUI* w, const char* block) {
        // Each answer block holds a part named "dati", so the block's own part is passed to tell
        // the answers apart. Block "b" gives selection 1 and sends "B".
        ui::UEPFileNode* node = w->getSurface()->findFileNode(block);
        ASSERT_NE(node, nullptr) << block;
        click(w, "dati", node->findChildByName("dati", true));
    }
    // A non-zero first value means wrong; the second is the number of questions still to come. So
    // (0, 2) is right with more to come, (0, 0) right and over.
    void verdict(uint8_t wrong, uint32_t remaining) {
        deliver(0x790e, Body().u8(wrong).u32(remaining));
    }
    // The countdown is drawn in the canvas's centre label, the other texts in its left one. A
    // missing canvas or label reads as a marker text.
    static std::string canvasText(UnderCitySacrificeUI* w, const std::string& name, bool centre = false) {
        ui::UEPCanvas* c = w->getSurface()->findCanvas(name);
        sg2d::SGLabelTTF* l = c == nullptr ? nullptr : centre ? c->getCenterLabel() : c->getLeftLabel();
        return l != nullptr ? l->getString() : std::string("<none>");
    }
    // Segments are tagged with their index from 0, so an index past the last one made gives null.
    static qv_uiedit::UEComponent* segment(UnderCitySacrificeUI* w, int i) {
        qv_uiedit::UEComponent* holder = w->getSurface()->findComponent("xjjdk");
        return holder != nullptr ? dynamic_cast<qv_uiedit::UEComponent*>(holder->getChildByTag(i)) : nullptr;
    }
    // Each verdict adds its effect as a child here, so the count is 1 while it is there and 0 once
    // it is taken away.
    static int effects(UnderCitySacrificeUI* w) {
        return int(w->getSurface()->findComponent("zhuangtai")->getChildrenCount());
    }
};

TEST_F(SacrificeQuizTest, AQuestionShowsItsProgressTextsAndSecondsAndReusesItsSegments) {
    Question q;
    q.answered = 2;
    q.count = 4;
    UnderCitySacrificeUI* w = ask(q);
    ASSERT_NE(w, nullptr) << "the world's question opens the quiz";
    EXPECT_EQ(dynamic_cast<UnderCitySacrificeUI*>(hudStack()->getCurrentMenu()), w);
    EXPECT_FALSE(visible(w->getSurface(), "dabiaoti"));
    EXPECT_TRUE(visible(w->getSurface(), "dabiaoti1"));
    EXPECT_FALSE(visible(w->getSurface(), "tongji"));
    EXPECT_TRUE(visible(w->getSurface(), "jdbt"));
    EXPECT_EQ(canvasText(w, "timu"), q.text);
    EXPECT_EQ(canvasText(w, "neirong2"), "A crow");
    EXPECT_EQ(canvasText(w, "daojishi", true), "20");
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(segment(w, i), nullptr) << i;
        EXPECT_TRUE(visible(segment(w, i)));
        // With 2 answered of 4, segments 0 and 1 carry the mark and 2 and 3 don't.
        EXPECT_EQ(visible(quorvel::dungeons::findInRow(segment(w, i), "t2")), i < 2) << "answered mark " << i;
    }
    EXPECT_EQ(segment(w, 4), nullptr);
    qv_uiedit::UEComponent* kept = segment(w, 3);

    // The next question of the series comes to the same window; a shorter
    // series leaves the extra segment as it was.
    Question next;
    // All 3 of 3 are answered, so segment 2 gains its mark. Segment 3, left from the series of 4,
    // is past the new count and stays unmarked.
    next.answered = 3;
    next.count = 3;
    next.text = "Next?";
    EXPECT_EQ(ask(next), w);
    EXPECT_EQ(canvasText(w, "timu"), "Next?");
    EXPECT_TRUE(visible(quorvel::dungeons::findInRow(segment(w, 2), "t2")));
    EXPECT_EQ(segment(w, 3), kept) << "reused by its tag";
    EXPECT_FALSE(visible(quorvel::dungeons::findInRow(segment(w, 3), "t2")));
}

TEST_F(SacrificeQuizTest, OneAnswerGoesPerQuestionWhetherTappedOrTimedOut) {
    Question q;
    // Short enough that the tick(5) below runs well past the end.
    q.seconds = 3;
    UnderCitySacrificeUI* w = ask(q);
    ASSERT_NE(w, nullptr);
    forget();
    tapAnswer(w, "b");
    EXPECT_EQ(w->getSelection(), 1);
    EXPECT_TRUE(visible(w->getSurface(), "f"));
    EXPECT_FALSE(visible(w->getSurface(), "e"));
    tapAnswer(w, "c");
    EXPECT_EQ(w->getSelection(), 1) << "the second tap changes nothing";
    // The clock still runs down to 0 after an answer, but the lock keeps the time-out from sending
    // "ERROR".
    w->tick(5);
    EXPECT_EQ(canvasText(w, "daojishi", true), "0");
    // Comparing with a list of exactly one entry also proves that nothing was sent after the first
    // answer.
    EXPECT_EQ(answersSent(1), (std::vector<std::string>{eventstest::answerHex(q, "B")}))
        << "no second answer and no time-out's ERROR after it";

    // Untouched, the time-out answers "ERROR" once and shows 0.
    Question later = q;
    // The answer carries the question's id, so a new id shows that the reply belongs to this
    // question and that the lock was lifted for it.
    later.id = 902;
    ask(later);
    forget();
    w->tick(1);
    EXPECT_EQ(canvasText(w, "daojishi", true), "2");
    // 3 - 1 leaves 2, and 2 - 2.5 would be -0.5: the time stops at 0 and "ERROR" goes out. The
    // next tick starts from 0 and must not send it again.
    w->tick(2.5f);
    w->tick(1);
    EXPECT_FLOAT_EQ(w->getRemainingTime(), 0);
    EXPECT_EQ(canvasText(w, "daojishi", true), "0");
    tapAnswer(w, "a");
    EXPECT_EQ(answersSent(1), (std::vector<std::string>{eventstest::answerHex(later, "ERROR")}));
}

TEST_F(SacrificeQuizTest, CloseForfeitsTheQuestionAlsoAfterItsVerdict) {
    Question q;
    UnderCitySacrificeUI* w = ask(q);
    ASSERT_NE(w, nullptr);
    tapAnswer(w, "d");
    // Right with more to come is the one verdict that leaves the window open, so "close" can still
    // be clicked after it.
    verdict(0, 2);
    // Drops the "D" already sent, so the "ERROR" below is the one from closing, for the same
    // question.
    forget();
    click(w, "close");
    EXPECT_TRUE(gone(w));
    EXPECT_EQ(answersSent(1), (std::vector<std::string>{eventstest::answerHex(q, "ERROR")}));
    EXPECT_EQ(UnderCitySacrificeUI::getInstance(), nullptr) << "forgotten with the window";
}

TEST_F(SacrificeQuizTest, EachVerdictShowsItsMarkAndEffectAndEndsTheQuizOrWaits) {
    struct Case {
        const char* what;
        uint8_t flag;
        uint8_t wrong;
        uint32_t remaining;
        int result;
        bool mark;
        bool stays;
    };
    const Case cases[] = {
        {"right, more to come", 0, 0, 2, UnderCitySacrificeUI::kCorrectMore, true, true},
        {"right, the last", 0, 0, 0, UnderCitySacrificeUI::kCorrectLast, true, false},
        {"wrong", 0, 1, 2, UnderCitySacrificeUI::kOver, false, false},
        {"refused", 1, 0, 0, UnderCitySacrificeUI::kOver, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UnderCitySacrificeUI* w = ask(Question());
        ASSERT_NE(w, nullptr);
        // In three of the four cases the window closes during advance(), and it is still compared
        // and released afterwards.
        w->retain();
        tapAnswer(w, "b");
        if (c.flag != 0) {
            // A refusal carries a text instead of the two verdict values, and ends the quiz like a
            // wrong answer.
            deliver(0x790e, Body().str("Too late."), 1);
            EXPECT_NE(noticeText().find("Too late."), std::string::npos);
        } else {
            verdict(c.wrong, c.remaining);
        }
        EXPECT_EQ(w->getResult(), c.result);
        EXPECT_EQ(visible(w->getSurface(), "zhengque1"), c.mark);
        ASSERT_EQ(effects(w), 1);
        auto* effect = dynamic_cast<ui::SimpleAnimat*>(w->getSurface()->findComponent("zhuangtai")->getChildren()->objectAtIndex(0));
        ASSERT_NE(effect, nullptr);
        forget();
        tapAnswer(w, "a");
        // Three seconds outlast the effect. The window closes when the effect ends, not when the
        // verdict arrives.
        advance(3);
        EXPECT_EQ(!gone(w), c.stays);
        EXPECT_TRUE(answersSent().empty()) << "no answer after the verdict";
        // The waiting window is closed by hand, so the next case opens a fresh one.
        if (c.stays) click(w, "close");
        frame();
        w->release();
    }
}

TEST_F(SacrificeQuizTest, ANewQuestionDuringTheEffectTakesItAwayAndStartsOver) {
    UnderCitySacrificeUI* w = ask(Question());
    ASSERT_NE(w, nullptr);
    tapAnswer(w, "c");
    // The last right answer is chosen because its effect would close the window when it ends.
    verdict(0, 0);
    ASSERT_EQ(effects(w), 1);
    Question next;
    next.id = 905;
    ask(next);
    // The effect has to go together with its callback, or its end would close the window under the
    // new question.
    EXPECT_EQ(effects(w), 0) << "the effect went";
    EXPECT_EQ(w->getResult(), UnderCitySacrificeUI::kNone);
    // -1 means no answer is picked. Block "c" was the tapped one, so its selection mark "g" and
    // right mark "zhengque2" must be hidden again.
    EXPECT_EQ(w->getSelection(), -1);
    EXPECT_FALSE(visible(w->getSurface(), "zhengque2"));
    EXPECT_FALSE(visible(w->getSurface(), "g"));
    advance(3);
    EXPECT_FALSE(gone(w)) << "its callback never comes";
    forget();
    tapAnswer(w, "a");
    EXPECT_EQ(answersSent(1), (std::vector<std::string>{eventstest::answerHex(next, "A")}));

    deliver(0xd0a2, Body().u32(5));
    EXPECT_TRUE(gone(w)) << "0xd0a2 closes";
}

TEST_F(SacrificeQuizTest, AFlaggedQuestionOpensNothing) {
    dispatch(0x790c, Body().str("Not now."), 1);
    // One frame passes before the check, so a window opened late would be noticed too.
    frame();
    EXPECT_EQ(UnderCitySacrificeUI::getInstance(), nullptr);
    EXPECT_NE(noticeText().find("Not now."), std::string::npos);
}

}  // namespace
