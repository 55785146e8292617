// The download aside: where its lines start and end, starting over, and
// drawing clipped to its on-screen rectangle (pixels read back).
#include "game/features/update/DownloadAside.h"

#include <gtest/gtest.h>

#include "engine/base/SGArray.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/layers_scenes/SGLayerColor.h"
#include "engine/layers_scenes/SGScene.h"
#include "tests/engine/director/DirectorTestSupport.h"

namespace {

// Every case gets its own running scene on a 160 x 120 view. The scene pointer is borrowed:
// runWithScene hands the scene to the director, so the fixture does not release it.
class DownloadAsideTest : public sg2dtest::DirectorTest {
protected:
    static constexpr int kW = 160;
    static constexpr int kH = 120;
    int targetWidth() const override { return kW; }
    int targetHeight() const override { return kH; }

    void SetUp() override {
        sg2dtest::DirectorTest::SetUp();
        attachView(kW, kH);
        director->setProjection(sg2d::kSGDirectorProjection2D);
        scene = sg2d::SGScene::create();
        director->runWithScene(scene);
        frame();
    }
    void TearDown() override {
        // The pool is drained first, so autoreleased nodes are let go while the base fixture's
        // director is still there.
        sg2d::SGPoolManager::sharedPoolManager()->pop();
        sg2dtest::DirectorTest::TearDown();
    }
    sg2d::SGScene* scene = nullptr;
};

TEST_F(DownloadAsideTest, TheBlockEntersAboveAndLeavesBelowIn27Seconds) {
    // No line, one line and three lines: the empty block must scroll too, with a height of 0.
    for (const auto& lines : {std::deque<std::string>{}, std::deque<std::string>{"one"},
                              std::deque<std::string>{"one", "two", "three"}}) {
        quorvel::DownloadAside* aside = quorvel::DownloadAside::create(lines, 100, 50);
        ASSERT_NE(aside, nullptr);
        scene->addChild(aside);
        sg2d::SGNode* content = aside->getContent();
        ASSERT_EQ(content->getChildrenCount(), lines.size());
        // Sums the label heights plus a gap of 2 after each, the last included, so three labels of
        // height h give 3h + 6.
        float expected = 0;
        for (uint32_t i = 0; i < content->getChildrenCount(); ++i) {
            auto* label = static_cast<sg2d::SGNode*>(content->getChildren()->objectAtIndex(i));
            EXPECT_FLOAT_EQ(label->getPosition().y, expected);
            EXPECT_FLOAT_EQ(label->getPosition().x, 50);
            expected += label->getContentSize().height + 2;
        }
        EXPECT_FLOAT_EQ(aside->getBlockHeight(), expected);
        if (lines.size() == 1) {
            EXPECT_GT(expected, 2);
        }

        // A tiny step lets the scroll take its first update and place the block without moving it
        // noticeably.
        frame(0.001);
        EXPECT_NEAR(content->getPosition().y, 50 + expected, 0.5);
        frame(13.5);
        // 13.5 seconds is half of the run, so half of the distance is left: an empty block starts
        // at 50 and now stands at 25.
        EXPECT_NEAR(content->getPosition().y, 50 + expected - (50 + expected) / 2, 0.5);
        // Starting over puts the block back above at once.
        aside->restartScroll();
        frame(0.001);
        EXPECT_NEAR(content->getPosition().y, 50 + expected, 0.5);
        frame(30);
        EXPECT_NEAR(content->getPosition().y, 0, 0.01) << "and it stays where the run ended";
        frame(5);
        EXPECT_NEAR(content->getPosition().y, 0, 0.01);
        aside->removeFromParentAndCleanup(true);
    }
}

TEST_F(DownloadAsideTest, DrawsOnlyInsideItsRectangleOnScreen) {
    const sg2dtest::RGBA red{255, 0, 0, 255};
    // The parent moves and scales, so the clip must follow it to the screen.
    sg2d::SGNode* parent = sg2d::SGNode::create();
    parent->setPosition(sg2d::SGPoint(20, 10));
    parent->setScale(2);
    scene->addChild(parent);
    quorvel::DownloadAside* aside = quorvel::DownloadAside::create({}, 30, 20);
    aside->setPosition(sg2d::SGPoint(5, 5));
    parent->addChild(aside);
    // The layer is far larger than the aside, so without clipping red would spill over most of the
    // view.
    aside->addChild(sg2d::SGLayerColor::create(sg2d::sgColor4B{255, 0, 0, 255}, 400, 400));
    frame();
    // World rectangle: (20 + 2 * 5, 10 + 2 * 5) sized 60 x 40.
    EXPECT_EQ(sg2dtest::countPixels(0, 0, kW, kH, red), 60 * 40);
    // The whole view and this rectangle hold the same 2400 red pixels, so none lie outside it.
    EXPECT_EQ(sg2dtest::countPixels(30, 20, 60, 40, red), 60 * 40);
}

}  // namespace
