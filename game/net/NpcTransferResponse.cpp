/*
 * Touches the packet only on failure, and clears earlier error text first so a reused object keeps
 * none.
 */
#include "game/net/NpcTransferResponse.h"

#include "game/net/NetPackage.h"

namespace quorvel {

void NpcTransferResponse::read(NetPackage* packet) {
    errorText.clear();
    if (!success) {
        errorText = packet->readString();
    }
}

}  // namespace quorvel
