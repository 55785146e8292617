// The hall of heroes' defence records (0x4343, which the server sends
// without a bound) of 2,000 fights decoded and drawn into the defence page
// (headless GL), beside the bare peers in the same process:
//  - PKRobotDefend::onReceived: the reply decoded and every record's row
//    cloned from the layout's template, labelled, its verdict line laid out
//    and added to the list.
//  - Peers: the decode alone, and 2,000 clones of the row template added to
//    the list with nothing written into them.
//
// Prints the ratios (decode and fill / clones, / decode alone) on standard
// error.
//
//   bench_heroes
#include <benchmark/benchmark.h>

#include <string>

#include "BenchLayoutStage.h"
#include "BenchLayoutXml.h"
#include "BenchRatioReporter.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/features/pvp/PKRobotDefend.h"
#include "game/net/NetPackage.h"
#include "game/net/PKRobotMessages.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/net/TestBody.h"

namespace {

constexpr int kRecords = 2000;

using benchxml::el;
using benchxml::root;

std::string label(const std::string& name, int x) {
    return el("UELabel", name, x, 10, 110, 20, "",
              "text=\"\" textColor=\"ffffffff\" textFont=\"Arial\" textFontSize=\"12\"");
}

// Five labels named 2 to 6, placed 120 apart: k = 2 lands at x = 0 and k = 6 at 480. Being 110
// wide, the last one ends at 590, clear of the button at 630.
std::string rowLayout() {
    std::string childs;
    for (int k = 2; k <= 6; ++k) childs += label(std::to_string(k), 120 * (k - 2));
    return root("row", 720, 40, childs + el("UEButton", "qd", 630, 6, 84, 28));
}

// The names here are used elsewhere: the scroll pan "nrk" is looked up by BM_BareClones, and the
// file node "1" is the template it clones. The node's fileName must match the row's path in Stage,
// without the /ui_edit/ prefix.
std::string pageLayout() {
    const std::string row = el("UEFileNode", "1", 0, 0, 720, 40, "", "fileName=\"yinlingdian/row.gui.xml\"");
    return root("root", 800, 480,
                el("UECanvas", "totalcontainers", 0, 0, 4, 4) +
                    el("UEScrollPan", "nrk", 40, 146, 720, 320, row, "EnableScrollV=\"true\"") +
                    el("UELabel", "tx1", 100, 88, 150, 20) + el("UELabel", "tx2", 340, 88, 100, 20) +
                    el("UELabel", "tx3", 520, 88, 80, 20));
}

// Writes the count, then the records, then four closing fields. The order and widths have to be
// those the reply's decode reads, as nothing in the body labels a field.
nettest::Body records() {
    nettest::Body b;
    b.u32(kRecords);
    for (int i = 0; i < kRecords; ++i) {
        b.u32(uint32_t(9000 + i)).str("Challenger " + std::to_string(i)).u8(11).u8(30).u32(1200).str("Squire");
        // The second byte carries a signed value: i = 3 sends 5, while i = 1 sends -3, which
        // travels as 253.
        b.u32(uint32_t(i)).u32(2).u8(uint8_t(i % 2)).u8(uint8_t(i % 3 == 0 ? 5 : -3)).u32(uint32_t(i * 7));
    }
    return b.u32(1240).str("Knight").u32(4).u32(7);
}

// Member order matters: layout is built first and destroyed last, so the page is created and
// released while the layout stage exists. A null page covers both a failed stage and a failed
// create, which lets callers test one pointer.
struct Stage {
    benchstage::LayoutStage layout{"bench_heroes",
                                   {{"/ui_edit/yinlingdian/ui_yinglingdian2.gui.xml", pageLayout()},
                                    {"/ui_edit/yinlingdian/row.gui.xml", rowLayout()}}};
    quorvel::PKRobotDefend* page = nullptr;
    nettest::Body body = records();
    Stage() {
        if (!layout.ok) return;
        page = quorvel::PKRobotDefend::create();
        if (page != nullptr) page->retain();
    }
    ~Stage() {
        if (page != nullptr) page->release();
        // Empties the pool after the page's release but before the layout member is destroyed,
        // then puts a pool back for the next benchmark.
        sg2d::SGPoolManager::sharedPoolManager()->pop();
        sg2d::SGPoolManager::sharedPoolManager()->push();
    }
    // Wraps the stored body in a new packet on every call. Building the 2,000 records is therefore
    // never timed, but making the packet is, in both decoding benchmarks.
    nettest::PacketPtr packet() const { return nettest::reply(quorvel::PKRobotDefendResponse::kTypeField, body); }
};

void BM_DecodeAndFillRecords(benchmark::State& state) {
    Stage stage;
    if (stage.page == nullptr) {
        state.SkipWithError("no headless GL or layout");
        return;
    }
    for (auto _ : state) {
        nettest::PacketPtr p = stage.packet();
        stage.page->onReceived(p.get());
        // Stops the run unless all 2,000 records arrived; a decode that gave up early would
        // otherwise pass for a fast one.
        if (stage.page->getList() == nullptr || stage.page->getList()->records.size() != size_t(kRecords)) {
            state.SkipWithError("the records did not decode");
            return;
        }
    }
}

// Needs no page test, since decode() is given only the packet. The reply object is new each time,
// so no storage carries over from the previous pass.
void BM_DecodeAlone(benchmark::State& state) {
    Stage stage;
    for (auto _ : state) {
        nettest::PacketPtr p = stage.packet();
        quorvel::PKRobotDefendResponse reply;
        benchmark::DoNotOptimize(reply.decode(p.get()));
    }
}

void BM_BareClones(benchmark::State& state) {
    Stage stage;
    if (stage.page == nullptr) {
        state.SkipWithError("no headless GL or layout");
        return;
    }
    // The page's layout comes with its first list.
    nettest::PacketPtr first = stage.packet();
    // One full reply is handled before timing starts, because getSurface() has nothing to return
    // until the page has its layout.
    stage.page->onReceived(first.get());
    ui::UESurfaceNode* surface = stage.page->getSurface();
    if (surface == nullptr) {
        state.SkipWithError("no layout");
        return;
    }
    qv::UIScrollView* list = surface->findScrollPan("nrk")->getScrollView();
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    for (auto _ : state) {
        // Takes out the rows left by the first reply or the previous pass, so the list does not
        // grow from one iteration to the next. This removal is part of the measured time.
        list->removeAllContent(true);
        for (int i = 0; i < kRecords; ++i) {
            // A clone that comes back null is left out of the list.
            if (qv_uiedit::UEComponent* c = decoder->cloneComponent(surface, "1", i)) list->addContent(c);
        }
        benchmark::DoNotOptimize(list->getContentCount());
    }
}

// Iterations(3) fixes the number of passes and also adds "/iterations:3" to the reported name, so
// the names given to printRatio in main must change along with it.
BENCHMARK(BM_DecodeAndFillRecords)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DecodeAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareClones)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("decode and fill of 2,000 records / 2,000 clones", "BM_DecodeAndFillRecords/iterations:3",
                        "BM_BareClones/iterations:3");
    reporter.printRatio("decode and fill of 2,000 records / decode alone", "BM_DecodeAndFillRecords/iterations:3",
                        "BM_DecodeAlone");
    benchmark::Shutdown();
    return 0;
}
