/*
 * Reads an optional target and, nested in it, an optional position, each announced by a flag byte.
 * The object is reset first, so an early return leaves the unsent parts at their defaults.
 */
#include "game/net/MissionFindNextPos.h"

#include "game/net/NetPackage.h"
#include "game/net/WireFields.h"

namespace quorvel {

void MissionFindNextPos::read(NetPackage* packet) {
    *this = MissionFindNextPos();
    hasTarget = packet->readByte();
    if (hasTarget == 0) {
        return;
    }
    wire::readFields(packet, targetId, targetKind, targetName, hasPosition);
    // With flags 1 and then 0, the target is kept while positionX, positionY and mapId stay 0.
    if (hasPosition == 0) {
        return;
    }
    wire::readFields(packet, positionX, positionY, mapId);
}

}  // namespace quorvel
