// Per-frame cost of the action manager stepping 1,000 nodes that each run a
// sequence and a repeat-forever, with the heap allocations of every frame
// counted: in the steady state a frame must allocate nothing.
//
// Allocations are counted at malloc itself (so the manager's hash table and
// action lists, which use malloc, are seen as well as operator new). Under the
// sanitizers, which own malloc, only operator new is counted.
//
// Each benchmark reports "allocs_per_frame" over its timed frames, and the
// manager's per-frame cost against stepping the same actions by hand
// ("vs_direct", a baseline measured in the same run).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/actions/SGActionManager.h"
#include "engine/actions/SGCallFuncN.h"
#include "engine/actions/SGDelayTime.h"
#include "engine/actions/SGJumpBy.h"
#include "engine/actions/SGMoveBy.h"
#include "engine/actions/SGPlace.h"
#include "engine/actions/SGRepeatForever.h"
#include "engine/actions/SGRotateBy.h"
#include "engine/actions/SGScaleTo.h"
#include "engine/actions/SGSequence.h"
#include "engine/actions/SGSpawn.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/nodes/SGNode.h"

#include "bench/BenchAllocationCounter.h"

namespace {

using namespace sg2d;

constexpr int kNodes = 1000;
constexpr float kFrame = 1.0f / 60.0f;
// Frames timed per run: fewer than the sequence lasts (12 s = 720 frames),
// so every node runs both its actions in every timed frame.
constexpr int kTimedFrames = 600;
constexpr int kWarmUpFrames = 10;

class BenchNode : public SGNode {
public:
    void onLanded(SGNode*) { ++landed; }
    int landed = 0;
};

SGFiniteTimeAction* makeSequence(BenchNode* node, float scale) {
    return SGSequence::create(SGMoveBy::create(2.0f * scale, SGPoint(50.0f, 0.0f)),
                              SGJumpBy::create(2.0f * scale, SGPoint(0.0f, 10.0f), 20.0f, 3),
                              SGRotateBy::create(2.0f * scale, 180.0f), SGDelayTime::create(2.0f * scale),
                              SGCallFuncN::create(node, callfuncN_selector(BenchNode::onLanded)),
                              SGSpawn::create(SGScaleTo::create(2.0f * scale, 0.5f),
                                              SGMoveBy::create(4.0f * scale, SGPoint(-50.0f, -10.0f)), nullptr),
                              SGPlace::create(SGPointZero), nullptr);
}

SGActionInterval* makeRepeat() {
    SGMoveBy* there = SGMoveBy::create(0.5f, SGPoint(0.0f, 8.0f));
    return SGRepeatForever::create(SGSequence::create(there, there->reverse(), nullptr));
}

// kNodes running nodes on a private manager, each with a sequence and a
// repeat; torn down (nodes, actions, manager) at scope exit.
class Herd {
public:
    explicit Herd(float sequenceScale) : m_manager(new SGActionManager()) {
        for (int i = 0; i < kNodes; ++i) {
            auto* node = new BenchNode();
            node->init();
            node->setActionManager(m_manager);
            node->onEnter();
            node->runAction(makeSequence(node, sequenceScale));
            node->runAction(makeRepeat());
            m_nodes.push_back(node);
        }
        SGPoolManager::sharedPoolManager()->pop();
    }
    ~Herd() {
        for (BenchNode* node : m_nodes) {
            node->onExit();
            node->cleanup();
            node->release();
        }
        m_manager->release();
        SGPoolManager::sharedPoolManager()->pop();
    }
    void frame() { m_manager->update(kFrame); }
    SGActionManager* manager() const { return m_manager; }
    const std::vector<BenchNode*>& nodes() const { return m_nodes; }

private:
    SGActionManager* m_manager;
    std::vector<BenchNode*> m_nodes;
};

double g_directNsPerFrame = 0.0;

// The manager walking 1,000 entries of two actions each.
void BM_ManagerStepSequenceAndRepeat(benchmark::State& state) {
    unsigned long allocations = 0;
    long frames = 0;
    double seconds = 0.0;
    unsigned long setupAllocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            unsigned long beforeSetup = g_allocations.load();
            Herd herd(1.0f);
            // Proves the counter sees allocations at all.
            setupAllocations = g_allocations.load() - beforeSetup;
            for (int i = 0; i < kWarmUpFrames; ++i) herd.frame();
            unsigned long before = g_allocations.load();
            state.ResumeTiming();
            auto t0 = std::chrono::steady_clock::now();
            for (int i = 0; i < kTimedFrames; ++i) herd.frame();
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            state.PauseTiming();
            allocations += g_allocations.load() - before;
            frames += kTimedFrames;
        }
        state.ResumeTiming();
    }
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0.0;
    double nsPerFrame = frames ? seconds * 1e9 / frames : 0.0;
    state.counters["ns_per_frame"] = nsPerFrame;
    state.counters["setup_allocs"] = static_cast<double>(setupAllocations);
    if (g_directNsPerFrame > 0.0) {
        state.counters["vs_direct"] = nsPerFrame / g_directNsPerFrame;
    }
    state.SetItemsProcessed(frames * kNodes);
}

// The same actions stepped by hand, without the manager: the baseline.
void BM_DirectStepBaseline(benchmark::State& state) {
    long frames = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            std::vector<SGAction*> actions;
            std::vector<BenchNode*> nodes;
            for (int i = 0; i < kNodes; ++i) {
                auto* node = new BenchNode();
                node->init();
                for (SGAction* a : {static_cast<SGAction*>(makeSequence(node, 1.0f)),
                                    static_cast<SGAction*>(makeRepeat())}) {
                    a->retain();
                    a->startWithTarget(node);
                    actions.push_back(a);
                }
                nodes.push_back(node);
            }
            SGPoolManager::sharedPoolManager()->pop();
            state.ResumeTiming();
            auto t0 = std::chrono::steady_clock::now();
            for (int f = 0; f < kTimedFrames; ++f) {
                for (SGAction* a : actions) a->step(kFrame);
            }
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            state.PauseTiming();
            frames += kTimedFrames;
            for (SGAction* a : actions) a->release();
            for (BenchNode* n : nodes) n->release();
        }
        state.ResumeTiming();
    }
    g_directNsPerFrame = frames ? seconds * 1e9 / frames : 0.0;
    state.counters["ns_per_frame"] = g_directNsPerFrame;
}

// Sequences short enough to finish, be stopped and dropped during the timed
// frames: removals free but still never allocate.
void BM_ManagerStepWithCompletions(benchmark::State& state) {
    unsigned long allocations = 0;
    long frames = 0;
    int landed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Herd herd(0.1f);  // the sequence lasts 1.2 s = 72 frames
            for (int i = 0; i < kWarmUpFrames; ++i) herd.frame();
            unsigned long before = g_allocations.load();
            state.ResumeTiming();
            for (int i = 0; i < kTimedFrames; ++i) herd.frame();
            state.PauseTiming();
            allocations += g_allocations.load() - before;
            frames += kTimedFrames;
            for (BenchNode* n : herd.nodes()) landed += n->landed;
        }
        state.ResumeTiming();
    }
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0.0;
    state.counters["landed_per_run"] = state.iterations() ? static_cast<double>(landed) / state.iterations() : 0.0;
}

}  // namespace

BENCHMARK(BM_DirectStepBaseline)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ManagerStepSequenceAndRepeat)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ManagerStepWithCompletions)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
