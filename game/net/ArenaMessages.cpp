/*
 * Writes the arena's queue request and decodes its replies. Each read() follows the wire order,
 * which often differs from the order of the members, so the sequence of reads must not be tidied
 * up. Lists are emptied before they are filled again, so no old entries stay behind.
 */
#include "game/net/ArenaMessages.h"

#include <cstring>

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

PVPRequestToQueueUp::PVPRequestToQueueUp(const uint8_t id[8], uint8_t mode) : Request(kTypeField), mode(mode) {
    // Here unit is the member array, so sizeof gives 8; the caller must supply at least that many
    // bytes.
    std::memcpy(unit, id, sizeof unit);
}

void PVPRequestToQueueUp::write(NetPackage* p) {
    for (uint8_t b : unit) p->writeByte(b);
    p->writeByte(mode);
}

void PVPResponseToQueueUp::read(NetPackage* p) {
    refused = p->getFlag() != 0;
    // A refusal's body has no wait time, so reading on would run past the text; waitSeconds keeps
    // its earlier value.
    if (refused) {
        text = p->readString();
        return;
    }
    waitSeconds = p->readInt();
}

void PvpMenuRecord::read(NetPackage* p) {
    entries.clear();
    title = p->readString();
    const uint32_t n = wire::readSignedCount8(p, PvpMenuEntry::kLeastWireSize, "PvpMenuRecord");
    entries.resize(n);
    for (PvpMenuEntry& e : entries) {
        wire::readFields(p, e.mode, e.label, e.reserved1, e.reserved2, e.reserved3, e.icon);
    }
    wire::readFields(p, valueP4, valueP6, valueP2);
}

void PvpMenuRecord::clearDecoded() {
    title.clear();
    entries.clear();
    valueP4 = 0;
    valueP6 = 0;
    valueP2 = 0;
}

// The object is reference-counted, so the shared_ptr must not delete it. It takes one reference
// here and its deleter gives that one back, leaving other holders unaffected.
std::shared_ptr<AbstractMessage> PvpMenuRecord::toArgs() {
    retain();
    return std::shared_ptr<AbstractMessage>(this, [](AbstractMessage* r) { r->release(); });
}

void PVPNotifyToFightState::read(NetPackage* p) {
    wire::readFields(p, state, seconds);
}

// The two sides are interleaved, not sent one after the other: the second side's name comes early,
// the first side's only after fightSeconds, and value4 precedes value3 for both.
void PVPNotifyToFightResult::read(NetPackage* p) {
    wire::readFields(p, result, first.value6, first.change, second.value6, second.change, second.name, first.value5,
                     second.value5);
    first.value4 = p->readInt();
    second.value4 = p->readInt();
    first.value3 = p->readInt();
    second.value3 = p->readInt();
    wire::readFields(p, fightSeconds, first.name, first.profession, first.value2, second.profession, second.value2);
}

bool PvpLearnOutcome::decode(NetPackage* p) {
    outcome = p->readByte();
    return p->isValid();
}

void PVPResponseToCharts::read(NetPackage* p) {
    rows.clear();
    wire::readFields(p, ownFigure, ownRank);
    // The count is a full 32-bit number here, so it goes through wire::checkCount with the least
    // row size before rows is resized.
    const uint32_t n = wire::checkCount(p, p->readInt(), PvpChartsRow::kLeastWireSize, 0xFFFFFFFFu,
                                        "PVPResponseToCharts");
    rows.resize(n);
    for (PvpChartsRow& r : rows) r.read(p);
}

}  // namespace quorvel
