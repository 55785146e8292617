/*
 * Decodes the mini-game's replies, turning the wire's scaled integers into floats as they are
 * read. Each list is cleared, its count is read against the least entry size, and then its entries
 * are filled in, so decoding into the same object again keeps no old entries.
 */
#include "game/net/ManorGameMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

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
    wire::readEach(p, r, rules, [&](ManorGameRule& rule) {
        // The cast comes before the division to keep the fraction: 25 on the wire becomes 2.5.
        rule.interval = float(p->readShort()) / 10.0f;
        rule.count = p->readInt();
        rule.lifetime = float(p->readShort()) / 10.0f;
    });

    insects.clear();
    const uint32_t s = wire::readCount8(p, ManorGameSprite::kLeastWireSize, kWho);
    wire::readEach(p, s, insects, [&](ManorGameSprite& insect) {
        wire::readFields(p, insect.kind, insect.imageId);
        // A byte of 35 becomes a chance of 0.35.
        insect.chance = float(p->readByte()) / 100.0f;
        insect.score = p->readShort();
    });

    // This byte lies between the insects and the formations, so it has to be read before the next
    // count.
    forcedThreshold = p->readByte();

    formations.clear();
    const uint32_t f = wire::readCount8(p, ManorGameFormation::kLeastWireSize, kWho);
    wire::readEach(p, f, formations, [&](ManorGameFormation& formation) {
        wire::readFields(p, formation.threshold, formation.fieldMask);
        formation.lifetime = float(p->readShort()) / 10.0f;
    });

    // 1500 on the wire becomes an exponent of 1.5, while the cap after it is taken unscaled.
    rewardExponent = float(p->readShort()) / 1000.0f;
    rewardCap = float(p->readShort());
}

void ManorTimeReductionReply::read(NetPackage* p) {
    entries.clear();
    const uint32_t n = wire::readCount8(p, Entry::kLeastWireSize, "ManorTimeReductionReply");
    wire::readEach(p, n, entries, [&](Entry& e) {
        wire::readFields(p, e.fieldIndex, e.seconds);
    });
}

}  // namespace quorvel
