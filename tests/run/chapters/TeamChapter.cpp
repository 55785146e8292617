// The play-through's chapter: Bryn's team invitation on arrival accepted,
// the team of four (the player leading, Dara offline) and a robot mate on
// the HUD panel's team tab; Bryn's head touched, opening his popup with the
// leader's options; the social frame's team page listing everyone; and
// Leave team, after which no page, head or mark keeps the team or its
// robot mate.
#include <gtest/gtest.h>

#include <string>

#include "game/core/UserData.h"
#include "game/features/missions/TouchTaskTeam.h"
#include "game/features/social/FunctionMenu.h"
#include "game/features/social/Team.h"
#include "game/features/social/TeamListUI.h"
#include "game/features/social/TeamShow.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/GameWorld.h"
#include "game/world/Player.h"
#include "game/world/User.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/WorldRunSupport.h"

namespace {

using namespace runtest;

quorvel::TeamListUI* teamPage() { return dynamic_cast<quorvel::TeamListUI*>(framePage()); }

bool teamKept() {
    auto* team = dynamic_cast<quorvel::Team*>(quorvel::g_userData->getTeam());
    return team != nullptr && team->getMateCount() == 4 && quorvel::g_userData->getTeamExtra() != nullptr;
}

TEST_F(PlayThroughRunTest, TheTeamItsHeadsAndItsPage) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--questions --team " + std::string(kRoadWorldFlags)));

    // Bryn's invitation, then his friend request: both accepted.
    stepName("team-heads");
    ASSERT_NO_FATAL_FAILURE(acceptBrynsTeamAndFriendship());
    ASSERT_TRUE(answered([] { return teamKept(); })) << "the team of four and the robot mate";

    // The panel's team tab: Bryn, Rowan and Dara (offline) on the heads.
    quorvel::TouchTaskTeam* panel = quorvel::TouchTaskTeam::getInstance();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(play->tap("duiwu", panel));
    ASSERT_TRUE(answered([] {
        quorvel::TeamShow* heads = quorvel::TeamShow::getInstance();
        return heads != nullptr && heads->head(2).inUse() && heads->getSurface()->findCanvas("nrk")->isVisible();
    })) << "three heads";
    still(30);
    shot("team-heads");

    // Bryn's head: his popup with the leader's options.
    ASSERT_TRUE(play->tap("nk1", panel));
    ASSERT_TRUE(answered([] { return popup() != nullptr; })) << "Bryn's popup";
    EXPECT_EQ(popup()->getSource(), quorvel::FunctionMenu::kFromTeam);
    EXPECT_EQ(popup()->getTargetName(), "Bryn");
    still(20);
    quorvel::Unit* bryn = world()->getUser()->getTarget();
    ASSERT_NE(bryn, nullptr) << "Bryn targeted";
    shotWithoutRing("team-head-popup", bryn);
    play->tapAt(besideList(popup(), play->width()));
    ASSERT_TRUE(play->runUntil([] { return popup() == nullptr; }, 60)) << "the popup closed";

    // The social frame's team page: the four, then the robot mate.
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("4"));
    ASSERT_TRUE(answered([] { return frameWindow() != nullptr; })) << "the social frame";
    still(10);
    ASSERT_TRUE(play->tap("duiwu", frameWindow()));
    ASSERT_TRUE(answered([] { return teamPage() != nullptr && teamPage()->getRows().size() == 5; }))
        << "five rows";
    still(20);
    shot("team-window");

    // Leave team: the robot mate goes with the team, from the page and the
    // heads alike, and Bryn's mark leaves the map.
    ASSERT_TRUE(play->tap("button1", teamPage()->getSurface()));
    ASSERT_TRUE(answered([] {
        return quorvel::g_userData->getTeam() == nullptr && quorvel::g_userData->getTeamExtra() == nullptr;
    })) << "the team and its robot mate left";
    still(10);
    EXPECT_TRUE(teamPage()->getRows().empty());
    for (int i = 0; i < quorvel::TeamShow::kHeads; ++i) {
        EXPECT_FALSE(quorvel::TeamShow::getInstance()->head(i).inUse()) << "head " << i;
    }
    quorvel::Player* brynOnMap = quorvel::TeamShow::findPlayerByRoleId(2201);
    ASSERT_NE(brynOnMap, nullptr);
    EXPECT_EQ(int(brynOnMap->isTeamMate()), 0) << "Bryn's team mark";
    ASSERT_NO_FATAL_FAILURE(closeFrameAndMenu("the social frame"));
    still(30);
}

}  // namespace
