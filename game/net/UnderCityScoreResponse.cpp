/*
 * Decodes a score sheet in wire order, narrowing 32-bit wire values to small signed fields by hand
 * because readFields would read them at their declared width.
 */
#include "game/net/UnderCityScoreResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireFields.h"

namespace quorvel {

namespace {

// 5 sent gives 0 and 0 gives 5; 6 wraps to 0xFF, which is -1.
int8_t grade(NetPackage* packet) { return int8_t(uint8_t(5u - (packet->readInt() & 0xFFu))); }

int16_t bonus(NetPackage* packet) { return int16_t(uint16_t(packet->readInt())); }

}  // namespace

void UnderCityScoreResponse::read(NetPackage* packet) {
    seconds = kSeconds;
    wire::readFields(packet, valueA, valueB);
    gradeA = grade(packet);
    gradeB = grade(packet);
    bonus1 = bonus(packet);
    bonus2 = bonus(packet);
    // A tower body has no value here; reading one would shift bonus4 and all after it by four
    // bytes.
    bonus3 = towerScore ? 0 : bonus(packet);
    bonus4 = bonus(packet);
    bonus5 = bonus(packet);
    bonus6 = bonus(packet);
    bonus7 = bonus(packet);
    bonus8 = bonus(packet);
    wire::readFields(packet, valueC, valueD);
}

}  // namespace quorvel
