/*
 * Reads the sacrifice question's fixed body in wire order; the second unit id sits between the
 * third and fourth values.
 */
#include "game/net/LegoinUnderCitySacrificeRespose.h"

#include "game/net/NetPackage.h"
#include "game/net/WireFields.h"

namespace quorvel {

void LegoinUnderCitySacrificeRespose::read(NetPackage* packet) {
    wire::readFields(packet, firstUnitId, values[0], values[1], values[2], secondUnitId, values[3], question);
    for (std::string& a : answers) a = packet->readString();
}

}  // namespace quorvel
