/*
 * Writes the start request and reads the replies straight into their own fields, in wire order.
 * The readers return no result: a body cut short shows only in the packet's validity, and fields
 * may by then be partly filled. The list readers clear their vectors first, so a reused reply
 * keeps no old rows.
 */
#include "game/net/CaravanMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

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
    // A cart with an empty name takes 16 bytes, so 40 bytes left can hold at most two.
    const uint32_t n = wire::readCount16(p, RunBusinessCart::kLeastWireSize, "RunBusinessResponse");
    wire::readEach(p, n, carts, [&](RunBusinessCart& c) {
        wire::readFields(p, c.kind, c.ownerId);
        // Remaining time comes before total on the wire, the reverse of their order in the struct.
        c.remainingSeconds = float(p->readInt());
        c.totalSeconds = float(p->readInt());
        c.ownerName = p->readString();
    });
}

void StartRunBusinessInfoResponse::read(NetPackage* p) {
    routes.clear();
    const uint32_t n = wire::readCount8(p, RunBusinessRoute::kLeastWireSize, "StartRunBusinessInfoResponse");
    routes.reserve(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) {
        RunBusinessRoute r;
        wire::readFields(p, r.id, r.rewardText);
        // Two bytes here, where a cart's times take four; a wider read would swallow the start of
        // the description.
        r.seconds = float(p->readShort());
        r.description = p->readString();
        r.selected = i == 0;
        routes.push_back(std::move(r));
    }
}

void RobberyRunBusinessResponse::read(NetPackage* p) {
    wire::readFields(p, cart.robBlocked, cart.profession, cart.ownerName, cart.firstLine, cart.secondLine,
                     cart.percentage);
    cart.remainingSeconds = float(p->readInt());
    cart.figure = p->readInt();
}

void RunBusinessSettlement::read(NetPackage* p) {
    wire::readFields(p, result, text);
}

void RunBusinessCountdown::read(NetPackage* p) { seconds = p->readInt(); }

void RunBusinessNotice::read(NetPackage* p) {
    wire::readFields(p, reset, value);
}

}  // namespace quorvel
