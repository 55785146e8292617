// The server's questions on the map: each message's pop-up (priority, id,
// button values, countdown, who hears it, whether a lapse closes it, touch),
// the guards that open nothing, the texts filled with escaped names, the
// notices by kind, the timed notices and the dungeon countdown.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "game/core/GameSetData.h"
#include "game/core/UserData.h"
#include "game/features/payment/PurchaseOffers.h"
#include "game/world/ProtectionAI.h"
#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "game/ui/Action.h"
#include "game/ui/CDCartoon.h"
#include "game/ui/GameMessCountdown.h"
#include "game/ui/GameMenu.h"
#include "game/ui/ItemViews.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UITextLookup.h"
#include "tests/game/world/WorldUnitsSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using nettest::Body;
using worldtest::unitId;
using worldtest::WorldUnitsTest;

// The fixed texts, with placeholders where the world fills names in.
std::string popUpTemplates(int table, int id) {
    // Five texts get a template because a test checks the filled-in result. The rest fall through
    // to the fixture's fixed text, so a lookup of table 6, id 321 reads "t6/321" and shows which
    // entry was asked for.
    if (table == 6 && id == 105) return "Join {0%s}?";
    if (table == 6 && id == 106) return "Befriend {0%s}?";
    if (table == 6 && id == 122) return "Leave for {0%s}?";
    if (table == 6 && id == 332) return "{0%s} proposes {1%s}";
    if (table == 6 && id == 150) return "Right {0%d}, score {1%d}";
    return widgettest::fixedText(table, id);
}

// A plain function, so that its address can be given to GameMenu::setOnHookQuery; it makes the
// player count as fighting automatically until TearDown clears the query.
bool onHook() { return true; }

// Opens the map before each test and swaps in the templates. Its helpers run a frame before they
// look, so that per-frame work of the pop-up node and the notice line is done when a test reads
// them.
class WorldPopUpsTest : public WorldUnitsTest {
protected:
    void SetUp() override {
        WorldUnitsTest::SetUp();
        openOnMap(5, 5);
        // The lookup is shared by the whole process, which is why TearDown has to put fixedText
        // back.
        quorvel::UITextLookup::set(&popUpTemplates);
    }
    // These settings outlive a test, so they are put back here and not at the end of a test body,
    // which a failed ASSERT would skip. The team test relies on the automatic reply being 1: it
    // expects an automatic answer without setting that switch first.
    void TearDown() override {
        quorvel::UITextLookup::set(&widgettest::fixedText);
        quorvel::GameMenu::setOnHookQuery(nullptr);
        quorvel::GameSetData::getInstance()->setRefuseInvites(0);
        quorvel::GameSetData::getInstance()->setTeamAutoReply(1);
        WorldUnitsTest::TearDown();
    }
    // The pop-up now shown, after a frame.
    quorvel::PopUpUI* shown() {
        // Null after the frame means that nothing is on show, which is how tests check that a
        // message opened no pop-up.
        frame();
        return shownPopUp();
    }
    // Closing one pop-up can bring up the next in the queue, so this goes on until none is shown.
    // The limit of eight passes ends the loop even if a pop-up does not go away.
    void closeShown() {
        for (int i = 0; i < 8; ++i) {
            quorvel::PopUpUI* p = shownPopUp();
            if (p == nullptr) return;
            p->markClosed();
            frame();
        }
    }
    std::string shownNotice() {
        frame();
        return noticeText();
    }
};

