// The play-through's chapter: the top-up window from the cash shop's TOP UP
// button (the main menu's entry 7), its card tab filled with the stand-in's
// cards, a card the stand-in does not know refused in red, and an amount
// order answered with its notice. No money moves.
#include <gtest/gtest.h>

#include <string>

#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "game/features/npc_services/Shopping.h"
#include "game/features/payment/CardRecharge.h"
#include "game/features/payment/RechargeInput.h"
#include "game/net/RechargeMessages.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPTextInput.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;

quorvel::CardRecharge* topUp() { return dynamic_cast<quorvel::CardRecharge*>(hudWindow()); }

quorvel::RechargeInput* cardEntry() {
    quorvel::CardRecharge* w = topUp();
    return w != nullptr ? dynamic_cast<quorvel::RechargeInput*>(w->getChildStack()->getCurrentMenu()) : nullptr;
}

TEST_F(PlayThroughRunTest, TheTopUpWindowFromTheCashShop) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--payment " + std::string(kRoadWorldFlags)));

    // The cash shop's TOP UP opens the window over it; the stand-in's cards
    // fill the first tab under the VIP header.
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("7"));
    ASSERT_TRUE(answered([] { return dynamic_cast<quorvel::Shopping*>(hudWindow()) != nullptr; })) << "the cash shop";
    still(30);
    ASSERT_TRUE(play->tap("payshowarea", hudWindow()));
    ASSERT_TRUE(answered([] {
        quorvel::CardRecharge* w = topUp();
        return w != nullptr && w->getRows(0).size() == 3 && w->getCurrentTab() == 0;
    })) << "the stand-in's cards";
    still(30);
    shot("payment-cards");

    // A card the stand-in does not know: the entry filled, confirmed, and
    // refused in red; the entry goes.
    ASSERT_TRUE(play->tap("listBt1", topUp()));
    ASSERT_TRUE(answered([] { return cardEntry() != nullptr; })) << "the card entry";
    still(20);
    ASSERT_NO_FATAL_FAILURE(retype("sr1", "1234567890"));
    ASSERT_NO_FATAL_FAILURE(retype("sr2", "1111"));
    // The card's password is a secret: the field shows stars, never the digits.
    ASSERT_TRUE(cardEntry()->getSurface()->findTextInput("sr2")->getTextInput()->isSecureEntry());
    still(20);
    shot("payment-card-filled");
    ASSERT_TRUE(play->tap("b1", cardEntry()));
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() != nullptr; }, 60)) << "the confirmation";
    still(10);
    ASSERT_TRUE(play->tap("but1", shownPopUp()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::recharge::kCardOrder)) << "the card order";
    ASSERT_TRUE(answered([] { return cardEntry() == nullptr && !PlaySession::noticeText().empty(); }))
        << "the refusal";
    still(20);
    EXPECT_EQ(PlaySession::noticeText(), "This card was not accepted. Check its number and password.");
    shot("payment-card-refused");

    // An amount order of the bank tab: its notice, the window stays.
    ASSERT_TRUE(play->tap("b4", topUp()));
    still(10);
    ASSERT_TRUE(play->tap("bt_money2", topUp()));
    ASSERT_TRUE(play->waitForPacket(quorvel::msg::recharge::kOrderB)) << "the amount order";
    ASSERT_TRUE(answered([] { return PlaySession::noticeText() == "Your order was placed. No money moves on this server."; }))
        << PlaySession::noticeText();
    still(20);
    shot("payment-amount");

    // Closed again, the cash shop under it, then the shop and the menu.
    ASSERT_TRUE(play->tap("close", topUp()));
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::Shopping*>(hudWindow()) != nullptr; }, 60))
        << "back in the cash shop";
    ASSERT_TRUE(play->tap("close", hudWindow()));
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::Shopping*>(hudWindow()) == nullptr; }, 60));
    if (hudWindow() != nullptr) {
        ASSERT_TRUE(play->tap("close", hudWindow()));
        ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the main menu closed";
    }
    still(30);
}

}  // namespace
