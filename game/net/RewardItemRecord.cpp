/*
 * Reads the six fields in wire order and lets one validity check at the end answer for all of
 * them.
 */
#include "game/net/RewardItemRecord.h"

#include "game/net/NetPackage.h"
#include "game/net/WireFields.h"

namespace quorvel {

bool RewardItemRecord::read(NetPackage* p) {
    if (p == nullptr) {
        return false;
    }
    wire::readFields(p, itemId, icon, quality, count, extra, text);
    return p->isValid();
}

}  // namespace quorvel
