// A world on the sample map for the world benchmarks: the records the world
// reads, server packets dispatched into it, and the main of a benchmark
// program that builds one, runs its benchmarks and prints their ratio.
//
//   int main(int argc, char** argv) {
//       return benchworld::runOnSampleMap("bench_x", argc, argv, build,
//                                         {"mine / bare", "BM_Mine", "BM_Bare"}, release);
//   }
//
// Needs QV_SOURCE_DIR and the test pack writer compiled in (BenchSampleMap.h).
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>

#include "bench/BenchOffscreenTarget.h"
#include "bench/BenchPackets.h"
#include "bench/BenchRatioReporter.h"
#include "bench/BenchSampleMap.h"
#include "game/core/MyResourceManager.h"
#include "game/core/UserData.h"
#include "game/net/LoginInfo.h"
#include "game/net/SocketController.h"
#include "game/world/GameMap.h"
#include "game/world/GameWorld.h"
#include "tests/support/game/UserDataSeed.h"

namespace benchworld {

// What the world reads while it is built and fed; the globals point here.
struct Records {
    quorvel::SocketController socket;
    quorvel::LoginInfo login;
    quorvel::UserData data;
};

inline void dispatch(quorvel::GameWorld* world, uint16_t type, const benchnet::Bytes& body, uint8_t flag = 0) {
    quorvel::NetPackage* p = benchnet::packet(type, flag, body);
    if (p == nullptr) return;
    world->dispatchMessage(p);
    delete p;
}

// The world of the sample map with the own player on cell (x, y),
// retained; null when the map did not load. `singleUser`: the own player
// fights locally.
inline quorvel::GameWorld* createWorld(Records& records, int x, int y, bool singleUser = false) {
    quorvel::UserDataSeed::scene(records.data).mapId = 1;
    quorvel::UserDataSeed::scene(records.data).mapResourceId = 1;
    quorvel::UserDataSeed::scene(records.data).position.x = float(x);
    quorvel::UserDataSeed::scene(records.data).position.y = float(y);
    quorvel::UserDataSeed::scene(records.data).useSingleUser = singleUser ? 1 : 0;
    quorvel::GameWorld* world = quorvel::GameWorld::create();
    if (world == nullptr || world->getGameMap() == nullptr || world->getGameMap()->getCellWorld() == nullptr) {
        return nullptr;
    }
    world->retain();
    return world;
}

struct Ratio {
    const char* title;
    const char* measured;
    const char* bare;
};

// A headless target, the sample map mounted, `build` (false: the world did
// not load), the benchmarks, the ratio; `release` lets go of what `build`
// made before the records go.
inline int runOnSampleMap(const char* who, int argc, char** argv, const std::function<bool(Records&)>& build,
                          const Ratio& ratio, const std::function<void()>& release) {
    benchgl::OffscreenTarget target;
    if (!target.open(480, 320, true)) {
        std::fprintf(stderr, "%s: no headless GL\n", who);
        return 1;
    }
    std::string root;
    if (!benchmap::mountSampleMap(who, root)) return 1;
    auto* manager = new MyResourceManager();
    auto* records = new Records();
    quorvel::g_loginInfo = &records->login;
    quorvel::g_userData = &records->data;
    if (!build(*records)) {
        std::fprintf(stderr, "%s: the sample map or its units did not load\n", who);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio(ratio.title, ratio.measured, ratio.bare);
    benchmark::Shutdown();
    quorvel::GameWorld::setHeadroomSource(nullptr);
    release();
    quorvel::g_userData = nullptr;
    quorvel::g_loginInfo = nullptr;
    delete records;
    delete manager;
    target.close();
    benchmap::removeRoot(root);
    return 0;
}

}  // namespace benchworld
