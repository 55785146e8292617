// The blood-soul card pictures as a full pack and worn row show them: 26
// card pictures (CDivine::createCardEffect over a four-frame effect), each
// stepped one frame at its 0.05 s interval and drawn, beside the bare peer
// in the same process (headless GL): 26 plain sprites of the same tile,
// drawn.
//
// Prints the ratio (ours / peer) on standard error.
//
//   bench_bloodsoul
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchLayoutStage.h"
#include "BenchRatioReporter.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/nodes/SGNode.h"
#include "engine/platform/linux/SGPngWriter.h"
#include "engine/sprites/SGSprite.h"
#include "game/features/soul/CDivine.h"
#include "game/world/SpriteExt1.h"
#include "tests/support/qv/CellFixtureWriter.h"

namespace {

constexpr int kPictures = 26;
constexpr float kStep = quorvel::CDivine::kPictureStepSeconds;
constexpr int kFrames = 4;

std::string effect() {
    qvtest::CellFixture f = qvtest::CellFixtureWriter::oneTileProject();
    f.sprites.push_back(qvtest::CellFixtureWriter::oneTileSprite(1, "000001", {{"play", kFrames}}));
    return qvtest::CellFixtureWriter::xml(f);
}

constexpr const char* kTile = "uieffect/ninghun/000005/output/tiles.png";

struct Stage {
    benchstage::LayoutStage layout{"bench_bloodsoul", {{"/uieffect/ninghun/000005/output/scene.xml", effect()}}};
    sg2d::SGNode* root = nullptr;
    Stage() {
        if (!layout.ok) return;
        // The effect's sheet, an 8 x 8 white tile, as a loose file of the tree.
        const std::string dir = layout.root + "uieffect/ninghun/000005/output";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        const std::vector<uint8_t> white(8 * 8 * 4, 255);
        if (!sg2d::SGPngWriter::writeRGBA(layout.root + kTile, 8, 8, white.data())) return;
        benchgl::startDirector();
        root = sg2d::SGNode::create();
        root->retain();
    }
    ~Stage() {
        if (root != nullptr) root->release();
        sg2d::SGPoolManager::sharedPoolManager()->pop();
        sg2d::SGPoolManager::sharedPoolManager()->push();
    }
};

void BM_CardPictures(benchmark::State& state) {
    Stage stage;
    if (stage.root == nullptr) {
        state.SkipWithError("no headless GL");
        return;
    }
    std::vector<quorvel::SpriteExt1*> pictures;
    for (int i = 0; i < kPictures; ++i) {
        quorvel::SpriteExt1* p = quorvel::CDivine::createCardEffect(5, 1);
        p->setPosition(sg2d::SGPoint(float(30 * (i % 13)), float(40 * (i / 13))));
        stage.root->addChild(p);
        pictures.push_back(p);
    }
    if (pictures.front()->getFrameCount() != kFrames) {
        state.SkipWithError("the card effect did not load");
        return;
    }
    for (auto _ : state) {
        for (quorvel::SpriteExt1* p : pictures) p->stepFrame(kStep);
        stage.root->visit();
    }
}

void BM_BareSprites(benchmark::State& state) {
    Stage stage;
    if (stage.root == nullptr) {
        state.SkipWithError("no headless GL");
        return;
    }
    std::vector<sg2d::SGSprite*> sprites;
    for (int i = 0; i < kPictures; ++i) {
        sg2d::SGSprite* s = sg2d::SGSprite::create(kTile);
        if (s == nullptr) {
            state.SkipWithError("no tile");
            return;
        }
        s->setPosition(sg2d::SGPoint(float(30 * (i % 13)), float(40 * (i / 13))));
        stage.root->addChild(s);
        sprites.push_back(s);
    }
    for (auto _ : state) stage.root->visit();
}

BENCHMARK(BM_CardPictures)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareSprites)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("26 card pictures / 26 bare sprites", "BM_CardPictures", "BM_BareSprites");
    benchmark::Shutdown();
    return 0;
}
