// The play-through's chapter of two accounts in one stand-in run: the first
// account ("newcomer", Wren) joins Dawnwatch and logs out; `sample2` taps
// Warden Hale on his figure, founds a legion and finds it in the legion
// window, the dungeon window's LEGION tab and the legion ranking; then the
// first account logs in again and its world is as it left it: Dawnwatch,
// the level, the wallet (no pay at a login again). No picture is compared.
#include <gtest/gtest.h>

#include <string>

#include "game/core/LoginScene.h"
#include "game/core/UserData.h"
#include "game/features/dungeons/UndercityUI.h"
#include "game/features/legion/LegionCreate.h"
#include "game/features/legion/LegionGetInfo.h"
#include "game/features/legion/LegionNpcMenu.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/features/pvp/LeaderBoardContainer.h"
#include "game/features/pvp/RankingPages.h"
#include "game/net/LegionMessages.h"
#include "game/net/LoginInfo.h"
#include "game/ui/ImageButton.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextInputUI.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIBaseList.h"
#include "game/ui/hud/MainUI.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Npc.h"
#include "game/world/User.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;
using quorvel::LeaderBoardContainer;

constexpr int kTwoWarden = 5006, kTwoBrisk = 5005;
constexpr uint16_t kTwoInvitation = 0x38f7;
// A founded legion's one member's power: the role's battle power, the bag's.
constexpr const char* kTwoFoundedPower = "2480";

struct TwoNumbers {
    int level = 0;
    int gold = 0;
    int diamonds = 0;
    std::string legion;
    int position = -1;
};

TwoNumbers twoNumbers() {
    TwoNumbers n;
    n.level = world()->getUser()->getLevel();
    n.gold = quorvel::g_userData->getGold();
    n.diamonds = quorvel::g_userData->getDiamond();
    n.legion = quorvel::g_userData->legion().legionName;
    n.position = quorvel::g_userData->legion().legionPosition;
    return n;
}

LeaderBoardContainer* twoBoard() { return dynamic_cast<LeaderBoardContainer*>(npcStackTop()); }

// The legion window opened from the main menu closed, then the menu.
void closeTwoLegionWindow(PlaySession& play) {
    ASSERT_TRUE(play.tap("close", legionWindow()));
    ASSERT_TRUE(play.runUntil([] { return legionWindow() == nullptr; }, 60)) << "the legion window closed";
    if (hudWindow() != nullptr) {
        ASSERT_TRUE(play.tap("close", hudWindow()));
        ASSERT_TRUE(play.runUntil([] { return hudWindow() == nullptr; }, 60)) << "the main menu closed";
    }
}

bool twoLegionShows(const std::string& name) {
    quorvel::LegionGetInfo* w = legionWindow();
    return w != nullptr && w->labelText("1") == name;
}

