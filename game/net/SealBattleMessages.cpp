/*
 * Reads three signed values in wire order and reports whether the packet stayed valid.
 */
#include "game/net/SealBattleMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireFields.h"

namespace quorvel {

bool SealBattleValues::decode(NetPackage* p) {
    wire::readFields(p, text1Value, text2Value, balance);
    return p->isValid();
}

}  // namespace quorvel
