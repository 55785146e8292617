/*
 * Reads the star count, a star's upgrade detail and the refusal of an information query.
 */
#include "game/net/StarMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireFields.h"

namespace quorvel {

void StarCountResponse::read(NetPackage* packet) { count = packet->readInt(); }

void StarDetailResponse::read(NetPackage* packet) {
    wire::readFields(packet, name, level, maxLevel, description, nextText, amountA, amountB);
}

bool readStarInfoRefusal(NetPackage* packet, StarInfoRefusal& out) {
    // Reset first, so a null packet leaves an empty message and mode 0 rather than an earlier
    // refusal.
    out = StarInfoRefusal();
    if (packet == nullptr) return false;
    wire::readFields(packet, out.message, out.mode);
    return packet->isValid();
}

}  // namespace quorvel
