/*
 * Decodes the dungeon event bodies: the small records are filled directly, so a failed decode may
 * leave them changed, while the ranking takes its rows only once all were read.
 */
#include "game/net/DungeonEventMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

namespace {

// More rows than a ranking board could ever show are a damaged list.
constexpr uint64_t kMostRanks = 10000;

}  // namespace

bool DungeonStars::decode(NetPackage* p) {
    count = p->readByte();
    return p->isValid();
}

bool EndlessJoinOffer::decode(NetPackage* p) {
    wire::readFields(p, first, second, third);
    return p->isValid();
}

void SacrificeVerdict::read(NetPackage* p) {
    wire::readFields(p, wrong, remaining);
}

bool WorldBossRanking::decode(NetPackage* p) {
    // Cleared first, so a failed decode leaves an empty list, not the previous ranking.
    records.clear();
    const uint32_t count = p->readInt();
    const uint32_t n = wire::checkCount(p, count, BossRankRecord::kLeastWire, kMostRanks, "WorldBossRanking");
    // A row takes at least 15 bytes, so a count of 100 with 300 bytes left is refused whole, not
    // cut to 20.
    if (n != count) return false;
    std::vector<BossRankRecord> read(n);
    for (BossRankRecord& r : read) {
        wire::readFields(p, r.name, r.first, r.second, r.colour);
    }
    if (!p->isValid()) return false;
    records = std::move(read);
    return true;
}

}  // namespace quorvel
