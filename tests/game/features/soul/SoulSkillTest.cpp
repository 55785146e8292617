// The soul skill tree: where its nodes and connectors stand, the node
// labels' colours, the soul experience bar (also with no full value), the
// upgrade's answer, the guide's node lookup; the skill detail window
// finding the soul menu and holding its cost against the soul experience;
// and the tree drawn headless with a connector read back.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/SGArray.h"
#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/platform/linux/SGPngWriter.h"
#include "game/features/skills/SkillDetail.h"
#include "game/features/soul/SoulSkillTreeItem.h"
#include "game/features/soul/SoulTreeLayout.h"
#include "game/net/SoulSkillMessages.h"
#include "game/ui/MenuManage.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "game/ui/SkillWindowHooks.h"
#include "tests/game/features/soul/SoulTestSupport.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace {

using quorvel::SoulMenu;
using quorvel::SoulSkill;
using quorvel::soul::Connector;
using quorvel::soul::TreeLayout;
using nettest::Body;
using soultest::TreeNode;

// Columns and rows count from 0 and are cut to a byte, as in the node itself. The default id
// serves tests that look only at positions.
quorvel::SoulSkillTreeNode at(int column, int row, uint32_t id = 1) {
    quorvel::SoulSkillTreeNode n;
    n.column = uint8_t(column);
    n.row = uint8_t(row);
    n.skillId = id;
    return n;
}

TEST(SoulTreeLayout, NarrowTreesAreCentredWideOnesWidenTheContainer) {
    struct Case {
        int columns, rows;
        float w, h;
        float width;
        int offsetX, topY;
        float firstCentre;
    };
    // Columns stand 127 apart and nodes are 80 wide, so a tree needs columns * 127 - 47: 334 for
    // three. The rest of the 600 is halved into offsetX, (600 - 334) / 2 = 133, and the first
    // centre lies 40 further on, at 173. topY is the first row's centre, with rows 100 apart: (300
    // - 2 * 100) / 2 = 50.
    const Case cases[] = {
        {3, 3, 600, 300, 600, 133, 50, 173},   // needW 334: centred
        {6, 2, 600, 300, 715, 0, 100, 40},     // needW 715: widened
        {5, 5, 600, 300, 600, 6, -50, 46},     // needH 560: topY below 80, even below 0
        {1, 1, 600, 400, 600, 260, 200, 300},
    };
    for (const Case& c : cases) {
        const TreeLayout t = TreeLayout::of(c.columns, c.rows, c.w, c.h);
        EXPECT_EQ(t.width, c.width) << c.columns;
        EXPECT_EQ(t.offsetX, c.offsetX) << c.columns;
        EXPECT_EQ(t.topY, c.topY) << c.columns;
        EXPECT_EQ(t.centre(0, 0).x, c.firstCentre) << c.columns;
    }
    const TreeLayout three = TreeLayout::of(3, 3, 600, 300);
    EXPECT_EQ(three.centre(1, 0).x, 300);
    // Two columns on from 173 is 173 + 2 * 127 = 427, and two rows on from 50 is 250.
    EXPECT_EQ(three.centre(2, 2).x, 427);
    EXPECT_EQ(three.centre(2, 2).y, 250);
}

TEST(SoulTreeLayout, ConnectorsJoinARowOrAColumnOnly) {
    const TreeLayout t = TreeLayout::of(3, 3, 600, 300);
    struct Case {
        quorvel::SoulSkillTreeNode node, prerequisite;
        int frame;  // 0: none
        float x, y;
    };
    // The connector stands half the distance away from the prerequisite, cut to a whole number.
    // 127 / 2 gives 63, so the same pair of columns yields 236 or 237 depending on which of the
    // two is the prerequisite. In a column it is the middle of the two rows, for example 100
    // between 50 and 150.
    const Case cases[] = {
        {at(2, 0), at(0, 0), Connector::kSameRow, 300, 50},      // halfway between 427 and 173
        {at(1, 0), at(0, 0), Connector::kSameRow, 236, 50},      // 173 + 127 / 2
        {at(0, 0), at(1, 0), Connector::kSameRow, 237, 50},      // right of its node: 300 - 63
        {at(1, 0), at(1, 1), Connector::kFromBelow, 300, 100},  // the node above its prerequisite
        {at(1, 2), at(1, 0), Connector::kFromAbove, 300, 150},  // below it
        {at(2, 2), at(0, 0), 0, 0, 0},
    };
    for (const Case& c : cases) {
        Connector out;
        const bool joined = quorvel::soul::connectorBetween(t, c.node, c.prerequisite, &out);
        EXPECT_EQ(joined, c.frame != 0) << int(c.node.column) << "," << int(c.node.row);
        // Without a connector the output holds nothing worth comparing, as with the diagonal pair
        // in the last case.
        if (!joined) continue;
        EXPECT_EQ(out.frame, c.frame);
        EXPECT_EQ(out.position.x, c.x) << int(c.node.column) << "," << int(c.node.row);
        EXPECT_EQ(out.position.y, c.y) << int(c.node.column) << "," << int(c.node.row);
    }
}

