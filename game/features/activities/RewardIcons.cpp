#include "game/features/activities/RewardIcons.h"

#include "game/features/items/ItemShow.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/UEPCanvas.h"

namespace quorvel::rewards {

namespace {
constexpr int kYDown = -1;
constexpr int kPlainFrame = 0;
}  // namespace

ItemShow* placeIcon(ui::UEPCanvas* slot, uint32_t iconId, uint16_t count, uint8_t quality) {
    if (slot == nullptr) return nullptr;
    const sg2d::SGSize size = slot->getContentSize();
    ItemShow* icon = ItemShow::create(kYDown, kPlainFrame, size, true);
    if (icon == nullptr) return nullptr;
    icon->setItemData(int16_t(uint16_t(iconId & 0xFFFF)), int16_t(count), int8_t(quality), 0);
    icon->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    icon->setPosition(sg2d::SGPoint(size.width / 2, size.height / 2));
    slot->addChild(icon);
    return icon;
}

void askDetailOnTap(ItemShow* icon, int index, ui::ActionListener* listener, const char* command, uint32_t itemId,
                    uint32_t kind) {
    if (icon == nullptr) return;
    icon->setAction(index, listener, command);
    auto* key = new DetailKey();
    key->itemId = itemId;
    key->kind = kind;
    icon->setUserObject(key);
    key->release();
}

const DetailKey* detailKeyOf(ui::ActionEvent* event) {
    auto* source = event != nullptr ? dynamic_cast<sg2d::SGNode*>(event->getSource()) : nullptr;
    return source != nullptr ? dynamic_cast<const DetailKey*>(source->getUserObject()) : nullptr;
}

void emptySlot(ui::UEPCanvas* slot) {
    if (slot != nullptr) slot->removeAllChildrenWithCleanup(true);
}

}  // namespace quorvel::rewards
