// The purchase-order market: the first requests, the order list and its
// paging at both ends, the search before and after the category tree,
// the filters, the own orders with their time left, the prepayment and
// fee in full, the local checks before publishing, the supply and cancel
// pop-ups from the rows, and the refresh after a supply.
#include <gtest/gtest.h>

#include "engine/labels/SGLabelTTF.h"
#include "game/features/items/ItemDetail.h"
#include "game/ui/MenuManage.h"
#include "game/ui/NumInput.h"
#include "game/ui/UEPLabel.h"
#include "tests/game/features/npc_services/SupplyTestSupport.h"

namespace {

using quorvel::NpcSupply;
using supplytest::Body;
using supplytest::Order;
using supplytest::orders;
using supplytest::SupplyTest;

// Builds the body of an order list request as hex: the id, the page counted from 0, 50 a page, the
// checkbox, six filter bytes and an empty text. With no filter chosen the six stay 0, the first of
// them included, which filteredQuery sets to 1.
std::string plainQuery(uint32_t page, uint8_t checkbox) {
    return Body().id(0x0700000000000777ull).u32(page).u8(50).u8(checkbox).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).str("").hex();
}

// Has the same bytes in the same places as plainQuery. The checkbox is 0 here, the byte after it
// is 1, and the level goes out twice, so level 15 must appear in both of the last two bytes before
// the text.
std::string filteredQuery(uint32_t page, uint8_t mainId, uint8_t subId, uint8_t level) {
    return Body().id(0x0700000000000777ull).u32(page).u8(50).u8(0).u8(1).u8(mainId).u8(subId).u8(0).u8(level).u8(level)
        .str("").hex();
}

std::string label(ui::UESurfaceNode* s, const char* name) {
    ui::UEPLabel* l = s != nullptr ? s->findLabel(name) : nullptr;
    return l != nullptr ? l->getText() : std::string("<none>");
}

TEST(NpcSupplyRules, PrepaymentAndFeeInFull) {
    struct Case {
        uint32_t count, price;
        uint8_t percent;
        uint64_t prepayment, fee;
    };
    // The largest case is 999 x 99999999 = 99899999001, and 5 percent of that is 4994999950.05,
    // cut to 4994999950. A product or fee held in 32 bits would wrap. The last case has 99 x 5 /
    // 100 = 4.95, which must give 4, not 5.
    const Case cases[] = {
        {3, 1500, 5, 4500, 225},
        {999, 99999999, 5, 99899999001ull, 4994999950ull},  // past 2^32 on both
        {0, 1500, 5, 0, 0},
        {1, 99, 5, 99, 4},  // the fee rounds down
    };
    for (const Case& c : cases) {
        EXPECT_EQ(quorvel::supply::prepayment(c.count, c.price), c.prepayment) << c.count << " x " << c.price;
        EXPECT_EQ(quorvel::supply::fee(c.count, c.price, c.percent), c.fee) << c.count << " x " << c.price;
    }
}

TEST_F(SupplyTest, SupplyOrdersPageOnlyWithinTheList) {
    NpcSupply* w = openWindow<NpcSupply>(2);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(opening.size(), 2u);
    EXPECT_EQ(opening[0].type, 0x4016);
    EXPECT_EQ(opening[0].body, plainQuery(0, 0));
    EXPECT_EQ(opening[1].type, 0x4021);
    EXPECT_EQ(opening[1].body, Body().id(kNpc).hex());

    // No pages: nothing shown and the buttons do nothing.
    deliver(0xd041, orders(0, 0, {}));
    EXPECT_TRUE(rowTags(w->getOrderScroll()).empty());
    press(w, "p1");
    press(w, "p2");
    EXPECT_TRUE(sent().empty());

    struct Case {
        uint32_t count, no;
        std::vector<int> tags;
    };
    const Order a{0x0800000000000001ull, "Ore"}, b{0x0800000000000002ull, "Hide"};
    // The count is the number of pages, and the page is counted from 0. Tag 200 is the row that
    // leads on and stands last, tag 100 the row that leads back and stands first; order rows take
    // their index. A lone page has neither 100 nor 200.
    const Case cases[] = {{2, 0, {0, 1, 200}}, {2, 1, {100, 0, 1}}, {1, 0, {0, 1}}};
    for (const Case& c : cases) {
        deliver(0xd041, orders(c.count, c.no, {a, b}));
        EXPECT_EQ(rowTags(w->getOrderScroll()), c.tags) << c.no << " of " << c.count;
    }
    // These texts belong to the reply delivered last in the loop. Order a names only its id and
    // "Ore", so the 5 and the 3 rest on the defaults in Order and move with them.
    EXPECT_EQ(rowText(w->getOrderScroll(), 0, "e1"), "Ore");
    EXPECT_EQ(rowText(w->getOrderScroll(), 0, "g1"), "5");
    EXPECT_EQ(rowText(w->getOrderScroll(), 0, "f1"), "3");
    forget();
    // On the last page "p2" stays put; "p1" on page 0 as well.
    deliver(0xd041, orders(2, 1, {a}));
    press(w, "p2");
    EXPECT_TRUE(sent().empty());
    press(w, "p1");
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, plainQuery(0, 0));
    forget();
    // Page 0 has been asked for but no reply was delivered, so this second press tests the
    // window's state right after a request: it must not ask again.
    press(w, "p1");
    EXPECT_TRUE(sent().empty());
}

