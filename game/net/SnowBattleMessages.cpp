#include "game/net/SnowBattleMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

void SBResultResponse::read(NetPackage* p) {
    fighters.clear();
    rewards.clear();
    matchValue = p->readInt();
    result = p->readByte();
    fighters.resize(wire::checkCount(p, p->readInt(), Fighter::kLeastWireSize, 0xFFFFFFFFu, "SBResultResponse"));
    for (Fighter& f : fighters) {
        f.name = p->readString();
        f.score = p->readInt();
        f.mvp = p->readByte();
    }
    rewards.resize(wire::checkCount(p, p->readInt(), Reward::kLeastWireSize, 0xFFFFFFFFu, "SBResultResponse"));
    for (Reward& r : rewards) {
        r.itemId = p->readInt();
        r.iconId = p->readInt();
        r.quality = p->readInt();
        r.count = p->readInt();
        r.name = p->readString();
    }
}

bool SnowBattleScores::decode(NetPackage* p) {
    teamA = int32_t(p->readInt());
    teamB = int32_t(p->readInt());
    return p->isValid();
}

bool SnowBattleValue::decode(NetPackage* p) {
    value = p->readInt();
    return p->isValid();
}

bool SnowBattleText::decode(NetPackage* p, bool withSeconds) {
    seconds = withSeconds ? p->readInt() : 0;
    text = p->readString();
    return p->isValid();
}

void SBResultResponse::clearDecoded() {
    matchValue = 0;
    result = 0;
    fighters.clear();
    rewards.clear();
}

}  // namespace quorvel
