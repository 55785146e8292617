// A picture in the middle of a layout box: upright, centred, or null.
#include <gtest/gtest.h>

#include "engine/sprites/SGSprite.h"
#include "game/ui/CentredPicture.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"
#include "tests/game/ui/WidgetTestSupport.h"

namespace {

// Checks the sprite that centredPicture builds for a 90 by 40 box. The position is half the box in
// each direction, 45 and 20, and the anchor of 0.5 puts the middle of the picture on that point.
// Callers must be ready for null, which is the answer when the picture can't be loaded.
class CentredPictureTest : public uitest::UIFixture {};

TEST_F(CentredPictureTest, StandsUprightAtTheBoxCentre) {
    sg2d::SGSprite* s = ui::centredPicture(widgettest::picture().c_str(), sg2d::SGSize(90, 40), "Test");
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->getScaleY(), -1) << "the layout counts y downwards";
    EXPECT_FLOAT_EQ(s->getAnchorPoint().x, 0.5f);
    EXPECT_FLOAT_EQ(s->getAnchorPoint().y, 0.5f);
    EXPECT_FLOAT_EQ(s->getPosition().x, 45);
    EXPECT_FLOAT_EQ(s->getPosition().y, 20);
}

TEST_F(CentredPictureTest, AMissingPictureGivesNull) {
    EXPECT_EQ(ui::centredPicture("res://absent.png", sg2d::SGSize(90, 40), "Test"), nullptr);
}

}  // namespace
