// The world step on the sample map (tools/content/pack's scene 1): 50 other
// players and 100 monsters walking about, built from the server's records
// and unit entries as the dispatcher builds them.
//
// BM_WorldStep times one frame of the world layer (moving every unit with
// wall clamping and corner sliding, the camera, the partner links and the
// memory check) followed by the unit list's sorting pass, and reports the
// allocations per frame in the steady state ("allocs_per_frame", which must
// be 0).
//
// BM_MoveMessages and BM_HitMessages dispatch 1,000 unit moves (0x9101) and
// 1,000 hits (0x9106) over 300 units per iteration; their time per 1,000 is
// printed as a share of the 33 ms frame.
//
// Allocations are counted at malloc (operator new under the sanitizers).
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BenchOffscreenTarget.h"
#include "bench/BenchPackets.h"
#include "bench/BenchRatioReporter.h"
#include "engine/base/SGDirector.h"
#include "engine/platform/SGFileUtilsIOS.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "engine/quorvelsoft/net/NetMemNode.h"
#include "game/core/MyResourceManager.h"
#include "game/core/UserData.h"
#include "game/net/LoginInfo.h"
#include "game/net/NetPackage.h"
#include "game/net/SocketController.h"
#include "game/net/UnitId.h"
#include "game/world/GameMap.h"
#include "game/world/GameWorld.h"
#include "game/world/Monster.h"
#include "game/world/MoveRecord.h"
#include "game/world/Player.h"
#include "game/world/User.h"

// The pack writer of the tests, compiled in.
#include "tests/support/qv/QVTestTempDir.cpp"
#include "tests/support/qv/TestPackWriter.cpp"

#include "bench/BenchWorld.h"

#include "bench/BenchAllocationCounter.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr int kPlayers = 50;
constexpr int kMonsters = 100;
constexpr int kMessages = 1000;
constexpr int kMessageUnits = 300;

using benchnet::Bytes;
using benchnet::packet;
using benchnet::unitId;

using benchworld::dispatch;


struct World {
    quorvel::SocketController socket;
    quorvel::LoginInfo login;
    quorvel::UserData store;
    quorvel::GameWorld* world = nullptr;
};

World* g_world = nullptr;

// Every unit walks: players along their heading, monsters by cells; a unit
// that has stopped against a wall is turned round.
void keepWalking(quorvel::GameWorld* w) {
    auto* units = w->getUnits();
    for (size_t i = 1; i < units->count(); ++i) {
        quorvel::Unit* u = units->objectAtIndex(i);
        quorvel::MoveRecord* m = nullptr;
        if (auto* p = dynamic_cast<quorvel::Player*>(u)) m = p->getMovement();
        if (auto* mo = dynamic_cast<quorvel::Monster*>(u)) m = mo->getMotion();
        if (m == nullptr) continue;
        m->active = 1;
        const sg2d::SGPoint pos = u->getPosition();
        if (pos.x < 40 || pos.x > 600) m->xSpeed = pos.x < 40 ? 60.0f : -60.0f;
        if (pos.y < 40 || pos.y > 440) m->ySpeed = pos.y < 40 ? 45.0f : -45.0f;
    }
}

World* buildWorld() {
    auto* w = new World();
    quorvel::g_loginInfo = &w->login;
    quorvel::g_userData = &w->store;
    quorvel::UserDataSeed::scene(w->store).mapId = 1;
    quorvel::UserDataSeed::scene(w->store).mapResourceId = 1;
    quorvel::UserDataSeed::scene(w->store).position.x = 5;
    quorvel::UserDataSeed::scene(w->store).position.y = 4;
    w->world = quorvel::GameWorld::create();
    if (w->world == nullptr || w->world->getGameMap()->getCellWorld() == nullptr) return nullptr;
    w->world->retain();
    w->world->clearJustEntered();
    quorvel::GameWorld* world = w->world;
    dispatch(world, 0x9003, Bytes().u32(40).u16(1).u8(2).str("wolf").u16(1203).u16(0).u16(10).str("grey").u8(0).u32(
                                0).u8(0).u16(0));
    for (uint32_t i = 1; i <= kPlayers; ++i) {
        dispatch(world, 0x900e, Bytes().u32(i).str("p").u8(2).u8(1).u8(0).u8(0).u8(0).str(""));
        Bytes e;
        e.id(unitId(3, i)).u16(32 + (i * 37) % 560).u16(32 + (i * 53) % 400).u8(i % 4);
        e.u32(i).u8(5).u16(0).u32(50).u32(50).u32(5).u32(5).u16(80).u8(0).u16(uint32_t(i * 29 % 360)).u8(0);
        dispatch(world, 0x9006, e);
    }
    for (uint32_t i = 1; i <= kMonsters; ++i) {
        Bytes e;
        e.id(unitId(1, i)).u16(1 + (i * 7) % 15).u16(1 + (i * 11) % 10).u8(i % 4);
        e.u32(40).u8(5).u16(0).u32(50).u32(50).u32(5).u32(5).u16(60).u8(0).u8(0);
        dispatch(world, 0x9006, e);
    }
    // Velocities as the units' own ticks would set them from their moves.
    auto* units = world->getUnits();
    for (size_t i = 1; i < units->count(); ++i) {
        quorvel::Unit* u = units->objectAtIndex(i);
        const float a = float(i) * 0.7f;
        if (auto* p = dynamic_cast<quorvel::Player*>(u)) {
            p->getMovement()->xSpeed = 80.0f * std::cos(a);
            p->getMovement()->ySpeed = 80.0f * std::sin(a);
            p->clearActions();
        } else if (auto* m = dynamic_cast<quorvel::Monster*>(u)) {
            m->getMotion()->xSpeed = i % 2 ? 60.0f : -60.0f;
            m->getMotion()->ySpeed = i % 3 ? 45.0f : -45.0f;
            m->clearActions();
        }
    }
    keepWalking(world);
    // Plenty of headroom: the graded releases stay out of the frame.
    quorvel::GameWorld::setHeadroomSource([] { return 60; });
    return w;
}

