// Damage numbers over many units, and the cost of a unit's idle tick.
//
// BM_HundredHitsOnHundredUnits queues 100 hits on each of 100 animated units
// on a running map, runs the 0.05 s unit ticks until the last number has
// appeared, then 2 seconds more, and reports the map's node count at the
// start, at its peak and at the end ("nodes_left" = end - start, which must
// be 0), and the allocations of the idle ticks that follow ("idle_allocs",
// which must be 0).
//
// BM_UnitIdleTicks and its bare peer BM_BareNodeIdleTicks time 100 units
// ticking with nothing queued against 100 plain nodes running an empty
// selector at the same interval; the ratio is printed at the end.
//
// Allocations are counted at malloc (operator new under the sanitizers).
#include <png.h>
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "bench/BenchOffscreenTarget.h"
#include "bench/BenchRatioReporter.h"
#include "engine/base/SGArray.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGDirector.h"
#include "engine/base/SGScheduler.h"
#include "engine/nodes/SGNode.h"
#include "engine/platform/SGFileUtilsIOS.h"
#include "game/net/UnitId.h"
#include "game/world/AddSpriteListener.h"
#include "game/world/DamagedData.h"
#include "game/world/NumEffectShow.h"
#include "game/world/UnitSprite.h"

#include "bench/BenchAllocationCounter.h"

namespace {

constexpr int kUnits = 100;
constexpr int kHits = 100;
constexpr float kTick = quorvel::Unit::kTickInterval;
constexpr int kIdleTicks = 200;

class BenchUnit : public quorvel::UnitSprite {
public:
    void playIdle() override {}
    void fireSkill(int) override {}
    void setDirection(int d) override { direction = int16_t(d); }
    void playAttack() override {}
};

// The map layer's damage service: the number goes on the map, flipped.
class BenchWorld : public quorvel::AddSpriteListener {
public:
    void addUnit(sg2d::SGNode*, int, int, int) override {}
    void showDamage(quorvel::DamagedData* record, const sg2d::SGPoint& at) override {
        if (quorvel::NumEffectShow* n = quorvel::NumEffectShow::create(record)) {
            n->setPosition(at);
            n->setScaleY(-1.0f);
            map->addChild(n);
            ++shown;
        }
    }
    void removeUnit(quorvel::Unit* u) override { u->removeFromParentAndCleanup(true); }
    void placeUnit(quorvel::Unit* u, const sg2d::SGPoint& p) override { u->setPosition(p); }
    quorvel::Unit* findUnit(const quorvel::UnitId*) override { return nullptr; }
    void launchProjectile(quorvel::Unit*, quorvel::Unit*, int32_t, int, int) override {}
    void actOnReachedTarget(quorvel::Unit*, quorvel::Unit*) override {}

