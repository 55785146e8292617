// The NPC shop: its kinds' currency, pages and tabs, buying by drag and
// keypad, the goods list asked for and refused, the buy-back page, the
// quick sale, and the shop drawn and read back.
#include "tests/game/features/npc_services/NpcShopTestSupport.h"

#include <memory>

#include "game/features/bag/RoleBag.h"
#include "game/net/NpcShopMessages.h"
#include "game/ui/NumInput.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEEditDecode.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using quorvel::NpcTradeUI;
using shoptest::Body;

class NpcTradeTest : public shoptest::NpcShopTest {
protected:
    quorvel::NumInput* keypad() { return dynamic_cast<quorvel::NumInput*>(hudStack()->getCurrentMenu()); }
    ui::UESurfaceNode* quickSale() {
        return ui::UEEditDecode::shared()->findSurfaceByName(NpcTradeUI::kQuickSaleLayout);
    }
};

TEST_F(NpcTradeTest, EachKindShowsItsCurrencyAsksItsAmountAndShowsTheReply) {
    struct Case {
        int kind;
        const char* shownWidget;
        const char* hiddenWidget;
        uint16_t query;  // 0: none asked
        uint16_t reply;
        Body body;
        const char* label;
        const char* expected;
    };
    const Case cases[] = {
        {0, "diamondimage", "diamondimage2", 0, 0, Body(), "diamondshowed4", ""},
        {1, "zckuang", "goldimage", 0x2607, 0x2608, Body().u32(7).u32(120), "zcjf", "120"},
        {2, "diamondimage2", "diamondimage", 0x260e, 0x260f, Body().u32(880), "diamondshowed2", "880"},
        {3, "diamondimage3", "diamondimage4", 0x2611, 0x2612, Body().u32(64), "diamondshowed3", "64"},
        {4, "diamondimage4", "diamondimage3", 0, 0, Body(), "diamondshowed4", "33"},
        {5, "diamondimage", "diamondimage4", 0, 0, Body(), "diamondshowed4", ""},
        {6, "jjckuang", "goldshowed", 0x2616, 0x2617, Body().u32(3).u32(45), "jjcjf", "45"},
    };
    ASSERT_TRUE(enter());
    quorvel::g_userData->setGold(500);
    quorvel::g_userData->setCoupons(33);
    for (const Case& c : cases) {
        connect("{\"replies\": {}}");
        NpcTradeUI* shop = openShop(c.kind, twoPagesAndBuyBack());
        ASSERT_NE(shop, nullptr) << c.kind;
        ui::UESurfaceNode* s = shop->getSurface();
        EXPECT_TRUE(shown(s, c.shownWidget)) << c.kind;
        EXPECT_FALSE(shown(s, c.hiddenWidget)) << c.kind;
        EXPECT_EQ(shown(s, "huoquliquan"), c.kind == 4) << c.kind;
        std::vector<uint16_t> asked;
        for (uint16_t t : sentTypes(c.query != 0 ? 1 : 0)) {
            if (t == 0x2607 || t == 0x260e || t == 0x2611 || t == 0x2616) asked.push_back(t);
        }
        EXPECT_EQ(asked, c.query != 0 ? std::vector<uint16_t>{c.query} : std::vector<uint16_t>{}) << c.kind;
        if (c.reply != 0) {
            deliver(c.reply, c.body, 1);
            EXPECT_EQ(labelText(s, c.label), "") << c.kind << ": a refused amount changes nothing";
            deliver(c.reply, c.body);
        }
        EXPECT_EQ(labelText(s, c.label), c.expected) << c.kind;
        hudStack()->closeMenu();
        frame();
    }
    EXPECT_EQ(quorvel::g_userData->getBattlefieldPoints(), 120);
    EXPECT_EQ(quorvel::g_userData->getArenaPoints(), 45);
}

