// The battlefield ranking's 0xd05d of 10,000 rows decoded and drawn into
// its page (headless GL), beside the bare peers in the same process:
//  - LBBattleResponse::decode and LBBattle::fillPrimaryList: the reply read
//    and every row cloned from the layout's template, labelled and added.
//  - Peers: the decode alone, and 10,000 clones of the row template added
//    to a list with nothing written into them.
//
// Prints the ratio (decode and fill / decode + clones) on standard error.
//
//   bench_rankings
#include <benchmark/benchmark.h>

#include <string>

#include "BenchLayoutXml.h"
#include "BenchLayoutStage.h"
#include "BenchRatioReporter.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/features/pvp/PlayerRankingPages.h"
#include "game/net/NetPackage.h"
#include "game/net/RankingMessages.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/net/TestBody.h"

namespace {

// Written into the reply as its row count, checked after each decode and used for the clone loop.
// The labels printed in main spell out 10,000 themselves and do not follow it.
constexpr int kRows = 10000;

using benchxml::el;
using benchxml::root;

std::string label(const std::string& name, int x) {
    return el("UELabel", name, x, 7, 100, 20, "", "text=\"\" textColor=\"ffffffff\" textFont=\"Arial\" textFontSize=\"12\"");
}

// Six labels named 1 to 6, placed 110 apart: the last starts at 550 and ends at 650, inside the
// row's 720.
std::string rowLayout() {
    std::string childs;
    for (int k = 1; k <= 6; ++k) childs += label(std::to_string(k), 110 * (k - 1));
    return root("row", 720, 34, childs);
}

// Both lists hold a template made from the same row file, but under different names, 1 and 11, so
// that a lookup by name can tell them apart.
std::string pageLayout() {
    const std::string row = el("UEFileNode", "1", 0, 0, 720, 34, "", "fileName=\"paihangbang/row.gui.xml\"");
    const std::string row2 = el("UEFileNode", "11", 0, 0, 720, 34, "", "fileName=\"paihangbang/row.gui.xml\"");
    return root("root", 800, 480,
                el("UEScrollPan", "nrk", 40, 124, 720, 286, row, "EnableScrollV=\"true\"") +
                    el("UEScrollPan", "nrk1", 40, 124, 720, 286, row2, "EnableScrollV=\"true\"") +
                    el("UEImageBox", "biaoti", 40, 86, 150, 24) + el("UEImageBox", "biaoti1", 40, 86, 150, 24) +
                    el("UELabel", "paihang", 40, 420, 260, 28) + el("UELabel", "paihang2", 420, 424, 340, 24));
}

// Three leading numbers, the last being the row count, then the rows. Row 0 is written as 1, 2000,
// Player 0, 1, 1, 100000, 0. The falling figure ends at 90001, so the unsigned subtraction never
// wraps.
nettest::Body ranking() {
    nettest::Body b;
    b.u32(940).u32(12).u32(kRows);
    for (int i = 0; i < kRows; ++i) {
        b.u32(uint32_t(i + 1)).u32(2000u + uint32_t(i)).str("Player " + std::to_string(i)).u8(1 + i % 3).u8(1);
        b.u32(100000u - uint32_t(i)).u32(uint32_t(i % 60));
    }
    return b;
}

// The page stays null when the layout or the window could not be made, and the benchmarks that
// need it test for that. The reply body is built once here, outside the timed loops.
struct Stage {
    benchstage::LayoutStage layout{"bench_rankings",
                                   {{"/ui_edit/paihangbang/ui_paihangbang4.gui.xml", pageLayout()},
                                    {"/ui_edit/paihangbang/row.gui.xml", rowLayout()},
                                    {"/legion.ini", "[LeaderBoard]\n6=not ranked\n"}}};
    quorvel::LBBattle* page = nullptr;
    nettest::Body body = ranking();
    Stage() {
        if (!layout.ok) return;
        page = quorvel::LBBattle::create();
        if (page != nullptr) page->retain();
    }
    // The page is released first and the pool drained next, both before the layout member is
    // destroyed. The push leaves a pool for whatever runs after.
    ~Stage() {
        if (page != nullptr) page->release();
        sg2d::SGPoolManager::sharedPoolManager()->pop();
        sg2d::SGPoolManager::sharedPoolManager()->push();
    }
    // Each call wraps the body in a new packet, so reading starts from the beginning every time;
    // that wrapping is part of the measured time. A reply with any other number of rows counts as
    // a failure.
    bool decode(quorvel::LBBattleResponse& out) const {
        nettest::PacketPtr p = nettest::reply(quorvel::LBBattleResponse::kTypeField, body);
        return out.decode(p.get()) && out.rows.size() == size_t(kRows);
    }
};

void BM_DecodeAndFillTenThousand(benchmark::State& state) {
    Stage stage;
    if (stage.page == nullptr) {
        state.SkipWithError("no headless GL or layout");
        return;
    }
    for (auto _ : state) {
        // Declared inside the loop, so each pass decodes into an empty response and its
        // destruction is timed too.
        quorvel::LBBattleResponse reply;
        if (!stage.decode(reply)) {
            state.SkipWithError("the reply did not decode");
            return;
        }
        stage.page->fillPrimaryList(reply.rows, reply.ownFigure, reply.ownRank);
        benchmark::DoNotOptimize(stage.page->getPrimaryList()->getContentCount());
    }
}

// No check for a page is needed, because decode works from the stage's body alone.
void BM_DecodeAlone(benchmark::State& state) {
    Stage stage;
    for (auto _ : state) {
        quorvel::LBBattleResponse reply;
        benchmark::DoNotOptimize(stage.decode(reply));
    }
}

void BM_TenThousandClones(benchmark::State& state) {
    Stage stage;
    if (stage.page == nullptr) {
        state.SkipWithError("no headless GL or layout");
        return;
    }
    ui::UESurfaceNode* surface = stage.page->getSurface();
    // The clones go to the secondary list, while the template named 1 sits in the other list of
    // the same page.
    qv::UIScrollView* list = stage.page->getSecondaryList();
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    for (auto _ : state) {
        // Clearing is timed as well: from the second pass on, it includes removing the rows that
        // the pass before added.
        list->removeAllContent(true);
        for (int i = 0; i < kRows; ++i) {
            // A clone that comes back null is skipped instead of being added.
            if (qv_uiedit::UEComponent* c = decoder->cloneComponent(surface, "1", i)) list->addContent(c);
        }
        benchmark::DoNotOptimize(list->getContentCount());
    }
}

// Each fill clones 10,000 rows: two runs tell the ratio well enough.
BENCHMARK(BM_DecodeAndFillTenThousand)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_DecodeAlone)->Unit(benchmark::kMillisecond);
// A fixed iteration count adds /iterations:2 to the reported name, so changing it means changing
// the names looked up in main. BM_DecodeAlone has no such suffix because the library picks its
// count.
BENCHMARK(BM_TenThousandClones)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The two calls divide the same fill time by each peer in turn; all three benchmarks report in
    // milliseconds, so the units cancel.
    reporter.printRatio("decode and fill of 10,000 rows / 10,000 clones", "BM_DecodeAndFillTenThousand/iterations:2",
                        "BM_TenThousandClones/iterations:2");
    reporter.printRatio("decode and fill of 10,000 rows / decode alone", "BM_DecodeAndFillTenThousand/iterations:2",
                        "BM_DecodeAlone");
    benchmark::Shutdown();
    return 0;
}
