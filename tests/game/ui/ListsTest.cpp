// Code-built lists: row and grid layout, the paged buffer, removal across
// pages, selection, the scroll list's buttons and server windows, the press
// drift of a picture item, and a grid and a scroll list drawn and read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/layers_scenes/SGLayerColor.h"
#include "engine/platform/linux/SGPngWriter.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/ui/PageRequest.h"
#include "game/ui/UIBaseList.h"
#include "game/ui/UIListBaseItem.h"
#include "game/ui/UIScrollList.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"
#include "tests/game/ui/WidgetTestSupport.h"

namespace {

// A row filled with one colour; counts the rows still alive.
class Swatch : public ui::UIListItem {
public:
    // The counter is optional. When given, it must outlive the row, because the destructor writes
    // to it.
    explicit Swatch(sg2d::sgColor4B colour, int* alive = nullptr) : alive(alive) {
        // Starts at 1 by 1 and gets its real size from setItemSize, so a row that is never laid
        // out shows next to nothing.
        fill = sg2d::SGLayerColor::create(colour, 1, 1);
        addChild(fill);
        if (alive) ++*alive;
    }
    ~Swatch() override {
        if (alive) --*alive;
    }
    void setItemSize(const sg2d::SGSize& size) override {
        setContentSize(size);
        fill->setContentSize(size);
    }
    sg2d::SGLayerColor* fill = nullptr;
    int* alive = nullptr;
};

// Colours repeat every four: shade(0) is 40, 200 and shade(3) is 190, 80, while shade(4) equals
// shade(0). The remainder also keeps both channels within a byte.
sg2d::sgColor4B shade(int i) { return sg2d::sgColor4B{uint8_t(40 + 50 * (i % 4)), uint8_t(200 - 40 * (i % 4)), 90, 255}; }

// Records requests as page size, page count and first page, so "3x2@2" is two pages of three from
// page 2. It never answers; the test delivers the rows itself.
class Pages : public ui::PageRequest {
public:
    void requestPages(int perPage, int count, int first) override {
        asked.push_back(std::to_string(perPage) + "x" + std::to_string(count) + "@" + std::to_string(first));
    }
    std::vector<std::string> asked;
};

class Picks : public ui::SelectedListner {
public:
    // Records the tag, which in a paged list is the place on the page and not the index in the
    // list.
    void onItemSelected(ui::UIListItem* item) override { tags.push_back(item->getTag()); }
    std::vector<int> tags;
};

class ListsTest : public uitest::UIFixture {
protected:
    int targetWidth() const override { return 320; }
    int targetHeight() const override { return 240; }
    void TearDown() override {
        layer->removeAllChildrenWithCleanup(true);
        uitest::UIFixture::TearDown();
    }
    // A paged list of `rows` rows of 20 in a 100-high page (5 a page).
    ui::UIBaseList* paged(int rows, int* alive = nullptr) {
        ui::UIBaseList* list = ui::UIBaseList::create();
        list->setPagedLayout(sg2d::SGSize(100, 100), 20);
        // No reference is released here: the list takes over the one that new gave and frees the
        // row on removal.
        for (int i = 0; i < rows; ++i) list->addItem(new Swatch(shade(i), alive));
        layer->addChild(list);
        return list;
    }
    void keep(const char* name) {
        // Pictures are written only when the variable names a directory; otherwise this does
        // nothing.
        if (const char* dir = std::getenv("QV_LISTS_PNG")) {
            EXPECT_TRUE(sg2d::SGPngWriter::writeFramebuffer(std::string(dir) + "/" + name, targetWidth(),
                                                            targetHeight()));
        }
    }
    // Pixel of a point of the flipped layer (y down from the top).
    // Rows alive; a member, for rows the pool frees after the test body.
    int alive = 0;
    // The framebuffer's rows count from the bottom, so y is turned over: in a target 240 high, y 0
    // reads row 239 and y 239 reads row 0. Fractions are cut off.
    sg2dtest::RGBA at(float x, float y) { return sg2dtest::readPixel(int(x), targetHeight() - 1 - int(y)); }
};

TEST_F(ListsTest, GridAndRowsLayOutAndBadSizesCountAsOne) {
    ui::UIBaseList* grid = ui::UIBaseList::create();
    // Two columns of 40 by 30 cells, spaced 50 by 35, with a left margin of 3. Item 3 is in column
    // 1 of row 1, so it sits at x 3 + 50 = 53 and y 35; the margin does not move y.
    grid->setGridLayout(2, sg2d::SGSize(40, 30), 50, 35, 3);
    for (int i = 0; i < 4; ++i) grid->addItem(new Swatch(shade(i)));
    EXPECT_EQ(grid->getContentHeight(), 3 * 35) << "an exact multiple of the columns leaves one empty row";
    EXPECT_EQ(grid->getItemAt(3)->getPosition().x, 53);
    EXPECT_EQ(grid->getItemAt(3)->getPosition().y, 35);
    EXPECT_EQ(grid->getItemAt(3)->getContentSize().width, 40);
    grid->addItem(new Swatch(shade(4)));
    // The height is (items / columns + 1) rows: 4 / 2 + 1 and 5 / 2 + 1 are both 3, so the fifth
    // item fills the row that was empty.
    EXPECT_EQ(grid->getContentHeight(), 3 * 35);

    // Row heights below 1 count as 1, and a page holds at least one row. So 100 / 10 gives 10 a
    // page, a height of 0 in a page of 100 gives 100, and a 50-high row in a page of 20 still
    // gives 1.
    struct Case {
        int columns, rowHeight, pageHeight;
        int height, perPage;
    } cases[] = {{0, 10, 100, 5 * 10, 10}, {-3, 0, 100, 5 * 1, 100}, {1, -4, 0, 5 * 1, 1}, {1, 50, 20, 5 * 50, 1}};
    for (const Case& c : cases) {
        ui::UIBaseList* g = ui::UIBaseList::create();
        g->setGridLayout(c.columns, sg2d::SGSize(10, 10), 10, 10, 0);
        for (int i = 0; i < 4; ++i) g->addItem(new Swatch(shade(i)));
        EXPECT_EQ(g->getContentHeight(), 50) << "columns " << c.columns << " lay out as one column";
        ui::UIBaseList* rows = ui::UIBaseList::create();
        rows->setPagedLayout(sg2d::SGSize(80, float(c.pageHeight)), int8_t(c.rowHeight));
        for (int i = 0; i < 5; ++i) rows->addItem(new Swatch(shade(i)));
        EXPECT_EQ(rows->getItemsPerPage(), c.perPage) << c.rowHeight << "/" << c.pageHeight;
        // Rounds up without an empty last page: five rows at one a page make 5 pages, at ten a
        // page 1.
        EXPECT_EQ(rows->getPageCount(), (5 - 1) / c.perPage + 1);
        rows->setLayout(80, int8_t(c.rowHeight));
        // Measured by the rows that are children of the list, which may be fewer than the five
        // added while it was paged.
        EXPECT_EQ(rows->getContentHeight(), rows->getChildrenCount() * std::max(c.rowHeight, 1));
    }
}

TEST_F(ListsTest, AFullPageKeepsNewItemsInTheBufferUntilTheirPageShows) {
    ui::UIBaseList* list = paged(5, &alive);
    // Five rows fill the first page exactly, so this one belongs to page 1 and has no parent until
    // that page shows.
    auto* sixth = new Swatch(shade(5), &alive);
    list->addItem(sixth);
    EXPECT_EQ(list->getChildrenCount(), 5u);
    EXPECT_EQ(sixth->getParent(), nullptr);
    EXPECT_EQ(list->getItemCount(), 6);
    EXPECT_EQ(list->getPageCount(), 2);
    EXPECT_FALSE(list->prevPage(true));
    // Passing true also selects the first item of the new page, here index 5. Its tag is 0 because
    // tags restart on each page.
    EXPECT_TRUE(list->nextPage(true));
    EXPECT_EQ(sixth->getParent(), list);
    EXPECT_EQ(sixth->getTag(), 0);
    EXPECT_EQ(list->getSelectedIndex(), 5);
    EXPECT_TRUE(sixth->isSelected());
    EXPECT_FALSE(list->nextPage(true));

    // Page 1 is empty after this, so the list goes back to page 0. The row is freed at once,
    // without a frame, and sixth must not be used from here on.
    EXPECT_TRUE(list->removeItem(5)) << "the only item of the last page";
    EXPECT_EQ(list->getCurrentPage(), 0);
    EXPECT_EQ(list->getPageCount(), 1);
    EXPECT_EQ(list->getChildrenCount(), 5u);
    EXPECT_EQ(alive, 5) << "a removed item is freed";
    EXPECT_FALSE(list->removeItem(5));
    EXPECT_FALSE(list->removeItem(-1));
    // Has to free buffered rows as well as shown ones, and drop the selection with them.
    list->removeAllItems();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(list->getSelectedItem(), nullptr);
}

TEST_F(ListsTest, RemovingSlidesTheShownPageAndRefillsItsLastPlace) {
    ui::UIBaseList* list = paged(12, &alive);
    // Index 11 is on page 2 while page 0 shows, so only the buffer gets shorter.
    ASSERT_TRUE(list->removeItem(11)) << "a later page: nothing shown changes";
    EXPECT_EQ(list->getChildrenCount(), 5u);
    list->nextPage(false);  // items 5..9
    ui::UIListItem* tenth = list->getItemAt(10);
    // Every later item moves down one index. Page 1 showed old items 5 to 9 and now shows old 6 to
    // 10, so the old tenth enters at place 4.
    ASSERT_TRUE(list->removeItem(1)) << "an earlier page";
    EXPECT_EQ(list->getChildByTag(4), tenth) << "the next page's first fills the last place";
    EXPECT_EQ(list->getChildByTag(0), list->getItemAt(5));
    EXPECT_EQ(list->getChildrenCount(), 5u);

    // Ten items are left, so index 8 is place 3 of page 1. Removing it leaves nine, and index 8
    // now names the row that followed it.
    list->selectIndex(8, false);
    ASSERT_TRUE(list->removeItem(8)) << "on the shown page, nothing left to refill from";
    EXPECT_EQ(list->getChildrenCount(), 4u);
    EXPECT_EQ(list->getSelectedIndex(), 8) << "the index still names a shown item";
    EXPECT_EQ(alive, 9);
    // The remaining rows must close up: tag, drawing order and y all follow the place, so tag 3
    // sits at y 60.
    for (int tag = 0; tag < int(list->getChildrenCount()); ++tag) {
        EXPECT_EQ(list->getChildByTag(tag)->getZOrder(), tag);
        EXPECT_EQ(list->getChildByTag(tag)->getPosition().y, 20.0f * tag);
    }

    ui::UIBaseList* rows = ui::UIBaseList::create();
    rows->setLayout(100, 20);
    for (int i = 0; i < 3; ++i) rows->addItem(new Swatch(shade(i), &alive));
    rows->selectIndex(2, false);
    // The selected row was the last one, so its index no longer exists and the selection steps
    // back to 1.
    EXPECT_TRUE(rows->removeItem(2));
    EXPECT_EQ(rows->getSelectedIndex(), 1) << "past the end: the last one";
    EXPECT_TRUE(rows->getItemAt(1)->isSelected());
    EXPECT_FALSE(rows->removeItem(2));
    EXPECT_EQ(alive, 9 + 2) << "an unpaged list frees what it removes";
}

TEST_F(ListsTest, SelectionClampsDeselectsTheOldAndTellsTheListener) {
    ui::UIBaseList* list = paged(7);
    Picks picks;
    list->setSelectionListener(&picks);
    // The cases share one list, so each starts from the selection the last one left. An index
    // outside the seven items is ignored without clamping, so 9 leaves 3 selected. With clamping,
    // -4 becomes 0 and 40 becomes 6.
    struct Case {
        int index;
        bool clamp;
        int selected;
    } cases[] = {{3, false, 3}, {9, false, 3}, {-1, false, 3}, {-4, true, 0}, {40, true, 6}, {2, true, 2}};
    for (const Case& c : cases) {
        list->selectIndex(c.index, c.clamp);
        EXPECT_EQ(list->getSelectedIndex(), c.selected) << c.index << (c.clamp ? " clamped" : "");
        int selected = 0;
        // Goes over the items of both pages, so an old selection left behind in the buffer would
        // be counted too.
        for (int i = 0; i < list->getItemCount(); ++i) selected += list->getItemAt(i)->isSelected() ? 1 : 0;
        EXPECT_EQ(selected, 1);
        EXPECT_EQ(list->getCurrentPage(), c.selected / 5) << "the selected item's page shows";
    }
    EXPECT_FALSE(picks.tags.empty());
    ui::UIBaseList* empty = ui::UIBaseList::create();
    empty->setLayout(10, 10);
    // With no items there is no index to clamp to, so nothing gets selected.
    empty->selectIndex(0, true);
    EXPECT_EQ(empty->getSelectedItem(), nullptr);
}

TEST_F(ListsTest, TheScrollListShowsItsButtonsByPageAndAsksForFurtherWindows) {
    qv::UIScrollView* view = qv::UIScrollView::create(120, 200);
    layer->addChild(view);
    Pages source;
    ui::UIScrollList* list = ui::UIScrollList::create(view);
    // A page 60 high holds three rows of 20, and one window of data covers two pages.
    list->setPagedLayout(sg2d::SGSize(120, 60), 20, 3, 2, &source);
    auto* up = ui::UIComponent::create(120, 16);
    auto* down = ui::UIComponent::create(120, 16);
    list->setScrollButtons(up, down);
    for (int i = 0; i < 6; ++i) list->addItem(new Swatch(shade(i)));
    // Six rows are in hand, starting at page 0 of three pages in all, so page 2 is still with the
    // source.
    list->setPageData(6, 0, 3, false);
    // The list holds six rows here but reports -1, so this count cannot serve as a loop bound.
    EXPECT_EQ(list->getItemCount(), -1);
    EXPECT_EQ(up->getParent(), nullptr) << "first page: no up button";
    ASSERT_NE(down->getParent(), nullptr);
    // With no up button the list starts at 0, and the down button sits right under the 60-high
    // page.
    EXPECT_EQ(down->getPosition().y, 60);

    EXPECT_FALSE(list->onScrollButton("other"));
    EXPECT_TRUE(list->onScrollButton(ui::UIScrollList::kDownName));
    EXPECT_EQ(list->getCurrentPage(), 1);
    EXPECT_NE(up->getParent(), nullptr);
    EXPECT_EQ(list->getPosition().y, 16) << "below the up button";
    EXPECT_EQ(list->getSelectedIndex(), 3);
    // Page 1 lies inside the window in hand, so turning to it needs no request.
    EXPECT_TRUE(source.asked.empty());

    // Page 2 is outside the window. The call returns false and the page stays; the direction is
    // kept as the pending request until new rows arrive.
    EXPECT_FALSE(list->nextPage(true)) << "past the window";
    ASSERT_EQ(source.asked.size(), 1u);
    EXPECT_EQ(source.asked[0], "3x2@2");
    EXPECT_EQ(list->getPendingRequest(), ui::UIScrollList::kNext);
    // The test plays the source: clear the old window, add the new rows, then setPageData, which
    // picks the page to show. After a request forward that is the window's first page.
    list->removeAllItems();
    for (int i = 0; i < 2; ++i) list->addItem(new Swatch(shade(i)));
    list->setPageData(2, 2, 3, false);
    EXPECT_EQ(list->getCurrentPage(), 2);
    EXPECT_EQ(list->getWindowFirstPage(), 2);
    EXPECT_EQ(down->getParent(), nullptr) << "last page: no down button";
    EXPECT_NE(up->getParent(), nullptr);

    // The window before page 2 starts two pages earlier, at 0.
    EXPECT_FALSE(list->prevPage(true));
    EXPECT_EQ(source.asked.back(), "3x2@0");
    EXPECT_EQ(list->getPendingRequest(), ui::UIScrollList::kPrevious);
    list->removeAllItems();
    for (int i = 0; i < 6; ++i) list->addItem(new Swatch(shade(i)));
    list->setPageData(6, 0, 3, false);
    EXPECT_EQ(list->getCurrentPage(), 1) << "coming back from below: the window's last page";

    // Removed from the back, so that 5, 4 and 3 each name a row of page 1. Once it is empty the
    // list shows page 0 and asks for a refill, because a further page exists beyond the window.
    EXPECT_TRUE(list->removeItem(5));
    EXPECT_TRUE(list->removeItem(4));
    EXPECT_TRUE(list->removeItem(3));
    EXPECT_EQ(list->getCurrentPage(), 0) << "its page emptied";
    EXPECT_EQ(list->getPendingRequest(), ui::UIScrollList::kRefill);
}

TEST_F(ListsTest, APressThatDriftsMoreThanTwentyPointsIsNoClick) {
    widgettest::Log log;
    widgettest::Recorder owner("owner", &log);
    ui::UIBaseList* list = ui::UIBaseList::create();
    list->setLayout(200, 40);
    auto* row = new ui::UIListBaseItem();
    row->init();
    row->setAction("row", &owner);
    list->addItem(row);
    place(list, 10, 10);
    frame();
    // Each axis is measured by itself: -20 and 20 together are about 28 points away and still
    // click. The case 21, 0 ends at x 71, well inside the row, so it is the drift that stops the
    // click and not leaving the row.
    struct Case {
        float dx, dy;
        bool clicks;
    } cases[] = {{21, 0, false}, {0, -21, false}, {20, 0, true}, {-20, 20, true}, {0, 0, true}};
    for (const Case& c : cases) {
        log.clear();
        // A click leaves the row selected, so it is reset or the next case would see the old
        // state.
        row->setSelected(false);
        down(50, 30);
        EXPECT_TRUE(row->isPressed());
        moveTo(50 + c.dx, 30 + c.dy);
        up(50 + c.dx, 30 + c.dy);
        EXPECT_EQ(log.size(), c.clicks ? 1u : 0u) << c.dx << "," << c.dy;
        EXPECT_EQ(row->isSelected(), c.clicks);
        // Letting go ends the press whether or not it counted as a click.
        EXPECT_FALSE(row->isPressed());
    }
}

TEST_F(ListsTest, AGridAndAScrollListDrawTheirRows) {
    ui::UIBaseList* grid = ui::UIBaseList::create();
    grid->setGridLayout(2, sg2d::SGSize(60, 30), 70, 40, 0);
    for (int i = 0; i < 4; ++i) grid->addItem(new Swatch(shade(i)));
    place(grid, 10, 10);

    qv::UIScrollView* view = qv::UIScrollView::create(120, 200);
    // Scroll bars are off, so the sampled pixels hold only rows, buttons and background.
    view->showScrollBars = false;
    place(view, 180, 10);
    ui::UIScrollList* list = ui::UIScrollList::create(view);
    // No source is needed, since both pages are in hand: three rows on the first and one on the
    // second.
    list->setPagedLayout(sg2d::SGSize(120, 60), 20, 2, 2, nullptr);
    auto makeButton = [](sg2d::sgColor4B c) {
        auto* b = ui::UIComponent::create(120, 16);
        b->addChild(sg2d::SGLayerColor::create(c, 120, 16));
        return b;
    };
    auto* up = makeButton(sg2d::sgColor4B{250, 250, 250, 255});
    auto* down = makeButton(sg2d::sgColor4B{250, 30, 30, 255});
    list->setScrollButtons(up, down);
    for (int i = 0; i < 4; ++i) list->addItem(new Swatch(shade(i)));
    list->setPageData(4, 0, 2, false);
    frame();
    keep("lists-first.png");

    for (int i = 0; i < 4; ++i) {
        const sg2dtest::RGBA want{shade(i).r, shade(i).g, shade(i).b, 255};
        // Samples the middle of each cell: item 3 is at x 10 + 70 + 30 = 110 and y 10 + 40 + 15 =
        // 65.
        EXPECT_TRUE(sg2dtest::nearColor(at(10 + 70 * (i % 2) + 30, 10 + 40 * (i / 2) + 15), want)) << "cell " << i;
        // The fourth row belongs to the second page, so only three are looked for.
        if (i < 3) {
            EXPECT_TRUE(sg2dtest::nearColor(at(240, 10 + 20 * i + 10), want)) << "row " << i;
        }
    }
    // The first cell ends at x 70 and the second starts at 80, so 75 falls between them.
    EXPECT_EQ(at(10 + 65, 25), (sg2dtest::RGBA{0, 0, 0, 255})) << "the gap between columns";
    EXPECT_TRUE(sg2dtest::nearColor(at(240, 10 + 60 + 8), sg2dtest::RGBA{250, 30, 30, 255})) << "down button";

    list->nextPage(false);
    frame();
    keep("lists-second.png");
    EXPECT_TRUE(sg2dtest::nearColor(at(240, 10 + 8), sg2dtest::RGBA{250, 250, 250, 255})) << "up button";
    // The up button takes the top 16 points and pushes the list down; its first row is now item 3.
    EXPECT_TRUE(sg2dtest::nearColor(at(240, 10 + 16 + 10), sg2dtest::RGBA{shade(3).r, shade(3).g, shade(3).b, 255}));
    // The single row ends at y 46. A button placed right below it would cover this point at 54.
    EXPECT_EQ(at(240, 10 + 16 + 20 + 8), (sg2dtest::RGBA{0, 0, 0, 255})) << "no down button on the last page";
}

}  // namespace
