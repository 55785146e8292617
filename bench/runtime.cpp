// Cost of retain/release and of an autorelease followed by the frame drain.
#include <benchmark/benchmark.h>

#include "engine/base/SGAutoreleasePool.h"

static void BM_RetainRelease(benchmark::State& state) {
    sg2d::SGObject o;
    for (auto _ : state) {
        o.retain();
        o.release();
        benchmark::DoNotOptimize(o.retainCount());
    }
}
BENCHMARK(BM_RetainRelease);

static void BM_AutoreleaseDrain(benchmark::State& state) {
    auto* pm = sg2d::SGPoolManager::sharedPoolManager();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) (new sg2d::SGObject())->autorelease();
        pm->pop();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_AutoreleaseDrain);

BENCHMARK_MAIN();
