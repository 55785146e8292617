// The training page's four per-frame bar steps over a kept roll of +60,000
// on every bar (and back down), beside the bare peer in the same process
// (headless GL):
//  - CMountsMore: a roll and its keep delivered, then updateBar0 to
//    updateBar3 called once a frame until every bar reached its target: one
//    unit a frame, each step a width worked out and set on its layers.
//  - Peer: the same frames, each setting the four yellow canvases' widths,
//    the least a stepped bar costs.
//
// Prints the ratio (ours / peer) on standard error.
//
//   bench_mounttraining
#include <benchmark/benchmark.h>

#include <string>

#include "BenchLayoutStage.h"
#include "BenchLayoutXml.h"
#include "BenchRatioReporter.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/mounts/CMountsMore.h"
#include "game/net/MountTrainingMessages.h"
#include "game/net/NetPackage.h"
#include "tests/game/net/TestBody.h"

namespace {

constexpr int kChange = 60000;
constexpr uint32_t kMaximum = 60000;
constexpr int kFullWidth = 360;

using benchxml::el;

std::string trainingLayout() {
    std::string bars;
    for (int i = 0; i < 4; ++i) {
        bars += el("UEFileNode", "jindu" + std::to_string(i), 170, 70 + 54 * i, kFullWidth, 24,
                   el("UECanvas", "hong", 0, 2, kFullWidth, 20) + el("UECanvas", "lv", 0, 2, kFullWidth, 20) +
                       el("UECanvas", "huang", 0, 2, kFullWidth, 20) + el("UETextBox", "max", 0, 0, kFullWidth, 24));
    }
    return benchxml::root("ui_zuoqi2", 800, 480, bars + el("UEButton", "b4", 646, 140, 130, 44));
}

nettest::Body rollBody(uint16_t base, int change) {
    nettest::Body b;
    b.u8(4);
    for (int i = 0; i < 4; ++i) b.str("a").u16(base).u16(uint16_t(int16_t(change)));
    return b;
}

struct Stage {
    benchstage::LayoutStage layout{"bench_mounttraining", {{"/ui_edit/zuoqi_ui/ui_zuoqi2.gui.xml", trainingLayout()}}};
    quorvel::CMountsMore* page = nullptr;
    Stage() {
        if (!layout.ok) return;
        page = quorvel::CMountsMore::create();
        if (page == nullptr) return;
        page->retain();
        quorvel::MountTrainOpening opening;
        opening.bars.assign(4, quorvel::MountTrainOpening::Bar{"a", 0});
        opening.maximum = kMaximum;
        page->setOpening(opening);
        page->showBars();
    }
    ~Stage() {
        if (page != nullptr) page->release();
        sg2d::SGPoolManager::sharedPoolManager()->pop();
        sg2d::SGPoolManager::sharedPoolManager()->push();
    }
    // A roll kept: the steps are armed.
    void keep(uint16_t base, int change) {
        nettest::PacketPtr roll = nettest::reply(quorvel::MountTrainResult::kTypeField, rollBody(base, change));
        page->onTrainReply(roll.get(), nullptr);
        nettest::PacketPtr kept = nettest::reply(quorvel::msg::mounts::kTrainKeepReply, nettest::Body());
        page->onKeepReply(kept.get());
    }
};

void BM_FourBarStepsOver60000(benchmark::State& state) {
    Stage stage;
    if (stage.page == nullptr) {
        state.SkipWithError("no headless GL or layout");
        return;
    }
    bool up = true;
    for (auto _ : state) {
        stage.keep(up ? 0 : uint16_t(kChange), up ? kChange : -kChange);
        for (int frame = 0; frame < kChange; ++frame) {
            stage.page->updateBar0(0);
            stage.page->updateBar1(0);
            stage.page->updateBar2(0);
            stage.page->updateBar3(0);
        }
        benchmark::DoNotOptimize(stage.page->getResult().displayed.data());
        up = !up;
    }
}

void BM_BareFourWidthsAFrame(benchmark::State& state) {
    Stage stage;
    if (stage.page == nullptr) {
        state.SkipWithError("no headless GL or layout");
        return;
    }
    qv_uiedit::UEComponent* bars[4];
    for (int i = 0; i < 4; ++i) bars[i] = stage.page->barPart(i, "huang");
    for (auto _ : state) {
        for (int frame = 0; frame < kChange; ++frame) {
            const unsigned w = unsigned(int64_t(kFullWidth) * frame / kChange);
            for (qv_uiedit::UEComponent* bar : bars) bar->setSize(w, 20);
        }
        benchmark::DoNotOptimize(bars[0]->getContentSize().width);
    }
}

BENCHMARK(BM_FourBarStepsOver60000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareFourWidthsAFrame)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("four bar steps over 60,000 / bare four widths a frame", "BM_FourBarStepsOver60000",
                        "BM_BareFourWidthsAFrame");
    benchmark::Shutdown();
    return 0;
}
