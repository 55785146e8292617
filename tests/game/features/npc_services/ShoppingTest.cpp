// The cash shop: requests by tab and filter, the hot goods and the page
// cells with their sale badges, the try-on rules on the figure copy, the
// filter pop-up's touches, purchases and replies left to an open item
// pop-up, and the gift dialog.
#include "tests/game/features/npc_services/NpcShopTestSupport.h"

#include <functional>

#include "engine/base/SGArray.h"
#include "game/features/items/ItemAction.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/npc_services/SendInput.h"
#include "game/features/npc_services/Shopping.h"
#include "game/features/npc_services/ShoppingItemList.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/world/Player.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/ui/FriendNameCallBack.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPScrollPan.h"
#include "game/world/User.h"

namespace {

using itemstest::box;
using quorvel::Shopping;
using quorvel::ShoppingItemList;
using shoptest::Body;

// A cell of the hot goods: label 2 holds the name, 3 the price of goods on sale and 9 the price of
// goods that are not. Labels 3 and 9 lie on the same spot, so just one of them may have text; the
// test of the cells checks that 9 is empty during a sale.
std::string hotCell(const std::string& name, int x) {
    return box("UEFileNode", name, x, 60, 180, 110, "ff202020",
               box("UEToggleButton", "1", 0, 0, 180, 110) + box("UECanvas", "goodsicon1", 4, 4, 48, 48) +
                   box("UELabel", "2", 56, 4, 120, 20) + box("UELabel", "3", 56, 28, 60, 20) +
                   box("UELabel", "9", 56, 28, 60, 20) + box("UELabel", "4", 56, 52, 120, 20) +
                   box("UECanvas", "5", 120, 28, 56, 20));
}

// The page cells number their parts differently from the hot ones: label 5 is the sale price here,
// and canvas 8 takes the sale badge. Label 9 stays the plain price and again shares its spot with
// the sale price.
std::string pageCell(const std::string& name, int x) {
    return box("UEFileNode", name, x, 0, 180, 110, "ff202020",
               box("UEToggleButton", "1", 0, 0, 180, 110) + box("UECanvas", "goodsicon1", 4, 4, 48, 48) +
                   box("UELabel", "3", 56, 4, 120, 20) + box("UELabel", "5", 56, 28, 60, 20) +
                   box("UELabel", "9", 56, 28, 60, 20) + box("UELabel", "6", 56, 52, 120, 20) +
                   box("UECanvas", "8", 110, 80, 60, 24));
}

// The tests and the shop find the controls by these names, so they must stay as they are. The
// second pane starts at 220 and not 180, which leaves the 40 units of szwk, the filter bar, free
// above it. Tab n sits at 80 * (n - 1), so the fourth starts at 240 and ends at 316, inside the
// 330 of uititle.
std::string shopLayout() {
    std::string tabs;
    for (int n = 1; n <= 4; ++n) tabs += box("UEToggleButton", "titlebutton" + std::to_string(n), 80 * (n - 1), 0, 76, 30);
    const std::string controls = box("UEButton", "turnleft", 0, 0, 30, 30) + box("UEButton", "turnright", 120, 0, 30, 30);
    return widgettest::layout(
        "ui_shangcheng", 960, 640,
        box("UECanvas", "uititle", 10, 10, 330, 30, "", tabs) + hotCell("goods1", 10) + hotCell("goods2", 200) +
            box("UEScrollPan", "goodsshowarea", 10, 180, 380, 240, "", pageCell("goods3", -1) + pageCell("goods4", 185),
                "EnableScrollV=\"true\"") +
            box("UEScrollPan", "goodsshowarea1", 10, 220, 380, 240, "", pageCell("goods5", -1) + pageCell("goods6", 185),
                "EnableScrollV=\"true\"") +
            box("UECanvas", "szwk", 10, 180, 380, 40, "",
                box("UEToggleButton", "sxbt1", 0, 0, 120, 30) + box("UEToggleButton", "sxbt2", 130, 0, 120, 30)) +
            box("UECanvas", "roleshowsarea", 500, 60, 300, 360, "", box("UECanvas", "roleshow", 0, 0, 300, 300)) +
            box("UECanvas", "showsui", 500, 430, 160, 30, "", controls) + box("UELabel", "balanceshow", 700, 10, 100, 24) +
            box("UEButton", "payshowarea", 810, 10, 60, 24) + box("UEButton", "resetbutton", 680, 430, 80, 30) +
            box("UEButton", "buybutton", 780, 430, 80, 30) + box("UEButton", "close", 900, 10, 40, 30));
}

std::string dropLayout() {
    return widgettest::layout(
        "ui_liaotian_tanchu", 200, 400,
        box("UECanvas", "root", 0, 0, 200, 400, "",
            box("UECanvas", "totalcontainers", 0, 0, 200, 400, "",
                box("UECanvas", "kuang", 0, 0, 200, 300, "ff303030",
                    box("UEScrollPan", "gun", 0, 5, 200, 290, "",
                        box("UECanvas", "kuang1", 0, 0, 200, 40, "",
                            box("UEButton", "pindao", 0, 0, 200, 40) + box("UEImageBox", "xian", 0, 38, 200, 2)),
                        "EnableScrollV=\"true\"")))));
}

// The defaults describe goods with equal prices, which means no sale; a listPrice above price
// makes the cell show a sale. In these tests tryOn is 1 for a single part, 2 for a mount and 3 for
// a whole outfit, and content = false leaves the goods without an item inside.
struct Goods {
    uint16_t id;
    uint32_t listPrice = 100;
    uint32_t price = 100;
    uint8_t tryOn = 0;
    std::vector<std::array<int, 3>> parts{};  // part, appearance id, try-on flag
    bool content = true;
};

// Writes the fields in the order the client reads them, so a value left out or of another width
// shifts everything after it. Counts go before their lists: the goods, the content (0 or 1) and
// the parts.
Body goodsBody(uint16_t page, const std::vector<Goods>& goods) {
    Body b;
    b.u16(page).str("page").u16(uint32_t(goods.size()));
    for (const Goods& g : goods) {
        b.u16(g.id).str("Goods " + std::to_string(g.id)).u8(2).str("").u8(0).u32(g.listPrice).u32(g.price).u8(0).u8(0);
        b.u16(12).u8(0).u16(0);
        b.u16(g.content ? 1 : 0);
        if (g.content) b.u32(501).str("").u16(1);
        b.u8(g.tryOn).u16(uint32_t(g.parts.size()));
        for (const auto& p : g.parts) b.u8(uint32_t(p[0])).u16(uint16_t(p[1])).u8(uint32_t(p[2]));
        b.u8(0).u32(7).u16(5);
    }
    return b;
}

// Two lists, one after the other: the hot category, 90, and then the tabs. The numbers come back
// in the goods requests, so 90 is seen there as 5a00.
Body categories(const std::vector<uint16_t>& tabs) {
    Body b;
    b.u16(1).u16(90).str("").str("").str("");
    b.u16(uint32_t(tabs.size()));
    for (uint16_t t : tabs) b.u16(t).str("").str("").str("");
    return b;
}

class ShoppingTest : public shoptest::NpcShopTest {
protected:
    // The base prepares layouts.roots, which is used below, so it runs first. The pack has to be
    // mounted before a shop, filter pop-up or gift dialog is created, since their layouts are in
    // it.
    void SetUp() override {
        shoptest::NpcShopTest::SetUp();
        qvtest::TestPackWriter w;
        w.add("/ui_edit/shangcheng/ui_shangcheng.gui.xml", shopLayout());
        w.add("/ui_edit/liaotian/ui_liaotian_tanchu.gui.xml", dropLayout());
        w.add("/ui_edit/shangcheng/ui_zengsong.gui.xml",
              widgettest::layout("ui_zengsong", 960, 640,
                                 box("UEImageBox", "d1", 10, 10, 48, 48) + box("UELabel", "wpmz", 70, 10, 200, 20) +
                                     box("UELabel", "sxfsz", 70, 40, 200, 20) + box("UEButton", "jszjsr", 10, 80, 80, 30) +
                                     box("UETextInput", "jsslsr", 100, 80, 200, 30) +
                                     box("UEButton", "insert", 310, 80, 60, 30) + box("UEButton", "bt4", 10, 120, 80, 30) +
                                     box("UEButton", "close", 300, 10, 40, 30)));
        const std::string pack = layouts.roots->tmp().file("cashshop.pak");
        ASSERT_TRUE(w.writeTo(pack) && qv::FileSystemReader::getInstance()->mount(pack.c_str()) == 1);
        // Sale digits: twelve white glyph cells.
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(layouts.roots->res("num/salesnum.png"),
                                                      itemstest::solid(12 * 10, 14, 255, 0, 255)));
    }
    // The shop goes on the menu stack and gets a frame before the categories arrive. That reply is
    // what makes it ask for goods, so a test sees those requests only after this call.
    Shopping* openShop(const std::vector<uint16_t>& tabs = {3, 14}) {
        Shopping* shop = Shopping::create();
        hudStack()->addMenu(shop, 0);
        frame();
        deliver(0x4e01, categories(tabs));
        return shop;
    }
    static std::string in(Shopping* shop, const std::string& cell, const std::string& label) {
        return labelIn(shop->getSurface(), cell, label);
    }
};