void BM_WorldStep(benchmark::State& state) {
    quorvel::GameWorld* w = g_world->world;
    for (int i = 0; i < 60; ++i) {
        keepWalking(w);
        w->update(kFrame);
        w->sortUnitsByDistance(kFrame);
    }
    unsigned long allocations = 0;
    long frames = 0;
    for (auto _ : state) {
        keepWalking(w);
        const unsigned long before = g_allocations.load();
        w->update(kFrame);
        w->sortUnitsByDistance(kFrame);
        allocations += g_allocations.load() - before;
        ++frames;
    }
    const double perFrame = frames ? double(allocations) / double(frames) : 0.0;
    state.counters["units"] = double(w->getUnits()->count());
    state.counters["allocs_per_frame"] = perFrame;
    if (perFrame != 0.0) state.SkipWithError("steady-state frames allocated");
}

std::vector<quorvel::NetPackage*> messages(uint16_t type) {
    std::vector<quorvel::NetPackage*> out;
    for (int i = 0; i < kMessages; ++i) {
        const uint32_t n = uint32_t(i % kMessageUnits) + 1;
        Bytes b;
        if (type == 0x9101) {
            b.u16(100 + i % 300).u16(100 + i % 200).u8(i % 4).u16(80).id(n <= kPlayers ? unitId(3, n) : unitId(1, n));
        } else {
            b.id(n <= kPlayers ? unitId(3, n) : unitId(1, n)).u8(1).u32(3).u32(0);
        }
        out.push_back(packet(type, 1, b));
    }
    return out;
}

// 300 units for the message runs: the 150 of the map and 150 more monsters.
void addMessageUnits(quorvel::GameWorld* world) {
    for (uint32_t i = kMonsters + 1; i <= kMessageUnits - kPlayers; ++i) {
        Bytes e;
        e.id(unitId(1, i)).u16(1 + (i * 7) % 15).u16(1 + (i * 11) % 10).u8(i % 4);
        e.u32(40).u8(5).u16(0).u32(50).u32(50).u32(5).u32(5).u16(0).u8(0).u8(0);
        dispatch(world, 0x9006, e);
    }
}

void runMessages(benchmark::State& state, uint16_t type) {
    quorvel::GameWorld* w = g_world->world;
    static bool added = false;
    if (!added) {
        addMessageUnits(w);
        added = true;
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<quorvel::NetPackage*> batch = messages(type);
        state.ResumeTiming();
        for (quorvel::NetPackage* p : batch) w->dispatchMessage(p);
        state.PauseTiming();
        for (quorvel::NetPackage* p : batch) delete p;
        // The queues the messages filled are emptied outside the timing.
        for (quorvel::Unit* u : w->getUnits()->data()) {
            if (auto* s = dynamic_cast<quorvel::UnitSprite*>(u)) {
                s->clearActions();
                s->clearDamages();
            }
        }
        state.ResumeTiming();
    }
    state.counters["units"] = double(w->getUnits()->count());
    state.SetItemsProcessed(state.iterations() * kMessages);
}

void BM_MoveMessages(benchmark::State& state) { runMessages(state, 0x9101); }
void BM_HitMessages(benchmark::State& state) { runMessages(state, 0x9106); }

// The message benchmarks report in milliseconds, one iteration per 1,000.
void printShare(const RatioReporter& reporter, const char* what, const char* name) {
    const double ms = reporter.timeOf(name);
    if (ms > 0) std::fprintf(stderr, "%s: %.3f ms per 1,000, %.1f%% of the 33 ms frame\n", what, ms, ms / 33.0 * 100.0);
}

}  // namespace

BENCHMARK(BM_WorldStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveMessages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HitMessages)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchgl::OffscreenTarget target;
    if (!target.open(480, 320, true)) {
        std::fprintf(stderr, "bench_worldstep: no headless GL\n");
        return 1;
    }
    std::string root;
    if (!benchmap::mountSampleMap("bench_worldstep", root)) return 1;
    auto* manager = new MyResourceManager();
    g_world = buildWorld();
    if (g_world == nullptr) {
        std::fprintf(stderr, "bench_worldstep: the sample map did not load\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printShare(reporter, "1,000 unit moves (0x9101) over 300 units", "BM_MoveMessages");
    printShare(reporter, "1,000 hits (0x9106) over 300 units", "BM_HitMessages");
    benchmark::Shutdown();
    quorvel::GameWorld::setHeadroomSource(nullptr);
    g_world->world->release();
    quorvel::g_userData = nullptr;
    quorvel::g_loginInfo = nullptr;
    // The controller frees what the world queued with no link to send it on.
    delete g_world;
    g_world = nullptr;
    delete manager;
    target.close();
    benchmap::removeRoot(root);
    return 0;
}
