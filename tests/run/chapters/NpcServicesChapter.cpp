// The play-through's chapter: Merchant Hale's shop, then Broker Ivo's
// auction market, purchase orders and coin exchange, each from the NPC's
// dialog.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/features/npc_services/CoinExchange.h"
#include "game/features/npc_services/NpcMarket.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/features/npc_services/NpcSupply.h"
#include "game/features/npc_services/NpcTradeUI.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/net/UnitId.h"
#include "game/ui/MenuManage.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Npc.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;

// A window of class W on the NPC dialog's own stack, or null.
template <class W>
W* ownWindow() {
    return dynamic_cast<W*>(npcStackTop());
}

TEST_F(PlayThroughRunTest, TheNpcServices) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());

    // The shop behind Hale's "Shop" entry: the server's goods (two pages and
    // a buy-back page) over the bag, the first page shown.
    {
        const uint8_t haleBytes[quorvel::UnitId::kSize] = {1, 0, 0, 0, 0, 0, 0, 0};
        const quorvel::UnitId haleId(haleBytes);
        auto* hale = dynamic_cast<quorvel::Npc*>(world()->findUnit(&haleId));
        ASSERT_NE(hale, nullptr) << "Merchant Hale";
        quorvel::GameScene::getInstance()->openNpcMenu(hale);
    }
    ASSERT_TRUE(answered([] {
        quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
        return menu != nullptr && menu->isWindowBuilt() && menu->findEntryButton("Shop") != nullptr;
    })) << "Hale's dialog";
    play->tapAt(PlaySession::viewPointOf(quorvel::NpcMenu::getInstance()->findEntryButton("Shop")));
    const std::string goods =
        R"({"do": "success", "type": "0x2601", "body": [{"u8": 3},)"
        R"( {"str": "Arms"}, {"u32": 1}, {"u8": 2},)"
        R"( {"u8": 0}, {"u16": 0}, {"u8": 0}, {"u32": 1201}, {"hex": "3d00000000000007"}, {"u16": 1},)"
        R"( {"str": "Ember Blade"}, {"u8": 1}, {"u8": 0}, {"u8": 5}, {"u16": 1}, {"u16": 0}, {"u16": 0},)"
        R"( {"u32": 0}, {"u32": 0}, {"u16": 0}, {"u32": 10}, {"u16": 0}, {"u8": 1},)"
        R"( {"u8": 2}, {"u16": 0}, {"u8": 0}, {"u32": 5001}, {"hex": "4f00000000000007"}, {"u16": 20},)"
        R"( {"str": "Ruby"}, {"u8": 3}, {"u8": 0}, {"u8": 3}, {"u16": 3}, {"u16": 0}, {"u16": 0},)"
        R"( {"u32": 0}, {"u32": 0}, {"u16": 0}, {"u32": 10}, {"u16": 0}, {"u8": 1},)"
        R"( {"str": "Potions"}, {"u32": 2}, {"u8": 0}, {"str": "Buy back"}, {"u32": 3}, {"u8": 0},)"
        R"( {"u8": 0}]})";
    ASSERT_TRUE(play->gameServer()->act(goods));
    ASSERT_TRUE(answered([] {
        quorvel::NpcTradeUI* shop = quorvel::NpcTradeUI::getInstance();
        return shop != nullptr && shop->getBuiltPageCount() == 3;
    })) << "the shop of the goods";
    still(30);
    shot("10q-npc-shop");
    ASSERT_TRUE(play->tap("close", quorvel::NpcTradeUI::getInstance()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::NpcTradeUI::getInstance() == nullptr; }, 60)) << "the shop closed";
    ASSERT_TRUE(play->tap("close", quorvel::NpcMenu::getInstance()));
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the dialog closed";
    still(30);

    // The auction market from Broker Ivo's dialog: its listings, then closed
    // again.
    {
        auto* broker = dynamic_cast<quorvel::Npc*>(world()->findNearestByTemplate(5003));
        ASSERT_NE(broker, nullptr) << "the broker";
        quorvel::GameScene::getInstance()->openNpcMenu(broker);
    }
    ASSERT_TRUE(answered([] {
        quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
        return menu != nullptr && menu->isWindowBuilt();
    })) << "the broker's dialog";
    ASSERT_TRUE(play->tap("Auction house", quorvel::NpcMenu::getInstance()));
    ASSERT_TRUE(answered([] {
        quorvel::NpcMarket* market = ownWindow<quorvel::NpcMarket>();
        return market != nullptr && market->getListingCount() == 3 && !market->getConfig().categories.empty();
    })) << "the market's listings and configuration";
    still(30);
    shot("10r-auction");
    ASSERT_TRUE(play->tap("close", ownWindow<quorvel::NpcMarket>()->getFrame()));
    ASSERT_TRUE(play->runUntil([] { return ownWindow<quorvel::NpcMarket>() == nullptr; }, 60)) << "the market closed";
    // The broker's purchase orders and coin exchange, each opened from the
    // same dialog and closed again.
    ASSERT_TRUE(play->tap("Purchase orders", quorvel::NpcMenu::getInstance()));
    ASSERT_TRUE(answered([] {
        auto* orders = ownWindow<quorvel::NpcSupply>();
        return orders != nullptr && orders->getOrderCount() == 3 && orders->getCategoryCount() == 2;
    })) << "the orders and their categories";
    still(30);
    shot("10t-supply");
    ASSERT_TRUE(play->tap("close", ownWindow<quorvel::NpcSupply>()->getFrame()));
    ASSERT_TRUE(play->runUntil([] { return ownWindow<quorvel::NpcSupply>() == nullptr; }, 60)) << "orders closed";
    ASSERT_TRUE(play->tap("Coin exchange", quorvel::NpcMenu::getInstance()));
    ASSERT_TRUE(answered([] {
        auto* coins = ownWindow<quorvel::CoinExchange>();
        return coins != nullptr && coins->getOfferCount() == 3 && coins->getMaxOwnOffers() == 3;
    })) << "the coin offers and the limits";
    still(30);
    shot("10t1-coin-exchange");
    ASSERT_TRUE(play->tap("close", ownWindow<quorvel::CoinExchange>()->getFrame()));
    ASSERT_TRUE(play->runUntil([] { return ownWindow<quorvel::CoinExchange>() == nullptr; }, 60)) << "coins closed";
    ASSERT_TRUE(play->tap("close", quorvel::NpcMenu::getInstance()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::NpcMenu::getInstance() == nullptr && hudWindow() == nullptr; }, 60))
        << "the dialog closed";
    still(30);
}

}  // namespace