// The gold of the point shops follows every money change, the coupons only
// a change of currency 5.
TEST_F(NpcTradeTest, MoneyChangesRefreshTheShownGoldAndTheCoupons) {
    ASSERT_TRUE(enter());
    quorvel::g_userData->setGold(500);
    NpcTradeUI* points = openShop(1, twoPagesAndBuyBack());
    ASSERT_NE(points, nullptr);
    deliver(0x2608, Body().u32(7).u32(120));
    EXPECT_EQ(labelIn(points->getSurface(), "zckuang", "2"), "500");
    EXPECT_EQ(labelIn(points->getSurface(), "zckuang", "4"), "7");
    quorvel::g_userData->setGold(650);
    deliver(0x350c, Body().u8(1).u32(650));
    EXPECT_EQ(labelIn(points->getSurface(), "zckuang", "2"), "650") << "currency 1 still refreshes the visible gold";
    hudStack()->closeMenu();
    frame();

    quorvel::g_userData->setCoupons(10);
    NpcTradeUI* coupons = openShop(4, twoPagesAndBuyBack());
    ASSERT_NE(coupons, nullptr);
    quorvel::g_userData->setCoupons(12);
    deliver(0x350c, Body().u8(1).u32(0));
    EXPECT_EQ(labelText(coupons->getSurface(), "diamondshowed4"), "10");
    deliver(0x350c, Body().u8(5).u32(12));
    EXPECT_EQ(labelText(coupons->getSurface(), "diamondshowed4"), "12");
}

TEST_F(NpcTradeTest, PagesStopAtTheTabsAndShortPagesLeaveInertIcons) {
    ASSERT_TRUE(enter());
    std::vector<shoptest::PageSpec> six;
    for (uint32_t p = 0; p < 6; ++p) six.push_back({"P", p + 1, {{0, 12}}});
    six[0].goods = {{0, 12}, {1, 0}, {3, 12}};
    NpcTradeUI* shop = openShop(4, shoptest::goodsBody(six));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getBuiltPageCount(), 4) << "four tabs, six pages";
    EXPECT_EQ(shop->getCellsPerPage(), shoptest::kGoodsCells);
    EXPECT_TRUE(shown(shop->getSurface(), "page4"));
    shop->selectPage(3, nullptr);
    EXPECT_EQ(shop->getCurrentPage(), 3);
    EXPECT_TRUE(shop->getSurface()->findToggleButton("page4")->isChecked());
    EXPECT_FALSE(shop->getSurface()->findToggleButton("page1")->isChecked());
    shop->selectPage(4, nullptr);
    EXPECT_EQ(shop->getCurrentPage(), 3) << "page five has no tab and is not reachable";
    click(shop, shop->getSurface(), "page1");
    EXPECT_EQ(shop->getCurrentPage(), 0);
    // The guide finds goods by name on the shown page.
    quorvel::PropItemDisplay* found = nullptr;
    EXPECT_EQ(shop->findGoodsIcon("Goods3", &found), shop->getGoodsIcon(0, 3));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->slot, 3);
    EXPECT_EQ(shop->findGoodsIcon("Nothing", &found), nullptr);
    EXPECT_EQ(found, nullptr);

    // Cell 2 of the first page is empty: no item, a tap and a drag do nothing.
    quorvel::ItemShow* empty = shop->getGoodsIcon(0, 2);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getItemData(), nullptr);
    command(shop, empty, NpcTradeUI::kGoodsCommand, 2);
    shop->beginPurchase(empty);
    EXPECT_EQ(hudStack()->getCurrentMenu(), shop->getParent()) << "nothing opened over the shop";
    // A tap on goods opens its detail over the shop.
    command(shop, shop->getGoodsIcon(0, 1), NpcTradeUI::kGoodsCommand, 1);
    EXPECT_NE(dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu()), nullptr);

    // Badges: kind 4 only, and only where the goods carry one.
    const auto badge = [](quorvel::ItemShow* icon) { return icon != nullptr && icon->getChildByTag(12) != nullptr; };
    EXPECT_TRUE(badge(shop->getGoodsIcon(0, 0)));
    EXPECT_FALSE(badge(shop->getGoodsIcon(0, 1)));
    hudStack()->closeMenu();
    frame();
    NpcTradeUI* plain = openShop(0, shoptest::goodsBody(six));
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(badge(plain->getGoodsIcon(0, 0))) << "kind 0 shows no badge";
}

