#include "game/net/RankingMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

void LBBattleRow::read(NetPackage* p) {
    rank = int32_t(p->readInt());
    roleId = p->readInt();
    name = p->readString();
    profession = p->readByte();
    nation = p->readByte();
    firstNumber = p->readInt();
    secondNumber = p->readInt();
}

void LBCapableResponse::read(NetPackage* p) {
    rows.clear();
    ownFigure = int32_t(p->readInt());
    ownRank = int32_t(p->readInt());
    const uint32_t n = wire::readCount16(p, LBCapableRow::kLeastWireSize, "LBCapableResponse");
    rows.resize(n);
    for (LBCapableRow& r : rows) {
        r.rank = p->readByte();
        r.name = p->readString();
        r.profession = p->readString();
        r.nation = p->readString();
        r.figure = p->readInt();
    }
}

void LBRidingResponse::read(NetPackage* p) {
    ownRanks.clear();
    rows.clear();
    ownFigure = int32_t(p->readInt());
    const uint32_t k = wire::readCount16(p, 4, "LBRidingResponse");
    ownRanks.resize(k);
    for (int32_t& r : ownRanks) r = int32_t(p->readInt());
    const uint32_t n = wire::readCount16(p, LBRidingRow::kLeastWireSize, "LBRidingResponse");
    rows.resize(n);
    for (LBRidingRow& r : rows) {
        r.rank = p->readByte();
        r.first = p->readString();
        r.second = p->readString();
        r.figure = p->readInt();
    }
}

void LBBattleResponse::read(NetPackage* p) {
    rows.clear();
    ownFigure = int32_t(p->readInt());
    ownRank = int32_t(p->readInt());
    const int32_t count = int32_t(p->readInt());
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

void LBRidingResponse::clearDecoded() {
    ownFigure = 0;
    ownRanks.clear();
    rows.clear();
}

void LBBattleResponse::clearDecoded() {
    ownFigure = 0;
    ownRank = 0;
    rows.clear();
}

}  // namespace quorvel
