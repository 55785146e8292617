// The link markup: the case table of runs (colours, links, nesting, line
// breaks, rewards, plain "<"), the number rule, UTF-8 characters by their
// lead byte, and the text view that shows the runs and gathers rewards.
#include "game/features/missions/LinkMarkup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "game/features/missions/TextShowParse.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"

namespace {

using quorvel::MarkupRun;

// Compares whole runs, in order and field by field, with what parseLinkMarkup() returns, then
// checks its helpers for numbers, quality colours and character lengths by themselves. The last
// test feeds the same markup to the text view, which splits the runs into shown text and waiting
// rewards. This default colour is one that no markup here produces, so a run that carries it took
// no colour of its own.
constexpr uint32_t kDefault = 0xABCDEF;

// Builds an expected run; the zero defaults are what a run without link or reward holds, so a case
// names just the fields its markup sets.
MarkupRun run(const std::string& text, uint32_t colour, int32_t id = 0, int32_t type = 0, uint8_t lt = 0,
              int32_t value = 0, int32_t icon = 0) {
    MarkupRun r;
    r.text = text;
    r.colour = colour;
    r.id = id;
    r.type = type;
    r.lt = lt;
    r.value = value;
    r.icon = icon;
    return r;
}

// Used for failure messages alone, the comparison being MarkupRun's own; a line longer than 159
// characters is cut by snprintf.
std::string describe(const std::vector<MarkupRun>& runs) {
    std::string out;
    for (const MarkupRun& r : runs) {
        char line[160];
        std::snprintf(line, sizeof line, "[%s c=%06X id=%d type=%d lt=%d v=%d icon=%d] ", r.text.c_str(),
                      unsigned(r.colour), r.id, r.type, int(r.lt), r.value, r.icon);
        out += line;
    }
    return out;
}

struct Case {
    const char* markup;
    std::vector<MarkupRun> runs;
};

// With one field before the text, id=5 is the id and the colour stays the default. With two, the
// first is the type and the second the id, which also picks the quality colour: 3|7 gives type 3,
// id 7 and 0xFFCC66. In id=5|color=255 the second field therefore reads as number 0, giving id 0
// and 0x00DE00, not blue.
TEST(LinkMarkup, RunsFollowTheCaseTable) {
    // The five item fields are id, icon, colour, value and type, so 9|4|6|2|1 gives colour 6,
    // value 2 and type 1; with two fields the rest keep their defaults. A nested link does not
    // inherit the outer colour, which returns after it. An element with empty text makes no run,
    // and the space after 0xff0000 spoils the number, so that colour is 0.
    const Case cases[] = {
        {"<color=255|blue>plain", {run("blue", 0x0000FF), run("plain", kDefault)}},
        {"<color=255|a<id=5|b>c>", {run("a", 0x0000FF), run("b", kDefault, 5), run("c", 0x0000FF)}},
        {"x<br>y", {run("x", kDefault), run("\n", kDefault), run("y", kDefault)}},
        {"<id=3|7|Sword>", {run("Sword", 0xFFCC66, 7, 3)}},
        {"<money=500|gold>", {run("gold", kDefault, 0, 0, MarkupRun::kMoney, 500)}},
        {"<money=500|>", {}},
        {"<id=5|color=255|x>", {run("x", 0x00DE00, 0, 5)}},
        {"a < b", {run("a < b", kDefault)}},
        {"<exp=0x1f|xp><coupons=12abc|c>",
         {run("xp", kDefault, 0, 0, MarkupRun::kExperience, 31), run("c", kDefault, 0, 0, MarkupRun::kCoupons, 12)}},
        {"<items=9|4|6|2|1|Axe>", {run("Axe", 6, 9, 1, MarkupRun::kItems, 2, 4)}},
        {"<items=9|4|Axe>", {run("Axe", kDefault, 9, 0, MarkupRun::kItems, 0, 4)}},
        {"  <  COLOR=0XFF0000|red>", {run("  ", kDefault), run("red", 0xFF0000)}},
        {"<color=0xff0000 |red>", {run("red", 0)}},
        {"<no attributes>", {run("no attributes", kDefault)}},
        {"<id=2|5|>", {}},
    };
    for (const Case& c : cases) {
        const std::vector<MarkupRun> got = quorvel::parseLinkMarkup(c.markup, kDefault);
        EXPECT_EQ(got, c.runs) << c.markup << "\n got:  " << describe(got) << "\n want: " << describe(c.runs);
    }
}

TEST(LinkMarkup, NumbersReadHexAfterThePrefixElseTheLeadingDecimal) {
    // A bad hex digit voids the whole number (0x1G is 0), whereas decimal keeps its leading part
    // (12abc is 12). The prefix counts wherever it stands, so ff0x10 is 16, and a decimal too
    // large stops at the greatest int32.
    const std::pair<const char*, int32_t> cases[] = {
        {"0x1f", 31}, {"0x1G", 0}, {"0xZ", 0}, {"0x", 0}, {"12abc", 12}, {"abc", 0}, {"", 0},
        {"-7", -7},   {"99999999999", 2147483647}, {"ff0x10", 16},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(quorvel::readMarkupNumber(text), want) << text;
}

TEST(LinkMarkup, QualityColoursOfTheTwoFieldIdForm) {
    // 2 to 4 share one colour, and 0 and 1 take the same green.
    const std::pair<int, uint32_t> cases[] = {{2, 0x97ED00}, {3, 0x97ED00}, {4, 0x97ED00}, {5, 0x0033FF},
                                              {6, 0xCC0000}, {7, 0xFFCC66}, {1, 0x00DE00}, {0, 0x00DE00}};
    for (const auto& [q, colour] : cases) EXPECT_EQ(quorvel::markupQualityColour(q), colour) << q;
}

TEST(LinkMarkup, AUtf8CharacterTakesItsLengthAndStopsAtTheSpanEnd) {
    // Two-byte, three-byte (CJK) and four-byte characters keep their bytes
    // whole, even right before a bracket.
    const std::string text = "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80";
    EXPECT_EQ(quorvel::parseLinkMarkup("<color=1|" + text + ">", kDefault), std::vector<MarkupRun>{run(text, 1)});
    // A two-byte character before "<br>" no longer swallows the "<".
    EXPECT_EQ(quorvel::parseLinkMarkup("\xC3\xA9<br>z", kDefault),
              (std::vector<MarkupRun>{run("\xC3\xA9", kDefault), run("\n", kDefault), run("z", kDefault)}));
    // A stray continuation byte goes alone; a lead byte cut by the
    // element's end keeps what is there and the ">" still closes it.
    EXPECT_EQ(quorvel::parseLinkMarkup("\x80<br>", kDefault),
              (std::vector<MarkupRun>{run("\x80", kDefault), run("\n", kDefault)}));
    EXPECT_EQ(quorvel::parseLinkMarkup("<color=1|\xE4\xB8>t", kDefault),
              (std::vector<MarkupRun>{run("\xE4\xB8", 1), run("t", kDefault)}));
    // Continuation bytes and leads from 0xF8 count as one byte, so malformed text still moves the
    // reader forward.
    const std::pair<uint8_t, int> leads[] = {{0x41, 1}, {0x80, 1}, {0xBF, 1}, {0xC3, 2},
                                             {0xE4, 3}, {0xF0, 4}, {0xF8, 1}, {0xFF, 1}};
    for (const auto& [lead, n] : leads) EXPECT_EQ(quorvel::utf8Length(lead), n) << int(lead);
}

TEST(LinkMarkup, DeepNestingAndUnclosedBracketsEndSafely) {
    // Asks just that the innermost text survives 5000 levels, not in which run or colour, so a
    // limit on depth is allowed as long as it keeps the text.
    std::string deep;
    for (int i = 0; i < 5000; ++i) deep += "<color=1|";
    deep += "x";
    for (int i = 0; i < 5000; ++i) deep += ">";
    const std::vector<MarkupRun> runs = quorvel::parseLinkMarkup(deep, kDefault);
    ASSERT_FALSE(runs.empty());
    std::string all;
    for (const MarkupRun& r : runs) all += r.text;
    EXPECT_NE(all.find('x'), std::string::npos);
    // Brackets that never close are plain text, and all 3000 join into one run.
    EXPECT_EQ(quorvel::parseLinkMarkup(std::string(3000, '<'), kDefault).size(), 1u);
}

class TextShowParseTest : public uitest::UIFixture {};

TEST_F(TextShowParseTest, TextRunsShowAndRewardsWaitForTheirPanel) {
    quorvel::TextShowParse* t = place(quorvel::TextShowParse::create(200, 0, nullptr), 0, 0);
    t->setText("Go <id=7|north><money=500|gold> now<items=3|12|2|4|1|axe>", 0xFFFFFF);
    // A link's text is shown, but "gold" and "axe" belong to rewards and stay out of the plain
    // text.
    EXPECT_EQ(t->getPlainText(), "Go north now");
    ASSERT_EQ(t->getRewards().size(), 2u);
    EXPECT_EQ(t->getRewards()[0].value, 500);
    // The second reward is the item, its icon taken from the second field, 12.
    EXPECT_EQ(t->getRewards()[1].icon, 12);
    // Rewards add up across texts until the panel takes them.
    t->setText("<exp=10|xp>", 0xFFFFFF);
    EXPECT_EQ(t->getRewards().size(), 3u);
}

}  // namespace
