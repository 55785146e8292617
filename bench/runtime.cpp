// Costs of the object runtime on the frame's hot paths: retain/release,
// autorelease and drain, array append and walk, dictionary lookup and the
// scheduler tick, each beside a bare peer in the same process (new/delete,
// std::vector, std::unordered_map, plain vectors making the same calls); the
// ratios are printed at the end, and a tick reports its allocations.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <unordered_map>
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

// Its peer: as many objects made and deleted one by one.
void BM_AutoreleaseAndDrain_Bare(benchmark::State& state) {
    std::vector<SGObject*> made;
    made.reserve(size_t(state.range(0)));
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i) made.push_back(new SGObject());
        for (SGObject* o : made) delete o;
        made.clear();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AutoreleaseAndDrain_Bare)->Arg(1000);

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

// Its peer: a std::vector of the same pointers, grown and walked. The array
// also retains each element it takes and releases it when it goes.
void BM_ArrayAppendAndWalk_Bare(benchmark::State& state) {
    SGObject o;
    for (auto _ : state) {
        std::vector<SGObject*> a;
        for (int i = 0; i < state.range(0); ++i) a.push_back(&o);
        size_t n = 0;
        for (SGObject* e : a) n += e != nullptr;
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ArrayAppendAndWalk_Bare)->Arg(1000);

// The same vector holding a reference to each element, as the array does:
// the peer of the array's own bookkeeping, its semantics aside.
void BM_ArrayAppendAndWalk_Retaining(benchmark::State& state) {
    SGObject o;
    for (auto _ : state) {
        std::vector<SGObject*> a;
        for (int i = 0; i < state.range(0); ++i) {
            o.retain();
            a.push_back(&o);
        }
        size_t n = 0;
        for (SGObject* e : a) n += e != nullptr;
        benchmark::DoNotOptimize(n);
        for (auto it = a.rbegin(); it != a.rend(); ++it) (*it)->release();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ArrayAppendAndWalk_Retaining)->Arg(1000);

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

// Its peer: the same keys in a std::unordered_map.
void BM_DictionaryLookup_Bare(benchmark::State& state) {
    std::unordered_map<std::string, SGObject*> d;
    std::vector<std::string> keys;
    SGObject o;
    for (int i = 0; i < 1000; ++i) {
        keys.push_back("texture/path/number_" + std::to_string(i) + ".png");
        d.emplace(keys.back(), &o);
    }
    size_t i = 0;
    for (auto _ : state) {
        auto it = d.find(keys[i++ % keys.size()]);
        benchmark::DoNotOptimize(it == d.end() ? nullptr : it->second);
    }
}
BENCHMARK(BM_DictionaryLookup_Bare);

// The scheduler's two loads: 500 and 1,000 targets over three priorities
// with 0.05 s timers, and 1,000 at priority 0 with a timer of interval 0
// (called every frame), as the nodes' own schedule() makes them.
void runSchedulerTick(benchmark::State& state, bool everyFrame) {
    auto* s = new SGScheduler();
    std::vector<Ticker*> targets;
    for (int i = 0; i < state.range(0); ++i) {
        auto* t = new Ticker();
        s->scheduleUpdateForTarget(t, everyFrame ? 0 : i % 3 - 1, false);
        s->scheduleSelector(schedule_selector(Ticker::tick), t, everyFrame ? 0.0f : 0.05f, false);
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

void BM_SchedulerTick(benchmark::State& state) { runSchedulerTick(state, false); }
BENCHMARK(BM_SchedulerTick)->Arg(500)->Arg(1000);

void BM_SchedulerTickEveryFrame(benchmark::State& state) { runSchedulerTick(state, true); }
BENCHMARK(BM_SchedulerTickEveryFrame)->Arg(1000);

// The bare peer: the same update and timer calls from plain vectors (updates
// in priority order, one interval timer per target).
struct BareTimer {
    SGObject* target;
    SEL_SCHEDULE selector;
    float interval;
    float elapsed;
};

// Out of line, as the scheduler's tick is, so a profile counts one call a tick.
[[gnu::noinline]] void bareTick(std::vector<SGObject*> (&updates)[3], std::vector<BareTimer>& timers, float dt) {
    for (auto& list : updates)
        for (SGObject* o : list) o->update(dt);
    for (BareTimer& t : timers) {
        t.elapsed += dt;
        if (t.elapsed >= t.interval) {
            (t.target->*t.selector)(t.elapsed);
            t.elapsed = 0.0f;
        }
    }
}

void runBareTick(benchmark::State& state, bool everyFrame) {
    std::vector<Ticker*> targets;
    std::vector<SGObject*> updates[3];
    std::vector<BareTimer> timers;
    for (int i = 0; i < state.range(0); ++i) {
        auto* t = new Ticker();
        updates[everyFrame ? 1 : i % 3].push_back(t);
        timers.push_back(BareTimer{t, schedule_selector(Ticker::tick), everyFrame ? 0.0f : 0.05f, 0.0f});
        targets.push_back(t);
    }
    for (auto _ : state) bareTick(updates, timers, 1.0f / 30.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    for (Ticker* t : targets) t->release();
}

void BM_SchedulerTick_Bare(benchmark::State& state) { runBareTick(state, false); }
BENCHMARK(BM_SchedulerTick_Bare)->Arg(500)->Arg(1000);

void BM_SchedulerTickEveryFrame_Bare(benchmark::State& state) { runBareTick(state, true); }
BENCHMARK(BM_SchedulerTickEveryFrame_Bare)->Arg(1000);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    struct Row {
        const char* name;
        const char* label;
    };
    for (const Row& row : {Row{"BM_SchedulerTick/500", "500 targets, 3 priorities, 0.05 s timers"},
                           Row{"BM_SchedulerTick/1000", "1000 targets, 3 priorities, 0.05 s timers"},
                           Row{"BM_SchedulerTickEveryFrame/1000", "1000 targets, interval-0 timers"}}) {
        const std::string name = row.name;
        const std::string bareName = name.substr(0, name.find('/')) + "_Bare" + name.substr(name.find('/'));
        const double tick = reporter.timeOf(name);
        const double bare = reporter.timeOf(bareName);
        if (tick > 0 && bare > 0) {
            std::printf("scheduler tick of %s: %.1f us vs %.1f us with plain vectors, x%.2f\n", row.label,
                        tick / 1e3, bare / 1e3, tick / bare);
        }
    }
    for (const Row& row : {Row{"BM_AutoreleaseAndDrain/1000", "autorelease and drain of 1000 objects"},
                           Row{"BM_ArrayAppendAndWalk/1000",
                               "SGArray append and walk of 1000 (it retains each element, the vector does not)"},
                           Row{"BM_DictionaryLookup", "SGDictionary string lookup"}}) {
        const std::string name = row.name;
        const size_t slash = name.find('/');
        const std::string bareName =
            slash == std::string::npos ? name + "_Bare" : name.substr(0, slash) + "_Bare" + name.substr(slash);
        const double mine = reporter.timeOf(name);
        const double bare = reporter.timeOf(bareName);
        if (mine > 0 && bare > 0) {
            std::printf("%s: %.1f ns vs %.1f ns bare, x%.2f\n", row.label, mine, bare, mine / bare);
        }
    }
    {
        const double mine = reporter.timeOf("BM_ArrayAppendAndWalk/1000");
        const double retaining = reporter.timeOf("BM_ArrayAppendAndWalk_Retaining/1000");
        if (mine > 0 && retaining > 0) {
            std::printf("SGArray append and walk of 1000 against a vector that also retains and releases each: "
                        "%.1f ns vs %.1f ns, x%.2f\n",
                        mine, retaining, mine / retaining);
        }
    }
    benchmark::Shutdown();
    return 0;
}
