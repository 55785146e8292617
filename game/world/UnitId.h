// The eight-byte identifier of a unit (player, monster, NPC, item...).
//
// The bytes travel as they are; byte 7 names the unit type. A default id is
// eight zero bytes.
#pragma once

#include <cstdint>

namespace quorvel {

class UnitId {
public:
    static constexpr int kSize = 8;

    UnitId() = default;

    // Copies eight bytes and takes the unit type from the last one.
    void setBytes(const uint8_t bytes[kSize]);
    const uint8_t* getBytes() const { return m_bytes; }
    uint8_t getType() const { return m_type; }

    bool operator==(const UnitId& other) const;

private:
    uint8_t m_bytes[kSize] = {};
    uint8_t m_type = 0;
};

}  // namespace quorvel
