// The item popup's description column, read back line by line: the name
// colour and plus level, the permission line's place, the time line, the
// attribute grid and percent values, the height rule, the compose counts,
// and that server names cannot open markup.
#include <gtest/gtest.h>

#include <optional>

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/quorvelsoft/ui/AttributedString.h"
#include "engine/quorvelsoft/ui/TextLayer.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/GameUtils.h"
#include "game/core/PublicConst.h"
#include "game/core/UserData.h"
#include "game/features/items/ItemDetail.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/ui/TextShow.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIScrollViewExt.h"
#include "tests/game/features/items/ItemsTestSupport.h"

namespace {

using itemstest::Body;
using itemstest::DetailBody;
using quorvel::ItemDetail;

// Each test sends an item detail built in memory to a popup and reads the finished description
// back as text, position and colour. DetailBody supplies a detail whose fields a test overrides,
// open() enters the game, shows the popup and delivers the body, lines() copies the scroll view's
// text nodes into Line values and find() picks one by a fragment. The detail must be delivered
// before lines() is called, because view() looks inside the built surface. Tests that loop over
// cases close the popup and run a frame before the next one, so each delivery meets a fresh popup.
struct Line {
    std::string text;
    float x = 0;
    float y = 0;
    sg2d::sgColor3B colour{};
};

class ItemDescriptionTest : public itemstest::ItemsTest {
protected:
    // Enters with level 20, which the level line is compared with, and answers the gem request at
    // once. The default 0x5f05 is the reply a gem popup listens for. The result is null when
    // entering fails, so callers assert before they use it.
    ItemDetail* open(const DetailBody& d, uint16_t reply = 0x5f05) {
        if (!enter(20)) return nullptr;
        ItemDetail* p = ItemDetail::createWithGemDetail(1);
        hudStack()->addMenu(p, 0);
        frame();
        deliver(reply, d.build());
        return p;
    }
    // Found by tag under "tz1", so the surface must already exist. The cast gives null when the
    // tagged child is not a scroll view.
    ui::UIScrollViewExt* view(ItemDetail* p) {
        qv_uiedit::UEComponent* tz1 = p->getSurface()->findComponent("tz1");
        return dynamic_cast<ui::UIScrollViewExt*>(tz1->getChildByTag(ItemDetail::kDescriptionTag));
    }
    std::vector<Line> lines(ItemDetail* p) {
        std::vector<Line> out;
        sg2d::SGArray* nodes = view(p)->getContentChildren();
        for (uint32_t i = 0; nodes != nullptr && i < nodes->count(); ++i) {
            auto* n = static_cast<sg2d::SGNode*>(nodes->objectAtIndex(i));
            Line l;
            l.x = n->getPositionX();
            l.y = n->getPositionY();
            // Only a plain label carries one colour for the whole line. A TextShow leaves the
            // colour at its zero default, so its colours have to be read from its text attributes,
            // as the required-points test does.
            if (auto* label = dynamic_cast<sg2d::SGLabelTTF*>(n)) {
                l.text = label->getString();
                l.colour = label->getColor();
            } else if (auto* text = dynamic_cast<quorvel::TextShow*>(n)) {
                l.text = text->getPlainText();
            } else {
                // Children that are neither kind of text are left out, so the size of the result
                // counts text nodes and not every content child.
                continue;
            }
            out.push_back(l);
        }
        return out;
    }
    // A copy of the first line holding `part`.
    std::optional<Line> find(const std::vector<Line>& all, const std::string& part) {
        // The match is by substring and the first hit in child order wins, so the fragment must
        // not also occur in an earlier line.
        for (const Line& l : all) {
            if (l.text.find(part) != std::string::npos) return l;
        }
        return std::nullopt;
    }
};

TEST_F(ItemDescriptionTest, TheNameCarriesItsQualityColourAndPlusLevel) {
    // Plus 3 with refine 0 shows +3, plus 3 with refine 5 shows +5, and with both at zero there is
    // no plus sign at all.
    struct Case {
        uint8_t quality;
        uint8_t refine;
        uint16_t plus;
        const char* colour;
        const char* level;
    } cases[] = {
        {2, 0, 3, "FF3D84DC", "+3"}, {5, 5, 3, "FFEB6100", "+5"}, {0, 0, 0, "FFFFFFFF", ""},
        {9, 0, 0, "FFFFFFFF", ""},  // above 5: white
    };
    for (const Case& c : cases) {
        DetailBody d;
        d.quality = c.quality;
        d.refineLevel = c.refine;
        d.plusLevel = c.plus;
        ItemDetail* p = open(d);
        ASSERT_NE(p, nullptr);
        EXPECT_NE(p->getEngraving().find(c.colour), std::string::npos) << p->getEngraving();
        // An empty level gets its own check, since a search for an empty string succeeds in any
        // text. There the engraving may not hold a plus sign anywhere.
        if (*c.level) {
            EXPECT_NE(p->getEngraving().find(c.level), std::string::npos) << p->getEngraving();
        } else {
            EXPECT_EQ(p->getEngraving().find("+"), std::string::npos) << p->getEngraving();
        }
        p->close();
        frame();
    }
}

TEST_F(ItemDescriptionTest, ServerNamesCannotOpenMarkup) {
    DetailBody d;
    // The name closes the tag it is set in and opens a coloured one of its own.
    d.name = "Blade</f><f color=\"ff00ff00\">";
    ItemDetail* p = open(d);
    ASSERT_NE(p, nullptr);
    // The two checks belong together: the raw sequence is absent from the markup, yet the drawn
    // text still contains "</f>". That means the name is escaped, not stripped.
    EXPECT_EQ(p->getEngraving().find("</f><f color=\"ff00ff00\">"), std::string::npos);
    std::optional<Line> name = find(lines(p), "Blade");
    ASSERT_NE(name, std::nullopt);
    EXPECT_NE(name->text.find("</f>"), std::string::npos) << "shown as typed: " << name->text;
}

TEST_F(ItemDescriptionTest, ThePermissionLineMovesUnderThePriceOnTw) {
    quorvel::PublicConst* constants = quorvel::PublicConst::getInstance();
    // The constants are a singleton that later tests share, so the channel is put back at the end.
    const int16_t saved = constants->getChannelId();
    for (int16_t channel : {int16_t(5), int16_t(1170)}) {
        constants->setChannelId(channel);
        ItemDetail* p = open(DetailBody());
        ASSERT_NE(p, nullptr);
        std::optional<Line> permission = find(lines(p), "t0/78");
        ASSERT_NE(permission, std::nullopt) << channel;
        // On channel 1170 the permission starts a line at the left edge. On the other channel it
        // stands to the right of something else, beyond x 40.
        if (channel == 1170) {
            EXPECT_FLOAT_EQ(permission->x, 0);
        } else {
            EXPECT_GT(permission->x, 40);
        }
        p->close();
        frame();
    }
    constants->setChannelId(saved);
}

TEST_F(ItemDescriptionTest, TimeLimitUnitsAndTheLevelLine) {
    // Exactly one day, 86400 seconds, is formatted with unit 2 and a single second more with unit
    // 3, so the two cases pin the boundary.
    struct Case {
        uint32_t seconds;
        uint8_t unit;
    } cases[] = {{86400, 2}, {86401, 3}};
    for (const Case& c : cases) {
        DetailBody d;
        d.hasTimeLimit = 1;
        d.remainingSeconds = c.seconds;
        d.requiredLevel = 30;  // above the player's 20
        ItemDetail* p = open(d);
        ASSERT_NE(p, nullptr);
        const std::vector<Line> all = lines(p);
        std::optional<Line> time = find(all, "t1/74:");
        ASSERT_NE(time, std::nullopt);
        EXPECT_EQ(time->text, "t1/74:" + quorvel::formatDuration(int32_t(c.seconds), c.unit));
        std::optional<Line> level = find(all, "t1/53:30");
        ASSERT_NE(level, std::nullopt);
        EXPECT_EQ(level->colour.r, 255);
        EXPECT_EQ(level->colour.g, 0) << "a level above the player's is red";
        // The time limit and the level requirement share one row.
        EXPECT_FLOAT_EQ(time->y, level->y);
        p->close();
        frame();
    }
    // A required level of -1 means no requirement, and the line is left out instead of showing -1.
    DetailBody none;
    none.requiredLevel = -1;
    ItemDetail* p = open(none);
    EXPECT_EQ(find(lines(p), "t1/53"), std::nullopt);
    EXPECT_EQ(find(lines(p), "t1/74"), std::nullopt);
}

// A points price's required points are green when the balance the point
// shop reported covers them, red when it does not: the battlefield's for
// price kind 1, the arena's for 5.
TEST_F(ItemDescriptionTest, TheRequiredPointsAreColouredByThatShopsBalance) {
    // The price is 500 points. Equality covers it and 499 does not. In the two uncovered rows the
    // other shop's balance is 900, so reading the wrong balance would turn the line green and
    // fail.
    struct Case {
        uint8_t priceKind;
        int32_t battlefield, arena;
        bool covered;
    } cases[] = {{1, 600, 0, true}, {1, 100, 900, false}, {5, 0, 500, true}, {5, 900, 499, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.priceKind) << " " << c.battlefield << "/" << c.arena);
        DetailBody d;
        d.priceKind = c.priceKind;
        // Detailed: amount, extra 0, the item's name and quality, 500 required, no limit.
        d.trailer.u8(1).u16(40).u32(0).str("Badge").u8(2).u32(500).u32(0);
        // The balances must be in place before the detail is drawn. open() enters once more, and
        // the test relies on the points surviving that.
        ASSERT_TRUE(enter(20));
        quorvel::g_userData->setBattlefieldPoints(c.battlefield);
        quorvel::g_userData->setArenaPoints(c.arena);
        ItemDetail* p = open(d);
        ASSERT_NE(p, nullptr);
        // The node itself is kept, not a Line copy, because the colour sits in its attributes.
        const quorvel::TextShow* required = nullptr;
        sg2d::SGArray* nodes = view(p)->getContentChildren();
        for (uint32_t i = 0; nodes != nullptr && i < nodes->count(); ++i) {
            auto* t = dynamic_cast<quorvel::TextShow*>(static_cast<sg2d::SGNode*>(nodes->objectAtIndex(i)));
            if (t != nullptr && t->getPlainText().find("t1/257") != std::string::npos) required = t;
        }
        ASSERT_NE(required, nullptr);
        const qv::AttributedString& text = required->getTextLayer()->getTextRef();
        ASSERT_GT(text.length(), 0);
        // The number ends the line, so the last character has the colour of the digits whatever
        // the words before them use.
        const qv::TextAttribute& digits = text.attributeAt(text.length() - 1);
        EXPECT_FLOAT_EQ(digits.colour[0], c.covered ? 0 : 1);
        EXPECT_FLOAT_EQ(digits.colour[1], c.covered ? 1 : 0);
        p->close();
        frame();
    }
}

