// The play-through's chapter: Merchant Hale's shop, his teleport list (the
// road refused) and his question topic walked to its final answer, then
// Broker Ivo's auction market, purchase orders and coin exchange, each from
// the NPC's dialog. A second chapter, in the bag's world (three rubies):
// two rubies go to Rowan's ruby order on the supply pop-up's keypad, and
// the order list, the bag and the gold show it; then the player's own ruby
// order is cancelled on MY ORDERS, the list one order shorter and what it
// still wanted back in the gold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/UserData.h"
#include "game/features/items/ItemAction.h"
#include "game/features/npc_services/CoinExchange.h"
#include "game/features/npc_services/NpcMarket.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/features/npc_services/NpcQuestion.h"
#include "game/features/npc_services/NpcSupply.h"
#include "game/features/npc_services/NpcTradeUI.h"
#include "game/features/npc_services/NpcTransfer.h"
#include "game/net/NpcTransferListResponse.h"
#include "game/net/NpcTransferResponse.h"
#include "game/net/Pack.h"
#include "game/net/UnitId.h"
#include "game/ui/MenuManage.h"
#include "game/ui/NumInput.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/NpcDialogSupport.h"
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

// A child of the open NPC dialog of class C (the teleport list and the
// question dialog stand over its hidden window), or null.
template <class C>
C* dialogChild() {
    quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
    if (menu == nullptr) return nullptr;
    sg2d::SGArray* children = menu->getChildren();
    for (uint32_t i = 0; children != nullptr && i < children->count(); ++i) {
        if (auto* c = dynamic_cast<C*>(children->objectAtIndex(i))) return c;
    }
    return nullptr;
}

// The button of a dialog's list row, by the row's place in the list.
qv_uiedit::UEComponent* rowButton(ui::UESurfaceNode* surface, int index) {
    qv_uiedit::UEComponent* row = quorvel::npcdialog::entryRow(surface, index + quorvel::npcdialog::kRowTagBase);
    return row != nullptr ? row->findChildByName("question", true) : nullptr;
}

// How far the coin of a teleport row stands below its price (view pixels,
// the middles of what is drawn: the gold disc, the white digits).
float coinBelowPrice(const Picture& frame, int row) {
    qv_uiedit::UEComponent* button = rowButton(dialogChild<quorvel::NpcTransfer>()->getSurface(), row);
    if (button == nullptr) return 1000;
    const sg2d::SGPoint a = PlaySession::viewPointOf(button, 0, 0), b = PlaySession::viewPointOf(button, 1, 1);
    const float left = std::min(a.x, b.x), top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    // The row's 420 design pixels: the coin from 230, the price from 270.
    const float unit = std::abs(b.x - a.x) / 420.0f;
    const auto gold = [](const uint8_t* c) { return c[0] > 180 && c[1] > 140 && c[2] < 140; };
    const InkBox coin = inkIn(frame, int(left + 226 * unit), int(top), int(left + 266 * unit), int(bottom), gold);
    const InkBox price = inkIn(frame, int(left + 268 * unit), int(top), int(left + 370 * unit), int(bottom), whiteInk);
    if (!coin.found || !price.found) return 1000;
    return coin.middleY() - price.middleY();
}

std::string notice() {
    quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
    quorvel::TextShow* line = top != nullptr ? top->getMessageLine() : nullptr;
    return line != nullptr ? line->getPlainText() : "";
}

// The question dialog shows the reply's question of that index with its
// answer rows.
bool questionShown(int index, int answers) {
    auto* q = dialogChild<quorvel::NpcQuestion>();
    return q != nullptr && q->getShownQuestion() == index && q->getAnswerRowCount() == answers;
}

bool dialogShown() {
    quorvel::NpcMenu* menu = quorvel::NpcMenu::getInstance();
    return menu != nullptr && menu->isWindowBuilt() && menu->findEntryButton("Teleport") != nullptr &&
           shown(menu->findEntryButton("Teleport"));
}

// The visible component of that name and tag under the node, or null.
qv_uiedit::UEComponent* taggedRow(sg2d::SGNode* node, const std::string& name, int tag) {
    auto* c = dynamic_cast<qv_uiedit::UEComponent*>(node);
    if (c != nullptr && c->isVisible() && c->getName() == name && c->getTag() == tag) return c;
    sg2d::SGArray* children = node != nullptr ? node->getChildren() : nullptr;
    for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
        if (auto* found = taggedRow(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)), name, tag)) return found;
    }
    return nullptr;
}

