// The play-through's chapter: one legion in every window that names the
// player's own. Dawnwatch's invitation accepted, the dungeon window's
// LEGION tab lists the legion's dungeons (no "join a legion" refusal), and
// the leaderboard's legion ranking (Trader Brisk's "Hall of champions")
// places the player's legion on Dawnwatch's row with its power. No picture
// is compared.
#include <gtest/gtest.h>

#include <string>

#include "game/core/UserData.h"
#include "game/features/dungeons/UndercityUI.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/features/pvp/LeaderBoardContainer.h"
#include "game/features/pvp/RankingPages.h"
#include "game/net/LegionMessages.h"
#include "game/ui/ImageButton.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIBaseList.h"
#include "game/ui/hud/MainUI.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Npc.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;

constexpr int kMemberTrader = 5005;

TEST_F(PlayThroughRunTest, ALegionMemberFindsItsLegionInTheDungeonsAndTheRankings) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--legion --dungeons --rankings --npc-shop " + std::string(kRoadWorldFlags)));

    // Dawnwatch's invitation comes a while after arrival; accepted.
    ASSERT_TRUE(play->runForSeconds([] { return shownPopUp() != nullptr; }, 40)) << "the invitation";
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() != nullptr && shownPopUp()->getScale() >= 1; }, 120))
        << "popped in";
    ASSERT_TRUE(play->tap("but1", shownPopUp()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::legion::kInviteAnswer));
    ASSERT_TRUE(answered([] { return quorvel::g_userData->legion().legionPosition == 1; })) << "a member";
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() == nullptr; }, 120)) << "the invitation closed";

    // The dungeon window's LEGION tab: the legion's dungeons.
    ASSERT_NO_FATAL_FAILURE(seeTheLegionsDungeons());

    // The leaderboard's legion ranking: the first ask is told the ranking is
    // being counted, the next one lists it.
    quorvel::LBLegion* page = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTheLegionRanking(kMemberTrader, &page));
    EXPECT_NE(page->getOwnRow(), nullptr) << "the own legion's row";
    ui::UEPLabel* power = page->getSurface()->findLabel("paihang2");
    ASSERT_NE(power, nullptr);
    EXPECT_NE(power->getText().find("892000"), std::string::npos) << power->getText();
}

}  // namespace
