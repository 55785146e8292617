// The social lists' rows of players: the row template of their layouts and
// the rows made again from it for a new list.
#pragma once

#include <functional>
#include <vector>

#include "game/net/PlayerEntry.h"
#include "game/ui/RowParts.h"

namespace qv {
class UIScrollView;
}
namespace sg2d {
class SGNode;
}
namespace ui {
class UEPFileNode;
class UESurfaceNode;
}  // namespace ui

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

}  // namespace quorvel::social
