#include "game/net/ExchangeListResponse.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

bool readExchangeLimits(NetPackage* p, uint8_t* most) {
    p->readByte();
    const uint8_t value = p->readByte();
    if (!p->isValid() || p->remaining() != 0) return false;
    *most = value;
    return true;
}

void ExchangeListResponse::read(NetPackage* p) {
    entries.clear();
    if (p->getType() == kLeadByteType) leadByte = p->readByte();
    setType(kTypeField);
    value1 = p->readInt();
    value2 = p->readInt();
    const uint32_t n = wire::readCount8(p, kLeastEntry, "ExchangeListResponse");
    entries.resize(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        Entry& e = entries[i];
        uint8_t id[UnitId::kSize] = {};
        if (p->readUnitIdBytes(id)) e.id.setBytes(id);
        e.value1 = p->readInt();
        sg2d::SGLogDebug("ExchangeListResponse: is %d", int(e.value1));
        e.value2 = p->readInt();
        e.value3 = p->readInt();
        e.value4 = p->readByte();
    }
}

void ExchangeListResponse::clearDecoded() {
    leadByte = 0;
    value1 = 0;
    value2 = 0;
    entries.clear();
}

}  // namespace quorvel
