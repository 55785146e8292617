// The coin exchange: its first requests, the search range and the sort
// keys, list rows with their paging and values, the own offers, the
// local checks before publishing, buying and withdrawing by the offer's
// own id, and the rate line drawn and read back.
#include <gtest/gtest.h>

#include "engine/labels/SGLabelTTF.h"
#include "game/features/npc_services/MarketLists.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/UEPLabel.h"
#include "tests/game/features/npc_services/SupplyTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using quorvel::CoinExchange;
using supplytest::Body;
using supplytest::offers;
using supplytest::SupplyTest;

// Builds the body a market list request must have, in wire order: NPC id, the byte 50, page, lower
// bound, upper bound, sort key. The tests compare the whole hex string, so a field that changes
// its width or its place fails as surely as a wrong value.
std::string marketQuery(uint32_t page, uint32_t low, uint32_t high, uint8_t sort) {
    return Body().id(0x0700000000000777ull).u8(50).u32(page).u32(low).u32(high).u8(sort).hex();
}

// Hands the window a command directly, as a confirm button would, so the tests need no pop-up on
// screen. Action and event live on the stack and end with this call. The sender is null.
void act(CoinExchange* w, const char* command) {
    ui::Action action(command);
    ui::ActionEvent event(nullptr, &action);
    w->actionPerformed(nullptr, &event);
}

TEST_F(SupplyTest, CoinOpeningSearchAndSortRequests) {
    CoinExchange* w = openWindow<CoinExchange>(2);
    ASSERT_NE(w, nullptr);
    // The window asks for two things as it opens, and their order is checked: first the limits
    // with an empty body, then page 0 of the market with no range and sort 0.
    ASSERT_EQ(opening.size(), 2u);
    EXPECT_EQ(opening[0].type, 0x4039);
    EXPECT_EQ(opening[0].body, "") << "the limits query has no NPC id";
    EXPECT_EQ(opening[1].type, 0x4035);
    EXPECT_EQ(opening[1].body, marketQuery(0, 0, 0, 0));

    // A lower bound alone opens the range upwards.
    w->onNumInput(500, CoinExchange::kLowerTag);
    // Entering the number hides this label by itself; the search has not been pressed yet.
    EXPECT_FALSE(w->getMarketPage()->findComponent("txxs0")->isVisible());
    press(w, "bt4");
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    // With only a lower bound of 500 the upper one goes out as 999999999. With neither bound set
    // both go out as 0, as in the opening request above.
    EXPECT_EQ(out[0].body, marketQuery(0, 500, 999999999, 0));
    forget();

    // Column 2 twice: descending then ascending, the range kept.
    press(w, "sbq2");
    press(w, "sbq2");
    out = sent(2);
    ASSERT_EQ(out.size(), 2u);
    // The first press on column 2 sends key 4, the second key 3. Both bodies still carry 500 to
    // 999999999 and page 0, so sorting does not drop the range.
    EXPECT_EQ(out[0].body, marketQuery(0, 500, 999999999, 4));
    EXPECT_EQ(out[1].body, marketQuery(0, 500, 999999999, 3));
    forget();

    // After a purchase: page 0, no range, sort 0, whatever was searched.
    deliver(0xd045, offers(3, 1, {{1000, 30, 100}, {2000, 40, 100}}));
    // Tag 1 is the second row, whose offer id ends in 2. The purchase below must carry that id,
    // not the row number.
    press(w, "wpwk", 1);
    act(w, "buyconfirm");
    out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x4037);
    // A purchase names just the NPC and the offer; neither price nor amount travels with it.
    EXPECT_EQ(out[0].body, Body().id(kNpc).id(0x0900000000000002ull).hex());
    forget();
    Body done;
    done.str("bought");
    deliver(0x4038, done);
    out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, marketQuery(0, 0, 0, 0));
    // The window's own sort state is back at 0 too, not just the key in that one request.
    EXPECT_EQ(w->getSortOrder(), 0);
}

