// Drawing a 100 x 100 tile map of 32-pixel cells through a 1024 x 768 view
// that pans across it, headless. The map's clips are one picture file each
// (100 clips, each covering a 10 x 10 block of cells), so the node's range
// pass really unloads the blocks the view leaves and reloads, from their
// files, the ones it comes back to. Every frame ends by reading one pixel
// back, so the time is the GL work's.
//
//   BM_RenderOnly        baseline: the definition's render of the window, no range pass
//   BM_NodeDraw          the node's draw: range pass (load and unload) and render
//   BM_RangePassOnly     the range pass alone (it visits every cell of layer 0)
//   BM_NodeDrawOneImage  the node over a one-picture tile group (no textures to manage)
//
// Results go to standard error with the ratios to the baseline; the engine's
// own log lines (one per texture unload and reload) are discarded.
//
//   bench_cellmap
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "bench/BenchOffscreenTarget.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGDirector.h"
#include "engine/math/kmGLMatrixStack.h"
#include "engine/math/kmMat4.h"
#include "engine/platform/SGFileUtilsIOS.h"
#include "engine/platform/linux/SGGLHost.h"
#include "engine/platform/linux/SGHeadlessGLHost.h"
#include "engine/platform/linux/SGPngWriter.h"
#include "engine/quorvelsoft/cell/ImagesSet.h"
#include "engine/quorvelsoft/cellmap/CCellMapDynamic.h"
#include "engine/quorvelsoft/cellmap/CMapMeta.h"
#include "engine/quorvelsoft/celltiles/DirTilesClips.h"
#include "engine/quorvelsoft/celltiles/DirTilesGroup.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"
#include "engine/shaders/SGGLStateCache.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kCells = 100;
constexpr int kCell = 32;
constexpr int kBlock = 10;
constexpr int kClips = (kCells / kBlock) * (kCells / kBlock);

bool writePicture(const std::string& path, int size, int seed) {
    std::vector<uint8_t> px(static_cast<size_t>(size) * size * 4);
    for (int i = 0; i < size * size; ++i) {
        px[i * 4] = static_cast<uint8_t>(seed * 37 + i);
        px[i * 4 + 1] = static_cast<uint8_t>(seed * 11);
        px[i * 4 + 2] = static_cast<uint8_t>(i / size * 8);
        px[i * 4 + 3] = 255;
    }
    return sg2d::SGPngWriter::writeRGBA(path, size, size, px.data());
}

qv::ImagesSet clipSet(const std::string& name, int count, int size, bool sameRect, int perRow) {
    qv::ImagesSet set(0, name);
    set.outputFile = "png";
    set.imageInfo = "png24";
    set.clipCount = count;
    for (int i = 0; i < count; ++i) {
        set.clipX.push_back(sameRect ? 0 : (i % perRow) * size);
        set.clipY.push_back(sameRect ? 0 : (i / perRow) * size);
        set.clipWidth.push_back(size);
        set.clipHeight.push_back(size);
        set.clipData.emplace_back();
    }
    return set;
}

struct Stage {
    benchgl::OffscreenTarget target;
    std::string root;
    std::string oldRoot;
    qv::DirTilesClips* clips = nullptr;
    qv::DirTilesGroup* group = nullptr;
    qv::CMapMeta* clipMeta = nullptr;
    qv::CMapMeta* groupMeta = nullptr;
    qv::CCellMapDynamic* clipNode = nullptr;
    qv::CCellMapDynamic* groupNode = nullptr;

    bool open() {
        if (!target.open(kWidth, kHeight, true)) return false;

        // The pictures: res://bench/blocks/I.png and res://bench/one.png.
        char tmpl[] = "/tmp/bench-cellmap-XXXXXX";
        if (!mkdtemp(tmpl)) return false;
        root = std::string(tmpl) + "/";
        std::filesystem::create_directories(root + "bench/blocks");
        for (int i = 0; i < kClips; ++i)
            if (!writePicture(root + "bench/blocks/" + std::to_string(i) + ".png", kCell, i)) return false;
        if (!writePicture(root + "bench/one.png", 128, 1)) return false;
        oldRoot = sg2d::SGFileUtilsIOS::getResourceRoot();
        sg2d::SGFileUtilsIOS::setResourceRoot(root);

        qv::ImagesSet blocks = clipSet("blocks", kClips, kCell, true, 1);
        clips = new qv::DirTilesClips(&blocks, "res://bench", "res://bench/blocks.png");
        clips->load();
        qv::ImagesSet one = clipSet("one", 16, kCell, false, 4);
        group = new qv::DirTilesGroup(&one, "res://bench", "res://bench/one");
        group->load();

        clipMeta = new qv::CMapMeta(clips, kCell, kCell, 1, kCells, kCells);
        groupMeta = new qv::CMapMeta(group, kCell, kCell, 1, kCells, kCells);
        for (int r = 0; r < kCells; ++r)
            for (int c = 0; c < kCells; ++c) {
                clipMeta->setTile(0, c, r, (r / kBlock) * (kCells / kBlock) + c / kBlock, 0, 0);
                groupMeta->setTile(0, c, r, (r * 7 + c) % 16, (r + c) % 8, 0);
            }
        clipNode = new qv::CCellMapDynamic(clipMeta, kWidth, kHeight);
        clipNode->init();
        groupNode = new qv::CCellMapDynamic(groupMeta, kWidth, kHeight);
        groupNode->init();
        // The driver compiles its draw paths on first use: keep that out of the figures.
        for (int i = 0; i < 30; ++i) {
            qv::Graphics2D g;
            clipNode->render(&g);
            groupNode->render(&g);
        }
        glFinish();
        return true;
    }

