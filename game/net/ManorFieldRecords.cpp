/*
 * Reads single field records in wire order and leaves it to the caller to check that the packet is
 * still valid.
 */
#include "game/net/ManorFieldRecords.h"

#include "game/net/NetPackage.h"
#include "game/net/WireFields.h"

namespace quorvel {

void ManorSeedRecord::read(NetPackage* p) {
    wire::readFields(p, fieldIndex, seedId, name);
    remaining = float(p->readInt());
    wire::readFields(p, plantLook, auxValue, quality, totalTime);
}

void ManorOwnFieldRecord::read(NetPackage* p) {
    index = p->readByte();
    planted = p->readByte() == 1;
    // Each branch resets what the other fills, so a reused record doesn't keep an old plant or
    // lock text.
    if (planted) {
        seed.read(p);
        lockText.clear();
    } else {
        seed = ManorSeedRecord();
        lockText = p->readString();
    }
}

void ManorFriendFieldRecord::read(NetPackage* p) {
    wire::readFields(p, index, state, plantLook);
    canWater = p->readByte() == 1;
}

}  // namespace quorvel
