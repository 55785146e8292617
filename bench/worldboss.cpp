// The world boss's ranking (0x6906) of 1,000 rows decoded and written into
// its panel's rows (headless GL), beside the bare peer in the same process:
//  - WorldBossInfoUI::onReceived: the list read, each row's text made from
//    its template (the name escaped) and written into the row of its tag,
//    the rows of the previous list reused.
//  - Peer: the same texts, made once, written as plain runs into 1,000 text
//    views kept from the start.
//
// Prints the ratio (panel / peer) on standard error.
//
//   bench_worldboss
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchLayoutStage.h"
#include "BenchLayoutXml.h"
#include "BenchRatioReporter.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/features/dungeons/WorldBossInfoUI.h"
#include "game/net/NetPackage.h"
#include "game/ui/TextShow.h"
#include "game/ui/UITextLookup.h"
#include "tests/game/net/TestBody.h"

namespace {

constexpr int kRows = 1000;

using benchxml::el;
using benchxml::root;

std::string panelLayout() {
    return root("root", 800, 480,
                el("UECanvas", "totalcontainers", 0, 0, 800, 480,
                   el("UEScrollPan", "test1", 556, 150, 236, 150, "", "EnableScrollV=\"true\"") +
                       el("UEScrollPan", "test2", 8, 150, 236, 150, "", "EnableScrollV=\"true\"")));
}

std::string rowText(int table, int id) { return table == 1 && id == 234 ? "{0%d}. {1%s}: {2%d}" : ""; }

nettest::Body ranking(uint32_t round) {
    nettest::Body b;
    b.u32(kRows);
    for (int i = 0; i < kRows; ++i) b.str("Player " + std::to_string(i)).u32(uint32_t(i + 1)).u32(round * 7 + uint32_t(i)).u32(0xFFD040);
    return b;
}

struct Stage {
    benchstage::LayoutStage layout{"bench_worldboss", {{"/ui_edit/fengyinzhijian/ui_sjbossi.gui.xml", panelLayout()}}};
    quorvel::WorldBossInfoUI* panel = nullptr;
    nettest::Body bodies[2] = {ranking(1), ranking(2)};
    Stage() {
        if (!layout.ok) return;
        quorvel::UITextLookup::set(&rowText);
        panel = quorvel::WorldBossInfoUI::sharedInstance();
        if (panel != nullptr) panel->retain();
    }
    ~Stage() {
        if (panel != nullptr) panel->release();
        quorvel::UITextLookup::set(nullptr);
        sg2d::SGPoolManager::sharedPoolManager()->pop();
        sg2d::SGPoolManager::sharedPoolManager()->push();
    }
};

void BM_PanelRanking(benchmark::State& state) {
    Stage stage;
    if (stage.panel == nullptr) {
        state.SkipWithError("no headless GL or layout");
        return;
    }
    int round = 0;
    for (auto _ : state) {
        nettest::PacketPtr p = nettest::reply(0x6906, stage.bodies[round++ % 2]);
        stage.panel->onReceived(p.get());
        benchmark::DoNotOptimize(stage.panel->getListView()->getContentCount());
    }
}

void BM_BareRuns(benchmark::State& state) {
    Stage stage;
    std::vector<quorvel::TextShow*> views;
    const float black[] = {0, 0, 0, 1};
    for (int i = 0; i < kRows; ++i) {
        quorvel::TextShow* t = quorvel::TextShow::create(236, 0, black);
        if (t == nullptr) {
            state.SkipWithError("no text view");
            return;
        }
        t->retain();
        views.push_back(t);
    }
    std::vector<std::string> texts;
    for (int i = 0; i < kRows; ++i) texts.push_back(std::to_string(i + 1) + ". Player " + std::to_string(i) + ": 7");
    const int colour = 0xFFD040, left = 0;
    for (auto _ : state) {
        for (int i = 0; i < kRows; ++i) {
            views[size_t(i)]->clear();
            views[size_t(i)]->appendRuns(texts[size_t(i)], &colour, &left, nullptr);
        }
        benchmark::DoNotOptimize(views.back()->getContentSize().height);
    }
    for (quorvel::TextShow* t : views) t->release();
}

BENCHMARK(BM_PanelRanking)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(BM_BareRuns)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("ranking of 1,000 rows into the panel / bare runs", "BM_PanelRanking/iterations:6",
                        "BM_BareRuns/iterations:6");
    benchmark::Shutdown();
    return 0;
}
