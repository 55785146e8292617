// The popup's object: construction, the creation operations (what each
// sends, listens to and keeps), closing, destruction and the operations
// other screens call on an open popup.
#include "game/features/items/ItemDetail.h"

#include <algorithm>
#include <utility>

#include "engine/platform/SGCommon.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/AuctionReplies.h"
#include "game/net/GemMessages.h"
#include "game/net/ItemDetailMessages.h"
#include "game/net/ItemRequests.h"
#include "game/net/MessageTypes.h"
#include "game/net/NpcShopMessages.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/SendHandler.h"
#include "game/net/UnitId.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/NumInput.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UIVisibleScreen.h"

namespace quorvel {

namespace {

// Every popup hears these, in this order.
constexpr uint16_t kCommonReplies[] = {
    msg::items::kPutOnReply,
    msg::items::kFashionPutOnReply,
    msg::items::kTakeOffReply,
    msg::shop::kSold,
    msg::shop::kBought,
    msg::items::kDiscarded,
    msg::items::kFashionDiscarded,
    msg::kRoleTextReply,
    msg::items::kDepotStored,
    msg::items::kDepotTaken,
    msg::items::kQuickSlotSet,
    msg::items::kDepotDiscarded,
    msg::items::kMarketGoodsDetailReply,
    msg::items::kOrderCancelled,
    msg::items::kOrderPublished,
    msg::items::kActivityRewardDetailReply,
    msg::items::kRouletteDetailReply,
    msg::items::kQuickSlotMoved,
    msg::items::kRewardDetailReply,
    msg::items::kRenewQuestion,
    msg::items::kRenewed,
    msg::items::kWishDetailReply,
    msg::items::kResolveQuestion,
    msg::items::kResolved,
    msg::items::kSeedDetailReply,
    msg::items::kIntimacyReply,
};

// The source number a popup is created with also steers its later behaviour: refreshItem compares
// it with kSourceBag, and several creators pick their query by it.
constexpr int kSourceBag = 2;
constexpr int kSourceComposeEquip = 24;
constexpr int kSourceWorld = 25;
constexpr int kSourceCompose = 27;
// Detail kinds for which shouldCloseOnChange answers true even when no number input sits above the
// popup.
constexpr uint8_t kDetailKindCloseA = 2;
constexpr uint8_t kDetailKindCloseB = 3;

// Gives the popup its own copy, so the caller's id may go away after the creation call. Null stays
// null, which lets members such as npcUid mean "not set".
std::unique_ptr<UnitId> copyOf(const UnitId* id) { return id != nullptr ? std::make_unique<UnitId>(*id) : nullptr; }

UnitId templateUnit(uint32_t templateId) { return UnitId(templateId); }

}  // namespace

// Registers the common replies before any creator sends its query. Creators whose answer is in
// that list can therefore pass 0 as their reply type.
ItemDetail::ItemDetail() {
    setMenuType(kMenuType);
    for (uint16_t type : kCommonReplies) listen(type);
    // One-shot timer that drops touchGuard through clearTouchGuard.
    scheduleOnce(schedule_selector(ItemDetail::clearTouchGuard), kTouchGuardSeconds);
}

// The popup is returned autoreleased, so whoever creates it must add it to a parent or retain it
// before the pool is drained.
ItemDetail* ItemDetail::make() {
    ItemDetail* popup = new ItemDetail();
    popup->autorelease();
    return popup;
}

ItemDetail* ItemDetail::create() { return make(); }

// Popups and the waiting notice that point back at this object are dealt with first, while its
// members are still intact. The held records go next, and the message registrations last.
ItemDetail::~ItemDetail() {
    // The cast matters: with several base classes the ActionListener part can have a different
    // address from the object itself. The next call passes the address of the ItemDetail, so user
    // data must be made from that same pointer type to match.
    PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    PopUpNode::closePopUpsByUserData(reinterpret_cast<intptr_t>(this));
    if (TopMessage* top = TopMessage::getInstance()) {
        top->clearWaitingListener(this);
        top->stopWaiting();
    }
    setDetail(nullptr);
    SG_SAFE_RELEASE(item);
    SG_SAFE_RELEASE(frameItem);
    // Covers all types at once, so the listened list need not be walked here.
    SendHandler::removeListenerFromAll(this);
}

void ItemDetail::listen(uint16_t type) {
    // One registration per type. This lets creators and refreshItem ask for a type again without
    // checking whether the constructor or an earlier refresh already added it.
    if (std::find(listened.begin(), listened.end(), type) != listened.end()) return;
    listened.push_back(type);
    SendHandler::addListener(type, this);
}

void ItemDetail::unlisten(uint16_t type) {
    // The list and SendHandler are updated together; if the type stayed in the list, a later
    // listen for it would return early and register nothing.
    listened.erase(std::remove(listened.begin(), listened.end(), type), listened.end());
    SendHandler::removeListener(type, this);
}

void ItemDetail::clearTouchGuard(float) { touchGuard = false; }

// Takes a reference on the record and derives the uid that isShowingItem and closeIfShowing
// compare. A null record clears the item.
void ItemDetail::keepItem(PropItemDisplay* record) {
    if (record != item) {
        // The new record is retained before the old one is released, in case the old one holds the
        // last reference to it.
        SG_SAFE_RETAIN(record);
        SG_SAFE_RELEASE(item);
        item = record;
    }
    // Runs even when the pointer is unchanged, since the same record may have received another
    // unit id. No record or no id gives 0.
    itemUidValue = record != nullptr && record->unitId ? record->unitId->toU64() : 0;
}

// Same retain-then-release order as keepItem. Passing null drops the held detail, which is how the
// destructor uses it.
void ItemDetail::setDetail(PropItemDetailInfoReponse* next) {
    if (next == detail) return;
    SG_SAFE_RETAIN(next);
    SG_SAFE_RELEASE(detail);
    detail = next;
}

// The pointer is borrowed from the held record and is good until keepItem replaces that record or
// the popup is destroyed.
const UnitId* ItemDetail::itemUid() const { return item != nullptr ? item->unitId.get() : nullptr; }

// Common start for popups that must wait for an answer: the window is set up but stays hidden
// while the waiting notice runs.
void ItemDetail::init(int src) {
    setupWindow(true, ui::getVisibleSize());
    source = src;
    notice::startWaiting(this);
    setVisible(false);
}

// --- creation ---

ItemDetail* ItemDetail::createForItem(PropItemDisplay* record, int src) {
    ItemDetail* p = make();
    p->source = src;
    // With isPopup false, onChildClosed may close this object when its child reports result 1.
    // This creator neither sets up the window nor sends a query; it just keeps the record.
    p->isPopup = false;
    p->keepItem(record);
    p->setVisible(false);
    return p;
}

// Works in three steps: listen for the fitting reply, show a detail the record already carries,
// then query the server. Fashion is tested before bag, so inFashion = 1 with bag = 1 takes the
// fashion route.
ItemDetail* ItemDetail::createForOwnItem(PropItemDisplay* record, int src, uint8_t bag, uint8_t inFashion) {
    ItemDetail* p = make();
    p->keepItem(record);
    p->inBag = bag;
    p->fashion = inFashion;
    p->setupWindow(true, ui::getVisibleSize());
    p->source = src;
    // Stands in when there is no record or no id. It must outlive uid, which is a reference to
    // either this object or the record's own id.
    const UnitId none;
    const UnitId& uid = record != nullptr && record->unitId ? *record->unitId : none;
    const uint16_t slot = record != nullptr ? record->slot : 0;
    if (inFashion != 0) {
        p->listen(msg::items::kFashionDetailReply);
    } else if (bag != 0) {
        p->listen(PropItemDetailInfoReponse::kTypeField);
        p->listen(msg::items::kGemsFreed);
    } else {
        p->listen(msg::items::kWornDetailReply);
    }
    // A record that already carries its detail is shown at once, without waiting. The query below
    // is still sent in that case.
    if (record != nullptr && record->getDetail() != nullptr) {
        p->setDetail(record->getDetail());
        p->builtFromCache = true;
        p->buildView();
    }
    // This choice must stay in step with the listen choice above; otherwise the popup would ask
    // for one kind of detail and listen for another.
    if (inFashion != 0) {
        SendHandler::sendFashionBagItemDetailQuery(slot, uid);
    } else if (bag != 0) {
        SendHandler::sendBagItemDetailQuery(slot, uid);
    } else {
        SendHandler::sendEquipmentItemDetailQuery(slot, uid);
    }
    return p;
}

ItemDetail* ItemDetail::createForMailAttachment(PropItemDisplay* record, int src, uint8_t bag, uint8_t inFashion) {
    return createForOwnItem(record, src, bag, inFashion);
}

namespace {

// Bag (msg::items::kBagDetail) or worn (msg::items::kWornDetail) detail of an own record.
void askOwnDetail(ItemDetail* p, PropItemDisplay* record, uint8_t bag, void (*listen)(ItemDetail*, uint16_t)) {
    const UnitId none;
    const UnitId& uid = record != nullptr && record->unitId ? *record->unitId : none;
    const uint16_t slot = record != nullptr ? record->slot : 0;
    // Fashion is not considered here, and unlike createForOwnItem neither a carried detail nor the
    // freed-gems message is used. The listen function is passed in, and it runs before the query
    // in both branches.
    if (bag != 0) {
        listen(p, PropItemDetailInfoReponse::kTypeField);
        SendHandler::sendBagItemDetailQuery(slot, uid);
    } else {
        listen(p, msg::items::kWornDetailReply);
        SendHandler::sendEquipmentItemDetailQuery(slot, uid);
    }
}

}  // namespace

// Stateless helper that gives the creators below one fixed order: make, init, listen, then send.
// Registering before sending means an answer cannot arrive while the popup is still deaf to it.
class ItemDetailCreation {
public:
    static void listen(ItemDetail* p, uint16_t type) { p->listen(type); }
    // init, then the one reply awaited.
    static ItemDetail* start(int source, uint16_t reply) {
        ItemDetail* p = ItemDetail::make();
        p->init(source);
        // Reply 0 means nothing extra is registered: either the creator adds its types itself or
        // the constructor's common list is enough.
        if (reply != 0) p->listen(reply);
        return p;
    }
    // Started, then the query whose answer it waits for.
    template <class... Params, class... Args>
    static ItemDetail* asking(int source, uint16_t reply, bool (*query)(Params...), Args&&... args) {
        // Parameter and argument types are deduced as two separate packs, so an argument may
        // convert to the query's own parameter type at this call. With a single pack, a small
        // difference such as int against uint8_t would fail to compile.
        ItemDetail* p = start(source, reply);
        query(std::forward<Args>(args)...);
        return p;
    }
    // The same, the query a request of its own.
    template <class Request>
    static ItemDetail* askingBy(int source, uint16_t reply, Request request) {
        ItemDetail* p = start(source, reply);
        // The request is this function's own copy, so the address passed on is good until the
        // function returns.
        SendHandler::sendRequest(&request);
        return p;
    }
};

ItemDetail* ItemDetail::createForComposeEquip(PropItemDisplay* record, uint8_t bag) {
    // Started with 0 because the reply type depends on bag; askOwnDetail registers the right one.
    ItemDetail* p = ItemDetailCreation::start(kSourceComposeEquip, 0);
    p->keepItem(record);
    askOwnDetail(p, record, bag, &ItemDetailCreation::listen);
    return p;
}

ItemDetail* ItemDetail::createForEnhanceItem(PropItemDisplay* record, uint8_t bag) {
    ItemDetail* p = ItemDetailCreation::start(0, 0);
    p->keepItem(record);
    askOwnDetail(p, record, bag, &ItemDetailCreation::listen);
    return p;
}

// Asks by slot and uid without a record, so itemUid() gives null and getTemplateId() gives 0 until
// something is stored.
ItemDetail* ItemDetail::createForGiftPackItem(uint16_t slot, const UnitId& uid) {
    return ItemDetailCreation::asking(0, PropItemDetailInfoReponse::kTypeField, &SendHandler::sendBagItemDetailQuery,
                                      slot, uid);
}

ItemDetail* ItemDetail::createForAvatarChange(PropItemDisplay* record, int src) {
    ItemDetail* p = ItemDetailCreation::start(src, msg::items::kAvatarDetailReply);
    p->keepItem(record);
    // With inBag 0, a later refreshItem takes the worn-equipment branch whatever the source is.
    p->inBag = 0;
    const UnitId none;
    SendHandler::sendAvatarItemDetailQuery(record != nullptr ? record->slot : 0,
                                           record != nullptr && record->unitId ? *record->unitId : none);
    return p;
}

ItemDetail* ItemDetail::createForGemSelect(PropItemDisplay* record, int src) {
    ItemDetail* p = ItemDetailCreation::start(src, msg::items::kGemSelectDetailReply);
    p->keepItem(record);
    p->inBag = 1;
    // The query goes by template id rather than slot and uid; a null record asks for template 0.
    SendHandler::sendGemSelectItemDetailQuery(record != nullptr ? record->templateId : 0);
    return p;
}

ItemDetail* ItemDetail::createForExchangeGemSelect(uint32_t templateId, uint8_t parameter, int src) {
    ItemDetail* p = ItemDetailCreation::asking(src, msg::items::kExchangeGemDetailReply,
                                               &SendHandler::sendExchangeGemItemDetailQuery, templateId, parameter);
    p->inBag = 1;
    return p;
}

ItemDetail* ItemDetail::createWithGemDetail(uint32_t id) {
    return ItemDetailCreation::asking(0, msg::items::kGemDetailReply, &SendHandler::sendGemDetailQuery, id);
}

// Differs from the variant below in one point: the id is kept, so getTemplateId() returns it
// without needing a record.
ItemDetail* ItemDetail::createWithGoodsDetail(uint32_t id) {
    ItemDetail* p = createWithGoodsDetailNoId(id);
    p->goodsId = id;
    return p;
}

ItemDetail* ItemDetail::createWithGoodsDetailNoId(uint32_t id) {
    // This query is a request object rather than a SendHandler function, hence askingBy.
    return ItemDetailCreation::askingBy(0, msg::items::kGoodsDetailReply, QVVIPGoodsDetailRequest(id));
}

ItemDetail* ItemDetail::createWithFirstRechargeDetail(uint32_t id) {
    ItemDetail* p =
        ItemDetailCreation::askingBy(0, msg::items::kFirstRechargeDetailReply, FirstRechargeItemDetailRequest(id));
    p->goodsId = id;
    return p;
}

ItemDetail* ItemDetail::createForShopGoods(uint32_t id, uint16_t number, int src) {
    ItemDetail* p =
        ItemDetailCreation::asking(src, msg::items::kShopGoodsDetailReply, &SendHandler::sendShopGoodsDetailQuery, id);
    p->goodsId = id;
    // The number is kept on the popup and is not part of the query, which carries the id alone.
    p->goodsValue = number;
    return p;
}

ItemDetail* ItemDetail::createForMysteryShop(uint32_t id, int src) {
    return ItemDetailCreation::asking(src, msg::items::kMysteryDetailReply,
                                      &SendHandler::sendMysteryShopItemDetailQuery, id);
}

ItemDetail* ItemDetail::createForNpcShopGoods(const UnitId& npc, PropItemDisplay* record, uint8_t owned, int src,
                                              uint8_t flag) {
    ItemDetail* p = ItemDetailCreation::start(src, msg::items::kNpcGoodsDetailReply);
    p->keepItem(record);
    p->npcUid = copyOf(&npc);
    p->ownedGoods = owned;
    // Owned goods are named by their own unit id, all others by a unit id built from the template.
    // For example, owned = 1 with an id sends that id, while owned = 0 and template 500 sends
    // UnitId(500). An owned record without an id also falls back to its template, and a null
    // record gives UnitId(0).
    const UnitId goods = owned != 0 && record != nullptr && record->unitId
                             ? *record->unitId
                             : templateUnit(record != nullptr ? record->templateId : 0);
    SendHandler::sendNpcShopItemDetailQuery(npc, owned, goods, flag);
    return p;
}

ItemDetail* ItemDetail::createForMarketOrder(const UnitId& npc, const UnitId& order, const ItemMarketOrder& o,
                                             PropItemDisplay* orderItem, int src) {
    ItemDetail* p = ItemDetailCreation::start(src, 0);
    p->keepItem(orderItem);
    p->npcUid = copyOf(&npc);
    p->orderId = copyOf(&order);
    // The order is copied, so the list it came from may change or go away while the popup is open.
    p->marketOrder = std::make_unique<ItemMarketOrder>(o);
    // Sources 11 and 13 share the detail query but differ in the outcome they wait for: 11 hears a
    // purchase, 13 a cancellation. Other sources keep the data and send nothing here.
    if (src == 11 || src == 13) {
        p->listen(msg::items::kMarketOrderDetailReply);
        p->listen(src == 11 ? msg::items::kAuctionBought : kAuctionCancelled);
        SendHandler::sendMarketOrderItemDetailQuery(npc, order);
    }
    return p;
}

ItemDetail* ItemDetail::createForBagItem(const UnitId* npc, PropItemDisplay* record, int src,
                                         ItemMarketListener* listener) {
    ItemDetail* p = ItemDetailCreation::start(src, 0);
    p->keepItem(record);
    // As a result isShowingItem does not match this popup by the record's nonzero uid, although
    // itemUid() still returns the id from the held record.
    p->itemUidValue = 0;  // the uid is not taken over here
    p->npcUid = copyOf(npc);
    // Borrowed, not owned; close() sets it back to null.
    p->marketListener = listener;
    const UnitId none;
    // Source 12 asks for the bag detail and registers its reply. Source 14 asks by template and
    // registers nothing more, so it hears just the common replies.
    if (src == 12) {
        p->listen(PropItemDetailInfoReponse::kTypeField);
        SendHandler::sendBagItemDetailQuery(record != nullptr ? record->slot : 0,
                                            record != nullptr && record->unitId ? *record->unitId : none);
    } else if (src == 14) {
        SendHandler::sendSupplyOrderItemDetailQuery(npc != nullptr ? *npc : none,
                                                    record != nullptr ? record->templateId : 0, 1);
    }
    return p;
}

ItemDetail* ItemDetail::createForDepotItem(const UnitId& npc, PropItemDisplay* record, int src, uint8_t) {
    ItemDetail* p = ItemDetailCreation::start(src, 0);
    p->keepItem(record);
    p->npcUid = copyOf(&npc);
    const UnitId none;
    const UnitId& uid = record != nullptr && record->unitId ? *record->unitId : none;
    const uint16_t slot = record != nullptr ? record->slot : 0;
    // The source tells where the record lies: 7 uses the bag query, 14 the supply order query by
    // template, and any other value the depot query, which also needs the npc id.
    if (src == 7) {
        p->listen(PropItemDetailInfoReponse::kTypeField);
        SendHandler::sendBagItemDetailQuery(slot, uid);
    } else if (src == 14) {
        SendHandler::sendSupplyOrderItemDetailQuery(npc, record != nullptr ? record->templateId : 0, 1);
    } else {
        p->listen(msg::items::kDepotDetailReply);
        SendHandler::sendDepotItemDetailQuery(npc, slot, uid);
    }
    return p;
}

ItemDetail* ItemDetail::createForSupplyOrder(const UnitId& npc, const UnitId& order, uint32_t id, int src) {
    ItemDetail* p = ItemDetailCreation::start(src, 0);
    p->npcUid = copyOf(&npc);
    p->orderId = copyOf(&order);
    p->goodsId = id;
    // The last argument sets this query apart from its siblings: 0 here, 2 when an order record is
    // supplied below, and 1 from the bag and depot creators.
    SendHandler::sendSupplyOrderItemDetailQuery(npc, id, 0);
    return p;
}

ItemDetail* ItemDetail::createForSupplyOrderItem(const UnitId& npc, const UnitId& order, uint32_t id,
                                                 const ItemSupplyOrder& o, PropItemDisplay* orderItem, int src) {
    ItemDetail* p = ItemDetailCreation::start(src, 0);
    p->npcUid = copyOf(&npc);
    p->orderId = copyOf(&order);
    // Once goodsId is set to a nonzero id, getTemplateId() returns it in preference to the
    // template of orderItem.
    p->goodsId = id;
    p->supplyOrder = std::make_unique<ItemSupplyOrder>(o);
    p->keepItem(orderItem);
    SendHandler::sendSupplyOrderItemDetailQuery(npc, id, 2);
    return p;
}

ItemDetail* ItemDetail::createForOtherPlayerItem(uint32_t playerId, const UnitId& uid, int src, uint32_t extra,
                                                 uint16_t extra2) {
    // Source 0 is a separate route with its own reply type and query. Just that route uses extra
    // and extra2; for other sources they are ignored.
    ItemDetail* p = ItemDetailCreation::start(
        src, src != 0 ? msg::items::kOtherPlayerDetailReply : msg::items::kPlayerCardDetailReply);
    if (src != 0) {
        SendHandler::sendOtherPlayerEquipmentDetailQuery(playerId, uid);
    } else {
        p->fixedX = 1;
        SendHandler::sendOtherPlayerItemDetailQuery(playerId, uid, extra, extra2);
    }
    return p;
}

ItemDetail* ItemDetail::createForMissionReward(uint32_t id, const UnitId& rewardUid, ItemDetailListener* listener,
                                               int src) {
    ItemDetail* p = ItemDetailCreation::asking(src, msg::items::kMissionRewardDetailReply,
                                               &SendHandler::sendMissionRewardItemDetailQuery, id, rewardUid);
    // Stored as a plain pointer; the popup takes no ownership of the listener.
    p->detailListener = listener;
    return p;
}

ItemDetail* ItemDetail::createForMailItem(const UnitId& mail, const UnitId& uid, int src) {
    return ItemDetailCreation::asking(src, msg::items::kMailItemDetailReply, &SendHandler::sendMailItemDetailQuery,
                                      mail, uid);
}

ItemDetail* ItemDetail::createForChatLink(uint32_t id, const UnitId& uid) {
    return ItemDetailCreation::asking(0, msg::items::kChatLinkDetailReply, &SendHandler::sendChatLinkItemDetailQuery,
                                      id, uid);
}

ItemDetail* ItemDetail::createForGemInlay(uint32_t id, int src, uint8_t location, const UnitId& equipment,
                                          uint32_t socketNumber, PropItemDisplay* selectedGem) {
    ItemDetail* p = ItemDetailCreation::start(src, 0);
    // The braces form one initializer list, so all the constants in it must have the same type.
    // Beyond the detail itself, the popup also hears the results of inlaying and dismounting.
    for (uint16_t type : {msg::items::kSocketGemDetailReply, msg::gems::kInlaid, msg::items::kDismounted,
                          msg::items::kPerfectDismounted, msg::items::kPerfectDismountCost})
        p->listen(type);
    p->goodsId = id;
    p->equipLocation = location;
    p->savedUid = copyOf(&equipment);
    p->socket = socketNumber;
    // frameItem holds its own reference, released in the destructor. The popup is new, so there is
    // no earlier value to release.
    SG_SAFE_RETAIN(selectedGem);
    p->frameItem = selectedGem;
    SendHandler::sendGemInlayItemDetailQuery(location, equipment, socketNumber);
    return p;
}

ItemDetail* ItemDetail::createForBagGemInlay(uint32_t id, int src, uint8_t location, const UnitId& equipment,
                                             const UnitId& gem) {
    ItemDetail* p = ItemDetailCreation::start(src, 0);
    p->listen(msg::items::kSocketGemDetailReply);
    p->listen(msg::gems::kInlaid);
    p->goodsId = id;
    p->equipLocation = location;
    p->savedUid = copyOf(&equipment);
    p->gemUid = copyOf(&gem);
    // Here the query names the gem itself, with fixed location 1 and socket 0. The target
    // equipment and its location are just stored on the popup, whereas createForGemInlay sends
    // them.
    SendHandler::sendGemInlayItemDetailQuery(1, gem, 0);
    return p;
}

ItemDetail* ItemDetail::createForComposeTarget(uint32_t slot) {
    return ItemDetailCreation::asking(kSourceCompose, msg::items::kComposeTargetReply, &SendHandler::sendCompose5F28,
                                      slot);
}

ItemDetail* ItemDetail::createForComposeMaterial(uint32_t templateId) {
    return ItemDetailCreation::asking(kSourceCompose, msg::items::kComposeMaterialReply, &SendHandler::sendCompose5F2A,
                                      templateId);
}

ItemDetail* ItemDetail::createForWorldItem(const UnitId& worldUid, uint8_t equip, int16_t slot, uint8_t inFashion) {
    ItemDetail* p = ItemDetailCreation::start(
        kSourceWorld, inFashion == 1 ? msg::items::kWorldFashionDetailReply : msg::items::kWorldItemDetailReply);
    // Besides naming the item, this id marks the popup as a world item: onCloseChild does nothing
    // without it.
    p->worldItemUid = copyOf(&worldUid);
    p->canEquip = equip;
    p->worldSlot = slot;
    p->fashion = inFashion;
    // The test is for exactly 1, and the reply type above is chosen by the same test. Any other
    // value takes the plain item route, unlike createForOwnItem, where every nonzero value means
    // fashion.
    if (inFashion == 1) {
        SendHandler::sendWorldFashionItemDetailQuery(worldUid);
    } else {
        SendHandler::sendWorldItemDetailQuery(worldUid);
    }
    return p;
}

ItemDetail* ItemDetail::createForUnderCityReward(uint8_t index) {
    return ItemDetailCreation::asking(0, msg::items::kUndercityRewardDetailReply,
                                      &SendHandler::sendUnderCityRewardDetailQuery, index);
}

ItemDetail* ItemDetail::createForPickupSettings(uint32_t id, int source) {
    return ItemDetailCreation::asking(source, msg::items::kPickupDetailReply,
                                      &SendHandler::sendPickupSettingsItemDetailQuery, id);
}

ItemDetail* ItemDetail::createForFashionComp(const UnitId& uid, uint8_t location, const UnitId* describe, uint32_t id,
                                             uint8_t m) {
    ItemDetail* p = ItemDetailCreation::start(0, msg::items::kFashionCompDetailReply);
    // A describing unit takes precedence, and id is then ignored. The pointer is used during this
    // call and not kept.
    if (describe != nullptr) {
        SendHandler::sendCompose5F16ByUnit(uid, location, *describe, m);
    } else {
        SendHandler::sendCompose5F16ById(uid, location, id, m);
    }
    return p;
}

ItemDetail* ItemDetail::createForPKRobotChallenge(uint8_t value) {
    // Waits for the same reply type as createForSoulStone, so a change to how that reply is
    // handled affects both popups.
    return ItemDetailCreation::asking(0, msg::items::kSoulStoneDetailReply,
                                      &SendHandler::sendRobotChallengeRewardDetailQuery, value);
}

ItemDetail* ItemDetail::createForSoulStone(uint32_t id) {
    return ItemDetailCreation::asking(0, msg::items::kSoulStoneDetailReply, &SendHandler::sendSoulStoneItemDetailQuery,
                                      id);
}

ItemDetail* ItemDetail::createForActivityReward(uint32_t id) {
    // Reply 0 because the activity reward reply is among the common ones. The roulette, wish and
    // reward creators below rely on the same list, so removing their types from it would leave
    // these popups without an answer.
    return ItemDetailCreation::asking(0, 0, &SendHandler::sendActivityRewardItemDetailQuery, id);
}

ItemDetail* ItemDetail::createForRouletteReward(uint32_t id) {
    return ItemDetailCreation::asking(0, 0, &SendHandler::sendRouletteRewardDetailQuery, id);
}

ItemDetail* ItemDetail::createWithWishItemDetail(uint32_t id) {
    return ItemDetailCreation::asking(0, 0, &SendHandler::sendWishItemDetailQuery, id);
}

ItemDetail* ItemDetail::createForRewardItem(uint32_t id, uint32_t value) {
    return ItemDetailCreation::asking(0, 0, &SendHandler::sendRewardItemDetailQuery, id, value);
}

ItemDetail* ItemDetail::createForActivityEntry(uint32_t id, uint32_t value) {
    ItemDetail* p = ItemDetailCreation::asking(0, msg::items::kActivityEntryDetailReply,
                                               &SendHandler::sendActivityEntryItemDetailQuery, id, value);
    // The second argument is kept, not the first, so getTemplateId() returns value. With id = 7
    // and value = 500 it gives 500.
    p->goodsId = value;
    return p;
}

// --- lifecycle ---

void ItemDetail::close() {
    // Cleared before the closed test, so the listener is dropped on repeated calls too. The rest
    // of the method runs once.
    marketListener = nullptr;
    if (closed) return;
    closed = true;
    // Under a menu manager the close goes through requestClose; a popup without one is taken off
    // its parent instead.
    if (getMenuManage() != nullptr) {
        requestClose();
    } else {
        removeFromParentLater(true);
    }
}

// Does not set closed itself, which is one reason to test isClosing() as well, as refreshItem
// does.
void ItemDetail::onWaitTimeout() { requestClose(); }

void ItemDetail::onChildClosed(int childType, int resultCode) {
    // All three conditions must hold, so a popup with isPopup set stays open whatever its child
    // reports.
    if (childType == 1 && resultCode == 1 && !isPopup) close();
}

void ItemDetail::onResume(int resultCode) {
    // Result 100 hides the popup without closing it; other results leave its visibility as it was.
    if (resultCode == 100) setVisible(false);
}

void ItemDetail::onCloseChild(int value) {
    if (value != 39 || !worldItemUid) return;
    MenuArgs args;
    // The list holds signed numbers, so the unsigned id is cast and its bits are kept. An id with
    // all bits set travels as -1, and a reader must cast it back to unsigned.
    args.numbers.push_back(int64_t(worldItemUid->toU64()));
    items::openWindow(items::hudStack(), items::kRoleBag, args);
}

// --- for other screens ---

void ItemDetail::refreshItem(PropItemDisplay* record) {
    // A popup on its way out must not take a new record or send another query.
    if (closed || isClosing() || record == nullptr) return;
    keepItem(record);
    const UnitId none;
    const UnitId& uid = record->unitId ? *record->unitId : none;
    // Both conditions are needed for a bag query; for example, source 2 with inBag 0 goes to the
    // worn-equipment query.
    if (source == kSourceBag && inBag != 0) {
        if (fashion != 0) {
            // The popup may have been opened for another kind of detail, so the reply type is
            // registered again; listen ignores it if already present.
            listen(msg::items::kFashionDetailReply);
            SendHandler::sendFashionBagItemDetailQuery(record->slot, uid);
        } else {
            listen(PropItemDetailInfoReponse::kTypeField);
            SendHandler::sendBagItemDetailQuery(record->slot, uid);
        }
    } else {
        listen(msg::items::kWornDetailReply);
        SendHandler::sendEquipmentItemDetailQuery(record->slot, uid);
    }
}

bool ItemDetail::isShowingItem(const PropItemDisplay* record) const {
    if (record == nullptr || !record->unitId) return false;
    // Compares ids, not pointers, so a different record object for the same item still matches.
    return itemUidValue == record->unitId->toU64();
}

void ItemDetail::closeIfShowing(const PropItemDisplay* record) {
    if (record == nullptr) return;
    // A record without an id counts as 0 here and therefore matches a popup whose stored value is
    // 0. isShowingItem answers false for such a record.
    const uint64_t uid = record->unitId ? record->unitId->toU64() : 0;
    if (uid == itemUidValue) close();
}

bool ItemDetail::shouldCloseOnChange() {
    MenuController* above = getNextMenu();
    // dynamic_cast of a null pointer gives null, so having no menu above simply falls through to
    // the detail test.
    if (dynamic_cast<NumInput*>(above) != nullptr) return true;
    return detail != nullptr && (detail->kind == kDetailKindCloseA || detail->kind == kDetailKindCloseB);
}

// A stored goodsId wins. Otherwise the record's template is returned and also stored, so later
// calls answer from goodsId without looking at the record. With neither, the answer is 0 and
// nothing is stored.
uint32_t ItemDetail::getTemplateId() {
    if (goodsId != 0) return goodsId;
    if (item == nullptr) return 0;
    goodsId = item->templateId;
    return goodsId;
}

}  // namespace quorvel
