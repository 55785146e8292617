// The play-through's chapter: the cash shop from the main menu, the mystery
// shop from the notice's strip icon, and the players nearby in the social
// frame.
#include <gtest/gtest.h>

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/npc_services/MysteryShop.h"
#include "game/features/npc_services/Shopping.h"
#include "game/features/npc_services/ShoppingItemList.h"
#include "game/features/social/CNEAR.h"
#include "game/ui/ChildMenuUI.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;

TEST_F(PlayThroughRunTest, TheShopsAndThePlayersNearby) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());

    // The cash shop from the main menu's entry 7: its tabs, hot goods and
    // first page, then closed again with the menu under it.
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("7"));
    ASSERT_TRUE(answered([] {
        auto* shop = dynamic_cast<quorvel::Shopping*>(hudWindow());
        quorvel::ShoppingItemList* list = shop != nullptr ? shop->getItemList() : nullptr;
        return list != nullptr && list->getHotGoods() != nullptr && list->getPageGoods() != nullptr;
    })) << "the shop's goods";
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
    ASSERT_TRUE(play->tap("close", hudWindow()));
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the mystery shop closed";
    ASSERT_TRUE(play->gameServer()->act(R"({"do": "success", "type": "0x7b08", "body": [{"u8": 0}, {"u8": 0}]})"));
    ASSERT_TRUE(answered([] {
        qv_uiedit::UEComponent* icon = PlaySession::widget("smsd");
        return icon == nullptr || !icon->isVisible();
    })) << "the icon gone";
    still(30);

    // The players nearby: the main menu's social entry opens the social
    // frame, whose nearby tab lists the stand-in's three players.
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("4"));
    // The frame opens on its mail tab, whose inbox is answered first.
    ASSERT_TRUE(answered([] { return frameWindow() != nullptr; })) << "the social frame";
    ASSERT_TRUE(play->tap("fujin", frameWindow()));
    ASSERT_TRUE(answered([] {
        auto* page = dynamic_cast<quorvel::CNEAR*>(framePage());
        return page != nullptr && page->getPlayers().size() == 3;
    })) << "the players of the stand-in";
    still(60);
    shot("10s-nearby");
    ASSERT_NO_FATAL_FAILURE(closeFrameAndMenu("the social frame"));
    still(30);
}

}  // namespace
