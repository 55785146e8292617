// Equipment the client suggests to the player (0x2815): u32 count, then per
// entry u32 template id, u16 icon id, string name, u8 quality. Reading
// replaces the entries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ReplyOf.h"

namespace quorvel {

class EquipChangeNotify : public ReplyOf<0x2815> {
public:
    struct EquipChangeEntry {
        uint32_t id = 0;
        uint16_t iconId = 0;
        std::string name;
        uint8_t quality = 0;
    };

    void read(NetPackage* packet) override;

    std::vector<EquipChangeEntry> entries;
};

}  // namespace quorvel
