#include "game/net/DungeonEventMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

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
    first = p->readInt();
    second = p->readInt();
    third = p->readInt();
    return p->isValid();
}

void SacrificeVerdict::read(NetPackage* p) {
    wrong = p->readByte();
    remaining = p->readInt();
}

bool WorldBossRanking::decode(NetPackage* p) {
    records.clear();
    const uint32_t count = p->readInt();
    const uint32_t n = wire::checkCount(p, count, BossRankRecord::kLeastWire, kMostRanks, "WorldBossRanking");
    if (n != count) return false;
    std::vector<BossRankRecord> read(n);
    for (BossRankRecord& r : read) {
        r.name = p->readString();
        r.first = p->readInt();
        r.second = p->readInt();
        r.colour = p->readInt();
    }
    if (!p->isValid()) return false;
    records = std::move(read);
    return true;
}

}  // namespace quorvel
