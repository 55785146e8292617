// 600 frames of the battlefield panel and the arena panel in their fights,
// beside the bare peer in the same process (headless GL):
//  - Panels: the battlefield panel in phase 2 with 600 s left and the arena
//    panel in state 2 with 600 s, both ticked once a frame at 60 frames a
//    second; each works out its time line every frame, and its label
//    renders again only when the text changes, once a second.
//  - Peer: two bare labels (the arena's outlined as its own) given the same
//    texts, set only when they change.
//
// Prints the ratio (ours / peer) on standard error.
//
//   bench_battlefield
#include <benchmark/benchmark.h>

#include <string>

#include "BenchLayoutStage.h"
#include "BenchLayoutXml.h"
#include "BenchRatioReporter.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/features/pvp/BattlefieldInfoUI.h"
#include "game/features/pvp/PvpArenaStateFollow.h"
#include "game/net/ArenaMessages.h"
#include "game/net/BattlefieldMessages.h"
#include "game/net/NetPackage.h"
#include "tests/game/net/TestBody.h"

namespace {

constexpr int kFrames = 600;
constexpr float kFrame = 1.0f / 60;
constexpr uint32_t kSeconds = 600;

using benchxml::el;

std::string panelLayout() {
    const std::string lines = el("UELabel", "text0", 10, 0, 180, 22) + el("UELabel", "text1", 10, 24, 180, 22) +
                              el("UELabel", "text2", 10, 48, 180, 22);
    return benchxml::root("ui_zhanchang_xinxi", 800, 480,
                          el("UECanvas", "totalcontainers", 0, 0, 800, 480,
                             el("UECanvas", "1", 300, 96, 200, 76, lines) +
                                 el("UECanvas", "daojishi", 370, 186, 60, 60)));
}

struct Stage {
    benchstage::LayoutStage layout{"bench_battlefield",
                                   {{"/ui_edit/zhanchang/ui_zhanchang_xinxi.gui.xml", panelLayout()}}};
    ~Stage() {
        quorvel::BattlefieldInfoUI::purgeInstance();
        sg2d::SGPoolManager::sharedPoolManager()->pop();
        sg2d::SGPoolManager::sharedPoolManager()->push();
    }
};

// Both panels in their fights, 600 s on each clock.
bool armPanels(quorvel::BattlefieldInfoUI*& field, quorvel::PvpArenaStateFollow*& arena) {
    field = quorvel::BattlefieldInfoUI::sharedInstance();
    if (field == nullptr) return false;
    nettest::PacketPtr state = nettest::reply(quorvel::msg::battlefield::kState,
                                              nettest::Body().u8(0).u8(2).u32(kSeconds + 4).u8(1));
    field->onReceived(state.get());
    arena = quorvel::PvpArenaStateFollow::getInstance();
    if (arena == nullptr) {
        nettest::PacketPtr fight =
            nettest::reply(quorvel::PVPNotifyToFightState::kTypeField, nettest::Body().u8(2).u32(kSeconds));
        quorvel::PvpArenaStateFollow::onFightState(fight.get());
        arena = quorvel::PvpArenaStateFollow::getInstance();
        if (arena != nullptr) arena->retain();
    } else {
        nettest::PacketPtr fight =
            nettest::reply(quorvel::PVPNotifyToFightState::kTypeField, nettest::Body().u8(2).u32(kSeconds));
        arena->applyFightState(fight.get());
    }
    return arena != nullptr;
}

void BM_BothPanels600Frames(benchmark::State& state) {
    Stage stage;
    quorvel::BattlefieldInfoUI* field = nullptr;
    quorvel::PvpArenaStateFollow* arena = nullptr;
    if (!stage.layout.ok || !armPanels(field, arena)) {
        state.SkipWithError("no headless GL or layout");
        return;
    }
    for (auto _ : state) {
        // Both clocks wound back to 600 s; not the frames' cost.
        state.PauseTiming();
        armPanels(field, arena);
        state.ResumeTiming();
        for (int frame = 0; frame < kFrames; ++frame) {
            field->update(kFrame);
            arena->update(kFrame);
        }
        benchmark::DoNotOptimize(arena->getTimeLeft());
    }
    arena->release();
}

void BM_BareLabelsSameTexts(benchmark::State& state) {
    Stage stage;
    if (!stage.layout.ok) {
        state.SkipWithError("no headless GL");
        return;
    }
    // The arena's line in its own outlined style, the battlefield's plain.
    sg2d::SGLabelTTF* labels[2] = {
        sg2d::SGLabelTTF::create("", "Arial", 16),
        sg2d::SGLabelTTF::createWithStringFontStyle("", "Arial", 16, 8, 0xFFFF0000u, 0xFF000000u)};
    for (sg2d::SGLabelTTF* l : labels) l->retain();
    for (auto _ : state) {
        float left = kSeconds;
        int shown = -1;
        for (int frame = 0; frame < kFrames; ++frame) {
            left -= kFrame;
            const int s = int(left);
            if (s == shown) continue;
            shown = s;
            const std::string minutes = qv::formatPlaceholders("{0%d}{1%s}", s / 60 + 1, " min");
            const std::string seconds = qv::formatPlaceholders("{0%d}{1%s}", s, " s");
            labels[0]->setString(minutes.c_str());
            labels[1]->setString(seconds.c_str());
        }
        benchmark::DoNotOptimize(labels[1]->getString());
    }
    for (sg2d::SGLabelTTF* l : labels) l->release();
}

BENCHMARK(BM_BothPanels600Frames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLabelsSameTexts)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("both panels, 600 frames / bare labels, same texts", "BM_BothPanels600Frames",
                        "BM_BareLabelsSameTexts");
    benchmark::Shutdown();
    return 0;
}
