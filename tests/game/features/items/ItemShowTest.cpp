// The item icon: which layers four numbers build, that unchanged numbers
// build nothing, and the material slot's count.
#include "game/features/items/ItemShow.h"

#include <gtest/gtest.h>

#include "engine/labels/SGLabelAtlas.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "game/net/PropItemDisplay.h"
#include "tests/game/features/items/ItemsTestSupport.h"

namespace {

using quorvel::ItemShow;
using quorvel::MaterialItemShow;

// Tests compare layers by node pointer and tag: a pointer that stays the same means the layer was
// left alone, a new one means it was rebuilt.
class ItemShowTest : public itemstest::ItemsTest {
protected:
    // The layer takes the icon as a child at once, and that keeps it alive for the test. The drag
    // test needs its icon off stage, so it skips this helper and retains the icon itself.
    ItemShow* icon(int yScale = -1) {
        ItemShow* s = ItemShow::create(yScale, 0, sg2d::SGSize(48, 48), true);
        layer->addChild(s);
        return s;
    }
    // Gives "-" when nothing of the label type sits at the count tag, which keeps a missing label
    // apart from one that shows "0". The cast also copes with a null child.
    static std::string countText(ItemShow* s) {
        auto* label = dynamic_cast<sg2d::SGLabelAtlas*>(s->getChildByTag(ItemShow::kLayerCount));
        return label != nullptr ? std::string(label->getString()) : std::string("-");
    }
};

TEST_F(ItemShowTest, TheSameValuesBuildOnceAndACountChangeRebuildsOnlyTheCount) {
    ItemShow* s = icon();
    s->setItemData(12, 3, 4, 2);
    sg2d::SGNode* iconLayer = s->getChildByTag(ItemShow::kLayerIcon);
    sg2d::SGNode* frame = s->getChildByTag(ItemShow::kLayerQuality);
    sg2d::SGNode* count = s->getChildByTag(ItemShow::kLayerCount);
    sg2d::SGNode* refine = s->getChildByTag(ItemShow::kLayerRefine);
    // All four layers must exist first, or the pointer comparisons below would pass by matching
    // null with null.
    ASSERT_TRUE(iconLayer && frame && count && refine);
    const unsigned children = s->getChildrenCount();
    s->setItemData(12, 3, 4, 2);
    EXPECT_EQ(s->getChildByTag(ItemShow::kLayerIcon), iconLayer);
    EXPECT_EQ(s->getChildByTag(ItemShow::kLayerCount), count);
    EXPECT_EQ(s->getChildrenCount(), children);
    // Only the second number, the count, goes from 3 to 4, so icon, quality frame and refine layer
    // must remain the same nodes.
    s->setItemData(12, 4, 4, 2);
    EXPECT_EQ(s->getChildByTag(ItemShow::kLayerIcon), iconLayer);
    EXPECT_EQ(s->getChildByTag(ItemShow::kLayerQuality), frame);
    EXPECT_EQ(s->getChildByTag(ItemShow::kLayerRefine), refine);
    EXPECT_NE(s->getChildByTag(ItemShow::kLayerCount), count);
    EXPECT_EQ(countText(s), "4");
    // The rebuilt label is added after its siblings, so it has to carry its own z order to keep
    // its place among them. Tag and z order are the same constant.
    EXPECT_EQ(s->getChildByTag(ItemShow::kLayerCount)->getZOrder(), ItemShow::kLayerCount);
}

TEST_F(ItemShowTest, CountsQualitiesAndIcons) {
    struct Case {
        // A plain icon hides counts of 0 and 1 and shows larger ones, so 2 gives "2". With the
        // always switch 0 is shown, and a negative count is clamped: -3 gives "0". The rows with
        // quality 2, 3 and 5 have a frame, those with 0, 1 and 6 have none. Icon numbers -3 and 99
        // both end at item/un.png.
        int16_t icon, count;
        int8_t quality;
        bool always;
        const char* count_;   // "-" no label
        bool frame;
        const char* path;
    } cases[] = {
        {12, 1, 1, false, "-", false, "item/12.png"},
        {12, 0, 5, false, "-", true, "item/12.png"},
        {12, 0, 6, true, "0", false, "item/12.png"},
        {12, -3, 2, true, "0", true, "item/12.png"},
        {-3, 2, 3, false, "2", true, "item/un.png"},
        {99, 5, 0, false, "5", false, "item/un.png"},
    };
    for (const Case& c : cases) {
        // Each row gets a new icon, so neither layers nor the always switch carry over from the
        // row before.
        ItemShow* s = icon();
        // The switch comes before the numbers because setItemData is what builds the count label.
        if (c.always) s->setShowCountAlways();
        s->setItemData(c.icon, c.count, c.quality, 0);
        EXPECT_EQ(countText(s), c.count_) << c.icon << "/" << c.count;
        EXPECT_EQ(s->getChildByTag(ItemShow::kLayerQuality) != nullptr, c.frame) << int(c.quality);
        EXPECT_EQ(s->getIconPath(), c.path) << c.icon;
    }
}

TEST_F(ItemShowTest, EquipmentWithTheSpecialFlagGetsTheSpecialFrame) {
    // Both records carry the same flag 0x100 and differ only in kind, so the flag alone is not
    // enough: kind 1 gets the special layer and kind 2 does not.
    for (uint8_t kind : {1, 2}) {
        auto* record = new quorvel::PropItemDisplay();
        record->kind = kind;
        record->flags = 0x100;
        record->iconId = 12;
        ItemShow* s = icon();
        s->setItem(record);
        EXPECT_EQ(s->getChildByTag(ItemShow::kLayerSpecial) != nullptr, kind == 1) << int(kind);
        // Gives back the reference from new, once the icon has been checked.
        record->release();
    }
}

TEST_F(ItemShowTest, IconDirectoryLockAndEmptyText) {
    ItemShow* s = icon();
    // The directory is set once and holds for later icons too, as the step from 7 to 8 shows.
    s->setIconDirectory("peticon");
    s->setItemData(7, 1, 0, 0);
    EXPECT_EQ(s->getIconPath(), "peticon/7.png");
    s->setItemData(8, 1, 0, 0);
    EXPECT_EQ(s->getIconPath(), "peticon/8.png");

    // The lock picture comes from item/ even though the icon directory is now peticon.
    s->setLock(true, true, "");
    EXPECT_EQ(s->getIconPath(), "item/lock.png");
    EXPECT_TRUE(s->isLocked());
    s->setLock(false, true, "");
    EXPECT_EQ(s->getChildByTag(ItemShow::kLayerIcon), nullptr) << "no icon until it is redrawn";

    ItemShow* e = icon();
    e->setEmptyText("empty", 0xFFFFFF);
    // The text appears on clear, and the second clear must not add another. A child count of 1
    // also shows that no other layer is left beside it.
    e->clear();
    e->clear();
    EXPECT_NE(e->getChildByTag(ItemShow::kLayerEmptyText), nullptr);
    EXPECT_EQ(e->getChildrenCount(), 1u) << "the text once, however often clear is called";
    e->setItemData(12, 1, 0, 0);
    EXPECT_EQ(e->getChildByTag(ItemShow::kLayerEmptyText), nullptr);
}

TEST_F(ItemShowTest, AMaterialShowsHeldAgainstNeededRedWhileShort) {
    // The label reads held/required and is red only while held is below required, so 5 of 5 is no
    // longer red. Holding 0 still shows "0/5", where a plain icon would hide its zero. A
    // requirement of 0 gives no label at all, even with 4 held.
    struct Case {
        int required;
        int16_t held;
        const char* text;
        bool red;
    } cases[] = {{5, 3, "3/5", true}, {5, 5, "5/5", false}, {5, 0, "0/5", true}, {0, 4, "-", false}};
    for (const Case& c : cases) {
        MaterialItemShow* m = MaterialItemShow::create(-1, c.required, 0, sg2d::SGSize(48, 48), true);
        layer->addChild(m);
        m->setItemData(12, c.held, 2, 0);
        auto* label = dynamic_cast<sg2d::SGLabelAtlas*>(m->getChildByTag(ItemShow::kLayerCount));
        if (std::string(c.text) == "-") {
            EXPECT_EQ(label, nullptr);
            continue;
        }
        ASSERT_NE(label, nullptr) << c.text;
        EXPECT_EQ(std::string(label->getString()), c.text);
        // The green channel tells the two colours apart: it is 0 in the red label and 255 in the
        // untinted one.
        EXPECT_EQ(label->getColor().g, c.red ? 0 : 255) << c.text;
    }
}

// Draws an icon's drag picture where the stage would, under a finger at `at`.
class DragStage : public sg2d::SGNode {
public:
    // A plain pointer without a reference, so the icon has to outlive the stage.
    ItemShow* icon = nullptr;
    sg2d::SGPoint at;
    void draw() override {
        qv::Graphics2D* g = qv::Graphics2D::getInstance();
        // The translation puts the finger at the origin for drawDragImage, and the pop keeps it
        // from shifting nodes drawn later.
        g->pushMatrix();
        g->translate(at.x, at.y);
        icon->drawDragImage(g);
        g->popMatrix();
    }
};

// The drag picture is the icon's own sprite at 2.5 times its size; an
// empty icon starts no drag unless its drag flag says so, and without a
// picture of its own it draws nothing. Drawn and read back.
TEST_F(ItemShowTest, TheDragPictureIsTheIconTwoAndAHalfTimesAsLarge) {
    ItemShow* s = ItemShow::create(1, 0, sg2d::SGSize(48, 48), true);
    s->retain();  // off stage: only the drag picture is drawn
    EXPECT_FALSE(s->tryStartDragDrop()) << "an empty icon";
    s->setDragFlag(true);
    EXPECT_TRUE(s->tryStartDragDrop()) << "the drag flag lets it start empty";
    auto* stage = new DragStage();
    stage->autorelease();
    stage->icon = s;
    stage->at = sg2d::SGPoint(400, 300);
    layer->addChild(stage);
    frame();
    const int W = targetWidth();
    const uint32_t blue = 0x1E5ADC;  // item/12.png
    EXPECT_EQ(itemstest::countColour(itemstest::framePixels(W, targetHeight(), "ITEMS_DRAG_EMPTY_PNG"), W, blue, 8), 0)
        << "no picture of its own: nothing drawn";

    // With the flag off again, the drag below can only start because the icon now has an item.
    s->setDragFlag(false);
    s->setItemData(12, 1, 0, 0);
    EXPECT_TRUE(s->tryStartDragDrop());
    frame();
    const std::vector<sg2dtest::RGBA> px = itemstest::framePixels(W, targetHeight(), "ITEMS_DRAG_PNG");
    // The 40-point picture at 2.5 times: 100 x 100, its centre 2.5 x 24
    // from the finger less the icon's width and 2.5 heights; the stage
    // draws drag pictures with y running down from the top.
    const int cx = 400 - 48 + int(2.5 * 24);
    // With the finger at (400, 300), cx is 400 - 48 + 60 = 412, and the centre lies 300 - 120 + 60
    // = 240 down from the top, so cy is the target height less 240.
    const int cy = targetHeight() - (300 - int(2.5 * 48) + int(2.5 * 24));
    const int inside = itemstest::countColour(px, W, blue, 8, cx - 50, cy - 50, cx + 50, cy + 50);
    // The square holds 10000 pixels, so up to a tenth may miss the colour, for instance along the
    // edges.
    EXPECT_GT(inside, 9000) << "the picture fills its 100 x 100 square";
    EXPECT_LT(itemstest::countColour(px, W, blue, 8), inside + 400) << "and nothing beyond it";
    // The stage goes first, since it would otherwise still point at a released icon.
    stage->removeFromParentAndCleanup(true);
    s->release();
}

}  // namespace