TEST_F(PlayThroughRunTest, ContinuousTwoAccountsALegionFoundedAsSample2AndTheFirstAccountsWorldAsItWas) {
    ASSERT_NO_FATAL_FAILURE(
        enterWorld("--legion --legion-npc --dungeons --rankings --npc-shop " + std::string(kRoadWorldFlags)));
    using quorvel::LoginScene;

    // The legion's invitation (asked for now rather than after the still
    // world's wait), answered: accepted by the first account, declined by
    // the second.
    const auto invitation = [this](bool accept) {
        const uint32_t before = PlaySession::received(kTwoInvitation);
        ASSERT_TRUE(push(*play, "world_legion.py", "invite"));
        ASSERT_TRUE(play->holdUntilReceived(kTwoInvitation, before)) << "the legion's invitation";
        ASSERT_TRUE(play->runUntil([] { return shownPopUp() != nullptr && shownPopUp()->getScale() >= 1; }, 120));
        play->tapAt(PlaySession::viewPointOf(accept ? shownPopUp()->getOkButton() : shownPopUp()->getCancelButton()));
        ASSERT_TRUE(play->waitForPacket(quorvel::msg::legion::kInviteAnswer));
        ASSERT_TRUE(play->runUntil([] { return shownPopUp() == nullptr; }, 120)) << "the invitation closed";
        still(20);
    };
    // From the game, SETUP > Log out, then the account's own role entered.
    const auto logInAs = [this](const std::string& account, const std::string& password, bool firstArrival) {
        ASSERT_NO_FATAL_FAILURE(logInAgainAs(account, password));
        if (firstArrival) {
            // The potion found on the account's first arrival rises and goes
            // by itself.
            ASSERT_TRUE(runInStep([] { return obtainedPopup() != nullptr; }, 600)) << "the potion's obtained popup";
            ASSERT_TRUE(runInStep([] { return obtainedPopup() == nullptr; }, 600)) << "the obtained popup went";
        } else {
            // Found once an account: no potion is told of again.
            EXPECT_FALSE(runInStep([] { return obtainedPopup() != nullptr; }, 300)) << "a potion told of again";
        }
        still(30);
    };

    stepName("two-accounts-first");
    ASSERT_NO_FATAL_FAILURE(invitation(true));
    ASSERT_TRUE(answered([] { return quorvel::g_userData->legion().legionPosition == 1; })) << "a member";
    const std::string first = world()->getUser()->getName();
    const TwoNumbers left = twoNumbers();
    ASSERT_EQ(left.legion, "Dawnwatch");

    // sample2: Warden Hale tapped on his figure (selected, then his dialog),
    // a legion founded.
    stepName("two-accounts-sample2-founds");
    ASSERT_NO_FATAL_FAILURE(logInAs("sample2", "secret2", true));
    EXPECT_NE(world()->getUser()->getName(), first) << "sample2's own role";
    EXPECT_EQ(quorvel::g_userData->legion().legionName, "") << "sample2 is in no legion";
    ASSERT_NO_FATAL_FAILURE(invitation(false));
    const TwoNumbers second = twoNumbers();
    {
        quorvel::Unit* warden = world()->findNearestByTemplate(kTwoWarden);
        ASSERT_NE(warden, nullptr) << "Warden Hale";
        play->tapAt(figurePoint(warden, 0.5f));
        play->frames(2);
        ASSERT_EQ(world()->getUser()->getTarget(), warden) << "the warden selected";
        play->tapAt(figurePoint(warden, 0.5f));
    }
    ASSERT_TRUE(answered([] {
        quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
        return menu != nullptr && menu->isWindowBuilt() && menu->findEntryButton("Legion affairs") != nullptr;
    }, 600)) << "the warden's dialog from a tap on him";
    play->tapAt(PlaySession::viewPointOf(quorvel::NpcMenu::getInstance()->findEntryButton("Legion affairs")));
    const auto foundingRow = [] {
        quorvel::LegionNpcMenu* panel = quorvel::LegionNpcMenu::getCurrent();
        qv_uiedit::UEComponent* r = panel != nullptr ? panel->findRow(11) : nullptr;
        return r != nullptr ? r->findChildByName("question", true) : nullptr;
    };
    ASSERT_TRUE(play->runUntil([&foundingRow] { return foundingRow() != nullptr; }, 60)) << "the legion panel";
    play->tapAt(PlaySession::viewPointOf(foundingRow()));
    ASSERT_TRUE(answered([] { return top<quorvel::LegionCreate>() != nullptr; })) << "the founding window";
    auto* founding = top<quorvel::LegionCreate>();
    const int cost = std::stoi(founding->labelText("jine"));
    play->tapAt(PlaySession::viewPointOf(founding->getNameInput()));
    ASSERT_TRUE(play->type("Briar"));
    ASSERT_TRUE(play->tap("qd", founding));
    ASSERT_TRUE(answered([] { return twoLegionShows("Briar"); }))
        << "the legion founded: " << (legionWindow() != nullptr ? legionWindow()->labelText("1") : "no window")
        << " / " << (top<quorvel::LegionCreate>() != nullptr ? top<quorvel::LegionCreate>()->labelText("tishi") : "")
        << " / " << PlaySession::noticeText();
    EXPECT_EQ(PlaySession::noticeRgb(), 0x00FF00) << "a founding is a success: " << PlaySession::noticeText();
    EXPECT_EQ(legionWindow()->labelText("4"), "1/30") << "its one member";
    EXPECT_EQ(quorvel::g_userData->getGold(), second.gold - cost) << "the founding's price";
    EXPECT_EQ(quorvel::g_userData->legion().legionName, "Briar");
    ASSERT_TRUE(play->tap("close", legionWindow()));
    ASSERT_TRUE(play->runUntil([] { return legionWindow() == nullptr; }, 60));
    ASSERT_TRUE(play->runUntil([] { return quorvel::LegionNpcMenu::getCurrent() != nullptr &&
                                           quorvel::LegionNpcMenu::getCurrent()->isVisible(); }, 60));
    ASSERT_TRUE(play->tap("close", quorvel::LegionNpcMenu::getCurrent()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::LegionNpcMenu::getCurrent() == nullptr; }, 60));
    ASSERT_TRUE(play->tap("close", quorvel::NpcMenu::getInstance()));
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the dialog closed";
    still(20);

    // The legion window from the main menu: the same legion.
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("9"));
    ASSERT_TRUE(answered([] { return twoLegionShows("Briar"); }, 120)) << "LEGION";
    ASSERT_NO_FATAL_FAILURE(closeTwoLegionWindow(*play));
    still(20);

    // The dungeon window's LEGION tab: the legion's dungeons, no refusal.
    stepName("two-accounts-sample2-dungeons");
    ASSERT_NO_FATAL_FAILURE(seeTheLegionsDungeons());
    still(20);

    // The legion ranking at Trader Brisk's: the founded legion's power, and
    // no listed row taken for it (it is not among them).
    stepName("two-accounts-sample2-ranking");
    quorvel::LBLegion* page = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTheLegionRanking(kTwoBrisk, &page));
    EXPECT_EQ(page->getOwnRow(), nullptr) << "a new legion is below the listed rows";
    ui::UEPLabel* power = page->getSurface()->findLabel("paihang2");
    ASSERT_NE(power, nullptr);
    EXPECT_NE(power->getText().find(kTwoFoundedPower), std::string::npos) << power->getText();
    ASSERT_TRUE(play->tap("close", twoBoard()));
    ASSERT_TRUE(play->runUntil([] { return twoBoard() == nullptr; }, 60)) << "the leaderboard closed";
    if (hudWindow() != nullptr) {
        ASSERT_TRUE(play->tap("close", hudWindow()));
        ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the dialog closed";
    }
    still(20);

    // The first account again: its world as it left it (its legion, level,
    // diamonds, gold: the arrival's pay is the account's once), not sample2's.
    stepName("two-accounts-first-again");
    ASSERT_NO_FATAL_FAILURE(logInAs("newcomer", "secret3", false));
    EXPECT_EQ(world()->getUser()->getName(), first);
    const TwoNumbers back = twoNumbers();
    EXPECT_EQ(back.legion, "Dawnwatch") << "the legion it joined";
    EXPECT_EQ(back.position, left.position);
    EXPECT_EQ(back.level, left.level);
    EXPECT_EQ(back.diamonds, left.diamonds);
    EXPECT_EQ(back.gold, left.gold) << "as it was: no pay at a login again";
    EXPECT_EQ(shownPopUp(), nullptr) << "the answered invitation is not asked again";
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("9"));
    ASSERT_TRUE(answered([] { return twoLegionShows("Dawnwatch"); }, 120)) << "LEGION: Dawnwatch";
    ASSERT_NO_FATAL_FAILURE(closeTwoLegionWindow(*play));
}

}  // namespace
