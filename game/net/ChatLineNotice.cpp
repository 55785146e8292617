/*
 * Decodes a chat line into a scratch notice that replaces this one only if the packet is still
 * valid after the last field.
 */
#include "game/net/ChatLineNotice.h"

#include "game/net/NetPackage.h"
#include "game/net/WireFields.h"

namespace quorvel {

bool ChatLineNotice::read(NetPackage* packet) {
    if (packet == nullptr) return false;
    ChatLineNotice next;
    next.type = packet->readInt();
    next.roleId = static_cast<int32_t>(packet->readInt());
    // Dropped, but it must be consumed or the name would start a byte early.
    packet->readByte();
    wire::readFields(packet, next.name, next.text);
    next.nation = static_cast<int8_t>(packet->readByte());
    next.server = packet->readByte();
    if (!packet->isValid()) return false;
    *this = std::move(next);
    return true;
}

}  // namespace quorvel