TEST_F(ShoppingTest, RequestsByTabAndTheCellsOfHotGoodsAndPages) {
    ASSERT_TRUE(enter());
    connect("{\"replies\": {}}");
    Shopping* shop = openShop();
    std::vector<worldtest::Sent> asked = sentOf(0x4e02, 2);
    ASSERT_EQ(asked.size(), 2u);
    // Ids travel as 2 bytes, low byte first: 90 is 0x5a and gives 5a00, tab 3 gives 0300.
    EXPECT_EQ(asked[0].body, "5a00") << "the hot goods first";
    EXPECT_EQ(asked[1].body, "0300");
    // One hot goods on sale fills goods1 only.
    deliver(0x4e03, goodsBody(90, {{7, 120, 80}}));
    EXPECT_EQ(in(shop, "goods1", "2"), "Goods 7");
    EXPECT_EQ(in(shop, "goods1", "3"), "80");
    EXPECT_EQ(in(shop, "goods1", "9"), "");
    EXPECT_EQ(in(shop, "goods2", "2"), "") << "goods2 keeps its layout state";
    // Pages: 6 do not scroll, 7 do; category 14 scrolls past 4.
    struct Case {
        uint16_t page;
        int count;
        bool scrolls;
    } cases[] = {{3, 6, false}, {3, 7, true}, {14, 4, false}, {14, 5, true}};
    for (const Case& c : cases) {
        std::vector<Goods> goods;
        for (int i = 0; i < c.count; ++i) goods.push_back({uint16_t(20 + i)});
        deliver(0x4e03, goodsBody(c.page, goods));
        ui::UEPScrollPan* pane = shop->getSurface()->findScrollPan(c.page == 14 ? "goodsshowarea1" : "goodsshowarea");
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(pane->getScrollView()->scrollY, c.scrolls) << c.page << " " << c.count;
        EXPECT_EQ(shown(shop->getSurface(), "szwk"), c.page == 14);
    }
    // Goods 30 cost what they are listed at, so label 9 has the price; goods 31 are listed at 200
    // and cost 150, so label 5 has it and 9 is empty.
    deliver(0x4e03, goodsBody(3, {{30, 100, 100}, {31, 200, 150}}));
    EXPECT_EQ(in(shop, "goods3", "9"), "100");
    EXPECT_EQ(in(shop, "goods4", "5"), "150");
    EXPECT_EQ(in(shop, "goods4", "9"), "");
    // Tabs outside the categories change the buttons and ask nothing.
    forget();
    shop->selectTab(0);
    shop->selectTab(3);
    click(shop, shop->getSurface(), "titlebutton4");
    EXPECT_TRUE(sentOf(0x4e02).empty());
    click(shop, shop->getSurface(), "titlebutton2");
    std::vector<worldtest::Sent> filtered = sentOf(0x4e0e, 1);
    ASSERT_EQ(filtered.size(), 1u);
    // A press on the tab of category 14 goes by the filter request: 14 in 2 bytes, then two option
    // bytes, both still 0.
    EXPECT_EQ(filtered[0].body, "0e000000");
}

