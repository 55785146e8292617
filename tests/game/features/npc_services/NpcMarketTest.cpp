// The auction market: the drop-down filters, the listing rows with their
// paging, sorting, search and the refresh after a purchase, the own
// listings, the publishing form with its fee and publishing, the price
// check, and a listing drawn and read back.
#include <gtest/gtest.h>

#include <functional>

#include "engine/labels/SGLabelTTF.h"
#include "game/core/LegionText.h"
#include "game/net/Pack.h"
#include "game/net/PropItemDisplay.h"
#include "game/features/bag/BagController.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/npc_services/NpcMarketRules.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "tests/game/features/npc_services/MarketTestSupport.h"

namespace {

using markettest::Body;
using markettest::Listing;
using markettest::MarketTest;
using markettest::page;
using quorvel::NpcMarket;

std::string labelText(ui::UESurfaceNode* s, const char* name) {
    ui::UEPLabel* l = s != nullptr ? s->findLabel(name) : nullptr;
    return l != nullptr ? l->getText() : std::string("<none>");
}

// The same for toggle buttons, whose captions show the filter currently chosen.
std::string buttonText(ui::UESurfaceNode* s, const char* name) {
    ui::UEPToggleButton* t = s != nullptr ? s->findToggleButton(name) : nullptr;
    return t != nullptr ? t->getText() : std::string("<none>");
}

// ---- rules

TEST(NpcMarketRules, TheFeeTimeAndLevelNumbers) {
    // The fee is value x rate / 100 for one piece, cut to a whole number, times the count, and at
    // least 100. For 37 at 5 percent that is 1 a piece. 4000000000 x 100 exceeds 32 bits even
    // before the count comes in, so the whole calculation needs 64.
    struct Fee {
        uint32_t value;
        uint8_t rate;
        uint32_t count;
        uint64_t fee;
    };
    const Fee fees[] = {
        {37, 5, 10, 100},                          // 1 x 10 is below the least fee
        {1000, 5, 3, 150},                         // 50 x 3
        {4000000000u, 100, 65535, 262140000000000ull},  // no 32-bit wrap
        {0, 5, 1, 100},
    };
    for (const Fee& f : fees) {
        EXPECT_EQ(quorvel::market::publishFee(f.value, f.rate, f.count), f.fee) << f.value << " x" << f.count;
    }
    // Whole minutes, rounded down, with no larger unit: 119 seconds are 1min and a day is 1440min.
    // Anything under 60 seconds reads <1min and never 0min.
    const std::pair<uint32_t, const char*> times[] = {{0, "<1min"}, {59, "<1min"}, {60, "1min"},
                                                       {119, "1min"}, {3599, "59min"}, {86400, "1440min"}};
    for (const auto& [seconds, text] : times) EXPECT_EQ(quorvel::market::timeLeftText(seconds, "min"), text) << seconds;
    // Reading stops at the first character that is not a digit, so "30-39" gives 30; without
    // leading digits the result is 0. Larger numbers are capped at 255, the most one byte holds.
    const std::pair<const char*, int> levels[] = {{"30-39", 30}, {"Lv", 0}, {"", 0}, {"7", 7}, {"9999", 255}};
    for (const auto& [text, n] : levels) EXPECT_EQ(quorvel::market::leadingNumber(text), n) << text;
}

TEST(NpcMarketRules, NameMarkupByKindAndQualityWithTheNameEscaped) {
    using quorvel::market::nameMarkup;
    // The arguments after the name are kind, quality, refine level, suffix flag and suffix text.
    // Quality picks the colour of the outer tag. The refine level and the suffix appear for kind 1
    // only: the same +5 and flag are dropped for kind 2.
    EXPECT_EQ(nameMarkup("Blade", 1, 2, 5, 1, "bound"),
              "<f size=\"18\" color=\"FF3D84DC\"><f color=\"ff63ff02\">+5</f><f>Blade</f>"
              "<f color=\"ffff0000\">(bound)</f></f>");
    EXPECT_EQ(nameMarkup("Blade", 2, 5, 5, 1, "bound"), "<f size=\"18\" color=\"FFEB6100\"><f>Blade</f></f>");
    EXPECT_EQ(nameMarkup("Blade", 1, 0, 0, 0, "bound"), "<f size=\"18\" color=\"FFFFFFFF\"><f>Blade</f></f>");
    // Only the absence of a live tag is checked, so the exact form of the escaping stays open.
    const std::string hostile = nameMarkup("<img src=\"x\"/>", 2, 3, 0, 0, "");
    EXPECT_EQ(hostile.find("<img"), std::string::npos) << hostile;
}

TEST_F(MarketTest, TheLegionTextsComeFromTheLegionFile) {
    EXPECT_EQ(quorvel::getLegionText(204), "Back");
    EXPECT_EQ(quorvel::getLegionText(205), "More");
    EXPECT_EQ(quorvel::getLegionText(9), "") << "a missing key";
}

// ---- the window and its filters

TEST_F(MarketTest, TheDropDownListOnlyClosesOnATouchAndItsChoicesSetTheFilters) {
    NpcMarket* m = open();
    ASSERT_NE(m, nullptr);
    // The id is held statically and can be asked for without a window; it is null when no market
    // is open.
    EXPECT_EQ(NpcMarket::getNpcId()->toU64(), kNpc);
    // 0x400d brings the configuration: the fee rate, the categories with their lists, and the
    // limit on own listings. The rate shows at once on the own page, although that page is still
    // hidden.
    deliver(0x400d, markettest::config());
    EXPECT_EQ(labelText(m->getOwnPage(), "sl3"), "5%");

    tap(m, "bt1");
    ui::UESurfaceNode* list = m->getFilterList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(checked(m->getListingPage(), "bt1"));
    qv_uiedit::UEComponent* box = list->findComponent("kuang");
    EXPECT_EQ(box->getHeight(), 2 * 40 + 10) << "two rows and 10";
    EXPECT_TRUE(box->isClipChildren());
    EXPECT_EQ(list->findScrollPan("gun")->getHeight(), 80);
    // A tab touched while the list is open only closes the list.
    tap(m, "title2");
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(m->getListingPage()->isVisible());
    EXPECT_FALSE(m->getOwnPage()->isVisible());
    // The tab would normally ask for the own listings, so an empty log proves that the touch was
    // used up by the list.
    EXPECT_TRUE(sent().empty());

    // Potions (position 1): captions reset, then its empty lists.
    tap(m, "bt1");
    // The number is the position in the open list, not the category's id: Potions stands at
    // position 1 and has id 9.
    tap(m, "pindao", 1);
    EXPECT_FALSE(m->getFilterList()->isVisible());
    EXPECT_EQ(buttonText(m->getListingPage(), "bt1"), "Potions");
    EXPECT_EQ(buttonText(m->getListingPage(), "bt2"), "t0/199");
    EXPECT_EQ(buttonText(m->getListingPage(), "bt3"), "t0/202");
    // Potions has no levels, so bt3 may only give a notice. Keeping the old list pointer shows
    // that no new list was built for it.
    ui::UESurfaceNode* before = m->getFilterList();
    tap(m, "bt3");
    EXPECT_NE(noticeText().find("t6/178"), std::string::npos);
    EXPECT_EQ(m->getFilterList(), before) << "no list opens";

    // Arms, level 30-39, then Potions again: the level filter goes back to 0.
    tap(m, "bt1");
    tap(m, "pindao", 0);
    tap(m, "bt3");
    tap(m, "pindao", 0);
    EXPECT_EQ(buttonText(m->getListingPage(), "bt3"), "30-39");
    forget();
    tap(m, "bt4");
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    // The level text 30-39 goes out as 30 in two fields; the 39 is not sent. Arms stands at
    // position 0 but is named by its id 7.
    EXPECT_EQ(out[0].body, listQuery(0, 7, 0, 30, 30, 0, "")) << "the search sends Arms' id";
    tap(m, "bt1");
    tap(m, "pindao", 1);
    forget();
    tap(m, "bt4");
    out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, listQuery(0, 9, 0, 0, 0, 0, ""));
}