// A filter button's caption on the market's listing page.
std::string filterCaption(quorvel::NpcMarket* market, const char* name) {
    ui::UEPToggleButton* b = market->getListingPage()->findToggleButton(name);
    return b != nullptr ? b->getText() : std::string("(none)");
}

TEST_F(PlayThroughRunTest, TheNpcServices) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());

    // The shop behind Hale's "Shop" entry: the server's goods (two pages and
    // a buy-back page) over the bag, the first page shown.
    ASSERT_TRUE(openNpcDialog(merchantHale(), "Shop")) << "Hale's dialog";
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

    // Hale's teleports: the harbour, the mountain pass and the duel ground
    // with their levels and costs; the mountain pass asked for below its level, the server
    // refuses the road, and the gold and the list stay as they were.
    stepName("10q1-npc-teleports");
    ASSERT_TRUE(play->runUntil(dialogShown, 60)) << "Hale's dialog again";
    const int gold = quorvel::g_userData->getGold();
    // The entries low in his list are scrolled into view first.
    const auto tapEntry = [this](const std::string& label) {
        qv_uiedit::UEComponent* button = scrolledNpcEntry(label);
        ASSERT_NE(button, nullptr) << label;
        play->frames(2);
        play->tapAt(PlaySession::viewPointOf(button));
    };
    ASSERT_NO_FATAL_FAILURE(tapEntry("Teleport"));
    ASSERT_TRUE(answered([] {
        auto* list = dialogChild<quorvel::NpcTransfer>();
        return list != nullptr && list->getList() != nullptr && list->getList()->destinations.size() == 3 &&
               rowButton(list->getSurface(), 1) != nullptr;
    })) << "the teleport list";
    still(30);
    shot("10q1-npc-teleports");
    {
        const Picture frame = play->readFrame();
        for (int row : {0, 1}) {
            EXPECT_NEAR(coinBelowPrice(frame, row), 0.0f, 1.5f) << "the coin level with its price, row " << row;
        }
    }
    const uint32_t moves = PlaySession::received(quorvel::NpcTransferResponse::kTypeField);
    play->tapAt(PlaySession::viewPointOf(rowButton(dialogChild<quorvel::NpcTransfer>()->getSurface(), 1)));
    ASSERT_TRUE(play->holdUntilReceived(quorvel::NpcTransferResponse::kTypeField, moves)) << "the mountain pass refused";
    still(30);
    EXPECT_EQ(notice(), "You must be level 30 to travel to the Highpass.");
    EXPECT_EQ(quorvel::g_userData->getGold(), gold) << "nothing paid for a refused road";
    ASSERT_NE(dialogChild<quorvel::NpcTransfer>(), nullptr) << "the list stays";
    ASSERT_TRUE(play->tap("close", dialogChild<quorvel::NpcTransfer>()));
    ASSERT_TRUE(play->runUntil([] { return dialogChild<quorvel::NpcTransfer>() == nullptr && dialogShown(); }, 60))
        << "the list closed, the dialog back";

    // His topic "The old road": the first question with its two answers,
    // "To the harbour" leads to the second, whose answer goes to the server
    // and closes the whole dialog.
    stepName("10q2-npc-question");
    ASSERT_NO_FATAL_FAILURE(tapEntry("questiontopic"));
    ASSERT_TRUE(answered([] { return questionShown(0, 2); })) << "the first question";
    still(30);
    shot("10q2-npc-question");
    play->tapAt(PlaySession::viewPointOf(rowButton(dialogChild<quorvel::NpcQuestion>()->getSurface(), 0)));
    ASSERT_TRUE(play->runUntil([] { return questionShown(1, 1); }, 60)) << "the second question";
    still(30);
    shot("10q3-npc-question-next");
    const uint32_t answers = PlaySession::received(quorvel::NpcQuestion::kAnswerReply);
    play->tapAt(PlaySession::viewPointOf(rowButton(dialogChild<quorvel::NpcQuestion>()->getSurface(), 0)));
    ASSERT_TRUE(play->holdUntilReceived(quorvel::NpcQuestion::kAnswerReply, answers)) << "the final answer taken";
    ASSERT_TRUE(play->runUntil([] { return quorvel::NpcMenu::getInstance() == nullptr && hudWindow() == nullptr; }, 60))
        << "the dialog closed by the answer";
    still(30);

    // The auction market from Broker Ivo's dialog: its listings, then closed
    // again.
    ASSERT_TRUE(openNpcDialog(dynamic_cast<quorvel::Npc*>(world()->findNearestByTemplate(5003))))
        << "the broker's dialog";
    ASSERT_TRUE(play->tap("Auction house", quorvel::NpcMenu::getInstance()));
    ASSERT_TRUE(answered([] {
        quorvel::NpcMarket* market = ownWindow<quorvel::NpcMarket>();
        return market != nullptr && market->getListingCount() == 3 && !market->getConfig().categories.empty();
    })) << "the market's listings and configuration";
    still(30);
    shot("10r-auction");

    // The category filter's drop-down: the configuration's two categories;
    // Potions chosen names the filter and sets the sub-category and level
    // filters back to their captions.
    quorvel::NpcMarket* market = ownWindow<quorvel::NpcMarket>();
    ASSERT_TRUE(play->tap("bt1", market->getListingPage())) << "the category filter";
    ASSERT_TRUE(answered([market] { return shown(market->getFilterList()); })) << "its drop-down";
    qv_uiedit::UEComponent* potions = taggedRow(market->getFilterList(), "pindao", 1);
    ASSERT_NE(potions, nullptr) << "a second row";
    still(20);
    shot("10r1-auction-filter");
    const std::string subCaption = filterCaption(market, "bt2"), levelCaption = filterCaption(market, "bt3");
    play->tapAt(PlaySession::viewPointOf(potions));
    ASSERT_TRUE(answered([market] { return !shown(market->getFilterList()); })) << "the drop-down closed";
    EXPECT_EQ(filterCaption(market, "bt1"), market->getConfig().categories.at(1).name);
    EXPECT_EQ(filterCaption(market, "bt1"), "Potions");
    EXPECT_EQ(filterCaption(market, "bt2"), subCaption);
    EXPECT_EQ(filterCaption(market, "bt3"), levelCaption);
    // SEARCH: the potions alone, on one page.
    ASSERT_TRUE(play->tap("bt4", market->getListingPage())) << "SEARCH";
    ASSERT_TRUE(answered([market] { return market->isSearching() && market->getListingCount() == 2; }))
        << "the potions' listings";
    EXPECT_EQ(market->getListingPageCount(), 1u);
    still(30);
    shot("10r2-auction-potions");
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

