/*
 * Plays an NPC's question walk from the topic list to the final answer. ask() opens the dialog,
 * feeds it the talk and topic replies, taps the topic and answers with a packet from questions();
 * it leaves the dialog in the fixture's menu and returns the question window, or null if a stage
 * failed. Tests then answer through choose() and step frames before they look for a new question
 * or a finished close.
 */
#include <string>
#include <vector>

#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/features/npc_services/NpcQuestion.h"
#include "game/net/AllQuestions.h"
#include "game/net/Question.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPScrollPan.h"
#include "tests/game/features/npc_services/NpcServicesTestSupport.h"

namespace {

using npctest::Body;
using npctest::NpcServicesTest;
using quorvel::NpcMenu;
using quorvel::NpcQuestion;

// A link is matched against question ids, not positions; one that matches none goes to the server
// as the final answer.
struct Q {
    uint32_t id;
    uint8_t kind;
    std::vector<std::pair<std::string, uint32_t>> answers;  // text, link
};

// The 0x3601 body: a question count, then id, text, kind and answer count for each question, then
// per answer a u32 left 0 here, its text and its link. Counts are one byte, so at most 255 fit.
Body questions(const std::vector<Q>& all) {
    Body b;
    b.u8(uint32_t(all.size()));
    for (const Q& q : all) {
        b.u32(q.id).str("Question " + std::to_string(q.id)).u8(q.kind).u8(uint32_t(q.answers.size()));
        for (const auto& a : q.answers) b.u32(0).str(a.first).u32(a.second);
    }
    return b;
}

class NpcQuestionTest : public NpcServicesTest {
protected:
    static constexpr uint32_t kTopic = 77;

    // The topic chosen in the dialog and the reply's questions shown.
    NpcQuestion* ask(const std::vector<Q>& all) {
        menu = open(npcWith(1u << 18));
        if (menu == nullptr) return nullptr;
        reply(0x3607, Body().str("Ask me"));
        reply(0x3605, Body().u8(1).u32(kTopic).str("Riddles"));
        frame();
        if (menu->getWindow() == nullptr) return nullptr;
        // Drops what opening the dialog sent, so the one packet expected below is the tap's.
        forget();
        tap(menu, "questiontopic", 0);
        std::vector<worldtest::Sent> out = sent(1);
        EXPECT_EQ(out.size(), 1u);
        if (!out.empty()) { EXPECT_EQ(out[0].type, 0x3600); }
        if (!out.empty()) { EXPECT_EQ(out[0].body, Body().u32(kTopic).hex()); }
        reply(0x3601, questions(all));
        frame();
        return dialogOf();
    }
    NpcQuestion* dialogOf() { return npctest::childOf<NpcQuestion>(menu); }
    // Rows count only by a button named "question"; the layout's template row calls its button b1.
    static std::vector<qv_uiedit::UEComponent*> rows(NpcQuestion* t) { return npctest::rowsNamed(t->getSurface(), "question"); }
    // Calls the click handler with the row's own button. A failed ASSERT leaves only this helper,
    // so the test itself goes on.
    void choose(NpcQuestion* q, int answer) {
        std::vector<qv_uiedit::UEComponent*> r = rows(q);
        ASSERT_LT(size_t(answer), r.size());
        qv_uiedit::UEComponent* b1 = r[size_t(answer)]->findChildByName("question", true);
        q->onComponentClicked("question", b1);
    }

    NpcMenu* menu = nullptr;
};

TEST_F(NpcQuestionTest, TheWalkStartsAtTheFirstStartQuestionElseAtTheFirst) {
    struct Case {
        std::vector<uint8_t> kinds;
        int start;
    };
    // Kinds {0, 1, 1} start at index 1, the first question of kind 1; {0, 0} has none and starts
    // at index 0.
    for (const Case& c : {Case{{0, 1, 1}, 1}, Case{{0, 0}, 0}}) {
        std::vector<Q> all;
        for (size_t i = 0; i < c.kinds.size(); ++i) all.push_back({uint32_t(i + 1), c.kinds[i], {{"Yes", 9}}});
        NpcQuestion* q = ask(all);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->getShownQuestion(), c.start);
        EXPECT_FALSE(menu->getWindow()->isVisible()) << "the question covers the dialog";
        menu->close();
        frame();
        frame();
    }
}

