#include "game/net/ArenaMessages.h"

#include <cstring>

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

PVPRequestToQueueUp::PVPRequestToQueueUp(const uint8_t id[8], uint8_t mode) : Request(kTypeField), mode(mode) {
    std::memcpy(unit, id, sizeof unit);
}

void PVPRequestToQueueUp::write(NetPackage* p) {
    for (uint8_t b : unit) p->writeByte(b);
    p->writeByte(mode);
}

void PVPResponseToQueueUp::read(NetPackage* p) {
    refused = p->getFlag() != 0;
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
        e.mode = p->readByte();
        e.label = p->readString();
        e.reserved1 = p->readByte();
        e.reserved2 = p->readShort();
        e.reserved3 = p->readShort();
        e.icon = p->readByte();
    }
    valueP4 = p->readByte();
    valueP6 = p->readByte();
    valueP2 = p->readInt();
}

void PvpMenuRecord::clearDecoded() {
    title.clear();
    entries.clear();
    valueP4 = 0;
    valueP6 = 0;
    valueP2 = 0;
}

std::shared_ptr<AbstractMessage> PvpMenuRecord::toArgs() {
    retain();
    return std::shared_ptr<AbstractMessage>(this, [](AbstractMessage* r) { r->release(); });
}

void PVPNotifyToFightState::read(NetPackage* p) {
    state = p->readByte();
    seconds = p->readInt();
}

void PVPNotifyToFightResult::read(NetPackage* p) {
    result = p->readByte();
    first.value6 = p->readInt();
    first.change = int32_t(p->readInt());
    second.value6 = p->readInt();
    second.change = int32_t(p->readInt());
    second.name = p->readString();
    first.value5 = p->readInt();
    second.value5 = p->readInt();
    first.value4 = p->readInt();
    second.value4 = p->readInt();
    first.value3 = p->readInt();
    second.value3 = p->readInt();
    fightSeconds = int32_t(p->readInt());
    first.name = p->readString();
    first.profession = p->readInt();
    first.value2 = p->readInt();
    second.profession = p->readInt();
    second.value2 = p->readInt();
}

bool PvpLearnOutcome::decode(NetPackage* p) {
    outcome = p->readByte();
    return p->isValid();
}

void PVPResponseToCharts::read(NetPackage* p) {
    rows.clear();
    ownFigure = int32_t(p->readInt());
    ownRank = int32_t(p->readInt());
    const uint32_t n = wire::checkCount(p, p->readInt(), PvpChartsRow::kLeastWireSize, 0xFFFFFFFFu,
                                        "PVPResponseToCharts");
    rows.resize(n);
    for (PvpChartsRow& r : rows) r.read(p);
}

void PVPResponseToCharts::clearDecoded() {
    ownFigure = 0;
    ownRank = 0;
    rows.clear();
}

}  // namespace quorvel
