// What the new-player guide needs of the item pop-up: whether a surface is
// one, the item it shows and its action buttons.
#include "game/features/items/ItemsGuide.h"

#include "game/features/items/ItemDetail.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/guide/NewPlayerHelper.h"

namespace quorvel {

namespace {

bool itemPopupButton(ui::UESurfaceNode* surface, int n, uint32_t* templateId, sg2d::SGNode** button) {
    ItemDetail* popup = nullptr;
    for (sg2d::SGNode* p = surface != nullptr ? surface->getParent() : nullptr; p != nullptr && popup == nullptr;
         p = p->getParent()) {
        popup = dynamic_cast<ItemDetail*>(p);
    }
    if (popup == nullptr || popup->getSurface() != surface) return false;
    *templateId = popup->getTemplateId();
    *button = popup->getActionButton(n);
    return true;
}

}  // namespace

void registerItemsGuide() { NewPlayerHelper::windows().itemPopupButton = &itemPopupButton; }

}  // namespace quorvel
