// The popup's replies: details, the results of its actions and the boxes
// some replies raise. A reply whose body does not decode is a failed reply.
// Results meant for the popup that asked (the use question, the price and
// renewal boxes, the cost of a dismount, the freed gem, the supply restart)
// act only in a popup that sent that request; results that close every
// popup (take off, discard, depot) still close every one.
#include <algorithm>
#include <cstdint>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/AuctionReplies.h"
#include "game/net/GemMessages.h"
#include "game/net/ItemDetailMessages.h"
#include "game/net/ItemDetailTails.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/net/NpcShopMessages.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/QuizMessages.h"
#include "game/net/Response.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/net/UnitId.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/Notices.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/WaitedReply.h"

namespace quorvel {

namespace {

// Types routed to onDetailReply with ownItem false: the decoded detail is shown, but it is not
// stored on the item and builtFromCache stays as it was. A type belongs here only if its body is a
// plain detail; kMarketGoodsDetailReply has counts in front, which onDetailReply reads separately.
constexpr uint16_t kDetailReplies[] = {
    msg::items::kMailItemDetailReply,     msg::items::kMissionRewardDetailReply,
    msg::items::kOtherPlayerDetailReply,  msg::items::kMysteryDetailReply,
    msg::items::kGemSelectDetailReply,    msg::items::kExchangeGemDetailReply,
    msg::items::kNpcGoodsDetailReply,     msg::items::kDepotDetailReply,
    msg::items::kMarketOrderDetailReply,  msg::items::kUndercityRewardDetailReply,
    msg::items::kSocketGemDetailReply,    msg::items::kMarketGoodsDetailReply,
    msg::items::kGemDetailReply,          msg::items::kChatLinkDetailReply,
    msg::items::kPickupDetailReply,       msg::items::kShopGoodsDetailReply,
    msg::items::kGoodsDetailReply,        msg::items::kFirstRechargeDetailReply,
    msg::items::kPlayerCardDetailReply,   msg::items::kWorldItemDetailReply,
    msg::items::kWorldFashionDetailReply, msg::items::kActivityRewardDetailReply,
    msg::items::kRouletteDetailReply,     msg::items::kActivityEntryDetailReply,
    msg::items::kRewardDetailReply,       msg::items::kSoulStoneDetailReply,
    msg::items::kFashionCompDetailReply,  msg::items::kWishDetailReply,
    msg::items::kSeedDetailReply,         msg::items::kAvatarDetailReply,
};
// Replies that close the popup on success, whether or not this popup sent the request; none of
// them goes through takeAsked.
constexpr uint16_t kClosingResults[] = {
    msg::items::kPutOnReply,       msg::items::kTakeOffReply,   msg::items::kFashionPutOnReply, msg::items::kDiscarded,
    msg::items::kFashionDiscarded, msg::items::kDepotDiscarded, msg::items::kDepotStored,       msg::items::kDepotTaken,
    msg::items::kQuickSlotSet,     msg::items::kQuickSlotMoved};
// This and the next constant are reply flags that mean more than plain failure, and each counts
// for one kind of reply only: 25 after a purchase from an NPC, 36 in answer to a resolve question.
constexpr uint8_t kCouponCode = 25;
constexpr uint8_t kResolveOneButtonCode = 36;
constexpr int kFeedbackComposed = 1;
constexpr int kFeedbackTakenApart = 16;
constexpr int kSourceSupplyRestart = 18;

// Taking the array by reference lets the compiler deduce N, so a table above can grow without a
// count to keep in step.
template <size_t N>
bool among(uint16_t type, const uint16_t (&list)[N]) {
    for (uint16_t t : list) {
        if (t == type) return true;
    }
    return false;
}

}  // namespace

// Red with the server's reason; true when the reply is a failure.
bool ItemDetail::failed(NetPackage* packet, bool onlyWhenNotEmpty) {
    // Flag 0 is success and returns before anything is read, so the caller can still decode the
    // whole body. On failure the reason is taken from the packet here, and callers should read no
    // further fields after a true result.
    if (packet->getFlag() == 0) return false;
    const std::string reason = Response::readServerMessage(packet);
    // With onlyWhenNotEmpty set, an empty reason shows nothing, yet the result is still true and
    // the caller must still stop.
    if (!onlyWhenNotEmpty || !reason.empty()) notice::redServer(reason);
    return true;
}

// Notes that this popup sent a request answered by this type. A type is held once at most: two
// calls with the same type leave one entry, so the first reply is accepted by takeAsked and a
// second is ignored.
void ItemDetail::expect(uint16_t reply) {
    if (std::find(asked.begin(), asked.end(), reply) == asked.end()) asked.push_back(reply);
}

// Tests and uses up the entry in one step, so call it once per reply and keep the result. A false
// result means this popup has no open request of that type, and the caller drops the reply without
// a message.
bool ItemDetail::takeAsked(uint16_t reply) {
    auto at = std::find(asked.begin(), asked.end(), reply);
    if (at == asked.end()) return false;
    asked.erase(at);
    return true;
}

void ItemDetail::onReceived(NetPackage* packet) {
    // A closed popup ignores every reply, so handlers may assume it was open when they started.
    // They may close it themselves, and what they need afterwards is best copied first.
    if (packet == nullptr || closed) return;
    const uint16_t type = packet->getType();
    // These three types describe the player's own item, so the detail is also kept on the item for
    // later use. They are tested ahead of the table because the first matching branch wins.
    if (type == PropItemDetailInfoReponse::kTypeField || type == msg::items::kFashionDetailReply ||
        type == msg::items::kWornDetailReply) {
        onDetailReply(packet, true);
    } else if (among(type, kDetailReplies)) {
        onDetailReply(packet, false);
    } else if (type == msg::items::kComposeTargetReply || type == msg::items::kComposeMaterialReply) {
        onComposeInfoReply(packet);
    } else if (among(type, kClosingResults)) {
        onClosingResult(packet);
    } else if (type == msg::shop::kBought || type == msg::shop::kSold) {
        onNpcTradeResult(packet);
    } else if (type == msg::kRoleTextReply) {
        onItemUseResult(packet);
    } else if (type == msg::items::kShopPriceQuestion || type == msg::items::kShopBought) {
        onShopReply(packet);
    } else if (type == kAuctionCancelled || type == msg::items::kAuctionBought || type == msg::items::kOrderPublished ||
               type == msg::items::kOrderCancelled || type == msg::items::kSupplyDone ||
               type == msg::items::kSupplyCountReply) {
        onMarketReply(packet);
    } else if (type == msg::gems::kInlaid || type == msg::items::kDismounted ||
               type == msg::items::kPerfectDismounted || type == msg::items::kPerfectDismountCost) {
        onInlayReply(packet);
    } else if (type == msg::items::kComposed || type == msg::items::kGemsFreed) {
        onComposeReply(packet);
    } else if (type == msg::items::kRenewQuestion || type == msg::items::kRenewed ||
               type == msg::items::kResolveQuestion || type == msg::items::kResolved) {
        onRenewReply(packet);
    } else if (type == msg::items::kIntimacyReply) {
        onIntimacyReply(packet);
    }
}

void ItemDetail::onDetailReply(NetPackage* packet, bool ownItem) {
    const uint16_t type = packet->getType();
    // Waiting ends before any early return, so a failed, unwanted or broken reply does not leave
    // the wait showing.
    notice::stopWaiting();
    if (failed(packet)) {
        close();
        return;
    }
    // Tested after failed(), so a failure closes the popup even when it takes no details; a good
    // reply is then dropped and the popup stays open.
    if (!acceptsDetail) return;
    SupplyCountsTail counts;
    // The counts come before the detail in this body, so they must be read first or the decode
    // below would start at the wrong place. For other types the && skips the read.
    if (type == msg::items::kMarketGoodsDetailReply && !counts.read(packet)) {
        close();
        return;
    }
    ReplyHolder<PropItemDetailInfoReponse> next(new PropItemDetailInfoReponse());
    // All detail replies share one body layout, so the object gets the common type whatever number
    // the packet carried.
    next->setType(PropItemDetailInfoReponse::kTypeField);
    if (!next->decode(packet)) {
        sg2d::SGLogWarning("ItemDetail: detail 0x%x did not decode, closing", unsigned(type));
        close();
        return;
    }
    // Copied only once the detail has decoded, so a broken reply changes no limits. The keypad
    // limit is capped before the cast: 4294967295 becomes 2147483647 instead of turning negative.
    if (type == msg::items::kMarketGoodsDetailReply) {
        maxCount = counts.maxCount;
        orderCountLimit = int(std::min<uint32_t>(counts.keypadMax, INT32_MAX));
    }
    setDetail(next.get());
    unitPrice = detail->price;
    // Cleared before buildView so that the view is built with the flag already telling that fresh
    // data has arrived.
    if (ownItem) builtFromCache = false;
    buildView();
    if (ownItem && item != nullptr) item->setDetail(detail);
}

void ItemDetail::onComposeInfoReply(NetPackage* packet) {
    const uint16_t type = packet->getType();
    // Each compose request is answered once, so listening for this type ends here, even if the
    // reply turns out to be a failure.
    unlisten(type);
    if (TopMessage* top = TopMessage::getInstance()) top->stopWaiting();
    if (failed(packet)) {
        close();
        return;
    }
    ReplyHolder<PropItemDetailInfoReponse> next(new PropItemDetailInfoReponse());
    next->setType(PropItemDetailInfoReponse::kTypeField);
    // The tail follows the detail, so decode must run first; if it fails, || skips the tail.
    // Target and material replies end differently, and the type picks the matching reader.
    ComposeOwnedTail tail;
    if (!next->decode(packet) ||
        !(type == msg::items::kComposeTargetReply ? tail.readTarget(packet) : tail.readMaterial(packet))) {
        sg2d::SGLogWarning("ItemDetail: compose information 0x%x did not decode, closing", unsigned(type));
        close();
        return;
    }
    // Members change only after both detail and tail were read, so the popup cannot mix the new
    // detail with the owned item or dungeon of an earlier one. They are set before buildView so
    // the view is built from the new values.
    setDetail(next.get());
    ownedKind = tail.ownedKind;
    ownedUid = std::move(tail.ownedUid);
    ownedSlot = tail.ownedSlot;
    dungeonParam = tail.dungeonParam;
    dungeonType = tail.dungeonType;
    dungeonLevel = tail.dungeonLevel;
    buildView();
}

void ItemDetail::onClosingResult(NetPackage* packet) {
    const uint16_t type = packet->getType();
    notice::stopWaiting();
    if (failed(packet)) {
        // After a failure a popup stays open so the player can try something else, while a view
        // that is not a popup closes.
        if (!isPopup) close();
        return;
    }
    if (type == msg::items::kQuickSlotSet || type == msg::items::kQuickSlotMoved) notice::green(6, 37);
    close();
}

void ItemDetail::onNpcTradeResult(NetPackage* packet) {
    notice::stopWaiting();
    // The flag is taken before failed() so the test below does not depend on what reading the
    // reason does to the packet.
    const uint8_t code = packet->getFlag();
    // failed() must stay first in this condition: it shows the reason for sales as well as
    // purchases, and a type test ahead of it would hide the reason for a failed sale. The popup
    // closes below whatever the outcome.
    if (failed(packet) && packet->getType() == msg::shop::kBought && code == kCouponCode) {
        // The reminder belongs to the NPC shop window, when one is open.
        MenuArgs args;
        args.numbers.push_back(1);
        items::openWindow(items::hudStack(), items::kCouponWarning, args);
    }
    close();
}

void ItemDetail::onItemUseResult(NetPackage* packet) {
    notice::stopWaiting();
    ItemUseTail tail;
    if (!tail.read(packet)) return;
    // The question is for the popup that used the item.
    if (!takeAsked(msg::kRoleTextReply) || packet->getFlag() != ItemUseTail::kConfirmCode) return;
    // Both ids are stored before the box opens, so they are in place when the player answers it.
    savedUid = std::move(tail.item);
    savedTargetUid = std::move(tail.target);
    confirmBox("useitemok", "back", qv::escapeMarkup(tail.question), 1);
}

void ItemDetail::onShopReply(NetPackage* packet) {
    const uint16_t type = packet->getType();
    notice::stopWaiting();
    if (type == msg::items::kShopPriceQuestion) {
        // Listening stops even if another popup asked, since the test for that comes after.
        unlisten(type);
        if (!takeAsked(type)) return;
        // The same text field holds either the question or the reason for a refusal, so it is read
        // before the flag decides how to show it. Server text is escaped for the box so its
        // characters are not taken as markup.
        const std::string text = packet->readString();
        if (!packet->isValid()) {
            sg2d::SGLogWarning("ItemDetail: price question did not decode");
            return;
        }
        if (packet->getFlag() != 0) {
            notice::redServer(text);
        } else {
            confirmBox("buyconfirm", "cancel", qv::escapeMarkup(text), 1);
        }
        return;
    }
    if (failed(packet)) return;
    const std::string text = packet->readString();
    items::playSound("shopbuyitem");
    close();
    notice::centre(text);
}

void ItemDetail::onMarketReply(NetPackage* packet) {
    const uint16_t type = packet->getType();
    // Stands in for the NPC's id in the requests below when npcUid is not set.
    const UnitId none;
    switch (type) {
        case kAuctionCancelled:
        case msg::items::kAuctionBought:
            notice::stopWaiting();
            if (failed(packet)) return;
            close();
            // Runs after close(), so it depends on close() leaving detailListener set.
            if (type == msg::items::kAuctionBought && detailListener != nullptr)
                detailListener->onItemDetailAction("", 1);
            return;
        case msg::items::kOrderPublished: {
            // The text is present for both outcomes and is read once here, which is why failed()
            // is not used. A refused order leaves the popup open.
            const std::string text = packet->readString();
            // The server's word: good news when the order went up.
            if (packet->getFlag() == 0) notice::greenServer(text);
            else notice::redServer(text);
            if (packet->getFlag() == 0) close();
            return;
        }
        case msg::items::kOrderCancelled:
            notice::stopWaiting();
            if (failed(packet)) {
                close();
                return;
            }
            // A non-zero mode asks for the market list again so the cancelled order drops out of
            // it; the wait starts before the request goes out.
            if (mode != 0) {
                notice::startWaiting();
                SendHandler::sendMarketListItem(npcUid ? *npcUid : none, mode, 0);
            }
            close();
            return;
        case msg::items::kSupplyDone: {
            notice::stopWaiting();
            const std::string text = packet->readString();
            notice::redServer(text);
            if (detailListener != nullptr) detailListener->onItemDetailAction("refreshSupply", 0);
            close();
            return;
        }
        case msg::items::kSupplyCountReply: {
            unlisten(type);
            // takeAsked comes first, so a failure meant for another popup shows no notice here.
            if (!takeAsked(type) || failed(packet)) return;
            // The number itself is not used; reading it lets isValid() tell whether the body was
            // complete.
            packet->readInt();
            if (!packet->isValid()) {
                sg2d::SGLogWarning("ItemDetail: supply quantity reply did not decode");
                return;
            }
            // The same popup starts over instead of closing. Its next content comes as
            // kMarketGoodsDetailReply, so it listens before sending the query, and onDetailReply
            // then fills in the counts and the detail.
            init(kSourceSupplyRestart);
            listen(msg::items::kMarketGoodsDetailReply);
            SendHandler::sendSupplyOrderItemDetailQuery(npcUid ? *npcUid : none,
                                                        item != nullptr ? item->templateId : goodsId, 2);
            return;
        }
        default:
            return;
    }
}

void ItemDetail::onInlayReply(NetPackage* packet) {
    const uint16_t type = packet->getType();
    notice::stopWaiting();
    if (failed(packet)) return;
    if (type != msg::items::kPerfectDismountCost) {
        // The gem moved: the frame's page below shows the sockets and the
        // bag's gems as they were until it asks again.
        const uint8_t location = equipLocation;
        const UnitId equipment = savedUid != nullptr ? *savedUid : UnitId();
        const bool known = savedUid != nullptr;
        close();
        if (!known) return;
        // Inside this block the name hides the member list used by expect and takeAsked. It
        // becomes true only if a query was really sent, so no wait starts for an answer that will
        // not come.
        bool asked = false;
        switch (items::openEnhancePage()) {
            case 1: asked = SendHandler::sendPunchMaterialQuery(location, equipment); break;
            case 2: asked = SendHandler::sendInlayMaterialQuery(location, equipment); break;
            case 4: asked = SendHandler::sendItemWake(location, equipment); break;
            default: break;
        }
        if (asked) notice::startWaiting();
        return;
    }
    DismountCostTail cost;
    if (!takeAsked(type) || !cost.read(packet)) return;
    const std::string colour = "color=\"ffffff00\"";
    const std::string text =
        cost.a != 0 ? qv::formatPlaceholders(items::text(6, 141), "img=\"txtimg/jb.png\"", colour, cost.a)
                    : qv::formatPlaceholders(items::text(6, 115), "img=\"txtimg/zsb.png\"", colour, cost.b);
    confirmBox("perfectDismount", "back", text, 0);
}

void ItemDetail::onComposeReply(NetPackage* packet) {
    const uint16_t type = packet->getType();
    notice::stopWaiting();
    if (failed(packet)) return;
    if (type == msg::items::kComposed) {
        items::playFeedback(kFeedbackComposed);
        close();
        return;
    }
    GemFreedTail freed;
    // The freed gem matters only while a detail with a compose block is loaded; otherwise the
    // reply is dropped, though its request is already used up.
    if (!takeAsked(type) || !freed.read(packet) || detail == nullptr || !detail->composeBlock) return;
    for (auto& c : detail->composeBlock->candidates) {
        // A candidate may have no id, so that is tested before comparing. The first match gets a
        // cost of 0 in the loaded detail and the search ends; with no match nothing changes and no
        // notice shows.
        if (c.uid && c.uid->equals(freed.uid.get())) {
            c.gemFreeCost = 0;
            notice::red(6, 214);
            break;
        }
    }
}

void ItemDetail::onRenewReply(NetPackage* packet) {
    const uint16_t type = packet->getType();
    if (type == msg::items::kRenewed) {
        if (isVisible()) notice::stopWaiting();
        // Called only to show the server's reason; the popup stays open either way, so the result
        // is not needed.
        failed(packet);
        return;
    }
    if (type == msg::items::kResolved) {
        // A failure without a reason passes silently, but still skips the feedback below.
        if (failed(packet, true)) return;
        items::playFeedback(kFeedbackTakenApart);
        return;
    }
    notice::stopWaiting();
    // Only the two question types get this far, and a box may open only in the popup that asked.
    if (!takeAsked(type)) return;
    const std::string text = packet->readString();
    if (!packet->isValid()) {
        sg2d::SGLogWarning("ItemDetail: reply 0x%x did not decode", unsigned(type));
        return;
    }
    const uint8_t code = packet->getFlag();
    if (type == msg::items::kRenewQuestion) {
        if (code != 0) {
            notice::redServer(text);
        } else {
            confirmBox("renew", "cancel", qv::escapeMarkup(text), 1);
        }
        return;
    }
    // msg::items::kResolveQuestion
    if (code == kResolveOneButtonCode) {
        confirmBox("", "resolveCancel", qv::escapeMarkup(text), 1);
    } else if (code != 0) {
        if (!text.empty()) notice::redServer(text);
    } else {
        confirmBox("resolveSure", "cancel", qv::escapeMarkup(text), 1);
    }
}

void ItemDetail::onIntimacyReply(NetPackage* packet) {
    if (failed(packet, true)) return;
    // The local name hides the popup's own item member. A body that does not decode gives an empty
    // holder, and no window opens.
    ReplyHolder<IntimacyResponse> item = ui::loggedReply<IntimacyResponse>(
        packet, IntimacyResponse::kTypeField, "ItemDetail", "the intimacy item's description did not decode");
    if (!item) return;
    MenuArgs args;
    // release() gives up the holder's claim, so the reply is now kept by the window arguments and
    // must not be used through item again.
    args.reply = MenuArgs::holdReply(item.release());
    items::openWindow(items::hudStack(), items::kIntimacyWindow, args);
}

}  // namespace quorvel
