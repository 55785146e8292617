// Layout scroll pans: built as table controls over the game's scroll view,
// cells placed on their grid, handed out with their selection, retried each
// frame while missing, and released with the table.
#include "game/ui/UEPTableControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/SGNode.h"
#include "engine/quorvelsoft/script/Delegates.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPTableCell.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIScrollViewExt.h"
#include "game/ui/UIScrollViewExtListener.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"
#include "tests/support/qv/QVTestRoots.h"
#include "tests/support/qv/QVTestTempDir.h"

namespace {

using Log = std::vector<std::string>;

// Hands out a cell with a fresh node for every index but the refused one.
class CellMaker : public sg2d::SGObject {
public:
    // For the refused index the request's cell is left untouched, which is how a handler tells the
    // table it has nothing to give. Otherwise the cell's events are wired before it is returned,
    // so the log catches everything the table raises while handing it out.
    void make(ui::UEPTableControl*, ui::UEPTableControl::CellRequest* request) {
        if (static_cast<int>(request->index) == refused) return;
        auto* cell = new ui::UEPTableCell(sg2d::SGNode::create());
        // The node starts hidden so that a later visibility check can pass only if the table
        // itself showed it.
        cell->getNode()->setVisible(false);
        cell->handedOut += quorvel::delegates::newDelegate(this, &CellMaker::onHandedOut);
        cell->handedOutLate += quorvel::delegates::newDelegate(this, &CellMaker::onHandedOutLate);
        cell->selectionChanged += quorvel::delegates::newDelegate(this, &CellMaker::onSelected);
        cell->released += quorvel::delegates::newDelegate(this, &CellMaker::onCellReleased);
        request->cell = cell;
    }
    void onHandedOut(ui::UEPTableCell* c) { log.push_back("out:" + std::to_string(c->getIndex())); }
    void onHandedOutLate(ui::UEPTableCell* c) { log.push_back("late:" + std::to_string(c->getIndex())); }
    void onSelected(ui::UEPTableCell* c, bool on) {
        log.push_back("selected:" + std::to_string(c->getIndex()) + (on ? "=1" : "=0"));
    }
    void onCellReleased(ui::UEPTableCell* c) { log.push_back("cell.released:" + std::to_string(c->getIndex())); }
    void onTableReleased(ui::UEPTableControl*, ui::UEPTableCell* c) {
        log.push_back("table.released:" + std::to_string(c->getIndex()));
    }
    // With -1 no index used here is refused. A test sets a real index to make that one cell fail,
    // then puts -1 back to let the retry succeed.
    int refused = -1;
    Log log;
};

// Keeps every distance the scroll view reports. The last move and the end carry the total since
// the touch began, not the step since the previous move.
class DragRecorder : public ui::UIScrollViewExtListener {
public:
    void onScrollTouchBegan(ui::UIScrollViewExt*) override { ++began; }
    void onScrollTouchMoved(ui::UIScrollViewExt*, const sg2d::SGPoint& d) override { moves.push_back(d); }
    void onScrollTouchEnded(ui::UIScrollViewExt*, const sg2d::SGPoint& d) override { ends.push_back(d); }
    int began = 0;
    std::vector<sg2d::SGPoint> moves, ends;
};

// Hands out one given cell for every index.
class SameCell : public sg2d::SGObject {
public:
    void handOut(ui::UEPTableControl*, ui::UEPTableControl::CellRequest* request) { request->cell = cell; }
    ui::UEPTableCell* cell = nullptr;
};

// The creating reference goes to the autorelease pool, so a table that must outlive the next pool
// drain needs another owner first, such as a parent node. A test that runs no frame can use it
// unparented.
ui::UEPTableControl* makeTable() {
    auto* t = new ui::UEPTableControl();
    t->init();
    t->autorelease();
    return t;
}

class UEPTableControlTest : public uitest::UIFixture {
protected:
    void SetUp() override {
        uitest::UIFixture::SetUp();
        roots = std::make_unique<qvtest::QVTestRoots>();
        decoder = ui::UEEditDecode::shared();
    }
    void TearDown() override {
        // The nodes go while the base fixture and the resource roots still exist. The roots are
        // dropped last, mirroring SetUp, where they are made after the base fixture.
        layer->removeAllChildrenWithCleanup(true);
        uitest::UIFixture::TearDown();
        roots.reset();
    }
    std::unique_ptr<qvtest::QVTestRoots> roots;
    ui::UEEditDecode* decoder = nullptr;
};

TEST_F(UEPTableControlTest, LayoutScrollPanIsATableOverTheGameScrollView) {
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<com.z2u.studio.ui.edit.gui.UERoot name=\"r\" width=\"160\" "
        "height=\"120\" visible=\"true\" enable=\"true\" enable_childs=\"true\"><childs>"
        "<com.z2u.studio.ui.edit.gui.UEScrollPan name=\"list\" x=\"5\" y=\"5\" width=\"150\" height=\"100\" "
        "BorderSize=\"6\" ShowSlider=\"true\" EnableScrollV=\"true\" EnableElasticity=\"true\" visible=\"true\" "
        "enable=\"true\"/></childs></com.z2u.studio.ui.edit.gui.UERoot>\n";
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots->res("ui_edit/list.gui.xml"), xml));
    ui::UESurfaceNode* s = decoder->loadSurface("res://list.gui.xml");
    ASSERT_NE(s, nullptr);
    layer->addChild(s);
    ui::UEPScrollPan* pan = s->findScrollPan("list");
    ASSERT_NE(pan, nullptr);
    // The layout lookup hands back the scroll pan base type, so the cast is the real check that
    // the decoder built a table for a plain scroll pan element.
    auto* table = dynamic_cast<ui::UEPTableControl*>(pan);
    ASSERT_NE(table, nullptr);
    ui::UIScrollViewExt* view = table->getScrollViewExt();
    ASSERT_NE(view, nullptr);
    // The layout asks for a BorderSize of 6. Taking that off both sides would give 138 by 88, so
    // 150 by 100 at the origin shows that the view fills the whole pan.
    EXPECT_EQ(view->getWidth(), 150) << "no border inset";
    EXPECT_EQ(view->getHeight(), 100);
    EXPECT_FLOAT_EQ(view->getPosition().x, 0);
    EXPECT_FLOAT_EQ(view->getPosition().y, 0);
    EXPECT_TRUE(view->showScrollBars);
    pan->setShowSlider(false);
    pan->setElasticity(false);
    EXPECT_FALSE(view->showScrollBars);
    EXPECT_FALSE(view->elastic);
    EXPECT_EQ(table->getCell(0), nullptr) << "no count set: no cells";
    EXPECT_EQ(table->getPendingCount(), 0u);
    decoder->closeSurface(s);
    frame();
    frame();
}

