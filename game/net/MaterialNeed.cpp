#include "game/net/MaterialNeed.h"

#include "game/net/NetPackage.h"

namespace quorvel {

void MaterialNeed::read(NetPackage* packet) {
    templateId = packet->readInt();
    iconId = packet->readShort();
    quality = packet->readByte();
    name = packet->readString();
    needed = packet->readShort();
    owned = packet->readShort();
}

}  // namespace quorvel
