// The play-through's chapter: the rewards hub from the HUD's rewards
// button on its rewards page (its pages have a chapter of their own,
// RewardHubChapter.cpp), the login days from the
// strip's "dl" icon before and after a claim (day 4 shown not yet),
// and the update reward from the strip's "gxyl" icon: the download first
// (nothing left to download in the sample tree), then its claim; last the
// recruiting rewards from the friend list's recruiting button.
#include <gtest/gtest.h>

#include <string>

#include "game/core/UserData.h"
#include "game/features/activities/GetRewardMainUI.h"
#include "game/features/activities/JiangliUI.h"
#include "game/features/activities/LoginRewardUI.h"
#include "game/features/activities/RecruitUI.h"
#include "game/features/activities/SlicedDownReward.h"
#include "game/features/social/FriendListUI.h"
#include "game/net/Pack.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/ImageButton.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/MailRepair.h"
#include "game/ui/hud/MainUI.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;
using quorvel::GetRewardMainUI;
using quorvel::LoginRewardUI;
using quorvel::SlicedDownReward;

bool iconShown(const char* name) {
    quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
    return strip != nullptr && shown(PlaySession::widget(name, strip));
}

// The claim button of the login days' row i (renamed when it can be
// claimed), or null.
sg2d::SGNode* claimOf(size_t i) {
    LoginRewardUI* w = LoginRewardUI::getCurrent();
    ui::UEPFileNode* row = w != nullptr ? w->getRow(i) : nullptr;
    ui::UEPButton* claim = row != nullptr ? row->findButton("lq") : nullptr;
    return claim != nullptr && claim->getName() == LoginRewardUI::kClaimName ? claim : nullptr;
}

bool markShown(size_t i) {
    LoginRewardUI* w = LoginRewardUI::getCurrent();
    ui::UEPFileNode* row = w != nullptr ? w->getRow(i) : nullptr;
    return row != nullptr && shown(row->findImageBox("bj"));
}

SlicedDownReward* updateReward() { return dynamic_cast<SlicedDownReward*>(hudWindow()); }

TEST_F(PlayThroughRunTest, TheRewardsHubAndTheLoginDays) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--rewards --friends " + std::string(kRoadWorldFlags)));

    // The HUD's rewards button (its first) opens the hub on its rewards tab.
    ui::ImageButton* button = quorvel::MainUI::getInstance()->getFunctionButton(0);
    ASSERT_NE(button, nullptr);
    play->tapAt(PlaySession::viewPointOf(button));
    ASSERT_TRUE(play->runUntil([] { return GetRewardMainUI::getCurrent() != nullptr; }, 60)) << "the hub";
    // Its rewards page, once its entries are in.
    ASSERT_TRUE(answered([] {
        GetRewardMainUI* hub = GetRewardMainUI::getCurrent();
        auto* page = hub != nullptr ? dynamic_cast<quorvel::JiangliUI*>(hub->getPages()->getCurrentMenu()) : nullptr;
        return page != nullptr && page->getEntryRowCount() == 4;
    }, 120)) << "the rewards page";
    still(30);
    shot("rewards-hub");
    ASSERT_TRUE(play->tap("close", GetRewardMainUI::getCurrent()));
    ASSERT_TRUE(play->runUntil([] { return GetRewardMainUI::getCurrent() == nullptr && hudWindow() == nullptr; }, 60));

    // The strip's login icon, raised on arrival: day 3 of five, the one to claim.
    ASSERT_TRUE(iconShown("dl")) << "the login-reward notice on arrival";
    ASSERT_TRUE(play->tap("dl", quorvel::MailRepair::getInstance()));
    ASSERT_TRUE(answered([] { return LoginRewardUI::getCurrent() != nullptr && LoginRewardUI::getCurrent()->isVisible() &&
                                     LoginRewardUI::getCurrent()->getRowCount() == 5; }, 120))
        << "the login days";
    still(30);
    shot("rewards-login");
    ASSERT_NE(claimOf(2), nullptr);
    play->tapAt(PlaySession::viewPointOf(claimOf(2)));
    ASSERT_TRUE(answered([] { return markShown(2); }, 120)) << "day 3 claimed";
    still(30);
    shot("rewards-login-claimed");
    // Day 4 is not reached yet: no CLAIM, so nothing is left to claim.
    EXPECT_EQ(claimOf(3), nullptr) << "day 4 not yet";
    ASSERT_TRUE(play->tap("close", LoginRewardUI::getCurrent()));
    ASSERT_TRUE(play->runUntil([] { return LoginRewardUI::getCurrent() == nullptr; }, 60));
    still(10);
    EXPECT_FALSE(iconShown("dl")) << "nothing left to claim: the icon goes";
    still(30);

    // The strip's update icon: the download first.
    ASSERT_TRUE(iconShown("gxyl")) << "the update-reward notice on arrival";
    ASSERT_TRUE(play->tap("gxyl", quorvel::MailRepair::getInstance()));
    ASSERT_TRUE(answered([] {
        SlicedDownReward* w = updateReward();
        return w != nullptr && w->getInfo() != nullptr;
    }, 120)) << "the update reward";
    still(30);
    shot("rewards-update");
    // The sample tree holds every part of the game: nothing is left to
    // download, which the download says at once instead of asking.
    ASSERT_TRUE(play->tap("b2", updateReward()));
    ASSERT_TRUE(answered([] {
        return PlaySession::noticeText() == "Nothing is left to download: the whole game is here.";
    }, 30)) << "told: " << PlaySession::noticeText();
    still(10);
    EXPECT_EQ(shownPopUp(), nullptr);
    ASSERT_TRUE(play->tap("close", updateReward()));
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60));

    // Asked again, the reward can be claimed: the claim takes the icon.
    ASSERT_TRUE(play->tap("gxyl", quorvel::MailRepair::getInstance()));
    ASSERT_TRUE(answered([] {
        SlicedDownReward* w = updateReward();
        return w != nullptr && w->getInfo() != nullptr && w->getInfo()->state == 1;
    }, 120)) << "the claimable update reward";
    // The Star Chest it offers (item 8104) comes into the bag.
    const auto chests = [] {
        quorvel::Pack* bag = quorvel::g_userData->getPack1Items();
        return bag != nullptr ? bag->countByTemplateId(8104) : 0u;
    };
    const uint32_t chestsBefore = chests();
    ASSERT_TRUE(play->tap("b1", updateReward()));
    ASSERT_TRUE(answered([] { return hudWindow() == nullptr && !iconShown("gxyl"); }, 120)) << "claimed";
    ASSERT_TRUE(answered([&] { return chests() == chestsBefore + 1; }, 120)) << "the reward's chest in the bag";
    still(30);

    // The friend list's recruiting button: the three recruits' rewards.
    stepName("rewards-recruiting");
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("4"));
    ASSERT_TRUE(answered([] { return frameWindow() != nullptr; })) << "the social frame";
    still(10);
    ASSERT_TRUE(play->tap("haoyou", frameWindow()));
    ASSERT_TRUE(answered([] { return dynamic_cast<quorvel::FriendListUI*>(framePage()) != nullptr; }))
        << "the friend list";
    still(20);
    ASSERT_TRUE(play->tap("button4", framePage()));
    ASSERT_TRUE(answered([] {
        auto* w = dynamic_cast<quorvel::RecruitUI*>(framePage());
        return w != nullptr && w->getEntries().size() == 3;
    }, 120)) << "the recruiting rewards";
    still(30);
    shot("rewards-recruiting");
}

}  // namespace
