// The social lists' rows of players: the row template of their layouts,
// the rows made again from it for a new list, the line that closes a list
// under its last row, and the rows a list shows.
#pragma once

#include <functional>
#include <vector>

#include "game/net/PlayerEntry.h"
#include "game/ui/RowParts.h"
#include "game/ui/UiForward.h"

namespace quorvel::social {

using ui::inRow;

// The row template: the file node "1" on the layout's top level (its own
// labels carry names like "1" too).
ui::UEPFileNode* rowTemplate(ui::UESurfaceNode* surface);

// The list emptied and made again: a copy of the template for each entry,
// one row height apart, its select area "xuanzhong" tagged with its index and
// filled by `fill`; the last row is closed by a copy of its separator line.
void buildPlayerRows(qv::UIScrollView* view, ui::UESurfaceNode* surface, const std::vector<PlayerEntry>& entries,
                     const std::function<void(ui::UEPFileNode*, const PlayerEntry&)>& fill);

// A copy of the last row's separator line "xian1" under it, so that the
// list is closed by a line too; nothing without a row or its separator.
void closeRows(ui::UEPFileNode* last);

// The rows in the list's content, in order.
std::vector<ui::UEPFileNode*> listedRows(qv::UIScrollView* view);

}  // namespace quorvel::social