TEST_F(SupplyTest, CoinRowsPageOnlyWithinTheListAndKeepTheirOwnOfferId) {
    CoinExchange* w = openWindow<CoinExchange>(2);
    ASSERT_NE(w, nullptr);
    struct Case {
        uint32_t count, no;
        std::vector<int> tags;
    };
    // Tag 100 is the previous-page row and 200 the next-page row; offers count from 0. Page 2 of 3
    // is the last, so it has no 200, and page 1 of 3 has both. A count of 0 is the edge case:
    // count - 1 in unsigned arithmetic would wrap and promise a next page.
    const Case cases[] = {{1, 0, {0, 1}}, {3, 2, {100, 0, 1}}, {3, 1, {100, 0, 1, 200}}, {0, 0, {0, 1}}};
    for (const Case& c : cases) {
        deliver(0xd045, offers(c.count, c.no, {{1000, 0, 10}, {1000, 30, 10}}));
        EXPECT_EQ(rowTags(w->getMarketList()), c.tags) << c.no << " of " << c.count;
    }
    // The rate is the offered value divided by the diamonds, rounded down: 1000 / 30 gives 33. An
    // offer of 0 diamonds must show 0 instead of dividing.
    EXPECT_EQ(rowText(w->getMarketList(), 0, "24"), "0") << "no diamonds, no rate";
    EXPECT_EQ(rowText(w->getMarketList(), 1, "24"), "33");
    EXPECT_EQ(rowText(w->getMarketList(), 1, "12"), "1000");
    forget();
    press(w, "wpwk", 200);  // page 0 of 0: nothing further
    EXPECT_TRUE(sent().empty());

    // The chosen offer is a copy: a new list does not change it.
    press(w, "wpwk", 1);
    // The mark moves with the choice: one row carries it, the other does not.
    EXPECT_TRUE(rowMarked(w->getMarketList(), 1));
    EXPECT_FALSE(rowMarked(w->getMarketList(), 0));
    deliver(0xd045, offers(1, 0, {}));
    EXPECT_EQ(w->getSelectedOffer().toU64(), 0x0900000000000002ull);

    // A refused list with flag 46 empties what was shown.
    deliver(0xd045, offers(1, 0, {{5, 5, 5}}));
    // The list before this refusal holds one row, so that there is something to empty. The
    // refusal's text must still reach the player as a notice.
    Body refused;
    refused.str("closed");
    deliver(0xd045, refused, CoinExchange::kFlagEmptied);
    EXPECT_TRUE(rowTags(w->getMarketList()).empty());
    EXPECT_NE(noticeText().find("closed"), std::string::npos);
}

// A full page of offers builds the rows in view; the others come as the
// list scrolls to them, right, and the next-page row stands below the last.
TEST_F(SupplyTest, CoinRowsOutOfViewAreBuiltWhenScrolledTo) {
    CoinExchange* w = openWindow<CoinExchange>(2);
    ASSERT_NE(w, nullptr);
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> all;
    // Values 1000 to 1049 differ from row to row, so a row filled with another offer's data shows
    // up in the text check below.
    for (uint32_t i = 0; i < 50; ++i) all.emplace_back(1000 + i, 10, 10);
    deliver(0xd045, offers(3, 1, all));
    frame();
    qv::UIScrollView* list = w->getMarketList();
    const ui::ScrollRows& rows = w->rowsOf(false);
    ASSERT_EQ(rows.rowCount(), 50);
    EXPECT_LT(rows.builtCount(), 20) << "only the rows in view";
    EXPECT_EQ(list->getContentByTag(30), nullptr);
    // Page 1 of 3 needs both paging rows. They exist from the start, even though the next-page row
    // lies far below the view.
    auto* previous = static_cast<qv_uiedit::UEComponent*>(list->getContentByTag(quorvel::MarketPagingRows::kPreviousTag));
    auto* next = static_cast<qv_uiedit::UEComponent*>(list->getContentByTag(quorvel::MarketPagingRows::kNextTag));
    auto* first = static_cast<qv_uiedit::UEComponent*>(list->getContentByTag(0));
    ASSERT_NE(previous, nullptr);
    ASSERT_NE(next, nullptr);
    ASSERT_NE(first, nullptr);
    const float pitch = float(first->getHeight());
    EXPECT_FLOAT_EQ(first->getPositionY(), float(previous->getHeight()));
    // The place is worked out from the row count and the pitch, since most offers above it have
    // not been built yet.
    EXPECT_FLOAT_EQ(next->getPositionY(), first->getPositionY() + 50 * pitch) << "below the last offer";
    // The offer tapped stays marked on rows built afterwards.
    press(w, "wpwk", 1);
    list->scrollTo(0, 30 * pitch, false);
    frame();
    const qv::Rectangle2D view = list->getViewRect();
    const int from = int((view.y - first->getPositionY()) / pitch), to = int((view.y + view.height) / pitch);
    ASSERT_GT(to, from);
    // The view may also cover a paging row, so the range is held to the offers 0 to 49.
    for (int r = std::max(from, 0); r < std::min(to, 50); ++r) {
        auto* row = static_cast<qv_uiedit::UEComponent*>(list->getContentByTag(r));
        ASSERT_NE(row, nullptr) << r;
        EXPECT_FLOAT_EQ(row->getPositionY(), first->getPositionY() + float(r) * pitch) << r;
        EXPECT_EQ(rowText(list, r, "12"), std::to_string(1000 + r)) << r;
        EXPECT_FALSE(rowMarked(list, r)) << r;
    }
    EXPECT_TRUE(rowMarked(list, 1));
    EXPECT_LT(rows.builtCount(), 50) << "the rows between were never in view";
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("COIN_SHOT", "coin-exchange-scrolled", targetWidth(), targetHeight()));
    // Scrolled to the end, the next-page row is in view.
    list->scrollTo(0, 1e6f, false);
    frame();
    // The scroll target lies far past the end and has to be held at the last position. The one
    // unit of slack allows for rounding.
    EXPECT_GE(list->getViewRect().y + list->getViewRect().height, next->getPositionY() + float(next->getHeight()) - 1);
}

