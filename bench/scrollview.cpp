// Visiting a scroll view of 1,000 rows: the view draws only the rows that
// meet its window, so its cost follows the visible rows, not the content.
// In the same run: the same view holding only as many rows as are visible,
// and a bare peer, a plain node drawing all 1,000 rows. Every visit ends
// with glFinish, so the figures include the GL work.
//
// Prints the usual table, then the ratios 1,000 rows : visible rows only
// (near 1 when culling works) and 1,000 rows : bare 1,000-row node.
//
//   bench_scrollview
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "bench/BenchRatioReporter.h"

#include <cstdio>
#include <map>
#include <string>

#include "bench/BenchOffscreenTarget.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/quorvelsoft/base/QVNode.h"
#include "engine/quorvelsoft/graphics/GraphicsDefs.h"
#include "engine/quorvelsoft/ui/UICompoment.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"

namespace {

constexpr int kSize = 400;
constexpr int kRowHeight = 40;
constexpr int kRows = 1000;
// Rows meeting a 400-unit window scrolled to 20: 11.
constexpr int kVisibleRows = 11;

qv::UICompoment* makeRow(int i) {
    qv::UICompoment* row = qv::UICompoment::create(kSize, kRowHeight);
    row->setPosition(sg2d::SGPoint(0, static_cast<float>(i * kRowHeight)));
    row->setBackground(qv::UILayerRect::createColor(qv::QVColor4F{0.2f, 0.4f, (i % 7) / 7.0f, 1}, qv::kColorWhite));
    return row;
}

void visitLoop(benchmark::State& state, sg2d::SGNode* root) {
    for (int i = 0; i < 10; ++i) root->visit();
    glFinish();
    for (auto _ : state) {
        root->visit();
        glFinish();
    }
    state.SetItemsProcessed(state.iterations());
}

void scrollViewVisit(benchmark::State& state, int rows) {
    benchgl::OffscreenTarget target;
    if (!target.open(kSize, kSize, true)) {
        state.SkipWithError("no headless GL");
        return;
    }
    {
        qv::UIScrollView* view = qv::UIScrollView::create(kSize, kSize);
        view->retain();
        view->scrollX = false;
        for (int i = 0; i < rows; ++i) view->addContent(makeRow(i));
        view->onEnter();
        view->scrollTo(0, 20, false);
        view->visit();
        state.counters["visible_rows"] = view->getVisibleChildCount();
        visitLoop(state, view);
        view->onExit();
        view->release();
    }
    target.close();
}

void BM_ScrollView1000Rows(benchmark::State& state) { scrollViewVisit(state, kRows); }
BENCHMARK(BM_ScrollView1000Rows)->Unit(benchmark::kMicrosecond);

void BM_ScrollViewVisibleRowsOnly(benchmark::State& state) { scrollViewVisit(state, kVisibleRows + 1); }
BENCHMARK(BM_ScrollViewVisibleRowsOnly)->Unit(benchmark::kMicrosecond);

// The bare peer: a plain node that visits every row.
void BM_PlainNode1000Rows(benchmark::State& state) {
    benchgl::OffscreenTarget target;
    if (!target.open(kSize, kSize, true)) {
        state.SkipWithError("no headless GL");
        return;
    }
    {
        qv::QVNode* root = qv::QVNode::create();
        root->retain();
        for (int i = 0; i < kRows; ++i) root->addChild(makeRow(i));
        root->setPosition(sg2d::SGPoint(0, -20));
        visitLoop(state, root);
        root->release();
    }
    target.close();
}
BENCHMARK(BM_PlainNode1000Rows)->Unit(benchmark::kMicrosecond);

// The console table, plus the real time of each run kept for the ratios.
}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto t = [&](const char* name) {
        auto it = reporter.nanos.find(name);
        return it == reporter.nanos.end() ? 0.0 : it->second;
    };
    const double full = t("BM_ScrollView1000Rows"), few = t("BM_ScrollViewVisibleRowsOnly"),
                 bare = t("BM_PlainNode1000Rows");
    if (full > 0 && few > 0) std::printf("scroll view 1,000 rows : visible rows only = %.2f\n", full / few);
    if (full > 0 && bare > 0) std::printf("scroll view 1,000 rows : bare node of 1,000 rows = %.3f\n", full / bare);
    benchmark::Shutdown();
    return 0;
}
