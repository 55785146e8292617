/*
 * Pure functions over mount records and plain numbers, holding no state, so the window, panel and
 * list can share one set of rules.
 */
#include "game/features/mounts/MountRules.h"

#include <algorithm>
#include <utility>

namespace quorvel::mounts {

void sortMounts(std::vector<MountRecord>& records) {
    if (records.size() < 2) return;
    size_t first = 0;
    auto ridden = std::find_if(records.begin(), records.end(), [](const MountRecord& m) { return m.riding == 1; });
    if (ridden != records.end()) {
        // The former front mount lands in the ridden one's old place and is sorted with the rest.
        std::swap(*ridden, records.front());
        first = 1;
    }
    std::stable_sort(records.begin() + std::ptrdiff_t(first), records.end(),
                     [](const MountRecord& a, const MountRecord& b) {
                         if (a.quality != b.quality) return a.quality > b.quality;
                         if (a.level != b.level) return a.level > b.level;
                         // Read as signed, an experience of 0xFFFFFFFF counts as -1 and sorts
                         // behind 0.
                         return int32_t(a.exp) > int32_t(b.exp);
                     });
}

uint8_t turnedDirection(uint8_t direction, int step) {
    // Signed, so that 0 - 1 gives -1 and wraps to 3 instead of becoming 255.
    const int8_t next = int8_t(direction + step);
    if (next < 0) return 3;
    if (next >= 4) return 0;
    return uint8_t(next);
}

bool canEvolve(int level, int mountCount, int quality, int maxQuality) {
    return quality < maxQuality && level >= kEvolveLevel && mountCount != 0;
}

float progressLength(int full, uint32_t value, uint32_t most) {
    // Comes first so that a most of 0 gives a full bar and never reaches the division. A bar of
    // 200 at 30 of 120 is 50 long.
    if (value >= most) return float(full);
    if (value == 0) return 0.0f;
    return float(full) * float(value) / float(most);
}

void applyUpdate(MountRecord& record, const MountUpdateNotice& notice) {
    record.level = notice.level;
    record.exp = notice.exp;
    record.expMax = notice.expMax;
    record.attributes = notice.attributes;
    record.attributeBonus = notice.attributeBonus;
    record.power = notice.power;
    record.quality = notice.quality;
}

}  // namespace quorvel::mounts
