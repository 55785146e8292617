// The popup's replies: details, the results of its actions and the boxes
// some replies raise. A reply whose body does not decode is a failed reply.
// Results meant for the popup that asked (the use question, the price and
// renewal boxes, the cost of a dismount, the freed gem, the supply restart)
// act only in a popup that sent that request; results that close every
// popup (take off, discard, depot) still close every one.
#include <algorithm>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemsSupport.h"
#include "game/net/ItemDetailTails.h"
#include "game/net/NetPackage.h"
#include "game/net/PropItemDetailInfoReponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/Response.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/TopMessage.h"
#include "game/world/UnitId.h"

namespace quorvel {

namespace {

constexpr uint16_t kDetailReplies[] = {
    0x2b19, 0x2b1d, 0x2b2b, 0x7b07, 0x5f23, 0x5f31, 0x260c, 0x2908, 0x4011, 0x4319, 0x580d, 0x400f, 0x5f05, 0x440a, 0x5915,
    0x4e05, 0x2b51, 0x7606, 0x220f, 0x2511, 0x6813, 0x540a, 0x6d05, 0x3c0a, 0x5307, 0x670d, 0x5f17, 0x7806, 0x6319, 0x7325,
};
constexpr uint16_t kClosingResults[] = {0x2803, 0x2805, 0x2814, 0x2506, 0x6806, 0x2906, 0x290a, 0x290c, 0x3406, 0x340f};
constexpr uint8_t kCouponCode = 25;
constexpr uint8_t kResolveOneButtonCode = 36;
constexpr int kFeedbackComposed = 1;
constexpr int kFeedbackTakenApart = 16;
constexpr int kSourceSupplyRestart = 18;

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
    if (packet->getFlag() == 0) return false;
    const std::string reason = Response::readServerMessage(packet);
    if (!onlyWhenNotEmpty || !reason.empty()) notice::redServer(reason);
    return true;
}

void ItemDetail::expect(uint16_t reply) {
    if (std::find(asked.begin(), asked.end(), reply) == asked.end()) asked.push_back(reply);
}

bool ItemDetail::takeAsked(uint16_t reply) {
    auto at = std::find(asked.begin(), asked.end(), reply);
    if (at == asked.end()) return false;
    asked.erase(at);
    return true;
}

void ItemDetail::onReceived(NetPackage* packet) {
    if (packet == nullptr || closed) return;
    const uint16_t type = packet->getType();
    if (type == 0x250a || type == 0x6808 || type == 0x2809) {
        onDetailReply(packet, true);
    } else if (among(type, kDetailReplies)) {
        onDetailReply(packet, false);
    } else if (type == 0x5f29 || type == 0x5f2b) {
        onComposeInfoReply(packet);
    } else if (among(type, kClosingResults)) {
        onClosingResult(packet);
    } else if (type == 0x2603 || type == 0x2605) {
        onNpcTradeResult(packet);
    } else if (type == 0x2a01) {
        onItemUseResult(packet);
    } else if (type == 0x4e13 || type == 0x4e07) {
        onShopReply(packet);
    } else if (type == 0x4003 || type == 0x4007 || type == 0x4013 || type == 0x401b || type == 0x401d ||
               type == 0xd043) {
        onMarketReply(packet);
    } else if (type == 0x5805 || type == 0x5807 || type == 0x5809 || type == 0x580f) {
        onInlayReply(packet);
    } else if (type == 0x5f07 || type == 0x5f0b) {
        onComposeReply(packet);
    } else if (type == 0x5f0d || type == 0x5f0f || type == 0x5f25 || type == 0x5f27) {
        onRenewReply(packet);
    } else if (type == 0x7101) {
        onIntimacyReply(packet);
    }
}

void ItemDetail::onDetailReply(NetPackage* packet, bool ownItem) {
    const uint16_t type = packet->getType();
    notice::stopWaiting();
    if (failed(packet)) {
        close();
        return;
    }
    if (!acceptsDetail) return;
    SupplyCountsTail counts;
    if (type == 0x400f && !counts.read(packet)) {
        close();
        return;
    }
    ReplyHolder<PropItemDetailInfoReponse> next(new PropItemDetailInfoReponse());
    next->setType(PropItemDetailInfoReponse::kTypeField);
    if (!next->decode(packet)) {
        sg2d::SGLogWarning("ItemDetail: detail 0x%x did not decode, closing", unsigned(type));
        close();
        return;
    }
    if (type == 0x400f) maxCount = counts.maxCount;
    setDetail(next.get());
    unitPrice = detail->price;
    if (ownItem) builtFromCache = false;
    buildView();
    if (ownItem && item != nullptr) item->setDetail(detail);
}

void ItemDetail::onComposeInfoReply(NetPackage* packet) {
    const uint16_t type = packet->getType();
    unlisten(type);
    if (TopMessage* top = TopMessage::getInstance()) top->stopWaiting();
    if (failed(packet)) {
        close();
        return;
    }
    ReplyHolder<PropItemDetailInfoReponse> next(new PropItemDetailInfoReponse());
    next->setType(PropItemDetailInfoReponse::kTypeField);
    ComposeOwnedTail tail;
    if (!next->decode(packet) || !(type == 0x5f29 ? tail.readTarget(packet) : tail.readMaterial(packet))) {
        sg2d::SGLogWarning("ItemDetail: compose information 0x%x did not decode, closing", unsigned(type));
        close();
        return;
    }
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
        if (!isPopup) close();
        return;
    }
    if (type == 0x3406 || type == 0x340f) notice::red(6, 37);
    close();
}

