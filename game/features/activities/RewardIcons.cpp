/*
 * Draws item icons into layout slots and hangs a small key object on an icon, so that a tap can be
 * followed from the event to the icon, to its key and on to the item popup. A null slot, icon or
 * event ends the call without effect.
 */
#include "game/features/activities/RewardIcons.h"

#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/features/items/ItemsSupport.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/MenuManage.h"
#include "game/ui/UEPCanvas.h"

namespace quorvel::rewards {

ItemShow* placeIcon(ui::UEPCanvas* slot, uint32_t iconId, uint16_t count, uint8_t quality) {
    if (slot == nullptr) return nullptr;
    // The signed casts keep the bits but not the value: icon id 40000 is passed as -25536.
    return ItemShow::createCentredIn(slot, slot->getContentSize(), int16_t(uint16_t(iconId & 0xFFFF)), int16_t(count),
                                     int8_t(quality));
}

void askDetailOnTap(ItemShow* icon, int index, ui::ActionListener* listener, const char* command, uint32_t itemId,
                    uint32_t kind) {
    if (icon == nullptr) return;
    icon->setAction(index, listener, command);
    auto* key = new DetailKey();
    key->itemId = itemId;
    key->kind = kind;
    icon->setUserObject(key);
    // This gives up the creating reference, leaving the key's lifetime to the icon that holds it.
    key->release();
}

const DetailKey* detailKeyOf(ui::ActionEvent* event) {
    auto* source = event != nullptr ? dynamic_cast<sg2d::SGNode*>(event->getSource()) : nullptr;
    // The cast yields null when the source carries no user object or one of another type.
    return source != nullptr ? dynamic_cast<const DetailKey*>(source->getUserObject()) : nullptr;
}

void openDetailOf(ui::ActionEvent* event) {
    const DetailKey* key = detailKeyOf(event);
    MenuManage* hud = items::hudStack();
    if (key == nullptr || hud == nullptr) return;
    if (ItemDetail* detail = ItemDetail::createForRewardItem(key->itemId, key->kind)) hud->addMenu(detail, 0);
}

void emptySlot(ui::UEPCanvas* slot) {
    if (slot != nullptr) slot->removeAllChildrenWithCleanup(true);
}

}  // namespace quorvel::rewards
