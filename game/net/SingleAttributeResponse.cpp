#include "game/net/SingleAttributeResponse.h"

#include "game/net/NetPackage.h"

namespace quorvel {

void SingleAttributeResponse::readPlayerAttributes(NetPackage* packet) {
    record = std::make_unique<SingleAttributeRecord>();
    for (uint32_t& v : record->values) v = packet->readInt();
    record->valueA = packet->readInt();
    record->valueB = packet->readInt();
}

void SingleAttributeResponse::readUnitTemplate(NetPackage* packet) {
    record = std::make_unique<SingleAttributeRecord>();
    SingleAttributeRecord& r = *record;
    r.id = packet->readInt();
    r.byte8 = packet->readByte();
    r.int9 = packet->readInt();
    r.int10 = packet->readInt();
    r.byte11 = packet->readByte();
    r.short12 = packet->readShort();
    r.byte13 = packet->readByte();
    r.name = packet->readString();
    r.short15 = packet->readShort();
    r.short16 = packet->readShort();
    r.short17 = packet->readShort();
    r.secondText = packet->readString();
    for (int i = 0; i < 8; ++i) r.values[i] = packet->readInt();
    r.byte3 = packet->readByte();
    r.short4 = packet->readShort();
    r.short5 = packet->readShort();
    r.short6 = packet->readShort();
    r.short7 = packet->readShort();
    r.byte21 = packet->readByte();
    r.byte22 = packet->readByte();
}

}  // namespace quorvel
