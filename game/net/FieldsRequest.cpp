/*
 * Supplies the per-type writers that a request's fields are sent with. Overload resolution on the
 * declared field type picks one, so that type fixes the width on the wire: a uint32_t field
 * holding 2 takes four bytes, a uint8_t one.
 */
#include "game/net/FieldsRequest.h"

#include "game/net/NetPackage.h"
#include "game/net/UnitId.h"

namespace quorvel::fields {

void write(NetPackage* packet, uint8_t value) { packet->writeByte(value); }
void write(NetPackage* packet, uint16_t value) { packet->writeShort(value); }
void write(NetPackage* packet, uint32_t value) { packet->writeInt(value); }
void write(NetPackage* packet, uint64_t value) { packet->writeLong(value); }
void write(NetPackage* packet, const std::string& value) { packet->writeString(value); }

// The id's bytes go out in stored order with no length before them.
void write(NetPackage* packet, const UnitId& value) {
    const uint8_t* bytes = value.getBytes();
    for (int i = 0; i < UnitId::kSize; ++i) {
        packet->writeByte(bytes[i]);
    }
}

void write(NetPackage* packet, const UnitId* value) {
    // Without an id the field is eight zero bytes, as every id field sends.
    write(packet, value != nullptr ? *value : UnitId());
}

}  // namespace quorvel::fields
