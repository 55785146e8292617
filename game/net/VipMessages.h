// The VIP and first top-up messages: the VIP page (0x5601: level,
// experience, the privileges of this and the next level and their reward
// items), the gift bag list (0x5603), the privilege list (0x5605), the VIP
// status push (0x5608) and the first top-up offer (0x7604), with the small
// requests that ask for them. Every decoder is bounded, checks its counts
// against the bytes left and is checked at its end (decode()).
//
//   quorvel::ReplyHolder<quorvel::QVVIPLevelResponse> page =
//       quorvel::decodeReply<quorvel::QVVIPLevelResponse>(packet, quorvel::msg::vip::kLevel);
//   quorvel::QVVIPGetGiftRequest take(bagId);
//   quorvel::SendHandler::sendRequest(&take);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ItemRequests.h"
#include "game/net/MessageTypes.h"
#include "game/net/FieldsRequest.h"
#include "game/net/Request.h"
#include "game/net/ReplyOf.h"

namespace quorvel {

namespace msg::vip {
inline constexpr uint16_t kLevelQuery = 0x5600, kLevel = msg::kVipScreenData;
inline constexpr uint16_t kGiftQuery = 0x5602, kGifts = 0x5603;
inline constexpr uint16_t kPrivilegeQuery = 0x5604, kPrivileges = 0x5605;
inline constexpr uint16_t kTakeGift = 0x5606, kGiftTaken = 0x5607;
inline constexpr uint16_t kStatus = msg::kVipLevel;
inline constexpr uint16_t kGoodsDetail = QVVIPGoodsDetailRequest::kType;
inline constexpr uint16_t kFirstRechargeQuery = 0x7603, kFirstRechargeInfo = 0x7604;
inline constexpr uint16_t kFirstRechargeItemDetail = FirstRechargeItemDetailRequest::kType;
// The claim result's flag that carries the server's reason.
inline constexpr uint8_t kGiftRefusedFlag = 2;
}  // namespace msg::vip

// A privilege of the next level: its text and its mark (kBetter: new or
// better than now).
struct VipLevelText {
    static constexpr uint8_t kBetter = 2;
    std::string text;
    uint8_t mark = 0;
};

// A reward item of a level.
struct VipLevelItem {
    uint16_t icon = 0;
    uint8_t count = 0;
    uint32_t goodsId = 0;  // the item template, for its detail
    uint8_t quality = 0;
};

// 0x5601: the VIP page.
class QVVIPLevelResponse : public ReplyOf<msg::vip::kLevel, QVVIPLevelResponse> {
public:
    static constexpr uint32_t kLeastItem = 2 + 1 + 4 + 1;

    void read(NetPackage* packet) override;

    uint8_t maxLevel = 0;
    uint8_t level = 0;
    uint32_t exp = 0;
    uint32_t expNext = 0;
    std::vector<std::string> privileges;
    std::vector<VipLevelText> nextPrivileges;
    std::vector<VipLevelItem> levelRewards;
    std::vector<VipLevelItem> nextLevelRewards;
};

// 0x5603: the VIP gifts on offer, in display order.
class QVVIPGiftBagResponse : public ReplyOf<msg::vip::kGifts, QVVIPGiftBagResponse> {
public:
    struct GiftBagDetaild {
        uint16_t icon = 0;
        uint8_t state = 0;    // not 0: it can be claimed
        uint32_t giftId = 0;  // sent to claim it; its goods detail
        std::string name;
    };
    static constexpr uint32_t kLeastBag = 2 + 1 + 4 + 3;

    void read(NetPackage* packet) override;

    std::vector<GiftBagDetaild> bags;
};

// 0x5605: the privileges and the level each needs.
class QVVIPPrivilegeResponse : public ReplyOf<msg::vip::kPrivileges, QVVIPPrivilegeResponse> {
public:
    struct PrivilegeFunctionDetaild {
        uint16_t functionId = 0;  // the service it opens; its icon too
        uint16_t captionImage = 0;
        uint8_t available = 0;    // 0: locked for this player
        uint16_t requiredLevel = 0;
    };
    static constexpr uint32_t kLeastPrivilege = 2 + 2 + 1 + 2;

    void read(NetPackage* packet) override;

    std::vector<PrivilegeFunctionDetaild> privileges;
};

// 0x5608: the VIP status the server pushes.
class VipStatusNotice : public ReplyOf<msg::vip::kStatus> {
public:
    void read(NetPackage* packet) override;

    uint8_t maxLevel = 0;
    uint8_t level = 0;
    uint32_t exp = 0;
    uint32_t expNext = 0;
};

// One item of the first top-up offer.
struct FirstRechargeItem {
    uint16_t icon = 0;
    uint16_t count = 0;
    uint32_t itemId = 0;
    uint8_t quality = 0;
};

// 0x7604: the first top-up offer. The wire's first list lands in
// secondItems and its second list in firstItems, whose first entry the
// screen opens the detail of.
class FirstRechargeInfoRespone : public ReplyOf<msg::vip::kFirstRechargeInfo, FirstRechargeInfoRespone> {
public:
    static constexpr uint32_t kLeastItem = 2 + 2 + 4 + 1;

    void read(NetPackage* packet) override;

    std::vector<FirstRechargeItem> firstItems;
    std::vector<FirstRechargeItem> secondItems;
};

// The empty requests.
using QVVIPLevelRequest = FieldsRequest<msg::vip::kLevelQuery>;

using QVVIPGiftBagRequest = FieldsRequest<msg::vip::kGiftQuery>;

using QVVIPPrivilegeRequest = FieldsRequest<msg::vip::kPrivilegeQuery>;

using FirstRechargeInfoRequest = FieldsRequest<msg::vip::kFirstRechargeQuery>;

// Claims the gift of that id.
class QVVIPGetGiftRequest : public U32Request {
public:
    static constexpr uint16_t kType = msg::vip::kTakeGift;
    explicit QVVIPGetGiftRequest(uint32_t giftId) : U32Request(kType, giftId) {}
};

// 0x5607: the result of a claim, by the header's flag: 0 taken, 2 refused
// with the server's reason (may be empty), any other a result the window
// leaves alone.
class QVVIPGetGiftResponse : public ReplyOf<msg::vip::kGiftTaken> {
public:
    void read(NetPackage* packet) override;

    uint8_t result = 0;
    std::string reason;
};

}  // namespace quorvel
