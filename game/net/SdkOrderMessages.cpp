/*
 * Maps the type of an order reply to a body layout, then reads the body by that layout. read asks
 * shapeOf again for the reply's own type, so the type given at construction decides which fields
 * are filled. Fields outside the layout keep their defaults.
 */
#include "game/net/SdkOrderMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireFields.h"

namespace quorvel {

// The one table of accepted types, which isOrderReply also relies on: a type without a case here
// is refused there, and read takes nothing from its body.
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
            // Arguments stand in wire order; swapping them would misread the body.
            wire::readFields(packet, order, money);
            break;
        case Shape::kOrderAddressMoney:
            wire::readFields(packet, order, address, money);
            break;
        // Nothing is consumed, so the strings stay empty and money stays 0.
        case Shape::kNothing:
        case Shape::kUnknown:
            break;
    }
}

}  // namespace quorvel
