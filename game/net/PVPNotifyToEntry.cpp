#include "game/net/PVPNotifyToEntry.h"

#include "game/net/NetPackage.h"

namespace quorvel {

void PVPNotifyToEntry::read(NetPackage* packet) {
    text = packet->readString();
    seconds = packet->readInt();
    kind = packet->readByte();
}

}  // namespace quorvel