// The pan here is 200 by 300 and the drag starts at y 200, so this fixture asks for a 320 by 320
// target to hold both.
class UEPTableDragTest : public UEPTableControlTest {
protected:
    int targetWidth() const override { return 320; }
    int targetHeight() const override { return 320; }
};

TEST_F(UEPTableDragTest, DragOnALayoutPanReportsTheDistance) {
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<com.z2u.studio.ui.edit.gui.UERoot name=\"r\" width=\"320\" "
        "height=\"320\" visible=\"true\" enable=\"true\" enable_childs=\"true\"><childs>"
        "<com.z2u.studio.ui.edit.gui.UEScrollPan name=\"list\" width=\"200\" height=\"300\" EnableScrollV=\"true\" enable_childs=\"true\" "
        "visible=\"true\" enable=\"true\"/></childs></com.z2u.studio.ui.edit.gui.UERoot>\n";
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots->res("ui_edit/tall.gui.xml"), xml));
    ui::UESurfaceNode* s = decoder->loadSurface("res://tall.gui.xml");
    ASSERT_NE(s, nullptr);
    layer->addChild(s);
    auto* table = dynamic_cast<ui::UEPTableControl*>(s->findScrollPan("list"));
    ASSERT_NE(table, nullptr);
    // Ten rows of 60 make 600 of content in a view 300 high, so the drag has somewhere to scroll.
    for (int i = 0; i < 10; ++i) {
        uitest::Probe* row = uitest::Probe::make("row", &log, 200, 60);
        row->setPosition(sg2d::SGPoint(0, i * 60.0f));
        table->addContentChild(row);
    }
    DragRecorder rec;
    table->getScrollViewExt()->setListener(&rec);
    frame();
    // Two steps of 40 upwards, from 200 to 160 to 120. The expected -80 is therefore the whole
    // distance from the touch down; a per-step report would give -40.
    down(10, 200);
    moveTo(10, 160);
    moveTo(10, 120);
    up(10, 120);
    EXPECT_EQ(rec.began, 1);
    ASSERT_FALSE(rec.moves.empty());
    EXPECT_FLOAT_EQ(rec.moves.back().x, 0);
    EXPECT_FLOAT_EQ(rec.moves.back().y, -80);
    ASSERT_EQ(rec.ends.size(), 1u);
    EXPECT_FLOAT_EQ(rec.ends[0].x, 0);
    EXPECT_FLOAT_EQ(rec.ends[0].y, -80);
    // The recorder lives on this test's stack while the view lives until the surface is gone, so
    // the pointer has to be cleared before the frames below run.
    table->getScrollViewExt()->setListener(nullptr);
    decoder->closeSurface(s);
    frame();
    frame();
}