// Sends the messages one after another and compares the resulting pop-up with its row. A new
// question is covered by adding a row; the loop needs no change.
TEST_F(WorldPopUpsTest, EachQuestionOpensItsPopUp) {
    struct Row {
        uint16_t type;
        Body body;
        const char* ok;
        // An empty string means that the cancel action is not looked at; the test does not check
        // that it is missing.
        const char* cancel;
        int priority;
        int id;
        int okValue;
        int cancelValue;
        // This also decides which lapse checks run: with -1 the closeOnLapse column is not
        // compared, and the pop-up must have no time-over listener.
        int seconds;  // -1: no countdown
        bool answered;
        bool lapseToWorld;
        bool closeOnLapse;
        // Checked only when true; a false here says nothing about the pop-up's touch state.
        bool touchOff;
        std::string text;
    };
    // The numbers in a body come back in the later columns. For 0x4303, 21 becomes the value of
    // both buttons and 30 the countdown. For 0xd00d, 66 goes to the ok button while cancel keeps
    // 0, whereas 0xd026 puts 67 on both. For 0x7206, kind 1 gives 4 on both buttons.
    const Row rows[] = {
        {0x4303, Body().u32(21).u32(30).str("Enter?"), "enterui", "canceluc", 2, 4, 21, 21, 30, true, true, false,
         true, "Enter?"},
        {0x430f, Body().u32(8).u32(9).str("Kick?").u32(20), "kickout_ok", "kickout_no", 1, 8, 0, 0, 20, true, false,
         true, true, "Kick?"},
        {0x4314, Body().u32(5).u32(25).str("Come?"), "callfriend_ok", "callfriend_no", 2, 3, 5, 5, 25, true, false,
         true, true, "Come?"},
        {0x4a06, Body().str("Top up"), "recharge_ok", "", 0, 0, 0, 0, -1, false, false, true, false, "Top up"},
        {0x4a09, Body().u8(1).str("Rate us"), "app_cancel", "app_graded", 0, 0, 0, 0, -1, true, false, true, false,
         "Rate us"},
        {0x4a0c, Body().str("Comment").u32(1).u32(7).u32(2).u32(3), "korea_comment", "korea_cancel", 0, 0, 0, 0, -1,
         true, false, true, false, "Comment"},
        {0x4c16, Body().u16(1).u32(2).u16(0).u16(0).str("Buy"), "p_ok", "p_cancel", 0, 9, 0, 0, -1, true, false, true,
         false, "Buy"},
        {0x4c18, Body().str("Again"), "p_two_ok", "p_cancel", 10, 0, 0, 0, -1, true, false, true, false, "Again"},
        {0x5c02, Body().str("Field").u32(40), "battlefield_join_ok", "battlefield_join_no", 2, 6, 0, 0, 40, true,
         false, true, true, "Field"},
        {0x5c16, Body().str("Notice"), "bf_join_ok", "", 0, 0, 0, 0, -1, false, false, true, false, "Notice"},
        {0x5c31, Body().str("Duel").u32(15), "qiecuo_ok", "qiecuo_no", 1, 6, 0, 0, 15, true, false, true, true,
         "Duel"},
        {0x6203, Body(), "t5/59", "", 0, 0, 0, 0, -1, false, false, true, false, "Right 0, score 0"},
        {0x6f02, Body().str("Quiz").u8(12), "answer_join_ok", "answer_join_no", 2, 6, 0, 0, 12, true, false, true,
         true, "Quiz"},
        {0x7002, Body().u32(18), "snowbattle_join_ok", "snowbattle_join_cancel", 2, 21, 0, 0, 18, true, true, true,
         true, "t6/321"},
        {0x7015, Body().u32(16).str("Team"), "sb_team_join_ok", "sb_team_join_cancel", 2, 0, 0, 0, 16, true, false,
         true, true, "Team"},
        {0x7018, Body().str("Lead"), "sb_team_leader_join_ok", "sb_team_leader_join_cancel", 2, 0, 0, 0, -1, true,
         false, true, true, "Lead"},
        {0x7206, Body().u32(30).str("Ana").u8(1), "marry_ok", "marry_no", 2, 15, 4, 4, 30, true, true, true, true,
         "Ana proposes t7/7"},
        {0x7228, Body().str("Part?").u8(14), "devor_ok", "devor_no", 2, 17, 0, 0, 14, true, true, true, true,
         "Part?"},
        {0xd00d, Body().u32(66).str("Cai").u8(15), "friend_ok", "back", 1, 2, 66, 0, 15, true, false, true, true,
         "Befriend Cai?"},
        {0xd026, Body().u32(67).str("Bryn").u8(15), "team_ok", "team_no", 2, 1, 67, 67, 15, true, false, true, true,
         "Join Bryn?"},
        {0x5c23, Body().str("Arena").u32(10).u8(1), "pvp_match_join_ok", "", 2, 13, 0, 0, 10, true, true, true, true,
         "Arena"},
    };
    for (const Row& r : rows) {
        // The checks are the same source lines for each row, so the message type in hex is what
        // tells a failing row from the others.
        SCOPED_TRACE(testing::Message() << "0x" << std::hex << r.type);
        EXPECT_TRUE(dispatch(r.type, r.body));
        quorvel::PopUpUI* p = shown();
        // An ASSERT ends the whole test, so the rows after a missing pop-up are not tried. Going
        // on would dereference null.
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getPriority(), r.priority);
        EXPECT_EQ(p->getPopUpId(), r.id);
        ASSERT_NE(p->getOkAction(), nullptr);
        EXPECT_EQ(p->getOkAction()->getCommand(), r.ok);
        EXPECT_EQ(p->getOkAction()->getValue(), r.okValue);
        if (r.cancel[0] != '\0') {
            ASSERT_NE(p->getCancelAction(), nullptr);
            EXPECT_EQ(p->getCancelAction()->getCommand(), r.cancel);
            EXPECT_EQ(p->getCancelAction()->getValue(), r.cancelValue);
        }
        EXPECT_EQ(p->hasActionListener(), r.answered);
        if (r.seconds >= 0) {
            // The frame run by shown() may already have taken time off the countdown, hence the
            // half second of tolerance.
            EXPECT_NEAR(p->getCountdownLeft(), float(r.seconds), 0.5f);
            EXPECT_EQ(p->hasTimeOverListener(), r.lapseToWorld);
            EXPECT_EQ(p->closesOnTimeout(), r.closeOnLapse);
        } else {
            EXPECT_FALSE(p->hasTimeOverListener());
        }
        if (r.touchOff) {
            // Its own touch handling is off; its buttons still take presses.
            EXPECT_FALSE(p->isTouchEnabled());
            ASSERT_NE(p->getOkButton(), nullptr);
            EXPECT_TRUE(p->getOkButton()->isTouchEnabled());
        }
        EXPECT_EQ(popUpText(), r.text);
        // A pop-up left open would still be the one shown when the next row is checked, and that
        // row would be compared with the wrong question.
        closeShown();
    }
}

