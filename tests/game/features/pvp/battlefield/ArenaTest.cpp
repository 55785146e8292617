// The arena: the menu (items by where it was opened, the shop and the
// ranking, queueing, leaving, no texts file no menu), battle again (armed by
// the board's "b2", sent by the next HUD, disarmed by any click, the answer,
// a broken link or a logout), the arena panel (countdown, time left, board and its
// figures, the in-arena warning), the sparring result and the worship tip.
#include <gtest/gtest.h>

#include <ctime>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/PvpHooks.h"
#include "game/core/UserData.h"
#include "game/features/pvp/LeaderBoardContainer.h"
#include "game/features/pvp/PvpArenaBattleAgain.h"
#include "game/features/pvp/PvpArenaStateFollow.h"
#include "game/features/pvp/PvpLearnResult.h"
#include "game/features/pvp/PvpMenuList.h"
#include "game/features/pvp/SpecilaTip.h"
#include "game/net/ArenaMessages.h"
#include "game/net/MessageTypes.h"
#include "game/net/NpcPackRequest.h"
#include "game/net/NpcPackResponse.h"
#include "game/ui/CDCartoon.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PvpPanels.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/NpcDialogSupport.h"
#include "tests/game/features/pvp/battlefield/BattlefieldTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using bftest::Body;
using bftest::Entry;
using quorvel::PvpArenaBattleAgain;
using quorvel::PvpArenaStateFollow;
using quorvel::PvpMenuList;
namespace arena = quorvel::msg::arena;

// Serves as the login's enter time while the clock stands 3 s later, as if the map had taken 3 s
// to load. A start countdown of 10 therefore begins at 7.
constexpr std::time_t kLoadStart = 5000;
std::time_t threeSecondsIn() { return kLoadStart + 3; }
// Each entry is a mode number and a caption. Taps use the position in this list, requests use the
// mode: position 0 queues for mode 3 and position 3 for mode 6, while positions 1 and 2 open
// windows instead.
const std::vector<Entry> kFour = {{3, "Duel"}, {4, "Shop"}, {5, "Ranks"}, {6, "Melee"}};

// The armed state, the texts file, the panel instance and the clock are all static, so each test
// has to leave them as it found them.
class ArenaTest : public bftest::BattlefieldTest {
protected:
    void SetUp() override {
        bftest::BattlefieldTest::SetUp();
        PvpArenaStateFollow::setClock(&threeSecondsIn);
        quorvel::UserDataSeed::session(quorvel::g_userData).enterTime = int32_t(kLoadStart);
    }
    // Disarms battle again and removes the panel before the base is torn down, so that neither
    // carries over into the next test's HUD.
    void TearDown() override {
        PvpArenaBattleAgain::setBattleAgainState(0);
        PvpArenaBattleAgain::setTextsFile(nullptr);
        PvpArenaStateFollow::purgeInstance();
        PvpArenaStateFollow::setClock(nullptr);
        bftest::BattlefieldTest::TearDown();
    }
    // Opens the menu from a server record. The first number is the NPC's id and turns up in the
    // queue request; the default 0 means that no NPC opened it. The result is null when no menu of
    // this type came up.
    PvpMenuList* open(const Body& record, std::vector<int64_t> numbers = {0}) {
        auto* w = dynamic_cast<PvpMenuList*>(
            openWith("PvpMenuList", quorvel::PvpResponseToMenuInfo::kTypeField, record, std::move(numbers)));
        frame();
        return w;
    }
    static qv::UIScrollView* list(PvpMenuList* w) { return quorvel::npcdialog::entryList(w->getSurface()); }
    // Keeps the rows in list order, so the comparisons check the order as well as the texts.
    std::vector<std::string> captions(PvpMenuList* w) {
        std::vector<std::string> out;
        for (auto* row : rows(list(w))) out.push_back(caption(row));
        return out;
    }
    // Pushes a fight state and returns the one shared panel. State 1 runs the countdown before the
    // fight and state 2 the time left in it. A second call changes the same panel, so an earlier
    // pointer stays usable.
    PvpArenaStateFollow* fight(uint8_t state, uint32_t seconds) {
        push(quorvel::msg::kArenaFightState, Body().u8(state).u32(seconds));
        return PvpArenaStateFollow::getInstance();
    }
    static std::string timeText(PvpArenaStateFollow* p) {
        return p->getTimeLabel() != nullptr ? p->getTimeLabel()->getString() : "<none>";
    }
};

