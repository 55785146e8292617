#include "game/net/StarMessages.h"

#include "game/net/NetPackage.h"

namespace quorvel {

void StarCountResponse::read(NetPackage* packet) { count = packet->readInt(); }

void StarDetailResponse::read(NetPackage* packet) {
    name = packet->readString();
    level = packet->readInt();
    maxLevel = packet->readInt();
    description = packet->readString();
    nextText = packet->readString();
    amountA = packet->readInt();
    amountB = packet->readInt();
}

bool readStarInfoRefusal(NetPackage* packet, StarInfoRefusal& out) {
    out = StarInfoRefusal();
    if (packet == nullptr) return false;
    out.message = packet->readString();
    out.mode = packet->readByte();
    return packet->isValid();
}

}  // namespace quorvel