void ItemDetail::onNpcTradeResult(NetPackage* packet) {
    notice::stopWaiting();
    const uint8_t code = packet->getFlag();
    if (failed(packet) && packet->getType() == 0x2603 && code == kCouponCode) {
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
    if (!takeAsked(0x2a01) || packet->getFlag() != ItemUseTail::kConfirmCode) return;
    savedUid = std::move(tail.item);
    savedTargetUid = std::move(tail.target);
    confirmBox("useitemok", "back", qv::escapeMarkup(tail.question), 1);
}

void ItemDetail::onShopReply(NetPackage* packet) {
    const uint16_t type = packet->getType();
    notice::stopWaiting();
    if (type == 0x4e13) {
        unlisten(type);
        if (!takeAsked(type)) return;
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
    if (TopMessage* top = TopMessage::getInstance()) top->showCenterMessage(qv::escapeMarkup(text));
}

void ItemDetail::onMarketReply(NetPackage* packet) {
    const uint16_t type = packet->getType();
    const UnitId none;
    switch (type) {
        case 0x4003:
        case 0x4007:
            notice::stopWaiting();
            if (failed(packet)) return;
            close();
            if (type == 0x4007 && detailListener != nullptr) detailListener->onItemDetailAction("", 1);
            return;
        case 0x4013: {
            const std::string text = packet->readString();
            notice::redServer(text);
            if (packet->getFlag() == 0) close();
            return;
        }
        case 0x401b:
            notice::stopWaiting();
            if (failed(packet)) {
                close();
                return;
            }
            if (mode != 0) {
                notice::startWaiting();
                SendHandler::sendMarketListItem(npcUid ? *npcUid : none, mode, 0);
            }
            close();
            return;
        case 0x401d: {
            notice::stopWaiting();
            const std::string text = packet->readString();
            notice::redServer(text);
            if (detailListener != nullptr) detailListener->onItemDetailAction("refreshSupply", 0);
            close();
            return;
        }
        case 0xd043: {
            unlisten(type);
            if (!takeAsked(type) || failed(packet)) return;
            packet->readInt();
            if (!packet->isValid()) {
                sg2d::SGLogWarning("ItemDetail: supply quantity reply did not decode");
                return;
            }
            init(kSourceSupplyRestart);
            listen(0x400f);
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
    if (type != 0x580f) {
        close();
        // The enhancement frame's open page asks again; it is not built yet.
        sg2d::SGLogDebug("ItemDetail: inlay result 0x%x, no enhancement page to refresh", unsigned(type));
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
    if (type == 0x5f07) {
        items::playFeedback(kFeedbackComposed);
        close();
        return;
    }
    GemFreedTail freed;
    if (!takeAsked(type) || !freed.read(packet) || detail == nullptr || !detail->composeBlock) return;
    for (auto& c : detail->composeBlock->candidates) {
        if (c.uid && c.uid->equals(freed.uid.get())) {
            c.gemFreeCost = 0;
            notice::red(6, 214);
            break;
        }
    }
}

void ItemDetail::onRenewReply(NetPackage* packet) {
    const uint16_t type = packet->getType();
    if (type == 0x5f0f) {
        if (isVisible()) notice::stopWaiting();
        failed(packet);
        return;
    }
    if (type == 0x5f27) {
        if (failed(packet, true)) return;
        items::playFeedback(kFeedbackTakenApart);
        return;
    }
    notice::stopWaiting();
    if (!takeAsked(type)) return;
    const std::string text = packet->readString();
    if (!packet->isValid()) {
        sg2d::SGLogWarning("ItemDetail: reply 0x%x did not decode", unsigned(type));
        return;
    }
    const uint8_t code = packet->getFlag();
    if (type == 0x5f0d) {
        if (code != 0) {
            notice::redServer(text);
        } else {
            confirmBox("renew", "cancel", qv::escapeMarkup(text), 1);
        }
        return;
    }
    // 0x5f25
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
    MenuArgs args;
    args.numbers = {goodsValue, extraValue};
    items::openWindow(items::hudStack(), items::kIntimacyWindow, args);
}

}  // namespace quorvel
