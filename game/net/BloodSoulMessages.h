// The blood-soul card and the replies of its message module: the divining
// result (0x6101), the blood-soul state (0x6103), the card operations
// (0x6105 to 0x6116) and the upgrade status (0x611a). Every blood-soul
// window keeps cards by value (BloodSoulCard); the divining window decodes
// each reply whole through decodeReply and hands the cards on. A count the
// body cannot hold, or a body that ends early, fails the decode, and the
// window keeps what it showed.
//
//   quorvel::ReplyHolder<quorvel::BloodSoulInfoResponse> info =
//       quorvel::decodeReply<quorvel::BloodSoulInfoResponse>(packet, quorvel::msg::bloodsoul::kInfoReply, &text);
//   if (!info) { quorvel::notice::redServer(text); return; }
//   for (quorvel::BloodSoulCard& c : info->packCards) pack->addCard(c, true, c.slot);
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/net/ReplyOf.h"

namespace quorvel {

class NetPackage;

namespace msg::bloodsoul {
// Divining, and the state the window is built from.
inline constexpr uint16_t kDivineReply = 0x6101, kInfoReply = 0x6103;
// Putting on and taking off, and the cards the server pushes after it.
inline constexpr uint16_t kWearReply = 0x6105, kWornPush = 0x6106, kPackPush = 0x6107;
// Selling, a card's detail, the devour window and a devour.
inline constexpr uint16_t kSellReply = 0x6109, kDetailReply = 0x610b, kDevourOpenReply = 0x610d,
                          kDevourReply = 0x610f;
// The pack asked again, a lock, the upgrade quote and its start.
inline constexpr uint16_t kPackListReply = 0x6111, kStateReply = 0x6114, kQuoteReply = 0x6116,
                          kUpgradeStartReply = 0x6118;
// A running upgrade's status and its speed-up.
inline constexpr uint16_t kStatusReply = 0x611a, kSpeedUpReply = 0x611c;
}  // namespace msg::bloodsoul

// One blood-soul card. The list fields come with every card block; the
// detail fields (from spareValue64 on) only with the detail reply.
struct BloodSoulCard {
    static constexpr uint8_t kStateNormal = 0, kStateLocked = 1, kStateUpgrading = 2;
    static constexpr uint8_t kQualityJunk = 1;
    // A card block with an empty name: u64, i16, u32, the string's count and
    // trailer, u8, u32, u32, u8, u32, u8.
    static constexpr uint32_t kLeastBlockSize = 8 + 2 + 4 + 3 + 1 + 4 + 4 + 1 + 4 + 1;

    uint64_t id = 0;  // 0 in a sell request: every junk card
    int16_t slot = 0;
    uint32_t nameId = 0;
    std::string name;
    uint8_t quality = 0;
    uint32_t spareValue = 0;
    uint32_t pictureId = 0;
    uint8_t level = 0;
    uint32_t exp = 0;
    uint8_t state = kStateNormal;
    bool worn = false;  // not on the wire: the reader sets it

    uint64_t spareValue64 = 0;
    uint32_t expMax = 0;
    std::string attrName;
    int32_t attrValue = 0;   // tenths
    int32_t attrValue2 = 0;  // tenths; 0: attrText is shown instead
    int32_t detailNumber = 0;
    std::string attrText;

    bool isJunk() const { return quality == kQualityJunk; }
    // Reads one card block; the packet goes invalid when it is cut short.
    void readBlock(NetPackage* packet, bool wornCard);
    // Reads the detail block into the detail fields.
    void readDetail(NetPackage* packet);
    // The list fields a card's growth changes (name id, quality, spare
    // value, picture, level, experience, state) taken from `newer`; its id,
    // slot, name, wearing and details stay.
    void takeGrowth(const BloodSoulCard& newer);
    // The detail fields (from spareValue64 on) taken from a detail reply's
    // card; the list fields stay.
    void takeDetail(const BloodSoulCard& detail);
};

// 0x6101: the divined cards and the server's notice ("" none). The header
// flag is not the server's verdict here; a flagged reply carries only its
// text (decodeReply hands it over).
class DivineResultResponse : public ReplyOf<msg::bloodsoul::kDivineReply, DivineResultResponse> {
public:
    void read(NetPackage* packet) override;

