// The arena entry question, the battlefield entry, the dungeon's score
// sheets and their delayed results, the sacrifice question, the avatar
// profession list and the death and notice windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/UserData.h"
#include "game/features/avatar/AvatarMessages.h"
#include "game/features/dungeons/DungeonMessages.h"
#include "game/features/dungeons/DungeonScoreMessages.h"
#include "game/features/pvp/BattlefieldMessages.h"
#include "game/net/UnderCityRewardResponse.h"
#include "game/net/UnderCityScoreResponse.h"
#include "game/ui/Action.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/PopUpUI.h"
#include "tests/game/world/WorldUnitsSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using nettest::Body;
using worldtest::unitId;
using worldtest::WorldUnitsTest;

// A free function has no fixture to write to, so the calls are kept in a function-local static. It
// outlives a single test, which is why SetUp empties it; otherwise the size checks would count an
// earlier test's entries.
std::vector<quorvel::MenuArgs>& asked() {
    static std::vector<quorvel::MenuArgs> all;
    return all;
}

// Stands in for a real window: it stores a copy of the arguments and returns null, so no menu is
// built. The copy has to keep the reply readable, since the tests call replyAs on it after the
// dispatch has returned.
quorvel::MenuController* recordingOpener(const quorvel::MenuArgs& args) {
    asked().push_back(args);
    return nullptr;
}

// The byte in front, then the sheet's u32 values; the second form has one fewer.
Body scoreSheet(uint8_t cleared, uint32_t first, bool second) {
    // The full form is 1 + 14 x 4 = 57 bytes, the shorter one 1 + 13 x 4 = 53.
    Body b;
    b.u8(cleared).u32(first).u32(2).u32(5).u32(0);
    // The rising values 10, 11, 12 and so on give every later field its own number, so a field
    // read at the wrong offset shows up as a wrong value.
    for (int i = 0; i < (second ? 9 : 10); ++i) b.u32(uint32_t(10 + i));
    return b;
}

// Sends replies through the world's dispatcher and checks the pop-ups, the user data or the
// arguments handed to a window's opener. Openers are looked up by name, so a test registers
// recordingOpener under the name it expects and reads asked() afterwards.
class WorldArenaMessagesTest : public WorldUnitsTest {
protected:
    void SetUp() override {
        WorldUnitsTest::SetUp();
        // The battlefield's, avatar's and dungeon's rows are their features',
        // heard through the message table as in the game.
        quorvel::battlefield::registerMessages();
        quorvel::avatar::registerMessages();
        quorvel::dungeons::registerMessages();
        openOnMap(5, 5);
        asked().clear();
    }
    void TearDown() override {
        // Openers stay registered beyond the test that added them. The death window test relies on
        // KillPopup being absent at its start, so the names are removed here whether or not this
        // test added them.
        for (const char* name : {"AvatarChange", "KillPopup", "UnderCityResult", "UnderCityReward"}) {
            quorvel::MenuOpeners::remove(name);
        }
        // The death window test ends with sceneKind 16, which must not reach the next test.
        quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 0;
        WorldUnitsTest::TearDown();
    }
    std::string shownNotice() {
        // A frame runs first, so the world can act on the dispatched reply before the notice is
        // read.
        frame();
        return noticeText();
    }
};

TEST_F(WorldArenaMessagesTest, TheArenaQuestionReplacesTheWaitAndLapsesToTheWorld) {
    // Puts up the waiting pop-up, id 12, that the question must take down before it appears as id
    // 13.
    quorvel::PopUpNode::addPopUp(game->getGameMenu()->getPopUpNode(), "", "back", "waiting", nullptr, 2, 12, 0, 0,
                                 false, 0xFFFFFF);
    frame();
    ASSERT_NE(quorvel::PopUpNode::findPopUpById(12), nullptr);
    dispatch(0x5c23, Body().str("Fight now?").u32(10).u8(1));
    frame();
    frame();
    EXPECT_EQ(quorvel::PopUpNode::findPopUpById(12), nullptr) << "the wait is over";
    quorvel::PopUpUI* p = quorvel::PopUpNode::findPopUpById(13);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getOkAction()->getCommand(), "pvp_match_join_ok");
    EXPECT_EQ(p->getPriority(), 2);
    EXPECT_TRUE(p->hasTimeOverListener());
    EXPECT_TRUE(p->closesOnTimeout());

    // Flagged, it is the battlefield entry instead: no question.
    p->markClosed();
    // The first question has to be gone before the flagged reply is sent, or the search for id 13
    // below would find the old one. This frame may free the pop-up, so p is not used after it.
    frame();
    dispatch(0x5c23, Body().str("Fight now?").u32(10).u8(1), 1);
    frame();
    EXPECT_EQ(quorvel::PopUpNode::findPopUpById(13), nullptr);
    EXPECT_EQ(quorvel::g_userData->sceneFlags().inBattlefield, 1);
    // Cleared so that the next check proves 0x5c05 sets the flag by itself, without a body.
    quorvel::UserDataSeed::sceneFlags(quorvel::g_userData).inBattlefield = 0;
    dispatch(0x5c05);
    EXPECT_EQ(quorvel::g_userData->sceneFlags().inBattlefield, 1);
}

