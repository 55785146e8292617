// The team messages through the world's dispatcher on the HUD: what a team
// formed, replaced, left, re-led and updated does to the panel's team tab,
// the heads, the head icon's leader mark, the team listener and the marks of
// the players on the map.
#include <gtest/gtest.h>

#include "game/core/UserData.h"
#include "game/features/missions/TouchTaskTeam.h"
#include "game/features/social/FunctionMenu.h"
#include "game/features/social/TeamShow.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/Player.h"
#include "tests/game/features/social/team/TeamTestSupport.h"

namespace {

using teamtest::kOwn;

class TeamDataTest : public teamtest::TeamTestBed {};

TEST_F(TeamDataTest, AFormedTeamShowsItsButtonTwoHeadsTheMarkAndTellsTheListenerFourTimes) {
    ASSERT_FALSE(teamButtonShown());
    ASSERT_NO_FATAL_FAILURE(formThree());
    EXPECT_TRUE(teamButtonShown());
    EXPECT_EQ(headIds(), (std::vector<uint32_t>{8, 9, 0}));
    EXPECT_TRUE(leaderMarkShown());
    // One call per record read, and one once the team is kept.
    EXPECT_EQ(counter.calls, 4);
    EXPECT_EQ(label("mingzi1"), "Bryn");
    EXPECT_EQ(label("dengji2"), "10");
}

TEST_F(TeamDataTest, AReplacingTeamLeavesNoHeadOnTheOldTeam) {
    ASSERT_NO_FATAL_FAILURE(formThree());
    panel()->showTeamTab();
    ASSERT_TRUE(dispatch(0xd028, teamtest::teamBody(kOwn, {{kOwn, "Aster"}, {10, "Dara", 0}})));
    EXPECT_EQ(headIds(), (std::vector<uint32_t>{10, 0, 0}));
    EXPECT_EQ(label("mingzi1"), "Dara");
    EXPECT_TRUE(panel()->isTeamTabShown());
    // Updates for the old mates find no head and no record.
    ASSERT_TRUE(dispatch(0xd02e, teamtest::hitPoints(8, 5, 10)));
    EXPECT_EQ(headIds(), (std::vector<uint32_t>{10, 0, 0}));
    heads()->onHeadTouched(1);
    frame();
    EXPECT_EQ(dynamic_cast<quorvel::FunctionMenu*>(top()), nullptr) << "a free head opens nothing";
}

TEST_F(TeamDataTest, LeavingOneselfClearsTheHeadsHidesTheButtonAndShowsTheTaskTab) {
    ASSERT_NO_FATAL_FAILURE(formThree());
    panel()->showTeamTab();
    const int before = counter.calls;
    ASSERT_TRUE(dispatch(0xd02a, nettest::Body().u32(kOwn)));
    EXPECT_EQ(quorvel::g_userData->getTeam(), nullptr);
    EXPECT_EQ(headIds(), (std::vector<uint32_t>{0, 0, 0}));
    EXPECT_FALSE(teamButtonShown());
    EXPECT_FALSE(panel()->isTeamTabShown());
    EXPECT_FALSE(leaderMarkShown());
    EXPECT_EQ(counter.calls, before + 1);
}

TEST_F(TeamDataTest, ANewLeaderTakesTheMarkFromThePlayer) {
    ASSERT_NO_FATAL_FAILURE(formThree());
    ASSERT_TRUE(dispatch(0xd02c, nettest::Body().u32(9)));
    EXPECT_FALSE(leaderMarkShown());
    EXPECT_FALSE(team()->findMate(kOwn)->leader);
    EXPECT_TRUE(team()->findMate(9)->leader);
    // Corin's picture box: his profession and the leader mark; Bryn's: the profession.
    ui::UESurfaceNode* s = heads()->getSurface();
    EXPECT_EQ(s->findImageBox("touxiang2")->getChildrenCount(), 2u);
    EXPECT_EQ(s->findImageBox("touxiang1")->getChildrenCount(), 1u);
}

TEST_F(TeamDataTest, HitPointsDrawTheBarWithoutTellingTheListener) {
    ASSERT_NO_FATAL_FAILURE(formThree());
    const int before = counter.calls;
    ASSERT_TRUE(dispatch(0xd02e, teamtest::hitPoints(8, 500, 1000)));
    EXPECT_FLOAT_EQ(barWidth(1), 48);
    EXPECT_EQ(counter.calls, before);
    // Level and a new name redraw the head only.
    ASSERT_TRUE(dispatch(0xd02e, nettest::Body().u32(8).u8(1).u8(8).u16(41)));
    EXPECT_EQ(label("dengji1"), "41");
    ASSERT_TRUE(dispatch(0xd02e, nettest::Body().u32(8).u8(1).u8(9).str("Brynn").u8(2)));
    EXPECT_EQ(label("mingzi1"), "Brynn");
    EXPECT_EQ(counter.calls, before);
    // The own record has no head: its hit points change nothing there.
    ASSERT_TRUE(dispatch(0xd02e, teamtest::hitPoints(kOwn, 1, 1000)));
    EXPECT_EQ(headIds(), (std::vector<uint32_t>{8, 9, 0}));
    EXPECT_FLOAT_EQ(barWidth(1), 48);
}

TEST_F(TeamDataTest, MatesOnTheMapAreMarkedWhileTheyAreInTheTeam) {
    quorvel::Player* bryn = putPlayer(8, 41);
    ASSERT_NE(bryn, nullptr);
    EXPECT_EQ(bryn->isTeamMate(), 0);
    ASSERT_NO_FATAL_FAILURE(formThree());
    EXPECT_EQ(bryn->isTeamMate(), 1) << "marked as his record is read";
    quorvel::Player* corin = putPlayer(9, 42);
    ASSERT_NE(corin, nullptr);
    EXPECT_EQ(corin->isTeamMate(), 1) << "the world marks a mate it creates";
    quorvel::Player* stranger = putPlayer(30, 43);
    EXPECT_EQ(stranger->isTeamMate(), 0);
    ASSERT_TRUE(dispatch(0xd02a, nettest::Body().u32(8)));
    EXPECT_EQ(bryn->isTeamMate(), 0);
    EXPECT_EQ(headIds(), (std::vector<uint32_t>{9, 0, 0}));
    ASSERT_TRUE(dispatch(0xd02b));
    EXPECT_EQ(corin->isTeamMate(), 0);
    EXPECT_EQ(quorvel::g_userData->getTeam(), nullptr);
}

TEST_F(TeamDataTest, RobotMatesFillTheFreeHeadsAndGoWithTheirTeam) {
    ASSERT_TRUE(dispatch(0x2434, teamtest::robotMate(1, "Iron")));
    ASSERT_TRUE(dispatch(0x2434, teamtest::robotMate(1, "Iron again")));
    ASSERT_NE(bots(), nullptr);
    EXPECT_EQ(bots()->getMateCount(), 1);
    EXPECT_EQ(heads()->head(0).shows, quorvel::TeamShowItem::kBotMate);
    EXPECT_EQ(label("mingzi1"), "Iron");
    EXPECT_FLOAT_EQ(barWidth(1), 48);
    ASSERT_TRUE(dispatch(0x2435, nettest::Body().id(0x0900000000000001ull).u32(200).u32(200)));
    EXPECT_FLOAT_EQ(barWidth(1), 96);
    ASSERT_TRUE(dispatch(0x2436, nettest::Body().id(0x0900000000000001ull)));
    EXPECT_EQ(quorvel::g_userData->getTeamExtra(), nullptr);
    EXPECT_FALSE(heads()->head(0).inUse());
}

}  // namespace
