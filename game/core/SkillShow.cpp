/*
 * Fills the record from the packet; the three reads follow the wire order.
 */
#include "game/core/SkillShow.h"

#include "game/net/NetPackage.h"

namespace quorvel {

void SkillShow::read(NetPackage* p) {
    flag = p->readByte();
    name = p->readString();
    iconId = p->readShort();
}

}  // namespace quorvel