// The messages count as handled, since dispatch returns true, yet they must leave no trace. The
// checks stand at the end, so a failure there points to the group and not to one message.
TEST_F(WorldPopUpsTest, GuardsThatFailOpenNothing) {
    // The kick-out naming the own player on either side.
    const int32_t own = me()->getRoleId();
    EXPECT_TRUE(dispatch(0x430f, Body().u32(uint32_t(own)).u32(9).str("Kick?").u32(20)));
    EXPECT_TRUE(dispatch(0x430f, Body().u32(8).u32(uint32_t(own)).str("Kick?").u32(20)));
    // Error replies and empty texts.
    EXPECT_TRUE(dispatch(0x4303, Body().u32(1).u32(2).str("Enter?"), 1));
    EXPECT_TRUE(dispatch(0x5c02, Body().str("Field").u32(40), 1));
    // The flag is 0 here, so it is the empty text alone that stops the pop-up.
    EXPECT_TRUE(dispatch(0x4a06, Body().str("")));
    // The number after the unit id is 1, so no answer goes out either. With 0 the same message is
    // answered at once, as the sacrifice test shows.
    EXPECT_TRUE(dispatch(0x7921, Body().id(unitId(1, 3)).u32(1).str("")));
    // Friend requests while the player refuses them.
    quorvel::GameSetData::getInstance()->setRefuseInvites(1);
    EXPECT_TRUE(dispatch(0xd00d, Body().u32(66).str("Cai").u8(15)));
    quorvel::GameSetData::getInstance()->setRefuseInvites(0);
    // Short bodies.
    EXPECT_TRUE(dispatch(0x4c16, Body().u16(1).u32(2).u16(3).u32(1)));
    // The body announces 1000 rewards but holds a single number where three belong to each reward,
    // so reading must stop at the end of the body.
    EXPECT_TRUE(dispatch(0x4a0c, Body().str("Comment").u32(1000).u32(1)));
    // The closing byte with the seconds is missing; id and name alone must not open the question.
    EXPECT_TRUE(dispatch(0xd026, Body().u32(67).str("Bryn")));
    EXPECT_EQ(shown(), nullptr);
    // The cut-off 0x4c16 above must not leave a half-read offer waiting.
    EXPECT_EQ(quorvel::purchaseoffers::pending(), nullptr);
    EXPECT_TRUE(sent().empty());
}

