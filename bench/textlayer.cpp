// Rich text in a chat log: 500 chat lines appended one by one to a text
// layer 300 pixels wide (real glyphs from the text renderer), then the width
// changed back and forth. Every character is rendered once, when it is
// appended; a width change only breaks the lines again and composes their
// textures from the kept glyphs. Renderer calls are counted. The baseline,
// measured in the same run, is what a width change would cost without kept
// glyphs: each chat line rendered again whole, wrapped by the renderer.
// Then a log of 2,000 lines is appended one line at a time with each
// append timed: the 2,000th costs about what the first did, as an append
// breaks only the lines the new text reaches; beside it, the bare peer of a
// whole re-layout of that log (what every append would cost otherwise).
//
//   bench_textlayer
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchOffscreenTarget.h"
#include "engine/platform/SGImage.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/text/Encodings.h"
#include "engine/quorvelsoft/ui/AttributedString.h"
#include "engine/quorvelsoft/ui/TextLayer.h"

namespace {

constexpr int kChatLines = 500;
constexpr float kWideWidth = 300;
constexpr float kNarrowWidth = 240;
constexpr int kLongLogLines = 2000;
constexpr int kAppendWindow = 100;  // appends averaged at each end of the log

// Counts the glyphs the layer asks the renderer for (a line feed has none).
class CountingLayer : public qv::TextLayer {
public:
    CountingLayer() : qv::TextLayer(kWideWidth, 0) {}
    sg2d::SGImage* createGlyph(const qv::AttributedString& text, int index,
                               const qv::TextAttribute& attribute) override {
        if (text.getText()[static_cast<size_t>(index)] != 10) ++rendererCalls;
        return qv::TextLayer::createGlyph(text, index, attribute);
    }
    long rendererCalls = 0;
};

std::string chatLine(int i) {
    static const char* const kWords[] = {"meet", "at", "the", "north", "gate,", "bring", "potions",
                                         "and", "a", "spare", "mount.", "Boss", "spawns", "soon"};
    std::string s = "Player" + std::to_string(i % 97) + ": ";
    for (int w = 0; w < 7; ++w) {
        s += kWords[(i * 5 + w * 3) % 14];
        s += ' ';
    }
    s += std::to_string(i) + "\n";
    return s;
}

qv::TextAttribute chatStyle(int i) {
    const float colour[4] = {i % 3 == 0 ? 1.0f : 0.6f, 1.0f, i % 2 ? 1.0f : 0.4f, 1.0f};
    const float size = 14;
    return qv::TextAttribute(colour, &size, "song", "", "", "");
}

struct Stage {
    benchgl::OffscreenTarget target;
    CountingLayer* layer = nullptr;
    std::vector<std::string> lines;
    long appendCalls = 0;
    long characters = 0;
    double appendSeconds = 0;
    double firstAppendsUs = 0;  // median of the first kAppendWindow appends
    double lastAppendsUs = 0;   // median of the last kAppendWindow
};

Stage* g_stage = nullptr;

void BM_Append500ChatLines(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        delete g_stage->layer;
        g_stage->layer = new CountingLayer();
        state.ResumeTiming();
        long chars = 0;
        for (const std::string& line : g_stage->lines) {
            const qv::U32String u = qv::utf8ToUtf32(line);
            chars += static_cast<long>(u.size()) - 1;  // the line feed has no glyph
            g_stage->layer->appendText(qv::AttributedString(u, chatStyle(static_cast<int>(chars))));
        }
        g_stage->characters = chars;
    }
    g_stage->appendCalls = g_stage->layer->rendererCalls;
    state.counters["renderer calls"] = static_cast<double>(g_stage->appendCalls);
    state.counters["lines"] = g_stage->layer->getLineCount();
}

void BM_WidthChangeRelayout(benchmark::State& state) {
    CountingLayer* layer = g_stage->layer;
    const long before = layer->rendererCalls;
    bool narrow = true;
    for (auto _ : state) {
        layer->setWidth(narrow ? kNarrowWidth : kWideWidth);
        narrow = !narrow;
        benchmark::DoNotOptimize(layer->getHeight());
    }
    state.counters["renderer calls"] = static_cast<double>(layer->rendererCalls - before);
    state.counters["lines"] = layer->getLineCount();
}

