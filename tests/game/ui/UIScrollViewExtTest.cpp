// The game scroll view: drag distances told to its listener, and the header
// and footer lines that call back into their screen when tapped.
#include "game/ui/UIScrollViewExt.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/ui/PanelContainerExt.h"
#include "game/ui/UIScrollViewExtListener.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"

using uitest::Probe;

namespace {

// Drives a 200x300 scroll view with simulated touches and records what it reports back. The
// recorder plays two parts: as the listener it collects drag distances, and as the callback target
// it counts header and footer taps. Each test first calls makeView, then registers the recorder
// for the part it needs and adds rows whose positions show how much room the header and footer
// take.
class ScrollRecorder : public sg2d::SGObject, public ui::UIScrollViewExtListener {
public:
    void onScrollTouchBegan(ui::UIScrollViewExt*) override { ++began; }
    void onScrollTouchMoved(ui::UIScrollViewExt*, const sg2d::SGPoint& d) override { moves.push_back(d); }
    void onScrollTouchEnded(ui::UIScrollViewExt*, const sg2d::SGPoint& d) override { ends.push_back(d); }
    // Not a listener override: it is reached through the selector given to setCallbacks, as is
    // onFooter.
    void onHeader(ui::UIScrollViewExt*) { ++headers; }
    void onFooter(ui::UIScrollViewExt*) { ++footers; }
    int began = 0, headers = 0, footers = 0;
    std::vector<sg2d::SGPoint> moves, ends;
};

class UIScrollViewExtTest : public uitest::UIFixture {
protected:
    // Large enough for the whole 200x300 view, so touches as low as y 200 land on it.
    int targetWidth() const override { return 320; }
    int targetHeight() const override { return 320; }

