// Game variants on their own: pixel hit masks, radio groups built from an
// array, and toggle buttons that die while grouped.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/SGArray.h"
#include "engine/platform/SGImage.h"
#include "game/ui/UEPHitMask.h"
#include "game/ui/UEPToggleButton.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"

namespace {

// 4 x 2 mask: the left half opaque, the right half transparent.
sg2d::SGImage* makeMask() {
    std::vector<unsigned char> rgba(4 * 2 * 4, 0);
    for (int y = 0; y < 2; ++y) {
        // Only the alpha byte is set, at offset 3 of each 4-byte pixel. For x 1, y 1 that is 4 *
        // (1 + 1 * 4) + 3 = 23.
        for (int x = 0; x < 2; ++x) rgba[4 * (x + y * 4) + 3] = 255;
    }
    auto* image = new sg2d::SGImage();
    EXPECT_TRUE(image->initWithImageData(rgba.data(), static_cast<int>(rgba.size()), sg2d::SGImage::kFmtRawData, 4, 2));
    return image;
}

TEST(UEPHitMaskTest, OnlyOpaquePixelsInsideThePicture) {
    ui::UEPHitMask mask;
    EXPECT_TRUE(mask.contains(100, 100)) << "without a mask the base test decides";
    mask.setImage(makeMask());
    ASSERT_TRUE(mask.hasMask());
    // Coordinates map to whole pixels, so 1.9 still falls in opaque pixel 1 while 2 is the first
    // transparent one. The right and bottom edges, 4 and 2, are outside. -0.5 must be refused
    // before any cast to int, which would turn it into pixel 0.
    struct Case {
        float x, y;
        bool inside;
    } cases[] = {
        {0, 0, true},  {1.9f, 1.9f, true}, {2, 0, false}, {3, 1, false},
        {4, 0, false}, {0, 2, false},      {-0.5f, 0, false},
    };
    for (const Case& c : cases) EXPECT_EQ(mask.contains(c.x, c.y), c.inside) << c.x << "," << c.y;
}

ui::UEPToggleButton* makeToggle() {
    auto* b = new ui::UEPToggleButton();
    b->init();
    b->setSize(40, 30);
    b->autorelease();
    return b;
}

class UEPToggleGroupTest : public uitest::UIFixture {};

TEST_F(UEPToggleGroupTest, ArrayGroupDoesNotKeepChecked) {
    ui::UEPToggleButton* a = place(makeToggle(), 0, 0);
    ui::UEPToggleButton* b = place(makeToggle(), 50, 0);
    ui::UEPToggleButton* c = place(makeToggle(), 100, 0);
    a->setTouchEnabled(true);
    b->setTouchEnabled(true);
    c->setTouchEnabled(true);
    b->setChecked(true);
    sg2d::SGArray* arr = sg2d::SGArray::create();
    arr->addObject(a);
    arr->addObject(sg2d::SGNode::create());  // not a toggle: skipped
    arr->addObject(b);
    arr->addObject(c);
    ui::UEPToggleButton::makeRadioGroupFromArray(arr);
    ui::UEPToggleButton::makeRadioGroupFromArray(nullptr);
    // Each button's group lists the others and not itself: b and c for a, with the plain node left
    // out.
    EXPECT_EQ(a->getRadioGroup().size(), 2u);
    EXPECT_FALSE(b->isKeepChecked());
    // x 60 lies in b, which spans 50 to 90, and x 110 further down lies in c.
    tap(60, 10);
    EXPECT_FALSE(b->isChecked()) << "a tap on the checked one unchecks it";
    EXPECT_FALSE(a->isChecked());
    EXPECT_FALSE(c->isChecked());
    tap(110, 10);
    EXPECT_TRUE(c->isChecked());
}

// The loose button is never placed, so checking its group mate leaves it checked, though it is
// still recorded as the previously checked one.
TEST_F(UEPToggleGroupTest, UnattachedMembersAreLeftAlone) {
    ui::UEPToggleButton* a = place(makeToggle(), 0, 0);
    ui::UEPToggleButton* loose = makeToggle();
    loose->setChecked(true);
    ui::UEPToggleButton::makeRadioGroup({loose, a});
    a->setChecked(true);
    EXPECT_TRUE(loose->isChecked()) << "not under a stage";
    EXPECT_EQ(a->getPreviouslyChecked(), loose);
}

TEST_F(UEPToggleGroupTest, DyingMemberLeavesTheOthersGroups) {
    ui::UEPToggleButton* a = place(makeToggle(), 0, 0);
    ui::UEPToggleButton* b = place(makeToggle(), 50, 0);
    ui::UEPToggleButton* c = makeToggle();
    // Now the test and the autorelease pool each hold a reference. After the release below only
    // the pool's is left, so the button dies during the frame, while a and b still list it.
    c->retain();
    ui::UEPToggleButton::makeRadioGroup({a, b, c});
    c->setChecked(true);
    EXPECT_EQ(a->getRadioGroup().size(), 2u);
    c->release();
    frame();  // the pool drops its last reference
    EXPECT_EQ(a->getRadioGroup(), std::vector<ui::UEPToggleButton*>{b});
    EXPECT_EQ(b->getRadioGroup(), std::vector<ui::UEPToggleButton*>{a});
    a->setChecked(true);  // walks the group without touching the dead one
    EXPECT_FALSE(b->isChecked());
}

}  // namespace
