/*
 * Reads id and result into locals and stores them only when both arrived, so a short body changes
 * no member.
 */
#include "game/net/FashionComposedReply.h"

#include "game/net/NetPackage.h"

namespace quorvel {

bool FashionComposedReply::read(NetPackage* p) {
    uint8_t bytes[UnitId::kSize] = {};
    const bool whole = p->readUnitIdBytes(bytes);
    const uint8_t r = p->readByte();
    if (!whole || !p->isValid()) return false;
    uid.setBytes(bytes);
    result = r;
    return true;
}

}  // namespace quorvel