constexpr int kSupplyBroker = 5003;
constexpr uint32_t kSupplyRuby = 5001;

quorvel::NpcSupply* supplyWindow() { return dynamic_cast<quorvel::NpcSupply*>(npcStackTop()); }

// Row i of an order list, or null.
qv_uiedit::UEComponent* supplyRow(qv::UIScrollView* list, int i) {
    return list != nullptr ? dynamic_cast<qv_uiedit::UEComponent*>(list->getContentByTag(i)) : nullptr;
}

// A label of row i ("e1" the item, "g1" the count wanted), or "".
std::string supplyRowLabel(qv::UIScrollView* list, int i, const char* label) {
    qv_uiedit::UEComponent* row = supplyRow(list, i);
    auto* l = row != nullptr ? dynamic_cast<ui::UEPLabel*>(row->findChildByName(label, true)) : nullptr;
    return l != nullptr ? l->getText() : std::string();
}

uint32_t heldRubies() {
    quorvel::Pack* bag = quorvel::g_userData->getPack1Items();
    return bag != nullptr ? bag->countByTemplateId(kSupplyRuby) : 0;
}

int heldGold() { return quorvel::g_userData->getGold(); }

bool toldOnTop(const std::string& text) { return quorvel::TopMessage::getInstance()->getMessageTimeLeft(text) > 0; }

