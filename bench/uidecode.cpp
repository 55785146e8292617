// The layout decoder on a 200-component layout: loading it into a surface
// (the parsed document is cached, so this is the build), instancing a
// 10-control row of it 100 times, and handing out 1,000 distinct tracked
// pictures. In the same run, the bare peer: the plain layout reader
// building the same parsed tree without names, surfaces or tracking.
//
// Prints the table, then the ratio decoder build : plain reader build.
//
//   bench_uidecode
#include <benchmark/benchmark.h>

#include "bench/BenchRatioReporter.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "bench/BenchOffscreenTarget.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/platform/SGFileUtilsIOS.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "engine/quorvelsoft/uiedit/UIEdit.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"

namespace {

// Generates a layout, writes it under a temporary resource root and times building it, cloning a
// row of it and tracking pictures. main calls writeFiles before any benchmark, because the loaders
// find the layout through that root. The layout benchmarks each open their own GL target and pop
// the autorelease pool inside the timed loop, so freeing the built nodes is part of their result
// and memory doesn't grow with the iterations.
const std::string kTag = "com.z2u.studio.ui.edit.gui.";

// The name is pasted in without escaping, so it must not contain quotes or other characters
// special to XML.
std::string component(const std::string& tag, const std::string& name, int x, int y) {
    return "<" + kTag + tag + " name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
           "\" width=\"40\" height=\"20\" visible=\"true\" enable=\"true\" enable_focus=\"true\"/>";
}

// 19 rows of a canvas holding 9 controls, plus the root and a label: 200.
std::string bigLayout() {
    // The tag index (r + c) % 5 shifts by one per row, so neighbouring rows start with different
    // controls; row 7 starts with UEToggleButton.
    static const char* tags[] = {"UEButton", "UELabel", "UEToggleButton", "UECheckBox", "UEImageBox"};
    std::string rows;
    int n = 0;
    for (int r = 0; r < 19; ++r) {
        std::string kids;
        // n runs on across the rows, which keeps control names unique: row 7 holds c63 to c71. The
        // last control starts at 8 * 44 = 352 and ends at 392, inside the 400 wide row.
        for (int c = 0; c < 9; ++c) kids += component(tags[(r + c) % 5], "c" + std::to_string(n++), c * 44, 0);
        rows += "<" + kTag + "UECanvas name=\"row" + std::to_string(r) + "\" y=\"" + std::to_string(r * 24) +
                "\" width=\"400\" height=\"24\" visible=\"true\" enable=\"true\" enable_childs=\"true\"><childs>" +
                kids + "</childs></" + kTag + "UECanvas>";
    }
    // The last row ends at 18 * 24 + 24 = 456, so the label at 460 sits below it and ends exactly
    // at the root's height of 480.
    rows += component("UELabel", "title", 0, 460);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + kTag +
           "UERoot name=\"big\" width=\"400\" height=\"480\" visible=\"true\" enable=\"true\" enable_childs=\"true\"><childs>" +
           rows + "</childs></" + kTag + "UERoot>\n";
}

std::string g_root;

bool writeFiles() {
    // mkdtemp writes the final name into this buffer, so it has to be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/bench_uidecode_XXXXXX";
    if (!mkdtemp(tmpl)) return false;
    g_root = std::string(tmpl) + "/";
    std::error_code ec;
    std::filesystem::create_directories(g_root + "ui_edit/res", ec);
    // The stream is a temporary and closes at the end of this statement, so the layout is on disk
    // before anything loads it.
    std::ofstream(g_root + "ui_edit/big.gui.xml") << bigLayout();
    sg2d::SGFileUtilsIOS::setResourceRoot(g_root);
    return true;
}

void BM_LoadSurface200(benchmark::State& state) {
    benchgl::OffscreenTarget target;
    if (!target.open(480, 480, true)) {
        state.SkipWithError("no headless GL");
        return;
    }
    ui::UEEditDecode* d = ui::UEEditDecode::shared();
    for (auto _ : state) {
        ui::UESurfaceNode* s = d->loadSurface("res://big.gui.xml");
        if (!s) {
            state.SkipWithError("layout not loaded");
            // After SkipWithError the loop has to be left by hand; breaking instead of returning
            // still reaches the target's close below.
            break;
        }
        sg2d::SGPoolManager::sharedPoolManager()->pop();
    }
    state.SetItemsProcessed(state.iterations() * 200);
    target.close();
}
BENCHMARK(BM_LoadSurface200)->Unit(benchmark::kMicrosecond);

void BM_PlainReaderBuild200(benchmark::State& state) {
    benchgl::OffscreenTarget target;
    if (!target.open(480, 480, true)) {
        state.SkipWithError("no headless GL");
        return;
    }
    // Parsing happens once, before the timing, to match the decoder's cached document. A missing
    // document gives a null root in the loop, which is reported as an error.
    qv::XMLNode* doc = qv::XMLNode::loadFromFile("res://ui_edit/big.gui.xml");
    qv_uiedit::UIEdit reader("res://ui_edit", nullptr);
    for (auto _ : state) {
        sg2d::SGNode* root = doc ? reader.buildFromDocument(doc) : nullptr;
        if (!root) {
            state.SkipWithError("layout not built");
            break;
        }
        sg2d::SGPoolManager::sharedPoolManager()->pop();
    }
    // Each iteration builds from the document, so it can only go after the loop; deleting null is
    // harmless.
    delete doc;
    state.SetItemsProcessed(state.iterations() * 200);
    target.close();
}
BENCHMARK(BM_PlainReaderBuild200)->Unit(benchmark::kMicrosecond);

void BM_Clone100Rows(benchmark::State& state) {
    benchgl::OffscreenTarget target;
    if (!target.open(480, 480, true)) {
        state.SkipWithError("no headless GL");
        return;
    }
    ui::UEEditDecode* d = ui::UEEditDecode::shared();
    ui::UESurfaceNode* s = d->loadSurface("res://big.gui.xml");
    if (!s) {
        state.SkipWithError("layout not loaded");
        target.close();
        return;
    }
    // Every clone is made from this surface, and the pop in the loop would otherwise drop it after
    // the first iteration. The release and the last pop below balance this.
    s->retain();
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) benchmark::DoNotOptimize(d->cloneComponent(s, "row7", i));
        sg2d::SGPoolManager::sharedPoolManager()->pop();
    }
    state.SetItemsProcessed(state.iterations() * 100);
    s->release();
    sg2d::SGPoolManager::sharedPoolManager()->pop();
    target.close();
}
BENCHMARK(BM_Clone100Rows)->Unit(benchmark::kMicrosecond);