TEST_F(MarketTest, EmptyAndLongFilterLists) {
    NpcMarket* m = open();
    ASSERT_NE(m, nullptr);
    // No configuration: the main list opens nothing and warns of nothing.
    tap(m, "bt1");
    EXPECT_EQ(m->getFilterList(), nullptr);
    EXPECT_EQ(noticeText(), "");
    Body c;
    // A configuration built by hand with a single category, Misc, and ten level texts from 0 to
    // 90, enough to outgrow the drop-down box.
    c.u8(1).u8(1).u8(1).u8(0).u8(1).u8(4).str("Misc").u8(10);
    for (int i = 0; i < 10; ++i) c.str(std::to_string(10 * i));
    c.u8(0);
    deliver(0x400d, c);
    tap(m, "bt2");
    EXPECT_NE(noticeText().find("t6/176"), std::string::npos) << "no sub-category before a main one";
    EXPECT_EQ(m->getFilterList(), nullptr);
    tap(m, "bt3");
    ASSERT_NE(m->getFilterList(), nullptr);
    // Ten rows would need 10 x 40 + 10 = 410, so the box stays at its full 360 and the rows have
    // to scroll.
    EXPECT_EQ(m->getFilterList()->findComponent("kuang")->getHeight(), 360) << "ten rows exceed the box";
    // A box shrunk to its rows clips its children, as in the two-row case of the test before; at
    // full height it does not.
    EXPECT_FALSE(m->getFilterList()->findComponent("kuang")->isClipChildren());
}

