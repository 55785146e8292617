#include "game/net/MissionFindNextPos.h"

#include "game/net/NetPackage.h"

namespace quorvel {

void MissionFindNextPos::read(NetPackage* packet) {
    *this = MissionFindNextPos();
    hasTarget = packet->readByte();
    if (hasTarget == 0) {
        return;
    }
    targetId = packet->readInt();
    targetKind = packet->readByte();
    targetName = packet->readString();
    hasPosition = packet->readByte();
    if (hasPosition == 0) {
        return;
    }
    positionX = packet->readByte();
    positionY = packet->readByte();
    mapId = packet->readInt();
}

}  // namespace quorvel