TEST_F(NpcQuestionTest, AnAnswerLeadsOnAFrameLaterOrIsSentAsTheFinalAnswer) {
    struct Case {
        uint8_t nextKind;
        uint32_t link;
        bool walks;
    };
    // Question 1 starts; answer links to question 2 of the given kind, or nowhere.
    for (const Case& c : {Case{0, 2, true}, Case{1, 2, true}, Case{2, 2, false}, Case{0, 99, false}}) {
        NpcQuestion* q = ask({{1, 1, {{"Go on", c.link}}}, {2, c.nextKind, {{"Done", 5}}}});
        ASSERT_NE(q, nullptr);
        forget();
        choose(q, 0);
        EXPECT_EQ(q->getShownQuestion(), 0) << "nothing changes inside the touch";
        frame();
        frame();
        if (c.walks) {
            EXPECT_EQ(q->getShownQuestion(), 1) << int(c.nextKind);
            EXPECT_TRUE(sentTypes().empty());
        } else {
            const std::vector<worldtest::Sent> out = sent(1);
            ASSERT_EQ(out.size(), 1u) << int(c.nextKind) << "/" << c.link;
            EXPECT_EQ(out[0].type, 0x3602);
            // For link 99 the body is the NPC's id, then 77, then 99; the id of the question
            // answered is not in it.
            EXPECT_EQ(out[0].body, idHex() + Body().u32(kTopic).u32(c.link).hex());
        }
        menu->close();
        frame();
        frame();
    }
}

TEST_F(NpcQuestionTest, TallerAnswersMakeTallerRowsAndASecondQuestionClearsTheFirst) {
    NpcQuestion* q = ask({{1, 1, {{"Short", 2}, {"One\nTwo\nThree", 2}, {"Last", 2}}}, {2, 0, {{"Only", 5}}}});
    ASSERT_NE(q, nullptr);
    std::vector<qv_uiedit::UEComponent*> r = rows(q);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_GT(r[1]->getHeight(), r[0]->getHeight()) << "three lines need more room";
    EXPECT_FLOAT_EQ(r[0]->getPositionY(), 0);
    EXPECT_FLOAT_EQ(r[1]->getPositionY(), float(r[0]->getHeight()));
    EXPECT_FLOAT_EQ(r[2]->getPositionY(), float(r[0]->getHeight() + r[1]->getHeight()));
    EXPECT_EQ(r[1]->findChildByName("question", true)->getHeight(), r[1]->getHeight());
    choose(q, 0);
    frame();
    frame();
    ASSERT_EQ(q->getShownQuestion(), 1);
    r = rows(q);
    ASSERT_EQ(r.size(), 1u) << "the first question's rows are gone";
    EXPECT_EQ(q->getAnswerRowCount(), 1);
    qv::UIScrollView* view = q->getSurface()->findScrollPan("gongneng")->getScrollView();
    // rows() passes over a row without a "question" button, so only the raw content count would
    // show a leftover template.
    EXPECT_EQ(view->getContentCount(), 1u) << "and the template with them";
}

// The server's refusal of a final answer is shown before the menu closes.
TEST_F(NpcQuestionTest, TheAnswersReplyClosesTheMenuAndARefusalShowsItsText) {
    for (uint8_t flag : {0, 1}) {
        NpcQuestion* q = ask({{1, 1, {{"Final", 7}}}});
        ASSERT_NE(q, nullptr);
        choose(q, 0);
        reply(0x3603, flag != 0 ? errorText("Wrong <answer>") : Body(), flag);
        EXPECT_TRUE(menu->isClosing());
        // Searched with its angle brackets: the notice may add to the text but must not lose them
        // as markup.
        if (flag != 0) { EXPECT_NE(noticeText().find("Wrong <answer>"), std::string::npos) << noticeText(); }
        frame();
        frame();
        EXPECT_EQ(NpcMenu::getInstance(), nullptr);
    }
}

TEST_F(NpcQuestionTest, CloseHandsTheDialogBack) {
    NpcQuestion* q = ask({{1, 1, {{"Yes", 2}}}});
    ASSERT_NE(q, nullptr);
    q->onComponentClicked("close", nullptr);
    frame();
    frame();
    // Only the question goes; the menu below it stays open.
    EXPECT_EQ(dialogOf(), nullptr);
    EXPECT_TRUE(menu->getWindow()->isVisible());
    EXPECT_FALSE(menu->isClosing());
}

}  // namespace