TEST_F(MarketTest, CloseWalksBackFormBagAndWindow) {
    NpcMarket* m = open();
    ASSERT_NE(m, nullptr);
    // The two layers are shown directly, without the steps that normally lead to them. Each close
    // then takes away just the topmost one: form, bag page, and only then the window.
    m->getBagPage()->setVisible(true);
    m->getPublishForm()->setVisible(true);
    tap(m, "close");
    EXPECT_FALSE(m->getPublishForm()->isVisible());
    EXPECT_TRUE(m->getBagPage()->isVisible());
    tap(m, "close");
    EXPECT_FALSE(m->getBagPage()->isVisible());
    EXPECT_FALSE(m->isClosing());
    tap(m, "close");
    EXPECT_TRUE(m->isClosing());
    // The close is only a request at first; frames have to pass before the window is gone and its
    // static id is reset.
    frame();
    frame();
    EXPECT_EQ(NpcMarket::getNpcId(), nullptr) << "the id went with the window";
}

// ---- listings

TEST_F(MarketTest, PagingRowsFollowThePageAndFlag13EmptiesTheList) {
    NpcMarket* m = open();
    ASSERT_NE(m, nullptr);
    const Listing a{0x0700000000000901ull, "Sword"};
    // Listings are tagged by position from 0, the previous-page row has tag 100 and the next-page
    // row 200. Page numbers start at 0, so page 2 of 3 is the last and gets no 200. A count of 256
    // would turn into 0 in a single byte and lose both paging rows.
    struct Case {
        uint32_t count, no;
        std::vector<Listing> rows;
        std::vector<int> tags;
    };
    const Case cases[] = {
        {1, 0, {a}, {0}},
        {3, 0, {a}, {0, 200}},
        {3, 2, {a}, {100, 0}},
        {3, 1, {}, {100, 200}},
        {256, 1, {a}, {100, 0, 200}},
    };
    for (const Case& c : cases) {
        deliver(0x4005, page(c.count, c.no, c.rows));
        EXPECT_EQ(rowTags(m->getListingScroll()), c.tags) << c.no << " of " << c.count;
    }
    // The captions are the legion texts.
    auto* next = static_cast<sg2d::SGNode*>(m->getListingScroll()->getContentByTag(200));
    // The row mixes several kinds of children, so each one is cast and only the text labels are
    // compared.
    bool more = false;
    for (unsigned i = 0; next != nullptr && i < next->getChildrenCount(); ++i) {
        auto* l = dynamic_cast<sg2d::SGLabelTTF*>(static_cast<sg2d::SGNode*>(next->getChildren()->objectAtIndex(i)));
        more = more || (l != nullptr && std::string(l->getString()) == "More");
    }
    EXPECT_TRUE(more);
    // Flag 13 drops the rows and the page count together; with a count left behind, the paging
    // buttons would still have pages to ask for.
    deliver(0x4005, Body().str("Closed <b>now</b>"), 13);
    EXPECT_TRUE(rowTags(m->getListingScroll()).empty());
    EXPECT_EQ(m->getListingPageCount(), 0u);
    EXPECT_NE(noticeText().find("Closed <b>now</b>"), std::string::npos) << "shown as text";
    // Another refusal keeps the list.
    deliver(0x4005, page(1, 0, {a}));
    deliver(0x4005, Body().str("busy"), 2);
    EXPECT_EQ(rowTags(m->getListingScroll()), std::vector<int>{0});
}

TEST_F(MarketTest, PagingStopsAtTheLastPageForRowsAndButtons) {
    NpcMarket* m = open();
    ASSERT_NE(m, nullptr);
    deliver(0x4005, page(2, 0, {}));
    // Tag 200 is the next-page row. From page 0 it has to ask for page 1, the last of the two.
    tap(m, "wpwk", 200);
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    // The plain form: the NPC's id, the page, 50 rows to a page, six filler bytes, the sort code
    // and an empty search text.
    EXPECT_EQ(out[0].body, Body().id(kNpc).u32(1).u8(50).fill(6).u8(0).str("").hex()) << "plain without a search";
    deliver(0x4005, page(2, 1, {}));
    forget();
    tap(m, "wpwk", 200);
    // p2 is the button for the next page and p1 the one for the previous; on the last page only p1
    // may still send.
    tap(m, "p2");
    EXPECT_TRUE(sent().empty()) << "no request past the last page";
    tap(m, "p1");
    out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, listQuery(0, 0, 0, 0, 0, 0, "")) << "the buttons send the filtered form";
}

