// Tile draws per frame at 512 x 512 headless: 1,000 tiles of 16 pixels from a
// 256 x 256 picture, each drawn by index from the tile set's prebuilt GL
// buffer (the group, split and clip kinds, with and without a transform),
// against a baseline measured in the same run: the same 1,000 regions drawn
// through Graphics2D::drawRegion, which builds its vertices per draw. Every
// frame ends by reading one pixel back, so the time is the GL work's.
//
//   bench_tiles
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench/BenchOffscreenTarget.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGDirector.h"
#include "engine/math/kmGLMatrixStack.h"
#include "engine/math/kmMat4.h"
#include "engine/platform/SGImage.h"
#include "engine/platform/linux/SGGLHost.h"
#include "engine/platform/linux/SGHeadlessGLHost.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/graphics/TilesClips.h"
#include "engine/quorvelsoft/graphics/TilesGroup.h"
#include "engine/quorvelsoft/graphics/TilesSplitGroup.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"
#include "engine/shaders/SGGLStateCache.h"

namespace {

// Times tile drawing in five variants that share one Stage. main opens the stage, which creates
// the GL target first and then the textures, tile sets and buffers, and hands it to the benchmarks
// through g_stage. Every variant takes its positions from placeOf and ends its frame in endFrame,
// so the variants differ only in how a tile reaches GL. The stage has to stay open until the last
// benchmark has run.
constexpr int kSize = 512;
constexpr int kPicture = 256;
constexpr int kTile = 16;
// 256 / 16 gives 16 tiles per row and so 256 tiles. kPicture must stay a multiple of kTile and of
// 64, the square size used in Stage::open, because integer division would drop a partial strip.
constexpr int kTilesPerRow = kPicture / kTile;
constexpr unsigned int kTileCount = kTilesPerRow * kTilesPerRow;
constexpr int kDraws = 1000;

// Builds an opaque test picture whose bytes wrap at 256; seed shifts the red and blue channels so
// that textures differ. Returns null when the texture can't be initialised, otherwise a new
// texture that the caller must hand to an owner.
qv::QVTexture2D* makeTexture(int w, int h, int seed) {
    auto* data = new unsigned char[static_cast<size_t>(w) * h * 4];
    for (int i = 0; i < w * h; ++i) {
        data[i * 4] = static_cast<unsigned char>(i * 7 + seed);
        data[i * 4 + 1] = static_cast<unsigned char>(i * 13);
        data[i * 4 + 2] = static_cast<unsigned char>(seed * 31);
        data[i * 4 + 3] = 255;
    }
    auto* image = new sg2d::SGImage();
    image->setPixels(data, static_cast<uint16_t>(w), static_cast<uint16_t>(h), 8, true, false);
    auto* t = new qv::QVTexture2D(0, true, GL_CLAMP_TO_EDGE);
    if (!t->initWithImage(image)) {
        delete t;
        t = nullptr;
    }
    image->release();
    return t;
}

// The pointers start out null so that close() can also run after an open() that stopped halfway:
// deleting a null pointer does nothing.
struct Stage {
    benchgl::OffscreenTarget target;
    qv::Graphics2D* g = nullptr;
    qv::TilesGroup* group = nullptr;
    qv::TilesSplitGroup* split = nullptr;
    qv::TilesClips* clips = nullptr;
    qv::QVTexture2D* picture = nullptr;  // owned by the group

    bool open() {
        if (!target.open(kSize, kSize)) return false;
        g = new qv::Graphics2D();
        g->setBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

        group = new qv::TilesGroup("bench-group", kTileCount);
        picture = makeTexture(kPicture, kPicture, 1);
        if (!picture) return false;
        group->setTexture(picture);
        // Squares of 64: every 16-pixel tile lies inside one.
        split = new qv::TilesSplitGroup("bench-split", kTileCount, kPicture / 64, kPicture / 64, 64);
        // 256 / 64 gives a 4 x 4 grid, and c * 4 + r runs from 0 to 15, so each square gets its
        // own seed.
        for (int c = 0; c < kPicture / 64; ++c)
            for (int r = 0; r < kPicture / 64; ++r) split->setSquare(c, r, makeTexture(64, 64, c * 4 + r));
        clips = new qv::TilesClips("bench-clips", kTileCount);
        // Tile 37 lies in column 5, row 2, so its corner is (80, 32). For the split group that
        // falls in square (1, 0).
        for (unsigned int i = 0; i < kTileCount; ++i) {
            const float x = static_cast<float>((i % kTilesPerRow) * kTile);
            const float y = static_cast<float>((i / kTilesPerRow) * kTile);
            group->setTile(i, x, y, kTile, kTile);
            split->setTile(i, x, y, kTile, kTile);
            // A clip tile has a 16 x 16 texture of its own, so its source corner is (0, 0) and not
            // a place in the big picture.
            clips->setTile(i, 0, 0, kTile, kTile);
            // Only tiles 0 to 63 get a texture; BM_TilesClips passes 64 as its usable count for
            // this reason, and the two numbers must change together.
            if (i < 64) clips->setTexture(i, makeTexture(kTile, kTile, static_cast<int>(i)));
        }
        // The buffers are built from the tile rectangles, so this has to follow the whole loop.
        group->buildBuffer();
        split->buildBuffer();
        clips->buildBuffer();
        return true;
    }

