// The automatic fight's and protection's 0.3-second tick on the sample map
// with 200 monsters beyond the search radius, so every fight tick walks the
// whole unit list and finds nothing (the fight's worst case), against the
// bare walk: the map layer's own search over the same list with the same
// test (type, attackable, alive, 320 px). The ratio is printed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/net/OnHookSetResponse.h"
#include "game/world/GameMap.h"
#include "game/world/GameWorld.h"
#include "game/world/OnHookAI.h"
#include "game/world/ProtectionAI.h"
#include "game/world/User.h"

// The pack writer of the tests, compiled in.
#include "tests/support/qv/QVTestTempDir.cpp"
#include "tests/support/qv/TestPackWriter.cpp"

#include "bench/BenchWorld.h"

namespace {

constexpr int kMonsters = 200;

quorvel::GameWorld* g_map = nullptr;

quorvel::GameWorld* benchWorld() { return g_map; }

using benchnet::Bytes;
using benchnet::unitId;

bool buildWorld(benchworld::Records& records) {
    g_map = benchworld::createWorld(records, 2, 2);
    if (g_map == nullptr) return false;
    g_map->clearJustEntered();
    // The monster record, then 200 monsters in the far corner (over 320 px away).
    benchworld::dispatch(g_map, 0x9003,
                         Bytes().u32(40).u16(1).u8(2).str("wolf").u16(1203).u16(0).u16(10).str("grey").u8(0).u32(0).u8(0).u16(0));
    for (uint32_t i = 1; i <= kMonsters; ++i) {
        benchworld::dispatch(g_map, 0x9006,
                             Bytes().id(unitId(1, i)).u16(15 + i % 5).u16(10 + i % 5).u8(i % 4).u32(40).u8(5).u16(0)
                                 .u32(50).u32(50).u32(5).u32(5).u16(0).u8(0).u8(0));
    }
    quorvel::GameWorld::setHeadroomSource([] { return 60; });
    return g_map->getUnits()->count() > kMonsters;
}

void BM_FightAndProtectionTick(benchmark::State& state) {
    quorvel::OnHookAI fight(&benchWorld);
    quorvel::ProtectionAI protection(&benchWorld);
    protection.start();
    quorvel::User* me = g_map->getUser();
    me->setMaxHp(1000);
    me->setHp(900);
    me->setMaxMp(1000);
    me->setMp(900);
    for (auto _ : state) {
        // The failed search's one-second wait runs out, then a full tick.
        fight.update(1.5f);
        fight.update(0.3f);
        protection.update(0.3f);
    }
    state.counters["units"] = double(g_map->getUnits()->count());
    if (me->getTarget() != nullptr) state.SkipWithError("a monster was found within reach");
}

void BM_BareWalk(benchmark::State& state) {
    quorvel::User* me = g_map->getUser();
    for (auto _ : state) {
        benchmark::DoNotOptimize(g_map->findTargetInRange(me, quorvel::OnHookAI::kSearchRadius, 0));
    }
    state.counters["units"] = double(g_map->getUnits()->count());
}

}  // namespace

BENCHMARK(BM_FightAndProtectionTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareWalk)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return benchworld::runOnSampleMap(
        "bench_autofight", argc, argv, buildWorld,
        {"fight and protection tick over 200 units / bare walk", "BM_FightAndProtectionTick", "BM_BareWalk"}, [] {
            g_map->release();
            g_map = nullptr;
        });
}