// 1,000 names, each a missing picture: the cost is the cache and the
// reference bookkeeping, not decoding.
void BM_Track1000Pictures(benchmark::State& state) {
    ui::UEEditDecode* d = ui::UEEditDecode::shared();
    d->clearCurrentSurface();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) benchmark::DoNotOptimize(d->loadImage("res://p" + std::to_string(i) + ".png"));
        state.PauseTiming();
        // Emptying the cache makes each iteration start cold; without it, only the first would see
        // 1,000 new names. The timer is paused so that the clearing isn't measured.
        d->clearCache();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Track1000Pictures)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!writeFiles()) {
        std::printf("bench_uidecode: cannot write the layout\n");
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double dec = reporter.nanos["BM_LoadSurface200"], plain = reporter.nanos["BM_PlainReaderBuild200"];
    // Both times must be above zero, which also rules out a division by zero. A decoder time of 3
    // ms against 2 ms for the plain reader prints 1.50.
    if (dec > 0 && plain > 0) std::printf("decoder loadSurface : plain reader build = %.2f\n", dec / plain);
    std::error_code ec;
    // The error code overload is used so that a failed removal doesn't throw at the end of a
    // finished run.
    std::filesystem::remove_all(g_root, ec);
    benchmark::Shutdown();
    return 0;
}
