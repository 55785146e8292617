// The play-through's chapter: the rewards hub's pages from the HUD's
// rewards button (the rewards page with a claim, the activity points, the
// sign-in calendar of a fixed month with a claim, the gift code), then the
// online-time gift bag from the strip's gift icon: counting, then ready
// when the stand-in says so on the next visit, and its claim.
#include <gtest/gtest.h>

#include <string>

#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/activities/CActiveUI.h"
#include "game/features/activities/CDKeyExchange.h"
#include "game/features/activities/GetRewardMainUI.h"
#include "game/features/activities/JiangliUI.h"
#include "game/features/activities/OnLineBigReward.h"
#include "game/features/activities/SignIn.h"
#include "game/ui/ImageButton.h"
#include "game/ui/MenuManage.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/MailRepair.h"
#include "game/ui/hud/MainUI.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;
using quorvel::GetRewardMainUI;
using quorvel::OnLineBigReward;

template <class P>
P* rewardPage() {
    GetRewardMainUI* hub = GetRewardMainUI::getCurrent();
    return hub != nullptr ? dynamic_cast<P*>(hub->getPages()->getCurrentMenu()) : nullptr;
}

qv_uiedit::UEComponent* in(sg2d::SGNode* row, const char* name) {
    auto* c = dynamic_cast<qv_uiedit::UEComponent*>(row);
    return c != nullptr ? c->findChildByName(name, true) : nullptr;
}

sg2d::SGNode* entryRow(int i) {
    quorvel::JiangliUI* p = rewardPage<quorvel::JiangliUI>();
    return p != nullptr ? p->getEntryView()->getContentByTag(quorvel::JiangliUI::kEntryTag + i) : nullptr;
}

sg2d::SGNode* signInRow(int i) {
    quorvel::SignIn* p = rewardPage<quorvel::SignIn>();
    return p != nullptr ? p->getRewardView()->getContentByTag(quorvel::SignIn::kRowTag + i) : nullptr;
}

ui::UEPFileNode* giftBlock(int n) {
    OnLineBigReward* w = OnLineBigReward::getInstance();
    return w != nullptr ? w->getSurface()->findFileNode("u" + std::to_string(n)) : nullptr;
}

// One fixed month for the chapter, the local date again after it.
struct FixedMonth {
    FixedMonth(int year, int month) { quorvel::SignIn::setToday(year, month); }
    ~FixedMonth() { quorvel::SignIn::setToday(0, 0); }
};

