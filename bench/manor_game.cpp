// The manor mini-game's frame over ten fields, beside a bare peer in the
// same process (headless GL):
//  - Game: the game ticks (a rule spawning every frame, insects living half
//    a second), the ten fields' insect ticks, 20 score texts in flight
//    (a landed one replaced by a new kill) and the layout drawn.
//  - Bare: the same layout, plants, insects and 20 labels, the labels moved
//    a frame inline, nothing ticking.
//
// Prints the ratio (game / bare) on standard error.
//
//   bench_manor_game
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchLayoutStage.h"
#include "BenchRatioReporter.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/platform/SGTime.h"
#include "engine/base/SGArray.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/platform/linux/SGPngWriter.h"
#include "game/features/manor/ManorBaseData.h"
#include "game/features/manor/ManorFieldGame.h"
#include "game/features/manor/ManorFieldSelf.h"
#include "game/features/manor/ManorGame.h"
#include "game/net/ManorFieldRecords.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/support/qv/CellFixtureWriter.h"

namespace {

// Two benchmarks time turns of the director's loop over the same manor layout, one with the game
// running and one with it held still. Both build their own Stage, which puts the layout, plants
// and pictures in place, starts the director, loads the surface, adds ten fields and sets the game
// up on them. If a step fails, the game pointer ends up null and the benchmark skips itself. Time
// comes from a stepped clock inside the Stage, so turns go through frame(), which moves that clock
// before the loop runs.
constexpr int kFields = 10;
constexpr int kTexts = 20;
constexpr float kFrame = 1.0f / 60;
constexpr const char* kLayout = "zhuanyuan/ui_zhuangyuan1.gui.xml";

// Children arrive as finished text in childs; without them the tag closes itself and the childs
// wrapper is left out. Names are not escaped, so they must not hold quotes or angle brackets.
std::string el(const std::string& kind, const std::string& name, int x, int y, int w, int h,
               const std::string& childs = "") {
    const std::string tag = "com.z2u.studio.ui.edit.gui." + kind;
    const std::string attrs = "name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
                              "\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
                              "\" visible=\"true\" enable=\"true\" enable_focus=\"true\" enable_childs=\"true\"";
    if (childs.empty()) return "<" + tag + " " + attrs + "/>";
    return "<" + tag + " " + attrs + "><childs>" + childs + "</childs></" + tag + ">";
}

// The fields stand in two lines of five. Field 7 gets x = 10 + 110 * 1 = 120 and y = 10 + 140 * 1
// = 150, and its parts are named "77", "w777", "w77" and "cz7".
std::string layout() {
    std::string fields;
    for (int n = 1; n <= kFields; ++n) {
        const std::string s = std::to_string(n);
        fields += el("UECanvas", s, 10 + 110 * ((n - 1) % 5), 10 + 140 * ((n - 1) / 5), 100, 130,
                     el("UECanvas", s + s, 0, 0, 100, 130) + el("UELabel", "w" + s + s + s, 0, 100, 100, 16) +
                         el("UELabel", "w" + s + s, 0, 114, 100, 16) + el("UEImageBox", "cz" + s, 30, 20, 40, 40));
    }
    // The trailing space in "zhuangyuan " belongs to the name: the Stage looks the canvas up with
    // the same space.
    const std::string childs = el("UECanvas", "zhuangyuan ", 20, 40, 560, 300, fields) +
                               el("UELabel", "xxxs", 400, 8, 80, 24) + el("UECanvas", "dh11", 250, 140, 200, 200) +
                               el("UECanvas", "gzztsk", 20, 420, 600, 50);
    const std::string tag = "com.z2u.studio.ui.edit.gui.";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + tag +
           "UERoot name=\"ui_zhuangyuan1\" width=\"800\" height=\"480\" visible=\"true\" enable=\"true\" "
           "enable_childs=\"true\"><childs>" +
           childs + "</childs></" + tag + "UERoot>\n";
}

std::string plants() {
    qvtest::CellFixture f = qvtest::CellFixtureWriter::oneTileProject();
    f.sprites.push_back(qvtest::CellFixtureWriter::oneTileSprite(1, "zhiwu2", {{"a", 2}, {"b", 2}}));
    return qvtest::CellFixtureWriter::xml(f);
}

// Owns the scene for one benchmark call. root, record and game are retained here; surface is not,
// and lives through its parent, root.
struct Stage {
    benchstage::LayoutStage layout{"bench_manor_game",
                                   {{std::string("/ui_edit/") + kLayout, ::layout()}, {"/uieffect/manor/zhiwu.xml", plants()}}};
    sg2d::SGNode* root = nullptr;
    ui::UESurfaceNode* surface = nullptr;
    quorvel::ManorBaseData* record = nullptr;
    quorvel::ManorGame* game = nullptr;
    benchgl::SteppedClock clock;

