// The eight-byte identifier the server gives every unit (players, monsters,
// NPCs, items, mails...).
//
// The bytes travel as they are; byte 7 names the unit type (0 NPC, 1 and 2
// monsters, 3 other players, 4 scene effects, 5 interactive objects, 19
// projectiles, 25 robot players, 26 monsters with extra texts). A default id
// is eight zero bytes of type 0. Held by value, or owned by the record or
// unit that read it.
#pragma once

#include <cstdint>

namespace quorvel {

class UnitId {
public:
    static constexpr int kSize = 8;

    UnitId() = default;
    // v little-endian in bytes 0-3; the type is not taken from the bytes.
    explicit UnitId(uint32_t v);
    UnitId(uint32_t low, uint32_t high);
    // Copies eight bytes and takes the type from the last one.
    explicit UnitId(const uint8_t bytes[kSize]);
    virtual ~UnitId() = default;

    UnitId(const UnitId&) = default;
    UnitId& operator=(const UnitId&) = default;

    virtual int16_t getType() const { return m_type; }
    // Copies eight bytes and takes the type from the last one; null is ignored.
    virtual void setBytes(const uint8_t bytes[kSize]);
    virtual const uint8_t* getBytes() const { return m_bytes; }
    // True when other is not null and all eight bytes are equal.
    virtual bool equals(const UnitId* other) const;
    virtual bool isEmpty() const;

    // Sets the type field only; the bytes stay.
    void setType(int16_t type) { m_type = type; }
    bool isCombatType() const;
    // The bytes as a little-endian number (low word first).
    uint64_t toU64() const;

    bool operator==(const UnitId& other) const { return equals(&other); }

private:
    uint8_t m_bytes[kSize] = {};
    int16_t m_type = 0;
};

}  // namespace quorvel
