/*
 * Decodes the snow battle's result and its small pushes in wire order. The decode() methods write
 * their fields first and then return the packet's validity, so the values count only after true.
 */
#include "game/net/SnowBattleMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

void SBResultResponse::read(NetPackage* p) {
    fighters.clear();
    rewards.clear();
    wire::readFields(p, matchValue, result);
    // The entries are created first and filled in place, so the loop needs no index or count of
    // its own.
    fighters.resize(wire::checkCount(p, p->readInt(), Fighter::kLeastWireSize, 0xFFFFFFFFu, "SBResultResponse"));
    for (Fighter& f : fighters) {
        wire::readFields(p, f.name, f.score, f.mvp);
    }
    rewards.resize(wire::checkCount(p, p->readInt(), Reward::kLeastWireSize, 0xFFFFFFFFu, "SBResultResponse"));
    for (Reward& r : rewards) {
        wire::readFields(p, r.itemId, r.iconId, r.quality, r.count, r.name);
    }
}

bool SnowBattleScores::decode(NetPackage* p) {
    wire::readFields(p, teamA, teamB);
    return p->isValid();
}

bool SnowBattleValue::decode(NetPackage* p) {
    value = p->readInt();
    return p->isValid();
}

bool SnowBattleText::decode(NetPackage* p, bool withSeconds) {
    // Without seconds no bytes are taken for them, and the text starts the body.
    seconds = withSeconds ? p->readInt() : 0;
    text = p->readString();
    return p->isValid();
}

}  // namespace quorvel
