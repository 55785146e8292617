/*
 * Decodes mount replies by taking fields from the packet in wire order, so the order of the reads
 * is the format itself. The list reply checks its count before making room, then fills its records
 * through readMountRecord; the other decoders are flat reads with no count.
 */
#include "game/net/MountMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

namespace {

// The list's count is a u32; a body holds far fewer records than this.
constexpr uint64_t kMostMounts = 0xFFFF;

template <size_t N>
void readShorts(std::array<uint16_t, N>& out, NetPackage* p) {
    for (uint16_t& v : out) v = p->readShort();
}

}  // namespace

// With an empty name the reads add up to kLeastMountRecord: 8 + 3 + 2 + 4 + 3 + 8 + 2 + 1 + 16 + 5
// = 52. A field added or dropped here changes that constant too.
void readMountRecord(MountRecord& m, NetPackage* p) {
    m.id = p->readLong();
    m.name = p->readString();
    m.iconId = p->readShort();
    wire::readFields(p, m.horseId, m.rideOffset);
    m.level = p->readByte();
    wire::readFields(p, m.riding, m.seen, m.exp, m.expMax);
    m.spare = p->readShort();
    m.quality = p->readByte();
    readShorts(m.attributes, p);
    readShorts(m.attributeBonus, p);
    wire::readFields(p, m.power, m.maxQuality);
}

void MountListResponse::read(NetPackage* p) {
    unused = p->readByte();
    const uint32_t wire = p->readInt();
    count = wire::checkCount(p, wire, kLeastMountRecord, kMostMounts, "MountListResponse");
    if (count != wire) {
        // Too many for the bytes left: the decode fails as a whole.
        p->invalidate();
        return;
    }
    mounts.resize(count);
    for (MountRecord& m : mounts) {
        // Once a read has failed, the remaining records stay as resize left them.
        if (!p->isValid()) break;
        readMountRecord(m, p);
    }
}

void MountListRefusal::read(NetPackage* p) {
    wire::readFields(p, message, display);
}

void MountUpdateNotice::read(NetPackage* p) {
    wire::readFields(p, id, level, exp, expMax);
    readShorts(attributes, p);
    readShorts(attributeBonus, p);
    wire::readFields(p, power, quality);
}

void MountBoostResponse::read(NetPackage* p) { gain = p->readInt(); }

void MountConfirmText::read(NetPackage* p) { text = p->readString(); }

void MountEvolveRefusal::read(NetPackage* p) {
    wire::readFields(p, message, kind);
}

}  // namespace quorvel
