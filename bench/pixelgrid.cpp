// What keeping text on the pixel grid costs a frame. Every text draw opens
// a scope that reads the texture's filter, the matrices and the viewport and
// moves the model-view; before, the draw only pushed and popped the matrix.
// In the same run: the scope alone (a nearest texture half a pixel off the
// grid, so it moves), its bare peer (the push and pop it replaced), and a
// frame of 200 labels sampled nearest at a position half a pixel off, each
// visit ending with glFinish so the GL work counts.
//
// Prints the usual table, then scope : bare push and pop, and the scope's
// share of the 200-label frame.
//
//   bench_pixelgrid
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchOffscreenTarget.h"
#include "bench/BenchRatioReporter.h"
#include "engine/draw/SGPixelGridScope.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/math/kmGLMatrixStack.h"
#include "engine/nodes/SGNode.h"
#include "engine/textures/SGTexture2D.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kLabels = 200;

// A small nearest-sampled texture, as a label's text texture is.
sg2d::SGTexture2D* nearestTexture() {
    std::vector<uint8_t> px(16 * 16 * 4, 255);
    auto* texture = new sg2d::SGTexture2D();
    if (!texture->initWithData(px.data(), sg2d::kSGTexture2DPixelFormat_RGBA8888, 16, 16, sg2d::SGSize(16, 16))) {
        texture->release();
        return nullptr;
    }
    texture->setAliasTexParameters();
    return texture;
}

void BM_PixelGridScope(benchmark::State& state) {
    benchgl::OffscreenTarget target;
    if (!target.open(kWidth, kHeight)) {
        state.SkipWithError("no headless GL");
        return;
    }
    sg2d::SGTexture2D* texture = nearestTexture();
    kmGLTranslatef(100.5f, 200.5f, 0);
    float moved = 0;
    for (auto _ : state) {
        const sg2d::SGPixelGridScope grid(sg2d::SGPointZero, true, texture->getName());
        moved += grid.getMove().x;
    }
    benchmark::DoNotOptimize(moved);
    kmGLLoadIdentity();
    texture->release();
    target.close();
}
BENCHMARK(BM_PixelGridScope);

// The bare peer: what a text draw did around its quads before.
void BM_BarePushPop(benchmark::State& state) {
    benchgl::OffscreenTarget target;
    if (!target.open(kWidth, kHeight)) {
        state.SkipWithError("no headless GL");
        return;
    }
    kmGLTranslatef(100.5f, 200.5f, 0);
    for (auto _ : state) {
        kmGLPushMatrix();
        benchmark::ClobberMemory();
        kmGLPopMatrix();
    }
    kmGLLoadIdentity();
    target.close();
}
BENCHMARK(BM_BarePushPop);

void BM_FrameOf200Labels(benchmark::State& state) {
    benchgl::OffscreenTarget target;
    if (!target.open(kWidth, kHeight)) {
        state.SkipWithError("no headless GL");
        return;
    }
    {
        sg2d::SGNode* root = sg2d::SGNode::create();
        root->retain();
        for (int i = 0; i < kLabels; ++i) {
            const std::string text = "Label " + std::to_string(i);
            sg2d::SGLabelTTF* label = sg2d::SGLabelTTF::create(text.c_str(), "Arial", 16);
            label->getTexture()->setAliasTexParameters();
            label->setPosition(sg2d::SGPoint(40.5f + (i % 8) * 95, 20.5f + (i / 8) * 22));
            root->addChild(label);
        }
        for (int i = 0; i < 5; ++i) root->visit();
        glFinish();
        for (auto _ : state) {
            root->visit();
            glFinish();
        }
        root->release();
    }
    target.close();
}
// In nanoseconds, as the others, for the share below.
BENCHMARK(BM_FrameOf200Labels);

}  // namespace

int main(int argc, char** argv) {
    RatioReporter reporter;
    reporter.runOnStandardError(&argc, argv);
    auto t = [&](const char* name) {
        auto it = reporter.nanos.find(name);
        return it == reporter.nanos.end() ? 0.0 : it->second;
    };
    const double scope = t("BM_PixelGridScope"), bare = t("BM_BarePushPop"), frame = t("BM_FrameOf200Labels");
    if (scope > 0 && bare > 0) std::printf("pixel grid scope : bare push and pop = %.1f\n", scope / bare);
    if (scope > 0 && bare > 0 && frame > 0) {
        std::printf("the scope's share of a frame of %d labels = %.2f%%\n", kLabels,
                    100.0 * kLabels * (scope - bare) / frame);
    }
    return 0;
}