TEST_F(PlayThroughRunTest, TheRewardsHubPagesAndTheOnlineGift) {
    // March 2026 starts on a Sunday.
    const FixedMonth march(2026, 3);
    ASSERT_NO_FATAL_FAILURE(enterWorld("--rewards " + std::string(kRoadWorldFlags)));

    // The HUD's rewards button: the rewards page, its first category.
    ui::ImageButton* button = quorvel::MainUI::getInstance()->getFunctionButton(0);
    ASSERT_NE(button, nullptr);
    play->tapAt(PlaySession::viewPointOf(button));
    ASSERT_TRUE(answered([] {
        quorvel::JiangliUI* p = rewardPage<quorvel::JiangliUI>();
        return p != nullptr && p->getEntryRowCount() == 4 && p->getPoints() == 17;
    }, 120)) << "the rewards page";
    still(30);
    shot("hub-rewards");
    // The claimable entry's claim: the list again, the entry claimed, its 20
    // points added to the 17.
    ASSERT_TRUE(shown(in(entryRow(1), "lq")));
    play->tapAt(PlaySession::viewPointOf(in(entryRow(1), "lq")));
    ASSERT_TRUE(answered([] {
        quorvel::JiangliUI* p = rewardPage<quorvel::JiangliUI>();
        return p != nullptr && p->getEntryRowCount() == 4 && shown(in(entryRow(1), "bj")) && p->getPoints() == 37;
    }, 120)) << "the claim";
    still(30);
    shot("hub-rewards-claimed");

    // The activity points.
    ASSERT_TRUE(play->tap("hyd", GetRewardMainUI::getCurrent()));
    ASSERT_TRUE(answered([] {
        quorvel::CActiveUI* p = rewardPage<quorvel::CActiveUI>();
        return p != nullptr && p->getActivities().size() == 6;
    }, 120)) << "the activity points";
    still(30);
    shot("hub-points");

    // The sign-in calendar and a claim.
    ASSERT_TRUE(play->tap("qiandao", GetRewardMainUI::getCurrent()));
    ASSERT_TRUE(answered([] {
        quorvel::SignIn* p = rewardPage<quorvel::SignIn>();
        return p != nullptr && p->getRewardRowCount() == 5;
    }, 120)) << "the sign-in page";
    still(30);
    shot("hub-signin");
    ASSERT_TRUE(shown(in(signInRow(1), "lq")));
    play->tapAt(PlaySession::viewPointOf(in(signInRow(1), "lq")));
    ASSERT_TRUE(answered([] { return shown(in(signInRow(1), "lq2")); }, 120)) << "the sign-in claim";
    still(30);

    // The gift code: the stand-in's good code pays a Moon Gem, told so.
    ASSERT_TRUE(play->tap("cdkey", GetRewardMainUI::getCurrent()));
    ASSERT_TRUE(answered([] { return rewardPage<quorvel::CDKeyExchange>() != nullptr; }, 60)) << "the gift code page";
    still(10);
    ASSERT_NO_FATAL_FAILURE(retype("sr", "QV-2026"));
    ASSERT_TRUE(play->tap("button1", rewardPage<quorvel::CDKeyExchange>()));
    ASSERT_TRUE(answered([] {
        quorvel::CDKeyExchange* p = rewardPage<quorvel::CDKeyExchange>();
        return p != nullptr && p->getTipLabel() != nullptr && p->getTipLabel()->getText() == "Code QV-2026: a Moon Gem is in your bag.";
    }, 120)) << "the answer";
    still(30);
    shot("hub-giftcode");
    ASSERT_TRUE(play->tap("close", GetRewardMainUI::getCurrent()));
    ASSERT_TRUE(play->runUntil([] { return GetRewardMainUI::getCurrent() == nullptr && hudWindow() == nullptr; }, 60));

    // The strip's gift icon, counting down from the stand-in's 3700 s.
    ASSERT_TRUE(play->tap("lb2", quorvel::MailRepair::getInstance()));
    ASSERT_TRUE(answered([] {
        OnLineBigReward* w = OnLineBigReward::getInstance();
        return w != nullptr && w->getGifts().size() == 4 && w->getCurrentBlock() != nullptr;
    }, 120)) << "the gift bag";
    still(30);
    shot("hub-gift-counting");
    ASSERT_TRUE(play->tap("close", OnLineBigReward::getInstance()));
    ASSERT_TRUE(play->runUntil([] { return OnLineBigReward::getInstance() == nullptr; }, 60));
    // Asked again, the server says the gift is ready.
    ASSERT_TRUE(play->tap("lb2", quorvel::MailRepair::getInstance()));
    ASSERT_TRUE(answered([] {
        ui::UEPFileNode* current = giftBlock(2);
        return current != nullptr && shown(current->findButton("qd")) &&
               quorvel::MailRepair::getOnlineGiftPhase() == quorvel::MailRepair::kGiftReady;
    }, 120)) << "the gift ready";
    still(30);
    shot("hub-gift-ready");
    play->tapAt(PlaySession::viewPointOf(giftBlock(2)->findButton("qd")));
    ASSERT_TRUE(answered([] {
        OnLineBigReward* w = OnLineBigReward::getInstance();
        return w != nullptr && w->getGifts().size() == 4 && w->getGifts()[2].giftState == 2 &&
               quorvel::MailRepair::getOnlineGiftPhase() == quorvel::MailRepair::kGiftCounting;
    }, 120)) << "the claim and the next gift";
    still(30);
    shot("hub-gift-claimed");
    ASSERT_TRUE(play->tap("close", OnLineBigReward::getInstance()));
    ASSERT_TRUE(play->runUntil([] { return OnLineBigReward::getInstance() == nullptr && hudWindow() == nullptr; }, 60));
}

}  // namespace
