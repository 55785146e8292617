// The play-through's chapter: Herald Brand's legion battle dialog, its
// rankings (the fighters' list with the player's row, the legion ranking
// refused the first time), the battle information counting down, the
// withdrawal confirmed, the reward asked, the battle's result and the
// battle in the history.
#include <gtest/gtest.h>

#include <string>

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/features/legion/LegionBattleInfo.h"
#include "game/features/legion/LegionBattleLBContainer.h"
#include "game/features/legion/LegionBattleNpc.h"
#include "game/features/legion/LegionBattleResult.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/features/npc_services/NpcMenuUI.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPButton.h"
#include "game/ui/TopMessage.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Npc.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;
using quorvel::LegionBattleInfo;
using quorvel::LegionBattleLBContainer;
using quorvel::LegionBattleNpc;
using quorvel::LegionBattleResult;

// Template id by which the herald is searched for in the world, once for each of the two visits
// below.
constexpr int kLegionHerald = 5007;
constexpr int kQueryTag = LegionBattleNpc::kQueryTag, kRankingsTag = LegionBattleNpc::kRankingsTag;

// Looks the row up afresh on each call and gives its "question" child as the tap target. Null
// means that the top of the NPC stack is not the legion dialog, or that it has no such row yet, so
// a wait can poll this until the dialog is ready.
sg2d::SGNode* entry(int tag) {
    auto* herald = dynamic_cast<LegionBattleNpc*>(npcStackTop());
    qv_uiedit::UEComponent* row = herald != nullptr ? herald->findEntry(tag) : nullptr;
    return row != nullptr ? row->findChildByName("question", true) : nullptr;
}

// A missing board or list counts as 0 rows, so a wait can ask before the board has been built.
size_t boardRows(quorvel::LegionBattleLeaderBoard* board) {
    return board != nullptr && board->getList() != nullptr ? board->getList()->getContentCount() : 0;
}

