// One row of the dungeon window's legion tab: a clone of the row template
// showing a legion dungeon's name and level; selecting it shows the legion
// dungeon's detail in the window and checks its toggle "1". The entry
// belongs to the legion reply the window keeps until a good one replaces it.
//
//   list->addItem(quorvel::LegionUndercityItem::create(&entry, clone, window, i));
//
// Main thread only.
#pragma once

#include "game/ui/UIListBaseItem.h"
#include "game/ui/UiForward.h"

namespace quorvel {

struct LegionUnderCityEntry;
class UndercityUI;

class LegionUndercityItem : public ui::UIListBaseItem {
public:
    // With the caller's reference, for UIBaseList::addItem.
    static LegionUndercityItem* create(const LegionUnderCityEntry* entry, qv_uiedit::UEComponent* rowNode,
                                       UndercityUI* owner, int index);

    virtual const LegionUnderCityEntry* getEntry() const { return entry; }
    virtual void setEntry(const LegionUnderCityEntry* e) { entry = e; }
    void setSelected(bool selected, bool quiet = false) override;

    int getIndex() const { return index; }
    ui::UEPFileNode* getRowNode() const { return rowNode; }

private:
    LegionUndercityItem() = default;

    const LegionUnderCityEntry* entry = nullptr;
    UndercityUI* owner = nullptr;
    ui::UEPFileNode* rowNode = nullptr;
    int index = 0;
};

}  // namespace quorvel
