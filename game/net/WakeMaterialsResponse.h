// The awakening page's state reply (0x7702): the equipment's head, its
// attribute record now, a refusal text and a material list per direction,
// and its record after awakening in each of the four directions. A record
// is the equipment attribute block (lines: kinds 0 and 1, rangeLines: kind
// 2, textLines, and the set as the block's group). decode() checks the
// body ended inside the packet.
//
//   quorvel::ReplyHolder<WakeMaterialsResponse> r =
//       quorvel::decodeReply<WakeMaterialsResponse>(packet, WakeMaterialsResponse::kTypeField, &reason);
//   const quorvel::EquipAttributeBlock& after = r->directions[0];
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/net/EquipAttributeBlock.h"
#include "game/net/ReplyOf.h"

namespace quorvel {

namespace msg::wake {
inline constexpr uint16_t kAwakenReply = 0x7704;
}  // namespace msg::wake

struct WakeEquipHeader {
    std::string name;
    uint16_t unknownShort = 0;
    uint8_t unknownByte = 0;
    uint16_t refineLevel = 0;
    uint8_t currentDirection = 0;
    uint8_t level = 0;
};

struct WakeMaterial {
    uint32_t templateId = 0;
    std::string name;
    uint16_t iconId = 0;
    uint8_t quality = 0;
    // Kept whole: the page compares them, so 65,536 owned is not 0.
    uint32_t owned = 0;
    uint32_t needed = 0;
};

using WakeEquipRecord = EquipAttributeBlock;

class WakeMaterialsResponse : public ReplyOf<0x7702> {
public:
    static constexpr int kDirections = 4;
    // An empty name is 3 bytes.
    static constexpr uint32_t kLeastMaterial = 4 + 3 + 2 + 1 + 4 + 4;


    void read(NetPackage* packet) override;

    WakeEquipHeader header;
    WakeEquipRecord current;
    std::array<std::string, kDirections> refusals;
    std::array<std::vector<WakeMaterial>, kDirections> materials;
    std::array<WakeEquipRecord, kDirections> directions;

protected:
    void clearDecoded() override;
};

}  // namespace quorvel