TEST_F(ShoppingTest, ASaleCellDrawsItsBadge) {
    ASSERT_TRUE(enter());
    connect("{\"replies\": {}}");
    Shopping* shop = openShop();
    deliver(0x4e03, goodsBody(90, {{7, 100, 100}}));
    deliver(0x4e03, goodsBody(3, {{30, 100, 100}, {31, 888, 150}}));
    frame();
    frame();
    qv_uiedit::UEComponent* badge = shop->getSurface()->findComponent("goods4")->findChildByName("8", true);
    qv_uiedit::UEComponent* none = shop->getSurface()->findComponent("goods3")->findChildByName("8", true);
    ASSERT_TRUE(badge && none);
    EXPECT_EQ(badge->getChildrenCount(), 1u);
    EXPECT_EQ(none->getChildrenCount(), 0u);
    std::vector<sg2dtest::RGBA> px = itemstest::framePixels(960, 640, "QV_SHOPPING_SCREEN");
    // SetUp fills the digit image with this colour. Three digits of 10 x 14 cover 420 pixels at
    // full size, so more than 60 leaves room for digits drawn smaller.
    EXPECT_GT(itemstest::countColour(px, 960, 0xFF00FF, 40), 60) << "the reference price's sale digits are drawn";
}

TEST_F(ShoppingTest, TryOnRulesOnTheFigureAndThePurchases) {
    ASSERT_TRUE(enter());
    connect("{\"replies\": {}}");
    Shopping* shop = openShop();
    deliver(0x4e03, goodsBody(90, {{7}}));
    // List indexes start with the two hot cells, even when one is empty, so goods 40 to 44 are
    // indexes 2 to 6. A parts entry is part, appearance id and flag.
    deliver(0x4e03, goodsBody(3, {{40, 100, 100, 1, {{13, 301, 1}}},
                                  {41, 100, 100, 3, {{13, 401, 1}, {14, 402, 1}}},
                                  {42, 100, 100, 2, {{18, 9, 1}}},
                                  {43, 100, 100, 1, {{11, 1, 1}}},
                                  {44, 100, 100, 1, {{13, 1, 1}}, false}}));
    ShoppingItemList* list = shop->getItemList();
    forget();
    click(shop, shop->getSurface(), "buybutton");
    std::vector<worldtest::Sent> none = sentOf(0x4e10, 1);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].body, "0000") << "nothing tried on: n = 0";
    // Goods 44 has no content, goods 43 a part outside 12-18: no pop-up for either.
    for (int index : {6, 5}) {
        list->selectGoods(index);
        EXPECT_EQ(list->offeredState, -1) << index;
        EXPECT_EQ(hudStack()->getCurrentMenu(), shop) << index;
    }
    list->selectGoods(3);  // the outfit
    EXPECT_EQ(list->offeredState, 3);
    // Takes the place of a button press in the pop-up: the number is the state the pop-up offered,
    // here 3 for an outfit.
    shop->onItemDetailAction("", 3);
    EXPECT_EQ(shop->getTryOnOutfit(), 41);
    list->selectGoods(3);
    EXPECT_EQ(list->offeredState, ShoppingItemList::kTakeOff) << "the outfit worn now";
    hudStack()->getCurrentMenu()->close();
    frame();
    list->selectGoods(2);  // one part after the outfit drops the outfit
    shop->onItemDetailAction("", 1);
    EXPECT_EQ(shop->getTryOnOutfit(), 0);
    // Slot 0 is the mount's and slot 1 that of part 13; 0 in a slot means nothing is tried on
    // there.
    EXPECT_EQ(shop->getTryOnSlot(1), 40);
    EXPECT_EQ(shop->getPreview()->getAppearance()[13], 301);
    list->selectGoods(4);  // the mount
    shop->onItemDetailAction("", 2);
    EXPECT_EQ(shop->getTryOnSlot(0), 42);
    hudStack()->getCurrentMenu()->close();
    frame();
    forget();
    click(shop, shop->getSurface(), "buybutton");
    std::vector<worldtest::Sent> set = sentOf(0x4e10, 1);
    ASSERT_EQ(set.size(), 1u);
    // The set is a count and the goods ids in slot order, 2 bytes apiece: 0200, then 42 as 2a00,
    // then 40 as 2800. The mount comes first although it was tried on last.
    EXPECT_EQ(set[0].body, "02002a002800");
    deliver(0x4e11, Body().str("Buy <both>?"));
    runSeconds(0.2);
    EXPECT_EQ(popUpText(), "Buy <both>?");
    forget();
    // The server's question must be answered before the purchase goes out: 0x4e10 only asks, and
    // "ok" sends the same set again as 0x4e0a.
    command(shop, nullptr, "ok");
    std::vector<worldtest::Sent> bought = sentOf(0x4e0a, 1);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].body, "02002a002800");
    // Taking the part off gives the own figure's look back; an outfit drops every part.
    list->selectGoods(2);
    EXPECT_EQ(list->offeredState, ShoppingItemList::kTakeOff);
    hudStack()->getCurrentMenu()->close();
    frame();
    // Read from the player in the world and not from the preview, which still wears the tried part
    // at this point.
    const int own = world()->getUser()->getAppearance()[13];
    shop->onItemDetailAction("1", ShoppingItemList::kTakeOff);
    EXPECT_EQ(shop->getTryOnSlot(1), 0);
    EXPECT_EQ(shop->getPreview()->getAppearance()[13], own);
    list->selectGoods(3);
    shop->onItemDetailAction("", 3);
    // The outfit empties the mount's slot too, though its own parts are 13 and 14 and the mount's
    // is 18.
    EXPECT_EQ(shop->getTryOnSlot(0), 0);
    forget();
    click(shop, shop->getSurface(), "buybutton");
    std::vector<worldtest::Sent> outfit = sentOf(0x4e12, 1);
    ASSERT_EQ(outfit.size(), 1u);
    // An outfit is bought as one item and not as a set: 41 is 0x29, followed by the quantity 1, in
    // a request of its own type.
    EXPECT_EQ(outfit[0].body, "29000100");
    // While the item pop-up is open its replies are its own.
    ASSERT_NE(dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu()), nullptr);
    quorvel::PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(shop));
    runSeconds(0.2);
    deliver(0x4e13, Body().str("Confirm outfit"));
    runSeconds(0.2);
    EXPECT_NE(popUpText(), "Confirm outfit");
    // More than one item pop-up can be on the stack by now, since not all of the choices above
    // closed theirs. The shop takes the reply only once none of them is in front.
    while (dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu()) != nullptr) {
        hudStack()->getCurrentMenu()->close();
        frame();
    }
    deliver(0x4e13, Body().str("Confirm outfit"));
    runSeconds(0.2);
    EXPECT_EQ(popUpText(), "Confirm outfit");
    forget();
    command(shop, nullptr, "buyconfirm");
    std::vector<worldtest::Sent> one = sentOf(0x4e06, 1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].body, "29000100");
}

