// The wishing well's replies: 0x7802 the well (its cards, milestones, info
// line and wish count), 0x7804 a wish's prizes with the new milestones and
// counts, and 0x7807 a broadcast line.
//
//   quorvel::ReplyHolder<quorvel::WishReply> wish =
//       quorvel::decodeReply<quorvel::WishReply>(packet, quorvel::WishReply::kTypeField, &text);
//   if (wish) show(wish->results);
//
// One record type serves the three lists; the fields a list's wire form
// lacks keep their defaults.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ReplyOf.h"

namespace quorvel {

class NetPackage;

namespace msg::wish {
inline constexpr uint16_t kOpen = 0x7801, kOpenReply = 0x7802;
inline constexpr uint16_t kWish = 0x7803, kWishReply = 0x7804;
inline constexpr uint16_t kBroadcast = 0x7807;
}  // namespace msg::wish

struct WishItem {
    // The result form; the card form adds a byte, the milestone form three.
    static constexpr uint32_t kLeastWireSize = 4 + 4 + 2 + 1 + 2 + 3;
    uint32_t recordId = 0;
    uint32_t itemId = 0;
    int icon = 0;
    uint8_t quality = 0;
    uint16_t count = 0;
    std::string name;
    bool reached = false;     // milestones
    uint16_t threshold = 0;   // milestones
    uint8_t special = 0;      // cards

    static WishItem readCard(NetPackage* p);
    static WishItem readMilestone(NetPackage* p);
    static WishItem readResult(NetPackage* p);
};

// The info line's values and the counts both replies end with.
struct WishCounts {
    std::string infoText;
    uint16_t infoA = 0;
    uint16_t infoB = 0;
    uint16_t currentCount = 0;
    uint16_t maxCount = 0;

    void read(NetPackage* p);
};

// 0x7802 with flag 0: u8 n cards, u8 m milestones, then the counts.
class WishOpenReply : public ReplyOf<msg::wish::kOpenReply, WishOpenReply> {
public:
    void read(NetPackage* packet) override;

    std::vector<WishItem> cards;
    std::vector<WishItem> milestones;
    WishCounts counts;
};

// 0x7804 with flag 0: u8 n results, u8 m milestones, then the counts.
class WishReply : public ReplyOf<msg::wish::kWishReply, WishReply> {
public:
    void read(NetPackage* packet) override;

    std::vector<WishItem> results;
    std::vector<WishItem> milestones;
    WishCounts counts;
};

// 0x7807: one string.
class WishBroadcast : public ReplyOf<msg::wish::kBroadcast> {
public:
    void read(NetPackage* packet) override;

    std::string text;
};

}  // namespace quorvel
