// A gift pack's contents open the item list by name; a damaged list opens
// nothing.
#include "game/features/items/ItemListMessages.h"

#include "engine/platform/SGCommon.h"
#include "game/net/ItemListResponse.h"
#include "game/net/MessageHandlers.h"
#include "game/net/ResponseDecoding.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/WaitedReply.h"
#include "game/world/WorldMessageHelpers.h"

namespace quorvel {

namespace {

void onItemList(NetPackage* packet) {
    ReplyHolder<ItemListResponse> list = ui::loggedReply<ItemListResponse>(
        packet, ItemListResponse::kTypeField, "ItemListMessages", "gift-pack contents not taken");
    if (!list) return;
    MenuArgs args;
    args.numbers = list->toNumbers();
    MenuOpeners::open(worldmessages::windows(), MenuOpeners::kItemList, args);
}

}  // namespace

namespace itemlist {

void registerMessages() { MessageHandlers::add(ItemListResponse::kTypeField, &onItemList, "ItemsFeature"); }

}  // namespace itemlist
}  // namespace quorvel