TEST_F(MarketTest, SortKeysAlternateAndAPurchaseRepeatsTheSearch) {
    NpcMarket* m = open();
    ASSERT_NE(m, nullptr);
    // Repeated taps on one heading switch between its two codes. For the second heading these are
    // 4 and 3, and the first tap gives 4.
    for (uint8_t code : {4, 3, 4}) {
        // Emptied on every pass, so the single message found belongs to this tap and not to the
        // one before.
        forget();
        tap(m, "sbq2");
        const std::vector<worldtest::Sent> out = sent(1);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].body, listQuery(0, 0, 0, 0, 0, code, ""));
    }
    // Only the heading that sorts at present shows its marker.
    EXPECT_TRUE(m->getListingPage()->findToggleButton("ssbq2")->isVisible());
    EXPECT_FALSE(m->getListingPage()->findToggleButton("ssbq1")->isVisible());
    // Without a search the refresh is plain; after one it repeats it.
    deliver(0x4005, page(3, 1, {}));
    forget();
    // Action 1 reports a purchase. The refresh asks for the page on show, 1, and not the first,
    // and it keeps sort code 4.
    m->onItemDetailAction("", 1);
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, Body().id(kNpc).u32(1).u8(50).fill(6).u8(4).str("").hex());
    deliver(0x400d, markettest::config());
    tap(m, "bt4");
    deliver(0x4005, page(3, 1, {}));
    forget();
    m->onItemDetailAction("", 1);
    // Action 0 is no purchase and must send nothing, so exactly one message is expected for the
    // two calls.
    m->onItemDetailAction("", 0);
    out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, listQuery(1, 0, 0, 0, 0, 4, ""));
}

// The category chosen for a search stays the one asked for: Potions (id 9,
// position 1) goes out as 9 from the search, the paging, a sort, the tab and
// the refresh after a purchase; before any choice every filtered form asks
// for all categories (0), though position 0 is Arms.
TEST_F(MarketTest, EveryFilteredRequestNamesTheChosenCategoryById) {
    NpcMarket* m = open();
    ASSERT_NE(m, nullptr);
    deliver(0x400d, markettest::config());
    forget();
    tap(m, "bt4");
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, listQuery(0, 0, 0, 0, 0, 0, "")) << "no category chosen";
    tap(m, "bt1");
    tap(m, "pindao", 1);
    struct Step {
        const char* what;
        std::function<void()> act;
        uint32_t shown, page;
        uint8_t sort;
    };
    // The steps build on each other and must run in this order: the sort sets code 2, which the
    // tab and the refresh then repeat. Before each step a reply puts the window on the page given
    // as shown, and page is the one it must ask for.
    const Step steps[] = {
        {"search", [&] { tap(m, "bt4"); }, 0, 0, 0},
        {"next page row", [&] { tap(m, "wpwk", 200); }, 0, 1, 0},
        {"previous page button", [&] { tap(m, "p1"); }, 1, 0, 0},
        {"sort", [&] { tap(m, "sbq1"); }, 0, 0, 2},
        {"listings tab", [&] { tap(m, "title1"); }, 0, 0, 2},
        {"refresh after a purchase", [&] { m->onItemDetailAction("", 1); }, 0, 0, 2},
    };
    for (const Step& step : steps) {
        // With three pages, both page 0 and page 1 have a next page, so no step is stopped at the
        // end of the list.
        deliver(0x4005, page(3, step.shown, {}));
        forget();
        step.act();
        out = sent(1);
        ASSERT_EQ(out.size(), 1u) << step.what;
        EXPECT_EQ(out[0].body, listQuery(step.page, 9, 0, 0, 0, step.sort, "")) << step.what;
    }
}

