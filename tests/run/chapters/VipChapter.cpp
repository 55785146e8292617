// The play-through's chapter: the VIP window from the main menu's entry 8
// (the stand-in's VIP 2 of 10), its privilege grid with a locked
// privilege's pop-up, the gift bag after a claim, and the first top-up
// offer from the strip's icon, which the stand-in shows on arrival, with
// the item pop-up of the reward it names.
#include <gtest/gtest.h>

#include <string>

#include "game/features/items/ItemDetail.h"
#include "game/features/payment/FirstRecharge.h"
#include "game/features/payment/QVVipGiftBag.h"
#include "game/features/payment/QVVipMainScene.h"
#include "game/features/payment/QVVipPrivilege.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/VipMessages.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;
using quorvel::QVVipMainScene;

QVVipMainScene* vipWindow() { return QVVipMainScene::getInstance(0); }

TEST_F(PlayThroughRunTest, TheVipWindowAndTheFirstTopUpOffer) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--payment " + std::string(kRoadWorldFlags)));

    // Entry 8: the level page of VIP 2, its privileges and rewards.
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("8"));
    ASSERT_TRUE(answered([] {
        QVVipMainScene* w = vipWindow();
        return w != nullptr && w->levelDigits() == "2" && w->getHasClaimableGift();
    })) << "the VIP page and the gift list";
    still(30);
    shot("vip-level");

    // The privilege grid: nine services, two locked.
    ASSERT_TRUE(play->tap("tq", vipWindow()));
    ASSERT_TRUE(answered([] {
        quorvel::QVVipPrivilege* page = quorvel::QVVipPrivilege::getCurrent();
        return page != nullptr && page->getCells().size() == 9;
    })) << "the privilege grid";
    still(30);
    shot("vip-privileges");

    // A locked one (purchase orders, VIP 3) offers the top-up; cancelled.
    ASSERT_TRUE(play->tap("kuang0", quorvel::QVVipPrivilege::getCurrent()->getCells().at(3)));
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() != nullptr; }, 60)) << "the locked privilege's pop-up";
    still(20);
    shot("vip-locked");
    ASSERT_TRUE(play->tap("but2", shownPopUp()));
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() == nullptr; }, 60));

    // Back to the level page, then the gift bag: the Silver bag claimed.
    ASSERT_TRUE(play->tap("vip", quorvel::QVVipPrivilege::getCurrent()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::QVVipPrivilege::getCurrent() == nullptr; }, 60));
    still(10);
    ASSERT_TRUE(play->tap("lq", vipWindow()));
    ASSERT_TRUE(answered([] {
        quorvel::QVVipGiftBag* bag = quorvel::QVVipGiftBag::getCurrent();
        return bag != nullptr && bag->getRows().size() == 3;
    })) << "the gift list";
    still(20);
    ASSERT_TRUE(play->tap("b1", quorvel::QVVipGiftBag::getCurrent()->getRows().at(1)));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::vip::kTakeGift)) << "the claim";
    ASSERT_TRUE(answered([] { return PlaySession::noticeText() == "Gift claimed. Look in your bag."; }))
        << PlaySession::noticeText();
    still(20);
    shot("vip-gift-claimed");

    // The bag's close asks for the list again: nothing is left to claim.
    ASSERT_TRUE(play->tap("close", quorvel::QVVipGiftBag::getCurrent()));
    ASSERT_TRUE(answered([] {
        return quorvel::QVVipGiftBag::getCurrent() == nullptr && vipWindow() != nullptr &&
               !vipWindow()->getHasClaimableGift();
    })) << "the gift button brought up to date";
    ASSERT_TRUE(play->tap("close", vipWindow()));
    ASSERT_TRUE(play->runUntil([] { return vipWindow() == nullptr; }, 60)) << "the VIP window closed";
    if (hudWindow() != nullptr) {
        ASSERT_TRUE(play->tap("close", hudWindow()));
        ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the main menu closed";
    }
    still(20);

    // The strip's first top-up icon: the offer with its countdown.
    ASSERT_TRUE(play->tap("scrk"));
    ASSERT_TRUE(answered([] {
        quorvel::FirstRecharge* w = quorvel::FirstRecharge::getCurrent();
        return w != nullptr && w->getInfo() != nullptr && w->getCountdownLabel() != nullptr &&
               !w->getCountdownLabel()->getText().empty();
    })) << "the offer and its countdown";
    still(30);
    shot("vip-first-offer");
    // The reward's button describes the reward: its item pop-up comes, in
    // place of a wait that runs out.
    ASSERT_TRUE(play->tap("b2", quorvel::FirstRecharge::getCurrent()));
    ASSERT_TRUE(answered([] {
        auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudWindow());
        return popup != nullptr && popup->getDetail() != nullptr && popup->getDetail()->name == "Silver bag" && idle();
    })) << "the reward's pop-up; told: " << PlaySession::noticeText();
    still(20);
    play->screenshot("vip-first-offer-reward.png");
    // Its own close goes back to the offer (Escape would close the whole chain).
    ASSERT_TRUE(play->tap("close", hudWindow()));
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == quorvel::FirstRecharge::getCurrent(); }, 60))
        << "the pop-up closed over the offer";
    still(20);
    ASSERT_TRUE(play->tap("close", quorvel::FirstRecharge::getCurrent()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::FirstRecharge::getCurrent() == nullptr; }, 60));
    still(20);
}

}  // namespace
