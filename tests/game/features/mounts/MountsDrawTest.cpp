// The sample stable as a player sees it: the pack's own layout, digits,
// icons and texts, drawn headless. With the sample's three mounts the new
// mount's name is read back in its quality's magenta and the panel's level
// in the gold digits; with none, no row, no name and no level are drawn.
// MOUNTS_SHOT=<folder> writes the screens.
#include "tests/game/features/mounts/MountsTestSupport.h"

#include <algorithm>

#include "tests/support/base/TestFiles.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using mountstest::Mount;
using quorvel::CMountsUI;
using quorvel::MountsList;

// Runs the stable from the shipped pack instead of the small layout of MountsTest, then checks it
// by counting coloured pixels inside the rectangles of known nodes.
class MountsDrawTest : public mountstest::MountsTest {
protected:
    void SetUp() override {
        // The base comes first because it sets up layouts.roots, used below, and because it
        // installs its own digits and texts, which the steps below replace.
        mountstest::MountsTest::SetUp();
        ASSERT_EQ(qv::FileSystemReader::getInstance()->mount(::qvtest::places::at(QV_SOURCE_DIR, "/res/quorvel.pak")), 1);
        // The level digits lie loose in the tree, beside the pack.
        const std::string digits = qvtest::readFile(::qvtest::places::at(QV_SOURCE_DIR, "/res/fonts/vip.png"));
        ASSERT_FALSE(digits.empty());
        // Goes to the same path where the base has just put its plain test digits, so it must come
        // after them for the gold colour to be found.
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(layouts.roots->res("fonts/vip.png"), digits));
        // So are the item icons, once the game has unpacked its pack.
        const uint8_t inks[3][3] = {{205, 205, 215}, {190, 90, 40}, {60, 56, 70}};
        // Writes item/9101.png to item/9103.png, the three icon numbers that sample() hands out,
        // each in one flat colour.
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(layouts.roots->res("item/" + std::to_string(9101 + i) + ".png"),
                                                         itemstest::solid(40, 40, inks[i][0], inks[i][1], inks[i][2])));
        }
        // Takes back the texts() function the base installed, so its test wording does not stand
        // in for the real texts.
        quorvel::UITextLookup::set(nullptr);
    }
    // Read by the base's SetUp, which then neither builds nor mounts its own layout.
    bool ownLayout() const override { return false; }
    int targetWidth() const override { return 800; }
    int targetHeight() const override { return 480; }
    void shoot(const char* name) {
        EXPECT_TRUE(sg2dtest::writeScreenIfAsked("MOUNTS_SHOT", name, targetWidth(), targetHeight()));
    }
    // Converts two opposite corners to world space and sorts them per axis, so x0 <= x1 and y0 <=
    // y1 hold even if the conversion flips an axis. The node must not be null.
    static void rectOf(sg2d::SGNode* node, int& x0, int& y0, int& x1, int& y1) {
        const sg2d::SGPoint a = node->convertToWorldSpace(sg2d::SGPoint(0, 0));
        const sg2d::SGPoint b =
            node->convertToWorldSpace(sg2d::SGPoint(node->getContentSize().width, node->getContentSize().height));
        x0 = int(std::min(a.x, b.x));
        x1 = int(std::max(a.x, b.x));
        y0 = int(std::min(a.y, b.y));
        y1 = int(std::max(a.y, b.y));
    }
    // The mounts are deliberately out of display order. Ashwind is ridden and goes first, then
    // Cinder's quality 3 beats Duskmane's 2, so the rows read Ashwind, Cinder, Duskmane.
    static std::vector<Mount> sample() {
        std::vector<Mount> m = mounttest::mounts(3);
        const char* names[] = {"Duskmane", "Ashwind", "Cinder"};
        const uint16_t icons[] = {9103, 9101, 9102};
        for (size_t i = 0; i < 3; ++i) {
            m[i].name = names[i];
            m[i].icon = icons[i];
            // Gives horses 1, 3 and 2 for i = 0, 1 and 2, so the horse numbers do not simply
            // follow the list order.
            m[i].horse = uint16_t(3 - (i + 2) % 3);
        }
        m[0].level = 55;
        m[0].quality = 2;
        m[0].maxQuality = 3;
        m[1].riding = 1;
        m[1].level = 12;
        // 600 of 1200 is the half bar that the drawing test measures.
        m[1].exp = 600;
        m[1].expMax = 1200;
        m[2].quality = 3;
        m[2].seen = 0;
        return m;
    }
};