    sg2d::SGNode* map = nullptr;
    int shown = 0;
};

unsigned countNodes(sg2d::SGNode* n) {
    unsigned count = 1;
    if (sg2d::SGArray* c = n->getChildren())
        for (unsigned i = 0; i < c->count(); ++i) count += countNodes(static_cast<sg2d::SGNode*>(c->objectAtIndex(i)));
    return count;
}

void tick() {
    sg2d::SGDirector::sharedDirector()->getScheduler()->update(kTick);
    sg2d::SGPoolManager::sharedPoolManager()->pop();
}

// A running map with kUnits units (or bare nodes) on it.
class Map {
public:
    explicit Map(bool units) {
        root = sg2d::SGNode::create();
        root->retain();
        root->onEnter();
        world.map = root;
        for (int i = 0; i < kUnits; ++i) {
            if (units) {
                auto* u = new BenchUnit();
                u->init();
                u->setAddSpriteListener(&world);
                u->setPosition(float(20 + (i % 10) * 60), float(60 + (i / 10) * 50));
                u->setBounds(sg2d::SGRect(-20, -60, 40, 60));
                root->addChild(u);
                unitList.push_back(u);
                u->release();
            } else {
                auto* n = new Bare();
                n->init();
                root->addChild(n);
                n->schedule(schedule_selector(Bare::onTick), kTick);
                n->release();
            }
        }
        sg2d::SGPoolManager::sharedPoolManager()->pop();
    }
    ~Map() {
        root->onExit();
        root->cleanup();
        root->release();
        sg2d::SGPoolManager::sharedPoolManager()->pop();
    }
    class Bare : public sg2d::SGNode {
    public:
        void onTick(float dt) { elapsed += dt; }
        float elapsed = 0;
    };
    sg2d::SGNode* root = nullptr;
    BenchWorld world;
    std::vector<BenchUnit*> unitList;
};

void BM_HundredHitsOnHundredUnits(benchmark::State& state) {
    double start = 0, peak = 0, left = 0, idle = 0, shown = 0;
    for (auto _ : state) {
        Map map(true);
        for (int i = 0; i < 4; ++i) tick();  // the fades settle
        const unsigned before = countNodes(map.root);
        for (BenchUnit* u : map.unitList) {
            for (int h = 0; h < kHits; ++h) {
                auto* d = new quorvel::DamagedData();
                d->kind = 1;
                d->value1 = uint32_t(100 + h);
                d->value2 = h % 10 == 0 ? 1 : 0;  // every tenth critical
                d->setAttacker(new quorvel::UnitId(uint32_t(h)));
                u->addDamage(d);
            }
        }
        unsigned most = before;
        bool queued = true;
        while (queued) {
            tick();
            queued = false;
            for (BenchUnit* u : map.unitList) queued = queued || u->getDamageCount() > 0;
            const unsigned now = countNodes(map.root);
            if (now > most) most = now;
        }
        // Two seconds after the last number appeared.
        for (int i = 0; i < int(2.0f / kTick); ++i) tick();
        const unsigned after = countNodes(map.root);
        // The units are idle now: their ticks must not allocate.
        for (int i = 0; i < 4; ++i) tick();
        sg2d::SGScheduler* scheduler = sg2d::SGDirector::sharedDirector()->getScheduler();
        const unsigned long a0 = g_allocations.load();
        for (int i = 0; i < kIdleTicks; ++i) scheduler->update(kTick);
        idle = double(g_allocations.load() - a0);
        start = before;
        peak = most;
        left = double(after) - double(before);
        shown = map.world.shown;
    }
    state.counters["nodes_start"] = start;
    state.counters["nodes_peak"] = peak;
    state.counters["nodes_left"] = left;
    state.counters["numbers_shown"] = shown;
    state.counters["idle_allocs"] = idle;
    if (left != 0 || idle != 0) state.SkipWithError("nodes left over or idle ticks allocated");
}

void idleTicks(benchmark::State& state, bool units) {
    Map map(units);
    for (int i = 0; i < 4; ++i) tick();
    sg2d::SGScheduler* scheduler = sg2d::SGDirector::sharedDirector()->getScheduler();
    unsigned long allocations = 0;
    long ticks = 0;
    for (auto _ : state) {
        const unsigned long a0 = g_allocations.load();
        for (int i = 0; i < kIdleTicks; ++i) scheduler->update(kTick);
        allocations += g_allocations.load() - a0;
        ticks += kIdleTicks;
    }
    state.counters["allocs_per_tick"] = ticks ? double(allocations) / double(ticks) : 0.0;
    state.SetItemsProcessed(ticks * kUnits);
}

void BM_UnitIdleTicks(benchmark::State& state) { idleTicks(state, true); }
void BM_BareNodeIdleTicks(benchmark::State& state) { idleTicks(state, false); }

bool writePng(const std::string& path, int w, int h) {
    std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4, 255);
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(w);
    image.height = png_uint_32(h);
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}

// A private resource root with the digit atlases and the critical marks.
std::string makeResources() {
    char dir[] = "/tmp/bench_units_XXXXXX";
    if (!mkdtemp(dir)) return "";
    const std::string root = std::string(dir) + "/";
    mkdir((root + "num").c_str(), 0700);
    for (const char* name : {"num/1.png", "num/4.png"}) writePng(root + name, 160, 19);
    for (const char* name : {"num/t1.png", "num/m1.png"}) writePng(root + name, 30, 20);
    return root;
}

}  // namespace

BENCHMARK(BM_HundredHitsOnHundredUnits)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_BareNodeIdleTicks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnitIdleTicks)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchgl::OffscreenTarget target;
    if (!target.open(64, 64)) {
        std::fprintf(stderr, "bench_units: no headless GL\n");
        return 1;
    }
    const std::string res = makeResources();
    sg2d::SGFileUtilsIOS::setResourceRoot(res);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("unit idle tick vs bare node tick", "BM_UnitIdleTicks", "BM_BareNodeIdleTicks");
    benchmark::Shutdown();
    target.close();
    if (!res.empty()) std::system(("rm -rf '" + res + "'").c_str());
    return 0;
}
