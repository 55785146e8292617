// Per-frame cost of the scheduler with 1,000 targets, and of stepping 1,000
// nodes that each run a sequence and a repeating action, with the heap
// allocations made per frame counted (the steady state must make none).
//
// Allocations are counted by the shared counting allocator of the
// benchmarks; each benchmark reports "allocs_per_frame" measured after warm-up.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "bench/BenchAllocationCounter.h"
#include "engine/actions/SGActionManager.h"
#include "engine/actions/SGCallFunc.h"
#include "engine/actions/SGCallFuncN.h"
#include "engine/actions/SGDelayTime.h"
#include "engine/actions/SGRepeatForever.h"
#include "engine/actions/SGSequence.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGDirector.h"
#include "engine/base/SGScheduler.h"
#include "engine/nodes/SGNode.h"


namespace {

using namespace sg2d;

constexpr int kCount = 1000;
constexpr float kFrame = 1.f / 60.f;

class BenchNode : public SGNode {
public:
    int ticks = 0;
    float moved = 0;
    void update(float dt) override { moved += dt; }
    void onTick(float) { ++ticks; }
    void onStep(SGNode*) { setVisible(!isVisible()); }
};

// A running root with kCount children, torn down at scope exit.
class Forest {
public:
    Forest() {
        m_root = SGNode::create();
        m_root->retain();
        m_root->onEnter();
        for (int i = 0; i < kCount; ++i) {
            auto* n = new BenchNode();
            n->init();
            m_root->addChild(n);
            n->release();
            m_nodes.push_back(n);
        }
        SGPoolManager::sharedPoolManager()->pop();
    }
    ~Forest() {
        m_root->onExit();
        m_root->cleanup();
        m_root->release();
        SGPoolManager::sharedPoolManager()->pop();
    }
    const std::vector<BenchNode*>& nodes() const { return m_nodes; }

private:
    SGNode* m_root = nullptr;
    std::vector<BenchNode*> m_nodes;
};

void runFrames(benchmark::State& state, SGScheduler* scheduler) {
    // The count is only worth something if the counting allocator is the
    // one in use.
    const unsigned long probe = g_allocations.load();
    int* volatile held = new int(0);  // volatile: the pair may not be elided
    delete held;
    if (g_allocations.load() == probe) {
        state.SkipWithError("allocation counter is not in use");
        return;
    }
    for (int i = 0; i < 120; ++i) scheduler->update(kFrame);  // reach the steady state
    const unsigned long before = g_allocations.load();
    int64_t frames = 0;
    for (auto _ : state) {
        scheduler->update(kFrame);
        ++frames;
    }
    const unsigned long made = g_allocations.load() - before;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(made) / static_cast<double>(frames) : 0.0;
    state.SetItemsProcessed(frames * kCount);
}

void BM_SchedulerTick1000Targets(benchmark::State& state) {
    SGScheduler* scheduler = SGDirector::sharedDirector()->getScheduler();
    Forest forest;
    for (BenchNode* n : forest.nodes()) {
        n->scheduleUpdate();
        n->schedule(schedule_selector(BenchNode::onTick), 0.f);
    }
    runFrames(state, scheduler);
}
BENCHMARK(BM_SchedulerTick1000Targets);

void BM_Nodes1000SequenceAndRepeat(benchmark::State& state) {
    SGScheduler* scheduler = SGDirector::sharedDirector()->getScheduler();
    Forest forest;
    for (BenchNode* n : forest.nodes()) {
        // A long sequence that stays in its first half during the run, and a
        // repeat that restarts its inner sequence several times a second.
        n->runAction(SGSequence::create(SGDelayTime::create(1.0e6f), SGDelayTime::create(1.0e6f), nullptr));
        n->runAction(SGRepeatForever::create(SGSequence::create(
            SGDelayTime::create(0.05f), SGCallFuncN::create(n, callfuncN_selector(BenchNode::onStep)), nullptr)));
    }
    SGPoolManager::sharedPoolManager()->pop();
    runFrames(state, scheduler);
}
BENCHMARK(BM_Nodes1000SequenceAndRepeat);

}  // namespace

BENCHMARK_MAIN();
