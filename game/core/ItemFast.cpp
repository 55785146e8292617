#include "game/core/ItemFast.h"

#include "game/core/UnitId.h"
#include "game/net/NetPackage.h"

namespace quorvel {

ItemFast::~ItemFast() {
    delete uid;
}

void ItemFast::setItemUid(UnitId* newUid) {
    if (newUid != uid) {
        delete uid;
        uid = newUid;
    }
}

void ItemFast::read(NetPackage* p) {
    stateFlag = p->readByte() != 0 ? 1 : 0;
    id = static_cast<int32_t>(p->readInt());
    uint8_t raw[8];
    if (p->readUnitIdBytes(raw)) {
        setItemUid(new UnitId(raw));
    }
    iconId = p->readShort();
    cooldownRemaining = static_cast<float>(p->readInt() / 10);
    setCooldownTotal(static_cast<float>(p->readInt() / 10));
    useTime = static_cast<float>(p->readInt());
}

}  // namespace quorvel