// The views the items feature would make: a 40-wide node whose tag keeps
// the icon, count and quality asked for.
sg2d::SGNode* fakeItemView(uint32_t icon, uint32_t count, uint32_t quality) {
    // Icon 7, count 2 and quality 3 give 70000 + 20 + 3 = 70023; icon 12, count 5 and quality 4
    // give 120054. The parts stay apart as long as the count is below 1000 and the quality below
    // 10.
    sg2d::SGNode* n = sg2d::SGNode::create();
    n->setContentSize(sg2d::SGSize(40, 40));
    n->setTag(int(icon * 10000 + count * 10 + quality));
    return n;
}

// The comment offer shows its rewards in a row in the question, from
// x = -150, each its width and 10 further on.
TEST_F(WorldPopUpsTest, TheCommentOfferShowsItsRewardsInARow) {
    quorvel::itemviews::setMaker(&fakeItemView);
    // After the text comes the number of rewards, 2, and then icon, count and quality for each: 7,
    // 2, 3 and 12, 5, 4.
    EXPECT_TRUE(dispatch(0x4a0c, Body().str("Rate us").u32(2).u32(7).u32(2).u32(3).u32(12).u32(5).u32(4)));
    quorvel::PopUpUI* p = shown();
    ASSERT_NE(p, nullptr);
    std::vector<sg2d::SGNode*> views;
    sg2d::SGArray* children = p->getChildren();
    for (uint32_t i = 0; children != nullptr && i < children->count(); ++i) {
        auto* c = static_cast<sg2d::SGNode*>(children->objectAtIndex(i));
        // The pop-up has other children besides the rewards, so the views are picked by the two
        // expected tags. They are kept in child order, which the position checks below rely on.
        if (c->getTag() == 70023 || c->getTag() == 120054) views.push_back(c);
    }
    // Stops the test before views[0] and views[1] are read from a vector that is too short.
    ASSERT_EQ(views.size(), 2u) << "one view a reward, with its icon, count and quality";
    EXPECT_EQ(views[0]->getTag(), 70023);
    EXPECT_EQ(views[0]->getPositionX(), -150);
    EXPECT_EQ(views[0]->getPositionY(), 0);
    // The second view starts at -100: the start of the row, plus the first view's width of 40,
    // plus the gap of 10.
    EXPECT_EQ(views[1]->getPositionX(), -150 + 40 + 10);
    closeShown();
    // The maker is shared state, so it is cleared for later tests; the lines below then use its
    // absence as a case of their own.
    quorvel::itemviews::setMaker(nullptr);
    EXPECT_TRUE(dispatch(0x4a0c, Body().str("Rate us").u32(1).u32(7).u32(2).u32(3)));
    EXPECT_NE(shown(), nullptr) << "without a maker the question still asks";
}

// Two seconds pass between the two messages, so that a countdown started anew could be told from
// the one still running.
TEST_F(WorldPopUpsTest, ARefusedPopUpGetsNoCountdown) {
    // The same question twice: the node refuses the second; the first keeps
    // its own countdown.
    dispatch(0x7228, Body().str("Part?").u8(14));
    frame();
    runSeconds(2.0);
    dispatch(0x7228, Body().str("Part?").u8(14));
    quorvel::PopUpUI* p = shown();
    ASSERT_NE(p, nullptr);
    // About 12 of the 14 seconds are left. Had the second message restarted the countdown, it
    // would be close to 14 again and above this limit.
    EXPECT_LT(p->getCountdownLeft(), 13.0f);
    // The count shows that the second question is not waiting behind the first either.
    EXPECT_EQ(quorvel::PopUpNode::getInstance()->getPopUpCount(), 1);
}

