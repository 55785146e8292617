#include "game/net/ManorSeedListReply.h"

#include "game/net/NetPackage.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/WireCounts.h"

namespace quorvel {

ManorSeedListReply::~ManorSeedListReply() { clear(); }

void ManorSeedListReply::clear() {
    for (PropItemDisplay* s : seeds) s->release();
    seeds.clear();
}

void ManorSeedListReply::read(NetPackage* p) {
    clear();
    const uint32_t n = wire::readCount8(p, PropItemDisplay::kLeastWireSizeWithSlot, "ManorSeedListReply");
    seeds.reserve(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        auto* seed = new PropItemDisplay(true);
        seed->read(p);
        seeds.push_back(seed);
    }
}

std::vector<PropItemDisplay*> ManorSeedListReply::takeSeeds() {
    std::vector<PropItemDisplay*> out;
    out.swap(seeds);
    return out;
}

void ManorSeedListReply::clearDecoded() { clear(); }

}  // namespace quorvel
