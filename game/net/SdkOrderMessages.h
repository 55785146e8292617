// The orders of the channels that pay through a platform SDK: the order
// requests (their builders are SendHandler::sendRecharge4C1B ... 4C60) and
// the 26 order replies the SDK top-up waits for. A reply with a zero header
// flag carries the order (or, for 0x4c55, the platform's pay note) and, by
// type, the money and the OPPO order's address; 0x4c31 (a receipt's
// answer) carries nothing. A non-zero flag gives the server's text.
//
//   quorvel::ReplyHolder<quorvel::SdkOrderReply> r =
//       quorvel::decodeReply<quorvel::SdkOrderReply>(packet, packet->getType(), &message);
//
// The decoder is bounded and checked at its end.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/Response.h"

namespace quorvel {

namespace msg::sdkorder {
// Orders sent at once on opening.
inline constexpr uint16_t kPlatformOrder = 0x4c54, kPlatformOrderReply = 0x4c55;
inline constexpr uint16_t kPpsOrder = 0x4c2a, kPpsOrderReply = 0x4c2b;
inline constexpr uint16_t kE7wanOrder = 0x4c50, kE7wanOrderReply = 0x4c51;
inline constexpr uint16_t kOppoOrder = 0x4c34, kOppoOrderReply = 0x4c35;
inline constexpr uint16_t kSamsungOrder = 0x4c3e, kSamsungOrderReply = 0x4c3f;
inline constexpr uint16_t kChangwanOrder = 0x4c40, kChangwanOrderReply = 0x4c41;
inline constexpr uint16_t k91Order = 0x4c52, k91OrderReply = 0x4c53;
inline constexpr uint16_t kQqOrder = 0x4c5e, kQqOrderReply = 0x4c5f;
// Orders of an amount typed on the keypad.
inline constexpr uint16_t kGroupCOrder = 0x4c1b, kGroupCOrderReply = 0x4c1c;
inline constexpr uint16_t kGroupDOrder = 0x4c20, kGroupDOrderReply = 0x4c21;
inline constexpr uint16_t kAmountAOrder = 0x4c22, kAmountAOrderReply = 0x4c23;
inline constexpr uint16_t kAmountBOrder = 0x4c26, kAmountBOrderReply = 0x4c27;
inline constexpr uint16_t kXiaomiOrder = 0x4c28, kXiaomiOrderReply = 0x4c29;
inline constexpr uint16_t kMobageOrder = 0x4c2c, kMobageOrderReply = 0x4c2d;
inline constexpr uint16_t kEgameOrder = 0x4c32, kEgameOrderReply = 0x4c33;
inline constexpr uint16_t kBntcOrder = 0x4c36, kBntcOrderReply = 0x4c37;
inline constexpr uint16_t kWandoujiaOrder = 0x4c38, kWandoujiaOrderReply = 0x4c39;
inline constexpr uint16_t kKyOrder = 0x4c56, kKyOrderReply = 0x4c57;
inline constexpr uint16_t kPpwOrder = 0x4c58, kPpwOrderReply = 0x4c59;
inline constexpr uint16_t kAmountCOrder = 0x4c60, kAmountCOrderReply = 0x4c61;
inline constexpr uint16_t kAmountDOrder = 0x4c5a, kAmountDOrderReply = 0x4c5b;
inline constexpr uint16_t kSinaOrder = 0x4c3a, kSinaOrderReply = 0x4c3b;
inline constexpr uint16_t k4399Order = 0x4c42, k4399OrderReply = 0x4c43;
inline constexpr uint16_t kSohuOrder = 0x4c48, kSohuOrderReply = 0x4c49;
inline constexpr uint16_t kAmountEOrder = 0x4c5c, kAmountEOrderReply = 0x4c5d;
// The platform's callbacks: a receipt (answered by 0x4c31) and a Mobage
// result (not answered).
inline constexpr uint16_t kPayReceipt = 0x4c30, kPayReceiptReply = 0x4c31;
inline constexpr uint16_t kMobageResult = 0x4c2e;

// The 26 replies the SDK top-up listens to, in its order of registration.
inline constexpr uint16_t kReplies[] = {
    kGroupCOrderReply, kPlatformOrderReply, kGroupDOrderReply, kAmountAOrderReply, kAmountBOrderReply,
    kXiaomiOrderReply, kPpsOrderReply,      kE7wanOrderReply,  kMobageOrderReply,  kPayReceiptReply,
    kEgameOrderReply,  kOppoOrderReply,     kBntcOrderReply,   kWandoujiaOrderReply, kKyOrderReply,
    kSinaOrderReply,   kSamsungOrderReply,  kChangwanOrderReply, k4399OrderReply,  kSohuOrderReply,
    k91OrderReply,     kPpwOrderReply,      kAmountCOrderReply, kAmountDOrderReply, kAmountEOrderReply,
    kQqOrderReply};
inline constexpr int kReplyCount = static_cast<int>(sizeof(kReplies) / sizeof(kReplies[0]));

// The Mobage order's product tag and the Sina order's currency name (GBK).
inline constexpr const char* kMobageTag = "dena_1";
inline constexpr const char kSinaCurrency[] = "\xD7\xEA\xCA\xAF\xB1\xD2";
}  // namespace msg::sdkorder

// One order reply; what it holds follows its type (shapeOf).
class SdkOrderReply : public Response {
public:
    static constexpr uint16_t kTypeField = msg::sdkorder::kGroupCOrderReply;

    enum class Shape {
        kUnknown,          // none of the 26
        kNothing,          // 0x4c31
        kOrder,            // string order (0x4c55: the pay note)
        kOrderMoney,       // string order, u32 money
        kOrderAddressMoney // 0x4c35: string order, string address, u32 money
    };
    static Shape shapeOf(uint16_t type);
    static bool isOrderReply(uint16_t type) { return shapeOf(type) != Shape::kUnknown; }

    explicit SdkOrderReply(uint16_t type = kTypeField) : Response(type) {}
    void read(NetPackage* packet) override;

    std::string order;
    std::string address;
    uint32_t money = 0;
};

}  // namespace quorvel
