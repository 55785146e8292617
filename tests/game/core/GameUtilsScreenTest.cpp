// The screen-sized helpers drawn for real: the dimming container and the
// screen colour layer, plus the glow and layer-description builders.
#include <gtest/gtest.h>

#include <memory>

#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "game/core/GameUtils.h"
#include "game/core/SGLayerColorScreen.h"
#include "game/ui/UIContainer.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"

namespace {

class GameUtilsScreenTest : public uitest::UIFixture {
protected:
    void TearDown() override {
        scene->removeChildByTag(77, true);
        uitest::UIFixture::TearDown();
    }
};

TEST_F(GameUtilsScreenTest, DimLayerCoversTheVisibleScreen) {
    ui::UIContainer* dim = quorvel::createDimLayer(128);
    ASSERT_NE(nullptr, dim);
    EXPECT_FLOAT_EQ(kW, dim->getContentSize().width);
    EXPECT_FLOAT_EQ(kH, dim->getContentSize().height);
    EXPECT_EQ(128, dim->getOpacity());
    EXPECT_TRUE(dim->isFillColour());
    EXPECT_FLOAT_EQ(0, dim->getPositionX());
    EXPECT_FLOAT_EQ(0, dim->getPositionY());
}

TEST_F(GameUtilsScreenTest, ScreenColourLayerIsDrawnOverTheWholeScreen) {
    quorvel::SGLayerColorScreen* l = quorvel::SGLayerColorScreen::create(sg2d::sgColor4B{0, 255, 0, 255});
    ASSERT_NE(nullptr, l);
    EXPECT_FLOAT_EQ(kW, l->getContentSize().width);
    EXPECT_FLOAT_EQ(kH, l->getContentSize().height);
    scene->addChild(l, 5, 77);
    frame();
    const sg2dtest::RGBA green{0, 255, 0, 255};
    EXPECT_EQ(green, sg2dtest::readPixel(0, 0));
    EXPECT_EQ(green, sg2dtest::readPixel(kW - 1, kH - 1));
    EXPECT_EQ(green, sg2dtest::readPixel(kW / 2, kH / 2));
}

// A design shown whole on a taller frame leaves bands above and below it,
// where the world is still drawn: the layer covers them too.
TEST_F(GameUtilsScreenTest, ScreenColourLayerCoversTheBandsOfALetterboxedDesign) {
    // A 160 x 80 design on the 160 x 120 frame: 20 pixels above and below.
    director->setDesignResolution(kW, kH - 40, sg2d::kSGDesignPolicyShowAll, 1);
    quorvel::SGLayerColorScreen* l = quorvel::SGLayerColorScreen::create(sg2d::sgColor4B{0, 255, 0, 255});
    ASSERT_NE(nullptr, l);
    scene->addChild(l, 5, 77);
    frame();
    const sg2dtest::RGBA green{0, 255, 0, 255};
    for (int y : {0, 10, kH / 2, kH - 11, kH - 1}) {
        EXPECT_EQ(green, sg2dtest::readPixel(0, y)) << "row " << y;
        EXPECT_EQ(green, sg2dtest::readPixel(kW - 1, y)) << "row " << y;
    }
    director->setDesignResolution(kW, kH, sg2d::kSGDesignPolicyShowAll, 1);
}

TEST_F(GameUtilsScreenTest, GlowIsRefusedWithoutANodeATagOrItsAnimation) {
    EXPECT_FALSE(quorvel::attachGlowEffect(nullptr, 5));
    EXPECT_FALSE(quorvel::attachGlowEffectOffset(nullptr, 5));
    sg2d::SGNode* node = sg2d::SGNode::create();
    node->addChild(sg2d::SGNode::create(), 0, 5);
    EXPECT_FALSE(quorvel::attachGlowEffect(node, 5));
    EXPECT_EQ(1u, node->getChildrenCount());
    // The effect file is not installed here.
    EXPECT_FALSE(quorvel::attachGlowEffect(node, 6));
    EXPECT_FALSE(quorvel::attachGlowEffectOffset(node, 6));
    EXPECT_EQ(1u, node->getChildrenCount());
}

TEST_F(GameUtilsScreenTest, LayerDescriptions) {
    std::unique_ptr<qv::UILayerRect> plain(quorvel::createLayerSpec(10, "ui/a.png", 7, 0));
    EXPECT_EQ(10, plain->getStyle());
    EXPECT_EQ("ui/a.png", plain->getPath());
    EXPECT_EQ(7, plain->getCornerSize());
    EXPECT_EQ(nullptr, plain->getImage());
    EXPECT_FLOAT_EQ(0, plain->getFillColor().a);
    EXPECT_FLOAT_EQ(0, plain->getBorderColor().r);
    EXPECT_FLOAT_EQ(0, plain->getBorderColor().a);
    // A picture that cannot be read leaves the layer without one.
    std::unique_ptr<qv::UILayerRect> missing(quorvel::createLayerSpec(2, "ui/none.png", 0, 1));
    EXPECT_EQ(nullptr, missing->getImage());
    std::unique_ptr<qv::UILayerRect> empty(quorvel::createLayerSpec(2, "", 0, 1));
    EXPECT_EQ(nullptr, empty->getImage());
}

}  // namespace
