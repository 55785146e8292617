// A legion change on the member page: 50 rows filled again in place (the
// page's silent refresh after a change notice), beside the bare peer in the
// same run: the same page built anew, every row cloned from its template
// again, as a full page reply does. The ratio shows what refreshing in
// place saves.
//
// Results go to standard error with the ratio.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchLayoutXml.h"
#include "BenchLayoutStage.h"
#include "BenchPackets.h"
#include "BenchRatioReporter.h"
#include "game/features/legion/LegionMembers.h"
#include "game/net/NetPackage.h"

namespace {

constexpr int kRows = 50;
using benchxml::kTag;

using benchxml::el;
using benchxml::root;

std::string rowLayout() {
    std::string labels = el("UEToggleButton", "xuanzhong", 0, 0, 600, 36);
    for (int i = 1; i <= 5; ++i) {
        labels += el("UELabel", std::to_string(i), 10 + 110 * (i - 1), 8, 100, 20, "",
                     "text=\"\" textColor=\"ffffffff\" textFont=\"Arial\" textFontSize=\"16\"");
    }
    return root("ui_juntuan2_1", 600, 38, labels);
}

std::string pageLayout() {
    return root("ui_juntuan2", 800, 480,
                el("UEScrollPan", "nrk", 20, 96, 600, 340) +
                    el("UEFileNode", "xx1", 20, 96, 600, 38, "", "fileName=\"juntuan/ui_juntuan2_1.gui.xml\"") +
                    el("UELabel", "dqzx", 640, 400, 140, 28, "",
                       "text=\"\" textColor=\"ffffffff\" textFont=\"Arial\" textFontSize=\"16\""));
}

quorvel::NetPackage* membersReply(int round) {
    benchnet::Bytes b;
    b.u16(2).u16(1).u16(62).u16(20).u16(kRows);
    for (int i = 0; i < kRows; ++i) {
        b.u32(uint32_t(3000 + i)).str("Member " + std::to_string(i + round % 2)).u8(1).u8(uint32_t(20 + i % 30));
        b.u8(uint32_t(2 + i % 4)).u16(0).u8(uint32_t((i + round) % 3 != 0)).u32(uint32_t(100 * i + round));
        b.u32(uint32_t(i)).u32(uint32_t(i * 7));
    }
    return benchnet::packet(quorvel::msg::legion::kMembersReply, 0, b);
}

struct Stage {
    benchstage::LayoutStage layout{"bench_legionmembers",
                                   {{"/ui_edit/juntuan/ui_juntuan2.gui.xml", pageLayout()},
                                    {"/ui_edit/juntuan/ui_juntuan2_1.gui.xml", rowLayout()}}};
    quorvel::LegionMembers* page = nullptr;
    Stage() {
        if (!layout.ok) return;
        page = quorvel::LegionMembers::create(nullptr, nullptr);
        if (page == nullptr) return;
        page->retain();
        deliver(0);
    }
    ~Stage() {
        if (page != nullptr) page->release();
    }
    // A fresh reply each time (both sides pay for making it).
    void deliver(int round) {
        quorvel::NetPackage* r = membersReply(round);
        if (r == nullptr) return;
        page->onReceived(r);
        delete r;
    }
    bool ok() const { return page != nullptr && page->rowAt(kRows - 1) != nullptr; }
};

Stage* g_stage = nullptr;

void BM_BuildFiftyRowsAnew(benchmark::State& state) {
    if (!g_stage->ok()) return state.SkipWithError("the page could not be made");
    int round = 0;
    for (auto _ : state) g_stage->deliver(++round);
}

void BM_RefreshFiftyRowsInPlace(benchmark::State& state) {
    if (!g_stage->ok()) return state.SkipWithError("the page could not be made");
    int round = 0;
    for (auto _ : state) {
        g_stage->page->onLegionChanged(4, 0);
        g_stage->deliver(++round);
    }
}

BENCHMARK(BM_BuildFiftyRowsAnew)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefreshFiftyRowsInPlace)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    Stage stage;
    g_stage = &stage;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("a legion change refreshing 50 rows / the page built anew", "BM_RefreshFiftyRowsInPlace",
                        "BM_BuildFiftyRowsAnew");
    benchmark::Shutdown();
    return 0;
}
