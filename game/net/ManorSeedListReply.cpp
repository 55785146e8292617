/*
 * Decodes the seed list and holds the item references until the caller takes them or the reply is
 * cleared.
 */
#include "game/net/ManorSeedListReply.h"

#include "game/net/NetPackage.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

ManorSeedListReply::~ManorSeedListReply() { clear(); }

void ManorSeedListReply::clear() { wire::releaseEach(seeds); }

void ManorSeedListReply::read(NetPackage* p) {
    clear();
    // The least size with slot goes with the true passed below; change both together.
    const uint32_t n = wire::readCount8(p, PropItemDisplay::kLeastWireSizeWithSlot, "ManorSeedListReply");
    wire::readEachNew(p, n, seeds, true);
}

std::vector<PropItemDisplay*> ManorSeedListReply::takeSeeds() {
    std::vector<PropItemDisplay*> out;
    // The swap leaves seeds empty, so the destructor releases nothing the caller now holds.
    out.swap(seeds);
    return out;
}

void ManorSeedListReply::clearDecoded() { clear(); }

}  // namespace quorvel
