// What the new-player guide needs of the bag: the panel on show (the newest
// one), its items and cells by slot, turning it to an item's page, the bag
// window's shop cooldown and the equipment view's cells by position.
#include "game/features/bag/BagGuide.h"

#include "game/features/bag/BagController.h"
#include "game/features/bag/EquipShow.h"
#include "game/features/bag/Packsack.h"
#include "game/features/bag/RoleBag.h"
#include "game/features/items/ItemShow.h"
#include "game/world/guide/NewPlayerHelper.h"

namespace quorvel {

namespace {

Pack* bagItems() {
    Packsack* panel = Packsack::getInstance();
    return panel != nullptr && panel->getBagController() != nullptr ? panel->getBagController()->getPack() : nullptr;
}

int bagMode() {
    Packsack* panel = Packsack::getInstance();
    return panel != nullptr ? panel->getMode() : 0;
}

int bagPage() {
    Packsack* panel = Packsack::getInstance();
    return panel != nullptr ? panel->getCurrentPage() : 0;
}

void bagShowItem(const PropItemDisplay* item) {
    if (Packsack* panel = Packsack::getInstance()) panel->scrollToItem(item);
}

sg2d::SGNode* bagCell(int slot) {
    Packsack* panel = Packsack::getInstance();
    return panel != nullptr ? panel->getItemShow(slot) : nullptr;
}

bool bagShopCooling() {
    RoleBag* window = RoleBag::getInstance();
    Packsack* panel = window != nullptr ? window->getPacksack() : nullptr;
    return panel != nullptr && panel->getShopCooldown() > 0;
}

sg2d::SGNode* equipCell(int position) {
    RoleBag* window = RoleBag::getInstance();
    EquipShow* view = window != nullptr ? window->getEquipShow() : nullptr;
    return view != nullptr ? view->getEquipCell(position) : nullptr;
}

}  // namespace

void registerBagGuide() {
    GuideWindows& hooks = NewPlayerHelper::windows();
    hooks.bagItems = &bagItems;
    hooks.bagMode = &bagMode;
    hooks.bagPage = &bagPage;
    hooks.bagShowItem = &bagShowItem;
    hooks.bagCell = &bagCell;
    hooks.bagShopCooling = &bagShopCooling;
    hooks.equipCell = &equipCell;
}

}  // namespace quorvel
