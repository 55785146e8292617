// The test bed of local fighting: the test map opened with the use-single-
// user switch on (the own player is a SingleUser at cell (3, 3)), monsters
// placed by hand, and the player's skills used as a tap would use them.
#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>
#include <cstdint>

#include "game/core/Fast.h"
#include "game/core/UserData.h"
#include "game/net/SendHandler.h"
#include "game/net/SingleAttributeResponse.h"
#include "game/net/UnitId.h"
#include "game/world/single/SingleMonster.h"
#include "game/world/single/SingleUser.h"
#include "tests/game/world/WorldUnitsSupport.h"

namespace singletest {

// One 0xad02 template: wander 2, aggro 4, chase 3 cells, aggressive.
inline nettest::Body& monsterTemplate(nettest::Body& b, uint32_t id, uint32_t hp) {
    b.u32(id).u8(3).u32(hp).u32(20).u8(1).u16(90).u8(0).str("wolf").u16(1203).u16(0).u16(10).str("");
    for (uint32_t v : {5u, 5u, 0u, 0u, 0u, 0u, 3u, 4u}) b.u32(v);
    return b.u8(1).u16(2).u16(4).u16(3).u16(0).u8(0).u8(0);
}

class SingleFightTest : public worldtest::WorldUnitsTest {
protected:
    void SetUp() override;
    quorvel::SingleUser* single();

    // A scripted-style monster of the world, spawned (appearing) at the cell.
    quorvel::SingleMonster* monsterAt(int cx, int cy, int32_t hp);
    void removeMonster(quorvel::SingleMonster* m);

    // Every hit `damage`, never critical, whatever the mode's pair.
    void steady(uint32_t damage);
    // The skill of the slot used on `target` (null: none), then the flush
    // the player's tick runs.
    void use(int slot, quorvel::Unit* target);
    // Packets of `type` sent since the last forget(): a mark is sent after
    // them and waited for, so none still on its way is missed.
    int countSent(uint16_t type);
    static constexpr uint16_t kMark = 0x3300;

    uint32_t monsters = 0;
};

}  // namespace singletest