TEST_F(SupplyTest, SupplySearchFiltersBeforeAndAfterTheTree) {
    NpcSupply* w = openWindow<NpcSupply>(2);
    ASSERT_NE(w, nullptr);
    // Before the tree: the drop-down stays shut and the search sends ids 0.
    press(w, "bt1");
    EXPECT_EQ(w->getFilterList(), nullptr);
    press(w, "bt4");
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, filteredQuery(0, 0, 0, 0));
    forget();

    // The checks below rest on this fixture tree: the first main id is 7 with sub ids 3 and 4, the
    // second main id is 9 and its first sub id is 11.
    deliver(0x4022, supplytest::categories());
    press(w, "bt4");
    out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, filteredQuery(0, 7, 3, 0)) << "the first main and sub ids, level 0";
    forget();

    const std::pair<int, uint8_t> levels[] = {{0, 15}, {1, 0}};
    for (const auto& [at, value] : levels) {
        press(w, "bt3");
        press(w, "pindao", at);
        EXPECT_EQ(w->getLevelValue(), value) << at;
    }
    press(w, "bt3");
    press(w, "pindao", 0);
    // The sub-category is chosen after the level and must leave it alone: the search then carries
    // sub id 4 together with level 15.
    press(w, "bt2");
    press(w, "pindao", 1);
    press(w, "bt4");
    out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, filteredQuery(0, 7, 4, 15));
    forget();

    // A new main resets the sub-category and the level.
    press(w, "bt1");
    press(w, "pindao", 1);
    EXPECT_EQ(w->getOrderPage()->findToggleButton("bt2")->getText(), "t0/199");
    EXPECT_EQ(w->getOrderPage()->findToggleButton("bt3")->getText(), "t0/202");
    // After the new main the request must carry 9, 11 and 0. Keeping sub id 4 would pair it with a
    // main it was not chosen under.
    press(w, "bt4");
    out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, filteredQuery(0, 9, 11, 0));

    // With the list open a filter button only closes it.
    press(w, "bt1");
    ASSERT_TRUE(w->getFilterList()->isVisible());
    // bt2 did not open this list, yet its press must not switch the contents over to the
    // sub-categories; it takes a second press to open the list again.
    press(w, "bt2");
    EXPECT_FALSE(w->getFilterList()->isVisible());
    press(w, "bt2");
    EXPECT_TRUE(w->getFilterList()->isVisible());
}

TEST_F(SupplyTest, SupplyOwnOrdersTimesAndPublishingChecks) {
    NpcSupply* w = openWindow<NpcSupply>(2);
    ASSERT_NE(w, nullptr);
    // The two arguments return in the labels checked below: 5 as the fee percent in sl3, 2 as the
    // limit of own orders in sl5. Two own orders are delivered, so the limit is exactly reached
    // and the window itself refuses another.
    deliver(0x4022, supplytest::categories(5, 2));
    press(w, "title2");
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x4014);
    EXPECT_EQ(out[0].body, Body().id(kNpc).u8(50).u32(0).hex());
    forget();
    Order a{0x0800000000000001ull, "Ore"}, b{0x0800000000000002ull, "Hide"};
    // Times are in seconds and shown in whole minutes, rounded down: 59 is below one minute and
    // shows "<1min", 125 / 60 shows "2min".
    a.timeLeft = 59;
    b.timeLeft = 125;
    Body own;
    own.u8(0).u32(1).u32(0).u8(2);
    supplytest::order(own, a);
    supplytest::order(own, b);
    deliver(0xd040, own);
    EXPECT_EQ(rowText(w->getOwnScroll(), 0, "f1"), "<1min");
    EXPECT_EQ(rowText(w->getOwnScroll(), 1, "f1"), "2min");
    EXPECT_EQ(label(w->getOwnPage(), "sl5"), "2/2");
    EXPECT_EQ(label(w->getOwnPage(), "sl3"), "5%");
    press(w, "bt4");
    EXPECT_FALSE(w->getItemPage()->isVisible());
    EXPECT_NE(noticeText().find("t6/193"), std::string::npos);

    // The form without a chosen item publishes nothing.
    press(w, "bt1");
    ASSERT_TRUE(w->getPublishForm()->isVisible());
    forget();
    // The name bt4 serves twice: with the form shut it leads to the item page, with the form open
    // it publishes. The form must therefore be visible before this press.
    press(w, "bt4");
    EXPECT_NE(noticeText().find("t6/162"), std::string::npos);
    EXPECT_TRUE(sent().empty());
}

