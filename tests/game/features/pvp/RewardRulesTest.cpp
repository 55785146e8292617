// The reward rules and the achievement ranking: the rule texts of each
// ranking, the range wordings of the tiers, item slots that open their
// item, a refusal or a silent server that closes the rules unseen; and the
// achievement table drawn once from the reply the rewards hub kept.
#include <gtest/gtest.h>

#include "game/features/items/ItemDetail.h"
#include "game/net/QuizMessages.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPCanvas.h"
#include "tests/game/features/pvp/PvpTestSupport.h"

namespace {

using namespace quorvel;
using pvptest::Body;
using pvptest::PvpTest;

std::string shownText(ui::UESurfaceNode* s, const char* host) {
    ui::UEPLabel* l = s->findLabel(host);
    sg2d::SGArray* children = l != nullptr ? l->getChildren() : nullptr;
    for (uint32_t i = 0; children != nullptr && i < children->count(); ++i) {
        if (auto* t = dynamic_cast<TextShow*>(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)))) {
            return t->getPlainText();
        }
    }
    return "<none>";
}

// Writes the tier reply in wire order: the tier count, then for each tier its kind, first rank,
// last rank, item count and items. Item ids restart at 8101 in each tier, so a tier with two items
// holds 8101 and 8102.
Body tiers(const std::vector<std::tuple<uint8_t, int32_t, int32_t, int>>& all) {
    Body b;
    b.u32(uint32_t(all.size()));
    for (const auto& [kind, first, last, items] : all) {
        b.u8(kind).u32(uint32_t(first)).u32(uint32_t(last)).u32(uint32_t(items));
        for (int k = 0; k < items; ++k) b.u32(8101u + uint32_t(k)).u32(2).u32(12).u8(3).str("Potion");
    }
    return b;
}

using RewardRules = PvpTest;

TEST_F(RewardRules, RangeWordings) {
    struct Case {
        uint8_t kind;
        int32_t first, last;
        std::string text;
    };
    // Equal ends are tested before a zero start, so 0 to 0 reads "one 0" and not "up to 0". Kind 1
    // selects the "alt" wording, except for "up to", which both kinds share.
    const Case cases[] = {{0, 1, 1, "one 1"},        {1, 1, 1, "alt one 1"},        {0, 0, 50, "up to 50"},
                          {1, 0, 50, "up to 50"},    {0, 4, 10, "from 4 to 10"},   {1, 4, 10, "alt from 4 to 10"},
                          {0, 0, 0, "one 0"}};
    for (const Case& c : cases) {
        AwardsArticlesResponse::AwardsArticlesGroup tier;
        tier.kind = c.kind;
        tier.firstRank = c.first;
        tier.lastRank = c.last;
        EXPECT_EQ(AwardsArticlesUI::rangeText(tier), c.text) << int(c.kind) << " " << c.first << "-" << c.last;
    }
}

TEST_F(RewardRules, HiddenUntilTheTiersThenEachKindsRules) {
    // Both kinds run through the same steps; the forget() calls keep the second pass from seeing
    // the first one's request.
    for (int kind : {1, 0}) {
        AwardsArticlesUI* w = AwardsArticlesUI::create(kind);
        ASSERT_NE(w, nullptr);
        hudStack()->addMenu(w, 0);
        frame();
        // The window is on the stack but stays hidden until its tiers arrive, so a refusal can
        // close it without it ever showing.
        EXPECT_FALSE(w->isVisible());
        const auto s = sent(1);
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s[0].body, kind == 1 ? "01" : "00");
        forget();
        // The tiers are of both kinds whichever ranking is open. A tier's kind chooses its wording
        // and does not filter it, so both rows show in either pass.
        deliver(0x5c37, tiers({{1, 1, 1, 2}, {0, 4, 10, 1}}));
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(shownText(w->getSurface(), "guizesm1"), kind == 1 ? "rule 1110" : "rule 1120");
        EXPECT_EQ(shownText(w->getSurface(), "guizesm3"), "rule 1111");
        ui::UEPFileNode* first = w->getSurface()->findFileNode("1");
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->isVisible());
        EXPECT_EQ(text(first, "1"), "alt one 1");
        const auto tierRows = rows(w->getSurface()->findScrollPan("gdk1")->getScrollView());
        ASSERT_EQ(tierRows.size(), 2u) << "every tier shows";
        EXPECT_EQ(text(tierRows[1], "1"), "from 4 to 10");
        ui::UEPCanvas* slot = first->findCanvas("itemshow2");
        ASSERT_NE(slot, nullptr);
        // The slot's tag is the item id: the second item of the first tier is 8101 + 1.
        EXPECT_EQ(slot->getTag(), 8102);
        // A slot opens its item's details.
        w->onComponentClicked("itemshow2", slot);
        frame();
        EXPECT_NE(dynamic_cast<ItemDetail*>(hudStack()->getCurrentMenu()), nullptr);
        hudStack()->closeMenu();
        frame();
        forget();
    }
}

