#include "game/net/MountTrainingMessages.h"

#include "game/net/NetPackage.h"
#include "game/net/WireCounts.h"

namespace quorvel {

namespace {

// Least wire sizes of one entry, its strings empty.
constexpr uint32_t kLeastBar = wire::kLeastString + 2;
constexpr uint32_t kLeastRoll = wire::kLeastString + 4;
constexpr uint32_t kLeastMaterial = 17;
constexpr uint32_t kLeastOption = 1 + 4 + 4 + 8 + wire::kLeastString;
// The preview's count is a u32; the server sends two options.
constexpr uint64_t kMostOptions = 0xFF;
// The page's material count is a u32; a page lists a handful.
constexpr uint64_t kMostMaterials = 0xFFFF;

// A count its bytes cannot hold fails the whole decode.
bool whole(NetPackage* p, uint64_t wireCount, uint32_t checked) {
    if (checked == wireCount) return true;
    p->invalidate();
    return false;
}

}  // namespace

void MountTrainOpening::read(NetPackage* p) {
    const uint8_t wireCount = p->readByte();
    const uint32_t n = wire::checkCount(p, wireCount, kLeastBar, 255, "MountTrainOpening");
    if (!whole(p, wireCount, n)) return;
    bars.resize(n);
    for (Bar& bar : bars) {
        bar.name = p->readString();
        bar.value = p->readShort();
    }
    maximum = p->readInt();
    price1 = p->readInt();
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
        e.name = p->readString();
        e.base = p->readShort();
        e.change = int16_t(p->readShort());
    }
}

void MountEvolvePage::read(NetPackage* p) {
    mountId = p->readLong();
    qualityNow = p->readByte();
    qualityAfter = p->readByte();
    goldCost = p->readInt();
    diamondCost = p->readInt();
    const uint32_t wireCount = p->readInt();
    const uint32_t n = wire::checkCount(p, wireCount, kLeastMaterial, kMostMaterials, "MountEvolvePage");
    if (!whole(p, wireCount, n)) return;
    materials.resize(n);
    for (Material& m : materials) {
        m.itemId = p->readInt();
        m.owned = p->readInt();
        m.required = p->readInt();
        m.quality = p->readByte();
        m.iconId = p->readInt();
    }
}

void MountInheritPreview::read(NetPackage* p) {
    const int32_t wireCount = int32_t(p->readInt());
    if (wireCount <= 0) return;
    const uint32_t n = wire::checkCount(p, uint64_t(wireCount), kLeastOption, kMostOptions, "MountInheritPreview");
    if (!whole(p, uint64_t(wireCount), n)) return;
    options.resize(n);
    for (MountInheritOption& o : options) {
        o.kind = p->readByte();
        o.goldCost = p->readInt();
        o.diamondCost = p->readInt();
        for (int16_t& c : o.changes) c = int16_t(p->readShort());
        o.confirmText = p->readString();
    }
}

}  // namespace quorvel