// Opens the menu in three ways: without entries, from an NPC, and with entries but no NPC. Rows 50
// and 51 are the fixed ones, leave queue and help; lower numbers are positions in the server's
// list.
TEST_F(ArenaTest, TheMenuListsItsItemsByWhereItWasOpened) {
    PvpMenuList* empty = open(bftest::listBody("", {}));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(captions(empty), (std::vector<std::string>{"Arena help", "Leave queue"}));
    tapRow(empty, list(empty), 50);
    EXPECT_EQ(sentOf(arena::kQuitQueue, 1).back().body, "00") << "mode 0";
    push(arena::kQuitQueueReply, Body());
    EXPECT_EQ(noticeText(), "Left the queue.");
    frame();
    EXPECT_EQ(top<PvpMenuList>(), nullptr);

    PvpMenuList* npc = open(bftest::listBody("Fight <b>here</b>", kFour), {0x55});
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(captions(npc), (std::vector<std::string>{"Arena help", "Duel"}));
    // The mode is already that of the first entry before anything is tapped.
    EXPECT_EQ(npc->getCurrentMode(), 3);
    forget();
    tapRow(npc, list(npc), 0);
    // The id is eight bytes, low byte first, so 0x55 is followed by seven zero bytes, and the mode
    // 3 comes last.
    EXPECT_EQ(sentOf(arena::kQueueUp, 1).back().body, "550000000000000003") << "the NPC's id and the mode";
    hudStack()->closeMenu();
    frame();

    PvpMenuList* all = open(bftest::listBody("", kFour, 0, 2, 77));
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(captions(all), (std::vector<std::string>{"Arena help", "Duel", "Shop", "Ranks", "Melee"}));
    EXPECT_EQ(all->getSurface()->findLabel("npcname")->getText(), "t2/59");
    EXPECT_TRUE(all->getSurface()->findComponent("p1")->isVisible());
    EXPECT_FALSE(all->getSurface()->findComponent("p7")->isVisible());
    forget();
    // Position 3 is "Melee" although it is the fifth row on screen, because the help row is not
    // counted.
    tapRow(all, list(all), 3);
    EXPECT_EQ(sentOf(arena::kQueueUp, 1).back().body, "000000000000000006") << "an empty id";
    EXPECT_EQ(all->getCurrentMode(), 6);
    tapRow(all, list(all), 51);
    EXPECT_EQ(sentOf(arena::kHelp, 1).back().body, "06") << "the help of the last mode";
}

// These two entries share the list with the queueing ones, so the test also makes sure that
// tapping the shop sends no queue request.
TEST_F(ArenaTest, EntriesOneAndTwoOpenTheShopAndTheRanking) {
    fake<0>("NpcTrade");
    PvpMenuList* w = open(bftest::listBody("", kFour));
    ASSERT_NE(w, nullptr);
    forget();
    tapRow(w, list(w), 1);
    EXPECT_EQ(sentOf(quorvel::NpcPackRequest::kType, 1).back().body, "0400000000000000");
    EXPECT_TRUE(sentOf(arena::kQueueUp).empty());
    // Goods of kind 5 open the shop; another kind shows the text in red.
    const Body goods = Body().u8(0);
    // goods is constant, so each message appends to a copy of its own and both begin with the same
    // byte.
    push(quorvel::NpcPackResponse::kTypeField, Body(goods).u8(2).str("Closed today"));
    EXPECT_EQ(noticeText(), "Closed today");
    EXPECT_TRUE(itemstest::opened().empty());
    push(quorvel::NpcPackResponse::kTypeField, Body(goods).u8(5));
    // Must be an ASSERT, because back() on an empty vector is undefined.
    ASSERT_FALSE(itemstest::opened().empty());
    EXPECT_EQ(itemstest::opened().back(), "ItemMenuUI 4 6");

    tapRow(w, list(w), 2);
    auto* board = top<quorvel::LeaderBoardContainer>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(checkedTabs(board), std::vector<std::string>{"jingji"}) << "the PvP match page (5)";
}

