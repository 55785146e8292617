#include "game/net/MarriageMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

void MarryOptionsResponse::read(NetPackage* p) {
    options.clear();
    const uint32_t n = wire::checkCount(p, p->readInt(), kLeastOptionBytes, kMaxOptions, "MarryOptionsResponse");
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        Option o;
        o.id = p->readByte();
        o.number = p->readInt();
        const uint32_t k = wire::checkCount(p, p->readInt(), kItemBytes, 0xFFFF, "MarryOptionsResponse");
        o.items.reserve(k);
        for (uint32_t j = 0; j < k && p->isValid(); ++j) {
            Item item;
            item.goodsId = p->readInt();
            item.iconId = p->readInt();
            item.count = p->readInt();
            item.quality = p->readByte();
            o.items.push_back(item);
        }
        options.push_back(std::move(o));
    }
}

void WeddingHallsResponse::read(NetPackage* p) {
    halls.clear();
    const uint32_t n = wire::checkCount(p, p->readInt(), kLeastHallBytes, 0xFFFF, "WeddingHallsResponse");
    halls.reserve(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        Hall h;
        if (!p->readUnitIdBytes(h.unitId.data())) {
            p->invalidate();
            return;
        }
        h.first = p->readString();
        h.second = p->readString();
        h.start = p->readString();
        h.end = p->readString();
        halls.push_back(std::move(h));
    }
}

void MarryOptionsResponse::clearDecoded() { options.clear(); }

void WeddingHallsResponse::clearDecoded() { halls.clear(); }

}  // namespace quorvel
