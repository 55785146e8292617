/*
 * Decodes the coin exchange's limits reply with an exact length check, and its list reply from
 * either of two packet types into one form.
 */
#include "game/net/ExchangeListResponse.h"

#include "engine/platform/SGCommon.h"
#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

bool readExchangeLimits(NetPackage* p, uint8_t* most) {
    p->readByte();
    const uint8_t value = p->readByte();
    // Bytes left over count as a failure too: the body must be exactly two bytes long.
    if (!p->isValid() || p->remaining() != 0) return false;
    *most = value;
    return true;
}

void ExchangeListResponse::read(NetPackage* p) {
    entries.clear();
    // The packet's own type tells whether the extra byte is there; a wrong choice would shift
    // value1 and all that follows.
    if (p->getType() == kLeadByteType) leadByte = p->readByte();
    setType(kTypeField);
    wire::readFields(p, value1, value2);
    const uint32_t n = wire::readCount8(p, kLeastEntry, "ExchangeListResponse");
    entries.resize(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        Entry& e = entries[i];
        wire::readField(p, e.id);
        e.value1 = p->readInt();
        sg2d::SGLogDebug("ExchangeListResponse: is %d", int(e.value1));
        wire::readFields(p, e.value2, e.value3, e.value4);
    }
}

}  // namespace quorvel