// Covers how the waiting time is worded, then the two refusals: one without text is told in a
// notice, one with text in a pop-up.
TEST_F(ArenaTest, TheQueueAnswerClosesTheMenuAndARefusalLeavesItOpen) {
    struct Wait {
        uint32_t seconds;
        // The lookup returns "t0/155" for text 155 of table 0, so "t0/15559s" is that text
        // followed by 59s. From 60 s on whole minutes show, so 119 s is still 1min, and 0 puts
        // another text in place of a number.
        const char* shown;
    } waits[] = {{59, "Queued.\nt0/15559s"}, {60, "Queued.\nt0/1551min"}, {119, "Queued.\nt0/1551min"},
                 {0, "Queued.\nt0/155t0/156"}};
    for (const Wait& c : waits) {
        ASSERT_NE(open(bftest::listBody("", kFour)), nullptr);
        push(arena::kQueueUpReply, Body().u32(c.seconds));
        EXPECT_EQ(popUpText(), c.shown) << c.seconds;
        frame();
        EXPECT_EQ(top<PvpMenuList>(), nullptr) << c.seconds;
        // Closes the pop-up so that the next turn cannot read this one's text as its own.
        quorvel::PopUpNode::closePopUpById(12);
        frame();
    }
    PvpMenuList* w = open(bftest::listBody("", kFour));
    ASSERT_NE(w, nullptr);
    push(arena::kQueueUpReply, Body().str(""), 4);
    EXPECT_EQ(noticeText(), "t0/171") << "the refusal told in the menu table's words";
    push(arena::kQueueUpReply, Body().str("Busy <i>now</i>"), 1);
    EXPECT_EQ(popUpText(), "Busy <i>now</i>") << "shown as it stands, never as markup";
    frame();
    // Compares with the same pointer, so a menu that was closed and opened anew would fail as
    // well.
    EXPECT_EQ(top<PvpMenuList>(), w);
}

// The menu takes its captions from the texts file, so with the file missing it must not open at
// all.
TEST_F(ArenaTest, WithoutItsTextsFileThereIsNoMenu) {
    EXPECT_EQ(PvpArenaBattleAgain::arenaText("nothing"), "") << "a missing key has no text";
    PvpArenaBattleAgain::setTextsFile("txt/no_such_arena.txt");
    PvpMenuList* w = open(bftest::listBody("", kFour));
    // The file is put back before the checks, so nothing that follows reads from the missing one.
    PvpArenaBattleAgain::setTextsFile(nullptr);
    EXPECT_EQ(w, nullptr);
    EXPECT_EQ(top<PvpMenuList>(), nullptr);
}

// Arming has two parts, the state and the instance that takes the answer. The test follows both
// from the click on "b2" through the next HUD's request to the answer, and then through the other
// ways to disarm.
TEST_F(ArenaTest, BattleAgainIsArmedByTheBoardSentByTheNextHudAndDisarmed) {
    PvpArenaStateFollow* panel = fight(2, 60);
    ASSERT_NE(panel, nullptr);
    // The buttons belong to the board, and the board exists only after a result, so the result has
    // to come before the click.
    push(quorvel::msg::kArenaFightResult, bftest::fightResultBody(1, 59, 0, 0));
    ASSERT_NE(panel->getBoard(), nullptr);
    forget();
    panel->onComponentClicked("b2", nullptr);
    EXPECT_EQ(PvpArenaBattleAgain::getBattleAgainState(), 1);
    ASSERT_NE(PvpArenaBattleAgain::getInstance(), nullptr);
    EXPECT_EQ(sentOf(arena::kExitScene, 1).size(), 1u);
    // The next HUD asks: an empty id and mode 4.
    quorvel::pvppanels::showKept(game->getGameMenu());
    // Eight zero bytes for the empty id, then the mode 4.
    EXPECT_EQ(sentOf(arena::kQueueUp, 1).back().body, "000000000000000004");
    push(arena::kQueueUpReply, Body().u32(30));
    EXPECT_EQ(popUpText(), "Queued.\nt0/15530s");
    EXPECT_EQ(PvpArenaBattleAgain::getBattleAgainState(), 0) << "the answer disarms";
    EXPECT_EQ(PvpArenaBattleAgain::getInstance(), nullptr);
    quorvel::PopUpNode::closePopUpById(12);
    frame();
    // The same answer again. With the instance gone nothing takes it, so no pop-up may appear.
    push(arena::kQueueUpReply, Body().u32(30));
    EXPECT_EQ(shownPopUp(), nullptr) << "then ignored";

    // Any click on the board disarms; so does a broken link.
    PvpArenaBattleAgain::setBattleAgainState(1);
    // The answer above cleared both parts, so they are set by hand for each further way of
    // disarming.
    PvpArenaBattleAgain::createInstance();
    panel->onComponentClicked("elsewhere", nullptr);
    EXPECT_EQ(PvpArenaBattleAgain::getInstance(), nullptr);
    PvpArenaBattleAgain::setBattleAgainState(1);
    PvpArenaBattleAgain::createInstance();
    quorvel::PvpHooks::get().battleAgainDisarm();
    EXPECT_EQ(PvpArenaBattleAgain::getBattleAgainState(), 0);
    // The request sent earlier in this test would otherwise still be counted by the check for
    // none.
    forget();
    PvpArenaBattleAgain::requestBattleAgain();
    frame();
    EXPECT_TRUE(sentOf(arena::kQueueUp).empty()) << "disarmed, nothing is sent";
}

