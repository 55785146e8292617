#include "game/net/RewardItemRecord.h"

#include "game/net/NetPackage.h"

namespace quorvel {

bool RewardItemRecord::read(NetPackage* p) {
    if (p == nullptr) {
        return false;
    }
    itemId = int32_t(p->readInt());
    icon = int32_t(p->readInt());
    quality = p->readByte();
    count = p->readShort();
    extra = p->readByte();
    text = p->readString();
    return p->isValid();
}

}  // namespace quorvel