TEST_F(PlayThroughRunTest, TheLegionBattle) {
    // A fatal assertion inside enterWorld returns from that helper alone; this wrapper makes the
    // test stop as well.
    ASSERT_NO_FATAL_FAILURE(enterWorld("--legion-battle " + std::string(kRoadWorldFlags)));

    // Herald Brand's dialog, then its legion battle entry.
    {
        auto* herald = dynamic_cast<quorvel::Npc*>(world()->findNearestByTemplate(kLegionHerald));
        ASSERT_NE(herald, nullptr) << "Herald Brand";
        quorvel::GameScene::getInstance()->openNpcMenu(herald);
    }
    // The menu's instance, its built window and the entry are checked in that order, since the tap
    // that follows uses the button without a null check.
    ASSERT_TRUE(answered([] {
        quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
        return menu != nullptr && menu->isWindowBuilt() && menu->findEntryButton("Legion battle") != nullptr;
    })) << "the herald's dialog";
    play->tapAt(PlaySession::viewPointOf(quorvel::NpcMenu::getInstance()->findEntryButton("Legion battle")));
    ASSERT_TRUE(play->runUntil([] { return entry(kQueryTag) != nullptr; }, 60)) << "the legion battle dialog";
    still(30);
    shot("legion-herald");

    // The rankings: the fighters with the player at place 5, then the
    // legions, refused the first time.
    play->tapAt(PlaySession::viewPointOf(entry(kRankingsTag)));
    // The order guards the pointers: a null personal board gives 0 rows, which fails the >= 10
    // test before getOwnRow is called on it.
    ASSERT_TRUE(answered([] {
        auto* w = top<LegionBattleLBContainer>();
        return w != nullptr && boardRows(w->getPersonalBoard()) >= 10 && w->getPersonalBoard()->getOwnRow() != nullptr;
    })) << "the fighters' ranking";
    still(30);
    shot("legion-ranking");
    // Taken once the wait has seen the window. The pointer serves up to the close tap; after that
    // the wait asks top again instead of touching it.
    auto* rankings = top<LegionBattleLBContainer>();
    ASSERT_TRUE(play->tap("juntuan", rankings));
    ASSERT_TRUE(answered([rankings] {
        // The refusal ends the wait the tab started.
        return rankings->getLegionBoard() != nullptr && rankings->getLegionBoard()->isVisible() &&
               !quorvel::TopMessage::getInstance()->isWaiting();
    })) << "the legion tab refused";
    still(30);
    shot("legion-ranking-refused");
    ASSERT_TRUE(play->tap("close", rankings));
    // The next tap goes to a point on the view, not to a control of a named window, so the
    // rankings have to be gone first.
    ASSERT_TRUE(play->runUntil([] { return top<LegionBattleLBContainer>() == nullptr; }, 60)) << "the rankings closed";

    // The battle information: ten seconds to go and the withdrawal beside it.
    play->tapAt(PlaySession::viewPointOf(entry(kQueryTag)));
    // The countdown has to be seen running here, or the later wait for its end would pass without
    // any withdrawal.
    ASSERT_TRUE(answered([] {
        auto* w = top<LegionBattleInfo>();
        return w != nullptr && w->isCountingDown();
    })) << "the battle information";
    still(30);
    shot("legion-battle-info");
    // Kept in a variable because the withdrawal's pop-up opens meanwhile; the countdown check and
    // the reward tap still need this same window.
    auto* info = top<LegionBattleInfo>();
    ASSERT_TRUE(play->tap("qcan", info));
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() != nullptr; }, 60)) << "the withdrawal's question";
    still(30);
    shot("legion-battle-withdraw");
    play->tapAt(PlaySession::viewPointOf(shownPopUp()->getOkButton()));
    ASSERT_TRUE(answered([info] { return !info->isCountingDown(); })) << "withdrawn: the countdown ends";

    // The reward: a notice, then the battle's result in place of every window.
    ASSERT_TRUE(play->tap("jl", info));
    // Waits with an explicit limit of 120, where the test's other answered calls keep the default.
    ASSERT_TRUE(answered([] { return top<LegionBattleResult>() != nullptr; }, 120)) << "the result";
    still(30);
    shot("legion-battle-result");
    ASSERT_TRUE(play->tap("but1", top<LegionBattleResult>()));
    // No HUD window at all may remain, which also covers the dialogs opened before the result. The
    // second visit therefore starts again from the NPC.
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the result closed";

    // Asked again, the information lists the battle just fought.
    auto* herald = dynamic_cast<quorvel::Npc*>(world()->findNearestByTemplate(kLegionHerald));
    ASSERT_NE(herald, nullptr);
    quorvel::GameScene::getInstance()->openNpcMenu(herald);
    ASSERT_TRUE(answered([] {
        quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
        return menu != nullptr && menu->isWindowBuilt() && menu->findEntryButton("Legion battle") != nullptr;
    })) << "the herald's dialog again";
    play->tapAt(PlaySession::viewPointOf(quorvel::NpcMenu::getInstance()->findEntryButton("Legion battle")));
    ASSERT_TRUE(play->runUntil([] { return entry(kQueryTag) != nullptr; }, 60));
    play->tapAt(PlaySession::viewPointOf(entry(kQueryTag)));
    // Just the window is awaited this time, not a countdown, as the battle is over.
    ASSERT_TRUE(answered([] { return top<LegionBattleInfo>() != nullptr; })) << "the information again";
    still(30);
    shot("legion-battle-history");
    // Asks top for the window again, because the earlier info pointer belongs to the one the
    // result replaced.
    ASSERT_TRUE(play->tap("close", top<LegionBattleInfo>()));
    ASSERT_TRUE(play->runUntil([] { return top<LegionBattleInfo>() == nullptr; }, 60)) << "the information closed";
    ASSERT_TRUE(play->tap("close", dynamic_cast<LegionBattleNpc*>(npcStackTop())));
    // An existing menu is not enough: its window must be visible again before its own close button
    // is tapped.
    ASSERT_TRUE(play->runUntil([] {
        quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
        return npcStackTop() == nullptr && menu != nullptr && menu->getWindow() != nullptr &&
               menu->getWindow()->isVisible();
    }, 60)) << "the herald's dialog closed, the NPC's dialog again";
    ASSERT_TRUE(play->tap("close", quorvel::NpcMenu::getInstance()));
    // Ends with both the menu's instance and the HUD window gone, so the chapter leaves no window
    // open.
    ASSERT_TRUE(play->runUntil([] { return quorvel::NpcMenu::getInstance() == nullptr && hudWindow() == nullptr; }, 60))
        << "the NPC's dialog closed";
    still(30);
}

}  // namespace