class SoulSkillTest : public soultest::SoulTest {
protected:
    // The page comes back without nodes: the tree is built when a test feeds in the 0x3381 answer.
    SoulSkill* openTree() {
        SoulMenu* menu = openMenu();
        menu->switchTab(SoulMenu::kTreeTab);
        frames(1);
        return menu->getSoulSkill();
    }
    // The six nodes of a 3 x 3 tree.
    static std::vector<TreeNode> sixNodes() {
        std::vector<TreeNode> n(6);
        n[0] = {0, 0, 601, 1, 3, 3, 0, 0};    // at the top: yellow
        n[1] = {1, 0, 602, 2, 1, 5, 601, 0};  // learned: green, same row as 601
        n[2] = {2, 0, 603, 3, 0, 5, 602, 1};  // learnable: green
        n[3] = {0, 1, 604, 4, 0, 5, 601, 0};  // below 601
        n[4] = {1, 1, 605, 5, 0, 5, 606, 0};  // above 606
        n[5] = {1, 2, 606, 6, 0, 5, 999, 0};  // its prerequisite is no node
        return n;
    }
    // Takes each component of the container that is no tree item for a connector, and lists their
    // frames in child order. A component of another kind added to the container would show up in
    // this list.
    static std::vector<int> connectorFrames(SoulSkill* page) {
        std::vector<int> out;
        sg2d::SGArray* kids = page->getTreeContainer()->getChildren();
        for (uint32_t i = 0; kids != nullptr && i < kids->count(); ++i) {
            auto* c = dynamic_cast<ui::UIComponent*>(kids->objectAtIndex(i));
            if (c == nullptr || dynamic_cast<quorvel::SoulSkillTreeItem*>(c) != nullptr) continue;
            EXPECT_EQ(c->getZOrder(), SoulSkill::kConnectorZ);
            const std::string path = c->getBackground() != nullptr ? c->getBackground()->getPath() : "";
            // The frame number follows the last '|' of the path. Without a '|', npos + 1 wraps to
            // 0 and the whole path is parsed; an empty path gives 0, which matches no connector's
            // frame.
            out.push_back(std::atoi(path.substr(path.rfind('|') + 1).c_str()));
        }
        return out;
    }
    // The level label's colour as "r,g,b".
    static std::string labelColour(SoulSkill* page, uint32_t id) {
        // Tree items carry their skill id as tag. The id must belong to a node of the current
        // tree, as the item is used without a check.
        auto* item = dynamic_cast<quorvel::SoulSkillTreeItem*>(page->getTreeContainer()->getChildByTag(int(id)));
        const sg2d::sgColor3B c = item->getFileNode()->findLabel("dengji")->getLabel()->getColor();
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }
    // The bar shows its progress by the width of "hjexp1" itself, so the width is what the tests
    // compare.
    static float barWidth(SoulSkill* page) {
        return page->getSurface()->findComponent("hjexp1")->getContentSize().width;
    }
};