// A drag onto the bag opens the keypad; the count goes out in 16 bits and
// the keypad stops at 65535 (on the buy-back page at the count sold).
TEST_F(NpcTradeTest, DroppingGoodsOnTheBagBuysTheTypedCount) {
    ASSERT_TRUE(enter());
    connect("{\"replies\": {}}");
    bag({2});
    auto id = std::make_unique<quorvel::UnitId>(unit(0x31));
    NpcTradeUI* shop = openShop(0, twoPagesAndBuyBack(), *id);
    ASSERT_NE(shop, nullptr);
    id.reset();  // the opener's id may go: the shop has its own copy
    ui::UESurfaceNode* s = shop->getSurface();
    qv_uiedit::UEComponent* goodsList = s->findComponent("sd1")->findChildByName("uilistbaseitem", true);
    qv_uiedit::UEComponent* bag = s->findComponent("packsack");
    quorvel::ItemShow* arms = shop->getGoodsIcon(0, 0);
    ASSERT_TRUE(goodsList && bag && arms);

    shop->onDragStop(goodsList, arms);
    shop->onDragStop(nullptr, arms);
    EXPECT_EQ(keypad(), nullptr) << "back on the goods or nowhere: nothing";
    forget();
    shop->onDragStop(bag, arms);
    ASSERT_NE(keypad(), nullptr);
    EXPECT_EQ(keypad()->getMaxValue(), 65535);
    EXPECT_EQ(keypad()->getEnterTag(), 0);
    shop->onNumInput(70000, 0);
    shop->onDragStop(bag, shop->getGoodsIcon(0, 1));
    shop->onNumInput(12, 0);

    quorvel::ItemShow* back = shop->getGoodsIcon(2, 0);
    shop->onDragStop(bag, back);
    ASSERT_NE(keypad(), nullptr);
    EXPECT_EQ(keypad()->getMaxValue(), 5) << "the count sold";
    EXPECT_EQ(keypad()->getEnterTag(), 1);
    shop->onNumInput(9, 1);

    std::vector<std::string> buys;
    for (const worldtest::Sent& x : sent(3)) {
        if (x.type == 0x2602) buys.push_back(x.body);
    }
    const std::string shopHex = idHex(unit(0x31));
    EXPECT_EQ(buys, (std::vector<std::string>{shopHex + "2003000000000000" + "ffff",
                                              shopHex + "2103000000000000" + "0c00",
                                              shopHex + "0002000000000007" + "0500"}));
    // A bag item tapped in the shop opens its pop-up over the shop.
    command(shop->getPacksack(), nullptr, quorvel::BagController::kOpenCommand, 2);
    EXPECT_NE(dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu()), nullptr);
}

TEST_F(NpcTradeTest, ARefusedGoodsListClosesTheShopAndInTheBagScreenReReadsTheBags) {
    ASSERT_TRUE(enter());
    connect("{\"replies\": {}}");
    quorvel::NpcTrade* window = quorvel::NpcTrade::create(unit(0x31), nullptr, nullptr, 0);
    ASSERT_NE(window, nullptr);
    hudStack()->addMenu(window, 0);
    std::vector<worldtest::Sent> s = sent(1);
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s[0].type, 0x2600);
    EXPECT_EQ(s[0].body, idHex(unit(0x31)));
    deliver(0x2601, refusal("No <b>goods</b> today"), 1);
    EXPECT_EQ(noticeText(), "No <b>goods</b> today") << "the server's text, not markup";
    frame();
    frame();
    EXPECT_NE(hudStack()->getCurrentMenu(), window);
    EXPECT_EQ(NpcTradeUI::getInstance(), nullptr);

    // The bag screen's own shop: number 2, laid over the bag screen.
    auto* bag1 = new quorvel::PacksackResponse();
    bag1->makeEmpty(1);
    quorvel::g_userData->setPack1(bag1);
    if (quorvel::g_userData->getEquipItems() == nullptr) quorvel::g_userData->setEquipItems(new quorvel::Pack(20, 0));
    quorvel::RoleBag* screen = quorvel::RoleBag::create(hudStack(), 2);
    ASSERT_NE(screen, nullptr);
    hudStack()->addMenu(screen, 0);
    frame();
    forget();
    quorvel::MenuOpeners::open(hudStack(), "NpcTradeUI", quorvel::MenuArgs{{5}, {}});
    ASSERT_NE(NpcTradeUI::getInstance(), nullptr);
    EXPECT_EQ(NpcTradeUI::getInstance()->getParent(), screen);
    bool asked = false;
    for (const worldtest::Sent& x : sent(1)) asked |= x.type == 0x2600 && x.body == "0200000000000000";
    EXPECT_TRUE(asked);
    auto* bag2 = new quorvel::PacksackResponse();
    bag2->makeEmpty(1);
    quorvel::g_userData->setPack1(bag2);
    deliver(0x2601, refusal("Closed"), 1);
    EXPECT_EQ(screen->getPacksack()->getBagController()->getModel(), bag2) << "the bags read again";
    frame();
    frame();
    EXPECT_EQ(NpcTradeUI::getInstance(), nullptr);
}

