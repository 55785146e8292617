// The sample legion list as a player sees it: the pack's own layout and
// texts, drawn headless on the 800 x 480 screen with a page of legions; a
// full legion's "30/30" is drawn in red, an open one's "29/30" in green,
// and the names in white. LEGION_SHOT=<folder> writes the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/features/legion/LegionOP.h"
#include "game/features/legion/LegionTable.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/UEPLabel.h"
#include "engine/quorvelsoft/ui/UICompoment.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/ui/UIScrollViewExt.h"
#include "tests/game/features/legion/LegionTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using quorvel::LegionTable;

// Runs on the sample pack alone: with the text lookup set to null, the texts come from the pack.
// The features are registered because the list is opened by its key through MenuOpeners.
// LegionManager is a singleton and is purged so nothing carries over to the next test.
class LegionNpcDrawTest : public itemstest::ItemsTest {
protected:
    int targetWidth() const override { return 800; }
    int targetHeight() const override { return 480; }
    void SetUp() override {
        itemstest::ItemsTest::SetUp();
        ASSERT_EQ(qv::FileSystemReader::getInstance()->mount(::qvtest::places::at(QV_SOURCE_DIR, "/res/quorvel.pak")), 1);
        quorvel::UITextLookup::set(nullptr);
        quorvel::registerFeatures();
    }
    void TearDown() override {
        quorvel::LegionManager::purgeInstance();
        itemstest::ItemsTest::TearDown();
    }
};

// One legion in wire order: id, motto, name, level 5, members, most members, needed level 10,
// needed value 0, join state 0. A field out of place would shift all that follow it.
legiontest::Body row(uint64_t id, const char* name, int members, int most) {
    legiontest::Body b;
    b.id(id).str("Iron and oath").str(name).u8(5).u16(uint32_t(members)).u16(uint32_t(most)).u8(10).u32(0).u8(0);
    return b;
}

TEST_F(LegionNpcDrawTest, AFullLegionsMembersAreRedAndAnOpenOnesGreen) {
    ASSERT_TRUE(enter(20));
    auto* w = dynamic_cast<LegionTable*>(quorvel::MenuOpeners::open(hudStack(), quorvel::LegionOP::kListWindow,
                                                                     quorvel::MenuArgs{{0x77}}));
    ASSERT_NE(w, nullptr) << "the pack holds the layout";
    legiontest::Body page;
    // The page's head: the player's value 600, one page in total, this one being page 1, and two
    // rows.
    page.u32(600).u16(1).u16(1).u8(2);
    page.append(row(0x101, "Stonewall", 30, 30)).append(row(0x102, "Ironhold", 29, 30));
    deliver(0x3803, page);
    for (int i = 0; i < 90; ++i) frame();
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("LEGION_SHOT", "legion-list", targetWidth(), targetHeight()));
    // Label names repeat in each row, so the search starts at the row. A row's tag is page * 100 +
    // index: page 1 gives 100 for Stonewall and 101 for Ironhold.
    auto cell = [&](int tag, const char* name) {
        return dynamic_cast<ui::UEPLabel*>(w->findRow(tag)->findChildByName(name, true));
    };
    ASSERT_NE(cell(100, "4"), nullptr);
    EXPECT_EQ(cell(100, "4")->getText(), "30/30");
    auto boxOf = [](ui::UEPLabel* l) { return sg2dtest::boxOf(l, l->getContentSize().width, l->getContentSize().height); };
    // The three ranges don't overlap: red and green need the other channels under 80, white needs
    // all above 200. Blended pixels at a letter's edge fall outside them, so the counts ask for a
    // few dozen pixels and not for whole letters.
    auto red = [](const sg2dtest::RGBA& p) { return p.r > 180 && p.g < 80 && p.b < 80; };
    auto green = [](const sg2dtest::RGBA& p) { return p.g > 180 && p.r < 80 && p.b < 80; };
    auto white = [](const sg2dtest::RGBA& p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    EXPECT_GT(sg2dtest::countPixels(boxOf(cell(100, "4")), red), 30) << "30/30 in red";
    EXPECT_EQ(sg2dtest::countPixels(boxOf(cell(100, "4")), green), 0);
    EXPECT_GT(sg2dtest::countPixels(boxOf(cell(101, "4")), green), 30) << "29/30 in green";
    EXPECT_GT(sg2dtest::countPixels(boxOf(cell(100, "1")), white), 30) << "the name is drawn";
}

}  // namespace

