// Costs of the object runtime on the frame's hot paths: retain/release,
// autorelease and drain, array append and walk, dictionary lookup, and a scheduler tick.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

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
    for (auto _ : state) s->update(1.0f / 30.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    s->release();
    for (Ticker* t : targets) t->release();
}
BENCHMARK(BM_SchedulerTick)->Arg(500);

}  // namespace

BENCHMARK_MAIN();
