/*
 * Decodes the replies behind mount training, evolution and inheritance. Each list follows the same
 * path: read the count, let checkCount hold it against the bytes left, let whole fail the packet
 * if the two differ, and only then resize and read the entries. The resize must stay behind that
 * check, since the count comes straight from the wire.
 */
#include "game/net/MountTrainingMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"
#include "game/net/WireFields.h"

namespace quorvel {

namespace {

// Least wire sizes of one entry, its strings empty.
constexpr uint32_t kLeastBar = wire::kLeastString + 2;
constexpr uint32_t kLeastRoll = wire::kLeastString + 4;
// Four u32 fields and the quality byte: 4 + 4 + 4 + 1 + 4 = 17.
constexpr uint32_t kLeastMaterial = 17;
// The 8 stands for the four 16-bit changes.
constexpr uint32_t kLeastOption = 1 + 4 + 4 + 8 + wire::kLeastString;
// The preview's count is a u32; the server sends two options.
constexpr uint64_t kMostOptions = 0xFF;
// The page's material count is a u32; a page lists a handful.
constexpr uint64_t kMostMaterials = 0xFFFF;

// A count its bytes cannot hold fails the whole decode.
bool whole(NetPackage* p, uint64_t wireCount, uint32_t checked) {
    // The wire count is compared at 64 bits, so no caller's count is narrowed before the test.
    if (checked == wireCount) return true;
    p->invalidate();
    return false;
}

}  // namespace

void MountTrainOpening::read(NetPackage* p) {
    const uint8_t wireCount = p->readByte();
    // 255 is the largest value a u8 holds, so only the bytes left can make this count fail.
    const uint32_t n = wire::checkCount(p, wireCount, kLeastBar, 255, "MountTrainOpening");
    if (!whole(p, wireCount, n)) return;
    bars.resize(n);
    for (Bar& bar : bars) {
        wire::readFields(p, bar.name, bar.value);
    }
    wire::readFields(p, maximum, price1);
    // The second and third prices are each followed by their own unlock byte; the first has none.
    price2 = p->readInt();
    unlock2 = p->readByte();
    price3 = p->readInt();
    unlock3 = p->readByte();
}

void MountTrainResult::read(NetPackage* p) {
    const uint8_t wireCount = p->readByte();
    const uint32_t n = wire::checkCount(p, wireCount, kLeastRoll, 255, "MountTrainResult");
    if (!whole(p, wireCount, n)) return;
    entries.resize(n);
    for (Entry& e : entries) {
        wire::readFields(p, e.name, e.base, e.change);
    }
}

void MountEvolvePage::read(NetPackage* p) {
    wire::readFields(p, mountId, qualityNow);
    qualityAfter = p->readByte();
    wire::readFields(p, goldCost, diamondCost);
    const uint32_t wireCount = p->readInt();
    const uint32_t n = wire::checkCount(p, wireCount, kLeastMaterial, kMostMaterials, "MountEvolvePage");
    if (!whole(p, wireCount, n)) return;
    materials.resize(n);
    for (Material& m : materials) {
        wire::readFields(p, m.itemId, m.owned, m.required, m.quality);
        m.iconId = p->readInt();
    }
}

void MountInheritPreview::read(NetPackage* p) {
    const int32_t wireCount = int32_t(p->readInt());
    // Leaves the packet valid, unlike a count that is too large: 0xFFFFFFFF reads as -1 and ends
    // here. Past this line the widening to uint64_t cannot sign-extend.
    if (wireCount <= 0) return;
    const uint32_t n = wire::checkCount(p, uint64_t(wireCount), kLeastOption, kMostOptions, "MountInheritPreview");
    if (!whole(p, uint64_t(wireCount), n)) return;
    options.resize(n);
    for (MountInheritOption& o : options) {
        wire::readFields(p, o.kind, o.goldCost, o.diamondCost);
        // The cast restores the sign: 0xFFFE on the wire becomes -2.
        for (int16_t& c : o.changes) c = int16_t(p->readShort());
        o.confirmText = p->readString();
    }
}

}  // namespace quorvel
