// The play-through's chapter: the leaderboard from Trader Brisk's "Hall of
// champions" entry, on its battlefield page, then the battle power, the
// mounts and the arena's second list; the arena's reward rules from its
// "b1"; last the achievement ranking over the sample world's 0xd05c reply.
// On each the player's row says what the lines below the list say.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/features/pvp/AchievementRank.h"
#include "game/features/pvp/AwardsArticlesUI.h"
#include "game/features/pvp/LeaderBoardContainer.h"
#include "game/features/pvp/PlayerRankingPages.h"
#include "game/features/pvp/RankingPages.h"
#include "game/net/NetPackageListener.h"
#include "game/net/QuizMessages.h"
#include "game/net/RankingMessages.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/ScrollRows.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Npc.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;
using quorvel::LeaderBoardContainer;

constexpr int kTrader = 5005;

// Looked up afresh on each call and null unless the leaderboard is on top of the NPC windows, so
// the test can wait on it both for the opening and for the closing without holding a stale
// pointer.
LeaderBoardContainer* board() { return dynamic_cast<LeaderBoardContainer*>(npcStackTop()); }

// The rows of a list (its hidden row template left out): those it builds as
// they scroll into view counted with those built.
size_t rankingRows(qv::UIScrollView* list) {
    // A lazy list has fewer row nodes than rows until it is scrolled, so its own row count is
    // taken; counting children would fall short of totals such as the battlefield's 120.
    if (const ui::ScrollRows* lazy = ui::ScrollRows::of(list)) return size_t(lazy->rowCount());
    size_t n = 0;
    // A null list leaves the content null as well and counts 0, so a wait for a row count goes on
    // instead of failing here.
    sg2d::SGArray* content = list != nullptr ? list->getContentChildren() : nullptr;
    for (uint32_t i = 0; content != nullptr && i < content->count(); ++i) {
        n += static_cast<sg2d::SGNode*>(content->objectAtIndex(i))->isVisible() ? 1 : 0;
    }
    return n;
}

