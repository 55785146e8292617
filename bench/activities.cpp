// The activity list's countdown tick over 200 rows, beside the bare peer
// in the same process (headless GL):
//  - CHuoDongLIST::tick: each row's countdown found by its tags and
//    rewritten only when its shown number changes; it must allocate nothing
//    and make no node while the numbers hold (counters: allocations and
//    nodes made per tick).
//  - Peer: 200 label texts set, the least a tick that writes every row
//    would do.
//
// Prints the ratio (ours / peer) on standard error.
//
//   bench_activities
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchLayoutXml.h"
#include "BenchAllocationCounter.h"
#include "BenchLayoutStage.h"
#include "BenchRatioReporter.h"
#include "engine/base/SGArray.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/activities/CHuoDong.h"
#include "game/features/activities/CHuoDongLIST.h"
#include "game/net/ActivityMessages.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/net/TestBody.h"

namespace {

// Goes out as a u16 count in rows() and is checked against the built list in Stage, so it must
// stay within 65535.
constexpr int kRows = 200;
// 36000 s is 10 hours (36000 / 3600), the same "10 h" the peer writes as one of its two texts.
constexpr uint32_t kSeconds = 36000;

using benchxml::el;
using benchxml::root;

std::string label(const std::string& name, int x, int y) {
    return el("UELabel", name, x, y, 100, 16, "",
              "text=\"\" textColor=\"ffffffff\" textFont=\"Arial\" textFontSize=\"12\"");
}

// The row template sits inside the "xiangmu" pan. Element names are the lookup keys: the peer
// finds "cishu1" in each row by name, so a rename here must be made there too.
std::string listLayout() {
    const std::string row =
        el("UEFileNode", "leibie", 0, 0, 318, 70,
           el("UEToggleButton", "huodongban", 0, 0, 318, 66) + el("UECanvas", "huodongiocn", 6, 6, 54, 54) +
               label("huodongname", 66, 4) + label("canyudengji1", 82, 26) + label("cishu1", 188, 26) +
               label("shijian1", 82, 46) + el("UECanvas", "time", 196, 44, 116, 20));
    return root("ui_huodong", 800, 480,
           el("UEToggleButton", "keyong", 16, 10, 120, 30) + el("UEToggleButton", "quanbu", 142, 10, 120, 30) +
           el("UECanvas", "waikuang", 0, 0, 2, 2) +
           el("UEScrollPan", "xiangmu", 16, 50, 330, 414, row, "EnableScrollV=\"true\"") +
           el("UEScrollPan", "nrk", 360, 50, 424, 330, "", "EnableScrollV=\"true\"") +
           el("UEButton", "but1", 600, 398, 140, 56));
}

// The body carries no field names, so the order of the appends is the format: the count, then for
// each row the same run of fields. One field added, dropped or resized shifts all that follow.
nettest::Body rows() {
    nettest::Body b;
    b.u16(kRows);
    for (int i = 0; i < kRows; ++i) {
        b.u32(uint32_t(i)).u16(1).str("Activity " + std::to_string(i)).str("About").str("").str("Lv 1").u8(1);
        b.str("All day").u8(0).u8(3).u8(1).u16(1).str("").u32(0).u32(0).u8(0);
        // The i % 2 byte splits the rows into 100 with 0 and 100 with 1; both time fields start at
        // kSeconds in each row.
        b.u8(0).u8(uint32_t(i % 2)).u32(kSeconds).u32(kSeconds);
    }
    return b;
}

// Counts n itself plus all its descendants by recursion. A leaf gives 1, whether its child array
// is null or empty.
int countNodes(sg2d::SGNode* n) {
    int count = 1;
    sg2d::SGArray* children = n != nullptr ? n->getChildren() : nullptr;
    for (uint32_t i = 0; children != nullptr && i < children->count(); ++i) {
        count += countNodes(static_cast<sg2d::SGNode*>(children->objectAtIndex(i)));
    }
    return count;
}

// A non-null list is the sign that set-up succeeded. layout is declared first, so it is built
// before the list and destroyed after the destructor body has released it.
struct Stage {
    benchstage::LayoutStage layout{"bench_activities", {{"/ui_edit/huodong/ui_huodong.gui.xml", listLayout()}}};
    quorvel::CHuoDong* list = nullptr;
    Stage() {
        if (!layout.ok) return;
        list = quorvel::CHuoDong::create();
        if (list == nullptr) return;
        // The stage's own reference, given back in the destructor or in the row check below.
        list->retain();
        nettest::PacketPtr p = nettest::reply(quorvel::msg::activities::kAvailableListReply, rows());
        quorvel::SendHandler::dispatch(p.get());
        // Exactly 200 rows must have been built, or the timing would describe another list. On a
        // mismatch the pointer is cleared after the release, so the destructor does not release
        // twice and the benchmark skips.
        if (list->getEntryList() == nullptr || list->getEntryList()->getRowCount() != size_t(kRows)) {
            list->release();
            list = nullptr;
        }
    }
    ~Stage() {
        if (list != nullptr) list->release();
        // Draining the pool after the release frees what this run left autoreleased; the push
        // gives the next run a fresh pool.
        sg2d::SGPoolManager::sharedPoolManager()->pop();
        sg2d::SGPoolManager::sharedPoolManager()->push();
    }
};

void BM_TickOverTwoHundredRows(benchmark::State& state) {
    Stage stage;
    if (stage.list == nullptr) {
        state.SkipWithError("no headless GL or layout");
        return;
    }
    quorvel::CHuoDongLIST* entries = stage.list->getEntryList();
    // A reference, not a copy: the loop's writes to secondsLeft must reach the list's own records.
    std::vector<quorvel::ActivityRecord>& records = stage.list->getRecords();
    entries->tick();  // the first tick writes what the build wrote
    // Both baselines come after the first tick, so its one-time writes are not counted.
    const int nodesBefore = countNodes(stage.list);
    const unsigned long before = g_allocations.load();
    unsigned long ticks = 0;
    for (auto _ : state) {
        // The numbers hold: every row shows the same hours.
        for (quorvel::ActivityRecord& r : records) r.secondsLeft = kSeconds;
        entries->tick();
        ++ticks;
    }
    // Read before state.counters is touched, because adding entries to that map allocates as well.
    const unsigned long made = g_allocations.load() - before;
    const int nodesMade = countNodes(stage.list) - nodesBefore;
    state.counters["allocations_per_tick"] = ticks != 0 ? double(made) / double(ticks) : 0;
    // A net total for the whole run, not a rate: 0 means the tree is the same size as before the
    // loop.
    state.counters["nodes_made"] = nodesMade;
    std::fprintf(stderr, "CHuoDongLIST::tick: %lu allocations and %d nodes made in %lu ticks\n", made, nodesMade,
                 ticks);
}

void BM_TwoHundredLabelTexts(benchmark::State& state) {
    Stage stage;
    if (stage.list == nullptr) {
        state.SkipWithError("no headless GL or layout");
        return;
    }
    quorvel::CHuoDongLIST* entries = stage.list->getEntryList();
    std::vector<qv_uiedit::UEComponent*> labels;
    for (size_t i = 0; i < entries->getRowCount(); ++i) {
        // The rows are gathered and cast once, outside the timing, which leaves the label lookup
        // and the text write in the loop.
        labels.push_back(dynamic_cast<qv_uiedit::UEComponent*>(entries->getRow(i)));
    }
    int flip = 0;
    // Two texts take turns, so a pass never writes the text the labels already hold.
    const std::string texts[2] = {"10 h", "9 h"};
    for (auto _ : state) {
        for (qv_uiedit::UEComponent* row : labels) ui::UESurfaceNode::setLabelText(row, "cishu1", texts[flip]);
        flip ^= 1;
    }
}

BENCHMARK(BM_TickOverTwoHundredRows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwoHundredLabelTexts)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The ratio looks the runs up by their registered names, which are the function names, so it
    // must follow the run and be renamed with them.
    reporter.printRatio("tick over 200 rows / 200 label texts set", "BM_TickOverTwoHundredRows",
                        "BM_TwoHundredLabelTexts");
    benchmark::Shutdown();
    return 0;
}
