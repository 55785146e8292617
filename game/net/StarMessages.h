// The constellation stars' other replies: the player's star count (0x7a01
// as the answer to 0x7a00, 0x7a02 when the server pushes a change), one
// star's upgrade detail (0x7a06), and the refusal of a star information
// query (0x7a04 with a non-zero flag: the server's text and how to show
// it). The upgrade's answer 0x7a08 carries nothing on success and only the
// server's text on failure. Each reply is decoded whole (decodeReply); a
// body that ends early fails the decode.
//
//   quorvel::ReplyHolder<quorvel::StarDetailResponse> detail =
//       quorvel::decodeReply<quorvel::StarDetailResponse>(packet, msg::star::kDetailReply);
//   if (detail) show(detail->name, detail->level);
#pragma once

#include <cstdint>
#include <string>

#include "game/net/ReplyOf.h"
#include "game/net/SoulStoneMessages.h"

namespace quorvel {

class NetPackage;

namespace msg::star {
inline constexpr uint16_t kCountReply = 0x7a01, kCountPush = 0x7a02;
inline constexpr uint16_t kDetailReply = 0x7a06, kUpgradeReply = 0x7a08;
// 0x7a04's refusal mode that asks for a pop-up rather than a red notice.
inline constexpr uint8_t kRefusalInPopUp = 1;
}  // namespace msg::star

// 0x7a01 / 0x7a02: the count the constellation screen shows.
class StarCountResponse : public ReplyOf<msg::star::kCountReply> {
public:
    void read(NetPackage* packet) override;

    uint32_t count = 0;
};

// 0x7a06: a star's current and highest level, its texts and the two
// amounts its next level costs.
class StarDetailResponse : public ReplyOf<msg::star::kDetailReply> {
public:
    void read(NetPackage* packet) override;

    bool atHighestLevel() const { return level >= maxLevel; }

    std::string name;
    uint32_t level = 0;
    uint32_t maxLevel = 0;
    std::string description;
    std::string nextText;
    uint32_t amountA = 0;
    uint32_t amountB = 0;
};

// A refused 0x7a04: the server's text and its display mode. False when the
// body is damaged (then the text is what could be read).
struct StarInfoRefusal {
    std::string message;
    uint8_t mode = 0;
};
[[nodiscard]] bool readStarInfoRefusal(NetPackage* packet, StarInfoRefusal& out);

}  // namespace quorvel
