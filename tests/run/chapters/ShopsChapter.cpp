// The play-through's chapter: the cash shop from the main menu, the mystery
// shop from the notice's strip icon (an offer's detail from its icon), and
// the players nearby in the social frame.
#include <gtest/gtest.h>

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/LoginScene.h"
#include "game/core/UserData.h"
#include "game/features/items/ItemAction.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/npc_services/MysteryShop.h"
#include "game/features/npc_services/SendInput.h"
#include "game/features/npc_services/Shopping.h"
#include "game/features/npc_services/ShoppingItemList.h"
#include "game/features/social/CNEAR.h"
#include "game/features/social/FriendListUI.h"
#include "game/net/MessageTypes.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/RowParts.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/NumInput.h"
#include "engine/quorvelsoft/ui/SimpleTextInput.h"
#include "game/ui/UEPTextInput.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/WorldRunSupport.h"

namespace {

using namespace runtest;

bool shopGoodsShown() {
    auto* shop = dynamic_cast<quorvel::Shopping*>(hudWindow());
    quorvel::ShoppingItemList* list = shop != nullptr ? shop->getItemList() : nullptr;
    return list != nullptr && list->getHotGoods() != nullptr && list->getPageGoods() != nullptr;
}

TEST_F(PlayThroughRunTest, TheShopsAndThePlayersNearby) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--friends " + std::string(kRoadWorldFlags)));

