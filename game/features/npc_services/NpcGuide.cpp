// What the new-player guide needs of the NPC windows: a named entry of the
// open NPC menu, and the open shop's page switch and goods cells by name.
#include "game/features/npc_services/NpcGuide.h"

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/items/ItemShow.h"
#include "game/features/npc_services/NpcMenu.h"
#include "game/features/npc_services/NpcTradeUI.h"
#include "game/net/PropItemDisplay.h"
#include "game/world/guide/NewPlayerHelper.h"

namespace quorvel {

namespace {

sg2d::SGNode* npcMenuEntry(const std::string& name) {
    NpcMenu* menu = NpcMenu::getInstance();
    return menu != nullptr ? menu->findEntryButton(name) : nullptr;
}

bool shopShowPage(int page) {
    NpcTradeUI* shop = NpcTradeUI::getInstance();
    if (shop == nullptr) return false;
    shop->selectPage(page, nullptr);
    return true;
}

sg2d::SGNode* shopGoodsCell(const std::string& name, uint32_t* templateId) {
    NpcTradeUI* shop = NpcTradeUI::getInstance();
    if (shop == nullptr) return nullptr;
    PropItemDisplay* goods = nullptr;
    ItemShow* cell = shop->findGoodsIcon(name, &goods);
    if (cell != nullptr && goods != nullptr && templateId != nullptr) *templateId = goods->templateId;
    return cell;
}

}  // namespace

void registerNpcGuide() {
    GuideWindows& hooks = NewPlayerHelper::windows();
    hooks.npcMenuEntry = &npcMenuEntry;
    hooks.shopShowPage = &shopShowPage;
    hooks.shopGoodsCell = &shopGoodsCell;
}

}  // namespace quorvel
