// A local fight on the sample map: 30 monsters of a local-fighting map
// (0xad02) around the own player, each tick every monster thinks and the
// player's area skill rolls a blow on each, against the bare peer: the same
// 30 monsters server-fed (0x9003/0x9006), each tick handed a ready damage
// record and stepping its queue, which is all the client does when the
// server decides. The ratio is printed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/quorvelsoft/text/XMLNode.h"
#include "game/core/GameUtils.h"
#include "game/core/SkillFast.h"
#include "game/world/DamagedData.h"
#include "game/world/GameMap.h"
#include "game/world/GameWorld.h"
#include "game/world/Monster.h"
#include "game/world/single/SingleMonster.h"
#include "game/world/single/SingleUser.h"

// The pack writer of the tests, compiled in.
#include "tests/support/qv/QVTestTempDir.cpp"
#include "tests/support/qv/TestPackWriter.cpp"

#include "bench/BenchWorld.h"

namespace {

constexpr int kMonsters = 30;
constexpr float kTick = 0.05f;

quorvel::GameWorld* g_map = nullptr;
std::vector<quorvel::SingleMonster*> g_local;
std::vector<quorvel::Monster*> g_served;

using benchnet::Bytes;
using benchnet::unitId;

void dispatch(uint16_t type, const Bytes& body) { benchworld::dispatch(g_map, type, body); }

bool buildWorld(benchworld::Records& records) {
    g_map = benchworld::createWorld(records, 8, 8, true);
    if (g_map == nullptr) return false;
    auto* me = dynamic_cast<quorvel::SingleUser*>(g_map->getUser());
    if (me == nullptr) return false;
    // Every blow 1, never critical.
    Bytes stats;
    for (uint32_t v : {1u, 1u, 1u, 1u, 0xFFFFFFFFu, 0xFFFFFFFFu, 0u, 0u, 10000u, 0u, 0u, 0u}) stats.u32(v);
    dispatch(0xad01, stats);
    // One template with hit points no bench run uses up; 30 monsters within
    // two cells of the player (aggressive, so they fight it).
    Bytes local;
    local.u16(1).u32(41).u8(3).u32(2000000000).u32(20).u8(1).u16(90).u8(0).str("wolf");
    local.u16(1203).u16(0).u16(10).str("");
    for (int i = 0; i < 8; ++i) local.u32(0);
    local.u8(1).u16(2).u16(4).u16(3).u16(0).u8(0).u8(0);
    local.u16(kMonsters);
    for (uint32_t i = 1; i <= kMonsters; ++i) {
        local.id(unitId(1, i)).u32(41).u16(6 + i % 5).u16(6 + (i / 5) % 5).u8(i % 4);
    }
    dispatch(0xad02, local);
    // The peer: the same monsters as the server feeds them.
    Bytes record;
    record.u32(40).u16(1).u8(2).str("wolf").u16(1203).u16(0).u16(10).str("grey").u8(0).u32(0).u8(0).u16(0);
    dispatch(0x9003, record);
    for (uint32_t i = 1; i <= kMonsters; ++i) {
        Bytes e;
        e.id(unitId(1, 1000 + i)).u16(6 + i % 5).u16(6 + (i / 5) % 5).u8(i % 4).u32(40).u8(5).u16(0);
        e.u32(2000000000).u32(2000000000).u32(5).u32(5).u16(0).u8(0).u8(0);
        dispatch(0x9006, e);
    }
    auto* units = g_map->getUnits();
    for (size_t i = 1; i < units->count(); ++i) {
        quorvel::Unit* u = units->objectAtIndex(i);
        if (auto* m = dynamic_cast<quorvel::SingleMonster*>(u)) {
            g_local.push_back(m);
        } else if (auto* m = dynamic_cast<quorvel::Monster*>(u)) {
            g_served.push_back(m);
        }
    }
    // An area skill over the whole group in quick slot 0.
    std::unique_ptr<qv::XMLNode> skill(qv::XMLNode::parseString("<wide type='4' w='12' h='12' lv='1'/>"));
    me->setQuickSlot(quorvel::createSkillFromXml(skill.get(), 1, quorvel::Fast::kSkill, 500), 0);
    quorvel::GameWorld::setHeadroomSource([] { return 60; });
    return g_local.size() == size_t(kMonsters) && g_served.size() == size_t(kMonsters);
}

void BM_LocalFightTick(benchmark::State& state) {
    auto* me = dynamic_cast<quorvel::SingleUser*>(g_map->getUser());
    me->setMaxHp(2000000000);
    quorvel::Fast* skill = me->getQuickSlot(0);
    for (auto _ : state) {
        me->setHp(2000000000);
        for (quorvel::SingleMonster* m : g_local) m->think(kTick);
        skill->setCooldownRemaining(0);
        me->useSkill(skill);
        me->flushPendingSkill();
        for (quorvel::SingleMonster* m : g_local) {
            m->clearDamages();
            m->clearActions();
        }
        me->clearDamages();
    }
    state.counters["monsters"] = double(g_local.size());
    if (g_local.front()->getHp() == g_local.front()->getMaxHp()) state.SkipWithError("the area hit nobody");
}

void BM_ServerFedTick(benchmark::State& state) {
    for (auto _ : state) {
        for (quorvel::Monster* m : g_served) {
            auto* d = new quorvel::DamagedData();
            d->kind = 1;
            d->value1 = 1;
            m->setHp(m->getHp() - 1);
            m->addDamage(d);
            m->processSteps();
        }
        for (quorvel::Monster* m : g_served) m->clearDamages();
    }
    state.counters["monsters"] = double(g_served.size());
}

}  // namespace

BENCHMARK(BM_LocalFightTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ServerFedTick)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return benchworld::runOnSampleMap(
        "bench_singlefight", argc, argv, buildWorld,
        {"local fight tick of 30 monsters / the same monsters server-fed", "BM_LocalFightTick", "BM_ServerFedTick"},
        [] {
            g_local.clear();
            g_served.clear();
            g_map->release();
            g_map = nullptr;
        });
}