TEST_F(SoulSkillTest, TheTreesNodesConnectorsAndLabels) {
    SoulSkill* page = openTree();
    ASSERT_NE(page, nullptr);
    // The two numbers after the experience are the highest column and row, not counts: 2 and 2
    // make a 3 by 3 tree.
    receive(0x3381, soultest::tree(120, 300, 2, 2, sixNodes()));
    frames(1);
    ui::UIComponent* box = page->getTreeContainer();
    ASSERT_NE(box, nullptr);
    // Three columns need only 334, so the container keeps the view's width and the nodes are
    // centred in it.
    EXPECT_EQ(box->getContentSize().width, soultest::kViewW);
    qv::UIScrollView* view = page->getSurface()->findScrollPan("nk")->getScrollView();
    EXPECT_FALSE(view->scrollX) << "a tree as narrow as the view does not scroll across";
    const float xs[] = {173, 300, 427};
    for (uint32_t id = 601; id <= 603; ++id) {
        sg2d::SGNode* item = box->getChildByTag(int(id));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getPositionX(), xs[id - 601]);
    }
    // Six nodes give four connectors: 602 and 603 to their left neighbours (19), 604 below 601
    // (17) and 605 above 606 (18). 601 has no prerequisite and that of 606 is not in the tree, so
    // neither gets one.
    EXPECT_EQ(connectorFrames(page), (std::vector<int>{19, 19, 17, 18}));
    EXPECT_EQ(labelColour(page, 601), "255,255,0") << "at the top: yellow";
    EXPECT_EQ(labelColour(page, 602), "0,255,0") << "learned: green";
    EXPECT_EQ(labelColour(page, 603), "0,255,0") << "learnable: green";
    // 604 is at level 0 of 5 and not learnable, which leaves the plain white.
    EXPECT_EQ(labelColour(page, 604), "255,255,255");
    auto* level = dynamic_cast<quorvel::SoulSkillTreeItem*>(box->getChildByTag(602))->getFileNode()->findLabel("dengji");
    EXPECT_EQ(level->getText(), "1/5");
    EXPECT_EQ(barWidth(page), soultest::kBarW * 120.0f / 300.0f);
    EXPECT_EQ(page->getSurface()->findLabel("hjexp2")->getText(), "120/300");
    EXPECT_EQ(page->getSoulExp(), 120u);

    // Buttons go by the node's place in the answer, not by skill id: 4 is the fifth node, skill
    // 605. Its user tag holds the same index, and with six nodes 5 is the last valid one.
    qv_uiedit::UEComponent* tap = page->getTreeItemButton(4);
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->getUserTag(), 4);
    EXPECT_EQ(page->getTreeItemButton(6), nullptr) << "past the end";
    EXPECT_EQ(quorvel::soulMenuHooks().treeButton(4), tap) << "the guide finds the node's tap target";

    // Wider than the view: widened, scrolling across kept.
    view->scrollX = true;
    // Highest column 5 means six columns: 6 * 127 - 47 = 715, more than the view. There is nothing
    // left to centre, so column 5 stands at 5 * 127 + 40 = 675.
    receive(0x3381, soultest::tree(0, 0, 5, 0, {{5, 0, 700, 1, 0, 5, 0, 0}}));
    EXPECT_EQ(page->getTreeContainer()->getContentSize().width, 6 * 127 - 47);
    EXPECT_TRUE(view->scrollX);
    EXPECT_EQ(page->getTreeContainer()->getChildByTag(700)->getPositionX(), 5 * 127 + 40);
    EXPECT_EQ(barWidth(page), 0) << "no full value: an empty bar";
    EXPECT_EQ(page->getSurface()->findLabel("hjexp2")->getText(), "0/0");
}

TEST_F(SoulSkillTest, AnEmptyTreeStillShowsTheBarAndAFullOneNeverOverflows) {
    SoulSkill* page = openTree();
    // Only the bar is limited, to the width of its frame. The label and the page keep the real
    // 900, and with no nodes even index 0 has no button.
    receive(0x3381, soultest::tree(900, 300, 2, 2, {}));
    EXPECT_EQ(page->getTreeContainer()->getChildrenCount(), 0u);
    EXPECT_EQ(barWidth(page), soultest::kBarW) << "never wider than its frame";
    EXPECT_EQ(page->getSurface()->findLabel("hjexp2")->getText(), "900/300");
    EXPECT_EQ(page->getTreeItemButton(0), nullptr);
    receive(0x3381, Body().str("The tree is resting."), 1);
    EXPECT_EQ(noticeText(), "The tree is resting.");
    EXPECT_EQ(page->getSoulExp(), 900u) << "a refusal rebuilds nothing";
}

TEST_F(SoulSkillTest, AnUpgradeAnswerRefetchesTheTreeAndTheOpenDetail) {
    SoulSkill* page = openTree();
    receive(0x3381, soultest::tree(120, 300, 2, 2, sixNodes()));
    forget();
    // The clicked button, not the component name, tells the page which node is meant: its index 1
    // leads to skill 602, sent lowest byte first as 0x25a.
    page->onComponentClicked("x1", page->getTreeItemButton(1));
    frames(1);
    const std::vector<worldtest::Sent> asked = sentOf(0x3384, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].body, "5a020000") << "node 1 is skill 602";
    quorvel::SkillDetail* detail = quorvel::SkillDetail::getInstance();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(hudStack()->getCurrentMenu(), detail);
    EXPECT_EQ(hudStack()->findMenu(SoulMenu::getCurrent()), detail) << "the frame finds its soul-skill detail";
    EXPECT_TRUE(detail->isSameMenu(SoulMenu::getCurrent())) << "and the detail its soul menu";
    // The detail is given its record before the record of sent packages is cleared, so the
    // requests counted below come from the upgrade alone.
    receive(0x3385, skillstest::soulBody(1, 5, 602, 200));
    frames(1);

    forget();
    receive(0x3383, Body().str("Not <i>enough</i>."), 1);
    EXPECT_EQ(noticeText(), "Not <i>enough</i>.") << "the server's text stays text";
    EXPECT_EQ(noticeRgb(), 0xff0000);
    EXPECT_TRUE(sentNow().empty()) << "a refusal fetches nothing";
    // A success sets off a chain: 0x3383 makes the page fetch the tree (0x3380), and the tree's
    // arrival (0x3381) makes the open detail ask for its skill again (0x3384). The test plays the
    // server for each step.
    receive(0x3383, Body().str("Stronger."));
    EXPECT_EQ(noticeText(), "Stronger.");
    EXPECT_EQ(noticeRgb(), 0x00ff00) << "an upgrade is a success";
    EXPECT_EQ(sentOf(0x3380, 1).size(), 1u);
    forget();
    receive(0x3381, soultest::tree(220, 300, 2, 2, sixNodes()));
    EXPECT_EQ(sentOf(0x3384, 1).size(), 1u) << "the still open detail asks for its skill again";
}

