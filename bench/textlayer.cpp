// Rich text in a chat log: 500 chat lines appended one by one to a text
// layer 300 pixels wide (real glyphs from the text renderer), then the width
// changed back and forth. Every character is rendered once, when it is
// appended; a width change only breaks the lines again and composes their
// textures from the kept glyphs. Renderer calls are counted. The baseline,
// measured in the same run, is what a width change would cost without kept
// glyphs: each chat line rendered again whole, wrapped by the renderer.
//
//   bench_textlayer
#include <benchmark/benchmark.h>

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

BENCHMARK(BM_Append500ChatLines)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WidthChangeRelayout)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_BaselineRenderLinesAgain)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Collects the mean times to print the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const double ms = r.GetAdjustedRealTime();
            if (r.benchmark_name().find("WidthChange") != std::string::npos) relayoutMs = ms;
            if (r.benchmark_name().find("Baseline") != std::string::npos) baselineMs = ms;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double relayoutMs = 0;
    double baselineMs = 0;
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
    delete stage.layer;
    g_stage = nullptr;
    stage.target.close();
    return 0;
}
