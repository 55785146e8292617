// One row of the dungeon window's list: a clone of the layout's row
// template "1" showing a dungeon's name and level (red below the level,
// else in the count mode's colour), its mark, its challenge marks in count
// mode 1 and the in-progress mark. Selecting it shows the dungeon's detail
// in the window. The entry belongs to the list reply the window keeps; the
// window rebuilds every row when that reply is replaced. A row made without
// its clone is placed and selectable at once and gets the clone (attachRow)
// when it scrolls into view; its active and selected state carry over.
//
//   list->addItem(quorvel::UndercityItem::create(&entry, nullptr, window, reply.countMode));
//   ... row->attachRow(clone);   // as it comes into view
//
// Main thread only.
#pragma once

#include <cstdint>

#include "game/ui/UIListBaseItem.h"
#include "game/ui/UiForward.h"

namespace quorvel {

struct UnderCityEntry;
class UndercityUI;

class UndercityItem : public ui::UIListBaseItem {
public:
    // With the caller's reference, for UIBaseList::addItem.
    static UndercityItem* create(const UnderCityEntry* entry, qv_uiedit::UEComponent* rowNode, UndercityUI* owner,
                                 uint32_t countMode);

    void initRow(qv_uiedit::UEComponent* node, uint32_t countMode);
    // The row's clone for a row made without one; a second one is ignored.
    void attachRow(qv_uiedit::UEComponent* node);
    void setActive(bool active);
    void setSelected(bool selected, bool quiet = false) override;

    bool isActive() const { return active; }
    const UnderCityEntry* getEntry() const { return entry; }
    ui::UEPFileNode* getRowNode() const { return rowNode; }

private:
    UndercityItem() = default;

    bool active = false;
    uint32_t countMode = 0;
    UndercityUI* owner = nullptr;
    const UnderCityEntry* entry = nullptr;
    ui::UEPFileNode* rowNode = nullptr;
};

}  // namespace quorvel