// Names and texts with markup in them must come out of the pop-up letter for letter. If a tag were
// taken as markup, it would be missing from the plain text compared here.
TEST_F(WorldPopUpsTest, NamesAndTextsFromTheServerStayText) {
    dispatch(0xd026, Body().u32(67).str("<img src='x'/>Bryn").u8(15));
    EXPECT_EQ(popUpText(), "Join <img src='x'/>Bryn?");
    closeShown();
    dispatch(0x7206, Body().u32(30).str("<b>Ana</b>").u8(5));
    quorvel::PopUpUI* p = shown();
    ASSERT_NE(p, nullptr);
    // The template leaves a space before the empty kind text, yet the expected text ends without
    // one.
    EXPECT_EQ(popUpText(), "<b>Ana</b> proposes") << "kind 5 has no kind text";
    // Both buttons carry 8 for kind 5, as they carry 4 for kind 1 in the table above: three more
    // than the kind.
    EXPECT_EQ(p->getOkAction()->getValue(), 8);
    EXPECT_EQ(p->getCancelAction()->getValue(), 8);
    closeShown();
    dispatch(0x5c31, Body().str("<f color='ff0000'>duel</f>").u32(15));
    EXPECT_EQ(popUpText(), "<f color='ff0000'>duel</f>");
}

// Walks one invitation through changing states, so the order matters: first the wording without
// and with a team, then the three switches that together allow an automatic answer.
TEST_F(WorldPopUpsTest, TheTeamQuestionIsInTeamOrOutAndAnsweredAtOnceWhileFightingAutomatically) {
    // This setting silences friend requests in the guards test; the same value must not touch team
    // invitations.
    quorvel::GameSetData::getInstance()->setRefuseInvites(1);
    dispatch(0xd026, Body().u32(67).str("Bryn").u8(15));
    EXPECT_EQ(popUpText(), "Join Bryn?") << "no settings switch turns team invitations off";
    closeShown();
    // A bare object is enough, since the wording depends on whether a team is set and not on what
    // it holds.
    quorvel::g_userData->setTeam(new sg2d::SGObject());
    dispatch(0xd026, Body().u32(67).str("Bryn").u8(15));
    EXPECT_EQ(popUpText(), "Leave for Bryn?");
    closeShown();
    // Back to no team, so that the automatic answer below is tried for a player who could join.
    quorvel::g_userData->setTeam(nullptr);

    quorvel::GameMenu::setOnHookQuery(&onHook);
    // Fighting, but the fight's own automatic answer is off: asked.
    forget();
    dispatch(0xd026, Body().u32(67).str("Bryn").u8(15));
    EXPECT_NE(shown(), nullptr);
    EXPECT_TRUE(sent().empty());
    closeShown();
    // The switch set below lives in the ProtectionAI object. If the user data has none yet,
    // reset() is called, and the ASSERT ends the test should there still be none.
    if (quorvel::g_userData->getProtectionAI() == nullptr) quorvel::g_userData->reset();
    ASSERT_NE(quorvel::g_userData->getProtectionAI(), nullptr);
    // Now the on-hook query, the settings' team reply and this switch are all on, and the
    // invitation is answered without a pop-up.
    quorvel::g_userData->getProtectionAI()->setAutoAnswerInvites(1);
    forget();
    dispatch(0xd026, Body().u32(67).str("Bryn").u8(15));
    EXPECT_EQ(shown(), nullptr);
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0xd01a);
    // The reply carries the id from the invitation, 67, and nothing else.
    EXPECT_EQ(out[0].body, Body().u32(67).hex());
    // Without the automatic answer the player is asked, even when fighting.
    quorvel::GameSetData::getInstance()->setTeamAutoReply(0);
    forget();
    dispatch(0xd026, Body().u32(67).str("Bryn").u8(15));
    // The on-hook query and the ProtectionAI switch are still on; turning off the settings' reply
    // is enough to bring the question back.
    EXPECT_NE(shown(), nullptr);
    EXPECT_TRUE(sent().empty());
}

TEST_F(WorldPopUpsTest, TheSacrificeQuestionAsksOrAnswersAtOnce) {
    // The number 0 after the unit id asks for an answer without a question: 0x790b goes out with
    // the same unit id as its whole body.
    dispatch(0x7921, Body().id(unitId(1, 3)).u32(0).str(""));
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x790b);
    EXPECT_EQ(out[0].body, Body().id(unitId(1, 3)).hex());
    EXPECT_EQ(shown(), nullptr);
    // An error reply with an empty text shows nothing; with a text, the text.
    dispatch(0x7921, Body().str(""), 1);
    EXPECT_EQ(shownNotice(), "");
    dispatch(0x7921, Body().str("Too late"), 1);
    EXPECT_EQ(shownNotice(), "Too late");
}