TEST_F(MarketTest, ARowTapOpensTheListingPopUpAndMarksTheRow) {
    NpcMarket* m = open();
    ASSERT_NE(m, nullptr);
    deliver(0x4005, page(1, 0, {{0x0700000000000901ull, "Sword"}, {0x0700000000000902ull, "Axe"}}));
    forget();
    // The row's tag is its position, so 1 is the Axe.
    tap(m, "wpwk", 1);
    auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu());
    ASSERT_NE(popup, nullptr);
    // Source 11 marks a listing of the market; the pop-up of a bag item opened from here has
    // source 12 instead.
    EXPECT_EQ(popup->getSource(), 11);
    const std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x4010);
    // The detail request names the listing by its own id, taken from the row's data, and not by
    // the row's position.
    EXPECT_EQ(out[0].body, Body().id(kNpc).id(0x0700000000000902ull).hex());
    auto* first = static_cast<qv_uiedit::UEComponent*>(m->getListingScroll()->getContentByTag(0));
    auto* second = static_cast<qv_uiedit::UEComponent*>(m->getListingScroll()->getContentByTag(1));
    // b1 is the selection mark: it shows on the tapped row only.
    EXPECT_FALSE(first->findChildByName("b1", true)->isVisible());
    EXPECT_TRUE(second->findChildByName("b1", true)->isVisible());
    // The market goes first: its pop-up closes and calls nobody.
    popup->retain();
    m->requestClose();
    frame();
    frame();
    EXPECT_EQ(NpcMarket::getNpcId(), nullptr);
    // The pop-up can still be asked here because the test holds its own reference; the stack may
    // have let go of it by now.
    EXPECT_TRUE(popup->isClosing());
    // A purchase reply that arrives after the market is gone must not reach back into it.
    deliver(0x4007, Body());
    popup->release();
    frame();
}

// A listing bought closes its pop-up without a word of its own; a refusal
// says why and keeps it.
TEST_F(MarketTest, ABoughtListingClosesItsPopUp) {
    NpcMarket* m = open();
    ASSERT_NE(m, nullptr);
    deliver(0x4005, page(1, 0, {{0x0700000000000901ull, "Sword"}}));
    tap(m, "wpwk", 0);
    auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu());
    ASSERT_NE(popup, nullptr);
    deliver(0x4007, Body().str("Sold out"), 1);
    EXPECT_EQ(noticeText(), "Sold out");
    EXPECT_FALSE(popup->isClosing());
    deliver(0x4007, Body());
    // The notice still holds the text of the refusal, which shows that the success brought no
    // notice of its own.
    EXPECT_EQ(noticeText(), "Sold out");
    EXPECT_TRUE(popup->isClosing());
}

// A kind-1 listing at +5 with its suffix, drawn: the name in its quality
// colour, the refine level in green.
TEST_F(MarketTest, AListingDrawsItsNameInItsQualityColour) {
    NpcMarket* m = open();
    ASSERT_NE(m, nullptr);
    // Eight wide letters leave enough coloured pixels for the count below to be well above chance.
    Listing l{0x0700000000000901ull, "WWWWWWWW"};
    l.kind = 1;
    l.quality = 2;
    l.refine = 5;
    l.suffix = 1;
    deliver(0x4005, page(1, 0, {l}));
    frame();
    frame();
    // The picture is searched by colour only, so the checks do not depend on where the row lies or
    // on the exact shape of the letters.
    const int W = targetWidth();
    const std::vector<sg2dtest::RGBA> px = itemstest::framePixels(W, targetHeight(), "MARKET_PNG");
    EXPECT_GT(itemstest::countColour(px, W, 0x3D84DC, 40), 40) << "the name in quality 2's blue";
    EXPECT_GT(itemstest::countColour(px, W, 0x63FF02, 40), 5) << "the green +5";
    EXPECT_GT(itemstest::countColour(px, W, 0xFF0000, 40), 5) << "the red suffix";
}