    // The target is closed last because the tile sets hold GL objects that need its context. The
    // picture isn't deleted here, since the group does that.
    void close() {
        delete group;
        delete split;
        delete clips;
        delete g;
        target.close();
    }
};

Stage* g_stage = nullptr;

// The remainder by 512 - 16 = 496 keeps a whole tile inside the target. Draw 20 lands at 740 % 496
// = 244 and 1220 % 496 = 228.
inline void placeOf(int i, float* x, float* y) {
    *x = static_cast<float>((i * 37) % (kSize - kTile));
    *y = static_cast<float>((i * 61) % (kSize - kTile));
}

void endFrame(benchmark::State& state, uint32_t calls) {
    uint8_t pixel[4];
    glReadPixels(kSize / 2, kSize / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    benchmark::DoNotOptimize(pixel[0]);
    // The counter is overwritten each frame, so the report shows the last frame's draw calls, not
    // a sum.
    state.counters["draws/frame"] = calls;
}

// The index wraps at usable: with 64, draw 70 uses tile 6. A non-zero transform cycles through the
// values 0 to 7.
void drawTiles(benchmark::State& state, qv::ITiles* tiles, unsigned int usable, int transform) {
    qv::Graphics2D& g = *g_stage->g;
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        const uint32_t before = sg2d::g_drawCallCounter;
        tiles->beginDraw(g);
        for (int i = 0; i < kDraws; ++i) {
            float x, y;
            placeOf(i, &x, &y);
            tiles->drawTile(g, static_cast<unsigned int>(i) % usable, x, y, transform ? (i % 8) : 0);
        }
        tiles->endDraw(g);
        // The difference is taken after endDraw, so draw calls issued there are counted too.
        endFrame(state, sg2d::g_drawCallCounter - before);
    }
    state.SetItemsProcessed(state.iterations() * kDraws);
}

// Baseline: the same regions through the drawing context, vertices built per draw.
void BM_DrawRegionBaseline(benchmark::State& state) {
    qv::Graphics2D& g = *g_stage->g;
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        const uint32_t before = sg2d::g_drawCallCounter;
        g.setImage(g_stage->picture);
        for (int i = 0; i < kDraws; ++i) {
            float x, y;
            placeOf(i, &x, &y);
            // This picks the same region as tile t of the group. Draw 300 gives t = 44, column 12,
            // row 2, so the corner (192, 32).
            const unsigned int t = static_cast<unsigned int>(i) % kTileCount;
            g.drawRegion(static_cast<float>((t % kTilesPerRow) * kTile), static_cast<float>((t / kTilesPerRow) * kTile),
                         kTile, kTile, x, y);
        }
        endFrame(state, sg2d::g_drawCallCounter - before);
    }
    state.SetItemsProcessed(state.iterations() * kDraws);
}
void BM_TilesGroup(benchmark::State& s) { drawTiles(s, g_stage->group, kTileCount, 0); }
void BM_TilesGroupTransformed(benchmark::State& s) { drawTiles(s, g_stage->group, kTileCount, 1); }
void BM_TilesSplitGroup(benchmark::State& s) { drawTiles(s, g_stage->split, kTileCount, 0); }
void BM_TilesClips(benchmark::State& s) { drawTiles(s, g_stage->clips, 64, 0); }

BENCHMARK(BM_DrawRegionBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TilesGroup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TilesGroupTransformed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TilesSplitGroup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TilesClips)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    Stage stage;
    if (!stage.open()) {
        std::fprintf(stderr, "bench_tiles: no headless GL context\n");
        stage.close();
        return 1;
    }
    g_stage = &stage;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_stage = nullptr;
    stage.close();
    return 0;
}
