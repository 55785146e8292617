// The store editions' top-up messages: the App Store receipt (0x4c1d) and
// its answer (0x4c1e), the store list's order (0x4c44, answered by 0x4c45)
// and its purchase report (0x4c46).
//
// 0x4c1e turns the usual flag rule round: flag 0 carries nothing the client
// uses, any other flag the server's text and the store transaction the
// client finishes. 0x4c45 keeps the rule: flag 0 an order, else the
// server's text.
//
//   quorvel::AppReceiptReply answer;
//   if (answer.decode(packet) && answer.finishes()) finish(answer.transactionId);
#pragma once

#include <cstdint>
#include <string>

#include "game/net/MessageTypes.h"
#include "game/net/ReplyOf.h"

namespace quorvel {

namespace msg::topup {
inline constexpr uint16_t kAppReceipt = 0x4c1d;
inline constexpr uint16_t kAppReceiptReply = msg::kPurchaseReceipt;
inline constexpr uint16_t kStoreOrder = 0x4c44, kStoreOrderReply = 0x4c45;
inline constexpr uint16_t kStorePurchase = 0x4c46;
}  // namespace msg::topup

// 0x4c1e: with a non-zero flag, the server's text (only logged) and the
// store transaction to finish, trimmed of white space.
class AppReceiptReply : public ReplyOf<msg::topup::kAppReceiptReply> {
public:
    void read(NetPackage* packet) override;

    // True when the answer names a transaction to finish.
    bool finishes() const { return flag != 0; }

    uint8_t flag = 0;
    std::string text;
    std::string transactionId;
};

// 0x4c45 with flag 0: the order the store's pay step takes.
class StoreOrderReply : public ReplyOf<msg::topup::kStoreOrderReply> {
public:
    void read(NetPackage* packet) override;

    std::string order;
};

}  // namespace quorvel
