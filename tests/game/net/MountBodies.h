// Mount bodies as the server writes them, for the decoder, window and
// benchmark code: a mount's 22 fields in wire order, the list, and the
// update notice.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/game/net/TestBody.h"

namespace mounttest {

struct Mount {
    uint64_t id = 0x7001;
    std::string name = "Ashwind";
    uint16_t icon = 12, horse = 1, rideOffset = 18;
    uint8_t level = 10, riding = 0, seen = 1;
    uint32_t exp = 100, expMax = 1000;
    uint16_t spare = 0;
    uint8_t quality = 1;
    std::array<uint16_t, 4> attributes{40, 30, 20, 10};
    std::array<uint16_t, 4> bonus{4, 3, 2, 1};
    uint32_t power = 500;
    uint8_t maxQuality = 4;
};

inline nettest::Body& mount(nettest::Body& b, const Mount& m) {
    b.u64(m.id).str(m.name).u16(m.icon).u16(m.horse).u16(m.rideOffset).u8(m.level).u8(m.riding).u8(m.seen)
        .u32(m.exp).u32(m.expMax).u16(m.spare).u8(m.quality);
    for (uint16_t v : m.attributes) b.u16(v);
    for (uint16_t v : m.bonus) b.u16(v);
    return b.u32(m.power).u8(m.maxQuality);
}

// 0x6002 on success; `count` other than the records' number lies.
inline nettest::Body list(const std::vector<Mount>& mounts, int64_t count = -1) {
    nettest::Body b;
    b.u8(0).u32(count < 0 ? uint32_t(mounts.size()) : uint32_t(count));
    for (const Mount& m : mounts) mount(b, m);
    return b;
}

// 0x6011: the mount's new numbers, the quality last.
inline nettest::Body updated(const Mount& m) {
    nettest::Body b;
    b.u64(m.id).u8(m.level).u32(m.exp).u32(m.expMax);
    for (uint16_t v : m.attributes) b.u16(v);
    for (uint16_t v : m.bonus) b.u16(v);
    return b.u32(m.power).u8(m.quality);
}

// n mounts with distinct ids and names.
inline std::vector<Mount> mounts(int n) {
    std::vector<Mount> out(size_t(n < 0 ? 0 : n));
    for (size_t i = 0; i < out.size(); ++i) {
        out[i].id = 0x7001 + i;
        out[i].name = "Mount" + std::to_string(i);
        out[i].icon = uint16_t(12 + i % 2);
    }
    return out;
}

}  // namespace mounttest