// The board's "again" is asked by the next HUD of the same login; a
// logout in between leaves the next login's first HUD out of the queue.
TEST_F(ArenaTest, BattleAgainIsAskedAfterAMapChangeButNotAfterALogout) {
    // Both rows arm in the same way and differ only in how the game is left, so a different number
    // of requests can only come from that.
    struct Case {
        const char* what;
        Leaving leaving;
        size_t asked;
    } cases[] = {
        {"a map change", Leaving::kMapChange, 1},
        {"a logout", Leaving::kLogout, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PvpArenaStateFollow* panel = fight(2, 60);
        ASSERT_NE(panel, nullptr);
        push(quorvel::msg::kArenaFightResult, bftest::fightResultBody(1, 59, 0, 0));
        panel->onComponentClicked("b2", nullptr);
        ASSERT_EQ(PvpArenaBattleAgain::getBattleAgainState(), 1);
        leaveGame(c.leaving);
        // Comes after leaving and before entering, so only requests of the new HUD are counted.
        forget();
        ASSERT_TRUE(enter());
        frame();
        // The client's requests must have had time to arrive. Counting none straight after
        // entering would prove nothing for the logout row.
        ASSERT_TRUE(waitUntilAnswered());
        EXPECT_EQ(sentOf(arena::kQueueUp, c.asked).size(), c.asked);
        // Clears the state by hand so that one row cannot arm the next.
        PvpArenaBattleAgain::setBattleAgainState(0);
    }
}

// Follows one panel through the countdown, the fight and its removal, and checks that the leave
// warning lasts as long as the panel.
TEST_F(ArenaTest, ThePanelCountsDownTimesTheFightAndWarnsOfLeaving) {
    PvpArenaStateFollow* panel = fight(1, 10);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), game->getGameMenu());
    EXPECT_EQ(panel->getTag(), PvpArenaStateFollow::kHudTag);
    auto* cartoon = dynamic_cast<quorvel::CDCartoon*>(panel->getChildByTag(PvpArenaStateFollow::kCountdownTag));
    ASSERT_NE(cartoon, nullptr);
    EXPECT_EQ(cartoon->getDigits(), "7") << "10 s less the 3 s the map took";
    // With every argument false, none of the caller's own conditions can be the reason, so 232
    // comes from the arena. It is gone once the panel is.
    EXPECT_EQ(quorvel::g_userData->getForbiddenReason(false, false, false, false, false, false), 232);

    // The fight state drops the countdown. Unlike the countdown, its 3 s are not shortened by the
    // loading time, or the label would read "now" at once.
    fight(2, 3);
    EXPECT_EQ(panel->getChildByTag(PvpArenaStateFollow::kCountdownTag), nullptr);
    // 3 - 0.5 leaves 2.5, cut to "2s". Another 1.6 leaves 0.9, which has no whole second and reads
    // "now".
    panel->update(0.5f);
    EXPECT_EQ(timeText(panel), "2s");
    panel->update(1.6f);
    EXPECT_EQ(timeText(panel), "now");
    panel->update(2.0f);
    EXPECT_EQ(timeText(panel), "now") << "also below zero";

    // 0x5c2c takes it away, and the warning with it.
    push(quorvel::msg::kArenaBattleAgain);
    EXPECT_EQ(PvpArenaStateFollow::getInstance(), nullptr);
    EXPECT_NE(quorvel::g_userData->getForbiddenReason(false, false, false, false, false, false), 232);
}

