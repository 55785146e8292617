// The bag's hot paths, each beside a bare peer run in the same process
// (headless GL):
//  - refreshCells over an 80-cell bag (45 open, a record in every open
//    cell), as a sort or a bag switch makes it. Peer: 80 sprites set to a
//    picture in a loop.
//  - One container change (Pack::update, a record replaced) fanned out to
//    the grid, the panel and an open item popup. Peer: the same 80 sprites.
//  - Packsack::update, the panel's frame step: it must allocate nothing.
//
// Prints the ratios (ours / peer) and the allocations per step on
// standard error.
//
//   bench_bag
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchLayoutXml.h"
#include "bench/BenchAllocationCounter.h"
#include "BenchLayoutStage.h"
#include "BenchRatioReporter.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/sprites/SGSprite.h"
#include "engine/textures/SGTexture2D.h"
#include "game/core/UserData.h"
#include "game/features/bag/BagController.h"
#include "game/features/bag/Packsack.h"
#include "game/features/items/ItemDetail.h"
#include "game/net/Pack.h"
#include "game/net/PacksackResponse.h"
#include "game/net/PropItemDisplay.h"
#include "game/net/UnitId.h"
#include "game/ui/MenuManage.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/net/TestBody.h"

using namespace sg2d;

namespace {

// The 80 cells are the 4 pages of 20 that bagLayout() draws; 45 open cells take slots 0 to 44.
constexpr int kCapacity = 80, kOpened = 45;

using benchxml::el;
using benchxml::root;

std::string bagLayout() {
    std::string pages;
    for (int p = 0; p < 4; ++p) {
        std::string cells;
        for (int n = 1; n <= 20; ++n) cells += el("UECanvas", std::to_string(n), 52 * ((n - 1) % 5), 52 * ((n - 1) / 5), 48, 48);
        // Pages stand side by side, one page width apart: page 3 starts at x = 792.
        pages += el("UECanvas", "uilistbaseitem" + std::to_string(p), 264 * p, 0, 264, 212, cells);
    }
    return root("ui_beiba", 960, 640,
           el("UECanvas", "packsack", 10, 10, 264, 212, el("UEScrollPan", "wk", 0, 0, 264, 212, pages)) +
           el("UELabel", "djs1", 10, 230, 60, 20) + el("UELabel", "djs2", 80, 230, 60, 20));
}

// ok turns true only at the end of the constructor, so any early return leaves it false and the
// benchmark skips. The destructor still checks surface, which may be null then.
struct Stage {
    benchstage::LayoutStage layout{"bench_bag", {{"/ui_edit/beibao/ui_beiba.gui.xml", bagLayout()}}};
    ui::UESurfaceNode* surface = nullptr;
    bool ok = false;

