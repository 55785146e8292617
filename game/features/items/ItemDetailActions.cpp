// The popup's actions 0 to 52: whether each is offered, what it does, and
// the commands of its boxes, keypads and links.
#include <algorithm>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/SdkChannel.h"
#include "game/core/UserData.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/MailAttachHook.h"
#include "game/features/items/SeedPlantHook.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/ItemDetailMessages.h"
#include "game/net/ItemRequests.h"
#include "game/net/MessageTypes.h"
#include "game/net/NpcShopMessages.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/SendHandler.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/CloseChild.h"
#include "game/ui/ItemLinkTarget.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/NumInput.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/WaitedRequest.h"
#include "game/net/UnitId.h"

namespace quorvel {

namespace {

// Detail record flags.
constexpr uint32_t kDetailComposable = 0x8;
// These bits are tested against the detail record's flags, not against the item's own flags, which
// use the PropItemDisplay constants. The state rules for fashion renewal and fashion composition
// read them.
constexpr uint32_t kDetailFashionRenewable = 0x800;
constexpr uint32_t kDetailFashionComposable = 0x1000;

constexpr uint8_t kKindEquipment = 1;
// Compared with the item's kindDetail, and the bound is inclusive: 10 still allows enhancing, 11
// does not.
constexpr int kEnhanceMaxLevel = 10;
constexpr int kQuickSlotRefusedScene = 16;
// Upper limit of the keypad that kBuy opens when askCount asks for a number.
constexpr int kBuyMaximum = 999;
// Keypad limit for NPC goods shown from a template; goods with ownedGoods set are limited by the
// item's own count instead.
constexpr int kTemplateGoodsMaximum = 1000;
// The dungeonType value that stands for no dungeon: it withdraws kEnterDungeon, and the handler
// tests it again before opening the window.
constexpr uint8_t kNoDungeon = 255;
// For this priceKind the NPC purchase is offered only while specialPrice.active is set.
constexpr int kPriceKindSpecial = 4;

// A null item has no flags, so a rule built on this alone refuses the action when a template is
// shown. Rules that should allow templates use offeredByFlag or test the item first.
bool has(const PropItemDisplay* item, uint32_t bit) { return item != nullptr && (item->flags & bit) != 0; }

uint8_t offeredIf(bool yes) { return yes ? ItemDetail::kOffered : ItemDetail::kNotOffered; }

// With no item at hand (a template shown) the action is offered; else the
// item's flag decides.
uint8_t offeredByFlag(const PropItemDisplay* item, uint32_t bit) {
    return item == nullptr ? ItemDetail::kOffered : offeredIf(has(item, bit));
}

// The numbers are read by position, so the order in each call is a contract with the window that
// receives them. Texts and a reply object are added by the caller afterwards.
MenuArgs numbers(std::initializer_list<int64_t> n) {
    MenuArgs a;
    a.numbers = n;
    return a;
}

}  // namespace

int ItemDetail::enhancementLevel() const {
    // Without an equipment block the level is 0, which callers take as "show no level".
    if (detail == nullptr || !detail->equipment) return 0;
    // A refine level wins over the plus level and the two are never added: refine 3 with plus 5
    // gives 3, refine 0 with plus 5 gives 5.
    return detail->equipment->refineLevel != 0 ? int(detail->equipment->refineLevel)
                                               : int(detail->equipment->plusLevel);
}

std::string ItemDetail::chatLinkText() const {
    // The name comes from the item when there is one, but the level and the damaged mark come from
    // the detail record. "Sword" at level 3 becomes "+3 Sword", and a damaged one then gets the
    // mark in brackets after that whole text. With neither item nor record the name is empty.
    std::string text = item != nullptr ? item->name : (detail != nullptr ? detail->name : "");
    if (const int level = enhancementLevel(); level != 0) text = qv::formatPlaceholders("+{0%d} {1%s}", level, text);
    if (detail != nullptr && (detail->flags & PropItemDisplay::kFlagDamaged) != 0) {
        text = qv::formatPlaceholders("{0%s} ({1%s})", text, items::text(1, 16));
    }
    return text;
}

// What doAction gathers once for whichever handler runs. The UnitId members are references to the
// popup's own ids or to an empty id local to doAction, so they are never null but must not be kept
// after the handler returns. A missing item gives slot 0 and count 0.
struct ItemDetail::ActionInputs {
    int id;
    const UnitId& uid;
    uint16_t slot;
    int count;
    const UnitId& npc;
    const UnitId& order;
    uint32_t templateId;
    MenuManage* ownStack;
};

// ---- The actions, one handler each (shared where the ids do the same)

template <>
void ItemDetail::act<ItemAction::kTakeOff>(const ActionInputs& in) {
    // An empty id is sent when the popup has no item id, because doAction substitutes one.
    const UnitId& uid = in.uid;
    const uint16_t slot = in.slot;
    notice::startWaiting();
    SendHandler::sendItem2804(slot, uid);
}

template <>
void ItemDetail::act<ItemAction::kPutOn>(const ActionInputs& in) {
    // Two cases share this handler: an item at hand, worn from its own slot, and an item known
    // only by worldItemUid and worldSlot. The second cannot use in.slot, which is 0 without an
    // item, so slot and id are chosen again here.
    const UnitId none;
    const uint16_t slot = in.slot;
    const UnitId* target = item != nullptr ? itemUid() : worldItemUid.get();
    const uint16_t at = item != nullptr ? slot : uint16_t(worldSlot);
    // Only the case without an item needs this check. It repeats canEquip from the state rule and
    // adds the id, without which there would be nothing to name in the request.
    if (item == nullptr && (canEquip == 0 || !worldItemUid)) return;
    notice::startWaiting();
    // Fashion goes out as a different message with the same arguments, a slot and an id.
    if (fashion != 0) {
        SendHandler::sendItem2813(at, target != nullptr ? *target : none);
    } else {
        SendHandler::sendItem2802(at, target != nullptr ? *target : none);
    }
}

template <>
void ItemDetail::act<ItemAction::kEnhance>(const ActionInputs& in) {
    const UnitId& uid = in.uid;
    MenuManage* ownStack = in.ownStack;
    // The window wants a location code. Sources 1 and 28 give 2, source 2 gives 1 for an item in
    // the bag and 2 otherwise, and the remaining sources give 1. So source 2 with inBag 0 yields
    // 2, while source 10 yields 1 whatever inBag holds.
    const int location = source == 1 || source == 28 ? 2 : source == 2 ? (inBag != 0 ? 1 : 2) : 1;
    // With no opener registered for the enhancement frame the call is still made, with empty
    // arguments, but the popup is left visible because nothing would take its place.
    if (!MenuOpeners::has(items::kEnhancementFrame)) {
        items::openWindow(ownStack, items::kEnhancementFrame, {});
        return;
    }
    // This acts on whatever menu the stack holds as current, so it has to come before the new
    // window is opened there.
    if (ownStack != nullptr) ownStack->setCurrentMenuVisible(false);
    items::openWindow(ownStack, items::kEnhancementFrame, numbers({location, int64_t(uid.toU64())}));
}

template <>
void ItemDetail::act<ItemAction::kDiscard>(const ActionInputs& in) {
    const int count = in.count;
    const int id = in.id;
    // A stack of 20 opens a keypad with limit 20, preset to 20 and tagged with this action's id,
    // 3; onNumInput recognises that tag and asks for confirmation. A single item skips the keypad
    // and passes 0, which confirmDiscard reads as "name no count".
    if (count > 1) {
        openKeypad(id, count, count);
    } else {
        confirmDiscard(0);
    }
}

template <>
void ItemDetail::act<ItemAction::kGemCompose>(const ActionInputs&) {
    // A bag gem, else the inlay page's socket gem (the opener checks the page is there).
    const PropItemDisplay* gem = item != nullptr ? item : frameItem;
    // The arguments stay empty when there is no gem at all. Otherwise they are the template id, 1
    // if the gem came from the inlay page, 1 if savedUid is set, and that id or 0. A bag gem
    // without savedUid therefore gives its template id followed by 0, 0, 0.
    MenuArgs args;
    if (gem != nullptr) {
        args = numbers({int64_t(gem->templateId), item == nullptr ? 1 : 0, savedUid ? 1 : 0,
                        savedUid ? int64_t(savedUid->toU64()) : 0});
    }
    // Hidden only if the composition window has an opener; otherwise the player would be left with
    // neither window nor popup.
    if (MenuOpeners::has(items::kGemComposition)) setVisible(false);
    MenuController* window = items::openWindow(items::hudStack(), items::kGemComposition, args);
    // A window that is an ItemDetailChild is handed this popup. The cast yields null for a null
    // window as well, so a failed opening needs no check of its own.
    if (auto* child = dynamic_cast<ItemDetailChild*>(window)) child->takePopup(this);
}

template <>
void ItemDetail::act<ItemAction::kUse>(const ActionInputs& in) {
    const UnitId& uid = in.uid;
    MenuManage* ownStack = in.ownStack;
    // A gender change asks first; the box's command modifySex_ok then sends the same use request
    // from actionPerformed. The word put into the question is text 194 when the player's gender is
    // nonzero and 195 when it is 0.
    if (has(item, PropItemDisplay::kFlagGenderChange)) {
        const std::string word = items::text(1, items::playerGender() != 0 ? 194 : 195);
        confirmBox("modifySex_ok", "back", qv::formatPlaceholders(items::text(6, 334), word), 0);
    } else if (has(item, PropItemDisplay::kFlagRename)) {
        items::openWindow(ownStack, items::kRenameDialog, numbers({int64_t(uid.toU64())}));
    } else {
        // The player's own id is the target, and the last 0 marks the use as not yet confirmed. If
        // the command useitemok follows, the request is sent again with 1.
        sendItemUse(itemUid(), g_userData != nullptr ? g_userData->getOwnUnitId() : nullptr, 0);
    }
}

template <>
void ItemDetail::act<ItemAction::kShopTabThree>(const ActionInputs& in) {
    const int id = in.id;
    // Ids 6, 7 and 8 share this handler and report 3, 1 and 2, the same numbers as the modes in
    // which their state rules offer them.
    if (detailListener != nullptr) detailListener->onItemDetailAction("", id == 6 ? 3 : id == 7 ? 1 : 2);
    // Mode 99 withdraws the three tab actions and offers kShopChoice instead. It is set before the
    // view is rebuilt because those state rules read it.
    mode = 99;
    buildView();
}

template <>
void ItemDetail::act<ItemAction::kShopChoice>(const ActionInputs&) {
    // The way back from mode 99: the chosen number travels as text with 99 as the value, and
    // making it the mode offers the matching tab action again.
    if (detailListener != nullptr) detailListener->onItemDetailAction(std::to_string(choice), 99);
    mode = choice;
    buildView();
}

template <>
void ItemDetail::act<ItemAction::kBuy>(const ActionInputs& in) {
    const int id = in.id;
    // With askCount set the keypad starts at 1 and allows up to 999; its answer reaches the
    // default branch of onNumInput through tag 10, which sends the same request with the number
    // entered.
    if (askCount != 0) {
        openKeypad(id, kBuyMaximum, 1);
    } else {
        // Kept in the popup because the purchase takes two steps: this request brings a price
        // question, and the later command buyconfirm sends buyCount with the real order.
        buyCount = 1;
        // Registered before the request goes out, so the popup is ready for the question when the
        // answer comes.
        listen(msg::items::kShopPriceQuestion);
        expect(msg::items::kShopPriceQuestion);
        notice::startWaiting();
        SendHandler::sendShopBuyWithGold(goodsValue, 1);
    }
}

template <>
void ItemDetail::act<ItemAction::kGift>(const ActionInputs&) {
    // The gift dialog is given the detail record as its reply object, so without a record there is
    // nothing to open.
    if (detail == nullptr) return;
    // The dialog keeps its own reference to the record this popup shows.
    MenuArgs args = numbers({goodsValue, extraValue});
    // The reference is taken before the pointer is handed over, so the arguments hold one that
    // does not depend on the popup's.
    detail->retain();
    args.reply = MenuArgs::holdReply(detail);
    items::openWindow(items::hudStack(), items::kGiftWindow, args);
}

template <>
void ItemDetail::act<ItemAction::kMailAttach>(const ActionInputs&) {
    // The mail window does the attaching; the popup only asks how many.
    MailAttachHook& hook = MailAttachHook::get();
    // The hook is asked for the bag cell's count rather than using item->count, so the limit is
    // the number the mail window's side reports. Here -1 stands for a missing hook or item, and a
    // negative answer is treated in the same way.
    const int shown = hook.bagCellCount != nullptr && item != nullptr ? hook.bagCellCount(item->slot) : -1;
    if (hook.attach == nullptr || item == nullptr || shown < 0) {
        sg2d::SGLogWarning("ItemDetail: no mail window to take the item");
        // As in onNumInput, a failed or abandoned step closes the window only when isPopup is not
        // set.
        if (!isPopup) close();
        return;
    }
    // More than one asks for a number, preset to the whole amount; onNumInput attaches it under
    // source 4. A count of 0 or 1 goes on to attach one directly, and the hook's answer decides
    // whether a warning is logged.
    if (shown > 1) {
        openKeypad(int(ItemAction::kMailAttach), shown, shown);
        return;
    }
    if (!hook.attach(item, 1)) sg2d::SGLogWarning("ItemDetail: no mail window to take the item");
    close();
}

template <>
void ItemDetail::act<ItemAction::kMailDetach>(const ActionInputs&) {
    MailAttachHook& hook = MailAttachHook::get();
    // The order of the tests matters: detach is called only once the hook and the item are known
    // to exist. The popup closes whether or not the item was taken back.
    if (hook.detach == nullptr || item == nullptr || !hook.detach(item)) {
        sg2d::SGLogWarning("ItemDetail: no mail window to take the item back");
    }
    close();
}

template <>
void ItemDetail::act<ItemAction::kMarketBuy>(const ActionInputs& in) {
    const UnitId& npc = in.npc;
    const UnitId& order = in.order;
    notice::startWaiting();
    SendHandler::sendMarket4006(npc, order);
}

template <>
void ItemDetail::act<ItemAction::kSellToNpc>(const ActionInputs& in) {
    const int count = in.count;
    const int id = in.id;
    // The state rule requires a sellable item, so item is not null when doAction gets here. A
    // stack opens the keypad preset to everything, and the answer is handled under source 7; a
    // single piece is sold at once.
    if (count > 1) {
        openKeypad(id, count, count);
    } else {
        NpcSaleRequest request(npcUid.get(), itemUid(), uint16_t(count));
        notice::startWaiting();
        SendHandler::sendRequest(&request);
    }
}

template <>
void ItemDetail::act<ItemAction::kClose>(const ActionInputs&) {
    close();
}

template <>
void ItemDetail::act<ItemAction::kChatLink>(const ActionInputs& in) {
    // Only the chat's picker right below takes the link.
    if (auto* target = dynamic_cast<ItemLinkTarget*>(getPreviousMenu())) {
        // The link's colour follows the item's quality, then the record's, and falls back to
        // quality 0 if neither exists.
        const int quality = item != nullptr ? item->quality : (detail != nullptr ? detail->quality : 0);
        // The last argument is inBag turned round: 1 in the bag becomes 0, and 0 becomes 1. If the
        // menu below is not a link target, the popup just closes without inserting anything.
        target->insertItemLink(in.uid.toU64(), chatLinkText(), items::qualityRgb(quality), uint8_t(inBag ^ 1));
    }
    close();
}

template <>
void ItemDetail::act<ItemAction::kBuyFromNpc>(const ActionInputs& in) {
    const int count = in.count;
    const int id = in.id;
    // Goods whose carried14 is 1 are bought singly, with no keypad.
    if (item != nullptr && item->carried14 == 1) {
        buyFromNpc(1);
    } else {
        // Owned goods are limited by the item's count, template goods by 1000. The final false
        // means the 0 is not written, so the keypad keeps the value it was created with.
        openKeypad(id, ownedGoods != 0 ? count : kTemplateGoodsMaximum, 0, false);
    }
}

template <>
void ItemDetail::act<ItemAction::kMarketPick>(const ActionInputs&) {
    // Without a listener nothing happens and the popup stays open, unlike kAuctionSelect below,
    // which closes in either case.
    if (marketListener != nullptr) {
        // Copied to a local first, so that the call after requestClose does not have to read the
        // popup's fields.
        ItemMarketListener* listener = marketListener;
        requestClose();
        listener->onMarketItemAction(0);
    }
}

template <>
void ItemDetail::act<ItemAction::kMarketTell>(const ActionInputs&) {
    // Reports 1 where kMarketPick reports 0, and leaves the popup open.
    if (marketListener != nullptr) marketListener->onMarketItemAction(1);
}

template <>
void ItemDetail::act<ItemAction::kMarketWithdraw>(const ActionInputs& in) {
    const UnitId& npc = in.npc;
    const UnitId& order = in.order;
    notice::startWaiting();
    SendHandler::sendMarket4002(npc, order);
}

template <>
void ItemDetail::act<ItemAction::kAuctionSelect>(const ActionInputs&) {
    // Read before the close request for the same reason as in kMarketPick; a missing listener only
    // drops the report.
    ItemMarketListener* listener = marketListener;
    requestClose();
    if (listener != nullptr) listener->onMarketItemAction(0);
}

template <>
void ItemDetail::act<ItemAction::kCancelOrder>(const ActionInputs&) {
    // Nothing is sent yet. The box's command cancelOrder sends the request from actionPerformed,
    // with the NPC and order ids the popup holds then.
    confirmBox("cancelOrder", "back", items::text(6, 204), 0);
}

template <>
void ItemDetail::act<ItemAction::kSupplyDeliver>(const ActionInputs& in) {
    const int id = in.id;
    // Without a supply order the count is 0, which leads to the notice below instead of a keypad.
    const uint32_t orderCount = supplyOrder ? supplyOrder->orderCount : 0;
    // Both limits apply: an order for 30 with maxCount 12 opens the keypad with limit 12. It is
    // preset to 0, and accepting that 0 sends nothing because onNumInput stops at values below 1.
    const uint32_t n = std::min(orderCount, maxCount);
    if (n > 0) {
        openKeypad(id, int(n), 0);
    } else {
        notice::red(6, 139);
    }
}

template <>
void ItemDetail::act<ItemAction::kSupplyCount>(const ActionInputs& in) {
    const int id = in.id;
    // Cleared before asking, so a number from an earlier entry cannot reach kSupplyPublish;
    // onNumInput sets it again under source 17.
    supplyCount = 0;
    openKeypad(id, int(maxCount), 0);
}

template <>
void ItemDetail::act<ItemAction::kMarketSearch>(const ActionInputs& in) {
    const UnitId& npc = in.npc;
    const uint32_t templateId = in.templateId;
    notice::startWaiting();
    // The filter byte holds the low byte of the template id.
    SendHandler::sendMarketSearch(npc, 0, 5, uint8_t(templateId), 0, 0, 0, 0, 0, 0, "");
    // The listener gets the whole template id although the search carries only its low byte: for
    // 0x1234 the request holds 0x34 and the listener receives 4660.
    if (marketListener != nullptr) marketListener->onMarketItemAction(int(templateId));
}

template <>
void ItemDetail::act<ItemAction::kSupplyPublish>(const ActionInputs& in) {
    const UnitId& npc = in.npc;
    const uint32_t templateId = in.templateId;
    // The reply has to be listened for explicitly before sending. The NPC id fills both id
    // arguments here, and the second argument is 3, where onNumInput sends the same message with 1
    // under source 16 and 2 under source 17. The count is the one stored by that source 17 entry.
    listen(msg::items::kSupplyDone);
    notice::startWaiting();
    SendHandler::sendMarket401C(npc, 3, npc, templateId, supplyCount);
}

template <>
void ItemDetail::act<ItemAction::kDepotTake>(const ActionInputs& in) {
    const int count = in.count;
    const int id = in.id;
    // A stack goes through the keypad and comes back under source 10, where any tag other than 3
    // means taking out.
    if (count > 1) {
        openKeypad(id, count, count);
    } else {
        depotTake(count);
    }
}

template <>
void ItemDetail::act<ItemAction::kDepotStore>(const ActionInputs& in) {
    const int count = in.count;
    const int id = in.id;
    // The mirror of kDepotTake: the keypad's answer comes back under source 19, where tag 3 means
    // discard and any other tag means store.
    if (count < 2) {
        depotStore(count);
    } else {
        openKeypad(id, count, count);
    }
}

template <>
void ItemDetail::act<ItemAction::kQuickSlot>(const ActionInputs& in) {
    const UnitId& uid = in.uid;
    MenuManage* ownStack = in.ownStack;
    // The refusal depends on the scene the player is in, not on the item, so the state rule still
    // offers the action and the player is told why nothing opens.
    if (g_userData != nullptr && g_userData->scene().sceneKind == kQuickSlotRefusedScene) {
        notice::red(6, 320);
    } else {
        items::openWindow(ownStack, items::kQuickSlotChooser, numbers({1, int64_t(uid.toU64())}));
    }
}

void ItemDetail::requestShortcut(int slot) {
    const UnitId* uid = itemUid();
    // The range is checked before the slot is narrowed to a byte; otherwise -1 would be sent as
    // 255. A slot outside 0 to kSlots - 1, or a missing id, is dropped without a message.
    if (uid == nullptr || slot < 0 || slot >= FastShow::kSlots) return;
    notice::startWaiting(this);
    SendHandler::sendRole3405(uint8_t(slot), *uid);
}

template <>
void ItemDetail::act<ItemAction::kInlay>(const ActionInputs&) {
    // Both ids are needed, one for the equipment and one for the gem. If either is missing nothing
    // is sent and no wait begins.
    if (savedUid && gemUid) {
        notice::startWaiting();
        SendHandler::sendInlay5804(equipLocation, *savedUid, *gemUid);
    }
}

template <>
void ItemDetail::act<ItemAction::kDismount>(const ActionInputs&) {
    // Only asks; the command dismount sends the request, using the equipLocation, savedUid and
    // socket stored in the popup.
    confirmBox("dismount", "back", items::text(6, 114), 0);
}

template <>
void ItemDetail::act<ItemAction::kUnsocket>(const ActionInputs&) {
    const UnitId none;
    // This request leads to a cost question rather than to the removal itself, so the popup
    // expects that message before sending. The removal goes out separately, on the command
    // perfectDismount.
    expect(msg::items::kPerfectDismountCost);
    notice::startWaiting();
    SendHandler::sendInlay580E(equipLocation, savedUid ? *savedUid : none, uint8_t(socket));
}

template <>
void ItemDetail::act<ItemAction::kCompose>(const ActionInputs&) {
    // Shared with kComposeOwned. A missing record passes this test and is caught by
    // checkComposeNeed, which then does nothing.
    if (detail != nullptr && detail->requiredLevel > items::playerLevel()) {
        notice::red(6, 207);
    } else {
        checkComposeNeed();
    }
}

template <>
void ItemDetail::act<ItemAction::kSeedPlant>(const ActionInputs& in) {
    const int id = in.id;
    const SeedPlantHook& hook = SeedPlantHook::get();
    // Ids 35 and 40 share this handler and differ only in the function chosen here. Either hook
    // may be null, which is logged with the id.
    void (*plant)() = id == int(ItemAction::kSeedSecond) ? hook.plantEverywhere : hook.plantHere;
    if (plant == nullptr) {
        sg2d::SGLogWarning("ItemDetail: no seed chooser for action %d", id);
        return;
    }
    plant();
}

template <>
void ItemDetail::act<ItemAction::kConfirm>(const ActionInputs&) {
    // Set before the popup closes, so that the result is already in place when closing is handled.
    // kConfirmChosen uses this handler too.
    setResultCode(1);
    close();
}

template <>
void ItemDetail::act<ItemAction::kDecompose>(const ActionInputs& in) {
    const UnitId& uid = in.uid;
    // With no item the quality counts as 0, which puts it in the lowest group below.
    const int quality = item != nullptr ? item->quality : 0;
    const bool sockets = detail != nullptr && detail->equipment && !detail->equipment->sockets.empty();
    const bool refined = detail != nullptr && detail->equipment && detail->equipment->refineLevel != 0;
    // Group B always asks, with one text for every item, so quality, sockets and refinement play
    // no part there.
    if (SdkChannel::isTwGroupB()) {
        confirmBox("decompose", "back", items::text(6, 171), 0);
    } else if (quality < 3) {
        if (sockets) {
            confirmBox("decompose", "back", items::text(6, 526), 0);
        } else {
            items::playSound("decompose");
            notice::startWaiting();
            SendHandler::sendCompose5F08(uid);
        }
    } else {
        // From quality 3 upward there is always a question, and refinement only picks its text.
        // All three boxes carry the command decompose, which plays the sound and sends the same
        // 5F08 message as the direct path.
        confirmBox("decompose", "back", items::text(6, refined ? 519 : 520), 0);
    }
}

template <>
void ItemDetail::act<ItemAction::kRoleBag>(const ActionInputs&) {
    // Closing is left to CloseChild instead of being done here; 39 is this action's own id.
    CloseChild::closeLater(this, 39, this, false);
}

template <>
void ItemDetail::act<ItemAction::kFashionCompose>(const ActionInputs& in) {
    const UnitId& uid = in.uid;
    MenuManage* ownStack = in.ownStack;
    // The window receives the item's id, the bag flag and kindDetail, with 0 for the last when
    // there is no item.
    items::openWindow(ownStack, items::kFashionComposition,
                      numbers({int64_t(uid.toU64()), inBag, item != nullptr ? item->kindDetail : 0}));
}

template <>
void ItemDetail::act<ItemAction::kFashionRenew>(const ActionInputs& in) {
    const UnitId& uid = in.uid;
    // The answer is a question, so this step does not renew anything yet; the command renew sends
    // 5F0E after it.
    expect(msg::items::kRenewQuestion);
    notice::startWaiting();
    // For this message the bag is 3 and elsewhere is 2. The command renew has to use the same
    // pair. Other calls number the places differently; engraving, for instance, uses 1 and 2.
    SendHandler::sendCompose5F0C(uid, inBag != 0 ? 3 : 2);
}

template <>
void ItemDetail::act<ItemAction::kEngrave>(const ActionInputs& in) {
    const UnitId& uid = in.uid;
    MenuManage* ownStack = in.ownStack;
    MenuArgs args = numbers({int64_t(uid.toU64()), inBag != 0 ? 1 : 2});
    // The current engraving goes along as the window's first text.
    args.texts.push_back(engraving);
    items::openWindow(ownStack, items::kEngraving, args);
}

template <>
void ItemDetail::act<ItemAction::kGemConvert>(const ActionInputs& in) {
    const UnitId& uid = in.uid;
    const int id = in.id;
    // Ids 44 and 51 share this handler, and the id picks the window here and again below. The
    // popup closes only when that window has an opener.
    if (MenuOpeners::has(id == 44 ? items::kGemConversion : items::kGemExchange)) {
        setCloseAlone(true);  // the window opened above stays
        close();
    }
    // Opened on the HUD stack rather than on the popup's own one, since the popup may just have
    // been closed.
    items::openWindow(items::hudStack(), id == 44 ? items::kGemConversion : items::kGemExchange,
                      numbers({int64_t(uid.toU64())}));
}

template <>
void ItemDetail::act<ItemAction::kResolve>(const ActionInputs& in) {
    const UnitId& uid = in.uid;
    // Another two-step exchange: 5F24 brings back a question, and the command resolveSure sends
    // 5F26.
    expect(msg::items::kResolveQuestion);
    notice::startWaiting();
    SendHandler::sendCompose5F24(uid);
}

template <>
void ItemDetail::act<ItemAction::kGemTarget>(const ActionInputs&) {
    GemTargetTaker* taker = nullptr;
    MenuManage* stack = items::hudStack();
    // Walks down from the top menu of the HUD stack and stops at the first one that accepts a gem
    // target, so the nearest taker wins. A missing stack gives an empty walk, and the popup closes
    // whether or not a taker was found.
    for (MenuController* w = stack != nullptr ? stack->getCurrentMenu() : nullptr; w != nullptr && !taker;
         w = w->getPreviousMenu()) {
        taker = dynamic_cast<GemTargetTaker*>(w);
    }
    if (taker != nullptr) taker->selectTarget(int(pickerValue), 1);
    close();
}

template <>
void ItemDetail::act<ItemAction::kComposeTarget>(const ActionInputs& in) {
    const uint16_t slot = in.slot;
    // openLinked ignores a null popup, so a failed creation leaves this one visible.
    openLinked(createForComposeTarget(slot));
}

template <>
void ItemDetail::act<ItemAction::kEnterDungeon>(const ActionInputs&) {
    // The first failing condition decides the notice. With dungeonLevel 40 a player at level 35 is
    // told 40 is needed, even if the scene would be refused too; a dungeonLevel of 0 means no
    // level limit.
    if (dungeonLevel != 0 && items::playerLevel() < dungeonLevel) {
        notice::redOwn(qv::formatPlaceholders(items::text(6, 563), int(dungeonLevel)));
    } else if (g_userData != nullptr && g_userData->isInSpecialScene()) {
        notice::red(6, 562);
    } else if (dungeonType != kNoDungeon) {
        items::openWindow(items::hudStack(), MenuOpeners::kUndercity,
                          numbers({int8_t(dungeonType), int64_t(dungeonParam)}));
    }
}

template <>
void ItemDetail::act<ItemAction::kPutOnOwned>(const ActionInputs&) {
    const UnitId none;
    // Uses the owned item's slot and id instead of the shown item's. The state rule has already
    // required a filled id and a nonzero slot.
    SendHandler::sendItem2802(ownedSlot, ownedUid ? *ownedUid : none);
}

template <>
void ItemDetail::act<ItemAction::kIntimacy>(const ActionInputs&) {
    // The request is built from the detail record's template id, so the record is needed as well
    // as the item's flag.
    if (has(item, PropItemDisplay::kFlagIntimacy) && detail != nullptr) {
        IntimacyRequest request(detail->templateId);
        SendHandler::sendRequest(&request);
    }
}

// ---- When each action may be offered; an action without a rule always is

template <>
uint8_t ItemDetail::stateOf<ItemAction::kPutOn>() {
    const bool hasItem = item != nullptr;
    const uint8_t kind = item != nullptr ? item->kind : 0;
    // An item at hand is judged by its kind alone; canEquip counts only when there is none,
    // matching the two cases in the handler.
    return hasItem ? offeredIf(kind == kKindEquipment) : offeredIf(canEquip != 0);
}

template <>
uint8_t ItemDetail::stateOf<ItemAction::kEnhance>() {
    const bool hasItem = item != nullptr;
    const uint8_t kind = item != nullptr ? item->kind : 0;
    // An item is required here, so the action is never offered for a bare template.
    return offeredIf(hasItem && kind == kKindEquipment && item->kindDetail <= kEnhanceMaxLevel);
}

template <>
uint8_t ItemDetail::stateOf<ItemAction::kDiscard>() {
    const bool hasItem = item != nullptr;
    return !hasItem ? kOffered : offeredIf(item->tradable);
}

template <>
uint8_t ItemDetail::stateOf<ItemAction::kGemCompose>() {
    const bool hasItem = item != nullptr;
    // A bag gem without the flag refuses the action outright. If it passes, or if there is no bag
    // gem, the inlay page's gem must carry the flag too, unless there is no such gem.
    if (hasItem && !has(item, PropItemDisplay::kFlagGemComposable)) return kNotOffered;
    return offeredIf(frameItem == nullptr || has(frameItem, PropItemDisplay::kFlagGemComposable));
}

template <>
uint8_t ItemDetail::stateOf<ItemAction::kUse>() {
    return offeredIf(has(item, PropItemDisplay::kFlagUsable));
}

template <>
uint8_t ItemDetail::stateOf<ItemAction::kShopTabThree>() {
    // Modes 3, 1 and 2 each offer one tab action and mode 99 offers the choice, so at most one of
    // these four actions is offered at a time.
    return offeredIf(mode == 3);
}

template <>
uint8_t ItemDetail::stateOf<ItemAction::kShopTabOne>() {
    return offeredIf(mode == 1);
}

template <>
uint8_t ItemDetail::stateOf<ItemAction::kShopTabTwo>() {
    return offeredIf(mode == 2);
}

template <>
uint8_t ItemDetail::stateOf<ItemAction::kShopChoice>() {
    return offeredIf(mode == 99);
}

template <>
uint8_t ItemDetail::stateOf<ItemAction::kGift>() {
    // Gifts are withheld on each of these three kinds of channel, whatever the item is.
    return offeredIf(!(SdkChannel::isTw() || SdkChannel::isAppStore() || SdkChannel::isChannel1614()));
}

template <>
uint8_t ItemDetail::stateOf<ItemAction::kMailAttach>() {
    if (has(item, PropItemDisplay::kFlagMailable)) return kOffered;
    // An item that cannot be mailed gets a different state depending on the channel. doAction runs
    // neither, since it accepts only kOffered.
    return SdkChannel::isChannel1614() ? kNotOffered : kInert;
}

template <>
uint8_t ItemDetail::stateOf<ItemAction::kSellToNpc>() {
    return offeredIf(has(item, PropItemDisplay::kFlagSellable));
}

template <>
uint8_t ItemDetail::stateOf<ItemAction::kBuyFromNpc>() {
    // Checked in order: no record offers the action, price kind 3 withdraws it unless hideNote is
    // set, and kind 4 depends on the special price being active. Kind 3 with hideNote set, like
    // any remaining kind, is offered.
    if (detail == nullptr) return kOffered;
    if (detail->priceKind == 3 && !detail->tokenPrice.hideNote) return kNotOffered;
    if (detail->priceKind != kPriceKindSpecial) return kOffered;
    return offeredIf(detail->specialPrice.active);
}

template <>
uint8_t ItemDetail::stateOf<ItemAction::kDepotStore>() {
    const uint8_t kind = item != nullptr ? item->kind : 0;
    // Kind 5 is made inert rather than withdrawn. Without an item the kind is 0, so the action is
    // offered.
    return kind == 5 ? kInert : kOffered;
}

template <>
uint8_t ItemDetail::stateOf<ItemAction::kQuickSlot>() {
    const uint8_t kind = item != nullptr ? item->kind : 0;
    return offeredIf(kind == 2 || kind == 17);
}

template <>
uint8_t ItemDetail::stateOf<ItemAction::kCompose>() {
    return offeredIf(has(item, PropItemDisplay::kFlagComposable));
}

template <>
uint8_t ItemDetail::stateOf<ItemAction::kDecompose>() {
    return offeredIf(has(item, PropItemDisplay::kFlagDecomposable));
}

template <>
uint8_t ItemDetail::stateOf<ItemAction::kFashionCompose>() {
    return offeredIf(detail != nullptr && (detail->flags & kDetailFashionComposable) != 0);
}

template <>
uint8_t ItemDetail::stateOf<ItemAction::kFashionRenew>() {
    return offeredIf(detail != nullptr && (detail->flags & kDetailFashionRenewable) != 0);
}

template <>
uint8_t ItemDetail::stateOf<ItemAction::kEngrave>() {
    const bool hasItem = item != nullptr;
    const uint8_t kind = item != nullptr ? item->kind : 0;
    return offeredIf(hasItem && has(item, PropItemDisplay::kFlagEngravable) && kind == kKindEquipment);
}

template <>
uint8_t ItemDetail::stateOf<ItemAction::kGemConvert>() {
    return offeredByFlag(item, PropItemDisplay::kFlagConvertible);
}

template <>
uint8_t ItemDetail::stateOf<ItemAction::kResolve>() {
    return offeredByFlag(item, PropItemDisplay::kFlagResolvable);
}

template <>
uint8_t ItemDetail::stateOf<ItemAction::kGemExchange>() {
    return offeredByFlag(item, PropItemDisplay::kFlagExchangeable);
}

template <>
uint8_t ItemDetail::stateOf<ItemAction::kIntimacy>() {
    return offeredByFlag(item, PropItemDisplay::kFlagIntimacy);
}

template <>
uint8_t ItemDetail::stateOf<ItemAction::kComposeTarget>() {
    const bool hasItem = item != nullptr;
    // The flag works in reverse here: carrying it withdraws the action.
    return !hasItem ? kOffered : offeredIf(!has(item, PropItemDisplay::kFlagNoComposeTarget));
}

template <>
uint8_t ItemDetail::stateOf<ItemAction::kEnterDungeon>() {
    // An id object may exist and still be empty; both a missing and an empty one count as not
    // owning the item.
    const bool ownedUidSet = ownedUid && !ownedUid->isEmpty();
    // Entering is offered only while the item is not owned and a dungeon is named. The two actions
    // on the owned item, kComposeOwned and kPutOnOwned, need the opposite, so they never appear
    // together with this one.
    return offeredIf(!(ownedUidSet || dungeonType == kNoDungeon));
}

template <>
uint8_t ItemDetail::stateOf<ItemAction::kComposeOwned>() {
    const bool ownedUidSet = ownedUid && !ownedUid->isEmpty();
    if (!ownedUidSet) return kNotOffered;
    return offeredIf(detail != nullptr && (detail->flags & kDetailComposable) != 0);
}

template <>
uint8_t ItemDetail::stateOf<ItemAction::kPutOnOwned>() {
    const bool ownedUidSet = ownedUid && !ownedUid->isEmpty();
    // Slot 0 is taken as no slot, so an owned item recorded there cannot be put on from here.
    return !ownedUidSet ? kNotOffered : offeredIf(ownedSlot != 0);
}

// Rows are found by position alone, so each must stand at the index equal to its id; a row
// inserted in the middle would shift all later actions. The array's size is fixed, so a missing
// row would leave null member pointers at the end. Several rows borrow another action's handler,
// such as ids 6 to 8, 36 and 38, or 44 and 51, but keep their own state rule. A specialisation has
// to be declared before the table names it.
const ItemDetail::ActionEntry* ItemDetail::actionEntry(int id) {
    // By id: the action, its handler, its state rule, its label image in
    // "dongtai" (-1: art of its own) and its own button.
    static const ActionEntry kTable[kLastAction + 1] = {
        {ItemAction::kTakeOff, &ItemDetail::act<ItemAction::kTakeOff>, &ItemDetail::alwaysOffered, 42, ""},
        {ItemAction::kPutOn, &ItemDetail::act<ItemAction::kPutOn>, &ItemDetail::stateOf<ItemAction::kPutOn>, 6, ""},
        {ItemAction::kEnhance, &ItemDetail::act<ItemAction::kEnhance>, &ItemDetail::stateOf<ItemAction::kEnhance>, 7, ""},
        {ItemAction::kDiscard, &ItemDetail::act<ItemAction::kDiscard>, &ItemDetail::stateOf<ItemAction::kDiscard>, -1, "but2"},
        {ItemAction::kGemCompose, &ItemDetail::act<ItemAction::kGemCompose>, &ItemDetail::stateOf<ItemAction::kGemCompose>, 8, ""},
        {ItemAction::kUse, &ItemDetail::act<ItemAction::kUse>, &ItemDetail::stateOf<ItemAction::kUse>, 43, ""},
        {ItemAction::kShopTabThree, &ItemDetail::act<ItemAction::kShopTabThree>, &ItemDetail::stateOf<ItemAction::kShopTabThree>, -1, "but4"},
        {ItemAction::kShopTabOne, &ItemDetail::act<ItemAction::kShopTabThree>, &ItemDetail::stateOf<ItemAction::kShopTabOne>, -1, "but4"},
        {ItemAction::kShopTabTwo, &ItemDetail::act<ItemAction::kShopTabThree>, &ItemDetail::stateOf<ItemAction::kShopTabTwo>, -1, "but5"},
        {ItemAction::kShopChoice, &ItemDetail::act<ItemAction::kShopChoice>, &ItemDetail::stateOf<ItemAction::kShopChoice>, -1, "but6"},
        {ItemAction::kBuy, &ItemDetail::act<ItemAction::kBuy>, &ItemDetail::alwaysOffered, 1, ""},
        {ItemAction::kGift, &ItemDetail::act<ItemAction::kGift>, &ItemDetail::stateOf<ItemAction::kGift>, 92, ""},
        {ItemAction::kMailAttach, &ItemDetail::act<ItemAction::kMailAttach>, &ItemDetail::stateOf<ItemAction::kMailAttach>, 54, ""},
        {ItemAction::kMailDetach, &ItemDetail::act<ItemAction::kMailDetach>, &ItemDetail::alwaysOffered, 55, ""},
        {ItemAction::kMarketBuy, &ItemDetail::act<ItemAction::kMarketBuy>, &ItemDetail::alwaysOffered, 1, ""},
        {ItemAction::kSellToNpc, &ItemDetail::act<ItemAction::kSellToNpc>, &ItemDetail::stateOf<ItemAction::kSellToNpc>, 40, ""},
        {ItemAction::kClose, &ItemDetail::act<ItemAction::kClose>, &ItemDetail::alwaysOffered, 0, ""},
        {ItemAction::kChatLink, &ItemDetail::act<ItemAction::kChatLink>, &ItemDetail::alwaysOffered, 56, ""},
        {ItemAction::kBuyFromNpc, &ItemDetail::act<ItemAction::kBuyFromNpc>, &ItemDetail::stateOf<ItemAction::kBuyFromNpc>, 1, ""},
        {ItemAction::kMarketPick, &ItemDetail::act<ItemAction::kMarketPick>, &ItemDetail::alwaysOffered, 46, ""},
        {ItemAction::kMarketTell, &ItemDetail::act<ItemAction::kMarketTell>, &ItemDetail::alwaysOffered, -1, "but7"},
        {ItemAction::kMarketWithdraw, &ItemDetail::act<ItemAction::kMarketWithdraw>, &ItemDetail::alwaysOffered, 57, ""},
        {ItemAction::kAuctionSelect, &ItemDetail::act<ItemAction::kAuctionSelect>, &ItemDetail::alwaysOffered, 58, ""},
        {ItemAction::kCancelOrder, &ItemDetail::act<ItemAction::kCancelOrder>, &ItemDetail::alwaysOffered, 59, ""},
        {ItemAction::kSupplyDeliver, &ItemDetail::act<ItemAction::kSupplyDeliver>, &ItemDetail::alwaysOffered, 51, ""},
        {ItemAction::kSupplyCount, &ItemDetail::act<ItemAction::kSupplyCount>, &ItemDetail::alwaysOffered, 60, ""},
        {ItemAction::kMarketSearch, &ItemDetail::act<ItemAction::kMarketSearch>, &ItemDetail::alwaysOffered, 61, ""},
        {ItemAction::kSupplyPublish, &ItemDetail::act<ItemAction::kSupplyPublish>, &ItemDetail::alwaysOffered, 62, ""},
        {ItemAction::kDepotTake, &ItemDetail::act<ItemAction::kDepotTake>, &ItemDetail::alwaysOffered, 44, ""},
        {ItemAction::kDepotStore, &ItemDetail::act<ItemAction::kDepotStore>, &ItemDetail::stateOf<ItemAction::kDepotStore>, 45, ""},
        {ItemAction::kQuickSlot, &ItemDetail::act<ItemAction::kQuickSlot>, &ItemDetail::stateOf<ItemAction::kQuickSlot>, 41, ""},
        {ItemAction::kInlay, &ItemDetail::act<ItemAction::kInlay>, &ItemDetail::alwaysOffered, 47, ""},
        {ItemAction::kDismount, &ItemDetail::act<ItemAction::kDismount>, &ItemDetail::alwaysOffered, 48, ""},
        {ItemAction::kUnsocket, &ItemDetail::act<ItemAction::kUnsocket>, &ItemDetail::alwaysOffered, 49, ""},
        {ItemAction::kCompose, &ItemDetail::act<ItemAction::kCompose>, &ItemDetail::stateOf<ItemAction::kCompose>, 8, ""},
        {ItemAction::kSeedPlant, &ItemDetail::act<ItemAction::kSeedPlant>, &ItemDetail::alwaysOffered, 91, ""},
        {ItemAction::kConfirm, &ItemDetail::act<ItemAction::kConfirm>, &ItemDetail::alwaysOffered, 53, ""},
        {ItemAction::kDecompose, &ItemDetail::act<ItemAction::kDecompose>, &ItemDetail::stateOf<ItemAction::kDecompose>, -1, "but3"},
        {ItemAction::kConfirmChosen, &ItemDetail::act<ItemAction::kConfirm>, &ItemDetail::alwaysOffered, 53, ""},
        {ItemAction::kRoleBag, &ItemDetail::act<ItemAction::kRoleBag>, &ItemDetail::alwaysOffered, 95, ""},
        {ItemAction::kSeedSecond, &ItemDetail::act<ItemAction::kSeedPlant>, &ItemDetail::alwaysOffered, 102, ""},
        {ItemAction::kFashionCompose, &ItemDetail::act<ItemAction::kFashionCompose>, &ItemDetail::stateOf<ItemAction::kFashionCompose>, 8, ""},
        {ItemAction::kFashionRenew, &ItemDetail::act<ItemAction::kFashionRenew>, &ItemDetail::stateOf<ItemAction::kFashionRenew>, 106, ""},
        {ItemAction::kEngrave, &ItemDetail::act<ItemAction::kEngrave>, &ItemDetail::stateOf<ItemAction::kEngrave>, -1, "but8"},
        {ItemAction::kGemConvert, &ItemDetail::act<ItemAction::kGemConvert>, &ItemDetail::stateOf<ItemAction::kGemConvert>, 131, ""},
        {ItemAction::kResolve, &ItemDetail::act<ItemAction::kResolve>, &ItemDetail::stateOf<ItemAction::kResolve>, 161, ""},
        {ItemAction::kGemTarget, &ItemDetail::act<ItemAction::kGemTarget>, &ItemDetail::alwaysOffered, 53, ""},
        {ItemAction::kComposeTarget, &ItemDetail::act<ItemAction::kComposeTarget>, &ItemDetail::stateOf<ItemAction::kComposeTarget>, -1, "but9"},
        {ItemAction::kEnterDungeon, &ItemDetail::act<ItemAction::kEnterDungeon>, &ItemDetail::stateOf<ItemAction::kEnterDungeon>, 163, ""},
        {ItemAction::kComposeOwned, &ItemDetail::act<ItemAction::kCompose>, &ItemDetail::stateOf<ItemAction::kComposeOwned>, 8, ""},
        {ItemAction::kPutOnOwned, &ItemDetail::act<ItemAction::kPutOnOwned>, &ItemDetail::stateOf<ItemAction::kPutOnOwned>, 6, ""},
        {ItemAction::kGemExchange, &ItemDetail::act<ItemAction::kGemConvert>, &ItemDetail::stateOf<ItemAction::kGemExchange>, -1, "but10"},
        {ItemAction::kIntimacy, &ItemDetail::act<ItemAction::kIntimacy>, &ItemDetail::stateOf<ItemAction::kIntimacy>, 43, ""},
    };
    // Both ends are checked, so a null result means the id is not in the table.
    return id >= 0 && id <= kLastAction ? &kTable[id] : nullptr;
}


uint8_t ItemDetail::getActionState(int id) {
    const ActionEntry* entry = actionEntry(id);
    // Unknown ids count as offered on purpose of the flow in doAction: they pass its first test
    // and reach the notice or the log entry there.
    return entry != nullptr ? (this->*entry->state)() : kOffered;
}

// The tag is the action's id and comes back in onNumInput, where it tells apart the keypads one
// source can open. A popup that is on no stack uses the HUD stack.
void ItemDetail::openKeypad(int tag, int maximum, int preset, bool presetGiven) {
    NumInput* keypad = NumInput::create(this, tag, maximum, 1);
    if (keypad == nullptr) return;
    if (presetGiven) keypad->setValue(preset);
    MenuManage* stack = getMenuManage() != nullptr ? getMenuManage() : items::hudStack();
    if (stack != nullptr) stack->addMenu(keypad, 0);
}

// ok and cancel are command names that return through actionPerformed, and okValue is the number
// that comes with ok. The names back and cancel have no branch there, so they reach only the
// detail listener.
void ItemDetail::confirmBox(const std::string& ok, const std::string& cancel, const std::string& text, int priority,
                            int okValue, bool userData) {
    PopUpUI* box = PopUpNode::addPopUp(items::popUpNode(), ok, cancel, text, this, priority, 0, okValue, 0, false,
                                       0xFFFFFF);
    if (box != nullptr && userData) box->setOwnerKey(reinterpret_cast<intptr_t>(this));
}

void ItemDetail::openLinked(ItemDetail* next) {
    MenuManage* stack = getMenuManage() != nullptr ? getMenuManage() : items::hudStack();
    // Tested before anything is hidden; otherwise a failed creation would leave the player without
    // a visible popup.
    if (next == nullptr || stack == nullptr) return;
    stack->setCurrentMenuVisible(false);
    stack->addMenu(next, 0);
}

void ItemDetail::doAction(int id) {
    // The state is checked again at the moment of the tap, so handlers may rely on what their rule
    // guarantees. An inert or withdrawn action ends here silently.
    if (getActionState(id) != kOffered) return;
    // An id above the table gets a notice for the player, while a negative one is only logged.
    if (id > kLastAction) {
        notice::red(0, 72);
        return;
    }
    if (id < 0) {
        sg2d::SGLogWarning("ItemDetail: no action %d", id);
        return;
    }
    // Stands in for each missing id. It has to outlive the handler's run because the inputs refer
    // to it rather than copying it.
    const UnitId none;
    const UnitId& uid = itemUid() != nullptr ? *itemUid() : none;
    const uint16_t slot = item != nullptr ? item->slot : 0;
    const int count = item != nullptr ? int(item->count) : 0;
    const UnitId& npc = npcUid ? *npcUid : none;
    const UnitId& order = orderId ? *orderId : none;
    // Without an item the template id comes from goodsId, so market actions also work from a
    // template.
    const uint32_t templateId = item != nullptr ? item->templateId : goodsId;
    MenuManage* ownStack = getMenuManage() != nullptr ? getMenuManage() : items::hudStack();
    const ActionInputs in{id, uid, slot, count, npc, order, templateId, ownStack};
    (this->*actionEntry(id)->run)(in);
}

void ItemDetail::confirmDiscard(int n) {
    // The count is left out for n = 0, the single item case. For n = 5 the text is 5 followed by
    // text 0/85.
    const std::string countText = n > 0 ? qv::formatPlaceholders("{0%d}{1%s}", n, items::text(0, 85)) : "";
    const std::string plain = item != nullptr ? item->name : (detail != nullptr ? detail->name : "");
    // Escaped before it is placed into a text that carries markup, so characters in a name cannot
    // act as tags. The level prefix is added afterwards.
    std::string name = qv::escapeMarkup(plain);
    if (const int level = enhancementLevel(); level != 0) {
        name = qv::formatPlaceholders("+{0%d} {1%s}", level, name);
    }
    const std::string colour = "color=\"" + items::qualityColour(item != nullptr ? item->quality : 0) + "\"";
    std::string text;
    // The argument order differs between the texts: group B takes colour, name and then count,
    // with a separate text when there is no count, while the other text takes the count first and
    // receives an empty one for a single item.
    if (SdkChannel::isTwGroupB()) {
        text = n < 1 ? qv::formatPlaceholders(items::text(6, 313), colour, name)
                     : qv::formatPlaceholders(items::text(6, 312), colour, name, countText);
    } else {
        text = qv::formatPlaceholders(items::text(6, 81), countText, colour, name);
    }
    // The box's value is the number that will be discarded, so a call with 0 still discards one.
    confirmBox("discard", "back", text, 0, std::max(n, 1));
}

void ItemDetail::doDiscard(int n) {
    sg2d::SGLogDebug("ItemDetailActions: doDiscard=%d", n);
    const UnitId none;
    const uint16_t slot = item != nullptr ? item->slot : 0;
    notice::startWaiting();
    // The source is tested before fashion, so anything discarded under source 10 goes through the
    // depot message with the NPC's id, even if it is fashion. The other two requests need no NPC.
    if (source == 10) {
        SendHandler::sendDepot2905(npcUid ? *npcUid : none, slot, itemUid() != nullptr ? *itemUid() : none,
                                   uint16_t(n));
    } else if (fashion != 0) {
        FashionPacksackPropDiscardRequest request(slot, itemUid(), uint16_t(n));
        SendHandler::sendRequest(&request);
    } else {
        PacksackPropDiscardRequest request(slot, itemUid(), uint16_t(n));
        SendHandler::sendRequest(&request);
    }
}

void ItemDetail::sendItemUse(const UnitId* uid, const UnitId* target, uint8_t confirmed) {
    // The popup expects a text reply to each use, whether it is the first request or the confirmed
    // one.
    expect(msg::kRoleTextReply);
    ItemUseRequest request(uid, target, confirmed);
    SendHandler::sendRequest(&request);
    notice::startWaiting();
}

void ItemDetail::buyFromNpc(int n) {
    notice::startWaiting();
    listen(msg::shop::kBought);
    // Template goods have no id of their own, so one is made from the template id. It is a local
    // because the request is given its address and must find it alive until it has been sent.
    const UnitId made(item != nullptr ? item->templateId : 0);
    const UnitId* goods = ownedGoods != 0 ? itemUid() : &made;
    NpcBuyRequest request(npcUid.get(), goods, uint16_t(n));
    SendHandler::sendRequest(&request);
}

// Store moves go through the warehouse window below the popup, whichever
// NPC the popup itself was opened with; without one nothing is sent.
const UnitId* ItemDetail::depotNpc() const {
    const auto* depot = dynamic_cast<const DepotWindow*>(getPreviousMenu());
    return depot != nullptr ? depot->getNpcId() : nullptr;
}

void ItemDetail::depotStore(int n) {
    const UnitId* npc = depotNpc();
    // Returning before the wait begins means a missing warehouse leaves only a log entry and no
    // pending wait.
    if (npc == nullptr) {
        sg2d::SGLogWarning("ItemDetail: no depot to store in");
        return;
    }
    SendHandler::sendDepot2909(*npc, item != nullptr ? item->slot : 0,
                               itemUid() != nullptr ? *itemUid() : UnitId(), uint16_t(n));
    notice::startWaiting();
}

void ItemDetail::depotTake(int n) {
    const UnitId* npc = depotNpc();
    // Same order as in depotStore: no warehouse, no request and no wait.
    if (npc == nullptr) {
        sg2d::SGLogWarning("ItemDetail: no depot to take from");
        return;
    }
    SendHandler::sendDepot290B(*npc, item != nullptr ? item->slot : 0,
                               itemUid() != nullptr ? *itemUid() : UnitId(), uint16_t(n));
    notice::startWaiting();
}

void ItemDetail::checkComposeNeed() {
    if (detail == nullptr || !detail->composeBlock) return;
    const auto& block = *detail->composeBlock;
    // Composing may go on when no main material is needed or when at least one candidate exists.
    // The notice has to be given here, because composeEquip returns silently on an empty candidate
    // list.
    if (!block.hasMainMaterial || !block.candidates.empty()) {
        composeEquip();
    } else {
        notice::red(6, 123);
    }
}

void ItemDetail::composeEquip() {
    if (detail == nullptr || !detail->composeBlock) return;
    const auto& block = *detail->composeBlock;
    // A null material with location 1 is the form used for recipes that need no main material.
    if (!block.hasMainMaterial) {
        sendComposeWith(nullptr, 1);
        return;
    }
    if (block.candidates.empty()) return;
    if (block.candidates.size() >= 2) {
        // Cleared before the chooser opens, as is also done before a linked item's popup is
        // opened.
        acceptsDetail = false;
        MenuController* window = items::openWindow(getMenuManage() != nullptr ? getMenuManage() : items::hudStack(),
                                                   items::kEquipComposition, {});
        if (auto* child = dynamic_cast<ItemDetailChild*>(window)) child->takePopup(this);
        return;
    }
    const auto& c = block.candidates.front();
    // With exactly one candidate the cost of freeing its gems decides. Below 1, the candidate is
    // used directly or after the box cegem if confirmNeeded is set; from 1 upward, the box gemfree
    // shows the cost, so 500 appears as 500 after the image. That box leads to sendGemFree, not to
    // composing.
    if (c.gemFreeCost < 1) {
        if (c.confirmNeeded) {
            confirmBox("cegem", "back", items::text(6, 124), 0);
        } else {
            sendComposeWith(c.uid.get(), c.location);
        }
    } else {
        confirmBox("gemfree", "back",
                   qv::formatPlaceholders(items::text(6, 206), "<f img=\"txtimg/jb.png\">.</f>",
                                          qv::formatPlaceholders("<f color=\"ffffffff\">{0%d}</f>",
                                                                 int(c.gemFreeCost))),
                   0);
    }
}

void ItemDetail::sendComposeWith(const UnitId* material, uint8_t location) {
    const UnitId none;
    // Under source 27 the item to compose is the owned one, not the item the popup shows.
    const UnitId* target = source == 27 ? ownedUid.get() : itemUid();
    SendHandler::sendCompose5F06(target != nullptr ? *target : none, material, location);
    notice::startWaiting();
    listen(msg::items::kComposed);
}

void ItemDetail::sendGemFree(const UnitId& material, uint8_t location) {
    // A worn equipment's popup does not hear msg::items::kGemsFreed from its creation.
    listen(msg::items::kGemsFreed);
    expect(msg::items::kGemsFreed);
    SendHandler::sendGemUnmount(material, location);
    notice::startWaiting();
}

void ItemDetail::actionPerformed(ui::UIComponent*, ui::ActionEvent* event) {
    ui::Action* action = event != nullptr ? event->getAction() : nullptr;
    if (action == nullptr) return;
    // Command and value are copied out first, so the listener at the end receives them unchanged
    // whatever the branch did.
    const std::string command = action->getCommand();
    const int value = action->getValue();
    const UnitId none;
    const UnitId& uid = itemUid() != nullptr ? *itemUid() : none;
    const auto* block = detail != nullptr ? detail->composeBlock.get() : nullptr;
    // The boxes cegem and gemfree are opened only for a single candidate, so the first one is the
    // one meant. It is looked up again now, and their branches do nothing if the record no longer
    // offers any.
    const auto* first = block != nullptr && !block->candidates.empty() ? &block->candidates.front() : nullptr;
    if (command == "close") {
        close();
    } else if (command == "menu") {
        // Here the value is the action id, so menu taps go through the state check in doAction.
        doAction(value);
    } else if (command == "useitemok") {
        // The confirmed repeat uses the ids saved with the question instead of the item now shown.
        sendItemUse(savedUid.get(), savedTargetUid.get(), 1);
    } else if (command == "discard") {
        // The value is the count that confirmDiscard stored in the box, at least 1.
        doDiscard(value);
    } else if (command == "decompose") {
        notice::startWaiting();
        items::playSound("decompose");
        SendHandler::sendCompose5F08(uid);
    } else if (command == "modifySex_ok") {
        // The same request as the direct path of kUse, delayed until the player has agreed.
        sendItemUse(itemUid(), g_userData != nullptr ? g_userData->getOwnUnitId() : nullptr, 0);
    } else if (command == "dismount" || command == "perfectDismount") {
        notice::startWaiting();
        // Both removals name the same equipment and socket and differ only in the message sent.
        if (command == "dismount") {
            SendHandler::sendInlay5806(equipLocation, savedUid ? *savedUid : none, uint8_t(socket));
        } else {
            SendHandler::sendInlay5808(equipLocation, savedUid ? *savedUid : none, uint8_t(socket));
        }
    } else if (command == "composeequip") {
        composeEquip();
    } else if (command == "cegem") {
        if (first != nullptr) sendComposeWith(first->uid.get(), first->location);
    } else if (command == "cmtarget") {
        if (block != nullptr) openLinked(createWithGemDetail(block->targetTemplateId));
    } else if (command == "cmneed") {
        if (block != nullptr && block->hasMainMaterial) {
            const uint32_t id = block->mainMaterial.templateId;
            // The compose material popup is used only under source 27 when no candidate is at
            // hand; in other cases the plain detail of the main material opens.
            openLinked(!block->candidates.empty() || source != 27 ? createWithGemDetail(id)
                                                                  : createForComposeMaterial(id));
        }
    } else if (command == "cmneedm") {
        // The value is an index into the extra materials. The negative test has to come before the
        // cast, which would turn -1 into a huge number.
        if (block != nullptr && value >= 0 && size_t(value) < block->materials.size()) {
            openLinked(createWithGemDetail(block->materials[size_t(value)].templateId));
        }
    } else if (command == "buyconfirm") {
        notice::startWaiting();
        listen(msg::items::kShopBought);
        // Orders buyCount, stored when the price was asked for, because the command itself does
        // not carry the number.
        SendHandler::sendShopBuy(goodsValue, buyCount);
    } else if (command == "gemfree") {
        // sendGemFree takes a reference, so the candidate's id must exist before it is followed.
        if (first != nullptr && first->uid) sendGemFree(*first->uid, first->location);
    } else if (command == "cancelOrder") {
        notice::startWaiting();
        SendHandler::sendMarket401A(npcUid ? *npcUid : none, orderId ? *orderId : none);
    } else if (command == "tspitem" || command == "ttspitem") {
        acceptsDetail = false;
        ItemDetail* next = createWithGemDetail(uint32_t(value));
        // Set before the popup is added to the stack, so that it is already marked when it is
        // shown.
        if (command == "ttspitem") next->openedFromLink = 1;
        openLinked(next);
    } else if (command == "renew") {
        // The same place codes as in the question sent by kFashionRenew, 3 for the bag and 2
        // otherwise.
        SendHandler::sendCompose5F0E(uid, inBag != 0 ? 3 : 2);
        notice::startWaiting();
    } else if (command == "resolveSure") {
        SendHandler::sendCompose5F26(uid);
        notice::startWaiting();
    } else if (command == "resolveCancel") {
        close();
    } else if (command == "sale_my_self") {
        if (SdkChannel::isTwGroupB()) {
            // The number comes from saleCount, stored by onNumInput when it opened the box.
            ui::sendWaited(NpcSaleRequest(npcUid.get(), itemUid(), saleCount));
        }
    } else if (command == "gold_buy_sure") {
        if (SdkChannel::isTwGroupB()) buyFromNpc(int(goldBuyCount));
    }
    // Reached after every command that came with an action, including those without a branch
    // above, so the listener also learns of the cancel buttons.
    if (detailListener != nullptr) detailListener->onItemDetailAction(command, value);
}

void ItemDetail::onNumInput(int value, int tag) {
    // Zero or less means nothing was chosen, so no request is sent whichever source asked.
    if (value <= 0) {
        if (!isPopup) close();
        return;
    }
    const UnitId none;
    const std::string name = qv::escapeMarkup(item != nullptr ? item->name : (detail != nullptr ? detail->name : ""));
    // The source decides what the number is for; where one source can open two keypads, the tag
    // separates them, with 3 standing for kDiscard.
    switch (source) {
        case 2:
            if (tag == 3) confirmDiscard(value);
            break;
        case 4: {
            MailAttachHook& hook = MailAttachHook::get();
            // The number goes to the same hook as the direct path of kMailAttach. A refusal is
            // logged, and the window closes in both cases.
            if (hook.attach == nullptr || item == nullptr || !hook.attach(item, value)) {
                sg2d::SGLogWarning("ItemDetail: no mail window to take the item");
            }
            close();
            break;
        }
        case 6:
            // Bought at once when the record names a nonzero price kind or the channel is outside
            // group B. Otherwise the total is shown first, and the count waits in goldBuyCount for
            // the command gold_buy_sure.
            if ((detail != nullptr && detail->priceKind != 0) ||
                !SdkChannel::isTwGroupB()) {
                buyFromNpc(value);
            } else {
                goldBuyCount = uint32_t(value);
                // 64 bits: a large count times a large price must not wrap.
                const long long total = static_cast<long long>(value) * static_cast<long long>(unitPrice);
                confirmBox("gold_buy_sure", "cancel", qv::formatPlaceholders(items::text(6, 314), name, value, total),
                           1);
            }
            break;
        case 7:
            if (SdkChannel::isTwGroupB()) {
                saleCount = uint16_t(value);
                // One factor is widened before multiplying, so the total is computed in 64 bits:
                // 50000 pieces at 100000 make 5000000000, which 32 bits could not hold. Without an
                // item the price is 0.
                const long long total = static_cast<long long>(value) * (item != nullptr ? item->unitPrice : 0);
                confirmBox("sale_my_self", "cancel",
                           qv::formatPlaceholders("{0%s}{1%d}{2%s}{3%d}{4%s}", name, value, items::text(6, 310),
                                                  total, items::text(6, 311)),
                           0);
            } else {
                ui::sendWaited(NpcSaleRequest(npcUid.get(), itemUid(), uint16_t(value)));
            }
            break;
        case 10:
            if (tag == 3) {
                confirmDiscard(value);
            } else {
                depotTake(value);
            }
            break;
        // The number itself is not passed on: any positive entry closes the popup and reports 0,
        // as kAuctionSelect does.
        case 12: {
            ItemMarketListener* listener = marketListener;
            requestClose();
            if (listener != nullptr) listener->onMarketItemAction(0);
            break;
        }
        case 16:
            notice::startWaiting();
            listen(msg::items::kSupplyDone);
            // Here the second id is the supply order's own and the template id is 0, since the
            // order already says what is delivered.
            SendHandler::sendMarket401C(npcUid ? *npcUid : none, 1,
                                        supplyOrder && supplyOrder->uid ? *supplyOrder->uid : none, 0,
                                        uint32_t(value));
            break;
        case 17:
            notice::startWaiting();
            listen(msg::items::kSupplyCountReply);
            expect(msg::items::kSupplyCountReply);
            SendHandler::sendMarket401C(npcUid ? *npcUid : none, 2, npcUid ? *npcUid : none,
                                        item != nullptr ? item->templateId : goodsId, uint32_t(value));
            // Remembered for kSupplyPublish, which sends this number later with the third form of
            // the message.
            supplyCount = uint32_t(value);
            break;
        case 19:
            if (tag == 3) {
                confirmDiscard(value);
            } else {
                depotStore(value);
            }
            break;
        default:
            // Tag 10 is kBuy. The count is stored before asking for the price because the command
            // buyconfirm orders buyCount; other tags are ignored here.
            if (tag == 10) {
                notice::startWaiting();
                buyCount = uint16_t(value);
                listen(msg::items::kShopPriceQuestion);
                expect(msg::items::kShopPriceQuestion);
                SendHandler::sendShopBuyWithGold(goodsValue, uint16_t(value));
            }
            break;
    }
}

}  // namespace quorvel