TEST_F(ItemDescriptionTest, AttributesFillTwoColumnsAndPercentsShowHundredths) {
    DetailBody d;
    // Integers fill the grid first, then percents, two to a row: Atk and Def in row 0, Hp and Crit
    // in row 1, Dodge alone at the left of row 2. Percents arrive in hundredths, so 1250 reads
    // 12.50% and a bonus of 50 reads +0.50%; a bonus of 0 prints no bracket.
    d.ints = {{"Atk", 1}, {"Def", 2}, {"Hp", 3}};
    d.pcts = {{"Crit", {1250, 50}}, {"Dodge", {300, 0}}};
    ItemDetail* p = open(d);
    ASSERT_NE(p, nullptr);
    const std::vector<Line> all = lines(p);
    std::optional<Line> atk = find(all, "Atk:1");
    std::optional<Line> def = find(all, "Def:2");
    std::optional<Line> hp = find(all, "Hp:3");
    std::optional<Line> crit = find(all, "Crit:");
    std::optional<Line> dodge = find(all, "Dodge:");
    ASSERT_TRUE(atk && def && hp && crit && dodge);
    EXPECT_FLOAT_EQ(atk->y, def->y);
    EXPECT_GT(def->x, atk->x);
    EXPECT_FLOAT_EQ(hp->y, crit->y) << "int 2 and percent 0 share a row";
    // Content y grows downwards, so the greater y is the lower row.
    EXPECT_GT(dodge->y, crit->y);
    EXPECT_FLOAT_EQ(dodge->x, 0);
    EXPECT_EQ(crit->text, "Crit:12.50%(+0.50%)");
    EXPECT_EQ(dodge->text, "Dodge:3.00%");
    EXPECT_EQ(atk->text, "Atk:1");
}

