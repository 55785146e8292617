/*
 * Reads the roulette's opening reply (the ring of rewards) and its spin reply (the target), both
 * ending in the same tail of recent rewards and counters. The tail is optional to the reader:
 * hasRecent tells whether it was read whole.
 */
#include "game/net/RouletteMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

namespace {

RouletteReward readReward(NetPackage* p) {
    RouletteReward r;
    r.id = p->readInt();
    r.icon = p->readShort();
    r.quality = p->readByte();
    // Two bytes are consumed but only the low one is kept: 0x0102 gives 2.
    r.count = uint8_t(p->readShort() & 0xFF);
    r.name = p->readString();
    return r;
}

}  // namespace

void RouletteTail::read(NetPackage* p, const char* who) {
    const uint8_t m = p->readByte();
    // Set before the early return, which leaves a valid packet valid: an overlong list costs the
    // tail but not the ring or target already read.
    hasRecent = false;
    // A longer list is the server's mistake: left unread, with the counters.
    if (!p->isValid() || m > kMostRecent) return;
    const uint32_t n = wire::checkCount(p, m, RouletteReward::kLeastWireSize, kMostRecent, who);
    recent.clear();
    for (uint32_t i = 0; i < n && p->isValid(); ++i) recent.push_back(readReward(p));
    counterA = p->readShort();
    counterB = p->readByte();
    counterC = p->readInt();
    // True only if the counters were readable too, not just the list.
    hasRecent = p->isValid();
}

void RouletteOpenReply::read(NetPackage* p) {
    ring.clear();
    const uint32_t n = wire::readCount8(p, RouletteReward::kLeastWireSize, "RouletteOpenReply");
    ring.reserve(n);
    for (uint32_t i = 0; i < n && p->isValid(); ++i) ring.push_back(readReward(p));
    tail.read(p, "RouletteOpenReply");
}

void RouletteSpinReply::read(NetPackage* p) {
    target = p->readByte();
    tail.read(p, "RouletteSpinReply");
}

}  // namespace quorvel
