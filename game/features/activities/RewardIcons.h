// The reward windows' item slots: an item icon centred in a layout canvas,
// and the item id and detail kind a tap on it asks about, kept by value in
// the icon itself (the window's next list frees the records it was drawn
// from).
//
//   ItemShow* icon = rewards::placeIcon(slot, item.iconId, item.count, item.quality);
//   rewards::askDetailOnTap(icon, k, this, "ItemDetail", item.itemId, item.detailKind);
//   ...
//   if (const rewards::DetailKey* key = rewards::detailKeyOf(event)) open(key->itemId, key->kind);
//   rewards::openDetailOf(event);   // or the item popup at once
#pragma once

#include <cstdint>

#include "engine/base/SGObject.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class ItemShow;

namespace rewards {

struct DetailKey : sg2d::SGObject {
    uint32_t itemId = 0;
    uint32_t kind = 0;
};

// A new icon of the slot's size centred in it (the icon id's low 16 bits);
// null without a slot.
ItemShow* placeIcon(ui::UEPCanvas* slot, uint32_t iconId, uint16_t count, uint8_t quality);
// A tap on the icon fires `command` with value `index` at the listener and
// carries the item's id and kind.
void askDetailOnTap(ItemShow* icon, int index, ui::ActionListener* listener, const char* command, uint32_t itemId,
                    uint32_t kind);
// The key of the icon that fired the event, or null.
const DetailKey* detailKeyOf(ui::ActionEvent* event);
// The item popup of that key on the HUD's stack; nothing without a key or
// a stack.
void openDetailOf(ui::ActionEvent* event);
// Removes every child of the slot.
void emptySlot(ui::UEPCanvas* slot);

}  // namespace rewards
}  // namespace quorvel
