// One reward item as the dungeon messages carry it (the challenge goals of
// 0x4377, and the reward lists of 0x4371 and 0x4373): template id, icon,
// quality, count and two values kept but not shown.
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

class NetPackage;

class RewardItemRecord {
public:
    // Smallest wire form: i32, i32, u8, u16, u8 and an empty string.
    static constexpr uint32_t kMinWireSize = 4 + 4 + 1 + 2 + 1 + 3;

    // i32 itemId, i32 icon, u8 quality, u16 count, u8 extra, string text.
    // False on a short packet (the packet is then invalid).
    [[nodiscard]] bool read(NetPackage* packet);

    int32_t itemId = 0;
    int32_t icon = 0;
    uint8_t quality = 0;
    uint16_t count = 0;
    uint8_t extra = 0;
    std::string text;
};

}  // namespace quorvel