TEST_F(SupplyTest, CoinOwnOffersTimesPagingAndWithdrawing) {
    CoinExchange* w = openWindow<CoinExchange>(2);
    ASSERT_NE(w, nullptr);
    Body limits;
    // The second byte is the limit of own offers, read back as 3 just below; it is also the 3 in
    // the "2/3" label.
    limits.u8(1).u8(3);
    deliver(0x403a, limits);
    EXPECT_EQ(w->getMaxOwnOffers(), 3);
    press(w, "title2");
    forget();
    deliver(0xd044, offers(2, 0, {{100, 10, 59}, {100, 10, 150}}, 2));
    // Times are whole minutes rounded down: 150 seconds give "2min", while 59 seconds, less than
    // one minute, give the word "soon".
    EXPECT_EQ(rowText(w->getOwnList(), 0, "21"), "soon");
    EXPECT_EQ(rowText(w->getOwnList(), 1, "21"), "2min");
    EXPECT_EQ(w->getOwnPage()->findLabel("sl5")->getText(), "2/3");
    EXPECT_EQ(rowTags(w->getOwnList()), (std::vector<int>{0, 1, 200}));
    press(w, "wpwk", 200);
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x4034);
    // The request for own offers carries the page but no range and no sort key, unlike the
    // market's.
    EXPECT_EQ(out[0].body, Body().id(kNpc).u8(50).u32(1).hex());
    forget();

    press(w, "wpwk", 0);
    act(w, "cancelconfirm");
    out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x4032);
    EXPECT_EQ(out[0].body, Body().id(kNpc).id(0x0900000000000001ull).hex());

    // At the limit the panel stays shut.
    deliver(0xd044, offers(1, 0, {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, 3));
    // The same button name serves three places: it searches on the market page, opens the panel on
    // the own page and publishes inside the open panel. With 3 own offers against a limit of 3 it
    // gives a notice instead of opening.
    press(w, "bt4");
    EXPECT_FALSE(w->getPublishPanel()->isVisible());
    EXPECT_NE(noticeText().find("t6/192"), std::string::npos);
}

TEST_F(SupplyTest, CoinPublishingChecksAndTheRate) {
    CoinExchange* w = openWindow<CoinExchange>(2);
    ASSERT_NE(w, nullptr);
    Body limits;
    limits.u8(1).u8(3);
    deliver(0x403a, limits);
    press(w, "title2");
    press(w, "bt4");
    ASSERT_TRUE(w->getPublishPanel()->isVisible());
    forget();
    // The checks run in order, amount first and price second, each with its own notice. Until both
    // are filled in, nothing is sent.
    press(w, "bt4");
    EXPECT_NE(noticeText().find("t6/212"), std::string::npos);
    w->onNumInput(600, CoinExchange::kAmountTag);
    press(w, "bt4");
    EXPECT_NE(noticeText().find("t6/213"), std::string::npos);
    EXPECT_TRUE(sent().empty());

    // 600 / 7 is 85.7 and is cut to 85; a price of 0 gives 0 instead of a division by zero. Keep 7
    // as the last entry, because the price left in the panel is the one published below.
    const std::pair<int, int> rates[] = {{0, 0}, {7, 85}};
    for (const auto& [price, rate] : rates) {
        w->onNumInput(price, CoinExchange::kPriceTag);
        EXPECT_EQ(CoinExchange::rate(600, price), rate);
        EXPECT_NE(noticeText().find("t6/218"), std::string::npos) << price;
    }
    press(w, "bt4");
    std::vector<worldtest::Sent> out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, 0x4030);
    EXPECT_EQ(out[0].body, Body().id(kNpc).u32(600).u32(7).u8(0).hex());
}

TEST_F(SupplyTest, CoinRateLineIsDrawnInItsCanvas) {
    CoinExchange* w = openWindow<CoinExchange>(2);
    ASSERT_NE(w, nullptr);
    Body limits;
    limits.u8(1).u8(3);
    deliver(0x403a, limits);
    press(w, "title2");
    press(w, "bt4");
    // Counts near-white pixels inside the canvas alone. The count taken before the entries must be
    // 0, which proves that whatever is counted afterwards comes from the drawn line.
    const auto whiteInLine = [&]() {
        frame();
        frame();
        qv_uiedit::UEComponent* canvas = w->getPublishPanel()->findComponent("djjs");
        const sg2dtest::Box b = sg2dtest::boxOf(canvas, float(canvas->getWidth()), float(canvas->getHeight()));
        sg2dtest::writeScreenIfAsked("COIN_RATE_PNG", "coin-rate", targetWidth(), targetHeight());
        return sg2dtest::countPixels(b, [](const sg2dtest::RGBA& p) { return p.r > 200 && p.g > 200 && p.b > 200; });
    };
    const int before = whiteInLine();
    w->onNumInput(600, CoinExchange::kAmountTag);
    w->onNumInput(7, CoinExchange::kPriceTag);
    const int after = whiteInLine();
    EXPECT_EQ(before, 0) << "an empty line";
    EXPECT_GT(after, 30) << "1 = 85 written in the line";
}

}  // namespace
