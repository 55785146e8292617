/*
 * Reads the progress reward's six fields in wire order, without checking the packet itself.
 */
#include "game/net/TOFRewardMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireFields.h"

namespace quorvel {

void TOFProgressRewardResponse::read(NetPackage* packet) {
    wire::readFields(packet, text, claimable, itemId, count, iconId, quality);
}

}  // namespace quorvel