TEST_F(WorldArenaMessagesTest, DungeonScoresWaitForTheirResultWindowAndAreReplaced) {
    quorvel::MenuOpeners::add("UnderCityResult", &recordingOpener);
    // Kind 1 makes a sheet wait for its result window; with kind 0, further down, it goes out at
    // once.
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 1;
    dispatch(0x4317, scoreSheet(1, 100, false));
    ASSERT_NE(quorvel::dungeonscores::pending(0), nullptr);
    EXPECT_EQ(quorvel::dungeonscores::pending(0)->valueA, 100u);
    EXPECT_EQ(quorvel::dungeonscores::pending(0)->gradeA, 0) << "a wire 5 is grade 0";
    EXPECT_EQ(quorvel::dungeonscores::pending(0)->gradeB, 5) << "a wire 0 is grade 5";
    // A second sheet while the first waits takes its place (the first is freed).
    dispatch(0x4317, scoreSheet(0, 101, false));
    ASSERT_NE(quorvel::dungeonscores::pending(0), nullptr);
    EXPECT_EQ(quorvel::dungeonscores::pending(0)->valueA, 101u);
    // The second kind is one u32 shorter.
    dispatch(0x4338, scoreSheet(0, 200, true));
    ASSERT_NE(quorvel::dungeonscores::pending(1), nullptr);
    // The filler starts at 10, so 16 is its seventh value and 18 its ninth, the last one the
    // shorter form has.
    EXPECT_EQ(quorvel::dungeonscores::pending(1)->bonus8, 16u);
    EXPECT_EQ(quorvel::dungeonscores::pending(1)->valueD, 18u);
    dispatchCut(0x4338, scoreSheet(0, 201, true), 20);
    ASSERT_NE(quorvel::dungeonscores::pending(1), nullptr) << "a damaged sheet leaves the waiting one";
    EXPECT_EQ(quorvel::dungeonscores::pending(1)->valueA, 200u);

    // Both wait on one timer: the first goes after about 2 s, the other 4 s later.
    runSeconds(2.5);
    EXPECT_EQ(quorvel::dungeonscores::pending(0), nullptr);
    EXPECT_NE(quorvel::dungeonscores::pending(1), nullptr);
    // This brings the total to 7 s, past the 2 + 4 = 6 s at which the second sheet is due.
    runSeconds(4.5);
    EXPECT_EQ(quorvel::dungeonscores::pending(1), nullptr);

    // Outside a dungeon the sheet is shown at once: nothing waits.
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 0;
    dispatch(0x4317, scoreSheet(1, 300, false));
    EXPECT_EQ(quorvel::dungeonscores::pending(0), nullptr);

    // Each sheet was handed, whole, to the window opened by name, in order.
    ASSERT_EQ(asked().size(), 3u);
    // The first number is the same index pending() takes. Sheet 100 is missing because 101
    // replaced it before the timer ran out, and 201 because it was cut short.
    const std::pair<int64_t, uint32_t> opened[] = {{0, 101}, {1, 200}, {0, 300}};
    for (size_t i = 0; i < asked().size(); ++i) {
        EXPECT_EQ(asked()[i].number(0), opened[i].first) << i;
        auto* sheet = asked()[i].replyAs<quorvel::UnderCityScoreResponse>("test");
        ASSERT_NE(sheet, nullptr) << i;
        EXPECT_EQ(sheet->valueA, opened[i].second) << i;
        EXPECT_EQ(sheet->towerScore, opened[i].first == 1) << i;
    }
}

