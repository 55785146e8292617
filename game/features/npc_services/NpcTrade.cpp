/*
 * Wraps a shop panel in a menu window that takes over the caller's reference to the goods reply.
 * That reference is given up by the window's destructor, or by the early exit when the NPC or its
 * id is null.
 */
#include "game/features/npc_services/NpcTrade.h"

#include "game/features/npc_services/NpcTradeUI.h"
#include "game/net/NpcPackResponse.h"
#include "game/net/UnitId.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/world/Unit.h"

namespace quorvel {

NpcTrade* NpcTrade::create(const UnitId& shopId, NpcPackResponse* goods, MenuManage* menuManage, int kind) {
    auto* window = new NpcTrade();
    // Set before the panel is built, so the delete on failure releases the goods through the
    // destructor; a caller that gets null must not release them again.
    window->goods = goods;
    window->setupWindow(true, ui::getVisibleSize());
    window->shop = NpcTradeUI::create(shopId, goods, menuManage, kind);
    if (window->shop == nullptr) {
        delete window;
        return nullptr;
    }
    window->addChild(window->shop);
    window->autorelease();
    return window;
}

NpcTrade* NpcTrade::createForNpc(Unit* npc, NpcPackResponse* goods, MenuManage* menuManage, int kind) {
    if (npc == nullptr || npc->getUnitId() == nullptr) {
        if (goods != nullptr) goods->release();
        return nullptr;
    }
    return create(*npc->getUnitId(), goods, menuManage, kind);
}

NpcTrade::~NpcTrade() {
    if (goods != nullptr) goods->release();
}

void NpcTrade::close() {
    // A repeated "close" command stops here, so requestClose is not called twice.
    if (closing) return;
    closing = true;
    requestClose();
}

void NpcTrade::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    if (event != nullptr && event->getAction() != nullptr && event->getAction()->getCommand() == "close") close();
}

}  // namespace quorvel
