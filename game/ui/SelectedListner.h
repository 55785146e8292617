// Told when an item of a list became selected. Lists and their owners
// implement it; a list holds its listener weakly, so a window that dies
// before its list is never called.
#pragma once

#include "game/ui/WeakTarget.h"

namespace ui {

class UIListItem;

class SelectedListner : public WeakTarget {
public:
    virtual ~SelectedListner() = default;
    virtual void onItemSelected(UIListItem* item) = 0;
};

}  // namespace ui
