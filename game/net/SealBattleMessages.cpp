#include "game/net/SealBattleMessages.h"

#include "game/net/NetPackage.h"

namespace quorvel {

bool SealBattleValues::decode(NetPackage* p) {
    text1Value = int32_t(p->readInt());
    text2Value = int32_t(p->readInt());
    balance = int32_t(p->readInt());
    return p->isValid();
}

}  // namespace quorvel