TEST_F(SupplyTest, SupplyCatalogueChoiceFormAndPublishing) {
    NpcSupply* w = openWindow<NpcSupply>(2);
    ASSERT_NE(w, nullptr);
    deliver(0x4022, supplytest::categories(5, 2));
    press(w, "title2");
    press(w, "bt4");
    EXPECT_TRUE(w->getItemPage()->isVisible());
    std::vector<worldtest::Sent> out = sent(2);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].type, 0x400a);
    EXPECT_EQ(out[1].body, Body().id(kNpc).u32(0).u8(80).u8(0).u8(0).u8(0).hex());
    forget();
    deliver(0x400b, supplytest::ironCatalogue());
    ASSERT_NE(w->getCatalogueBag(), nullptr);
    // The catalogue's pop-up chose the item: the form opens with it.
    quorvel::ItemDetail* popup = quorvel::ItemDetail::createForBagItem(
        nullptr, w->getCatalogueBag()->getItem(0), NpcSupply::kCataloguePopup, w);
    ASSERT_NE(popup, nullptr);
    hudStack()->addMenu(popup, 0);
    frame();
    forget();
    // Called directly in place of a button of the pop-up. Action 0 takes the pop-up's item into
    // the form; action 1, used in a later test, leads to the orders of that item instead.
    w->onMarketItemAction(0);
    EXPECT_EQ(w->getSelectedTemplate(), 4242u);
    ASSERT_TRUE(w->getPublishForm()->isVisible());
    EXPECT_EQ(label(w->getPublishForm(), "wpmz"), "Iron");
    // The tag tells which field a keypad result belongs to. The totals follow from both fields,
    // and the labels must show more than 32 bits can hold.
    w->onNumInput(999, NpcSupply::kCountTag);
    w->onNumInput(99999999, NpcSupply::kPriceTag);
    EXPECT_EQ(label(w->getPublishForm(), "yzfysz"), "99899999001");
    EXPECT_EQ(label(w->getPublishForm(), "sxfsz"), "4994999950");
    w->onNumInput(0, NpcSupply::kCountTag);
    // No limit from the item's details: the keypad's own largest number.
    w->setSupplyCountLimit(0);
    press(w, "jsslsr");
    auto* pad = dynamic_cast<quorvel::NumInput*>(hudStack()->getCurrentMenu());
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->getMaxValue(), quorvel::NumInput::kNoMaximum);
    forget();
    press(w, "p2");
    EXPECT_TRUE(sent().empty()) << "the catalogue has one page";
    press(w, "bt4");
    out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x4012);
    EXPECT_EQ(out[0].body, Body().id(kNpc).u32(4242).u32(0).u32(99999999).u8(0).hex()) << "quantity 0 is sent";
    forget();
    Body refused;
    refused.str("<b>none</b>");
    deliver(0x4013, refused, 1);
    EXPECT_NE(noticeText().find("<b>none</b>"), std::string::npos) << "shown as text, not markup";
    EXPECT_TRUE(w->getPublishForm()->isVisible());

    // A later catalogue page refills the grid; the choice goes with it.
    Body next;
    next.u32(2).u32(1).u8(0);
    deliver(0x400b, next);
    EXPECT_EQ(w->selectedItem(), nullptr);
}

// The form's quantity keypad goes up to the most an order may want, as the
// chosen item's supply detail tells it, not to what the bag holds of it (one
// orders what one lacks), and each item's own: no limit of an earlier item.
TEST_F(SupplyTest, TheQuantityKeypadIsTheChosenItemsMostAnOrderMayWant) {
    NpcSupply* w = openTheCatalogue();
    ASSERT_NE(w, nullptr);
    // First, 50 must win over the 1 held. Then a limit of 0 means none, and must not leave the 50
    // of the round before. Last, 3 must win although 7 are held.
    const struct {
        uint32_t held, most;
        int keypad;
    } cases[] = {{1, 50, 50}, {0, 0, quorvel::NumInput::kNoMaximum}, {7, 3, 3}};
    for (const auto& c : cases) {
        forget();
        quorvel::ItemDetail* popup = quorvel::ItemDetail::createForBagItem(
            nullptr, w->getCatalogueBag()->getItem(0), NpcSupply::kCataloguePopup, w);
        ASSERT_NE(popup, nullptr);
        hudStack()->addMenu(popup, 0);
        frame();
        itemstest::DetailBody d;
        d.templateId = 4242;
        d.name = "Iron";
        // The supply detail puts two numbers before the item's own detail: how many are held, then
        // the most an order may want. The pop-up reads them, and action 0 below hands the limit on
        // to the form, so the reply must arrive before that call.
        deliver(0x400f, Body().u32(c.held).u32(c.most).append(d.build()));
        ASSERT_EQ(popup->getOrderCountLimit(), int(c.most)) << c.held << " held";
        w->onMarketItemAction(0);
        press(w, "jsslsr");
        auto* pad = dynamic_cast<quorvel::NumInput*>(hudStack()->getCurrentMenu());
        ASSERT_NE(pad, nullptr);
        EXPECT_EQ(pad->getMaxValue(), c.keypad) << c.held << " held, an order wants at most " << c.most;
        pad->close();
        popup->close();
        frame();
    }
}

