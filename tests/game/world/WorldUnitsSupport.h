// The test bed of the living map: the playing state of WorldSceneTest on a
// 20 x 15 map of 32-pixel cells (the sample map's picture) whose blocked
// cells the test chooses, plus the bodies of the server's record, entry and
// unit messages as the wire carries them.
#pragma once

#include <cstdio>
#include <set>
#include <string>
#include <utility>

#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "game/net/UnitId.h"
#include "game/world/GameMap.h"
#include "game/world/User.h"
#include "tests/game/world/WorldSceneSupport.h"
#include "tests/support/qv/QVTestTempDir.h"
#include "tests/support/qv/TestPackWriter.h"

namespace worldtest {

constexpr int kMapColumns = 20;
constexpr int kMapRows = 15;

// A unit id whose byte 7 is the type.
inline uint64_t unitId(int type, uint32_t n) { return (uint64_t(uint8_t(type)) << 56) | n; }

inline quorvel::UnitId makeId(int type, uint32_t n) {
    uint8_t b[8];
    const uint64_t v = unitId(type, n);
    for (int i = 0; i < 8; ++i) b[i] = uint8_t(v >> (8 * i));
    return quorvel::UnitId(b);
}

inline nettest::Body npcRecord(uint32_t templateId, const std::string& name) {
    return nettest::Body().u32(templateId).u16(3001).u16(0).u16(10).str(name).str("second").u8(0);
}

inline nettest::Body monsterRecord(uint32_t templateId, uint8_t interaction = 0) {
    return nettest::Body().u32(templateId).u16(1).u8(2).str("wolf").u16(1203).u16(0).u16(10).str("grey").u8(
        interaction).u32(7).u8(8).u16(9);
}

inline nettest::Body playerRecord(uint32_t roleId, uint8_t nation, uint8_t profession = 1) {
    return nettest::Body().u32(roleId).str("p" + std::to_string(roleId)).u8(nation).u8(profession).u8(0).u8(0).u8(
        0).str("");
}

inline nettest::Body robotRecord(uint64_t id, uint8_t nation) {
    return nettest::Body().id(id).str("robot").u8(nation).u8(1).u8(0).u32(0).u32(0).u32(0).u32(0);
}

// The common combat fields of an entry.
inline nettest::Body& combat(nettest::Body& b, uint32_t value, uint16_t pk, uint32_t hp, uint16_t speed,
                             uint8_t touch) {
    return b.u32(value).u8(5).u16(pk).u32(hp).u32(100).u32(10).u32(10).u16(speed).u8(touch);
}

inline nettest::Body npcEntry(uint64_t id, int cx, int cy, uint32_t templateId) {
    return nettest::Body().id(id).u16(cx).u16(cy).u8(2).u32(templateId).u8(1);
}

inline nettest::Body monsterEntry(uint64_t id, int cx, int cy, uint32_t templateId, uint16_t speed,
                                  uint32_t hp = 50) {
    nettest::Body b;
    b.id(id).u16(cx).u16(cy).u8(2);
    combat(b, templateId, 0, hp, speed, 0).u8(0);
    return b;
}

inline nettest::Body robotEntry(uint64_t id, int cx, int cy, uint16_t speed) {
    nettest::Body b;
    b.id(id).u16(cx).u16(cy).u8(1);
    combat(b, 0, 0, 50, speed, 0).u8(0);
    return b;
}

// pk 0: bit 0 clear, other players may attack it.
inline nettest::Body playerEntry(uint64_t id, int px, int py, uint32_t roleId, uint16_t speed = 0,
                                 uint8_t touch = 0, uint16_t pk = 0) {
    nettest::Body b;
    b.id(id).u16(px).u16(py).u8(3);
    combat(b, roleId, pk, 50, speed, touch).u16(1000).u8(0);
    return b;
}

inline nettest::Body petEntry(uint64_t id, int cx, int cy, uint32_t templateId, uint8_t nation, uint8_t own,
                              uint64_t owner) {
    nettest::Body b;
    b.id(id).u16(cx).u16(cy).u8(2);
    combat(b, templateId, 0, 50, 0, 1).u8(0);
    b.u8(nation).str("owner").str("pet").u8(1).u8(100).u8(own).id(owner).u32(0);
    return b;
}

class WorldUnitsTest : public WorldSceneTest {
protected:
    // Opens the game on the test map with the given blocked cells, the own
    // player at cell (cx, cy) of nation 1.
    void openOnMap(int cx, int cy, const std::set<std::pair<int, int>>& blocked = {});
    quorvel::User* me();
    // The body's first n bytes.
    bool dispatchCut(uint16_t type, const nettest::Body& body, size_t n, uint8_t flag = 0);
    template <class T = quorvel::Unit>
    T* unit(uint64_t id) {
        const quorvel::UnitId u = idOf(id);
        return dynamic_cast<T*>(world()->findUnit(&u));
    }
    static quorvel::UnitId idOf(uint64_t v);
};

}  // namespace worldtest
