/*
 * Decodes two packet lists into vectors, the options with a nested item list and the halls. Each
 * read drops its old rows first and passes every count, with the least size of a row, through
 * wire::checkCount before anything is reserved or looped over.
 */
#include "game/net/MarriageMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

void MarryOptionsResponse::read(NetPackage* p) {
    options.clear();
    // An option with no items takes 9 bytes: 1 for the id, 4 for the number and 4 for the item
    // count.
    const uint32_t n = wire::checkCount(p, p->readInt(), kLeastOptionBytes, kMaxOptions, "MarryOptionsResponse");
    wire::readEach(p, n, options, [&](Option& o) {
        wire::readFields(p, o.id, o.number);
        const uint32_t k = wire::checkCount(p, p->readInt(), kItemBytes, 0xFFFF, "MarryOptionsResponse");
        o.items.reserve(k);
        for (uint32_t j = 0; j < k && p->isValid(); ++j) {
            Item item;
            wire::readFields(p, item.goodsId, item.iconId, item.count, item.quality);
            o.items.push_back(item);
        }
    });
}

void WeddingHallsResponse::read(NetPackage* p) {
    halls.clear();
    const uint32_t n = wire::checkCount(p, p->readInt(), kLeastHallBytes, 0xFFFF, "WeddingHallsResponse");
    halls.reserve(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        Hall h;
        // Halls read before a failed id stay in the vector, so the packet is marked invalid here
        // to tell a cut list from a complete one.
        if (!p->readUnitIdBytes(h.unitId.data())) {
            p->invalidate();
            return;
        }
        wire::readFields(p, h.first, h.second, h.start, h.end);
        halls.push_back(std::move(h));
    }
}

}  // namespace quorvel
