// The lottery wheel's spin and the wishing well's floating cards, frame by
// frame, each beside a bare peer in the same process (headless GL):
//  - Spin: the wheel opened on a ring of twenty, a spin to slot 7 run to
//    its stop, one update a frame (each step finds its slot and moves the
//    light); peer: as many frames each moving one node to a kept point.
//  - Bubbles: 1,000 cards stepped once a frame by their BubbleShow; peer:
//    1,000 nodes moved once a frame to a position worked out inline.
//
// Prints both ratios (ours / peer) on standard error.
//
//   bench_lottery
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchLayoutStage.h"
#include "BenchRatioReporter.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/platform/linux/SGPngWriter.h"
#include "game/features/activities/BubbleShow.h"
#include "game/features/activities/RouletteUI.h"
#include "game/net/NetPackage.h"
#include "game/ui/SimpleAnimat.h"
#include "tests/game/net/TestBody.h"
#include "tests/support/qv/CellFixtureWriter.h"

namespace {

// The benchmarks form two pairs, and main prints each pair's ratio. The spin pair shares Stage,
// which prepares the layout and the light's files, creates the wheel and hands it an opening
// reply; spin() then delivers a spin reply, and update is called until the wheel stops. Its peer
// takes the number of frames from framesOfASpin, which runs the spin logic without a window. The
// bubble pair shares Cards, a plain set of nodes that BubbleShow steps in one case and inline
// arithmetic moves in the other.
constexpr int kCards = 1000;
// Used both in the spin reply and in framesOfASpin, so the wheel and the peer's frame count aim at
// the same slot.
constexpr int kTarget = 7;
// It has no leading slash but ends with one: the stage's file list puts a slash in front, while
// the path on disk appends it to layout.root.
constexpr const char* kLightDir = "uieffect/lunpan/effect_000247/";

std::string el(const std::string& kind, const std::string& name, int x, int y, int w, int h) {
    return "<com.z2u.studio.ui.edit.gui." + kind + " name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" +
           std::to_string(y) + "\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
           "\" visible=\"true\" enable=\"true\" enable_focus=\"true\" enable_childs=\"true\"/>";
}

std::string wheelLayout() {
    std::string childs = el("UEButton", "close", 740, 8, 44, 32) + el("UECanvas", "nk1", 0, 0, 800, 480);
    // The slots are named 1 to 20 and stand in a row 36 apart: slot 1 starts at x = 76, slot 20 at
    // 760, ending at 792 within the 800 wide root.
    for (int n = 1; n <= 20; ++n) childs += el("UECanvas", std::to_string(n), 40 + 36 * n, 64, 32, 32);
    childs += el("UEButton", "anniu", 214, 300, 140, 44) + el("UEButton", "anniu1", 214, 300, 140, 44);
    const std::string tag = "com.z2u.studio.ui.edit.gui.";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + tag +
           "UERoot name=\"ui_zhuanpan\" width=\"800\" height=\"480\" visible=\"true\" enable=\"true\" "
           "enable_childs=\"true\"><childs>" +
           childs + "</childs></" + tag + "UERoot>\n";
}

std::string lightEffect() {
    qvtest::CellFixture f = qvtest::CellFixtureWriter::oneTileProject();
    f.sprites.push_back(qvtest::CellFixtureWriter::oneTileSprite(1, "000247", {{"play", 2}}));
    return qvtest::CellFixtureWriter::xml(f);
}

// Takes the body by value and returns the longer copy, so the caller has to assign the result; the
// argument itself stays as it was.
nettest::Body prize(nettest::Body b, uint32_t id) { return b.u32(id).u16(12).u8(2).u16(1).str("Prize"); }

nettest::Body openBody() {
    nettest::Body b;
    // This count must match the loop below, and it equals the number of slot canvases in
    // wheelLayout.
    b.u8(20);
    for (uint32_t i = 0; i < 20; ++i) b = prize(b, 900 + i);
    return b.u8(0).u16(1).u8(1).u32(1);
}

// Owns the wheel through one reference. Each early return in the constructor leaves wheel null,
// which the benchmarks test before they use it. The destructor's body runs before the members are
// destroyed, so the wheel is released and the pool emptied while layout is still alive.
struct Stage {
    benchstage::LayoutStage layout{"bench_lottery",
                                   {{"/ui_edit/zhuanpan/ui_zhuanpan.gui.xml", wheelLayout()},
                                    {std::string("/") + kLightDir + "effect.xml", lightEffect()}}};
    quorvel::RouletteUI* wheel = nullptr;
    Stage() {
        if (!layout.ok) return;
        std::error_code ec;
        std::filesystem::create_directories(layout.root + kLightDir, ec);
        const std::vector<uint8_t> white(8 * 8 * 4, 255);
        // The picture must be on disk before the wheel is created below.
        if (!sg2d::SGPngWriter::writeRGBA(layout.root + kLightDir + "tiles.png", 8, 8, white.data())) return;
        wheel = quorvel::RouletteUI::create(0);
        if (wheel == nullptr) return;
        wheel->retain();
        nettest::PacketPtr open = nettest::reply(quorvel::RouletteOpenReply::kTypeField, openBody().bytes());
        wheel->onReceived(open.get());
    }
    ~Stage() {
        if (wheel != nullptr) wheel->release();
        sg2d::SGPoolManager::sharedPoolManager()->pop();
        sg2d::SGPoolManager::sharedPoolManager()->push();
    }
    // Delivers a reply naming slot kTarget and returns whether the wheel is now spinning, so a
    // reply without effect is caught instead of being timed as an empty spin.
    bool spin() {
        nettest::PacketPtr r = nettest::reply(quorvel::RouletteSpinReply::kTypeField, nettest::Body().u8(kTarget).u8(0).u16(2).u8(1).u32(1).bytes());
        wheel->onReceived(r.get());
        return wheel->getSpin().isSpinning();
    }
};

// The frames of one spin to slot 7 from slot 7, where the last one left
// the light (the window's spins take a random slowing row; this one the
// first).
int framesOfASpin() {
    quorvel::RouletteSpin spin;
    // Round 0 only brings the light to slot 7; round 1 starts from there and is the one counted.
    for (int round = 0; round < 2; ++round) {
        spin.start(kTarget, 0);
        int n = 0;
        while (spin.isSpinning()) {
            spin.frame();
            ++n;
        }
        if (round == 1) return n;
    }
    return 0;
}

void BM_SpinToItsStop(benchmark::State& state) {
    Stage stage;
    // A wheel without a highlight means the light did not load, and both spin benchmarks read or
    // move that node.
    if (stage.wheel == nullptr || stage.wheel->getHighlight() == nullptr) {
        state.SkipWithError("no headless GL, layout or light");
        return;
    }
    int64_t frames = 0;
    for (auto _ : state) {
        if (!stage.spin()) {
            state.SkipWithError("the spin did not start");
            return;
        }
        while (stage.wheel->getSpin().isSpinning()) {
            // The time step is 0, so the loop relies on each call moving the spin on by one frame,
            // whatever time has passed.
            stage.wheel->update(0);
            ++frames;
        }
        benchmark::DoNotOptimize(stage.wheel->getHighlight()->getPosition().x);
    }
    // A mean over all spins, since their lengths can differ; the peer reports the fixed count it
    // uses.
    state.counters["frames_per_spin"] = double(frames) / double(state.iterations());
}

void BM_BareNodeMovedAFrame(benchmark::State& state) {
    Stage stage;
    if (stage.wheel == nullptr || stage.wheel->getHighlight() == nullptr) {
        state.SkipWithError("no headless GL, layout or light");
        return;
    }
    sg2d::SGNode* light = stage.wheel->getHighlight();
    const int frames = framesOfASpin();
    state.counters["frames_per_spin"] = frames;
    const sg2d::SGPoint spots[2] = {sg2d::SGPoint(10, 20), sg2d::SGPoint(30, 40)};
    for (auto _ : state) {
        // Alternating between two points makes each call a real change of position.
        for (int f = 0; f < frames; ++f) light->setPosition(spots[f & 1]);
        benchmark::DoNotOptimize(light->getPosition().x);
    }
}

// Holds a reference to each node from construction to destruction, so the raw pointers in nodes
// stay valid for as long as the Cards object exists.
struct Cards {
    std::vector<sg2d::SGNode*> nodes;
    Cards() {
        for (int i = 0; i < kCards; ++i) {
            sg2d::SGNode* n = sg2d::SGNode::create();
            n->retain();
            // Forty cards to a row, 20 apart, with integer division giving the row: card 999 is in
            // column 39 of row 24, at 780, 480.
            n->setPosition(sg2d::SGPoint(float(i % 40) * 20, float(i / 40) * 20));
            nodes.push_back(n);
        }
    }
    ~Cards() {
        for (sg2d::SGNode* n : nodes) n->release();
        sg2d::SGPoolManager::sharedPoolManager()->pop();
        sg2d::SGPoolManager::sharedPoolManager()->push();
    }
};

void BM_BubblesStepAFrame(benchmark::State& state) {
    Cards cards;
    // Declared after cards, so the bubbles are destroyed first, while their nodes still exist.
    std::vector<std::unique_ptr<quorvel::BubbleShow>> bubbles;
    for (sg2d::SGNode* n : cards.nodes) bubbles.push_back(std::make_unique<quorvel::BubbleShow>(n));
    for (auto _ : state) {
        for (const auto& b : bubbles) b->step();
        benchmark::DoNotOptimize(cards.nodes[0]->getPosition().y);
    }
}

void BM_BareNodesMovedAFrame(benchmark::State& state) {
    Cards cards;
    std::vector<float> heights(cards.nodes.size(), 0.0f);
    std::vector<sg2d::SGPoint> bases;
    // The starting points are kept apart, so the offset is always taken from the same base and
    // does not add up.
    for (sg2d::SGNode* n : cards.nodes) bases.push_back(n->getPosition());
    for (auto _ : state) {
        for (size_t i = 0; i < cards.nodes.size(); ++i) {
            // The height climbs by 0.5 to 9.5 and then drops to 0, because 9.0 itself is not above
            // the limit. The cycle takes 20 frames, and all cards move in step.
            heights[i] = heights[i] > 9.0f ? 0.0f : heights[i] + 0.5f;
            cards.nodes[i]->setPosition(sg2d::SGPoint(bases[i].x, bases[i].y - heights[i]));
        }
        benchmark::DoNotOptimize(cards.nodes[0]->getPosition().y);
    }
}

BENCHMARK(BM_SpinToItsStop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareNodeMovedAFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BubblesStepAFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareNodesMovedAFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Our benchmark's name comes first and the peer's second; both must match the registered
    // function names.
    reporter.printRatio("a spin's frames / a bare node moved as often", "BM_SpinToItsStop", "BM_BareNodeMovedAFrame");
    reporter.printRatio("1,000 bubbles stepped / 1,000 bare nodes moved", "BM_BubblesStepAFrame",
                        "BM_BareNodesMovedAFrame");
    benchmark::Shutdown();
    return 0;
}