    Stage() {
        if (!layout.ok) return;
        ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
        surface = decoder != nullptr ? decoder->loadSurface("beibao/ui_beiba.gui.xml") : nullptr;
        if (surface == nullptr) return;
        surface->retain();
        // The user data is made once and shared by later stages, but each stage puts in a new bag,
        // so records replaced by one benchmark do not carry over to the next.
        if (quorvel::g_userData == nullptr) quorvel::g_userData = new quorvel::UserData();
        quorvel::g_userData->setPack1(bag());
        ok = true;
    }
    ~Stage() {
        if (surface) surface->release();
    }
    // A bag of 80 cells, 45 open, a record in every open cell.
    static quorvel::PacksackResponse* bag() {
        nettest::Body b;
        // Capacity, open cells, then the number of records that follow; the last two are equal
        // because every open cell is filled.
        b.u16(kCapacity).u16(kOpened).u16(kOpened);
        for (int slot = 0; slot < kOpened; ++slot) {
            // The id grows with the slot, so no two records share one: slot 44 gets a base of
            // 0x100 plus 44, ending in 0x12C.
            b.u16(uint32_t(slot)).u32(700).id(0x0700000000000100ull + uint64_t(slot)).u16(2).str("Thing").u8(2);
            b.u8(5).u8(3).u16(12).u16(0).u16(0).u32(0).u32(0).u16(0).u32(10).u16(0).u8(1);
        }
        nettest::PacketPtr p = nettest::reply(0x2501, b);
        auto* model = new quorvel::PacksackResponse();
        (void)model->decodePack(p.get(), 1);
        return model;
    }
};

// One opaque white pixel. The caller owns the reference that new gives and must release it.
SGTexture2D* pixelTexture() {
    const unsigned char pixel[4] = {255, 255, 255, 255};
    auto* texture = new SGTexture2D();
    texture->initWithData(pixel, kSGTexture2DPixelFormat_RGBA8888, 1, 1, SGSize(1, 1));
    return texture;
}

// The panel is built once outside the loop, so only the grid's refresh is timed.
void BM_RefreshEightyCells(benchmark::State& state) {
    Stage stage;
    if (!stage.ok) {
        state.SkipWithError("no headless GL or layout");
        return;
    }
    quorvel::Packsack* panel = quorvel::Packsack::create(stage.surface, 1, false, 1, 0);
    quorvel::BagController* grid = panel->getBagController();
    for (auto _ : state) grid->refreshCells();
    // The panel goes first, then the pool is drained, and the stage's reference keeps the surface
    // alive through both.
    delete panel;
    SGPoolManager::sharedPoolManager()->pop();
    SGPoolManager::sharedPoolManager()->push();
}

void BM_OneChangeFannedOut(benchmark::State& state) {
    Stage stage;
    if (!stage.ok) {
        state.SkipWithError("no headless GL or layout");
        return;
    }
    quorvel::Packsack* panel = quorvel::Packsack::create(stage.surface, 1, false, 1, 0);
    quorvel::MenuManage stack(stage.surface);
    // The panel is handed a pointer to a local object, so it must be deleted before this function
    // returns, as it is below.
    panel->setWindowManager(&stack);
    quorvel::Pack* pack = quorvel::g_userData->getPack1()->getPack();
    // An item popup open over the bag, on another item.
    quorvel::ItemDetail* popup = quorvel::ItemDetail::createForOwnItem(pack->getItem(40), 2, 1, 0);
    stack.addMenu(popup, 0);
    int n = 0;
    for (auto _ : state) {
        auto* record = new quorvel::PropItemDisplay();
        // n rises on this line, so the icon and id below use the new value: the first pass gives
        // slot 0, icon 13, id 1. As 40 is even, a slot gets the same icon each time round.
        record->slot = uint16_t(n++ % 40);
        record->iconId = int16_t(12 + n % 2);
        record->unitId = std::make_unique<quorvel::UnitId>(uint32_t(n));
        pack->update(quorvel::Pack::kOpReplace, record);
    }
    // The popup is closed while the panel and the pack are both still there.
    stack.closeMenu();
    delete panel;
    SGPoolManager::sharedPoolManager()->pop();
    SGPoolManager::sharedPoolManager()->push();
}

void BM_EightySpritesSet(benchmark::State& state) {
    Stage stage;
    if (!stage.ok) {
        state.SkipWithError("no headless GL or layout");
        return;
    }
    SGTexture2D* texture = pixelTexture();
    std::vector<SGSprite*> sprites;
    for (int i = 0; i < kCapacity; ++i) {
        SGSprite* s = SGSprite::createWithTexture(texture);
        // These sprites have no parent node, so this reference is what keeps them alive while the
        // vector holds bare pointers.
        s->retain();
        sprites.push_back(s);
    }
    for (auto _ : state) {
        for (SGSprite* s : sprites) s->setTexture(texture);
    }
    for (SGSprite* s : sprites) s->release();
    texture->release();
}

void BM_PanelFrameStep(benchmark::State& state) {
    Stage stage;
    if (!stage.ok) {
        state.SkipWithError("no headless GL or layout");
        return;
    }
    quorvel::Packsack* panel = quorvel::Packsack::create(stage.surface, 1, false, 1, 0);
    // The NPC shop's mode: the one-second tick runs, nothing is asked.
    panel->setMode(quorvel::Packsack::kModeNpcShop);
    // Taken after the panel is built and its mode set, so their allocations stay out of the count.
    const unsigned long before = g_allocations.load();
    unsigned long steps = 0;
    for (auto _ : state) {
        // At 1/60 s a step, the one-second tick falls about once in 60 steps; a single allocation
        // there would show as roughly 0.017 per step, not 0.
        panel->update(1.0f / 60);
        ++steps;
    }
    // The difference is taken before the counter entry is added, which allocates itself.
    const unsigned long made = g_allocations.load() - before;
    state.counters["allocations_per_step"] = steps != 0 ? double(made) / double(steps) : 0;
    std::fprintf(stderr, "Packsack::update: %lu allocations in %lu steps\n", made, steps);
    delete panel;
}

BENCHMARK(BM_RefreshEightyCells)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneChangeFannedOut)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EightySpritesSet)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PanelFrameStep)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Both ratios share the 80-sprite run as their divisor. The frame step has none, since its
    // result is the allocation count.
    reporter.printRatio("80-cell refreshCells / 80 sprites set", "BM_RefreshEightyCells", "BM_EightySpritesSet");
    reporter.printRatio("one change to grid, panel and popup / 80 sprites set", "BM_OneChangeFannedOut",
                        "BM_EightySpritesSet");
    benchmark::Shutdown();
    return 0;
}
