// The manor's field records as the manor replies carry them: an own field
// (0xd046), a plant standing on it (0xd046, 0x6308) and a friend's field
// (0xd048). The enclosing reply reads the count and hands each record's
// bytes to these readers; a short record leaves the packet invalid, which
// the reply's decode reports.
//
//   quorvel::ManorOwnFieldRecord r;
//   r.read(packet);
//   if (packet->isValid() && quorvel::ManorFieldRecords::isFieldIndex(r.index)) use(r);
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

class NetPackage;

namespace ManorFieldRecords {
// Field numbers the manor's layouts have widgets for.
inline constexpr uint8_t kFirstIndex = 1, kLastIndex = 10;
inline constexpr bool isFieldIndex(unsigned index) { return index >= kFirstIndex && index <= kLastIndex; }
}  // namespace ManorFieldRecords

// A plant: u8 field, u32 seed item, string name, u32 seconds to ripeness,
// u32 picture code, u32 aux, u8 quality, u32 whole growth in seconds.
struct ManorSeedRecord {
    static constexpr uint32_t kLeastWireSize = 1 + 4 + 3 + 4 + 4 + 4 + 1 + 4;
    uint8_t fieldIndex = 0;
    uint32_t seedId = 0;
    std::string name;
    float remaining = 0;
    uint32_t plantLook = 0;
    uint32_t auxValue = 0;
    uint8_t quality = 0;
    uint32_t totalTime = 0;

    void read(NetPackage* packet);
};

// u8 index, u8 planted (1), then the plant when planted, else the lock text
// (empty for an open field).
struct ManorOwnFieldRecord {
    static constexpr uint32_t kLeastWireSize = 1 + 1 + 3;
    uint8_t index = 0;
    bool planted = false;
    ManorSeedRecord seed;
    std::string lockText;

    void read(NetPackage* packet);
};

// u8 index, u8 state (0 not open, 1 open, 2 planted), u32 picture code,
// u8 can be watered (1).
struct ManorFriendFieldRecord {
    static constexpr uint32_t kLeastWireSize = 1 + 1 + 4 + 1;
    uint8_t index = 0;
    uint8_t state = 0;
    uint32_t plantLook = 0;
    bool canWater = false;

    void read(NetPackage* packet);
};

}  // namespace quorvel