// An empty end is refused, as it would match every line and let a blank label pass. The size test
// must come before the subtraction, which is unsigned and would wrap for a text shorter than the
// end.
bool endsWith(const std::string& text, const std::string& end) {
    return !end.empty() && text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The ranks an own-rank line names ("My rank: 8,29,36"), in its order.
std::vector<std::string> ranksOf(const std::string& line) {
    std::vector<std::string> out;
    // For "My rank: 8,29,36" the last space is at 8, so the rest is "8,29,36". The ranks must have
    // no spaces between them, or only those after the last space are kept.
    const size_t at = line.rfind(' ');
    std::string rest = at == std::string::npos ? line : line.substr(at + 1);
    // Each turn stores the part before the first comma, then cuts it off: "8", then "29".
    for (size_t comma; (comma = rest.find(',')) != std::string::npos; rest = rest.substr(comma + 1)) {
        out.push_back(rest.substr(0, comma));
    }
    // The last rank has no comma behind it and is added here, "36" in the example. A single rank
    // skips the loop, and an empty line gives one empty string, which equals no rank.
    out.push_back(rest);
    return out;
}

// The player's row against the two lines below its list, as the player
// reads them: the row's figure column is the figure line's number, its place
// (the row's tag, from 0) the own-rank line's rank.
void expectOwnRowAgrees(ui::UESurfaceNode* surface, sg2d::SGNode* ownRow, const char* figureColumn) {
    auto* row = dynamic_cast<ui::UEPFileNode*>(ownRow);
    // A failed ASSERT returns from this helper only. The callers do not stop on it, so the test is
    // marked failed but still goes through the remaining pages.
    ASSERT_NE(row, nullptr) << "the own row";
    ASSERT_NE(surface, nullptr);
    ui::UEPLabel* figure = row->findLabel(figureColumn);
    ui::UEPLabel* figureLine = surface->findLabel("paihang2");
    ui::UEPLabel* rankHost = surface->findLabel("paihang");
    ASSERT_TRUE(figure != nullptr && figureLine != nullptr && rankHost != nullptr);
    // The line has words before its number, so only its end is compared. Both are compared as
    // text, so the row and the line must format the figure alike.
    EXPECT_TRUE(endsWith(figureLine->getText(), figure->getText()))
        << "\"" << figureLine->getText() << "\" against the row's " << figure->getText();
    std::string rankLine;
    // The rank line is read from the labels drawn under the host, joined in child order; children
    // of other kinds are passed over.
    sg2d::SGArray* drawn = rankHost->getChildren();
    for (uint32_t i = 0; drawn != nullptr && i < drawn->count(); ++i) {
        if (auto* l = dynamic_cast<sg2d::SGLabelTTF*>(static_cast<sg2d::SGNode*>(drawn->objectAtIndex(i)))) {
            rankLine += l->getString();
        }
    }
    // Tags count from 0 and ranks from 1: the row with tag 11 must be named as "12".
    const std::string rank = std::to_string(row->getTag() + 1);
    const std::vector<std::string> ranks = ranksOf(rankLine);
    // A player can hold several places, so one match is enough: with "8,29,36" a row with tag 28
    // gives "29" and passes.
    EXPECT_NE(std::find(ranks.begin(), ranks.end(), rank), ranks.end())
        << "\"" << rankLine << "\" against the row's " << rank;
}

// Keeps the achievement reply the rewards hub would keep.
struct AchievementWait : quorvel::NetPackageListener {
    // Registers its own address, so the object has to stay where it is while it listens. It must
    // also exist before the request is sent, or the reply could arrive with nobody keeping it.
    AchievementWait() { quorvel::SendHandler::addListener(quorvel::AchievementResponse::kTypeField, this); }
    // Runs on an early return from a failed ASSERT too, so no pointer to the test's stack object
    // stays registered.
    ~AchievementWait() override { quorvel::SendHandler::removeListener(quorvel::AchievementResponse::kTypeField, this); }
    void onReceived(quorvel::NetPackage* packet) override {
        reply = quorvel::decodeReply<quorvel::AchievementResponse>(packet, quorvel::AchievementResponse::kTypeField);
    }
    quorvel::ReplyHolder<quorvel::AchievementResponse> reply;
};

TEST_F(PlayThroughRunTest, TheRankings) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--rankings --npc-shop " + std::string(kRoadWorldFlags)));

    auto* trader = dynamic_cast<quorvel::Npc*>(world()->findNearestByTemplate(kTrader));
    ASSERT_NE(trader, nullptr) << "Trader Brisk";
    // Opened through the scene rather than by a tap on the trader, so the step does not depend on
    // where he stands on the screen.
    quorvel::GameScene::getInstance()->openNpcMenu(trader);
    // Waits for the entry itself and not just the window, because the next step takes the button's
    // place without checking it for null.
    ASSERT_TRUE(answered([] {
        quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
        return menu != nullptr && menu->isWindowBuilt() && menu->findEntryButton("Hall of champions") != nullptr;
    })) << "Brisk's dialog";
    play->tapAt(PlaySession::viewPointOf(quorvel::NpcMenu::getInstance()->findEntryButton("Hall of champions")));
    // The null checks come first because this is polled before the board exists. The battle power
    // data is awaited here as well, so the later switch to that page only has to wait for it to be
    // visible.
    ASSERT_TRUE(answered([] {
        return board() != nullptr && board()->getBattlePage() != nullptr &&
               rankingRows(board()->getBattlePage()->getPrimaryList()) == 120 && board()->isLoaded(LeaderBoardContainer::kCapable);
    }, 120)) << "the battlefield page";
    still(30);
    shot("rankings-battlefield");
    // "My rank: 12" tapped scrolls the list to the player's row.
    {
        qv::UIScrollView* list = board()->getBattlePage()->getPrimaryList();
        // The list has to start at the top, or the check after the tap would not prove that the
        // tap scrolled it.
        ASSERT_FLOAT_EQ(list->getScrolledTop(), 0);
        qv_uiedit::UEComponent* link = PlaySession::widget("LBBattle", board());
        ASSERT_NE(link, nullptr) << "the own-rank link";
        play->tapAt(PlaySession::viewPointOf(link, 0.2f, 0.5f));
        EXPECT_GT(list->getScrolledTop(), 0) << "scrolled to the own row";
        // The argument picks the list: true goes with the primary one here, false with the arena's
        // second list further down.
        expectOwnRowAgrees(board()->getBattlePage()->getSurface(), board()->getBattlePage()->getOwnRow(true), "6");
    }

    ASSERT_TRUE(play->tap("shili", board()));
    ASSERT_TRUE(answered([] { return board()->getCapablePage()->isVisible(); })) << "battle power";
    still(20);
    shot("rankings-power");
    expectOwnRowAgrees(board()->getCapablePage()->getSurface(), board()->getCapablePage()->getOwnRow(), "5");

    ASSERT_TRUE(play->tap("zuoji", board()));
    ASSERT_TRUE(answered([] { return board()->getRidingPage() != nullptr && rankingRows(board()->getRidingPage()->getList()) == 50; }))
        << "the mounts";
    // Calls the page's click handler with the widget's name and no component, so this scroll does
    // not go through a touch as the battlefield's did.
    board()->getRidingPage()->onComponentClicked("LBRiding", nullptr);
    still(40);
    shot("rankings-mounts");
    expectOwnRowAgrees(board()->getRidingPage()->getSurface(), board()->getRidingPage()->getOwnRow(), "4");

    ASSERT_TRUE(play->tap("jingji", board()));
    ASSERT_TRUE(answered([] { return board()->getPvpMatchPage() != nullptr && rankingRows(board()->getPvpMatchPage()->getPrimaryList()) == 60; }))
        << "the arena";
    ASSERT_TRUE(play->tap("qiehuan", board()->getPvpMatchPage()));
    // The second list is counted by itself; its 30 rows against the first list's 60 show that the
    // switch brought its own data.
    ASSERT_TRUE(answered([] { return rankingRows(board()->getPvpMatchPage()->getSecondaryList()) == 30; })) << "last week";
    still(20);
    shot("rankings-arena-second");
    expectOwnRowAgrees(board()->getPvpMatchPage()->getSurface(), board()->getPvpMatchPage()->getOwnRow(false), "6");

    ASSERT_TRUE(play->tap("b1", board()->getPvpMatchPage()));
    // The window can be up before its rules have come, so both are awaited before the picture.
    ASSERT_TRUE(answered([] {
        auto* rules = dynamic_cast<quorvel::AwardsArticlesUI*>(hudWindow());
        return rules != nullptr && rules->isVisible() && rules->getRules() != nullptr;
    }, 120)) << "the arena's rules";
    still(30);
    shot("rankings-rules");
    ASSERT_TRUE(play->tap("b3", hudWindow()));
    // Asks only that the top HUD window is no longer the rules, not that no window is left. The
    // windows are closed from the top down: the rules, the leaderboard, then Brisk's dialog.
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::AwardsArticlesUI*>(hudWindow()) == nullptr; }, 60))
        << "the rules closed";
    ASSERT_TRUE(play->tap("close", board()));
    ASSERT_TRUE(play->runUntil([] { return board() == nullptr; }, 60)) << "the leaderboard closed";
    ASSERT_TRUE(play->tap("close", quorvel::NpcMenu::getInstance()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::NpcMenu::getInstance() == nullptr; }, 60));

    // The achievement ranking over the reply the rewards hub keeps.
    AchievementWait wait;
    quorvel::Request ask(quorvel::msg::ranking::kAchievement);
    quorvel::SendHandler::sendRequest(&ask);
    ASSERT_TRUE(answered([&wait] { return wait.reply != nullptr; })) << "the achievement ranking's reply";
    quorvel::MenuArgs args;
    // The reply's ownership passes from the listener to the menu arguments; the release leaves the
    // listener's holder empty, so the reply is not freed twice.
    args.reply = quorvel::MenuArgs::holdReply(wait.reply.release());
    ASSERT_NE(quorvel::MenuOpeners::open(quorvel::GameScene::currentWindows(), "AchievementRank", args), nullptr);
    // The cast in the block below is used without a null check and relies on this wait.
    ASSERT_TRUE(answered([] { return dynamic_cast<quorvel::AchievementRank*>(hudWindow()) != nullptr; }));
    still(30);
    shot("rankings-achievement");
    {
        auto* achievements = dynamic_cast<quorvel::AchievementRank*>(hudWindow());
        expectOwnRowAgrees(achievements->getSurface(), achievements->getOwnRow(), "5");
    }
    ASSERT_TRUE(play->tap("close", hudWindow()));
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::AchievementRank*>(hudWindow()) == nullptr; }, 60));
}

}  // namespace
