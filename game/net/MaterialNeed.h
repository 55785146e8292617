// One material a recipe needs, as the refining and the compose replies carry
// it: template id, icon, quality, name, how many are needed and how many the
// player owns. Both replies read it through here, so the record is one.
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

class NetPackage;

struct MaterialNeed {
    // Least wire size: ids, counts and an empty name.
    static constexpr uint32_t kLeastSize = 4 + 2 + 1 + 3 + 2 + 2;

    // u32 template id, u16 icon, u8 quality, string name, u16 needed,
    // u16 owned. A short packet leaves the packet invalid.
    void read(NetPackage* packet);

    uint32_t templateId = 0;
    uint16_t iconId = 0;
    uint8_t quality = 0;
    std::string name;
    uint16_t needed = 0;
    uint16_t owned = 0;
};

}  // namespace quorvel
