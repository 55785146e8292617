// Equipment the client suggests to the player (0x2815): u32 count, then per
// entry u32 template id, u16 icon id, string name, u8 quality. Reading
// replaces the entries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/Response.h"

namespace quorvel {

class EquipChangeNotify : public Response {
public:
    static constexpr uint16_t kTypeField = 0x2815;

    struct EquipChangeEntry {
        uint32_t id = 0;
        uint16_t iconId = 0;
        std::string name;
        uint8_t quality = 0;
    };

    EquipChangeNotify() : Response(kTypeField) {}
    void read(NetPackage* packet) override;

    std::vector<EquipChangeEntry> entries;
};

}  // namespace quorvel
