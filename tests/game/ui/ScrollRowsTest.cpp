// Rows of the game scroll view built as they come into view: the view
// sized for every row, the rows in view and one past each edge built once
// each, and a row flung into view built in the frame that first shows it
// (the container's visit, after the view's own motion), read back from the
// pixels.
#include "game/ui/ScrollRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/ui/PanelContainer.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "game/ui/UIScrollViewExt.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"
#include "tests/support/sg2d/SGTestGL.h"

using uitest::Probe;

namespace {

constexpr float kRowH = 40;

class ScrollRowsTest : public uitest::UIFixture {
protected:
    int targetWidth() const override { return 200; }
    int targetHeight() const override { return 200; }

    void SetUp() override {
        uitest::UIFixture::SetUp();
        view_ = ui::UIScrollViewExt::create(100, 100);
        view_->scrollX = false;
        place(view_, vx, vy);
        rows.setBuilder([this](int row) {
            Probe* p = Probe::make("row" + std::to_string(row), &log, 100, int(kRowH));
            p->setPosition(sg2d::SGPoint(0, float(row) * kRowH));
            p->setBackground(qv::UILayerRect::createColor(qv::QVColor4F{0.5f, 0, 0, 1}, qv::kColorWhite));
            view_->addContent(p);
            made.push_back(row);
        });
    }
    void TearDown() override {
        rows.stop();
        uitest::UIFixture::TearDown();
    }
    float offY() { return view_->getViewRect().y; }
    // Red pixels along the view's pixel row `y` (0 at its top).
    int redAlong(int y) {
        return sg2dtest::countPixels(int(vx) + 5, targetHeight() - int(vy) - y - 1, 90, 1, sg2dtest::RGBA{128, 0, 0, 255});
    }

    float vx = 20, vy = 10;
    ui::UIScrollViewExt* view_ = nullptr;
    ui::ScrollRows rows;
    std::vector<int> made;
};

TEST_F(ScrollRowsTest, TheViewScrollsEveryRowAndBuildsOnlyThoseInViewOnce) {
    rows.reset(view_, 20, 0, kRowH);
    EXPECT_EQ(rows.showInView(), 4) << "0-100 and one row past the edge";
    EXPECT_EQ(made, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(rows.showInView(), 0) << "each row once";
    view_->scrollTo(0, 20 * kRowH, false);
    EXPECT_FLOAT_EQ(offY(), 20 * kRowH - 100) << "the whole list's length, rows not built included";
    EXPECT_EQ(rows.showInView(), 4) << "16-19: 700-800 and the row above";
    EXPECT_EQ(rows.builtCount(), 8);
    EXPECT_TRUE(rows.isBuilt(16));
    EXPECT_FALSE(rows.isBuilt(15));
    EXPECT_TRUE(rows.isBuilt(19));
    // No rows: the view's size follows its children again and nothing builds.
    rows.reset(view_, 0, 0, kRowH);
    EXPECT_EQ(rows.showInView(), 0);
    EXPECT_FLOAT_EQ(view_->getContainer()->getFixedContentRect().height, 0);
}

TEST_F(ScrollRowsTest, ARowFlungIntoViewIsBuiltBeforeTheFrameDrawsIt) {
    rows.reset(view_, 20, 0, kRowH);
    rows.showInView();
    frame();
    EXPECT_EQ(redAlong(99), 90);
    down(vx + 50, vy + 90);
    moveTo(vx + 50, vy + 70);
    moveTo(vx + 50, vy + 50);
    moveTo(vx + 50, vy + 20);
    up(vx + 50, vy + 20);
    ASSERT_EQ(view_->getState(), qv::UIScrollView::kInertia);
    const float before = offY();
    EXPECT_FALSE(rows.isBuilt(4)) << "nothing built while the finger moved";
    // The frame moves the view on by the flick before its rows draw.
    frame();
    ASSERT_GT(offY(), before);
    const int lastInView = int((offY() + 99) / kRowH);
    ASSERT_GE(lastInView, 4);
    for (int r = 0; r <= lastInView; ++r) EXPECT_TRUE(rows.isBuilt(r)) << r;
    EXPECT_EQ(redAlong(99), 90) << "the bottom of the view shows a row, not a gap";
    EXPECT_EQ(redAlong(0), 90);
}

// A row wanted before it scrolls in (the row a link goes to) is built on
// asking, once; the view names the rows that watch it until they stop.
TEST_F(ScrollRowsTest, ARowAskedForIsBuiltOnceAndTheViewNamesItsRows) {
    EXPECT_EQ(ui::ScrollRows::of(view_), nullptr);
    rows.reset(view_, 20, 0, kRowH);
    EXPECT_EQ(ui::ScrollRows::of(view_), &rows);
    EXPECT_TRUE(rows.build(15));
    EXPECT_TRUE(rows.build(15));
    EXPECT_FALSE(rows.build(20)) << "past the last row";
    EXPECT_FALSE(rows.build(-1));
    EXPECT_EQ(made, (std::vector<int>{15}));
    rows.showInView();
    EXPECT_EQ(made, (std::vector<int>{15, 0, 1, 2, 3}));
    rows.buildAll();
    EXPECT_EQ(rows.builtCount(), 20);
    EXPECT_EQ(made.size(), 20u) << "each row once";
    rows.stop();
    EXPECT_EQ(ui::ScrollRows::of(view_), nullptr);
    EXPECT_FALSE(rows.build(0));
}

}  // namespace