// A full page builds the rows in view; the others come as the list
// scrolls to them, right and drawn, with the next-page row below the last.
TEST_F(MarketTest, ListingRowsOutOfViewAreBuiltWhenScrolledTo) {
    NpcMarket* m = open();
    ASSERT_NE(m, nullptr);
    std::vector<Listing> all;
    for (int i = 0; i < 50; ++i) {
        Listing l{0x0700000000000901ull + uint64_t(i), "WWWWWWWW"};
        // The colour tells which rows were drawn: no blue may show before scrolling, and blue must
        // show once rows from 30 on are in view.
        l.quality = i < 30 ? 0 : 2;  // the rows from 30 on in quality 2's blue
        // The price gives the row number away: row 35 must read 1035.
        l.price = uint32_t(1000 + i);
        all.push_back(l);
    }
    deliver(0x4005, page(3, 1, all));
    frame();
    frame();
    qv::UIScrollView* list = m->getListingScroll();
    const ui::ScrollRows& rows = m->getListingRows().rows();
    ASSERT_EQ(rows.rowCount(), 50);
    // The row count covers the whole page, while the built count covers only what has been in
    // view.
    EXPECT_LT(rows.builtCount(), 20) << "only the rows in view";
    // A row not yet built has no node in the pane, so looking up a row by tag can give null even
    // when its listing exists.
    EXPECT_EQ(list->getContentByTag(40), nullptr);
    const int W = targetWidth();
    EXPECT_EQ(itemstest::countColour(itemstest::framePixels(W, targetHeight(), "MARKET_PNG"), W, 0x3D84DC, 40), 0);
    auto* previous = static_cast<qv_uiedit::UEComponent*>(list->getContentByTag(100));
    auto* first = static_cast<qv_uiedit::UEComponent*>(list->getContentByTag(0));
    auto* next = static_cast<qv_uiedit::UEComponent*>(list->getContentByTag(200));
    ASSERT_NE(previous, nullptr);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(next, nullptr);
    const float pitch = float(first->getHeight());
    EXPECT_FLOAT_EQ(first->getPositionY(), float(previous->getHeight()));
    // The next-page row is placed by calculation, 50 row heights below the first listing, although
    // most of the rows between do not exist yet.
    EXPECT_FLOAT_EQ(next->getPositionY(), first->getPositionY() + 50 * pitch) << "below the last listing";
    // The jump is not animated and puts row 35 at the top, past the change of colour at row 30.
    list->scrollTo(0, first->getPositionY() + 35 * pitch, false);
    frame();
    frame();
    const qv::Rectangle2D view = list->getViewRect();
    const int from = int((view.y - first->getPositionY()) / pitch), to = int((view.y + view.height) / pitch);
    ASSERT_GT(to, from);
    // Clamped to 0 to 49, because the pane also holds the two paging rows, which are not listings.
    for (int r = std::max(from, 0); r < std::min(to, 50); ++r) {
        auto* row = static_cast<qv_uiedit::UEComponent*>(list->getContentByTag(r));
        ASSERT_NE(row, nullptr) << r;
        EXPECT_FLOAT_EQ(row->getPositionY(), first->getPositionY() + float(r) * pitch) << r;
        // Position and price are checked together: a row built late must lie in its own place and
        // show its own listing.
        auto* price = dynamic_cast<ui::UEPLabel*>(row->findChildByName("j1", true));
        ASSERT_NE(price, nullptr) << r;
        EXPECT_EQ(price->getText(), std::to_string(1000 + r)) << r;
    }
    // After a jump the rows passed over stay unbuilt, so scrolling far does not build the whole
    // page.
    EXPECT_LT(rows.builtCount(), 50) << "the rows between were never in view";
    EXPECT_GT(itemstest::countColour(itemstest::framePixels(W, targetHeight(), "MARKET_SCROLLED_PNG"), W, 0x3D84DC, 40),
              40)
        << "the scrolled-to names are drawn";
}

// ---- own listings and selling

TEST_F(MarketTest, OwnListingsKeepWholePagesAndShowMinutes) {
    NpcMarket* m = open();
    ASSERT_NE(m, nullptr);
    tap(m, "title2");
    EXPECT_TRUE(m->getOwnPage()->isVisible());
    EXPECT_FALSE(m->getListingPage()->isVisible());
    EXPECT_TRUE(checked(m->getFrame(), "title2"));
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x4008);
    // The own listings use a different layout from the market query: the page size comes before
    // the page number, and there are no filters.
    EXPECT_EQ(out[0].body, Body().id(kNpc).u8(50).u32(0).hex());
    Listing a{0x0700000000000901ull, "Sword"};
    // 59 seconds fall just short of a minute, and 3599 are 59 whole minutes; the rows below must
    // show both rounded down.
    a.timeLeft = 59;
    Listing b{0x0700000000000902ull, "Axe"};
    b.timeLeft = 3599;
    Body own;
    // The own reply is one byte followed by the same page layout that the market listings use.
    own.u8(0).append(page(256, 0, {a, b}));
    deliver(0x4009, own);
    EXPECT_EQ(m->getOwnPageCount(), 256u) << "256 pages are not none";
    EXPECT_EQ(rowTags(m->getOwnScroll()), (std::vector<int>{0, 1, 200}));
    auto* first = static_cast<qv_uiedit::UEComponent*>(m->getOwnScroll()->getContentByTag(0));
    auto* second = static_cast<qv_uiedit::UEComponent*>(m->getOwnScroll()->getContentByTag(1));
    EXPECT_EQ(static_cast<ui::UEPLabel*>(first->findChildByName("f1", true))->getText(), "<1min");
    EXPECT_EQ(static_cast<ui::UEPLabel*>(second->findChildByName("f1", true))->getText(), "59min");
    forget();
    // The paging buttons serve whichever page is on show: here p2 asks for the next page of own
    // listings, not of the market.
    tap(m, "p2");
    out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, Body().id(kNpc).u8(50).u32(1).hex());
}