TEST_F(UEPTableControlTest, GridPositions) {
    ui::UEPTableControl* t = makeTable();
    // Direction 2 fills rows first: with 3 a line, index 5 is column 2, row 1, so x = 2 * (100 +
    // 10) = 220 and y = 1 * (40 + 5) = 45. Directions 0 and 1 fill columns first, so index 5 is
    // column 1, row 2, giving 110 and 90. The value 7 behaves like 2: index 8 is column 2, row 2.
    struct Case {
        unsigned direction, index;
        float x, y;
    } cases[] = {
        {2, 5, 220, 45}, {1, 5, 110, 90}, {0, 5, 110, 90}, {2, 0, 0, 0}, {2, 3, 0, 45}, {1, 3, 110, 0}, {7, 8, 220, 90},
    };
    for (const Case& c : cases) {
        t->setCellLayout(c.direction, 3, sg2d::SGSize(100, 40), sg2d::SGPoint(10, 5));
        const sg2d::SGPoint p = t->getCellPosition(c.index);
        EXPECT_FLOAT_EQ(p.x, c.x) << "direction " << c.direction << " index " << c.index;
        EXPECT_FLOAT_EQ(p.y, c.y) << "direction " << c.direction << " index " << c.index;
    }
    // A count of 0 would otherwise divide by zero. Treated as one cell a line, index 2 lands on
    // row 2, so y = 2 * 45 = 90.
    t->setCellLayout(2, 0, sg2d::SGSize(100, 40), sg2d::SGPoint(10, 5));
    EXPECT_FLOAT_EQ(t->getCellPosition(2).y, 90) << "no cells a line counts as one";
}

