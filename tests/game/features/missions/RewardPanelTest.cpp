// The rewards a mission text gathers, laid out by the markup view: amount
// rows one under the other, item icons left to right wrapping at the
// panel's width, and the panel as high as what it holds.
#include <gtest/gtest.h>

#include "engine/base/SGArray.h"
#include "game/features/missions/TextShowParse.h"
#include "game/ui/UIComponent.h"
#include "tests/game/features/missions/MissionsTestSupport.h"

namespace {

class RewardPanelTest : public missionstest::MissionsTest {};

sg2d::SGNode* child(sg2d::SGNode* n, unsigned i) { return static_cast<sg2d::SGNode*>(n->getChildren()->objectAtIndex(i)); }
std::pair<float, float> at(sg2d::SGNode* n) { return {n->getPositionX(), n->getPositionY()}; }
using XY = std::pair<float, float>;

TEST_F(RewardPanelTest, AmountsStackAndItemsWrapAtThePanelWidth) {
    quorvel::TextShowParse* t = quorvel::TextShowParse::create(150, 0, nullptr);
    t->retain();
    EXPECT_EQ(t->buildRewardPanel(nullptr), nullptr) << "nothing gathered";
    t->setText("Take <money=500|gold> and <items=1|1|2|1|0|a><items=2|2|2|1|0|b><items=3|3|2|1|0|c>", 0xFFFFFF);
    ui::UIComponent* panel = t->buildRewardPanel(nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(t->getRewards().empty()) << "the panel took them";
    ASSERT_EQ(panel->getChildrenCount(), 4u);
    sg2d::SGNode* money = child(panel, 0);
    sg2d::SGNode* a = child(panel, 1);
    sg2d::SGNode* b = child(panel, 2);
    sg2d::SGNode* c = child(panel, 3);
    // The money row is its atlas frame's size (30 x 30 here); the icons the
    // item frame's (56 x 56).
    EXPECT_EQ(money->getContentSize().height, 30);
    const float w = a->getContentSize().width;
    ASSERT_EQ(w, 56);
    EXPECT_EQ(at(a), XY(0, 35));
    EXPECT_EQ(at(b), XY(64, 35));
    EXPECT_EQ(at(c), XY(0, 35 + 61)) << "a third does not fit in 150: next row";
    EXPECT_EQ(panel->getContentSize().height, 35 + 61 + 61);
    EXPECT_EQ(panel->getContentSize().width, 150);
    t->release();
}

}  // namespace
