// The top-up messages of the default and the channel recharge windows and
// of the card entry: the recharge information (0x4c01: the card key and
// three groups of card options), the two amount orders' replies (0x4c13,
// 0x4c15: two strings the client only acknowledges) and the web order's
// reply (0x4c1a: the payment page's address). The card orders' replies
// (0x4c03, 0x4c25) carry nothing on success and the server's text on
// failure, as every reply here does with a non-zero header flag.
//
// Each decoder is bounded and checked at its end; a group count of 0x80 or
// more reads as negative and gives no options.
//
//   quorvel::ReplyHolder<quorvel::RechargeInfoResponse> info = quorvel::decodeReply<quorvel::RechargeInfoResponse>(
//       packet, quorvel::msg::recharge::kInfo, &message);
//   quorvel::SendHandler::sendRecharge4C00(quorvel::PublicConst::getInstance()->getChannelId());
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/MessageTypes.h"
#include "game/net/ReplyOf.h"

namespace quorvel {

namespace msg::recharge {
inline constexpr uint16_t kInfoQuery = 0x4c00, kInfo = 0x4c01;
inline constexpr uint16_t kCardOrder = 0x4c02, kCardOrderReply = 0x4c03;
inline constexpr uint16_t kOrderA = 0x4c12, kOrderAReply = 0x4c13;
inline constexpr uint16_t kOrderB = 0x4c14, kOrderBReply = 0x4c15;
// The server asks the player to top up (one text; empty: open at once).
inline constexpr uint16_t kTopUpAsked = msg::kPurchaseConfirmAgain;
inline constexpr uint16_t kWebOrder = 0x4c19, kWebOrderReply = 0x4c1a;
inline constexpr uint16_t kAccountCardOrder = 0x4c24, kAccountCardOrderReply = 0x4c25;
// The web order's country and currency.
inline constexpr const char* kCountry = "CN";
inline constexpr const char* kCurrency = "CNY";
}  // namespace msg::recharge

// One card option: the card's face value, its row colour (0xRRGGBB) and
// the row text.
struct RechargeOption {
    uint32_t amount = 0;
    uint32_t colour = 0;
    std::string text;
};

// 0x4c01: the key the card password is scrambled with, then the groups 0,
// 1 and 2 of card options.
class RechargeInfoResponse : public ReplyOf<msg::recharge::kInfo> {
public:
    static constexpr int kGroups = 3;
    static constexpr uint32_t kLeastOption = 4 + 4 + 3;

    void read(NetPackage* packet) override;

    std::string payKey;
    std::vector<RechargeOption> groups[kGroups];

protected:
    void clearDecoded() override;
};

// 0x4c13 and 0x4c15: two strings the window does not show.
class RechargeOrderResponse : public ReplyOf<msg::recharge::kOrderAReply> {
public:
    void read(NetPackage* packet) override;

    std::string first;
    std::string second;
};

// 0x4c1a: the address of the web payment page.
class WebPayOrderResponse : public ReplyOf<msg::recharge::kWebOrderReply> {
public:
    void read(NetPackage* packet) override;

    std::string url;
};

}  // namespace quorvel
