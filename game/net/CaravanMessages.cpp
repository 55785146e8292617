#include "game/net/CaravanMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

void StartRunBusinessRequset::write(NetPackage* p) {
    p->writeByte(routeIndex);
    p->writeString(escortName);
}

void RunBusinessResponse::read(NetPackage* p) {
    logLines.clear();
    carts.clear();
    counter = p->readByte();
    firstSeconds = float(p->readInt());
    runSeconds = float(p->readInt());
    const uint32_t lines = wire::readCount8(p, wire::kLeastString, "RunBusinessResponse");
    logLines.reserve(lines);
    for (uint32_t i = 0; i < lines && p->isValid(); ++i) logLines.push_back(p->readString());
    const uint32_t n = wire::readCount16(p, RunBusinessCart::kLeastWireSize, "RunBusinessResponse");
    carts.reserve(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        RunBusinessCart c;
        c.kind = p->readByte();
        c.ownerId = p->readInt();
        c.remainingSeconds = float(p->readInt());
        c.totalSeconds = float(p->readInt());
        c.ownerName = p->readString();
        carts.push_back(std::move(c));
    }
}

void StartRunBusinessInfoResponse::read(NetPackage* p) {
    routes.clear();
    const uint32_t n = wire::readCount8(p, RunBusinessRoute::kLeastWireSize, "StartRunBusinessInfoResponse");
    routes.reserve(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        RunBusinessRoute r;
        r.id = p->readInt();
        r.rewardText = p->readString();
        r.seconds = float(p->readShort());
        r.description = p->readString();
        r.selected = i == 0;
        routes.push_back(std::move(r));
    }
}

void RobberyRunBusinessResponse::read(NetPackage* p) {
    robBlocked = p->readByte();
    profession = p->readByte();
    ownerName = p->readString();
    firstLine = p->readString();
    secondLine = p->readString();
    percentage = p->readByte();
    remainingSeconds = float(p->readInt());
    figure = p->readInt();
}

void RunBusinessSettlement::read(NetPackage* p) {
    result = p->readByte();
    text = p->readString();
}

void RunBusinessCountdown::read(NetPackage* p) { seconds = p->readInt(); }

void RunBusinessNotice::read(NetPackage* p) {
    reset = p->readByte();
    value = p->readInt();
}

void RunBusinessResponse::clearDecoded() {
    counter = 0;
    firstSeconds = 0;
    runSeconds = 0;
    logLines.clear();
    carts.clear();
}

void StartRunBusinessInfoResponse::clearDecoded() { routes.clear(); }

}  // namespace quorvel