TEST_F(PlayThroughRunTest, ThePurchaseOrdersKeepASupplyAndACancel) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--bag " + std::string(kRoadWorldFlags)));
    ASSERT_TRUE(openNpcDialog(dynamic_cast<quorvel::Npc*>(world()->findNearestByTemplate(kSupplyBroker))))
        << "the broker's dialog";
    ASSERT_TRUE(play->tap("Purchase orders", quorvel::NpcMenu::getInstance()));
    ASSERT_TRUE(answered([] { return supplyWindow() != nullptr && supplyWindow()->getOrderCount() == 3 && idle(); }))
        << "Rowan's orders";
    ASSERT_EQ(supplyRowLabel(supplyWindow()->getOrderScroll(), 0, "e1"), "Ruby");
    ASSERT_EQ(supplyRowLabel(supplyWindow()->getOrderScroll(), 0, "g1"), "20");
    ASSERT_EQ(heldRubies(), 3u);
    const int before = heldGold();

    // Two rubies for Rowan's: the pop-up's supply, two on its keypad.
    stepName("supply-supplied");
    play->tapAt(PlaySession::viewPointOf(supplyRow(supplyWindow()->getOrderScroll(), 0)));
    ASSERT_TRUE(answered([] { return popupAction(int(quorvel::ItemAction::kSupplyDeliver)) != nullptr && idle(); }))
        << "the supply pop-up";
    still(20);
    play->tapAt(PlaySession::viewPointOf(popupAction(int(quorvel::ItemAction::kSupplyDeliver))));
    ASSERT_TRUE(play->runUntil([] { return top<quorvel::NumInput>() != nullptr; }, 60)) << "the keypad";
    ASSERT_TRUE(play->tap("2", hudWindow()));
    ASSERT_TRUE(play->tap("enter", hudWindow()));
    ASSERT_TRUE(play->waitForPacket(0x401c)) << "the supply sent";
    ASSERT_TRUE(answered([before] {
        return supplyRowLabel(supplyWindow()->getOrderScroll(), 0, "g1") == "18" && heldGold() == before + 300 &&
               heldRubies() == 1;
    })) << "the order wants two less, the rubies left the bag, their 300 gold came";
    EXPECT_TRUE(toldOnTop("Thank you for the supply."));
    EXPECT_EQ(supplyWindow()->getOrderCount(), 3u);
    still(20);
    shot("supply-supplied");

    // The own ruby order (20 at 150) cancelled: 3000 gold back.
    stepName("supply-cancelled");
    ASSERT_TRUE(play->tap("title2", supplyWindow()->getFrame())) << "MY ORDERS";
    ASSERT_TRUE(answered([] { return supplyRowLabel(supplyWindow()->getOwnScroll(), 1, "e1") == "Plain Coat" && idle(); }))
        << "the own orders";
    ASSERT_EQ(supplyRowLabel(supplyWindow()->getOwnScroll(), 0, "e1"), "Ruby");
    play->tapAt(PlaySession::viewPointOf(supplyRow(supplyWindow()->getOwnScroll(), 0)));
    ASSERT_TRUE(answered([] { return popupAction(int(quorvel::ItemAction::kCancelOrder)) != nullptr && idle(); }))
        << "the cancel pop-up";
    still(20);
    play->tapAt(PlaySession::viewPointOf(popupAction(int(quorvel::ItemAction::kCancelOrder))));
    ASSERT_TRUE(play->runUntil([] { return settledPopUp() != nullptr; }, 60)) << "asked first";
    play->tapAt(PlaySession::viewPointOf(settledPopUp()->getOkButton()));
    ASSERT_TRUE(play->waitForPacket(0x401a)) << "the cancel sent";
    ASSERT_TRUE(answered([before] {
        qv::UIScrollView* own = supplyWindow()->getOwnScroll();
        return supplyRowLabel(own, 0, "e1") == "Plain Coat" && supplyRow(own, 1) == nullptr &&
               heldGold() == before + 300 + 3000;
    })) << "the order gone, what it wanted back in the gold";
    ui::UEPLabel* shownGold = supplyWindow()->getOwnPage()->findLabel("m2");
    ASSERT_NE(shownGold, nullptr);
    EXPECT_EQ(shownGold->getText(), std::to_string(before + 3300)) << "the page's gold";
    still(20);
    shot("supply-cancelled");

    ASSERT_TRUE(play->tap("close", supplyWindow()->getFrame()));
    ASSERT_TRUE(play->runUntil([] { return supplyWindow() == nullptr; }, 60)) << "orders closed";
}

}  // namespace