TEST_F(ShoppingTest, TheCentreLineShowsTheServersWordsAsTheyCame) {
    ASSERT_TRUE(enter());
    connect("{\"replies\": {}}");
    // Has an ampersand, an apostrophe and a tag, characters that markup handling would escape or
    // swallow.
    const std::string words = "Tom & Jerry's <b>";
    auto centre = [] {
        quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
        quorvel::TextShow* line = top != nullptr ? top->getCentreLine() : nullptr;
        return line != nullptr ? line->getPlainText() : std::string("<none>");
    };
    // Run before the deliveries below, because the expected words are the same throughout and a
    // line left over from the last case would pass for the new one.
    auto clear = [] {
        if (quorvel::TopMessage* top = quorvel::TopMessage::getInstance()) top->removeCenterMessage();
    };
    Shopping* shop = openShop();
    deliver(0x4e03, goodsBody(90, {{7}}));
    deliver(0x4e03, goodsBody(3, {{40, 100, 100, 1, {{13, 301, 1}}}, {41, 100, 100, 3, {{13, 401, 1}}}}));
    // The shop's bought item and bought set.
    for (uint16_t type : {uint16_t(0x4e07), uint16_t(0x4e0b)}) {
        clear();
        deliver(type, Body().str(words));
        EXPECT_EQ(centre(), words) << type;
    }
    // The item pop-up's own purchase.
    shop->getItemList()->selectGoods(2);
    ASSERT_NE(dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu()), nullptr);
    clear();
    deliver(0x4e07, Body().str(words));
    EXPECT_EQ(centre(), words) << "the item pop-up";
    frame();
    // The gift dialog's sent gift.
    auto* record = new quorvel::PropItemDetailInfoReponse();
    record->name = "Cape";
    quorvel::SendInput* gift = quorvel::SendInput::create(record, 0x41, 25);
    hudStack()->addMenu(gift, 0);
    frame();
    clear();
    deliver(0x4e09, Body().str(words));
    EXPECT_EQ(centre(), words) << "the gift dialog";
    record->release();
}

