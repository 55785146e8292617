// A code-built list of selectable items (UIListItem) laid out in rows or in
// a grid, keeping one selected index. Paged, it holds every item in a
// buffer and shows one page of them as children.
//
//   auto* list = ui::UIBaseList::create();
//   list->setPagedLayout(sg2d::SGSize(300, 200), 40);   // 5 rows a page
//   list->addItem(new MyRow(...));                      // takes the reference
//   list->nextPage(true);
//
// Children carry their index on the page as tag and z order. A column
// count, row height or page size below 1 counts as 1. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/SGSize.h"
#include "game/ui/SelectedListner.h"
#include "game/ui/UIComponent.h"
#include "game/ui/WeakRef.h"

namespace ui {

class UIListItem;

class UIBaseList : public UIComponent, public SelectedListner {
public:
    enum LayoutMode : uint8_t { kRows = 0, kGrid = 1 };

    UIBaseList();
    ~UIBaseList() override;
    static UIBaseList* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    virtual int getSelectedIndex() const { return selectedIndex; }
    virtual void setSelectedIndex(int index) { selectedIndex = index; }
    void onItemSelected(UIListItem* item) override;
    virtual bool removeItem(int index);
    virtual int getItemCount();
    virtual int getCurrentPage() { return currentPage; }
    virtual int getPageCount() { return pageCount; }
    virtual bool nextPage(bool select);
    virtual bool prevPage(bool select);
    virtual void selectIndex(int index, bool clamp);

    void setLayout(int width, int8_t rowHeight);
    void setPagedLayout(const sg2d::SGSize& size, int8_t rowHeight);
    void setGridLayout(int columns, const sg2d::SGSize& itemSize, float columnWidth, float rowHeight, int gridX);
    void setXOffset(int x) { xOffset = int16_t(x); }
    void setSelectionListener(SelectedListner* l) { selectionListener.reset(l); }

    // Takes over the caller's reference (items come from a plain
    // constructor, not autoreleased).
    void addItem(UIListItem* item);
    void removeAllItems();
    UIListItem* getItemAt(int index);
    UIListItem* getSelectedItem();
    int getItemsPerPage() const { return itemsPerPage; }
    int getSelectedIndexOnPage() const { return selectedIndex - currentPage * itemsPerPage; }
    bool isPaged() const { return paged; }
    int getContentHeight() const { return contentHeight; }
    void layout();

protected:
    bool gotoPage(int page);
    void recountPages();
    int shownCount();
    UIListItem* childAt(int tag);
    void showItem(UIListItem* item, int index);
    void lowerTagsAfter(int tag);

    int32_t selectedIndex = 0;
    int16_t xOffset = 0;
    int16_t width = 0;
    int16_t contentHeight = 0;
    uint8_t layoutMode = kRows;
    int16_t columns = 1;
    sg2d::SGSize itemSize;
    float columnWidth = 0;
    float gridRowHeight = 0;
    int16_t gridX = 0;
    bool paged = false;
    int16_t rowHeight = 1;
    int8_t itemsPerPage = 1;
    int16_t currentPage = 0;
    int16_t pageCount = 1;
    WeakRef<SelectedListner> selectionListener;
    std::vector<UIListItem*> buffer;
};

}  // namespace ui