TEST_F(ItemDescriptionTest, TheViewHeightStaysBetween320And345) {
    DetailBody shortOne;
    shortOne.ints.clear();
    ItemDetail* p = open(shortOne);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(view(p)->getHeight(), 320);
    p->close();
    frame();
    DetailBody tall;
    // Forty integers make twenty rows, enough to run into the upper limit of 345.
    for (int i = 0; i < 40; ++i) tall.ints.push_back({"A" + std::to_string(i), uint32_t(i)});
    ItemDetail* q = open(tall);
    EXPECT_EQ(view(q)->getHeight(), 345);
    // A second build leaves nothing of the first.
    const size_t before = lines(q).size();
    // The same body arrives again, so an equal line count shows that the first build was cleared.
    deliver(0x5f05, tall.build());
    EXPECT_EQ(lines(q).size(), before);
}

// A listing's potion: its count of uses ends the body, and the seller's
// line after it starts below it instead of over it.
TEST_F(ItemDescriptionTest, TheSellerLineStandsBelowAPotionsUses) {
    ASSERT_TRUE(enter(20));
    quorvel::ItemMarketOrder order;
    order.sellerName = "Rowan";
    order.orderPrice = 40;
    const quorvel::UnitId npc{}, listing{};
    ItemDetail* p = ItemDetail::createForMarketOrder(npc, listing, order, nullptr, 11);
    ASSERT_NE(p, nullptr);
    hudStack()->addMenu(p, 0);
    frame();
    DetailBody d;
    d.name = "Red potion";
    d.kind = 2;
    d.plainAmount = 10;
    // Without a description the uses line is the last of the body, directly before the seller's
    // line.
    d.description.clear();
    deliver(0x4011, d.build());
    const std::vector<Line> all = lines(p);
    std::optional<Line> uses = find(all, ":10");
    std::optional<Line> seller = find(all, "Rowan");
    ASSERT_TRUE(uses && seller);
    EXPECT_GE(seller->y - uses->y, 20.0f) << "the seller's line over the uses line";
}

