#include "game/net/ManorFieldRecords.h"

#include "game/net/NetPackage.h"

namespace quorvel {

void ManorSeedRecord::read(NetPackage* p) {
    fieldIndex = p->readByte();
    seedId = p->readInt();
    name = p->readString();
    remaining = float(p->readInt());
    plantLook = p->readInt();
    auxValue = p->readInt();
    quality = p->readByte();
    totalTime = p->readInt();
}

void ManorOwnFieldRecord::read(NetPackage* p) {
    index = p->readByte();
    planted = p->readByte() == 1;
    if (planted) {
        seed.read(p);
        lockText.clear();
    } else {
        seed = ManorSeedRecord();
        lockText = p->readString();
    }
}

void ManorFriendFieldRecord::read(NetPackage* p) {
    index = p->readByte();
    state = p->readByte();
    plantLook = p->readInt();
    canWater = p->readByte() == 1;
}

}  // namespace quorvel
