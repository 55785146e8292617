#include "game/features/Features.h"
#include "game/features/items/ItemListUI.h"
#include "game/features/items/ItemsGuide.h"
#include "game/net/ItemListResponse.h"
#include "game/ui/MenuOpeners.h"

namespace quorvel {

namespace {

// Numbers: the list's entries, five numbers each (ItemListResponse::toNumbers).
MenuController* openItemList(const MenuArgs& args) {
    auto* list = new ItemListResponse();
    if (!list->fromNumbers(args.numbers)) {
        list->release();
        return nullptr;
    }
    return ItemListUI::create(list);
}

}  // namespace

void registerItemsFeature() {
    MenuOpeners::add(MenuOpeners::kItemList, &openItemList);
    registerItemsGuide();
}

}  // namespace quorvel
