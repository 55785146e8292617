// The 8-byte identifier of a unit (players, monsters, items, mails...), as
// the server sends it. Byte 7 is the unit type. Held by value or owned by the
// record that read it; writers copy its bytes.
#pragma once

#include <cstdint>
#include <cstring>

namespace quorvel {

class UnitId {
public:
    static constexpr uint32_t kSize = 8;

    UnitId() { std::memset(m_bytes, 0, kSize); }
    explicit UnitId(const uint8_t bytes[kSize]) { std::memcpy(m_bytes, bytes, kSize); }
    virtual ~UnitId() = default;

    const uint8_t* getBytes() const { return m_bytes; }
    uint8_t getUnitType() const { return m_bytes[7]; }
    // The bytes as a little-endian number (low word first).
    uint64_t toU64() const;

    bool isEqual(const UnitId* other) const {
        return other != nullptr && std::memcmp(m_bytes, other->m_bytes, kSize) == 0;
    }
    bool operator==(const UnitId& other) const { return isEqual(&other); }

private:
    uint8_t m_bytes[kSize];
};

}  // namespace quorvel