TEST_F(MountsDrawTest, TheSampleStableDrawsItsRowsNamesAndLevel) {
    CMountsUI* w = stableWith(sample());
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->getSurface(), nullptr) << "the pack holds the layout";
    for (int i = 0; i < 5; ++i) frame();
    shoot("mounts-stable");
    const std::vector<sg2dtest::RGBA> px = itemstest::framePixels(800, 480, "MOUNTS_STABLE_PNG");
    int x0, y0, x1, y1;
    // Row 1 is Cinder after sorting, though it was delivered last.
    ui::UEPCanvas* cinder = w->getMountList()->rowCanvas(1);
    ASSERT_NE(cinder, nullptr);
    // A row's children are tagged with the row's index added to the part's tag, hence 1 + kNameTag
    // here and plain kNameTag for row 0.
    rectOf(cinder->getChildByTag(1 + MountsList::kNameTag), x0, y0, x1, y1);
    EXPECT_GT(itemstest::countColour(px, 800, 0xFF00FF, 40, x0, y0, x1, y1), 8) << "Cinder in quality 3's magenta";
    rectOf(w->getMountList()->rowCanvas(0)->getChildByTag(MountsList::kNameTag), x0, y0, x1, y1);
    // The same count on a row of another quality must be zero, which shows that the magenta comes
    // from the quality and not from the row's background.
    EXPECT_EQ(itemstest::countColour(px, 800, 0xFF00FF, 40, x0, y0, x1, y1), 0) << "Ashwind in white";
    rectOf(w->getSurface()->findCanvas("level"), x0, y0, x1, y1);
    EXPECT_GT(itemstest::countColour(px, 800, 0xFACD50, 30, x0, y0, x1, y1), 20) << "the gold level digits";
    sg2d::SGNode* backing = w->getSurface()->findCanvas("jingyan_bg");
    ASSERT_NE(backing, nullptr) << "the sample's layout";
    rectOf(backing, x0, y0, x1, y1);
    const int bar = itemstest::countColour(px, 800, 0x46B450, 30, x0, y0, x1, y1);
    const int area = (x1 - x0) * (y1 - y0);
    // Wide limits around one half leave room for the bar's edges: a backing of 200 by 12 has 2400
    // pixels, so more than 800 and fewer than 1600 must be filled.
    EXPECT_GT(bar, area / 3) << "half the experience: half a bar";
    EXPECT_LT(bar, area * 2 / 3);
}

TEST_F(MountsDrawTest, AStableWithoutMountsDrawsNoRowNameOrLevel) {
    // The empty list is still delivered as an answer, so this covers a player without mounts
    // rather than a stable still waiting for its list.
    CMountsUI* w = stableWith({});
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->getSurface(), nullptr);
    for (int i = 0; i < 5; ++i) frame();
    shoot("mounts-empty");
    const std::vector<sg2dtest::RGBA> px = itemstest::framePixels(800, 480, "MOUNTS_EMPTY_PNG");
    int x0, y0, x1, y1;
    rectOf(w->getSurface()->findCanvas("wk2"), x0, y0, x1, y1);
    EXPECT_EQ(itemstest::countColour(px, 800, 0x101820, 4, x0, y0, x1, y1), 0) << "no head icon frame";
    rectOf(w->getSurface()->findCanvas("level"), x0, y0, x1, y1);
    // The same gold that must exceed 20 pixels with the sample stable has to be wholly absent
    // here.
    EXPECT_EQ(itemstest::countColour(px, 800, 0xFACD50, 30, x0, y0, x1, y1), 0);
}

}  // namespace