TEST_F(SupplyTest, SupplyRowsOpenTheirPopupsAndTheRefreshAsksTheSamePage) {
    NpcSupply* w = openWindow<NpcSupply>(2);
    ASSERT_NE(w, nullptr);
    std::vector<Order> all;
    for (uint64_t i = 1; i <= 4; ++i) all.push_back({0x0800000000000000ull + i, "Ore" + std::to_string(i)});
    // Page 1 of 3 is delivered so that the refresh can be told from a fresh start: it must ask for
    // page 1, not page 0.
    deliver(0xd041, orders(3, 1, all));
    forget();
    press(w, "wpwk", 2);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rowMarked(w->getOrderScroll(), i), i == 2) << i;
    auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getResultCode(), 100);
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out[0].type, 0x400e);
    forget();
    w->onItemDetailAction("refreshSupply", 0);
    out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, plainQuery(1, 0));
    popup->close();
    frame();

    // An own order's pop-up: once the cancel is answered, the own list is
    // asked again, 50 a page from the first.
    press(w, "title2");
    Body own;
    own.u8(0).u32(1).u32(0).u8(1);
    supplytest::order(own, all[0]);
    deliver(0xd040, own);
    forget();
    press(w, "wpwk", 0);
    auto* cancel = dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu());
    ASSERT_NE(cancel, nullptr);
    ASSERT_NE(cancel, popup);
    forget();
    deliver(0x401b, Body().str("The order is cancelled."));
    out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x4014);
    EXPECT_EQ(out[0].body, Body().id(kNpc).u8(50).u32(0).hex());
}

}  // namespace

namespace {

TEST_F(SupplyTest, SupplyOrdersOfOneItemPageByItsOwnRequestUntilTheOwnTab) {
    NpcSupply* w = openTheCatalogue();
    ASSERT_NE(w, nullptr);
    quorvel::ItemDetail* popup = quorvel::ItemDetail::createForBagItem(
        nullptr, w->getCatalogueBag()->getItem(0), NpcSupply::kCataloguePopup, w);
    ASSERT_NE(popup, nullptr);
    hudStack()->addMenu(popup, 0);
    frame();
    w->onMarketItemAction(1);
    forget();
    Body one;
    one.u32(0).append(orders(2, 0, {{0x0800000000000001ull, "Iron"}}));
    deliver(0xd04f, one);
    EXPECT_TRUE(w->isSingleItemMode());
    EXPECT_TRUE(w->getOrderPage()->isVisible());
    EXPECT_FALSE(w->getItemPage()->isVisible());
    EXPECT_FALSE(popup->isVisible()) << "the catalogue's pop-up waits below";
    EXPECT_TRUE(checked(w->getFrame(), "title1"));
    // The row that leads on must keep to the item's list: 0x4025 carries template 4242 and page 1,
    // where the general list would send its own request with the filter bytes.
    press(w, "wpwk", 200);
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x4025);
    EXPECT_EQ(out[0].body, Body().id(kNpc).u32(4242).u32(1).u8(50).hex());
    forget();
    w->onItemDetailAction("refreshSupply", 0);
    out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x4025) << "the refresh asks the item's orders again";
    press(w, "title2");
    EXPECT_FALSE(w->isSingleItemMode());
    EXPECT_TRUE(w->getItemPage()->isVisible());
    EXPECT_TRUE(popup->isVisible());
}

TEST_F(SupplyTest, SupplyPopupsCloseWithTheWindow) {
    NpcSupply* w = openWindow<NpcSupply>(2);
    ASSERT_NE(w, nullptr);
    deliver(0xd041, orders(1, 0, {{0x0800000000000001ull, "Ore"}}));
    press(w, "wpwk", 0);
    auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu());
    ASSERT_NE(popup, nullptr);
    // Keeps the pop-up alive for the check after its window has gone; without this reference the
    // pointer could be dangling by then. The release() at the end balances it.
    popup->retain();
    w->requestClose();
    frame();
    frame();
    EXPECT_TRUE(popup->isClosing() || popup->getParent() == nullptr) << "no pop-up outlives its window";
    popup->release();
}

}  // namespace
