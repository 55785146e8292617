#include "game/net/TOFRewardMessages.h"

#include "game/net/NetPackage.h"

namespace quorvel {

void TOFProgressRewardResponse::read(NetPackage* packet) {
    text = packet->readString();
    claimable = packet->readByte();
    itemId = packet->readInt();
    count = packet->readInt();
    iconId = packet->readShort();
    quality = packet->readInt();
}

}  // namespace quorvel
