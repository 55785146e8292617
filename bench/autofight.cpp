// The automatic fight's and protection's 0.3-second tick on the sample map
// with 200 monsters beyond the search radius, so every fight tick walks the
// whole unit list and finds nothing (the fight's worst case), against the
// bare walk: the map layer's own search over the same list with the same
// test (type, attackable, alive, 320 px). The ratio is printed at the end.
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BenchOffscreenTarget.h"
#include "bench/BenchRatioReporter.h"
#include "engine/platform/SGFileUtilsIOS.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "engine/quorvelsoft/net/NetMemNode.h"
#include "game/core/LoginInfo.h"
#include "game/core/MyResourceManager.h"
#include "game/core/UserData.h"
#include "game/net/NetPackage.h"
#include "game/net/OnHookSetResponse.h"
#include "game/net/SocketController.h"
#include "game/world/GameMap.h"
#include "game/world/GameWorld.h"
#include "game/world/OnHookAI.h"
#include "game/world/ProtectionAI.h"
#include "game/world/User.h"

// The pack writer of the tests, compiled in.
#include "tests/support/qv/QVTestTempDir.cpp"
#include "tests/support/qv/TestPackWriter.cpp"

#include "bench/BenchSampleMap.h"

namespace {

constexpr int kMonsters = 200;

quorvel::GameWorld* g_map = nullptr;

quorvel::GameWorld* benchWorld() { return g_map; }

std::vector<uint8_t> bytesOf(std::initializer_list<std::pair<uint64_t, int>> fields) {
    std::vector<uint8_t> b;
    for (const auto& [v, width] : fields) {
        for (int i = 0; i < width; ++i) b.push_back(uint8_t(v >> (8 * i)));
    }
    return b;
}

void dispatch(quorvel::GameWorld* world, uint16_t type, const std::vector<uint8_t>& body) {
    const uint32_t header = quorvel::NetPackage::kServerHeaderSize;
    const uint32_t length = header + uint32_t(body.size());
    qv::NetMemNode* view = qv::NetMemNode::create(length);
    uint8_t* out = view->reserve(length);
    out[0] = uint8_t(length & 0xFF);
    out[1] = uint8_t(length >> 8);
    out[2] = uint8_t(type & 0xFF);
    out[3] = uint8_t(type >> 8);
    out[4] = 0;
    if (!body.empty()) std::memcpy(out + header, body.data(), body.size());
    view->setHeaderLength(int16_t(header));
    quorvel::NetPackage* p = quorvel::NetPackage::fromReceived(view);
    if (p == nullptr) {
        view->release();
        return;
    }
    world->dispatchMessage(p);
    delete p;
}

std::vector<uint8_t> withString(std::vector<uint8_t> b, const std::string& s, std::vector<uint8_t> tail) {
    b.push_back(uint8_t(s.size()));
    b.push_back(0);
    b.insert(b.end(), s.begin(), s.end());
    b.push_back(quorvel::NetPackage::kStringTrailer);
    b.insert(b.end(), tail.begin(), tail.end());
    return b;
}

struct Store {
    quorvel::SocketController socket;
    quorvel::LoginInfo login;
    quorvel::UserData data;
};

bool buildWorld(Store* store) {
    quorvel::g_loginInfo = &store->login;
    quorvel::g_userData = &store->data;
    store->data.mapId = 1;
    store->data.mapResourceId = 1;
    store->data.position.x = 2;
    store->data.position.y = 2;
    g_map = quorvel::GameWorld::create();
    if (g_map == nullptr || g_map->getGameMap()->getCellWorld() == nullptr) return false;
    g_map->retain();
    g_map->clearJustEntered();
    // The monster record, then 200 monsters in the far corner (over 320 px away).
    dispatch(g_map, 0x9003,
             withString(withString(bytesOf({{40, 4}, {1, 2}, {2, 1}}), "wolf", bytesOf({{1203, 2}, {0, 2}, {10, 2}})),
                        "grey", bytesOf({{0, 1}, {0, 4}, {0, 1}, {0, 2}})));
    for (uint32_t i = 1; i <= kMonsters; ++i) {
        const uint64_t id = (uint64_t(1) << 56) | i;
        dispatch(g_map, 0x9006,
                 bytesOf({{id, 8}, {15 + i % 5, 2}, {10 + i % 5, 2}, {i % 4, 1}, {40, 4}, {5, 1}, {0, 2}, {50, 4},
                          {50, 4}, {5, 4}, {5, 4}, {0, 2}, {0, 1}, {0, 1}}));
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
    benchgl::OffscreenTarget target;
    if (!target.open(480, 320, true)) {
        std::fprintf(stderr, "bench_autofight: no headless GL\n");
        return 1;
    }
    std::string root;
    if (!benchmap::mountSampleMap("bench_autofight", root)) return 1;
    auto* manager = new MyResourceManager();
    auto* store = new Store();
    if (!buildWorld(store)) {
        std::fprintf(stderr, "bench_autofight: the sample map did not load\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("fight and protection tick over 200 units / bare walk", "BM_FightAndProtectionTick",
                        "BM_BareWalk");
    benchmark::Shutdown();
    quorvel::GameWorld::setHeadroomSource(nullptr);
    g_map->release();
    g_map = nullptr;
    quorvel::g_userData = nullptr;
    quorvel::g_loginInfo = nullptr;
    delete store;
    delete manager;
    target.close();
    benchmap::removeRoot(root);
    return 0;
}
