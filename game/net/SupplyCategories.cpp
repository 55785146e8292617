#include "game/net/SupplyCategories.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

bool SupplyCategories::read(NetPackage* p) {
    feePercent = p->readByte();
    maxOwnOrders = p->readByte();
    // A main category is at least its id, an empty name and two counts.
    const uint32_t n = wire::readCount8(p, 1 + 3 + 1 + 1, "SupplyCategories");
    mains.assign(n, Main());
    for (Main& m : mains) {
        if (!p->isValid()) break;
        m.id = p->readByte();
        m.name = p->readString();
        sg2d::SGLogDebug("SupplyCategories: main category %d", int(m.id));
        const uint32_t levels = wire::readCount8(p, 3, "SupplyCategories");
        sg2d::SGLogDebug("SupplyCategories: %d level entries", int(levels));
        for (uint32_t i = 0; i < levels && p->isValid(); ++i) m.levels.push_back(p->readString());
        const uint32_t subs = wire::readCount8(p, 1 + 3, "SupplyCategories");
        for (uint32_t i = 0; i < subs && p->isValid(); ++i) {
            Sub s;
            s.id = p->readByte();
            s.name = p->readString();
            sg2d::SGLogDebug("SupplyCategories: sub-category %u %s", unsigned(s.id), s.name.c_str());
            m.subs.push_back(std::move(s));
        }
    }
    return p->isValid() && p->remaining() == 0;
}

}  // namespace quorvel