TEST_F(ShoppingTest, TurningWrapsAndTheFilterPopUpTakesTheNextTouch) {
    ASSERT_TRUE(enter());
    connect("{\"replies\": {}}");
    Shopping* shop = openShop();
    // The figure starts at facing 2: two turns to the right go to 3 and then 0, and one to the
    // left goes back to 3. The four facings run from 0 to 3.
    for (int i = 0; i < 2; ++i) click(shop, shop->getSurface(), "turnright");
    EXPECT_EQ(shop->getFacing(), 0) << "3 wraps to 0";
    click(shop, shop->getSurface(), "turnleft");
    EXPECT_EQ(shop->getFacing(), 3) << "0 wraps to 3";
    // Filter 1 with two options, filter 2 with none.
    deliver(0x4e0d, Body().u8(2).u8(2).u8(4).str("Hats").u8(6).str("Capes").u8(6).u8(0).u8(0));
    EXPECT_EQ(shop->getItemList()->chosenOption1, 1);
    click(shop, shop->getSurface(), "sxbt1");
    ASSERT_NE(shop->getFilterPopUp(), nullptr);
    EXPECT_TRUE(shop->getFilterPopUp()->isVisible());
    // While the options are open the controls behind them take no touch, which is seen on close;
    // it has to come back when the pop-up goes.
    EXPECT_FALSE(shop->getSurface()->findComponent("close")->isTouchEnabled());
    forget();
    click(shop, shop->getSurface(), "close");
    EXPECT_FALSE(shop->getFilterPopUp()->isVisible()) << "the touch only closes the pop-up";
    EXPECT_EQ(hudStack()->getCurrentMenu(), shop);
    EXPECT_TRUE(shop->getSurface()->findComponent("close")->isTouchEnabled());
    click(shop, shop->getSurface(), "sxbt2");
    ASSERT_NE(shop->getFilterPopUp(), nullptr);
    EXPECT_TRUE(shop->getSurface()->findComponent("close")->isTouchEnabled()) << "no options, controls stay";
    click(shop, shop->getSurface(), "buybutton");
    EXPECT_FALSE(shop->getFilterPopUp()->isVisible());
    EXPECT_TRUE(sentOf(0x4e10).empty()) << "that touch only hid the pop-up";
    // An option row asks for the filtered goods.
    click(shop, shop->getSurface(), "sxbt1");
    ui::UEPScrollPan* gun = shop->getFilterPopUp()->findScrollPan("gun");
    ASSERT_NE(gun, nullptr);
    qv_uiedit::UEComponent* row = shop->getFilterPopUp()->findComponent("pindao");
    ASSERT_NE(row, nullptr);
    // Row tags are indexes into the options. Tag 0 is "Hats", and the request carries its value 4
    // behind category 14, 0e00, not the index.
    row->setTag(0);
    shop->onComponentClicked("pindao", row);
    std::vector<worldtest::Sent> asked = sentOf(0x4e0e, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].body, "0e000400");
}