TEST_F(WorldPopUpsTest, SystemNoticesByKind) {
    struct Case {
        uint16_t type;
        uint8_t kind;
        bool shown;
    };
    // Kinds 0, 1 and 3 are shown, 4 and 7 are not, and both message types appear on either side.
    const Case cases[] = {{0x4408, 0, true}, {0x4408, 1, true}, {0xd027, 3, true}, {0x4408, 7, false},
                          {0xd027, 4, false}};
    for (const Case& c : cases) {
        // A known line is put up first. A kind that shows nothing must leave "before" standing,
        // which could not be told from a leftover of the previous case otherwise.
        quorvel::TopMessage::getInstance()->addMessage("before", 0xFFFFFF, 0);
        dispatch(c.type, Body().u8(c.kind).u16(0).str("kind " + std::to_string(c.kind)));
        EXPECT_EQ(shownNotice(), c.shown ? "kind " + std::to_string(c.kind) : "before") << c.type << " " << int(c.kind);
    }
}

// In "a<br/>b" the part before the break becomes the message and the part after it the title. A
// text without a break has no title, and 0x7212, which brings no text, takes a fixed one.
TEST_F(WorldPopUpsTest, TimedNoticesSplitTheirTitle) {
    struct Case {
        uint16_t type;
        Body body;
        std::string text;
        std::string title;
    };
    const Case cases[] = {
        {0x790f, Body().u32(30).str("a<br/>b"), "a", "b"},
        {0x4378, Body().u16(30).str("gate opens"), "gate opens", ""},
        {0x7212, Body().u32(30), "t6/349", ""},
    };
    for (const Case& c : cases) {
        dispatch(c.type, c.body);
        frame();
        quorvel::GameMessCountdown* shownCountdown = nullptr;
        sg2d::SGArray* children = game->getRootLayer()->getChildren();
        for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
            // The root layer holds other children too, so the cast picks out the countdown; the
            // last match wins.
            if (auto* m = dynamic_cast<quorvel::GameMessCountdown*>(children->objectAtIndex(i))) shownCountdown = m;
        }
        ASSERT_NE(shownCountdown, nullptr) << c.type;
        ASSERT_NE(shownCountdown->getMessageLabel(), nullptr) << c.type;
        EXPECT_EQ(std::string(shownCountdown->getMessageLabel()->getString()), c.text) << c.type;
        // A missing title label and an empty title count as the same result here.
        const std::string title =
            shownCountdown->getTitleLabel() != nullptr ? shownCountdown->getTitleLabel()->getString() : "";
        EXPECT_EQ(title, c.title) << c.type;
        // Without this the search in the next case could find the old countdown and compare its
        // text.
        shownCountdown->removeFromParentAndCleanup(true);
    }
}

TEST_F(WorldPopUpsTest, TheDungeonCountdownCountsFromTheDungeonStart) {
    // The dungeon began three seconds ago, so a countdown of 10 must show 7.
    quorvel::UserDataSeed::session(quorvel::g_userData).enterTime = int32_t(std::time(nullptr) - 3);
    world()->setEnterTimeFlag(1);
    dispatch(0x4344, Body().u8(10));
    quorvel::GameMenu* menu = game->getGameMenu();
    // Rounds to the nearest second, so 6.98 reads as 7. A countdown that is not there reads as 0,
    // which is how its removal by 0x4345 is checked.
    auto shownSeconds = [menu]() {
        auto* cd = dynamic_cast<quorvel::CDCartoon*>(menu->getChildByTag(quorvel::GameMenu::kCountdownTag));
        return cd != nullptr ? int(cd->getTimeLeft() + 0.5f) : 0;
    };
    EXPECT_EQ(shownSeconds(), 7);
    dispatch(0x4345);
    EXPECT_EQ(shownSeconds(), 0);
    // The start is counted once: the next countdown shows its own seconds.
    dispatch(0x4344, Body().u8(10));
    EXPECT_EQ(shownSeconds(), 10);
}

}  // namespace
