// The entry list of the legion's NPC dialogs (the legion manager's menu and
// the legion battle herald): the talk dots, then one row per entry that has
// a text, tagged from `firstTag` in order; the rows of the last build go
// first, so the list may be built again when the texts change.
//
//   legionnpc::buildEntries(surface, "LegionNpcMenu", kLayout, {kFirstTag, kEntries, kTextSize},
//                           [&](int i) { return manager->getNpcMenuText(i); });
//
// Main thread only.
#pragma once

#include <functional>
#include <string>

#include "game/ui/UiForward.h"

namespace quorvel::legionnpc {

struct Entries {
    int firstTag;
    int count;
    int textSize;
};

// Logs under `who` when `layout` has no entry list.
void buildEntries(ui::UESurfaceNode* surface, const char* who, const char* layout, Entries entries,
                  const std::function<std::string(int index)>& text);

}  // namespace quorvel::legionnpc
