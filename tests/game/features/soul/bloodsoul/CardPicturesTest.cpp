// What every blood-soul view draws of a card: the quality colours (white
// outside 0-5), the level digits and "lv" picture where they stand, the
// lock mark, the rewritten level, the bars' length rule, and a pack cell
// drawn headless whose name reads in its quality's tint.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/labels/SGLabelAtlas.h"
#include "engine/nodes/SGNode.h"
#include "game/features/items/ItemShow.h"
#include "game/features/soul/CCardpack.h"
#include "tests/game/features/soul/bloodsoul/BloodSoulTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace bloodsoultest {

namespace {

using quorvel::CCardpack;

// The whole length of a bar, the value and maximum it shows, and the length expected.
struct Length {
    int32_t full, cur, max;
    float expected;
};

// The length is full * cur / max, kept as a fraction: 100 * 3 / 4 = 75 and 7 * 1 / 3 = 2.33. A
// value above the maximum stops at the full length, and a maximum of 0 gives the full length
// without dividing. There is no lower stop: -1 of 4 gives -25. In the last case 300000 * 200000 is
// 60,000,000,000, far beyond 32 bits.
TEST(BloodSoulPictures, TheBarLengthRule) {
    for (const Length& c : {Length{100, 3, 4, 75.0f}, Length{100, 0, 4, 0.0f}, Length{100, 5, 4, 100.0f},
                            Length{100, 5, 0, 100.0f}, Length{7, 1, 3, 7.0f / 3.0f}, Length{100, -1, 4, -25.0f}}) {
        SCOPED_TRACE(c.cur);
        EXPECT_FLOAT_EQ(quorvel::progressLength(c.full, c.cur, c.max), c.expected);
    }
    // The product no longer wraps in 32 bits.
    EXPECT_FLOAT_EQ(quorvel::progressLength(300000, 200000, 400000), 150000.0f);
}

// White appears three times for two reasons: it is the colour of quality 1, and it is the fallback
// for 6 and 200. Quality 0 is black.
TEST(BloodSoulPictures, SixQualityColoursAndWhiteBeyond) {
    const uint8_t expected[8][3] = {{0, 0, 0},       {255, 255, 255}, {53, 255, 248},   {255, 0, 255},
                                    {241, 156, 159}, {255, 210, 0},   {255, 255, 255}, {255, 255, 255}};
    const int qualities[8] = {0, 1, 2, 3, 4, 5, 6, 200};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(qualities[i]);
        uint8_t rgb[3];
        CCardpack::qualityColour(qualities[i], rgb);
        EXPECT_EQ(rgb[0], expected[i][0]);
        EXPECT_EQ(rgb[1], expected[i][1]);
        EXPECT_EQ(rgb[2], expected[i][2]);
    }
}

TEST_F(BloodSoulTest, TheLevelDigitsLockMarkAndLevelRewrite) {
    Card c;
    ASSERT_NE(openWith({}, {c}), nullptr);
    CCardpack* pack = window->getCardPack();
    sg2d::SGNode* node = sg2d::SGNode::create();
    node->setContentSize(sg2d::SGSize(64, 68));
    // Quality 5 and level 0. The return value is the height of the glyphs, and the digits are left
    // on the node under kLevelTag for later calls to find.
    EXPECT_EQ(pack->drawLevel(node, node->getContentSize(), 5, 0), CCardpack::kGlyphHeight);
    auto* digits = dynamic_cast<sg2d::SGLabelAtlas*>(node->getChildByTag(CCardpack::kLevelTag));
    ASSERT_NE(digits, nullptr);
    EXPECT_STREQ(digits->getString(), "0");
    // The digits start right of and past the middle of the 64 x 68 node: 32 + 7 and 34 + 9. An
    // anchor of 0 in x lets longer numbers grow to the right, and the scale of -1 turns the glyphs
    // over vertically.
    EXPECT_FLOAT_EQ(digits->getPositionX(), 32 + 7);
    EXPECT_FLOAT_EQ(digits->getPositionY(), 34 + 9);
    EXPECT_FLOAT_EQ(digits->getAnchorPoint().x, 0);
    EXPECT_FLOAT_EQ(digits->getScaleY(), -1);
    // The green part of quality 5's colour, which ties the digits to the quality passed in.
    EXPECT_EQ(digits->getColor().g, 210);
    pack->setLevelText(node, 42);
    EXPECT_STREQ(digits->getString(), "42");
    sg2d::SGNode* bare = sg2d::SGNode::create();
    // The rewrite changes digits that are already there and makes none on a node without them.
    pack->setLevelText(bare, 3);
    EXPECT_EQ(bare->getChildrenCount(), 0u);

    // With 0 or 2 a node that has no mark stays empty; 1 adds one.
    pack->showLockMark(bare, 0, 2);
    pack->showLockMark(bare, 2, 2);
    EXPECT_EQ(bare->getChildrenCount(), 0u);
    pack->showLockMark(bare, 1, 2);
    pack->showLockMark(bare, 1, 2);
    EXPECT_EQ(bare->getChildrenCount(), 2u) << "no mark is looked for first";
    // Takes away a single mark, so of the two added above one remains. A caller that redraws a
    // locked card has to clear the old mark first.
    pack->showLockMark(bare, 0, 2);
    EXPECT_EQ(bare->getChildrenCount(), 1u);
}

// Both cards use the same white name picture, so what differs on screen comes from the quality
// alone. Quality 9 lies outside the table and should leave the picture white.
TEST_F(BloodSoulTest, APackCellDrawsItsNameInTheQualitysTint) {
    Card gold;
    gold.quality = 5;
    gold.nameId = 1;
    Card white = gold;
    white.id = 2;
    white.slot = 1;
    white.quality = 9;
    ASSERT_NE(openWith({}, {gold, white}), nullptr);
    frames(4);
    // The name lies two levels below the icon: first the cell node, then the name, both tagged
    // with the slot added to a base.
    auto nameOf = [&](int slot) {
        sg2d::SGNode* cellNode = packIcon(slot)->getChildByTag(slot + quorvel::CDivine::kCellNodeTag);
        return cellNode != nullptr ? cellNode->getChildByTag(CCardpack::kNameTagBase + slot) : nullptr;
    };
    ASSERT_NE(nameOf(0), nullptr);
    ASSERT_NE(nameOf(1), nullptr);
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("BLOOD_SOUL_SHOT", "blood-soul-pack", targetWidth(), targetHeight()));
    // Gold is (255, 210, 0), so green must lie between 190 and 230 and blue near 0; white fails on
    // both. The second test asks for all three channels to be high, which gold fails on blue. The
    // picture has 40 * 12 = 480 pixels, so asking for more than 200 leaves room for scaling and
    // edges.
    auto tint = [](const sg2dtest::RGBA& p) { return p.r > 235 && p.g > 190 && p.g < 230 && p.b < 40; };
    auto plain = [](const sg2dtest::RGBA& p) { return p.r > 235 && p.g > 235 && p.b > 235; };
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(nameOf(0)), tint), 200) << "quality 5's gold";
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(nameOf(1)), plain), 200) << "an unknown quality draws white";
}

}  // namespace

}  // namespace bloodsoultest
