#include "game/net/ManorGameMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

void ManorPlaysReply::read(NetPackage* p) {
    playsLeft = p->readByte();
    restoreSeconds = float(p->readInt());
}

void ManorGameReply::read(NetPackage* p) {
    constexpr const char* kWho = "ManorGameReply";
    playsLeft = p->readByte();
    restoreSeconds = float(p->readInt());
    plantLook = p->readInt();
    showRules = p->readByte() == 1;
    ruleText = p->readString();

    rules.clear();
    const uint32_t r = wire::readCount8(p, ManorGameRule::kLeastWireSize, kWho);
    for (uint32_t i = 0; i < r && p->isValid(); ++i) {
        ManorGameRule rule;
        rule.interval = float(p->readShort()) / 10.0f;
        rule.count = p->readInt();
        rule.lifetime = float(p->readShort()) / 10.0f;
        rules.push_back(rule);
    }

    insects.clear();
    const uint32_t s = wire::readCount8(p, ManorGameSprite::kLeastWireSize, kWho);
    for (uint32_t i = 0; i < s && p->isValid(); ++i) {
        ManorGameSprite insect;
        insect.kind = p->readByte();
        insect.imageId = p->readInt();
        insect.chance = float(p->readByte()) / 100.0f;
        insect.score = p->readShort();
        insects.push_back(insect);
    }

    forcedThreshold = p->readByte();

    formations.clear();
    const uint32_t f = wire::readCount8(p, ManorGameFormation::kLeastWireSize, kWho);
    for (uint32_t i = 0; i < f && p->isValid(); ++i) {
        ManorGameFormation formation;
        formation.threshold = p->readShort();
        formation.fieldMask = p->readShort();
        formation.lifetime = float(p->readShort()) / 10.0f;
        formations.push_back(formation);
    }

    rewardExponent = float(p->readShort()) / 1000.0f;
    rewardCap = float(p->readShort());
}

void ManorTimeReductionReply::read(NetPackage* p) {
    entries.clear();
    const uint32_t n = wire::readCount8(p, Entry::kLeastWireSize, "ManorTimeReductionReply");
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        Entry e;
        e.fieldIndex = p->readByte();
        e.seconds = p->readInt();
        entries.push_back(e);
    }
}

void ManorTimeReductionReply::clearDecoded() { entries.clear(); }

}  // namespace quorvel
