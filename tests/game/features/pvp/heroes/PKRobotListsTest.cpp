// The defence and ranking pages and the robot info window: the own
// standing over an empty list, the verdicts' colours, texts and buttons,
// the record's age, a shorter list leaving no old row, refusals keeping
// the list, the medals and the own row of the ranking, and the info
// window's two sides, its challenge with the fee question and a refusal.
#include "tests/game/features/pvp/heroes/HeroesTestSupport.h"

#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/GameUtils.h"
#include "game/ui/UEPScrollPan.h"

namespace {

using heroestest::Body;
using heroestest::Robot;
using heroestest::Self;
using quorvel::PKRobotDefend;
using quorvel::PKRobotManage;
using quorvel::PKRobotRankingList;

// The visible rows of a page's list, by tag.
std::vector<ui::UEPFileNode*> rowsOf(ui::UESurfaceNode* surface) {
    // Rows are sorted by tag because the order of the children need not be the order of the list.
    // After sorting, element i is the row of record i, which the tests below rely on. Hidden rows
    // are left out, so a page may either remove or hide rows it no longer needs.
    std::vector<ui::UEPFileNode*> out;
    ui::UEPScrollPan* pan = surface != nullptr ? surface->findScrollPan("nrk") : nullptr;
    sg2d::SGArray* kids = pan != nullptr ? pan->getScrollView()->getContentChildren() : nullptr;
    for (unsigned i = 0; kids != nullptr && i < kids->count(); ++i) {
        // Children of other types give null in the cast and are passed over.
        auto* row = dynamic_cast<ui::UEPFileNode*>(static_cast<sg2d::SGObject*>(kids->objectAtIndex(i)));
        if (row != nullptr && row->isVisible()) out.push_back(row);
    }
    std::sort(out.begin(), out.end(), [](ui::UEPFileNode* a, ui::UEPFileNode* b) { return a->getTag() < b->getTag(); });
    return out;
}

class PKRobotListsTest : public heroestest::HeroesTest {
protected:
    // Opens the frame on tab 3 before the reply is delivered, since the page has to exist to
    // receive it. Returns null if the frame or page did not open, so callers assert the result
    // first.
    PKRobotDefend* defendWith(const std::vector<Robot>& records, const Self& self = Self()) {
        PKRobotManage* f = openFrame(3);
        if (f == nullptr || f->getDefendPage() == nullptr) return nullptr;
        deliver(0x4343, heroestest::defenceBody(records, self));
        return f->getDefendPage();
    }
    // The same for the ranking, with tab 2 and reply 0xd033.
    PKRobotRankingList* rankingWith(const std::vector<Robot>& entries, const Self& self = Self()) {
        PKRobotManage* f = openFrame(2);
        if (f == nullptr || f->getRankingPage() == nullptr) return nullptr;
        deliver(0xd033, heroestest::rankingBody(entries, self));
        return f->getRankingPage();
    }
};

// Rank -1 means not ranked, and the rank label "tx3" is then empty instead of showing a number.
TEST_F(PKRobotListsTest, AnEmptyDefenceListStillShowsTheOwnStanding) {
    PKRobotDefend* p = defendWith({}, Self{-1, "Page", 80, 1});
    ASSERT_NE(p, nullptr);
    // rowsOf also returns nothing for a null surface, so the surface is checked before the empty
    // list is.
    ASSERT_NE(p->getSurface(), nullptr);
    EXPECT_TRUE(rowsOf(p->getSurface()).empty());
    EXPECT_EQ(labelText(p->getSurface(), "tx1"), "Page");
    EXPECT_EQ(labelText(p->getSurface(), "tx2"), "80");
    EXPECT_EQ(labelText(p->getSurface(), "tx3"), "");
    EXPECT_FALSE(waiting());
}

// A change above 0 means the defence held; 0 or less counts as lost. The answer button "qd"
// appears only for a lost defence not yet answered, so rows 1 and 3 have it, while row 0 was held
// and row 2 is already answered.
TEST_F(PKRobotListsTest, DefenceVerdictsTheirColoursAndTheAnswerButton) {
    std::vector<Robot> records = heroestest::robots(4);
    records[0].moved = 5;
    records[1].moved = -3;
    records[2].moved = -3;
    records[2].challenged = 1;
    records[3].moved = 0;
    records[1].minutes = 90;
    PKRobotDefend* p = defendWith(records);
    ASSERT_NE(p, nullptr);
    const std::vector<ui::UEPFileNode*> rows = rowsOf(p->getSurface());
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(labelText(rows[0], "2"), "R0");
    EXPECT_EQ(labelText(rows[0], "4"), "Squire");
    // The record arrives in minutes and is stored in seconds: 90 * 60 = 5400.
    EXPECT_EQ(p->getList()->records[1].secondsAgo, 5400);
    EXPECT_EQ(labelText(rows[1], "5"), quorvel::formatDuration(5400, 1) + " ago");
    EXPECT_EQ(lineUnder(rows[0]->findComponent("6")), "Held points:5");
    EXPECT_EQ(lineUnder(rows[1]->findComponent("6")), "Lost points:-3");
    EXPECT_EQ(lineUnder(rows[3]->findComponent("6")), "Lost points:0") << "0 is a loss";
    // The colours are written as alpha, red, green, blue: opaque green for a held defence, opaque
    // red for a lost one.
    EXPECT_NE(PKRobotDefend::verdictMarkup(5).find("ff00ff00"), std::string::npos);
    EXPECT_NE(PKRobotDefend::verdictMarkup(-3).find("ffff0000"), std::string::npos);
    EXPECT_FALSE(shown(rows[0]->findComponent("qd")));
    EXPECT_TRUE(shown(rows[1]->findComponent("qd")));
    EXPECT_FALSE(shown(rows[2]->findComponent("qd"))) << "already answered";
    EXPECT_TRUE(shown(rows[3]->findComponent("qd")));
    // A shorter list leaves no row of the first behind; a refusal keeps it.
    deliver(0x4343, heroestest::defenceBody(heroestest::robots(2)));
    // Four rows were on the page, so two of them must be gone or hidden after the shorter list.
    EXPECT_EQ(rowsOf(p->getSurface()).size(), 2u);
    deliver(0x4343, Body().str("Busy"), 1);
    EXPECT_TRUE(told("Busy"));
    EXPECT_EQ(rowsOf(p->getSurface()).size(), 2u);
    EXPECT_EQ(p->getList()->records.size(), 2u);
    EXPECT_FALSE(waiting());
}

// 201 records are needed to reach row 200, which is past 127, the largest value of a signed byte.
TEST_F(PKRobotListsTest, ADefenceRowOpensItsChallengerAsKindThree) {
    PKRobotDefend* p = defendWith(heroestest::robots(201));
    ASSERT_NE(p, nullptr);
    const std::vector<ui::UEPFileNode*> rows = rowsOf(p->getSurface());
    ASSERT_EQ(rows.size(), 201u);
    struct Case {
        size_t row;
        const char* sentBody;
    };
    // Rows from 128 on keep their index (a signed byte made them negative).
    const Case cases[] = {{4, "02" "04000000" "00"}, {200, "02" "c8000000" "00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Label "4" is pressed, not a button: in this list a touch on the row's text opens the
        // window, unlike in the ranking.
        pressIn(p, rows[c.row], "4");
        frame();
        quorvel::PKRobotInfoUI* info = infoWindow();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->getListKind(), PKRobotManage::kDefendList);
        EXPECT_EQ(info->getListIndex(), c.row);
        forget();
        press(info, info->getSurface(), "qd");
        const auto asked = sentOf(0xd031, 1);
        ASSERT_EQ(asked.size(), 1u);
        // Kind 3 travels as list byte 02, and index 200 as c8000000 in little-endian order.
        EXPECT_EQ(asked[0].body, c.sentBody);
        // The window is closed and two frames are run, so that the next pass finds its own window
        // and not this one.
        info->close();
        frame();
        frame();
    }
}

// Ranks count from 0 on the wire and from 1 on the page. The own rank 3 is therefore row 3 and
// reads "4", while ranks 0 to 2 carry a medal.
TEST_F(PKRobotListsTest, RankingMedalsTheOwnRowAndItsViewButton) {
    std::vector<Robot> entries = heroestest::robots(5);
    PKRobotRankingList* p = rankingWith(entries, Self{3, "Knight", 1240, 7});
    ASSERT_NE(p, nullptr);
    const std::vector<ui::UEPFileNode*> rows = rowsOf(p->getSurface());
    ASSERT_EQ(rows.size(), 5u);
    for (int i = 0; i < 3; ++i) {
        qv_uiedit::UEComponent* place = rows[size_t(i)]->findComponent("1");
        ASSERT_NE(place, nullptr);
        EXPECT_NE(place->getChildByTag(PKRobotRankingList::kMedalTag), nullptr) << i;
    }
    EXPECT_EQ(rows[3]->findComponent("1")->getChildByTag(PKRobotRankingList::kMedalTag), nullptr);
    EXPECT_EQ(labelText(rows[3], "1"), "4");
    EXPECT_EQ(labelText(rows[0], "5"), "2000");
    // All five labels of the own row take the highlight colour; the next row is checked to be
    // without it.
    for (const char* l : {"1", "2", "3", "4", "5"}) EXPECT_EQ(labelRgb(rows[3], l), 0xf09600u) << l;
    EXPECT_NE(labelRgb(rows[4], "2"), 0xf09600u);
    // The own row offers no view button, so a player cannot open the window on themselves.
    EXPECT_FALSE(shown(rows[3]->findComponent("qd")));
    EXPECT_TRUE(shown(rows[4]->findComponent("qd")));
    // Labels open nothing; the view button opens the entry as kind 2.
    pressIn(p, rows[4], "2");
    frame();
    EXPECT_EQ(infoWindow(), nullptr);
    pressIn(p, rows[4], "qd");
    frame();
    ASSERT_NE(infoWindow(), nullptr);
    EXPECT_EQ(infoWindow()->getListKind(), PKRobotManage::kRankingList);
    EXPECT_EQ(infoWindow()->getListIndex(), 4u);
}

// The second entry has rank -1, the same value as the unranked player's own. Comparing ranks alone
// would take that row for the player's, so no row may have the highlight colour.
TEST_F(PKRobotListsTest, AnUnrankedPlayerHasNoOwnRowAndAnEmptyRankingKeepsTheStanding) {
    std::vector<Robot> entries = heroestest::robots(2);
    entries[1].rank = -1;
    PKRobotRankingList* p = rankingWith(entries, Self{-1, "Page", 10, 0});
    ASSERT_NE(p, nullptr);
    for (ui::UEPFileNode* row : rowsOf(p->getSurface())) EXPECT_NE(labelRgb(row, "2"), 0xf09600u);
    // The standing is updated even when the ranking has no entries: rank 7 is shown as 8.
    deliver(0xd033, heroestest::rankingBody({}, Self{7, "Squire", 300, 1}));
    EXPECT_TRUE(rowsOf(p->getSurface()).empty());
    EXPECT_EQ(labelText(p->getSurface(), "tx3"), "8");
    deliver(0xd033, Body().str("Closed"), 1);
    EXPECT_TRUE(told("Closed"));
    // The refusal must leave the earlier standing in place.
    EXPECT_EQ(labelText(p->getSurface(), "tx3"), "8");
}

// The left-hand names "ph", "jx", "jf" and "sl" show the player's own standing as the ranking
// reply brought it, and the names ending in a digit show the chosen robot.
TEST_F(PKRobotListsTest, TheInfoWindowShowsBothSidesAndAsksTheFee) {
    std::vector<Robot> entries = heroestest::robots(2);
    entries[0].name = "Valen[S2]";
    entries[0].sl = 9;
    PKRobotRankingList* p = rankingWith(entries, Self{-1, "Page", 80, 3});
    ASSERT_NE(p, nullptr);
    pressIn(p, rowsOf(p->getSurface())[0], "qd");
    frame();
    quorvel::PKRobotInfoUI* info = infoWindow();
    ASSERT_NE(info, nullptr);
    ui::UESurfaceNode* s = info->getSurface();
    EXPECT_EQ(labelText(s, "ph"), "") << "not ranked";
    EXPECT_EQ(labelText(s, "jx"), "Page");
    EXPECT_EQ(labelText(s, "jf"), "80");
    EXPECT_EQ(labelText(s, "sl"), "3");
    EXPECT_EQ(labelText(s, "tx2"), "Valen[S2]") << "the whole name";
    EXPECT_EQ(labelText(s, "ph1"), "1");
    EXPECT_EQ(labelText(s, "sl1"), "9");
    // The line is rich text, so its plain text is read, and just its first five characters are
    // compared.
    EXPECT_EQ(lineUnder(s->findComponent("tx3")).substr(0, 5), "LV.30");
    EXPECT_EQ(s->findComponent("zy1")->getChildrenCount(), 1u);
    forget();
    press(info, s, "qd");
    ASSERT_EQ(sentOf(0xd031, 1).size(), 1u);
    // The first request always leaves the fee byte at 00, because the player has not been asked
    // yet. Kind 2 travels as list byte 01.
    EXPECT_EQ(sentOf(0xd031)[0].body, "01" "00000000" "00");
    EXPECT_TRUE(waiting());
    // This reply ends the wait and puts the server's question in a popup. Its markup is shown as
    // plain characters, so the tags are part of the expected text.
    deliver(0xd035, Body().str("Pay <b>20</b> gold?"));
    frame();
    EXPECT_FALSE(waiting());
    EXPECT_EQ(okCommandShown(), "pkrobotfee");
    EXPECT_EQ(popUpText(), "Pay <b>20</b> gold?");
    forget();
    // Declining sends nothing. Accepting repeats the same list and index with the last byte set to
    // 01.
    answer(info, "back");
    EXPECT_TRUE(sentOf(0xd031).empty());
    answer(info, "pkrobotfee");
    ASSERT_EQ(sentOf(0xd031, 1).size(), 1u);
    EXPECT_EQ(sentOf(0xd031)[0].body, "01" "00000000" "01");
    // This reply is told to the player as a message, though it comes without the refusal argument
    // used elsewhere.
    deliver(0xd034, Body().str("Too tired"));
    EXPECT_TRUE(told("Too tired"));
    EXPECT_EQ(infoWindow(), info) << "a refusal leaves the window open";
}

}  // namespace
