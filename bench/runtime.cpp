// Costs of the object runtime on the frame's hot paths: retain/release,
// autorelease and drain, array append and walk, dictionary lookup, and a
// scheduler tick beside plain vectors making the same calls (the ratio is
// printed at the end, with the allocations a tick makes).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "bench/BenchAllocationCounter.h"
#include "bench/BenchRatioReporter.h"

#include "engine/base/SGArray.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGDictionary.h"
#include "engine/base/SGScheduler.h"
#include "engine/base/SGString.h"

using namespace sg2d;


namespace {

struct Ticker : SGObject {
    float total = 0;
    void update(float dt) override { total += dt; }
    void tick(float dt) { total += dt; }
};

void BM_RetainRelease(benchmark::State& state) {
    SGObject o;
    for (auto _ : state) {
        o.retain();
        o.release();
        benchmark::DoNotOptimize(o.retainCount());
    }
}
BENCHMARK(BM_RetainRelease);

void BM_AutoreleaseAndDrain(benchmark::State& state) {
    SGPoolManager* pm = SGPoolManager::sharedPoolManager();
    pm->push();
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) (new SGObject())->autorelease();
        pm->pop();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    SGPoolManager::destroySharedManager();
}
BENCHMARK(BM_AutoreleaseAndDrain)->Arg(1000);

void BM_ArrayAppendAndWalk(benchmark::State& state) {
    SGObject o;
    for (auto _ : state) {
        SGArray a;
        for (int i = 0; i < state.range(0); ++i) a.addObject(&o);
        SGObject* e = nullptr;
        size_t n = 0;
        SGARRAY_FOREACH(&a, e) n += e != nullptr;
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ArrayAppendAndWalk)->Arg(1000);

void BM_DictionaryLookup(benchmark::State& state) {
    SGDictionary d;
    std::vector<std::string> keys;
    for (int i = 0; i < 1000; ++i) {
        keys.push_back("texture/path/number_" + std::to_string(i) + ".png");
        auto* s = new SGString(keys.back());
        d.setObject(s, keys.back());
        s->release();
    }
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(d.objectForKey(keys[i++ % keys.size()]));
    }
}
BENCHMARK(BM_DictionaryLookup);

void BM_SchedulerTick(benchmark::State& state) {
    auto* s = new SGScheduler();
    std::vector<Ticker*> targets;
    for (int i = 0; i < state.range(0); ++i) {
        auto* t = new Ticker();
        s->scheduleUpdateForTarget(t, i % 3 - 1, false);
        s->scheduleSelector(schedule_selector(Ticker::tick), t, 0.05f, false);
        targets.push_back(t);
    }
    s->update(1.0f / 30.0f);  // timers start on their first tick
    const uint64_t before = g_allocations.load();
    for (auto _ : state) s->update(1.0f / 30.0f);
    state.counters["allocs_per_tick"] =
        double(g_allocations.load() - before) / double(state.iterations() > 0 ? state.iterations() : 1);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    s->release();
    for (Ticker* t : targets) t->release();
}
BENCHMARK(BM_SchedulerTick)->Arg(500)->Arg(1000);

// The bare peer: the same update and timer calls from plain vectors (updates
// in priority order, one interval timer per target).
void BM_SchedulerTick_Bare(benchmark::State& state) {
    struct Timer {
        SGObject* target;
        SEL_SCHEDULE selector;
        float interval;
        float elapsed;
    };
    std::vector<Ticker*> targets;
    std::vector<SGObject*> updates[3];
    std::vector<Timer> timers;
    for (int i = 0; i < state.range(0); ++i) {
        auto* t = new Ticker();
        updates[i % 3].push_back(t);
        timers.push_back(Timer{t, schedule_selector(Ticker::tick), 0.05f, 0.0f});
        targets.push_back(t);
    }
    const float dt = 1.0f / 30.0f;
    for (auto _ : state) {
        for (auto& list : updates)
            for (SGObject* o : list) o->update(dt);
        for (Timer& t : timers) {
            t.elapsed += dt;
            if (t.elapsed >= t.interval) {
                (t.target->*t.selector)(t.elapsed);
                t.elapsed = 0.0f;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    for (Ticker* t : targets) t->release();
}
BENCHMARK(BM_SchedulerTick_Bare)->Arg(500)->Arg(1000);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* n : {"500", "1000"}) {
        const std::string count = n;
        const double tick = reporter.timeOf("BM_SchedulerTick/" + count);
        const double bare = reporter.timeOf("BM_SchedulerTick_Bare/" + count);
        if (tick > 0 && bare > 0) {
            std::printf("scheduler tick of %s targets: %.1f us vs %.1f us with plain vectors, x%.2f\n", n,
                        tick / 1e3, bare / 1e3, tick / bare);
        }
    }
    benchmark::Shutdown();
    return 0;
}
