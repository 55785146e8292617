/*
 * Replaces the profession list with the packet's counted u32 values, four bytes each, and stops
 * adding once the packet is invalid.
 */
#include "game/net/AvatarProfResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

void AvatarProfResponse::read(NetPackage* packet) {
    const uint32_t n = wire::checkCount(packet, packet->readInt(), 4, 0xFFFF, "AvatarProfResponse");
    professions.clear();
    professions.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) professions.push_back(packet->readInt());
}

}  // namespace quorvel
