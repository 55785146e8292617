// The pet magic array's hot path beside a bare peer run in the same
// process (headless GL):
//  - 200 steps of the array's main pet, each drawn with its name and tag
//    lines (the window's stepPicture, then the picture's visit). Peer: 200
//    bare SpriteExt1::nextFrame of the same actor, each drawn alone.
//
// Prints the ratio (ours / peer) on standard error.
//
//   bench_petskills
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include <chrono>
#include <string>

#include "bench/BenchPng.h"
#include "BenchLayoutStage.h"
#include "BenchRatioReporter.h"
#include "engine/base/SGAutoreleasePool.h"
#include "game/features/pets/PetMagicArrayUI.h"
#include "game/net/NetPackage.h"
#include "game/net/SendHandler.h"
#include "game/ui/UITextLookup.h"
#include "game/world/SpriteExt1.h"
#include "tests/game/net/PetCardBodies.h"
#include "tests/support/qv/CellFixtureBytes.cpp"
#include "tests/support/qv/CellFixtureWriter.cpp"
#include "tests/support/qv/QVTestTempDir.cpp"
#include "tests/support/qv/TestPackWriter.cpp"

namespace {

// Both timed loops and the actor fixture use this count, so raising it lengthens the animation
// together with the runs.
constexpr int kSteps = 200;
// Padded to six digits this is the 002301 in kActorFile, in the sprite's name and in the tiles
// path; all of them have to change together.
constexpr int kActor = 2301;
const char* const kActorFile = "z2u/actor/actor_002301/output/actor.bin";

// Kind and name are pasted in without escaping, so they must hold no quotes or markup. The tag
// closes itself, so an element made here cannot have children.
std::string el(const std::string& kind, const std::string& name, int x, int y, int w, int h) {
    return "<com.z2u.studio.ui.edit.gui." + kind + " name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" +
           std::to_string(y) + "\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
           "\" visible=\"true\" enable=\"true\" enable_focus=\"true\" enable_childs=\"true\"/>";
}

std::string arrayLayout() {
    std::string childs = el("UECanvas", "k5", 20, 50, 240, 280) + el("UECanvas", "d5", 100, 150, 80, 80) +
                         el("UELabel", "hzjc", 540, 160, 220, 200);
    const std::string tag = "com.z2u.studio.ui.edit.gui.";
    // The root is spelled out by hand because el closes its tag at once, while the root has to
    // wrap the three elements in childs.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + tag +
           "UERoot name=\"ui_zhaohuan10\" width=\"800\" height=\"480\" visible=\"true\" enable=\"true\" "
           "enable_childs=\"true\"><childs>" + childs + "</childs></" + tag + "UERoot>\n";
}

// The actor: one 8 x 8 tile, animation 0 long enough for every step.
std::string actor() {
    qvtest::CellFixture f = qvtest::CellFixtureWriter::oneTileProject();
    f.sprites.push_back(qvtest::CellFixtureWriter::oneTileSprite(1, "002301", {{"a0", kSteps + 1}}));
    return qvtest::CellFixtureWriter::binary(f, qvtest::CellFixtureWriter::layoutVersions().back());
}

// The tile: 8 x 8 white.
std::string tilesPng() { return benchbase::flatPng(8, 8, 255); }

// Every lookup except table 1, id 262 gives an empty string. That one is a template with three
// slots, where the second fills the colour attribute of the tag around the third.
std::string texts(int table, int id) {
    if (table == 1 && id == 262) return "<f color=\"ffffffff\">{0%s} </f><f color=\"{1%s}\">{2%s}</f>";
    return "";
}

// Only the actor id is set on the card; its other fields keep their defaults. The order of the
// writes is the reply's layout: a byte, the card, two zero shorts, then a 2 ahead of the two text
// lines.
nettest::Body arrayWithMainPet() {
    pettest::Card main;
    main.actor = kActor;
    nettest::Body b;
    b.u8(1);
    pettest::card(b, main).u16(0).u16(0).u16(2).str("Attack +120").str("Defence +80");
    return b;
}

// The layout member is built before the constructor body and destroyed after the destructor body,
// so the text lookup is installed only while the layout exists. An early return from a benchmark
// removes it as well.
struct Stage {
    benchstage::LayoutStage layout{"bench_petskills",
                                   {{"/ui_edit/zhaohuan/ui_zhaohuan10.gui.xml", arrayLayout()},
                                    {std::string("/") + kActorFile, actor()},
                                    {"/z2u/actor/actor_002301/output/tiles.png", tilesPng()}}};
    Stage() { quorvel::UITextLookup::set(&texts); }
    ~Stage() { quorvel::UITextLookup::set(nullptr); }
};

using Clock = std::chrono::steady_clock;

void BM_ArraySteps(benchmark::State& state) {
    Stage stage;
    if (!stage.layout.ok) {
        state.SkipWithError("no headless GL or layout");
        return;
    }
    quorvel::PetMagicArrayUI* w = quorvel::PetMagicArrayUI::create();
    if (w == nullptr) {
        state.SkipWithError("no window");
        return;
    }
    // Keeps the window alive across the run; the release on the skip path and the one at the end
    // each balance it.
    w->retain();
    nettest::PacketPtr p = nettest::reply(0x6635, arrayWithMainPet());
    // The window must exist before the reply is dispatched, and its picture is fetched only
    // afterwards, because the reply is what carries the pet's actor.
    quorvel::SendHandler::dispatch(p.get());
    quorvel::SpriteExt1* picture = w->getMainPicture();
    if (picture == nullptr || picture->getFrameCount() <= 0) {
        state.SkipWithError("no main pet");
        w->release();
        return;
    }
    for (auto _ : state) {
        // Done before the clock is read, so putting the picture back on animation 0 is not part of
        // the measured time.
        picture->setAnimation(0, 1);
        const auto start = Clock::now();
        for (int i = 0; i < kSteps; ++i) {
            // The step comes before the visit, so each draw shows the state that step has just
            // produced.
            w->stepPicture(0.05f);
            picture->visit();
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    w->release();
    // The pop drains what this benchmark autoreleased while the stage is still alive, and the push
    // leaves a fresh pool in place for the next benchmark.
    sg2d::SGPoolManager::sharedPoolManager()->pop();
    sg2d::SGPoolManager::sharedPoolManager()->push();
}

void BM_BareNextFrame(benchmark::State& state) {
    Stage stage;
    if (!stage.layout.ok) {
        state.SkipWithError("no headless GL or layout");
        return;
    }
    quorvel::SpriteExt1* picture = quorvel::SpriteExt1::create(nullptr);
    picture->retain();
    // Loads the same actor file without a window, so the two benchmarks share the picture and
    // differ in the window's work around it.
    picture->loadResource(kActorFile, "002301", 1, 0, 80.0f);
    if (picture->getFrameCount() <= 0) {
        state.SkipWithError("no actor");
        picture->release();
        return;
    }
    for (auto _ : state) {
        picture->setAnimation(0, 1);
        const auto start = Clock::now();
        for (int i = 0; i < kSteps; ++i) {
            picture->nextFrame();
            picture->visit();
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    }
    picture->release();
    sg2d::SGPoolManager::sharedPoolManager()->pop();
    sg2d::SGPoolManager::sharedPoolManager()->push();
}

// With manual time the library reports what SetIterationTime was given, in seconds, and adds
// /manual_time to the name. The lookups in main need that suffix.
BENCHMARK(BM_ArraySteps)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareNextFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("200 array steps with the actor and its texts / 200 bare nextFrame",
                        "BM_ArraySteps/manual_time", "BM_BareNextFrame/manual_time");
    benchmark::Shutdown();
    return 0;
}
