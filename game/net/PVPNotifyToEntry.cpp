/*
 * Takes the fields in wire order: text, seconds, then kind.
 */
#include "game/net/PVPNotifyToEntry.h"

#include "game/net/NetPackage.h"
#include "game/net/WireFields.h"

namespace quorvel {

void PVPNotifyToEntry::read(NetPackage* packet) {
    wire::readFields(packet, text, seconds, kind);
}

}  // namespace quorvel
