/*
 * Decodes the battlefield replies and pushes. The small structs report through their return value
 * whether the packet was still valid at the end, while the list responses leave that check to
 * their caller. Row, group and item vectors are sized from a checked count and then filled in
 * place.
 */
#include "game/net/BattlefieldMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

namespace {

void readCamp(NetPackage* p, std::vector<BattlefieldResultResponse::BattlefieldResultRow>& camp) {
    camp.clear();
    // A row takes at least 31 bytes: 3 for an empty name and 7 * 4 for its values.
    const uint32_t n = wire::checkCount(p, p->readInt(), BattlefieldResultResponse::BattlefieldResultRow::kLeastWireSize,
                                        0xFFFFFFFFu, "BattlefieldResultResponse");
    camp.resize(n);
    for (auto& row : camp) {
        row.name = p->readString();
        for (uint32_t& v : row.values) v = p->readInt();
    }
}

// A signed 32-bit count: below 1 there are none.
uint32_t signedCount32(NetPackage* p, uint32_t leastEntrySize, const char* who) {
    // The sign matters: 0xFFFFFFFF on the wire becomes -1 and yields an empty list, not a huge
    // one.
    const int32_t n = int32_t(p->readInt());
    return n < 1 ? 0 : wire::checkCount(p, uint64_t(n), leastEntrySize, 0x7FFFFFFF, who);
}

}  // namespace

void BattlefieldResultResponse::read(NetPackage* p) {
    outcome = p->readByte();
    // Skips 20 bytes that lie between the outcome and the first camp.
    for (int i = 0; i < 5; ++i) (void)p->readInt();
    readCamp(p, firstCamp);
    readCamp(p, secondCamp);
}

bool BattlefieldJoinReply::decode(NetPackage* p) {
    // The flag decides what the body holds. A refusal that was read whole still returns true, so
    // callers have to look at refused as well.
    refused = p->getFlag() != 0;
    if (refused) {
        text = p->readString();
    } else {
        waitSeconds = int32_t(p->readInt());
    }
    return p->isValid();
}

bool BattlefieldState::decode(NetPackage* p) {
    wire::readFields(p, stateByte, phase, seconds, side);
    return p->isValid();
}

bool BattlefieldScore::decode(NetPackage* p) {
    wire::readFields(p, side, score);
    return p->isValid();
}

bool BattlefieldNumber::decode(NetPackage* p, bool wide) {
    value = wide ? p->readInt() : p->readShort();
    return p->isValid();
}

void AwardsArticlesResponse::read(NetPackage* p) {
    groups.clear();
    const uint32_t n = signedCount32(p, AwardsArticlesGroup::kLeastWireSize, "AwardsArticlesResponse");
    groups.resize(n);
    for (AwardsArticlesGroup& g : groups) {
        // The groups already exist at this point, so those after a break keep their default values
        // and have no items.
        if (!p->isValid()) break;
        wire::readFields(p, g.kind, g.firstRank, g.lastRank);
        const uint32_t k = signedCount32(p, AwardsArticlesItem::kLeastWireSize, "AwardsArticlesGroup");
        g.items.resize(k);
        for (AwardsArticlesItem& item : g.items) {
            wire::readFields(p, item.itemId, item.count, item.iconId);
            item.quality = p->readByte();
            item.name = p->readString();
        }
    }
}

}  // namespace quorvel