    Stage() {
        if (!layout.ok) return;
        std::error_code ec;
        std::filesystem::create_directories(layout.root + "uieffect/manor", ec);
        std::filesystem::create_directories(layout.root + "ui_edit/res/big_picture", ec);
        // Both pictures are flat: one value fills the four channels of each pixel, 200 in this one
        // and 255 in the next.
        const std::vector<uint8_t> green(8 * 8 * 4, 200);
        if (!sg2d::SGPngWriter::writeRGBA(layout.root + "uieffect/manor/tiles.png", 8, 8, green.data())) return;
        const std::vector<uint8_t> red(32 * 32 * 4, 255);
        if (!sg2d::SGPngWriter::writeRGBA(layout.root + "ui_edit/res/big_picture/chongzi_1.png", 32, 32, red.data())) {
            return;
        }
        // From here time moves only when frame() moves it, so a turn is 1/60 s however long it
        // really takes. The source points into this Stage and must be unset before the Stage goes.
        sg2d::SGTime::setClockSource(&clock);
        sg2d::SGDirector* director = benchgl::startDirector();
        sg2d::SGScene* scene = sg2d::SGScene::create();
        root = sg2d::SGNode::create();
        root->retain();
        scene->addChild(root);
        director->runWithScene(scene);
        frame();
        surface = ui::UEEditDecode::shared()->loadSurface(kLayout);
        if (surface == nullptr) return;
        root->addChild(surface);
        ui::UEPCanvas* canvas = surface->findCanvas("zhuangyuan ");
        for (int i = 0; i < kFields; ++i) {
            // Indices run from 1 to 10, as the layout's field names do, while tags run from 1000
            // to 1009. setup() below gets the same base 1000 and the field count.
            quorvel::ManorOwnFieldRecord r;
            r.index = uint8_t(i + 1);
            quorvel::ManorFieldSelf* f = quorvel::ManorFieldSelf::create();
            if (!f->applyRecord(surface, r)) return;
            f->setTag(1000 + i);
            canvas->addChild(f);
        }
        record = quorvel::ManorBaseData::create();
        record->retain();
        game = quorvel::ManorGame::create();
        game->retain();
        game->setPlantLook(21);
        // Every frame a spawn: the fields stay busy.
        game->setRules({{0.0f, 1u << 30, 0.5f}});
        game->setInsects({{1, 1, 0.2f, 10}, {3, 1, 0.6f, 20}});
        game->setForcedThreshold(200);
        game->setup(record, surface, kFields, 1000);
        surface->addChild(game);
        // A game that took up fewer fields would do less work and skew the ratio, so it is dropped
        // and the benchmark is skipped.
        if (game->gameFieldCount() != size_t(kFields)) {
            game->release();
            game = nullptr;
        }
    }
    // The clock is detached first because it dies with this object. The pool is drained after the
    // releases, and a new one is pushed for the next Stage.
    ~Stage() {
        sg2d::SGTime::setClockSource(nullptr);
        if (game != nullptr) game->release();
        if (record != nullptr) record->release();
        if (root != nullptr) root->release();
        sg2d::SGPoolManager::sharedPoolManager()->pop();
        sg2d::SGPoolManager::sharedPoolManager()->push();
    }
    // One turn of the frame loop: the scheduler's ticks and actions, the draw.
    void frame() {
        clock.t += kFrame;
        sg2d::SGDirector::sharedDirector()->mainLoop();
    }
    // Counts children of the game fields, so it takes a field's children to be score texts and
    // nothing else.
    size_t textsInFlight() const {
        size_t n = 0;
        for (size_t i = 0; i < game->gameFieldCount(); ++i) n += game->gameField(i)->getChildrenCount();
        return n;
    }
    // Kills on the fields until 20 texts fly.
    void keepTextsFlying() {
        // Goes round the fields, so if each click adds one text, 20 kills from an empty start put
        // two on each field. The limit of 40 tries ends the loop even when clicks add no text.
        for (size_t i = 0; textsInFlight() < size_t(kTexts) && i < 4 * size_t(kFields); ++i) {
            quorvel::ManorFieldGame* f = game->gameField(i % size_t(kFields));
            // The insect is shown just before the click so that the click has something to hit.
            f->showInsect(quorvel::ManorGameSprite{1, 1, 0.2f, 10}, 0.5f);
            f->onClick();
        }
    }
};

void BM_GameFrame(benchmark::State& state) {
    Stage stage;
    if (stage.game == nullptr) {
        state.SkipWithError("no headless GL, layout or game");
        return;
    }
    // Only this benchmark starts the game; the bare one leaves it set up but not started.
    stage.game->startGame();
    for (auto _ : state) {
        // Topping up is inside the timed part, so the cost of new kills counts towards the game's
        // frame.
        stage.keepTextsFlying();
        stage.frame();
    }
    state.counters["texts"] = double(stage.textsInFlight());
}

void BM_BareNodes(benchmark::State& state) {
    Stage stage;
    if (stage.game == nullptr) {
        state.SkipWithError("no headless GL, layout or game");
        return;
    }
    // The same nodes: insects on every field, 20 texts, nothing ticking.
    stage.keepTextsFlying();
    // Nothing ticks: the game, the fields, the panel's timer, the actions.
    stage.game->unscheduleAllSelectors();
    std::vector<sg2d::SGNode*> labels;
    for (size_t i = 0; i < stage.game->gameFieldCount(); ++i) {
        quorvel::ManorFieldGame* f = stage.game->gameField(i);
        f->unscheduleAllSelectors();
        // The huge lifetime keeps the insect on its field for the whole run.
        f->showInsect(quorvel::ManorGameSprite{1, 1, 0.2f, 10}, 1e9f);
        sg2d::SGArray* children = f->getChildren();
        for (uint32_t k = 0; children != nullptr && k < children->count(); ++k) {
            auto* label = static_cast<sg2d::SGNode*>(children->objectAtIndex(k));
            // With its actions stopped, a label moves only by the setPosition in the timed loop.
            // The pointers kept in labels are not retained; they rely on the labels staying
            // children of their fields.
            label->stopAllActions();
            labels.push_back(label);
        }
    }
    float t = 0;
    for (auto _ : state) {
        t += kFrame;
        // t grows with each pass, so the labels get a new position each frame and the move is
        // never a repeat of the last one.
        for (sg2d::SGNode* l : labels) l->setPosition(sg2d::SGPoint(t, -t));
        stage.frame();
    }
    state.counters["texts"] = double(labels.size());
}

// The function names are the keys by which main asks the reporter for the ratio, so renaming one
// means changing the string there too.
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareNodes)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("manor game frame / bare nodes", "BM_GameFrame", "BM_BareNodes");
    benchmark::Shutdown();
    return 0;
}
