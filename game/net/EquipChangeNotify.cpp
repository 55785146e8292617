#include "game/net/EquipChangeNotify.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"
#include "game/net/WireFields.h"

namespace quorvel {

void EquipChangeNotify::read(NetPackage* p) {
    entries.clear();
    const uint32_t n = p->readInt();
    // id u32, icon u16, a string of at least 3 bytes, quality u8
    if (!p->hasRoomFor(n, 10)) {
        sg2d::SGLog("EquipChangeNotify: %u entries announced, the body cannot hold them", n);
        return;
    }
    entries.resize(n);
    for (EquipChangeEntry& e : entries) {
        wire::readFields(p, e.id, e.iconId, e.name, e.quality);
    }
    if (!p->isValid()) {
        entries.clear();
    }
}

}  // namespace quorvel