TEST_F(UEPTableControlTest, HandedOutCellsCarryIndexAndSelection) {
    ui::UEPTableControl* t = place(makeTable(), 0, 0);
    CellMaker maker;
    t->cellRequested += quorvel::delegates::newDelegate(&maker, &CellMaker::make);
    t->cellReleased += quorvel::delegates::newDelegate(&maker, &CellMaker::onTableReleased);
    t->setCellCount(6);
    t->setCellLayout(2, 3, sg2d::SGSize(100, 40), sg2d::SGPoint(10, 5));
    t->setSelectedIndex(2);
    // Valid indices for a count of 6 are 0 to 5. Asking beyond them must not leave a pending
    // request, or the table would retry each frame for a cell that cannot exist.
    EXPECT_EQ(t->getCell(6), nullptr);
    EXPECT_EQ(t->getPendingCount(), 0u) << "past the count: nothing queued";
    ui::UEPTableCell* selected = t->getCell(2);
    ASSERT_NE(selected, nullptr);
    EXPECT_TRUE(selected->isSelected());
    EXPECT_TRUE(selected->getNode()->isVisible());
    ui::UEPTableCell* other = t->getCell(5);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->isSelected());
    t->placeCell(other);
    EXPECT_FLOAT_EQ(other->getNode()->getPosition().x, 220);
    EXPECT_FLOAT_EQ(other->getNode()->getPosition().y, 45);
    t->placeCell(nullptr);
    // Both hand-out events come before the selection event, and the selection event is raised for
    // unselected cells too, so a handler can set either look. placeCell raises none of them.
    EXPECT_EQ(maker.log, (Log{"out:2", "late:2", "selected:2=1", "out:5", "late:5", "selected:5=0"}));

    // Asking again for an index replaces (and releases) the cell it had.
    maker.log.clear();
    ASSERT_NE(t->getCell(5), nullptr);
    EXPECT_EQ(t->getCells().size(), 2u);
    // The new cell is requested and fully announced before the old one is released, so for a
    // moment both exist with index 5. The table's own release event precedes the cell's.
    EXPECT_EQ(maker.log, (Log{"out:5", "late:5", "selected:5=0", "table.released:5", "cell.released:5"}));

    // A handler that hands the same cell out for another index moves it.
    ui::UEPTableCell* moving = t->getCells().at(5);
    maker.log.clear();
    // The maker is unhooked first, so the only handler left is the one that returns the existing
    // cell.
    t->cellRequested.clear();
    SameCell same;
    same.cell = moving;
    t->cellRequested += quorvel::delegates::newDelegate(&same, &SameCell::handOut);
    EXPECT_EQ(t->getCell(4), moving);
    EXPECT_EQ(t->getCells().size(), 2u);
    EXPECT_EQ(t->getCells().count(5), 0u);
    EXPECT_EQ(moving->getIndex(), 4u);

    maker.log.clear();
    t->clearCells();
    EXPECT_TRUE(t->getCells().empty());
    // Cells leave in index order. The moved cell reports 4, its new index, which shows that the
    // move updated the cell as well as the table's map.
    EXPECT_EQ(maker.log, (Log{"table.released:2", "cell.released:2", "table.released:4", "cell.released:4"}));
    // The handlers point at objects on this test's stack, while the table stays on the layer until
    // TearDown, so they are unhooked here.
    t->cellRequested.clear();
    t->cellReleased.clear();
}

TEST_F(UEPTableControlTest, MissingCellIsRetriedEveryFrame) {
    ui::UEPTableControl* t = place(makeTable(), 0, 0);
    CellMaker maker;
    maker.refused = 7;
    t->cellRequested += quorvel::delegates::newDelegate(&maker, &CellMaker::make);
    t->setCellCount(10);
    t->setCellLayout(2, 3, sg2d::SGSize(100, 40), sg2d::SGPoint(10, 5));
    testing::internal::CaptureStdout();
    EXPECT_EQ(t->getCell(7), nullptr);
    frame();
    frame();
    const std::string out = testing::internal::GetCapturedStdout();
    size_t lines = 0;
    for (size_t at = out.find("UEPTableControl: getCell(7) Error!"); at != std::string::npos;
         at = out.find("UEPTableControl: getCell(7) Error!", at + 1)) {
        ++lines;
    }
    // One error comes from the direct call and one from each of the two frames. The request stays
    // a single pending entry however often it fails.
    EXPECT_EQ(lines, 3u) << out;
    EXPECT_EQ(t->getPendingCount(), 1u);
    maker.refused = -1;
    frame();
    EXPECT_EQ(t->getPendingCount(), 0u);
    ASSERT_EQ(t->getCells().count(7), 1u);
    // Nobody calls placeCell in this test, so the retry did the placing: index 7 with 3 a line is
    // column 1, row 2, giving 110 and 90.
    EXPECT_FLOAT_EQ(t->getCells().at(7)->getNode()->getPosition().x, 110) << "placed when it came";
    EXPECT_FLOAT_EQ(t->getCells().at(7)->getNode()->getPosition().y, 90);
    t->cellRequested.clear();
    t->clearCells();  // before the maker its cells call goes
}

}  // namespace