    ui::UIScrollViewExt* makeView() {
        view_ = ui::UIScrollViewExt::create(200, 300);
        // Leaves vertical scrolling as the direction under test.
        view_->scrollX = false;
        // Placed at the origin so that touch coordinates equal view coordinates.
        place(view_, 0, 0);
        return view_;
    }
    // Null until makeView runs, so a test must call that before using it.
    ui::UIScrollViewExt* view_ = nullptr;
    ScrollRecorder rec;
};

TEST_F(UIScrollViewExtTest, DragReportsDistanceFromTheStart) {
    makeView();
    // Ten rows of 60 make 600 of content in a 300-high view, which leaves room to scroll.
    for (int i = 0; i < 10; ++i) {
        Probe* row = Probe::make("row", &log, 200, 60);
        row->setPosition(sg2d::SGPoint(0, i * 60.0f));
        view_->addContent(row);
    }
    view_->setListener(&rec);
    EXPECT_NE(dynamic_cast<ui::PanelContainerExt*>(view_->getContainer()), nullptr);
    down(10, 200);
    EXPECT_EQ(rec.began, 1);
    moveTo(10, 160);
    moveTo(10, 120);
    up(10, 120);
    ASSERT_EQ(rec.moves.size(), 2u);
    EXPECT_FLOAT_EQ(rec.moves[0].x, 0);
    EXPECT_FLOAT_EQ(rec.moves[0].y, -40);
    // Distances count from the touch down at y 200, not from the previous move: 160 gives -40 and
    // 120 gives -80. Step by step, the second would be -40 again.
    EXPECT_FLOAT_EQ(rec.moves[1].y, -80);
    ASSERT_EQ(rec.ends.size(), 1u);
    EXPECT_FLOAT_EQ(rec.ends[0].x, 0);
    EXPECT_FLOAT_EQ(rec.ends[0].y, -80);
    EXPECT_GT(view_->getViewRect().y, 0) << "the base still scrolls";
}

TEST_F(UIScrollViewExtTest, HeaderNeedsItsCallbackAndMovesLaterContent) {
    makeView();
    Probe* before = Probe::make("before", &log, 200, 40);
    view_->addContent(before);
    view_->setHeaderText("newer");
    EXPECT_EQ(view_->getHeaderItem(), nullptr) << "no callback yet";
    view_->setFooterText("older");
    EXPECT_EQ(view_->getFooterItem(), nullptr);

    // The same two texts created no items above; with the callbacks in place they do.
    view_->setCallbacks(&rec, scrollext_selector(ScrollRecorder::onHeader),
                        scrollext_selector(ScrollRecorder::onFooter));
    view_->setHeaderText("newer");
    ASSERT_NE(view_->getHeaderItem(), nullptr);
    EXPECT_EQ(view_->getHeaderItem()->getWidth(), 200);
    EXPECT_EQ(view_->getHeaderItem()->getHeight(), 50);
    EXPECT_FLOAT_EQ(before->getPosition().y, 0) << "content added earlier stays";
    Probe* after = Probe::make("after", &log, 200, 40);
    view_->addContent(after);
    EXPECT_FLOAT_EQ(after->getPosition().x, 0);
    // Added at y 0 but pushed down by the header's height of 50.
    EXPECT_FLOAT_EQ(after->getPosition().y, 50);

    view_->setFooterText("older");
    ASSERT_NE(view_->getFooterItem(), nullptr);
    // The footer goes below the lowest content: "after" starts at 50 and is 40 high, which gives
    // 90.
    EXPECT_FLOAT_EQ(view_->getFooterItem()->getPosition().y, 90);

    view_->removeHeaderAndFooter();
    EXPECT_EQ(view_->getHeaderItem(), nullptr);
    EXPECT_EQ(view_->getFooterItem(), nullptr);
    // The two probes remain, so the header and footer no longer count as content.
    EXPECT_EQ(view_->getContentCount(), 2u);
}

TEST_F(UIScrollViewExtTest, TappingFooterCallsOnlyTheFooter) {
    makeView();
    view_->setCallbacks(&rec, scrollext_selector(ScrollRecorder::onHeader),
                        scrollext_selector(ScrollRecorder::onFooter));
    view_->setHeaderText("newer");
    Probe* row = Probe::make("row", &log, 200, 40);
    view_->addContent(row);
    view_->setFooterText("older");
    ASSERT_NE(view_->getFooterItem(), nullptr);
    // Footer at 90..140 in the view.
    tap(100, 110);
    EXPECT_EQ(rec.footers, 1);
    EXPECT_EQ(rec.headers, 0);
    // A footer tap must not leave the item captured, or the following taps could go to it.
    EXPECT_EQ(view_->getCapturedChild(), nullptr);
    tap(100, 20);
    EXPECT_EQ(rec.headers, 1);
    EXPECT_EQ(rec.footers, 1);
    tap(100, 60);
    EXPECT_EQ(rec.headers, 1);
    EXPECT_EQ(rec.footers, 1);
    // One sequence from the last tap at y 60, inside the row's 50 to 90; the header and footer
    // taps never reached the row.
    EXPECT_EQ(log, (uitest::Log{"row.began", "row.focused", "row.ended"}));
}

TEST_F(UIScrollViewExtTest, RemovingAllContentForgetsTheItems) {
    makeView();
    view_->setCallbacks(&rec, scrollext_selector(ScrollRecorder::onHeader),
                        scrollext_selector(ScrollRecorder::onFooter));
    view_->setHeaderText("newer");
    view_->setFooterText("older");
    // The items go with the rest of the content, so the view must drop its pointers to them as
    // well.
    view_->removeAllContent(true);
    EXPECT_EQ(view_->getHeaderItem(), nullptr);
    EXPECT_EQ(view_->getFooterItem(), nullptr);
    view_->removeHeaderAndFooter();  // nothing left to remove
    Probe* row = Probe::make("row", &log, 200, 40);
    view_->addContent(row);
    // Without a header the 50 offset is gone too, and a new row starts at the top.
    EXPECT_FLOAT_EQ(row->getPosition().y, 0);
}

}  // namespace