// Without kept glyphs: every chat line rendered again at the new width.
void BM_BaselineRenderLinesAgain(benchmark::State& state) {
    bool narrow = true;
    long calls = 0;
    for (auto _ : state) {
        const int width = static_cast<int>(narrow ? kNarrowWidth : kWideWidth);
        narrow = !narrow;
        for (size_t i = 0; i < g_stage->lines.size(); ++i) {
            sg2d::SGImage image;
            ++calls;
            benchmark::DoNotOptimize(image.initWithTextDefinition(
                g_stage->lines[i].c_str(), width, 0, 0x11, "song", 14, 0xffffffffu, 0, 0));
        }
    }
    state.counters["renderer calls"] = static_cast<double>(calls) / static_cast<double>(state.iterations());
}

double medianOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Each append timed alone; the glyphs of every line are made by the
// renderer, so the figures compare the layout each append costs on top.
void BM_Append2000LinesEachTimed(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        CountingLayer layer;
        std::vector<double> micros;
        micros.reserve(kLongLogLines);
        state.ResumeTiming();
        for (int i = 0; i < kLongLogLines; ++i) {
            const qv::U32String u = qv::utf8ToUtf32(g_stage->lines[static_cast<size_t>(i % kChatLines)]);
            const qv::AttributedString line(u, chatStyle(i));
            const auto t0 = std::chrono::steady_clock::now();
            layer.appendText(line);
            micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        }
        state.PauseTiming();
        g_stage->firstAppendsUs = medianOf({micros.begin(), micros.begin() + kAppendWindow});
        g_stage->lastAppendsUs = medianOf({micros.end() - kAppendWindow, micros.end()});
        state.counters["lines"] = layer.getLineCount();
        state.ResumeTiming();
    }
}

// The bare peer: the same 2,000-line log broken into lines again whole.
void BM_Relayout2000LinesWhole(benchmark::State& state) {
    CountingLayer layer;
    for (int i = 0; i < kLongLogLines; ++i) {
        const qv::U32String u = qv::utf8ToUtf32(g_stage->lines[static_cast<size_t>(i % kChatLines)]);
        layer.appendText(qv::AttributedString(u, chatStyle(i)));
    }
    for (auto _ : state) {
        layer.relayout();
        benchmark::DoNotOptimize(layer.getHeight());
    }
    state.counters["lines"] = layer.getLineCount();
}

BENCHMARK(BM_Append500ChatLines)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WidthChangeRelayout)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_BaselineRenderLinesAgain)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Append2000LinesEachTimed)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Relayout2000LinesWhole)->Unit(benchmark::kMillisecond)->MinTime(0.5);

// Collects the mean times to print the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const double ms = r.GetAdjustedRealTime();
            if (r.benchmark_name().find("WidthChange") != std::string::npos) relayoutMs = ms;
            if (r.benchmark_name().find("Baseline") != std::string::npos) baselineMs = ms;
            if (r.benchmark_name().find("Relayout2000") != std::string::npos) wholeRelayoutMs = ms;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double relayoutMs = 0;
    double baselineMs = 0;
    double wholeRelayoutMs = 0;
};

}  // namespace

int main(int argc, char** argv) {
    Stage stage;
    if (!stage.target.open(512, 512, true)) {
        std::fprintf(stderr, "bench_textlayer: no headless GL context\n");
        stage.target.close();
        return 1;
    }
    for (int i = 0; i < kChatLines; ++i) stage.lines.push_back(chatLine(i));
    g_stage = &stage;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (stage.layer) {
        std::printf("characters appended: %ld, renderer calls while appending: %ld\n", stage.characters,
                    stage.appendCalls);
        std::printf("renderer calls after the last append (width changes): %ld\n",
                    stage.layer->rendererCalls - stage.appendCalls);
    }
    if (reporter.relayoutMs > 0 && reporter.baselineMs > 0) {
        std::printf("width change: relayout %.2f ms, rendering the lines again %.2f ms, ratio %.2f\n",
                    reporter.relayoutMs, reporter.baselineMs, reporter.relayoutMs / reporter.baselineMs);
    }
    if (stage.firstAppendsUs > 0) {
        std::printf("append to a %d-line log: first %d appends %.1f us, last %d %.1f us (median), ratio %.2f; "
                    "a whole re-layout of the log %.1f us\n",
                    kLongLogLines, kAppendWindow, stage.firstAppendsUs, kAppendWindow, stage.lastAppendsUs,
                    stage.lastAppendsUs / stage.firstAppendsUs, reporter.wholeRelayoutMs * 1000.0);
    }
    delete stage.layer;
    g_stage = nullptr;
    stage.target.close();
    return 0;
}
