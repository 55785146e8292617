/*
 * The body is the single answer byte, written unchanged.
 */
#include "game/net/PVPRequestToReplyEntryResult.h"

#include "game/net/NetPackage.h"

namespace quorvel {

void PVPRequestToReplyEntryResult::write(NetPackage* packet) { packet->writeByte(answer); }

}  // namespace quorvel