    // The cash shop from the main menu's entry 7: its tabs, hot goods and
    // first page, then closed again with the menu under it.
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("7"));
    ASSERT_TRUE(answered(shopGoodsShown)) << "the shop's goods";
    still(30);
    shot("10u-cash-shop");

    ASSERT_TRUE(play->tap("close", hudWindow()));
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::Shopping*>(hudWindow()) == nullptr; }, 60))
        << "the shop closed";
    if (hudWindow() != nullptr) {
        ASSERT_TRUE(play->tap("close", hudWindow()));
        ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the main menu closed";
    }
    still(30);

    // The mystery shop: the server's notice shows the strip's SHOP icon,
    // whose tap opens the shop with the stand-in's three offers; a notice
    // with no count takes the icon away again once the shop is closed.
    ASSERT_TRUE(play->gameServer()->act(R"({"do": "success", "type": "0x7b08", "body": [{"u8": 0}, {"u8": 1}]})"));
    ASSERT_TRUE(answered([] {
        qv_uiedit::UEComponent* icon = PlaySession::widget("smsd");
        return icon != nullptr && icon->isVisible();
    })) << "the mystery shop's icon";
    still(30);
    ASSERT_TRUE(play->tap("smsd"));
    ASSERT_TRUE(answered([] {
        auto* shop = dynamic_cast<quorvel::MysteryShop*>(hudWindow());
        return shop != nullptr && shop->getSurface() != nullptr && shop->getFreeRenewals() == 2;
    })) << "the mystery shop's offers";
    still(30);
    shot("10u1-mystery-shop");
    // The first offer's icon opens its box's detail over the shop.
    {
        auto* shop = dynamic_cast<quorvel::MysteryShop*>(hudWindow());
        auto* offer = ui::childOfKind<ui::UEPFileNode>(shop->getSurface(), "1");
        sg2d::SGNode* icon = offer != nullptr ? PlaySession::widget("2", offer) : nullptr;
        ASSERT_NE(icon, nullptr) << "the first offer's icon";
        play->tapAt(PlaySession::viewPointOf(icon));
        ASSERT_TRUE(answered([] {
            auto* detail = dynamic_cast<quorvel::ItemDetail*>(hudWindow());
            return detail != nullptr && detail->getDetail() != nullptr && detail->getDetail()->name == "Mystery Box 1";
        })) << "the offer's detail";
        still(30);
        ASSERT_TRUE(play->tap("close", hudWindow()));
        ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::MysteryShop*>(hudWindow()) != nullptr; }, 60))
            << "back at the shop";
    }
    ASSERT_TRUE(play->tap("close", hudWindow()));
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the mystery shop closed";
    // The icon announces the offers until they are seen: the close takes it
    // away, and a notice that does not reset it (as each arrival's) leaves
    // it away; one that resets it brings it back.
    const auto iconShown = [] {
        qv_uiedit::UEComponent* icon = PlaySession::widget("smsd");
        return icon != nullptr && icon->isVisible();
    };
    EXPECT_FALSE(iconShown()) << "the icon gone with the close";
    ASSERT_TRUE(play->gameServer()->act(R"({"do": "success", "type": "0x7b08", "body": [{"u8": 0}, {"u8": 2}]})"));
    ASSERT_TRUE(answered([] { return quorvel::g_userData->getBadgeByteCount(quorvel::msg::kBadge7b08) == 2; }))
        << "the notice taken";
    EXPECT_FALSE(iconShown()) << "seen offers are not announced again";
    ASSERT_TRUE(play->gameServer()->act(R"({"do": "success", "type": "0x7b08", "body": [{"u8": 1}, {"u8": 1}]})"));
    ASSERT_TRUE(answered(iconShown)) << "a reset notice announces the offers again";
    ASSERT_TRUE(play->gameServer()->act(R"({"do": "success", "type": "0x7b08", "body": [{"u8": 0}, {"u8": 0}]})"));
    ASSERT_TRUE(answered([&] { return !iconShown(); })) << "the icon gone";
    still(30);

    // The players nearby: the main menu's social entry opens the social
    // frame, whose nearby tab lists the player the map shows: Rowan, of
    // another nation, with his badges.
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("4"));
    // The frame opens on its mail tab, whose inbox is answered first.
    ASSERT_TRUE(answered([] { return frameWindow() != nullptr; })) << "the social frame";
    ASSERT_TRUE(play->tap("fujin", frameWindow()));
    ASSERT_TRUE(answered([] {
        auto* page = dynamic_cast<quorvel::CNEAR*>(framePage());
        return page != nullptr && page->getPlayers().size() == 1 && page->getPlayers()[0].name == "Rowan";
    })) << "the players on the map";
    still(60);
    shot("10s-nearby");
    ASSERT_NO_FATAL_FAILURE(closeFrameAndMenu("the social frame"));
    still(30);

    // The cash shop again for a gift.
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("7"));
    ASSERT_TRUE(answered(shopGoodsShown)) << "the shop's goods";
    still(30);
    // The Star Cape's pop-up (the first hot goods) offers a gift: its
    // dialog prices the count from the keypad at the cape's 240 diamonds.
    // Three are more than the 444 diamonds: refused, the count kept; one
    // is sent, and the shop's balance and the wallet are 240 less.
    const auto shop = [] { return dynamic_cast<quorvel::Shopping*>(hudWindow()); };
    const auto gift = [] { return top<quorvel::SendInput>(); };
    const auto label = [gift](const char* name) { return gift()->getSurface()->findLabel(name)->getText(); };
    const int diamonds = quorvel::g_userData->getDiamond();
    ASSERT_TRUE(play->tap("1", PlaySession::widget("goods1", shop()))) << "the first hot goods";
    ASSERT_TRUE(answered([] {
        auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudWindow());
        return popup != nullptr && popup->getDetail() != nullptr && popup->getDetail()->name == "Star Cape";
    })) << "the cape's pop-up";
    still(20);
    qv_uiedit::UEComponent* giveButton = popupAction(int(quorvel::ItemAction::kGift));
    ASSERT_NE(giveButton, nullptr) << "the pop-up offers a gift";
    play->tapAt(PlaySession::viewPointOf(giveButton));
    ASSERT_TRUE(answered([gift] { return gift() != nullptr && gift()->isVisible(); })) << "the gift dialog";
    EXPECT_EQ(label("wpmz"), "Star Cape");
    EXPECT_EQ(label("sxfsz"), "240") << "one cape's price";
    const auto count = [this, gift](const char* digit) {
        ASSERT_TRUE(play->tap("jszjsr", gift())) << "the count";
        ASSERT_TRUE(answered([] { return topOf<quorvel::NumInput>() != nullptr; })) << "the keypad";
        ASSERT_TRUE(play->tap(digit, topOf<quorvel::NumInput>()));
        ASSERT_TRUE(play->tap("enter", topOf<quorvel::NumInput>()));
        ASSERT_TRUE(answered([] { return topOf<quorvel::NumInput>() == nullptr; })) << "the keypad closed";
    };
    ASSERT_NO_FATAL_FAILURE(count("3"));
    EXPECT_EQ(label("sxfsz"), "720") << "three capes' price";
    // FRIENDS: the list to pick the friend from; its own close gives the pick
    // up and brings the gift dialog back, a row hands the name over.
    quorvel::SendInput* dialog = gift();
    const auto recipient = [dialog] {
        return dialog->getSurface()->findTextInput("jsslsr")->getTextInput()->getText();
    };
    const auto friendList = [this, dialog] {
        ASSERT_TRUE(play->tap("insert", dialog)) << "FRIENDS";
        ASSERT_TRUE(answered([] {
            auto* list = top<quorvel::FriendListUI>();
            return list != nullptr && !list->getRows().empty();
        })) << "the friend list";
        still(20);
    };
    ASSERT_NO_FATAL_FAILURE(friendList());
    shot("10u2a-gift-friends");
    ASSERT_TRUE(play->tap("close", top<quorvel::FriendListUI>())) << "the list's close";
    ASSERT_TRUE(answered([dialog] { return hudWindow() == dialog && dialog->isVisible(); })) << "the gift dialog back";
    EXPECT_EQ(recipient(), "");
    ASSERT_NO_FATAL_FAILURE(friendList());
    play->tapAt(PlaySession::viewPointOf(top<quorvel::FriendListUI>()->getRows()[0]));
    ASSERT_TRUE(answered([dialog] { return hudWindow() == dialog && dialog->isVisible(); })) << "Rowan picked";
    EXPECT_EQ(recipient(), "Rowan");
    still(20);
    shot("10u2-gift");
    ASSERT_TRUE(play->tap("bt4", gift())) << "SEND";
    ASSERT_TRUE(answered([] { return PlaySession::noticeText() == "Not enough diamonds."; })) << "refused";
    ASSERT_NE(gift(), nullptr) << "the dialog kept for another try";
    EXPECT_EQ(quorvel::g_userData->getDiamond(), diamonds);
    ASSERT_NO_FATAL_FAILURE(count("1"));
    EXPECT_EQ(label("sxfsz"), "240");
    ASSERT_TRUE(play->tap("bt4", gift())) << "SEND";
    ASSERT_TRUE(answered([gift, diamonds] {
        return gift() == nullptr && quorvel::g_userData->getDiamond() == diamonds - 240;
    })) << "the gift sent and paid";
    if (dynamic_cast<quorvel::ItemDetail*>(hudWindow()) != nullptr) {
        ASSERT_TRUE(play->tap("close", hudWindow()));
        ASSERT_TRUE(play->runUntil([shop] { return shop() != nullptr; }, 60)) << "the pop-up closed";
    }
    still(20);
    EXPECT_EQ(shop()->getSurface()->findLabel("balanceshow")->getText(), std::to_string(diamonds - 240))
        << "the shop's balance";
    shot("10u3-gift-sent");
    ASSERT_TRUE(play->tap("close", hudWindow()));
    ASSERT_TRUE(play->runUntil([shop] { return shop() == nullptr; }, 60)) << "the shop closed";

    // The offers seen were this account's: logged out and in as sample2 on
    // the same client, a notice without a reset shows sample2 the icon.
    ASSERT_TRUE(play->gameServer()->act(R"({"do": "success", "type": "0x7b08", "body": [{"u8": 0}, {"u8": 1}]})"));
    ASSERT_TRUE(answered([] { return quorvel::g_userData->getBadgeByteCount(quorvel::msg::kBadge7b08) == 1; }))
        << "the notice taken";
    ASSERT_TRUE(play->tap("smsd"));
    ASSERT_TRUE(answered([] { return dynamic_cast<quorvel::MysteryShop*>(hudWindow()) != nullptr; }))
        << "the mystery shop";
    ASSERT_TRUE(play->tap("close", hudWindow()));
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the mystery shop closed";
    ASSERT_TRUE(quorvel::g_userData->isNoticeSuppressed(1)) << "the offers seen";
    ASSERT_NO_FATAL_FAILURE(logInAgainAs("sample2", "secret2"));
    still(30);
    ASSERT_TRUE(play->gameServer()->act(R"({"do": "success", "type": "0x7b08", "body": [{"u8": 0}, {"u8": 1}]})"));
    ASSERT_TRUE(answered(iconShown)) << "sample2's offers announced";
}

}  // namespace
