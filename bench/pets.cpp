// The pet-card hub's hot paths, each beside a bare peer run in the same
// process (headless GL):
//  - The worst frame of opening a 50-card hub: the first list's call (the
//    layout and the cells of the rows in view, six) and any frame after
//    it, the slowest kept. Peer: seven bare clones of the cell template.
//  - A 50-card list (0x6601) decoded. Peer: the same bytes read field by
//    field into locals, nothing kept.
//  - The selection window reopened on its kept cells and its 50-card sale
//    list (0x6631) filled into them. Peer: the same labels and icons set
//    on 50 bare cells.
//
// Prints the ratios (ours / peer) on standard error.
//
//   bench_pets
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchLayoutXml.h"
#include "BenchLayoutStage.h"
#include "BenchRatioReporter.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/platform/linux/SGPngWriter.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/pets/PetCardSelect.h"
#include "game/features/pets/PetCardUI.h"
#include "game/features/pets/PetCardViews.h"
#include "game/net/NetPackage.h"
#include "game/net/PetCardReplies.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/LabelText.h"
#include "game/ui/RowParts.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/net/PetCardBodies.h"

namespace {

// Both packet bodies, the bare cells and their card records are sized from this. The windows made
// with PetCardSelect::create are given a literal 50, so changing this means changing those calls
// too.
constexpr int kCards = 50;

using benchxml::el;
using benchxml::root;

// The caller chooses only the name and position. Every label is 100 by 20 with empty text in white
// 14-point Arial, so labels cost the same in both layouts.
std::string label(const std::string& name, int x, int y) {
    return el("UELabel", name, x, y, 100, 20, "", "text=\"\" textColor=\"ffffffff\" textFont=\"Arial\" textFontSize=\"14\"");
}

// Builds the XML from the inside out: the cell template is made first, then passed as the child of
// the scroll pan "hd". The name "1" occurs twice, as the template itself, which BM_SevenBareClones
// clones by that name, and as the canvas inside it.
std::string hubLayout() {
    const std::string cell =
        el("UEFileNode", "1", 0, 0, 460, 80,
           el("UEToggleButton", "an", 0, 0, 460, 76) + el("UECanvas", "1", 6, 6, 64, 64) + label("tx1", 80, 4) +
               label("hsxl", 240, 4) + label("tx0", 80, 30) + label("tx2", 130, 30) + label("tx3", 240, 30) +
               label("tx4", 80, 54) + el("UEImageBox", "dqzh", 400, 4, 40, 20) +
               el("UEImageBox", "bkzh", 400, 4, 40, 20) + el("UEImageBox", "dqzz", 400, 50, 40, 20));
    return root("ui_zhaohuan_kuang", 800, 480,
           el("UEToggleButton", "button1", 20, 8, 100, 30) + el("UEToggleButton", "button2", 130, 8, 100, 30) +
           el("UECanvas", "nokasm", 20, 50, 480, 360) + el("UEScrollPan", "hd", 20, 50, 480, 360, cell) +
           label("cys1", 20, 420) +
           el("UECanvas", "nk1", 520, 50, 260, 220,
              el("UECanvas", "wpp", 10, 10, 64, 64) + label("ms0", 80, 10) + label("ms2", 80, 58) +
                  label("ms3", 10, 90) + label("ms", 10, 114) + label("ms1", 10, 138) + label("txwz1", 10, 162)) +
           el("UECanvas", "nk2", 520, 50, 260, 220));
}

// Spreads icons and grades over the cards so the cells are not all alike. Card 0 has icon 1 and
// grade 1, card 6 is back at icon 1 with grade 7, and card 49 has id 0x5131, icon 2 and grade 16.
// Icons stay within 1 to 6 because Stage writes pictures for just those numbers.
nettest::Body fiftyCards() {
    std::vector<pettest::Card> cards(kCards);
    for (int i = 0; i < kCards; ++i) {
        cards[size_t(i)].id = 0x5100 + uint64_t(i);
        cards[size_t(i)].icon = uint16_t(1 + i % 6);
        cards[size_t(i)].grade = uint8_t(1 + i % 17);
    }
    // Exactly one card is marked summoned; the others keep the default from pettest::Card.
    cards[0].summoned = 1;
    return pettest::list(kCards, cards);
}

// The labels tx1 to tx5 exist both in the side canvases and in the cell template, so a lookup
// meant for a cell has to start from that cell, as the ui::setLabel calls in BM_FiftyBareCellsSet
// do.
std::string selectLayout() {
    const std::string cell =
        el("UEFileNode", "1", 0, 0, 460, 80,
           el("UEToggleButton", "an", 0, 0, 400, 76) + el("UECanvas", "1", 6, 6, 64, 64) + label("tx1", 80, 30) +
               label("tx2", 80, 4) + label("hsxl", 240, 4) + el("UEImageBox", "txxs3", 150, 30, 30, 20) +
               el("UEImageBox", "txxs6", 150, 30, 30, 20) + label("tx3", 190, 30) + label("tx4", 260, 30) +
               label("tx5", 80, 54) + el("UEImageBox", "dqzh", 350, 4, 40, 20) +
               el("UEToggleButton", "button1", 410, 20, 40, 40));
    return root("ui_zhaohuan3", 800, 480,
           el("UECanvas", "jhwz", 520, 50, 260, 200, label("tx1", 10, 10) + label("tx2", 10, 40)) +
           el("UECanvas", "sjwz", 520, 50, 260, 200, label("tx3", 10, 10) + label("tx4", 10, 40) + label("tx5", 10, 70)) +
           el("UECanvas", "cswz", 520, 50, 260, 200, label("tx6", 10, 10)) + el("UEButton", "b1", 520, 380, 120, 40) +
           el("UEButton", "b2", 650, 380, 120, 40) + el("UEScrollPan", "hd", 20, 50, 480, 400, cell));
}

// The body is one 16-bit count followed by the card records, whereas the 0x6601 list has two
// shorts in front of its cards. Ids, icons and grades repeat those of fiftyCards, so the cards for
// sale are the ones the hub already lists.
nettest::Body fiftyForSale() {
    nettest::Body b;
    b.u16(kCards);
    for (int i = 0; i < kCards; ++i) {
        pettest::Card c;
        c.id = 0x5100 + uint64_t(i);
        c.icon = uint16_t(1 + i % 6);
        c.grade = uint8_t(1 + i % 17);
        pettest::card(b, c);
    }
    return b;
}

// Holds the headless stage and layout files for one benchmark call. ok turns true only after the
// layout stage came up and every picture was written; each benchmark that makes a Stage tests it
// first and skips itself otherwise. It is declared before anything that uses it, so it is
// destroyed last.
struct Stage {
    benchstage::LayoutStage layout{"bench_pets",
                                   {{"/ui_edit/zhaohuan/ui_zhaohuan_kuang.gui.xml", hubLayout()},
                                    {"/ui_edit/zhaohuan/ui_zhaohuan3.gui.xml", selectLayout()}}};
    bool ok = false;
    Stage() {
        if (!layout.ok) return;
        // The pictures the cells show, so nothing is logged missing.
        std::vector<std::string> pictures = {"peticon/lock.png"};
        // One picture for each icon number the card builders give out, 1 + i % 6.
        for (int n = 1; n <= 6; ++n) pictures.push_back("peticon/" + std::to_string(n) + ".png");
        for (int n = 1; n <= 5; ++n) pictures.push_back("ui_edit/res/big_picture/bui/pz" + std::to_string(n) + ".png");
        // Four opaque white RGBA pixels, 16 bytes, which is what the 2 by 2 size passed to
        // writeRGBA needs.
        const uint8_t white[16] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
        for (const std::string& name : pictures) {
            // Plain string joining adds no separator, so layout.root has to end in a slash for the
            // file to land inside it.
            const std::filesystem::path path = layout.root + name;
            // The error code keeps create_directories from throwing. It is not looked at, since a
            // missing directory shows up as a failed write just below.
            std::error_code ec;
            std::filesystem::create_directories(path.parent_path(), ec);
            if (!sg2d::SGPngWriter::writeRGBA(path.string(), 2, 2, white)) return;
        }
        ok = true;
    }
};

using Clock = std::chrono::steady_clock;

// One iteration is one complete opening of the hub, and it reports a single frame instead of the
// sum. If the dispatch took 300 us and two updates 120 and 450 us, the iteration counts as 450 us.
// The benchmark's result is then the mean of these worst frames.
void BM_WorstFrameBuildingFiftyCells(benchmark::State& state) {
    Stage stage;
    if (!stage.ok) {
        state.SkipWithError("no headless GL or layout");
        return;
    }
    const nettest::Body list = fiftyCards();
    for (auto _ : state) {
        quorvel::PetCardUI* hub = quorvel::PetCardUI::getInstance(false);
        hub->retain();
        double worst = 0;
        // The packet is built before the clock starts, so the first sample holds only the handling
        // of the reply.
        nettest::PacketPtr p = nettest::reply(0x6601, list);
        auto start = Clock::now();
        quorvel::SendHandler::dispatch(p.get());
        worst = std::chrono::duration<double>(Clock::now() - start).count();
        // The limit of 20 ends the loop even if the hub keeps reporting that it is building. The
        // 1/60 s is a step handed to update, not a real wait, so frames run back to back.
        for (int f = 0; f < 20 && hub->isBuilding(); ++f) {
            start = Clock::now();
            hub->update(1.0f / 60);
            worst = std::max(worst, std::chrono::duration<double>(Clock::now() - start).count());
        }
        state.SetIterationTime(worst);
        // Closing, releasing and renewing the autorelease pool all happen after the time was
        // recorded. Popping and then pushing keeps the pool depth unchanged and stops autoreleased
        // objects from piling up over the iterations.
        hub->close();
        hub->release();
        sg2d::SGPoolManager::sharedPoolManager()->pop();
        sg2d::SGPoolManager::sharedPoolManager()->push();
    }
}

void BM_SevenBareClones(benchmark::State& state) {
    Stage stage;
    if (!stage.ok) {
        state.SkipWithError("no headless GL or layout");
        return;
    }
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    ui::UESurfaceNode* surface = decoder->loadSurface("zhaohuan/ui_zhaohuan_kuang.gui.xml");
    if (surface == nullptr) {
        state.SkipWithError("no layout");
        return;
    }
    // The surface is used in every iteration while the pool is renewed at the end of each, so it
    // needs a reference of its own until the loop is over.
    surface->retain();
    for (auto _ : state) {
        const auto start = Clock::now();
        std::vector<qv_uiedit::UEComponent*> made;
        for (int i = 0; i < 7; ++i) {
            qv_uiedit::UEComponent* c = decoder->cloneComponent(surface, "1", 200 + i);
            if (c != nullptr) c->retain();
            // A null clone is stored as well, which is why the release loop tests each pointer.
            made.push_back(c);
        }
        // The time is taken before the clones are released, so only making and retaining them is
        // measured.
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        for (qv_uiedit::UEComponent* c : made) {
            if (c != nullptr) c->release();
        }
        sg2d::SGPoolManager::sharedPoolManager()->pop();
        sg2d::SGPoolManager::sharedPoolManager()->push();
    }
    surface->release();
}

void BM_DecodeFiftyCardList(benchmark::State& state) {
    const nettest::Body list = fiftyCards();
    for (auto _ : state) {
        // Reading consumes a packet, so each iteration needs a new one. This benchmark has no
        // manual time, so building the packet is counted, as it is in BM_BareReadsFiftyCards; the
        // cost common to both draws their ratio towards 1.
        nettest::PacketPtr p = nettest::reply(0x6601, list);
        quorvel::ReplyHolder<quorvel::PetCardListResponse> r =
            quorvel::decodeReply<quorvel::PetCardListResponse>(p.get(), 0x6601);
        benchmark::DoNotOptimize(r.get());
    }
}

void BM_BareReadsFiftyCards(benchmark::State& state) {
    const nettest::Body list = fiftyCards();
    for (auto _ : state) {
        nettest::PacketPtr p = nettest::reply(0x6601, list);
        quorvel::NetPackage* in = p.get();
        // Every value read is added to sum, strings by their length, so the compiler cannot drop
        // the reads. The first short is only summed; the second is the card count that drives the
        // loop.
        uint64_t sum = in->readShort();
        const int n = in->readShort();
        // These reads are tied to the card record that pettest::card writes. A field added there
        // needs a read here, or the next card would start at the wrong byte.
        for (int i = 0; i < n; ++i) {
            sum += in->readLong();
            sum += in->readString().size();
            sum += in->readShort() + in->readByte() + in->readByte() + in->readByte();
            sum += in->readInt() + in->readInt();
            sum += in->readString().size();
            sum += in->readInt() + in->readByte() + in->readByte() + in->readByte() + in->readInt();
            sum += in->readByte() + in->readInt();
            sum += in->readString().size();
            sum += in->readByte() + in->readInt() + in->readInt() + in->readInt();
            sum += in->readByte() + in->readByte();
        }
        benchmark::DoNotOptimize(sum);
    }
}

// The hub (capacity 50) and a first selection window that built the pool.
quorvel::PetCardUI* hubWithPool() {
    quorvel::PetCardUI* hub = quorvel::PetCardUI::getInstance(false);
    // This reference passes to the caller, who has to close and release the hub when done.
    hub->retain();
    nettest::PacketPtr list = nettest::reply(0x6601, fiftyCards());
    quorvel::SendHandler::dispatch(list.get());
    // Lets the hub finish its own cells first, so that work does not fall into the caller's timed
    // loop.
    for (int f = 0; f < 20 && hub->isBuilding(); ++f) hub->update(1.0f / 60);
    quorvel::PetCardSelect* first = quorvel::PetCardSelect::create(nullptr, quorvel::PetCardSelect::kSale, 50);
    // Without a first window the hub is still returned, so the caller's cleanup is the same either
    // way.
    if (first == nullptr) return hub;
    first->retain();
    for (int f = 0; f < 20; ++f) first->update(1.0f / 60);
    first->release();
    return hub;
}

// The timed part covers creating the window, building the packet and dispatching it. No update
// runs in between, so the window has to be filled by the time dispatch returns. The packet is not
// addressed to a window, so the window must exist before the dispatch.
void BM_FillFiftyReusedCells(benchmark::State& state) {
    Stage stage;
    if (!stage.ok) {
        state.SkipWithError("no headless GL or layout");
        return;
    }
    quorvel::PetCardUI* hub = hubWithPool();
    const nettest::Body sale = fiftyForSale();
    for (auto _ : state) {
        const auto start = Clock::now();
        quorvel::PetCardSelect* w = quorvel::PetCardSelect::create(nullptr, quorvel::PetCardSelect::kSale, 50);
        w->retain();
        nettest::PacketPtr p = nettest::reply(0x6631, sale);
        quorvel::SendHandler::dispatch(p.get());
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        // Checked after the time is recorded. SkipWithError marks the run as failed but does not
        // leave the loop, so the release and pool renewal below still take place.
        if (!w->isFilled()) state.SkipWithError("not filled");
        w->release();
        sg2d::SGPoolManager::sharedPoolManager()->pop();
        sg2d::SGPoolManager::sharedPoolManager()->push();
    }
    // Comes after the last window is released and while stage still exists, so nothing kept for
    // reuse outlives the layout it was made from.
    quorvel::PetCardSelect::releaseShared();
    hub->close();
    hub->release();
}

void BM_FiftyBareCellsSet(benchmark::State& state) {
    Stage stage;
    if (!stage.ok) {
        state.SkipWithError("no headless GL or layout");
        return;
    }
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    ui::UESurfaceNode* surface = decoder->loadSurface("zhaohuan/ui_zhaohuan3.gui.xml");
    if (surface == nullptr) {
        state.SkipWithError("no layout");
        return;
    }
    surface->retain();
    std::vector<qv_uiedit::UEComponent*> cells;
    // Cloning is done once, outside the loop; the iterations then write the same values to the
    // same cells. Failed clones are left out, so cells can be shorter than cards but never longer,
    // which keeps cards[i] in range below.
    for (int i = 0; i < kCards; ++i) {
        qv_uiedit::UEComponent* c = decoder->cloneComponent(surface, "1", 200 + i);
        if (c != nullptr) {
            c->retain();
            cells.push_back(c);
        }
    }
    std::vector<quorvel::PetCardInfo> cards(kCards);
    for (int i = 0; i < kCards; ++i) {
        cards[size_t(i)].name = "Aster";
        cards[size_t(i)].iconId = uint16_t(1 + i % 6);
        cards[size_t(i)].grade = uint8_t(1 + i % 17);
    }
    for (auto _ : state) {
        const auto start = Clock::now();
        for (size_t i = 0; i < cells.size(); ++i) {
            const quorvel::PetCardInfo& c = cards[i];
            ui::setLabel(cells[i], "tx1", "3/30");
            ui::setLabel(cells[i], "tx2", c.name);
            ui::setLabel(cells[i], "hsxl", "Wind");
            ui::setLabel(cells[i], "tx3", "77");
            ui::setLabel(cells[i], "tx4", "10-20");
            ui::setLabel(cells[i], "tx5", "Swift");
            // The "1" looked up here is the icon canvas within the cell, not the template of the
            // same name.
            quorvel::pets::putCardIcon(ui::partNamed(cells[i], "1"), c, true, false);
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        sg2d::SGPoolManager::sharedPoolManager()->pop();
        sg2d::SGPoolManager::sharedPoolManager()->push();
    }
    for (qv_uiedit::UEComponent* c : cells) c->release();
    surface->release();
}

// UseManualTime makes the library use the value given to SetIterationTime, which leaves setup and
// cleanup inside the loop uncounted. The two decoding benchmarks do without it and are timed over
// their whole loop body.
BENCHMARK(BM_WorstFrameBuildingFiftyCells)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SevenBareClones)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeFiftyCardList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareReadsFiftyCards)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillFiftyReusedCells)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FiftyBareCellsSet)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Ratios can only be printed after the run, from the results the reporter received. The names
    // must match the registered ones exactly, including the "/manual_time" that the library
    // appends for UseManualTime. Ours comes first and the peer second: 900 us against 600 us gives
    // 1.5.
    reporter.printRatio("worst hub frame of 50 cells / 7 bare clones", "BM_WorstFrameBuildingFiftyCells/manual_time",
                        "BM_SevenBareClones/manual_time");
    reporter.printRatio("50-card list decoded / bare reads", "BM_DecodeFiftyCardList", "BM_BareReadsFiftyCards");
    reporter.printRatio("50 reused selection cells filled / 50 bare cells set", "BM_FillFiftyReusedCells/manual_time",
                        "BM_FiftyBareCellsSet/manual_time");
    benchmark::Shutdown();
    return 0;
}