    void close() {
        if (clipNode) clipNode->release();
        if (groupNode) groupNode->release();
        delete clipMeta;
        delete groupMeta;
        delete clips;
        delete group;
        target.close();
        if (!root.empty()) {
            sg2d::SGFileUtilsIOS::setResourceRoot(oldRoot);
            std::error_code ec;
            std::filesystem::remove_all(root, ec);
        }
    }
};

Stage* g_stage = nullptr;

// The view's top-left corner in frame f: back and forth over the whole map.
void panTo(qv::CCellMapDynamic* node, long f) {
    const long spanX = kCells * kCell - kWidth, spanY = kCells * kCell - kHeight;
    long x = (f * 24) % (2 * spanX), y = (f * 16) % (2 * spanY);
    if (x > spanX) x = 2 * spanX - x;
    if (y > spanY) y = 2 * spanY - y;
    node->setViewPosition(static_cast<float>(x), static_cast<float>(y));
}

void endFrame() {
    uint8_t pixel[4];
    glReadPixels(kWidth / 2, kHeight / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    benchmark::DoNotOptimize(pixel[0]);
}

void BM_RenderOnly(benchmark::State& state) {
    qv::CCellMapDynamic* node = g_stage->clipNode;
    g_stage->clips->unload();
    g_stage->clips->reload();  // every block present, as the baseline never manages them
    long f = 0;
    int drawn = 0;
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        panTo(node, f++);
        qv::Graphics2D g;
        node->render(&g);
        drawn = node->getDrawnCount();
        endFrame();
    }
    state.counters["cells/frame"] = drawn;
}

void BM_NodeDraw(benchmark::State& state) {
    qv::CCellMapDynamic* node = g_stage->clipNode;
    while (node->getFrameCounter() < qv::CCellMapDynamic::kFirstManagedDraw) node->visit();
    long f = 0;
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        panTo(node, f++);
        node->visit();
        endFrame();
    }
    state.counters["cells/frame"] = node->getDrawnCount();
}

void BM_RangePassOnly(benchmark::State& state) {
    qv::CCellMapDynamic* node = g_stage->clipNode;
    long f = 0;
    for (auto _ : state) {
        panTo(node, f++);
        node->loadTilesInRange(node->getLoadRange());
        node->unloadTilesOutOfRange(node->getUnloadRange());
    }
    state.counters["cells/pass"] = kCells * kCells;
}

void BM_NodeDrawOneImage(benchmark::State& state) {
    qv::CCellMapDynamic* node = g_stage->groupNode;
    long f = 0;
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        panTo(node, f++);
        node->visit();
        endFrame();
    }
    state.counters["cells/frame"] = node->getDrawnCount();
}

BENCHMARK(BM_RenderOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NodeDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RangePassOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NodeDrawOneImage)->Unit(benchmark::kMillisecond);

// Console output on standard error, keeping each run's time for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(bool colour) : ConsoleReporter(colour ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) times[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    std::map<std::string, double> times;  // in each run's own unit
};

}  // namespace

int main(int argc, char** argv) {
    // The engine logs every texture unload and reload on standard output.
    const int out = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, STDOUT_FILENO);
    Stage stage;
    bool ok = stage.open();
    if (ok) {
        g_stage = &stage;
        benchmark::Initialize(&argc, argv);
        RatioReporter reporter(isatty(STDERR_FILENO) != 0);
        reporter.SetOutputStream(&std::cerr);
        reporter.SetErrorStream(&std::cerr);
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
        g_stage = nullptr;
        const auto base = reporter.times.find("BM_RenderOnly");
        const auto node = reporter.times.find("BM_NodeDraw");
        const auto pass = reporter.times.find("BM_RangePassOnly");
        if (base != reporter.times.end() && base->second > 0) {
            if (node != reporter.times.end())
                std::fprintf(stderr, "node draw with range pass / render alone: %.2f\n", node->second / base->second);
            if (pass != reporter.times.end())  // microseconds against milliseconds
                std::fprintf(stderr, "range pass / render alone: %.3f\n", pass->second / 1000.0 / base->second);
        }
    }
    stage.close();
    fflush(stdout);
    if (out >= 0) dup2(out, STDOUT_FILENO);
    if (!ok) std::fprintf(stderr, "bench_cellmap: no headless GL context or pictures\n");
    return ok ? 0 : 1;
}
