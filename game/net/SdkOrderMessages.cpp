#include "game/net/SdkOrderMessages.h"

#include "game/net/NetPackage.h"

namespace quorvel {

SdkOrderReply::Shape SdkOrderReply::shapeOf(uint16_t type) {
    namespace m = msg::sdkorder;
    switch (type) {
        case m::kPayReceiptReply:
            return Shape::kNothing;
        case m::kGroupCOrderReply:
        case m::kPlatformOrderReply:
        case m::kPpsOrderReply:
        case m::kE7wanOrderReply:
        case m::kMobageOrderReply:
        case m::kSamsungOrderReply:
        case m::k91OrderReply:
        case m::kQqOrderReply:
            return Shape::kOrder;
        case m::kOppoOrderReply:
            return Shape::kOrderAddressMoney;
        case m::kGroupDOrderReply:
        case m::kAmountAOrderReply:
        case m::kAmountBOrderReply:
        case m::kXiaomiOrderReply:
        case m::kEgameOrderReply:
        case m::kBntcOrderReply:
        case m::kWandoujiaOrderReply:
        case m::kKyOrderReply:
        case m::kSinaOrderReply:
        case m::kChangwanOrderReply:
        case m::k4399OrderReply:
        case m::kSohuOrderReply:
        case m::kPpwOrderReply:
        case m::kAmountCOrderReply:
        case m::kAmountDOrderReply:
        case m::kAmountEOrderReply:
            return Shape::kOrderMoney;
        default:
            return Shape::kUnknown;
    }
}

void SdkOrderReply::read(NetPackage* packet) {
    switch (shapeOf(getType())) {
        case Shape::kOrder:
            order = packet->readString();
            break;
        case Shape::kOrderMoney:
            order = packet->readString();
            money = packet->readInt();
            break;
        case Shape::kOrderAddressMoney:
            order = packet->readString();
            address = packet->readString();
            money = packet->readInt();
            break;
        case Shape::kNothing:
        case Shape::kUnknown:
            break;
    }
}

}  // namespace quorvel