TEST_F(SoulSkillTest, TheDetailsCostIsRedBelowTheSoulExperience) {
    SoulSkill* page = openTree();
    // The page now holds 150 soul experience, the value each cost below is compared with.
    receive(0x3381, soultest::tree(150, 300, 2, 2, sixNodes()));
    struct Case {
        uint32_t cost;
        int rgb;
    };
    // Red means that the experience does not cover the cost: 200 against 150. An equal cost is
    // covered, so 150 is yellow like 100.
    for (const Case& c : {Case{200, 0xff0000}, Case{150, 0xffff00}, Case{100, 0xffff00}}) {
        page->onComponentClicked("x1", page->getTreeItemButton(0));
        frames(1);
        quorvel::SkillDetail* detail = quorvel::SkillDetail::getInstance();
        ASSERT_NE(detail, nullptr);
        receive(0x3385, skillstest::soulBody(1, 5, 601, c.cost));
        frames(1);
        qv_uiedit::UEComponent* tx3 = detail->getSurface()->findComponent("tx3");
        sg2d::SGArray* kids = tx3->getChildren();
        quorvel::TextShow* line = nullptr;
        for (uint32_t i = 0; kids != nullptr && i < kids->count() && line == nullptr; ++i) {
            line = dynamic_cast<quorvel::TextShow*>(kids->objectAtIndex(i));
        }
        ASSERT_NE(line, nullptr) << c.cost;
        EXPECT_EQ(soultest::rgbOf(line), c.rgb) << c.cost;
        // Closed and given two frames to go, so that the next round's click opens a detail for its
        // own cost.
        detail->close();
        frames(2);
    }
}

TEST_F(SoulSkillTest, TheTreeDrawsItsNodesAndAConnector) {
    SoulSkill* page = openTree();
    receive(0x3381, soultest::tree(120, 300, 2, 2, sixNodes()));
    frames(2);
    // The picture is written only when the variable names a directory and is meant for looking at;
    // the checks below read the framebuffer either way.
    if (const char* dir = std::getenv("QV_SOUL_PNG")) {
        EXPECT_TRUE(sg2d::SGPngWriter::writeFramebuffer(std::string(dir) + "/soul-tree.png", targetWidth(),
                                                        targetHeight()));
    }
    // The connector between 601 (173) and 602 (300) stands at 236 with its
    // bar across rows 14 to 19 of 34: the middle of the node row.
    ui::UIComponent* box = page->getTreeContainer();
    // Takes a point in the tree container's own coordinates, the ones the layout uses, and
    // converts it to the world before reading. This holds as long as one world unit is one pixel
    // of the target.
    const auto pixel = [&](float x, float y) {
        const sg2d::SGPoint p = box->convertToWorldSpace(sg2d::SGPoint(x, y));
        return sg2dtest::readPixel(int(p.x), int(p.y));
    };
    const sg2d::sgColor3B bar = skillstest::frameColour(19);
    const sg2dtest::RGBA between = pixel(236, 50);
    EXPECT_NEAR(between.r, bar.r, 3);
    EXPECT_NEAR(between.g, bar.g, 3);
    EXPECT_NEAR(between.b, bar.b, 3);
    const sg2d::sgColor3B icon = skillstest::iconColour(1);
    // Node 601 is centred on (173, 50), so this point lies 30 off its centre, within the 80 wide
    // node and on its icon.
    const sg2dtest::RGBA node = pixel(173, 20);
    EXPECT_NEAR(node.r, icon.r, 3) << "the learned node's icon in colour";
    EXPECT_NEAR(node.g, icon.g, 3);
    // The same distance from the centre of 604, which stands one row on at (173, 150) with level 0
    // and no learnable flag.
    const sg2dtest::RGBA grey = pixel(173, 120);
    EXPECT_NEAR(grey.r, 128, 3) << "a node neither learned nor learnable in grey";
}

}  // namespace
