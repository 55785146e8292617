/*
 * Places list items as child nodes in rows or a grid and tracks one selected index; when paged, a
 * buffer owns the items and the children are just the page on show. A child's tag is its place on
 * the page, so a list index is the tag plus currentPage times itemsPerPage, and adding, removing
 * and turning pages must keep the tags gapless from 0. Changes to the buffer go through
 * recountPages before a page turn, because gotoPage checks its target against pageCount. Selection
 * by code runs from selectIndex into onItemSelected, which moves the index and tells the listener.
 */
#include "game/ui/UIBaseList.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/base/SGArray.h"
#include "game/ui/UIListItem.h"

namespace ui {

UIBaseList::UIBaseList() = default;

UIBaseList::~UIBaseList() {
    // Paged items carry the reference addItem took over; an unpaged list leaves the buffer empty,
    // as its children alone hold the items.
    for (UIListItem* item : buffer) item->release();
    buffer.clear();
}

UIBaseList* UIBaseList::create() {
    auto* list = new UIBaseList();
    list->init();
    list->autorelease();
    return list;
}

bool UIBaseList::init() { return true; }

void UIBaseList::onEnter() { UIComponent::onEnter(); }

void UIBaseList::onExit() { UIComponent::onExit(); }

// rows is the height of one row here, not a number of rows.
void UIBaseList::setLayout(int w, int8_t rows) {
    layoutMode = kRows;
    width = int16_t(w);
    rowHeight = rows > 0 ? rows : 1;
    layout();
}

void UIBaseList::setPagedLayout(const sg2d::SGSize& size, int8_t rows) {
    paged = true;
    layoutMode = kRows;
    setContentSize(size);
    rowHeight = rows > 0 ? rows : 1;
    width = int16_t(size.width);
    const float perPage = std::trunc(size.height / float(rowHeight));
    // A page 200 high with rows of 40 gives 5 items; the bounds keep the divisor of the page sums
    // above 0 and the result within int8_t.
    itemsPerPage = int8_t(std::clamp(perPage, 1.0f, float(INT8_MAX)));
    // Drops the listener, so setSelectionListener has to come after this call.
    selectionListener.reset(nullptr);
    recountPages();
}

void UIBaseList::setGridLayout(int cols, const sg2d::SGSize& size, float colWidth, float rowStep, int x) {
    layoutMode = kGrid;
    // layout() divides by columns, so 0 must not get through.
    columns = int16_t(std::clamp(cols, 1, int(INT16_MAX)));
    itemSize = size;
    columnWidth = colWidth;
    gridRowHeight = rowStep;
    gridX = int16_t(x);
    layout();
}

int UIBaseList::shownCount() { return int(getChildrenCount()); }

UIListItem* UIBaseList::childAt(int tag) { return dynamic_cast<UIListItem*>(getChildByTag(tag)); }

void UIBaseList::layout() {
    const int count = shownCount();
    if (layoutMode == kRows) {
        contentHeight = int16_t(count * rowHeight);
    } else if (layoutMode == kGrid) {
        contentHeight = int16_t(std::trunc(float(count / columns + 1) * gridRowHeight));
    }
    setContentSize(sg2d::SGSize(float(width), float(contentHeight)));
    for (int i = 0; i < count; ++i) {
        // Looked up by tag, not by array order: a gap in the tags leaves that place empty.
        UIListItem* item = childAt(i);
        if (item == nullptr) continue;
        item->setAnchorPoint(sg2d::SGPoint(0, 0));
        if (layoutMode == kRows) {
            item->setPosition(sg2d::SGPoint(float(xOffset), float(rowHeight * i)));
            item->setItemSize(sg2d::SGSize(float(width), float(rowHeight)));
        } else if (layoutMode == kGrid) {
            // With 3 columns, item 7 lands in column 1 of row 2.
            const int column = i % columns;
            const int row = i / columns;
            item->setPosition(sg2d::SGPoint(std::trunc(float(gridX + xOffset) + float(column) * columnWidth),
                                            std::trunc(gridRowHeight * float(row))));
            item->setItemSize(itemSize);
        }
        item->setListener(this);
    }
}

void UIBaseList::recountPages() {
    // An empty buffer still counts as one page, and size() - 1 below would wrap around on 0.
    if (buffer.empty()) {
        pageCount = 1;
        return;
    }
    // Rounds up: with 5 a page, 10 items give 9 / 5 + 1 = 2 pages and 11 give 3.
    const long pages = long(buffer.size() - 1) / itemsPerPage + 1;
    pageCount = pages > 0 && pages <= INT16_MAX ? int16_t(pages) : 1;
}

void UIBaseList::showItem(UIListItem* item, int index) {
    addChild(item, index, index);
    item->setTouchEnabled(true);
}

void UIBaseList::addItem(UIListItem* item) {
    if (item == nullptr) return;
    if (paged) {
        buffer.push_back(item);
        recountPages();
        // On a full page the new item just waits in the buffer until gotoPage shows it.
        if (shownCount() >= itemsPerPage) return;
        showItem(item, shownCount());
    } else {
        showItem(item, shownCount());
        item->release();  // the child keeps it
    }
    layout();
}

void UIBaseList::removeAllItems() {
    if (paged) {
        for (UIListItem* item : buffer) item->release();
        buffer.clear();
        currentPage = 0;
        selectedIndex = 0;
        recountPages();
    }
    removeAllChildrenWithCleanup(true);
    layout();
}

UIListItem* UIBaseList::getItemAt(int index) {
    if (!paged) return childAt(index);
    if (index < 0 || index >= int(buffer.size())) return nullptr;
    return buffer[size_t(index)];
}

int UIBaseList::getItemCount() { return int16_t(paged ? int(buffer.size()) : shownCount()); }

UIListItem* UIBaseList::getSelectedItem() {
    if (shownCount() == 0) return nullptr;
    return getItemAt(selectedIndex);
}

bool UIBaseList::gotoPage(int page) {
    if (page < 0 || page >= pageCount || page == currentPage) return false;
    currentPage = int16_t(page);
    // The buffer's references keep the items alive while they are off screen; tags restart at 0 on
    // the new page.
    removeAllChildrenWithCleanup(true);
    const size_t first = size_t(page) * size_t(itemsPerPage);
    for (size_t i = first; i < buffer.size() && i < first + size_t(itemsPerPage); ++i) {
        showItem(buffer[i], int(i - first));
    }
    layout();
    return true;
}

bool UIBaseList::nextPage(bool select) {
    if (currentPage + 1 >= pageCount) return false;
    // gotoPage has already moved currentPage, so this index is the first item of the new page.
    if (gotoPage(currentPage + 1) && select) selectIndex(currentPage * itemsPerPage, false);
    return true;
}

bool UIBaseList::prevPage(bool select) {
    if (currentPage < 1) return false;
    if (gotoPage(currentPage - 1) && select) selectIndex(currentPage * itemsPerPage, false);
    return true;
}

void UIBaseList::selectIndex(int index, bool clamp) {
    const int count = paged ? int(buffer.size()) : shownCount();
    if (clamp) {
        if (count == 0) return;
        index = std::clamp(index, 0, count - 1);
    } else if (index < 0 || index >= count) {
        return;
    }
    // An item off the shown page has no place tag yet: show its page.
    if (paged) gotoPage(index / itemsPerPage);
    UIListItem* item = getItemAt(index);
    if (item == nullptr) return;
    // Runs before the item is marked, so the old selection is cleared first and the listener hears
    // of the change before setSelected(true).
    onItemSelected(item);
    item->setSelected(true);
}

void UIBaseList::onItemSelected(UIListItem* item) {
    if (item == nullptr) return;
    // Read before selectedIndex changes; a paged list finds it in the buffer even when its page is
    // not shown.
    UIListItem* previous = getItemAt(selectedIndex);
    if (previous != nullptr && previous != item && previous->isSelected()) previous->setSelected(false);
    // On page 2 with 5 a page, the item tagged 3 becomes index 13.
    selectedIndex = item->getTag() + (paged ? currentPage * itemsPerPage : 0);
    const int count = paged ? int(buffer.size()) : shownCount();
    if (selectedIndex < 0 || selectedIndex >= count) return;
    if (SelectedListner* l = selectionListener.get()) l->onItemSelected(getItemAt(selectedIndex));
}

// Closes the gap a removed child leaves; call it once that child is gone, or two children would
// share a tag.
void UIBaseList::lowerTagsAfter(int tag) {
    // Gathered first, so that reordering cannot disturb the walk over the child array.
    std::vector<sg2d::SGNode*> after;
    if (sg2d::SGArray* children = getChildren()) {
        for (uint32_t i = 0; i < children->count(); ++i) {
            auto* child = static_cast<sg2d::SGNode*>(children->objectAtIndex(i));
            if (child->getTag() > tag) after.push_back(child);
        }
    }
    for (sg2d::SGNode* child : after) {
        child->setTag(child->getTag() - 1);
        reorderChild(child, child->getTag());
    }
}

bool UIBaseList::removeItem(int index) {
    if (!paged) {
        const int count = shownCount();
        if (index < 0 || index >= count) return false;
        removeChildByTag(index, true);
        lowerTagsAfter(index);
        // count dates from before the removal, so count - 2 is the new last index; removing the
        // only item passes -1, which selectIndex ignores.
        if (selectedIndex >= count - 1) selectIndex(count - 2, false);
        layout();
        return true;
    }
    if (index < 0 || index >= int(buffer.size())) return false;
    // Its buffer reference is given up only at the end, so the item outlives its removal from the
    // children.
    UIListItem* gone = buffer[size_t(index)];
    buffer.erase(buffer.begin() + index);
    recountPages();
    const int first = currentPage * itemsPerPage;
    const size_t lastPlace = size_t(first + itemsPerPage - 1);
    if (index < first) {
        // The shown page slides one item back: its first goes to the
        // previous page, the next page's first comes in at the end.
        removeChildByTag(0, true);
        lowerTagsAfter(0);
        // With 5 a page, page 1 shown and 12 items, removing index 2 takes old item 5 out of view
        // and brings in buffer[9], old item 10, at place 4.
        if (lastPlace < buffer.size()) showItem(buffer[lastPlace], itemsPerPage - 1);
        if (shownCount() == 0) gotoPage(currentPage - 1);
    } else if (index < first + itemsPerPage) {
        const int place = index - first;
        removeChildByTag(place, true);
        lowerTagsAfter(place);
        if (lastPlace < buffer.size() && childAt(itemsPerPage - 1) == nullptr) {
            showItem(buffer[lastPlace], itemsPerPage - 1);
        }
        if (shownCount() == 0 && currentPage > 0) gotoPage(currentPage - 1);
        const int shownFirst = currentPage * itemsPerPage;
        if (selectedIndex < shownFirst || selectedIndex >= shownFirst + shownCount()) {
            // Falls back to the last item shown; on an emptied list this is -1 and nothing is
            // selected.
            selectIndex(shownFirst + shownCount() - 1, false);
        }
    }
    gone->release();
    layout();
    return true;
}

}  // namespace ui
