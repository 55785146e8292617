// Path walker: plans and smooths a path of about 200 cells on a 204 x 6 grid
// whose wall columns (every 50 cells, open at alternating ends) make it
// zigzag. The bare peer runs the same search and a plain smoothing loop over
// a vector, without the walker's step queue; the ratio is printed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <vector>

#include "bench/BenchRatioReporter.h"
#include "engine/nodes/SGNode.h"
#include "engine/platform/SGCommon.h"
#include "game/world/A_Star.h"
#include "game/world/FollowTarget.h"

namespace {

constexpr int kWidth = 204;
constexpr int kHeight = 6;
constexpr int32_t kWall = 0x00FF0000;

struct Setup {
    std::unique_ptr<quorvel::A_Star> finder;
    sg2d::SGNode* target = nullptr;
    sg2d::SGPoint from{16, 16};
    int pathLength = 0;
};

Setup& setup() {
    static Setup* s = [] {
        auto* st = new Setup;
        std::vector<std::vector<int32_t>> terrain(kWidth, std::vector<int32_t>(kHeight, 0));
        for (int x = 50; x < kWidth - 4; x += 50) {
            const bool openBelow = (x / 50) % 2 == 1;
            for (int y = 0; y < kHeight; ++y) {
                if (openBelow ? y < kHeight - 2 : y > 1) terrain[x][y] = kWall;
            }
        }
        st->finder = std::make_unique<quorvel::A_Star>(kWidth, kHeight, terrain);
        st->target = new sg2d::SGNode();
        st->target->setPosition(sg2d::SGPoint(float(200 * 32 + 16), 16));
        st->finder->search(0, 0, 200, 0, 0);
        st->pathLength = st->finder->getResultCount();
        return st;
    }();
    return *s;
}

void BM_BareSmooth(benchmark::State& state) {
    Setup& s = setup();
    std::vector<sg2d::SGPoint> points;
    for (auto _ : state) {
        points.clear();
        const quorvel::A_Star::Step* path = s.finder->search(0, 0, 200, 0, 0);
        const int n = s.finder->getResultCount();
        float ax = s.from.x, ay = s.from.y;
        sg2d::SGPoint prev = s.target->getPosition();
        for (int i = 0; i < n; ++i) {
            const float cx = path[i].x * 32.0f + 16, cy = path[i].y * 32.0f + 16;
            if (i == n - 1 || !s.finder->isLineWalkable(ax, ay, cx, cy)) {
                points.push_back(prev);
                ax = cx;
                ay = cy;
            }
            prev = sg2d::SGPoint(cx, cy);
        }
        benchmark::DoNotOptimize(points.data());
    }
}

void BM_WalkerPlan(benchmark::State& state) {
    Setup& s = setup();
    quorvel::FollowTarget walk(s.target, 32);
    walk.setPathFinder(s.finder.get());
    size_t steps = 0;
    for (auto _ : state) {
        walk.plan(s.from);
        steps = walk.getSteps().size();
        benchmark::DoNotOptimize(steps);
    }
    state.counters["steps"] = double(steps);
}

BENCHMARK(BM_BareSmooth)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WalkerPlan)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The walker logs every plan; the bench measures the work, not the log.
    sg2d::SGSetLogLevel(sg2d::kSGLogWarning);
    std::fprintf(stderr, "walker: path of %d cells\n", setup().pathLength);
    RatioReporter reporter;
    reporter.runOnStandardError(&argc, argv);
    reporter.printRatio("walker plan / bare smoothing", "BM_WalkerPlan", "BM_BareSmooth");
    return 0;
}
