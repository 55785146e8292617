#include "game/net/FieldsRequest.h"

#include "game/net/NetPackage.h"

namespace quorvel::fields {

void write(NetPackage* packet, uint8_t value) { packet->writeByte(value); }
void write(NetPackage* packet, uint16_t value) { packet->writeShort(value); }
void write(NetPackage* packet, uint32_t value) { packet->writeInt(value); }
void write(NetPackage* packet, uint64_t value) { packet->writeLong(value); }
void write(NetPackage* packet, const std::string& value) { packet->writeString(value); }

}  // namespace quorvel::fields