// A refusal names the player or the goods in the server's words: shown as
// text, whatever markup it carries.
TEST_F(NpcTradeTest, RefusedTradesShowTheServersTextAsText) {
    ASSERT_TRUE(enter());
    NpcTradeUI* shop = openShop(0, twoPagesAndBuyBack());
    ASSERT_NE(shop, nullptr);
    const std::string name = "<f color=\"ff00ff00\">Mallory</f> <img src=\"a.png\"/>";
    for (uint16_t type : {quorvel::msg::shop::kBought, quorvel::msg::shop::kSold, quorvel::msg::shop::kQuickSold}) {
        if (quorvel::TopMessage* top = quorvel::TopMessage::getInstance()) top->removeMessage(noticeText());
        deliver(type, refusal(name + " " + std::to_string(type)), 1);
        EXPECT_EQ(noticeText(), name + " " + std::to_string(type)) << std::hex << type;
    }
}

TEST_F(NpcTradeTest, ABuyBackPageReplacesTheLastPageOnlyWhenItIsWhole) {
    ASSERT_TRUE(enter());
    NpcTradeUI* shop = openShop(0, twoPagesAndBuyBack());
    ASSERT_NE(shop, nullptr);
    Body page;
    page.u8(2);
    for (uint8_t cell : {0, 1}) {
        Body g = shoptest::goodsRecord(cell, 0, 3, "Sold");
        // the buy-back record has no badge or flag in front
        Body record;
        for (size_t i = 4; i < g.bytes().size(); ++i) record.u8(g.bytes()[i]);
        page.u8(cell).append(record);
    }
    // A refused one is its text; a damaged one is dropped.
    deliver(0x2606, refusal("Nothing to buy back"), 1);
    EXPECT_EQ(noticeText(), "Nothing to buy back");
    const std::vector<uint8_t>& bytes = page.bytes();
    for (size_t n = 1; n + 1 < bytes.size(); n += 9) {
        Body prefix;
        for (size_t k = 0; k < n; ++k) prefix.u8(bytes[k]);
        deliver(0x2606, prefix);
        EXPECT_EQ(shop->getGoodsIcon(2, 1)->getItemData(), nullptr) << n;
    }
    deliver(0x2606, page);
    quorvel::Pack* last = shop->getGoods()->getPages().back();
    ASSERT_NE(last->getItem(1), nullptr);
    EXPECT_EQ(last->getItem(1)->name, "Sold");
    EXPECT_NE(shop->getGoodsIcon(2, 1)->getItemData(), nullptr);
    EXPECT_EQ(shop->getGoodsIcon(2, 2)->getItemData(), nullptr);
}