TEST_F(ShoppingTest, TheGiftDialogSendsQuantityAndName) {
    ASSERT_TRUE(enter());
    connect("{\"replies\": {}}");
    auto* record = new quorvel::PropItemDetailInfoReponse();
    record->name = "Cape";
    record->iconId = 12;
    quorvel::SendInput* gift = quorvel::SendInput::create(record, 0x41, 25);
    hudStack()->addMenu(gift, 0);
    frame();
    EXPECT_EQ(labelText(gift->getSurface(), "sxfsz"), "25");
    forget();
    click(gift, gift->getSurface(), "bt4");
    std::vector<worldtest::Sent> first = sentOf(0x4e08, 1);
    ASSERT_EQ(first.size(), 1u);
    // The first 8 hex digits are the goods id 0x41 and the quantity, 2 bytes each; the name
    // follows and is not compared.
    EXPECT_EQ(first[0].body.substr(0, 8), "41000100") << "quantity 1 without a keypad entry, empty name";
    struct Case {
        int value;
        const char* total;
    } cases[] = {{0, "0"}, {999, "24975"}};
    // The total is quantity times price, 999 x 25 = 24975, and a quantity of 0 is accepted and
    // shown as 0.
    for (const Case& c : cases) {
        gift->onNumInput(c.value, 0);
        EXPECT_EQ(gift->getQuantityText(), std::to_string(c.value));
        EXPECT_EQ(labelText(gift->getSurface(), "sxfsz"), c.total);
    }
    gift->onNumInput(5, 1);
    EXPECT_EQ(gift->getQuantityText(), "999") << "other tags change nothing";
    gift->onNumInput(0, 0);
    forget();
    click(gift, gift->getSurface(), "bt4");
    std::vector<worldtest::Sent> zero = sentOf(0x4e08, 1);
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_EQ(zero[0].body.substr(0, 8), "41000000");
    // No friend list here: "insert" leaves the dialog in front; a refusal keeps it.
    click(gift, gift->getSurface(), "insert");
    EXPECT_TRUE(gift->isVisible());
    deliver(0x4e09, Body().str("No such player"), 1);
    EXPECT_EQ(noticeText(), "No such player");
    EXPECT_EQ(hudStack()->getCurrentMenu(), gift);
    // The name slot forgets a dialog that goes.
    quorvel::FriendNameCallBack::setReceiver(gift);
    deliver(0x4e09, Body().str("Sent"));
    runSeconds(0.2);
    EXPECT_NE(hudStack()->getCurrentMenu(), gift);
    runSeconds(0.2);
    EXPECT_EQ(quorvel::FriendNameCallBack::getReceiver(), nullptr);
    record->release();
}

}  // namespace

