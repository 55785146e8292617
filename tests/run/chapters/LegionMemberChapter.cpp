// The play-through's chapter: one legion in every window that names the
// player's own. Dawnwatch's invitation accepted, the dungeon window's
// LEGION tab lists the legion's dungeons (no "join a legion" refusal), and
// the leaderboard's legion ranking (Trader Brisk's "Hall of champions")
// places the player's legion on Dawnwatch's row with its power; its first
// dungeon entered, the legion's under-city, and left again by the HUD's
// function menu, its time left on the strip and the menu below its button
// in one picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/SGArray.h"

#include "game/core/UserData.h"
#include "game/features/dungeons/UndercityUI.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/features/social/FunctionMenu.h"
#include "game/features/pvp/LeaderBoardContainer.h"
#include "game/features/pvp/RankingPages.h"
#include "game/net/LegionMessages.h"
#include "game/ui/ImageButton.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIBaseList.h"
#include "game/ui/hud/MailRepair.h"
#include "game/ui/hud/MainUI.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Npc.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;

constexpr int kMemberTrader = 5005;
constexpr uint8_t kUnderCityKind = 19;
constexpr uint16_t kUnderCityMap = 2;

// The HUD's looping effects (the soul button's, a strip icon's hops) run
// from the HUD's making, and the time since then follows the invitation's
// real-time wait: a picture that must not hang on them is shot with every
// one of them hidden, then shown again.
void hideLoops(sg2d::SGNode* n, std::vector<sg2d::SGNode*>& hidden) {
    if (n == nullptr || !n->isVisible()) return;
    if (dynamic_cast<ui::SimpleAnimat*>(n) != nullptr) {
        n->setVisible(false);
        hidden.push_back(n);
        return;
    }
    if (sg2d::SGArray* children = n->getChildren()) {
        for (uint32_t i = 0; i < children->count(); ++i) hideLoops(static_cast<sg2d::SGNode*>(children->data->arr[i]), hidden);
    }
}

// A node's top and bottom on the view (pixels, y down).
std::pair<float, float> viewSpan(sg2d::SGNode* n) {
    const float a = PlaySession::viewPointOf(n, 0.5f, 0).y, b = PlaySession::viewPointOf(n, 0.5f, 1).y;
    return {std::min(a, b), std::max(a, b)};
}

bool stripShows(const char* name) {
    quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
    qv_uiedit::UEComponent* c = strip != nullptr ? strip->find(name) : nullptr;
    return c != nullptr && c->isVisible();
}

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

    // The LEGION tab's first dungeon entered: the under-city's map, where
    // the HUD's third button is the function menu with its one option,
    // leaving; asked and confirmed, the way home. The altar's sacrifice
    // offer that greets the player there is declined first.
    stepName("under-city");
    quorvel::UndercityUI* w = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTheLegionsDungeons(&w));
    ASSERT_TRUE(play->tap("button2a", w));
    ASSERT_TRUE(play->waitForPacket(0x7903)) << "entered";
    ASSERT_TRUE(runInStep([] { return onMap(kUnderCityKind) && everyUnitArrived() && settledPopUp() != nullptr; },
                          1200))
        << "the under-city's map and the altar's offer";
    EXPECT_EQ(dungeonWindow(), nullptr) << "the dungeon window gone with the map";
    EXPECT_EQ(quorvel::g_userData->scene().mapResourceId, kUnderCityMap) << "a map of its own, not the meadow's";
    EXPECT_EQ(quorvel::g_userData->scene().mapName, "Vaults");
    play->tapAt(PlaySession::viewPointOf(shownPopUp()->getCancelButton()));
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() == nullptr; }, 120)) << "the offer declined";

    // The under-city's time left on the strip (its own tick shows it), and
    // the function menu hanging below its button, clear of the hero panel.
    stepName("legion-under-city");
    play->tapAt(PlaySession::viewPointOf(quorvel::MainUI::getInstance()->getFunctionButton(2)));
    ASSERT_TRUE(play->runUntil([] { return popup() != nullptr && popup()->getRows().size() == 1; }, 60))
        << "the function menu with leaving only";
    EXPECT_EQ(popup()->getOptions().at(0).id, quorvel::FunctionMenu::kLeave);
    EXPECT_EQ(popup()->getListener(), static_cast<ui::ActionListener*>(quorvel::MainUI::getInstance()));
    ui::ImageButton* button2 = quorvel::MainUI::getInstance()->getFunctionButton(2);
    EXPECT_GE(viewSpan(popup()->getFrame()).first + 1, viewSpan(button2).second) << "the menu hangs below its button";
    ASSERT_TRUE(play->runUntil([] { return stripShows("sjnum") && stripShows("sysj") && !stripShows("sjwz"); }, 120))
        << "the time left";
    EXPECT_GT(quorvel::g_userData->getUndercityTick(), 1700) << "counting down from the answer's seconds";
    still();
    std::vector<sg2d::SGNode*> loops;
    hideLoops(quorvel::MainUI::getInstance(), loops);
    play->settle();
    shot("legion-under-city");
    for (sg2d::SGNode* n : loops) n->setVisible(true);
    play->tapAt(PlaySession::viewPointOf(popup()->getRows()[0]));
    ASSERT_TRUE(answered([] { return settledPopUp() != nullptr; })) << "the question to leave";
    play->tapAt(PlaySession::viewPointOf(shownPopUp()->getOkButton()));
    ASSERT_TRUE(play->waitForPacket(0x7905)) << "left";
    ASSERT_TRUE(runInStep([] { return onMap(0) && everyUnitArrived() && hudWindow() == nullptr; }, 1200)) << "home";
    EXPECT_EQ(popup(), nullptr) << "the function menu closed by the answer";
    EXPECT_EQ(quorvel::g_userData->scene().mapResourceId, 1) << "the meadow again";
    EXPECT_TRUE(play->runUntil([] { return !stripShows("sjnum") && !stripShows("sysj"); }, 120))
        << "the under-city's countdown gone from the strip";
    EXPECT_FALSE(quorvel::TopMessage::getInstance() != nullptr && quorvel::TopMessage::getInstance()->isWaiting())
        << "the wait ended";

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