TEST_F(RewardRules, NoTiersLeaveTheLayoutsRow) {
    AwardsArticlesUI* w = AwardsArticlesUI::create(0);
    ASSERT_NE(w, nullptr);
    hudStack()->addMenu(w, 0);
    // Zero tiers is still a proper answer, so the window appears, and row "1" keeps the text its
    // layout gave it.
    deliver(0x5c37, Body().u32(0));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(text(w->getSurface()->findFileNode("1"), "1"), "tiers");
}

TEST_F(RewardRules, ARefusalOrNoReplyClosesItUnseen) {
    AwardsArticlesUI* refused = AwardsArticlesUI::create(1);
    ASSERT_NE(refused, nullptr);
    hudStack()->addMenu(refused, 0);
    frame();
    deliver(0x5c37, Body().str("No rewards"), 1);
    frame();
    // The refused window must be gone here, or the same check at the end of the test could not
    // speak for the silent one alone.
    EXPECT_EQ(hudStack()->getCurrentMenu(), nullptr);
    EXPECT_NE(noticeText().find("No rewards"), std::string::npos);

    AwardsArticlesUI* silent = AwardsArticlesUI::create(1);
    ASSERT_NE(silent, nullptr);
    hudStack()->addMenu(silent, 0);
    frame();
    // Nothing is delivered this time, so only the wait limit can close the window. The two extra
    // seconds take the half-second steps clearly past it.
    runSeconds(notice::kWaitSeconds + 2, 0.5);
    EXPECT_EQ(hudStack()->getCurrentMenu(), nullptr) << "not left hidden on the stack";
}

using AchievementRanking = PvpTest;

// Fills a reply with ranks 1 to n. value1 is the figure and value2 the own rank, stored unsigned.
// The braces fill each row by position, so they depend on the order of its fields; 480 and 9 come
// out in columns "5" and "6".
void achievements(AchievementResponse& r, int32_t ownRank, int n) {
    r.value1 = 355;
    r.value2 = uint32_t(ownRank);
    for (int i = 1; i <= n; ++i) r.rows.push_back({uint32_t(i), 3000u + uint32_t(i), "A" + std::to_string(i), 0x102, 1, 480, 9});
}

TEST_F(AchievementRanking, OwnRowOrangeWithItsIcon) {
    AchievementResponse reply;
    achievements(reply, 2, 6);
    // The window takes its rows from the reply passed to create(), so the table is checked without
    // delivering anything.
    AchievementRank* w = AchievementRank::create(&reply);
    ASSERT_NE(w, nullptr);
    hudStack()->addMenu(w, 0);
    const auto all = rows(w->getList());
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(colour(all[1], "2"), 0xF09600u);
    // Own rank 2 is also among the first three, so the row has its icon and the orange text
    // together.
    EXPECT_EQ(icons(all[1]), 1);
    EXPECT_EQ(text(all[3], "5"), "480");
    EXPECT_EQ(text(all[3], "6"), "9");
    EXPECT_EQ(w->getOwnRow(), all[1]);
    EXPECT_EQ(ownLine(w->getSurface()).text, "My rank: 2");
    EXPECT_EQ(figureLine(w->getSurface()), "Figure 534: 355");
    EXPECT_TRUE(w->getList()->scrollY);
}

TEST_F(AchievementRanking, NotRankedOrEmpty) {
    AchievementResponse none;
    achievements(none, 0, 0);
    AchievementRank* w = AchievementRank::create(&none);
    ASSERT_NE(w, nullptr);
    hudStack()->addMenu(w, 0);
    EXPECT_FALSE(w->getList()->scrollY) << "nothing to scroll";
    const Line line = ownLine(w->getSurface());
    EXPECT_EQ(line.text, std::string("My rank: ") + pvptest::kNotRanked);
    EXPECT_EQ(line.rgb, 0xFFFFFFu);
    EXPECT_FALSE(line.linked);
    // With no own row the click has no target; the handler must accept that and leave the own row
    // null.
    w->onComponentClicked("LBMyNode", nullptr);
    EXPECT_EQ(w->getOwnRow(), nullptr);
}

TEST_F(AchievementRanking, OpensByNameFromTheHubsReply) {
    auto* kept = new AchievementResponse();
    achievements(*kept, 1, 3);
    MenuArgs args;
    // kept goes to holdReply and is not deleted here; toArgs reads it again below while args is
    // still in scope.
    args.reply = MenuArgs::holdReply(kept);
    auto* w = dynamic_cast<AchievementRank*>(MenuOpeners::open(hudStack(), "AchievementRank", args));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(rows(w->getList()).size(), 3u);
    // The same ranking through its numbers and texts.
    MenuArgs flat;
    // flat has no reply object, so the opener must rebuild the table from the numbers and texts
    // alone and still arrive at three rows.
    kept->toArgs(flat.numbers, flat.texts);
    auto* again = dynamic_cast<AchievementRank*>(MenuOpeners::open(hudStack(), "AchievementRank", flat));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(rows(again->getList()).size(), 3u);
}

}  // namespace