namespace {

TEST_F(ShoppingTest, OpenedFromTheActivityListItsTabIsSelected) {
    ASSERT_TRUE(enter());
    connect("{\"replies\": {}}");
    quorvel::MenuArgs args;
    // The number is the tab, counted from 1, that the opener wants selected once the categories
    // are there.
    args.numbers = {2};
    quorvel::MenuController* shop = quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kShop, args);
    ASSERT_NE(dynamic_cast<Shopping*>(shop), nullptr);
    frame();
    deliver(0x4e01, categories({3, 14}));
    std::vector<worldtest::Sent> asked = sentOf(0x4e02, 2);
    ASSERT_EQ(asked.size(), 2u);
    // This path asks for category 14 by 0x4e02 with the id alone, where a press on the tab uses
    // 0x4e0e with the option bytes.
    EXPECT_EQ(asked[1].body, "0e00") << "the second tab, asked plainly";
    auto* toggle = static_cast<Shopping*>(shop)->getSurface()->findToggleButton("titlebutton2");
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->isChecked());
    // Empty category lists ask for no goods.
    Shopping* other = Shopping::create();
    hudStack()->addMenu(other, 0);
    frame();
    forget();
    deliver(0x4e01, Body().u16(0).u16(0));
    EXPECT_TRUE(sentOf(0x4e02).empty());
}

}  // namespace

