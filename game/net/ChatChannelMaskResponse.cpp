/*
 * Takes the channel mask as one integer, its bits left undecoded.
 */
#include "game/net/ChatChannelMaskResponse.h"

#include "game/net/NetPackage.h"

namespace quorvel {

void ChatChannelMaskResponse::read(NetPackage* packet) { mask = packet->readInt(); }

}  // namespace quorvel