TEST_F(MarketTest, TheBagPageOpensBelowTheListingLimit) {
    NpcMarket* m = open();
    ASSERT_NE(m, nullptr);
    deliver(0x400d, markettest::config());  // limit 5
    tap(m, "title2");
    // The limit is 5, so 5 listings refuse a sixth and 4 leave room for one more. Five has to come
    // first, because nothing here closes the bag page once it has opened.
    for (int n : {5, 4}) {
        std::vector<Listing> rows;
        for (int i = 0; i < n; ++i) rows.push_back({0x0700000000000900ull + uint64_t(i), "Item"});
        Body own;
        own.u8(0).append(page(1, 0, rows));
        deliver(0x4009, own);
        // On the own page bt4 leads to the bag, on the listing page it is the search, and on the
        // form it publishes.
        tap(m, "bt4");
        EXPECT_EQ(m->getBagPage()->isVisible(), n == 4) << n << " listings";
        if (n == 5) {
            EXPECT_NE(noticeText().find("t6/192"), std::string::npos);
        }
    }
}

TEST_F(MarketTest, SellingAStackSetsQuantityPriceAndFeeAndPublishes) {
    NpcMarket* m = open();
    ASSERT_NE(m, nullptr);
    // Slot 3: a stack of 20 worth 1000 each.
    ASSERT_NO_FATAL_FAILURE(tapBagCell(m, 3));
    ASSERT_NE(dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu()), nullptr) << "the item pop-up";
    // Action 0 of the item's pop-up opens the publishing form; action 1 starts the price check.
    m->onMarketItemAction(0);
    ASSERT_TRUE(m->getPublishForm()->isVisible());
    ASSERT_NE(m->getCountLabel(), nullptr);
    ASSERT_NE(m->getPriceLabel(), nullptr);
    // The form starts with the whole stack and a price of 0.
    EXPECT_STREQ(m->getCountLabel()->getString(), "20");
    EXPECT_STREQ(m->getPriceLabel()->getString(), "0");
    // 1000 x 5 / 100 is 50 for one piece, so 20 pieces cost 1000; with the count changed to 5 it
    // has to follow down to 250.
    EXPECT_EQ(labelText(m->getPublishForm(), "sxfsz"), "1000");
    EXPECT_EQ(labelText(m->getPublishForm(), "wpmz"), "Gem3");
    m->onNumInput(5, NpcMarket::kCountTag);
    EXPECT_STREQ(m->getCountLabel()->getString(), "5");
    EXPECT_EQ(labelText(m->getPublishForm(), "sxfsz"), "250");
    m->onNumInput(0, NpcMarket::kPriceTag);
    // A negative price is turned into 0 and does not wrap round to a huge number in the unsigned
    // field of the request.
    m->onNumInput(-3, NpcMarket::kPriceTag);
    EXPECT_STREQ(m->getPriceLabel()->getString(), "0");
    forget();
    tap(m, "bt4");
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x4000);
    // The request carries the item's unit id, a u16 count and a u32 price. A price of 0 that was
    // entered is accepted, unlike a price field never filled in.
    EXPECT_EQ(out[0].body, Body().id(kNpc).id(0x0700000000000103ull).u16(5).u32(0).u8(0).hex());
    deliver(0x4001, Body().str("Too cheap"), 1);
    EXPECT_TRUE(m->getPublishForm()->isVisible()) << "a refusal keeps the form";
    forget();
    deliver(0x4001, Body());
    EXPECT_FALSE(m->getPublishForm()->isVisible());
    EXPECT_TRUE(m->getBagPage()->isVisible());
    // Success asks for the own listings again, so that the new one shows up there.
    out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x4008);
}

TEST_F(MarketTest, ADroppedSingleItemNeedsBothFieldsAndItsFeeHasAFloor) {
    NpcMarket* m = open();
    ASSERT_NE(m, nullptr);
    deliver(0x400d, markettest::config());
    tap(m, "title2");
    quorvel::ItemShow* icon = m->getBagPanel()->getItemShow(4);
    ASSERT_NE(icon, nullptr);
    // Dropping the item on the bag page's drop area opens the form directly, without passing
    // through the item's pop-up.
    m->onDragStop(m->getBagPage()->findComponent("packsack"), icon);
    ASSERT_TRUE(m->getPublishForm()->isVisible());
    EXPECT_EQ(m->getPublishCount(), 1);
    // 37 x 5 / 100 = 1; ten of them are 10, below the least fee.
    m->onNumInput(10, NpcMarket::kCountTag);
    EXPECT_EQ(labelText(m->getPublishForm(), "sxfsz"), "100");
    forget();
    tap(m, "bt4");
    EXPECT_NE(noticeText().find("t6/168"), std::string::npos);
    // The count was entered but the price never was, so the form gives a notice and nothing is
    // sent.
    EXPECT_TRUE(sent().empty());
}