TEST_F(NpcTradeTest, TheQuickSaleSendsTheChosenOptions) {
    struct Case {
        std::vector<int> checked;
        const char* tail;  // after the shop id; empty: nothing sent
    } cases[] = {
        {{1}, "000001"},
        {{2, 4}, "01010201" "0300"},
        {{1, 2, 3, 4}, "0101030102" "0301"},
        {{}, ""},
    };
    ASSERT_TRUE(enter());
    connect("{\"replies\": {}}");
    NpcTradeUI* shop = openShop(0, twoPagesAndBuyBack());
    ASSERT_NE(shop, nullptr);
    for (const Case& c : cases) {
        click(shop, shop->getSurface(), "kuaisuchushou");
        ui::UESurfaceNode* dialog = quickSale();
        ASSERT_NE(dialog, nullptr);
        for (int n : c.checked) dialog->findToggleButton("button" + std::to_string(n))->setChecked(true);
        forget();
        quorvel::GameMenu::stopWaiting();
        click(shop, dialog, "button5");
        std::vector<std::string> sales;
        for (const worldtest::Sent& x : sent(*c.tail != 0 ? 1 : 0)) {
            if (x.type == 0x2609) sales.push_back(x.body);
        }
        if (*c.tail == 0) {
            EXPECT_TRUE(sales.empty());
            EXPECT_EQ(noticeText(), "t6/127");
            EXPECT_FALSE(quorvel::TopMessage::getInstance()->isWaiting());
            click(shop, dialog, "close");
        } else {
            EXPECT_EQ(sales, std::vector<std::string>{idHex(unit(0x31)) + c.tail}) << c.tail;
            EXPECT_TRUE(quorvel::TopMessage::getInstance()->isWaiting());
            deliver(0x260a, Body());
        }
        frame();
        EXPECT_EQ(quickSale(), nullptr) << c.tail;
        EXPECT_EQ(NpcTradeUI::getInstance(), shop) << "the shop stays open";
    }
    // A refused sale says why before the dialog closes.
    click(shop, shop->getSurface(), "kuaisuchushou");
    ASSERT_NE(quickSale(), nullptr);
    deliver(0x260a, refusal("Nothing of that kind"), 1);
    EXPECT_EQ(noticeText(), "Nothing of that kind");
    frame();
    EXPECT_EQ(quickSale(), nullptr);
    // The shop's own close closes the shop, and the box left open with it.
    click(shop, shop->getSurface(), "kuaisuchushou");
    ASSERT_NE(quickSale(), nullptr);
    click(shop, shop->getSurface(), "close");
    frame();
    frame();
    EXPECT_EQ(NpcTradeUI::getInstance(), nullptr);
    EXPECT_EQ(quickSale(), nullptr);
}

bool isItemBlue(const sg2dtest::RGBA& p) { return p.r < 60 && p.g > 70 && p.g < 110 && p.b > 200; }
bool isBadgeRed(const sg2dtest::RGBA& p) { return p.r > 230 && p.g < 30 && p.b < 30; }

// The coupon shop drawn: a goods cell shows its item picture and its badge.
TEST_F(NpcTradeTest, TheShopDrawsItsGoodsAndTheirBadges) {
    ASSERT_TRUE(enter());
    NpcTradeUI* shop = openShop(4, twoPagesAndBuyBack());
    ASSERT_NE(shop, nullptr);
    frame();
    frame();
    quorvel::ItemShow* arms = shop->getGoodsIcon(0, 0);
    quorvel::ItemShow* plain = shop->getGoodsIcon(0, 1);
    quorvel::ItemShow* empty = shop->getGoodsIcon(0, 2);
    ASSERT_TRUE(arms && plain && empty);
    const sg2d::SGSize size = arms->getContentSize();
    ASSERT_TRUE(sg2dtest::writeScreenIfAsked("SHOP_SCREENS", "npc-shop", targetWidth(), targetHeight()));
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(arms, size.width, size.height), isItemBlue), 600);
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(arms, size.width, size.height), isBadgeRed), 100);
    EXPECT_EQ(sg2dtest::countPixels(sg2dtest::boxOf(plain, size.width, size.height), isBadgeRed), 0);
    EXPECT_EQ(sg2dtest::countPixels(sg2dtest::boxOf(empty, size.width, size.height), isItemBlue), 0);
}

}  // namespace