TEST_F(WorldArenaMessagesTest, TheCardOfferOpensByNameWhenWhole) {
    quorvel::MenuOpeners::add("UnderCityReward", &recordingOpener);
    Body offer;
    offer.u32(20).u32(30).u32(5).u8(1).u8(1).u32(100).u8(2);
    dispatch(0x430a, offer);
    ASSERT_EQ(asked().size(), 1u);
    auto* sent = asked()[0].replyAs<quorvel::UnderCityRewardResponse>("test");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->firstPhaseSeconds, 20u);
    EXPECT_EQ(sent->maxFlips, 2);
    // Dropping one byte of the 19 removes the final u8, the one read as maxFlips. The dispatcher
    // gets a raw pointer, so cut keeps owning the packet during the call.
    nettest::PacketPtr cut = nettest::reply(0x430a, offer.prefix(offer.size() - 1));
    world()->dispatchMessage(cut.get());
    EXPECT_EQ(asked().size(), 1u) << "a damaged offer opens nothing";
}

TEST_F(WorldArenaMessagesTest, TheAvatarListAsksItsWindowEvenWhenEmpty) {
    quorvel::MenuOpeners::add("AvatarChange", &recordingOpener);
    dispatch(0x7303, Body().u32(0));
    ASSERT_EQ(asked().size(), 1u);
    EXPECT_TRUE(asked()[0].numbers.empty());
    dispatch(0x7303, Body().u32(2).u32(7).u32(9));
    ASSERT_EQ(asked().size(), 2u);
    EXPECT_EQ(asked()[1].numbers, (std::vector<int64_t>{7, 9}));
    // A count of 3 needs 12 bytes of ids and 4 follow, so the list is refused whole instead of
    // being opened with the one id present.
    dispatch(0x7303, Body().u32(3).u32(7));
    EXPECT_EQ(asked().size(), 2u) << "a count the body cannot hold asks nothing";
}

TEST_F(WorldArenaMessagesTest, TheSacrificeQuestionsErrorShowsOnlyAText) {
    // Gives the empty error something to leave alone: an empty text must not replace the notice
    // already showing.
    quorvel::TopMessage::getInstance()->addMessage("before", 0xFFFFFF, 0);
    dispatch(0x790c, Body().str(""), 1);
    EXPECT_EQ(shownNotice(), "before");
    dispatch(0x790c, Body().str("<i>no</i>"), 1);
    EXPECT_EQ(shownNotice(), "<i>no</i>");
    // Without the flag the same type carries the full question: two ids, four numbers and five
    // texts.
    EXPECT_TRUE(dispatch(0x790c, Body().id(unitId(1, 1)).u32(1).u32(2).u32(3).id(unitId(3, 2)).u32(4).str("q").str(
                                     "a").str("b").str("c").str("d")));
}

TEST_F(WorldArenaMessagesTest, DeathAndNoticeWindowsGetTheirValues) {
    dispatch(0x3700, Body().u32(1).u32(50).u32(30).u32(4).u8(9).str("wolf"));
    EXPECT_TRUE(asked().empty()) << "no death window registered: nothing opens";
    quorvel::MenuOpeners::add("KillPopup", &recordingOpener);
    dispatch(0x3700, Body().u32(1).u32(50).u32(30).u32(4).u8(9).str("wolf"));
    ASSERT_EQ(asked().size(), 1u);
    // mode, value3, countdown, value2, price, killer value; the texts.
    EXPECT_EQ(asked()[0].numbers, (std::vector<int64_t>{1, 0, 30, 4, 50, 9}));
    EXPECT_EQ(asked()[0].texts, (std::vector<std::string>{"", "", "wolf"}));
    dispatch(0x6905, Body().u32(2).str("fell").u16(70).u8(3).str("bear"));
    ASSERT_EQ(asked().size(), 2u);
    // Both message types open KillPopup with the same slots. Here 70 lands in the price slot, 3 in
    // the killer's and "fell" in the first text; the slots this message does not fill stay 0 or
    // empty.
    EXPECT_EQ(asked()[1].numbers, (std::vector<int64_t>{2, 0, 0, 0, 70, 3}));
    EXPECT_EQ(asked()[1].texts, (std::vector<std::string>{"fell", "", "bear"}));
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 16;
    dispatch(0x6905, Body().u32(2).str("fell").u16(70).u8(3).str("bear"));
    ASSERT_EQ(asked().size(), 3u);
    // The body is the same as before and only sceneKind differs, so the change from 70 to -1 comes
    // from the map kind.
    EXPECT_EQ(asked()[2].numbers[4], -1) << "no price on that map kind";
}

}  // namespace