namespace {

// GIVE on a goods' pop-up, as the player presses it: the gift dialog comes
// up on the HUD with the goods' name and its price, and sends that goods.
TEST_F(ShoppingTest, GiveOnTheGoodsPopUpOpensTheGiftDialog) {
    ASSERT_TRUE(enter());
    connect("{\"replies\": {}}");
    Shopping* shop = openShop();
    deliver(0x4e03, goodsBody(90, {{7}}));
    deliver(0x4e03, goodsBody(3, {{40, 100, 80, 1, {{13, 301, 1}}}}));
    shop->getItemList()->selectGoods(2);
    auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu());
    ASSERT_NE(popup, nullptr);
    itemstest::DetailBody d;
    d.name = "Cape";
    deliver(0x4e05, d.build());
    // The action buttons are made from the layout's "but1", each tagged with its action.
    std::function<qv_uiedit::UEComponent*(sg2d::SGNode*)> findGive = [&](sg2d::SGNode* n) -> qv_uiedit::UEComponent* {
        auto* c = dynamic_cast<qv_uiedit::UEComponent*>(n);
        if (c != nullptr && c->isVisible() && c->getName().rfind("but", 0) == 0 &&
            c->getUserTag() == int(quorvel::ItemAction::kGift)) {
            return c;
        }
        sg2d::SGArray* children = n->getChildren();
        for (unsigned i = 0; children != nullptr && i < children->count(); ++i) {
            if (auto* found = findGive(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)))) return found;
        }
        return nullptr;
    };
    qv_uiedit::UEComponent* give = findGive(popup->getSurface());
    ASSERT_NE(give, nullptr) << "the pop-up offers GIVE";
    runSeconds(0.6);  // past the pop-up's opening touch guard
    popup->onComponentClicked(give->getName(), give);
    frame();
    auto* gift = dynamic_cast<quorvel::SendInput*>(hudStack()->getCurrentMenu());
    ASSERT_NE(gift, nullptr) << "GIVE opens the gift dialog";
    EXPECT_EQ(labelText(gift->getSurface(), "wpmz"), "Cape");
    EXPECT_EQ(labelText(gift->getSurface(), "sxfsz"), "80") << "the goods' price now";
    forget();
    click(gift, gift->getSurface(), "bt4");
    std::vector<worldtest::Sent> out = sentOf(0x4e08, 1);
    ASSERT_EQ(out.size(), 1u);
    // 40 is 0x28, so the id of the pop-up's goods and not its place in the list, 2, must have
    // reached the request.
    EXPECT_EQ(out[0].body.substr(0, 8), "28000100") << "goods 40, one piece";
}

}  // namespace
