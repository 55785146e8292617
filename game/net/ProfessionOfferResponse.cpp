/*
 * Replaces the list with one byte per counted profession, and stops looping once the packet turns
 * invalid.
 */
#include "game/net/ProfessionOfferResponse.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

void ProfessionOfferResponse::read(NetPackage* packet) {
    const uint32_t n = wire::readCount16(packet, 1, "ProfessionOfferResponse");
    professions.clear();
    professions.reserve(n);
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) professions.push_back(packet->readByte());
}

}  // namespace quorvel