TEST_F(MarketTest, ThePriceCheckShowsTheItemsListingsAndTitle2ReturnsToTheItem) {
    // The whole path runs twice: once with the chosen item still in its slot, and once with
    // another item put there during the check.
    for (bool itemStays : {true, false}) {
        NpcMarket* m = open();
        ASSERT_NE(m, nullptr);
        tap(m, "title2");
        tap(m, "bt4");
        deliver(0x400d, markettest::config());
        tap(m, "bt4");
        // This is what a tap on bag cell 3 sends to the panel, built by hand.
        ui::Action action(quorvel::BagController::kOpenCommand);
        action.setValue(3);
        ui::ActionEvent event(nullptr, &action);
        m->getBagPanel()->actionPerformed(nullptr, &event);
        forget();
        m->onMarketItemAction(1);
        std::vector<worldtest::Sent> out = sent(1);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].type, 0x4023);
        // The item is named by the number 703 and not by its unit id; page 0 and 50 rows to a page
        // follow.
        EXPECT_EQ(out[0].body, Body().id(kNpc).u32(703).u32(0).u8(50).u8(0).hex());
        deliver(0x4024, Body().u32(0).append(page(1, 0, {{0x0700000000000901ull, "Gem3"}})));
        // The reply switches the window over to the listing page, with the first tab checked, and
        // fills the same list that the market search uses.
        EXPECT_TRUE(m->isPriceCheck());
        EXPECT_TRUE(m->getListingPage()->isVisible());
        EXPECT_FALSE(m->getBagPage()->isVisible());
        EXPECT_TRUE(checked(m->getFrame(), "title1"));
        EXPECT_EQ(rowTags(m->getListingScroll()), std::vector<int>{0});
        frame();
        if (!itemStays) {
            // Another item took the slot: not the one chosen.
            auto* other = new quorvel::PropItemDisplay(true);
            other->slot = 3;
            other->count = 20;
            // Slot and count equal those of the chosen item and only the unit id differs, so the
            // comparison has to be made by id.
            other->unitId = std::make_unique<quorvel::UnitId>(0x999u, 0x07000000u);
            m->getBagPanel()->getBagController()->getPack()->setItem(3, other);  // the pack takes it
        }
        tap(m, "title2");
        EXPECT_FALSE(m->isPriceCheck());
        EXPECT_TRUE(m->getBagPage()->isVisible());
        auto* popup = dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu());
        // The bag page returns in both runs, but the pop-up for a bag item, source 12, opens again
        // only if the item is still the same one.
        EXPECT_EQ(popup != nullptr && popup->getSource() == 12, itemStays) << "the item's pop-up again";
        // The pop-up and this run's window must not carry over into the next pass, so the stack is
        // closed and two frames run.
        hudStack()->closeMenu();
        frame();
        frame();
    }
}

TEST_F(MarketTest, WithoutAnNpcEveryRequestCarriesEightZeroBytes) {
    ASSERT_TRUE(enter());
    forget();
    NpcMarket* m = NpcMarket::create(nullptr, hudStack());
    ASSERT_NE(m, nullptr);
    hudStack()->addMenu(m, 0);
    // Opening sends two requests: first the listing query, which starts with the id, and then one
    // that consists of the id alone.
    const std::vector<worldtest::Sent> out = sent(2);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].body, Body().id(0).hex());
    EXPECT_EQ(out[0].body.substr(0, 16), std::string(16, '0'));
}

// Opened by name with no NPC menu (the VIP privileges), a tapped bag cell
// still opens its pop-up: on the HUD's stack.
TEST_F(MarketTest, OpenedWithoutAnNpcMenuItsBagCellsOpenTheirPopUps) {
    ASSERT_TRUE(enter());
    // The bag is decoded from a reply by hand and stored in the user data before the window opens,
    // since no NPC menu is there to prepare it. Slot 3 again holds 20 pieces worth 1000 each.
    nettest::PacketPtr p = nettest::reply(0x2501, markettest::bag({{3, 20, 1000}}));
    auto* model = new quorvel::PacksackResponse();
    ASSERT_TRUE(model->decodePack(p.get(), 1));
    quorvel::g_userData->setPack1(model);
    // Checked up front, because with a menu present the pop-up could go to that menu's stack and
    // the test would prove nothing.
    ASSERT_EQ(quorvel::NpcMenu::getInstance(), nullptr);
    auto* m = dynamic_cast<NpcMarket*>(
        quorvel::MenuOpeners::open(hudStack(), quorvel::NpcMenu::kMarket, quorvel::MenuArgs{{0}, {}}));
    ASSERT_NE(m, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapBagCell(m, 3));
    EXPECT_NE(dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu()), nullptr) << "the item pop-up";
}

}  // namespace