// A page of 50 legions built at once was one dropped frame: the rows in view
// come with the page, the last at once (the "next" row sits below it), the
// rest as they scroll in, drawn in the frame that shows them.
TEST_F(LegionNpcDrawTest, APagesRowsAreBuiltAsTheyScrollIntoView) {
    ASSERT_TRUE(enter(20));
    auto* w = dynamic_cast<LegionTable*>(quorvel::MenuOpeners::open(hudStack(), quorvel::LegionOP::kListWindow,
                                                                     quorvel::MenuArgs{{0x77}}));
    ASSERT_NE(w, nullptr);
    legiontest::Body page;
    // Two pages in total and this is the first, so the list gets a "next" row as its footer.
    page.u32(600).u16(2).u16(1).u8(50);
    for (int i = 0; i < 50; ++i) page.append(row(0x200 + uint64_t(i), ("Legion" + std::to_string(i)).c_str(), 29, 30));
    deliver(0x3803, page);
    for (int i = 0; i < 30; ++i) frame();
    qv::UIScrollView* list = w->getList();
    // Looks with getContentByTag() and not findRow(), because findRow() builds the row it is asked
    // for and would change what is being counted. Tags go up from 100 to 149, so front() is the
    // first row and back() the last.
    auto built = [list] {
        std::vector<int> tags;
        for (int t = 100; t < 150; ++t) {
            if (list->getContentByTag(t) != nullptr) tags.push_back(t);
        }
        return tags;
    };
    const std::vector<int> first = built();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), 100);
    EXPECT_LT(first.size(), 20u) << "the rows in view, not the page";
    EXPECT_EQ(first.back(), 149) << "the last row at once";
    auto* last = dynamic_cast<qv_uiedit::UEComponent*>(list->getContentByTag(149));
    ASSERT_NE(last, nullptr);
    ASSERT_NE(w->getList()->getFooterItem(), nullptr);
    // Positions grow downwards: the footer must start at or below the last row's lower edge. This
    // holds before the rows between are built, so the list has to know their room in advance.
    EXPECT_GE(w->getList()->getFooterItem()->getPositionY(), last->getPositionY() + float(last->getHeight()))
        << "the next page's row below the whole page";
    // A distance far beyond 50 rows, so the list has to stop at its own end; the jump passes over
    // the middle rows without showing them.
    list->scrollTo(0, 1e6f, false);
    for (int i = 0; i < 30; ++i) frame();
    const std::vector<int> after = built();
    EXPECT_LT(after.size(), 40u) << "the rows between were never in view";
    // Gives null for a row not built yet, so the check on tag 148 proves that scrolling built it
    // and not the lookup.
    auto cell = [&](int tag, const char* name) {
        auto* r = dynamic_cast<qv_uiedit::UEComponent*>(list->getContentByTag(tag));
        return r != nullptr ? dynamic_cast<ui::UEPLabel*>(r->findChildByName(name, true)) : nullptr;
    };
    ASSERT_NE(cell(148, "1"), nullptr) << "scrolled to, the row before the last is there";
    EXPECT_EQ(cell(148, "1")->getText(), "Legion48");
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("LEGION_SHOT", "legion-list-scrolled", targetWidth(), targetHeight()));
    // Scrolled to the end, the next page's row shows below the last.
    qv::UICompoment* next = w->getList()->getFooterItem();
    // One unit of slack is left for rounding when the footer's lower edge is compared with the
    // view's.
    const qv::Rectangle2D view = list->getViewRect();
    EXPECT_LE(next->getPositionY() + float(next->getHeight()), view.y + view.height + 1) << "the next page's row in view";
    auto boxOf = [](ui::UEPLabel* l) { return sg2dtest::boxOf(l, l->getContentSize().width, l->getContentSize().height); };
    auto white = [](const sg2dtest::RGBA& p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    EXPECT_GT(sg2dtest::countPixels(boxOf(cell(148, "1")), white), 30) << "its name is drawn";
    // Must come before the next line: cell() doesn't build rows, so it relies on findRow(120)
    // having made this one.
    EXPECT_NE(w->findRow(120), nullptr) << "a row asked for is built";
    EXPECT_EQ(cell(120, "1")->getText(), "Legion20");
}