// Checks the duration wording, then a full board, which is filled at once but stays hidden while
// its effect plays.
TEST_F(ArenaTest, TheBoardShowsTheDurationAndSignedChangesAfterItsEffect) {
    struct Case {
        int32_t seconds;
        // Minutes appear from 60 s on, and the seconds stay even when they are 0: 125 is 2 * 60 +
        // 5, and 60 gives "1m0s".
        const char* shown;
    } durations[] = {{59, "59s"}, {125, "2m5s"}, {60, "1m0s"}};
    for (const Case& c : durations) EXPECT_EQ(PvpArenaStateFollow::durationText(c.seconds), c.shown) << c.seconds;

    PvpArenaStateFollow* panel = fight(2, 60);
    ASSERT_NE(panel, nullptr);
    push(quorvel::msg::kArenaFightResult, bftest::fightResultBody(2, 125, -12, 12));
    ui::UESurfaceNode* board = panel->getBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->isVisible()) << "until the effect has played";
    EXPECT_EQ(board->findLabel("zdhsnum")->getText(), "2m5s");
    EXPECT_EQ(board->findLabel("d0")->getText(), "Wren");
    EXPECT_EQ(board->findLabel("e0")->getText(), "Borin");
    EXPECT_EQ(board->findLabel("d2")->getText(), "12");
    EXPECT_EQ(board->findLabel("e6")->getText(), "26");
    // A loss brings its own minus sign and is red. A gain gets a plus sign added and is green.
    EXPECT_EQ(board->findLabel("d7")->getText(), "-12");
    EXPECT_EQ(rgb(board->findLabel("d7")), 0xFF0000u);
    EXPECT_EQ(board->findLabel("e7")->getText(), "+12");
    EXPECT_EQ(rgb(board->findLabel("e7")), 0x00FF00u);
    EXPECT_TRUE(board->findComponent("zhankuang1")->isVisible());
    EXPECT_FALSE(board->findComponent("zhankuang")->isVisible());
    runSeconds(1.0);
    EXPECT_TRUE(board->isVisible());
    EXPECT_EQ(panel->getChildByTag(PvpArenaStateFollow::kEffectTag), nullptr);
    // Only about 1 s of the 60 has run, so "now" shows that the result ended the clock.
    EXPECT_EQ(timeText(panel), "now");

    // A change of 0 is empty; "b1" leaves and takes the board away.
    push(quorvel::msg::kArenaFightResult, bftest::fightResultBody(3, 10, 0, 0));
    // Fetched again, because the second result may have put another board in place of the first.
    board = panel->getBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->findLabel("d7")->getText(), "");
    forget();
    panel->onComponentClicked("b1", nullptr);
    // The click only requests the removal, so the board can still be asked here, before a frame
    // runs.
    EXPECT_TRUE(board->isRemoveRequested());
    EXPECT_EQ(sentOf(arena::kExitScene, 1).size(), 1u);
    EXPECT_EQ(PvpArenaBattleAgain::getInstance(), nullptr);
}

// Runs every outcome through the sparring window, then a refusal, then the separate tip window.
TEST_F(ArenaTest, SparringShowsItsOutcomeAndTheTipItsNumber) {
    struct Case {
        uint8_t outcome;
        // Any outcome other than 0 and 1 that is tried here, the unknown 7 included, shows the
        // picture of 2.
        const char* shown;
    } cases[] = {{0, "zhankuang"}, {1, "zhankuang1"}, {2, "zhankuang2"}, {7, "zhankuang2"}};
    for (const Case& c : cases) {
        push(quorvel::msg::kArenaLearningResult, Body().u8(c.outcome));
        auto* w = top<quorvel::PvpLearnResult>();
        ASSERT_NE(w, nullptr) << int(c.outcome);
        for (const char* name : {"zhankuang", "zhankuang1", "zhankuang2"}) {
            EXPECT_EQ(w->getSurface()->findComponent(name)->isVisible(), std::string(name) == c.shown)
                << int(c.outcome) << " " << name;
        }
        // Limits the count below to this turn, since each one sends its own exit request.
        forget();
        w->onComponentClicked("b1", nullptr);
        EXPECT_EQ(sentOf(arena::kExitScene, 1).size(), 1u);
        frame();
        EXPECT_EQ(top<quorvel::PvpLearnResult>(), nullptr);
    }
    // A refusal is the server's text; no window.
    push(quorvel::msg::kArenaLearningResult, Body().str("Not now"), 1);
    EXPECT_EQ(noticeText(), "Not now");
    EXPECT_EQ(top<quorvel::PvpLearnResult>(), nullptr);

    // The tip is opened by name with its number as the argument, and even a 0 must show as "0" and
    // not as an empty text.
    quorvel::MenuOpeners::open(hudStack(), "SpecilaTip", quorvel::MenuArgs({0}));
    auto* tip = top<quorvel::SpecilaTip>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getSurface()->findLabel("tx1")->getText(), "0");
    tip->onComponentClicked("b1", nullptr);
    frame();
    EXPECT_EQ(top<quorvel::SpecilaTip>(), nullptr);
}

}  // namespace
