// The rows of a scroll view built as they come into view. The view's
// content is sized for every row from the start, so it scrolls its whole
// length, and a row is built (by the owner's callback) only once it meets
// the view or the one row past either edge. Rows are checked when the
// owner asks and, where the view's content is the game's container, at the
// start of each drawn frame after the view has moved, so a row scrolled in
// is there in the frame that first shows it.
//
//   rows.setBuilder([this](int row) { buildRow(row); });
//   rows.reset(view, count, templ->getPositionY(), templ->getContentSize().height);
//   rows.showInView();   // the rows the view shows now
//
// The builder places and attaches row `row`; it may be called once per row
// until the next reset. A row wanted before it scrolls in (the row a link
// scrolls to) is built by `build(row)`; `of(view)` finds the rows watching a
// view, for a caller that holds only the view. Main thread only.
#pragma once

#include <functional>
#include <vector>

namespace qv {
class UIScrollView;
class PanelContainer;
}

namespace ui {

class ScrollRows {
public:
    ScrollRows() = default;
    ~ScrollRows();
    ScrollRows(const ScrollRows&) = delete;
    ScrollRows& operator=(const ScrollRows&) = delete;

    void setBuilder(std::function<void(int row)> build) { builder = std::move(build); }
    // Forgets which rows were built: `count` rows of `rowHeight` from `top`
    // in the view's content; none built yet. A null view or no rows stops.
    void reset(qv::UIScrollView* view, int count, float top, float rowHeight);
    // Room kept in the content below the last row (a "next" item placed
    // there), so the view scrolls down to it.
    void setRoomBelow(float height);
    // A list refreshed in place: `count` rows, the built ones kept as they
    // are (the owner removes those past the new end).
    void resize(int count);
    // Builds every row in view (and one past each edge) not built yet;
    // returns how many it built.
    int showInView();
    // Builds row `row` now unless it is built or out of range; true when it
    // is built afterwards.
    bool build(int row);
    // Builds every row not built yet (a caller that reads the whole list).
    void buildAll();
    // The rows watching `view`, or null.
    static ScrollRows* of(const qv::UIScrollView* view);
    // Stops watching the view; nothing more is built.
    void stop();

    bool isBuilt(int row) const { return row >= 0 && size_t(row) < built.size() && built[size_t(row)]; }
    int builtCount() const;
    int rowCount() const { return int(built.size()); }

private:
    void watch(qv::UIScrollView* next);
    void sizeContent();

    std::function<void(int)> builder;
    qv::UIScrollView* view = nullptr;        // retained while watched
    qv::PanelContainer* container = nullptr;  // retained while its hook is ours
    std::vector<bool> built;
    float top = 0, rowHeight = 0, below = 0;
    bool building = false;
};

}  // namespace ui
