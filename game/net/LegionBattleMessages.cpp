/*
 * Decodes the legion battle replies by reading their fields strictly in wire order. The ranking
 * reader is the one with a list, and it settles the row count before making any rows. The result
 * reader keeps its numbers raw and adds two of them only when historyAmount() is called.
 */
#include "game/net/LegionBattleMessages.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

namespace {

// Keeps the bits and changes the sign reading, so 0xFFFFFFFF comes out as -1.
int32_t signedInt(NetPackage* p) { return int32_t(p->readInt()); }

}  // namespace

void LegionBattleInfoResponse::read(NetPackage* p) {
    leadText = p->readString();
    // The groups come one after another: all three pairs of rows, then fighters, then figures.
    for (std::array<LegionBattleLine, 3>* lines : {&rows, &fighters, &figures}) {
        for (LegionBattleLine& line : *lines) wire::readFields(p, line.text, line.value);
    }
    wire::readFields(p, zjValue, zj1Value, countdownSeconds, qcanValue);
}

void LegionBattleLBResponse::read(NetPackage* p) {
    rows.clear();
    ownRank = signedInt(p);
    count = signedInt(p);
    // A count of 0 or less gives no rows, though count keeps the number as sent. Testing it first
    // also stops -1 from turning into a huge uint64_t in the cast.
    const uint32_t n = count <= 0 ? 0
                                  : wire::checkCount(p, uint64_t(count), LegionBattleLBEntry::kLeastWireSize,
                                                     uint64_t(std::numeric_limits<int32_t>::max()),
                                                     "LegionBattleLBResponse");
    rows.resize(n);
    int32_t position = 1;
    for (LegionBattleLBEntry& r : rows) {
        r.position = position++;
        r.name = p->readString();
        r.detail = p->readString();
        wire::readFields(p, r.nation, r.value);
    }
}

int32_t LegionBattleResultResponse::historyAmount() const {
    // 2000000000 + 2000000000 makes 4000000000 in 64 bits, which the clamp turns into 2147483647.
    const int64_t sum = int64_t(tx1Value) + int64_t(tx2Value);
    return int32_t(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void LegionBattleResultResponse::read(NetPackage* p) {
    // The text is not kept but must be read, or tx1Value would start inside it.
    p->readString();
    tx1Value = signedInt(p);
    tx2Value = signedInt(p);
    tx22Count = signedInt(p);
    tx4Value = signedInt(p);
    tx3Value = signedInt(p);
}

bool readLegionBattleText(NetPackage* packet, std::string& text) {
    text.clear();
    if (packet == nullptr) return false;
    text = packet->readString();
    return packet->isValid();
}

void LegionBattleLBResponse::clearDecoded() {
    ownRank = 0;
    count = 0;
    rows.clear();
}

}  // namespace quorvel
