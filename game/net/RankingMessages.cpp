/*
 * Decodes the leaderboard replies: the player's own standing first, then the rows. Row lists are
 * sized once from a checked count and filled in place; the count is 16 bits wide except in the
 * battlefield ranking.
 */
#include "game/net/RankingMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

void LBBattleRow::read(NetPackage* p) {
    wire::readFields(p, rank, roleId, name, profession, nation, firstNumber, secondNumber);
}

// The legion reply inherits this method, so a change to the row layout affects both rankings.
void LBCapableResponse::read(NetPackage* p) {
    rows.clear();
    wire::readFields(p, ownFigure, ownRank);
    const uint32_t n = wire::readCount16(p, LBCapableRow::kLeastWireSize, "LBCapableResponse");
    rows.resize(n);
    for (LBCapableRow& r : rows) {
        wire::readFields(p, r.rank, r.name, r.profession, r.nation, r.figure);
    }
}

void LBRidingResponse::read(NetPackage* p) {
    ownRanks.clear();
    rows.clear();
    ownFigure = int32_t(p->readInt());
    // This list has its own count, separate from the rows' count, and may be empty.
    const uint32_t k = wire::readCount16(p, 4, "LBRidingResponse");
    ownRanks.resize(k);
    for (int32_t& r : ownRanks) r = int32_t(p->readInt());
    const uint32_t n = wire::readCount16(p, LBRidingRow::kLeastWireSize, "LBRidingResponse");
    rows.resize(n);
    for (LBRidingRow& r : rows) {
        wire::readFields(p, r.rank, r.first, r.second, r.figure);
    }
}

void LBBattleResponse::read(NetPackage* p) {
    rows.clear();
    wire::readFields(p, ownFigure, ownRank);
    const int32_t count = int32_t(p->readInt());
    // The sign is tested before widening: 0xFFFFFFFF reads as -1 and gives no rows, where a direct
    // cast to 64 bits would make it an enormous count.
    const uint32_t n = count <= 0 ? 0
                                  : wire::checkCount(p, uint64_t(count), LBBattleRow::kLeastWireSize, 0x7FFFFFFF,
                                                     "LBBattleResponse");
    rows.resize(n);
    for (LBBattleRow& r : rows) r.read(p);
}

void LBCapableResponse::clearDecoded() {
    ownFigure = 0;
    ownRank = 0;
    rows.clear();
}

}  // namespace quorvel