// A compose item: kind 7 with its block.
Body composeBody(bool main, uint16_t candidates, uint16_t owned, uint16_t needed) {
    Body b;
    // The fixed head of a detail comes first and ends with the kind, 7. The compose block has to
    // follow in exactly this order.
    b.u32(601).u16(13).str("Recipe").u16(1).u16(1).u8(2).u8(1).u8(1).u8(0).u32(10).str("").u32(0x20).u8(7);
    b.u8(main ? 1 : 0);
    if (main) {
        b.u32(700).u16(12).u8(3).str("Core").u8(2).u16(candidates);
        // Each candidate for the main item gets a unit id of its own, counted up from the base.
        for (uint16_t i = 0; i < candidates; ++i) {
            b.id(0x0700000000000090ull + i).u32(700).u16(12).u8(3).str("Core").u8(2).u8(0).u32(0).u8(1);
        }
    }
    // The needed count goes out before the owned one, while the popup shows them the other way
    // round: needed 5 and owned 3 read "3/5".
    b.u16(1).u32(800).u16(13).u8(2).str("Shard").u16(needed).u16(owned);
    b.u32(900).str("Great Sword").u8(4).u16(12).u32(250);
    b.u8(0);
    return b;
}

TEST_F(ItemDescriptionTest, ComposeCountsAreRedWhileShort) {
    // The main item needs one piece, so its line is candidates over 1. Having more than needed, as
    // in "2/1", is not short.
    struct Case {
        uint16_t candidates, owned, needed;
        const char* main;
        bool mainRed;
        const char* material;
        bool materialRed;
    } cases[] = {{0, 3, 5, "0/1", true, "3/5", true}, {2, 5, 5, "2/1", false, "5/5", false}};
    for (const Case& c : cases) {
        ASSERT_TRUE(enter());
        ItemDetail* p = ItemDetail::createWithGemDetail(1);
        hudStack()->addMenu(p, 0);
        frame();
        deliver(0x5f05, composeBody(true, c.candidates, c.owned, c.needed));
        const std::vector<Line> all = lines(p);
        std::optional<Line> main = find(all, c.main);
        std::optional<Line> material = find(all, c.material);
        ASSERT_TRUE(main && material) << c.main;
        // Red is told by a green channel of zero.
        EXPECT_EQ(main->colour.g == 0, c.mainRed) << c.main;
        EXPECT_EQ(material->colour.g == 0, c.materialRed) << c.material;
        EXPECT_NE(find(all, "Great Sword"), std::nullopt);
        p->close();
        frame();
    }
}

TEST_F(ItemDescriptionTest, TheSpecialPriceSpacesItsWordsAndNumbers) {
    DetailBody d;
    d.priceKind = 4;
    // On, 500, the first kind (text 4/15), 3, then 10 left.
    d.trailer.u8(1).u32(500).u8(1).u32(3).u32(10);
    ItemDetail* p = open(d);
    ASSERT_NE(p, nullptr);
    // This price line is a child of "tz1" itself and not of the scroll view, so lines() would not
    // find it.
    qv_uiedit::UEComponent* tz1 = p->getSurface()->findComponent("tz1");
    ASSERT_NE(tz1, nullptr);
    std::string shown;
    sg2d::SGArray* kids = tz1->getChildren();
    for (uint32_t i = 0; kids != nullptr && i < kids->count(); ++i) {
        if (auto* t = dynamic_cast<quorvel::TextShow*>(static_cast<sg2d::SGNode*>(kids->objectAtIndex(i)))) {
            if (t->getPlainText().find("t4/18") != std::string::npos) shown = t->getPlainText();
        }
    }
    EXPECT_EQ(shown, "(t4/15 3 t4/18 10)");
}

}  // namespace
