// The 8-byte identifier the server gives every unit, kept exactly as it
// travels; its last byte is the unit type.
//
//   uint8_t raw[8];
//   if (packet->readUnitIdBytes(raw)) id = new quorvel::UnitId(raw);
#pragma once

#include <cstdint>

namespace quorvel {

class UnitId {
public:
    UnitId();
    explicit UnitId(uint32_t value);
    UnitId(uint32_t low, uint32_t high);
    explicit UnitId(const uint8_t* eight);
    virtual ~UnitId();

    virtual int16_t getType() const;
    // Copies the 8 bytes; the type becomes byte 7.
    virtual void setBytes(const uint8_t* eight);
    virtual const uint8_t* getBytes() const;
    // 1 when other is not null and all 8 bytes are equal.
    virtual int equals(const UnitId* other) const;
    virtual int isEmpty() const;

    void setType(int16_t type);
    // Types 1, 2, 3, 17 and 25 fight.
    int isCombatType() const;

private:
    uint8_t bytes[8];
    int16_t type = 0;
};

}  // namespace quorvel