    std::vector<BloodSoulCard> cards;
    std::string notice;
};

// 0x6103: the unit price of one divining, the worn cards, the pack's
// capacity and cards, and the player's strength. A pack count of 0 or
// below reads no cards.
class BloodSoulInfoResponse : public ReplyOf<msg::bloodsoul::kInfoReply, BloodSoulInfoResponse> {
public:
    void read(NetPackage* packet) override;

    uint32_t unitPrice = 0;
    std::vector<BloodSoulCard> wornCards;
    int16_t capacity = 0;
    std::vector<BloodSoulCard> packCards;
    uint32_t strength = 0;
};

// 0x6105: a card put on (kind 1) or taken off (kind 2), the change text and
// the new strength.
class CardWearResponse : public ReplyOf<msg::bloodsoul::kWearReply> {
public:
    static constexpr uint8_t kPutOn = 1, kTakeOff = 2;
    void read(NetPackage* packet) override;

    uint8_t kind = 0;
    uint64_t cardId = 0;
    std::string changeText;
    uint32_t strength = 0;
};

// 0x6106 (a worn card) and 0x6107 (a pack card): one card the server pushes.
class CardPushResponse : public ReplyOf<msg::bloodsoul::kPackPush> {
public:
    void read(NetPackage* packet) override;

    BloodSoulCard card;
};

// 0x610b: the detail block of the card in focus (its detail fields only).
class CardDetailResponse : public ReplyOf<msg::bloodsoul::kDetailReply> {
public:
    void read(NetPackage* packet) override;

    BloodSoulCard detail;
};

// 0x610d: the devour window's target, the cards it may eat and whether the
// upgrade is offered.
class DevourOpenResponse : public ReplyOf<msg::bloodsoul::kDevourOpenReply, DevourOpenResponse> {
public:
    void read(NetPackage* packet) override;

    uint64_t targetId = 0;
    std::vector<uint64_t> candidateIds;
    bool upgradeOffered = false;
};

// 0x610f: each devoured card with the experience it gave, and the strength.
class DevourResponse : public ReplyOf<msg::bloodsoul::kDevourReply, DevourResponse> {
public:
    void read(NetPackage* packet) override;

    std::vector<std::pair<uint64_t, uint32_t>> gains;
    uint32_t strength = 0;
};

// 0x6111: the pack's cards again. A count above the pack's capacity (set
// before the decode) leaves the rest of the body unread and lists nothing.
class CardPackListResponse : public ReplyOf<msg::bloodsoul::kPackListReply> {
public:
    void read(NetPackage* packet) override;

    int32_t capacity = 0;
    int16_t count = 0;
    std::vector<BloodSoulCard> cards;

protected:
    void clearDecoded() override;
};

// 0x6114: a card's new state (a lock changed).
class CardStateResponse : public ReplyOf<msg::bloodsoul::kStateReply> {
public:
    void read(NetPackage* packet) override;

    uint64_t cardId = 0;
    uint8_t state = 0;
};

// 0x6116: the quote of an upgrade: its seconds and the value to start it with.
class UpgradeQuoteResponse : public ReplyOf<msg::bloodsoul::kQuoteReply> {
public:
    void read(NetPackage* packet) override;

    uint32_t seconds = 0;
    uint32_t value = 0;
};

// 0x611a: a running upgrade: seconds left, experience, strength, the
// speed-up's cost and how many remain, and the confirmation text.
class UpgradeStatusResponse : public ReplyOf<msg::bloodsoul::kStatusReply> {
public:
    void read(NetPackage* packet) override;

    uint32_t secondsLeft = 0;
    uint32_t exp = 0;
    uint32_t strength = 0;
    uint32_t speedUpCost = 0;
    uint8_t speedUpsLeft = 0;
    std::string confirmText;
};

}  // namespace quorvel
