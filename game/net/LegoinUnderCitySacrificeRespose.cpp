#include "game/net/LegoinUnderCitySacrificeRespose.h"

#include "game/net/NetPackage.h"

namespace quorvel {

void LegoinUnderCitySacrificeRespose::read(NetPackage* packet) {
    uint8_t bytes[UnitId::kSize] = {};
    if (packet->readUnitIdBytes(bytes)) firstUnitId = UnitId(bytes);
    values[0] = packet->readInt();
    values[1] = packet->readInt();
    values[2] = packet->readInt();
    if (packet->readUnitIdBytes(bytes)) secondUnitId = UnitId(bytes);
    values[3] = packet->readInt();
    question = packet->readString();
    for (std::string& a : answers) a = packet->readString();
}

}  // namespace quorvel
