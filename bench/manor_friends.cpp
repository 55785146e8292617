// The manor's friends' list: a server page of 50 friends read into the
// paged list (every row cloned from the template "f1", its name, mark and
// water marker set), beside the bare peer in the same run: 50 clones of the
// same template and nothing else. The ratio shows what a row costs beyond
// its clone.
//
// Results go to standard error with the ratio.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchLayoutStage.h"
#include "BenchLayoutXml.h"
#include "BenchRatioReporter.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/manor/ManorFriendList.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UESurfaceNode.h"

namespace {

constexpr int kRows = 50;

using benchxml::el;
using benchxml::root;

std::string windowLayout() {
    const std::string row = el("UECanvas", "f1", 0, 0, 196, 30,
                               el("UEToggleButton", "xz", 4, 5, 20, 20) +
                                   el("UELabel", "h1", 30, 5, 130, 20, "",
                                      "text=\"\" textColor=\"ffffffff\" textFont=\"Arial\" textFontSize=\"14\"") +
                                   el("UEImageBox", "f11", 168, 5, 20, 20));
    return root("ui_zhuangyuan1", 800, 480,
                el("UEScrollPan", "hygd", 564, 118, 212, 230) + el("UECanvas", "hyhcsm", 564, 118, 212, 230) + row);
}

// A page as its decoder leaves it.
void fill(quorvel::ManorFriendPageReply& p, int round) {
    p.entries.clear();
    p.pages = 3;
    p.page = 1;
    for (int i = 0; i < kRows; ++i) {
        p.entries.push_back({uint32_t(7000 + i), "Friend " + std::to_string(i + round % 2), uint8_t(i % 3)});
    }
}

struct Stage {
    benchstage::LayoutStage layout{"bench_manor_friends",
                                   {{"/ui_edit/zhuanyuan/ui_zhuangyuan1.gui.xml", windowLayout()}}};
    ui::UESurfaceNode* surface = nullptr;
    quorvel::ManorFriendList* list = nullptr;
    quorvel::ManorFriendPageReply reply;
    void read(int round) {
        fill(reply, round);
        list->readPage(reply);
    }
    Stage() {
        if (!layout.ok) return;
        surface = ui::UEEditDecode::shared()->loadSurface("zhuanyuan/ui_zhuangyuan1.gui.xml");
        if (surface == nullptr) return;
        surface->retain();
        list = quorvel::ManorFriendList::create(surface);
        list->retain();
        read(0);
    }
    ~Stage() {
        if (list != nullptr) list->release();
        if (surface != nullptr) surface->release();
        sg2d::SGPoolManager::sharedPoolManager()->pop();
        sg2d::SGPoolManager::sharedPoolManager()->push();
    }
    bool ok() const { return list != nullptr && list->findItem(7000 + kRows - 1) != nullptr; }
};

Stage* g_stage = nullptr;

void BM_ReadFiftyFriends(benchmark::State& state) {
    if (!g_stage->ok()) return state.SkipWithError("the list could not be made");
    int round = 0;
    for (auto _ : state) g_stage->read(++round);
}

void BM_FiftyBareClones(benchmark::State& state) {
    if (!g_stage->ok()) return state.SkipWithError("the list could not be made");
    ui::UEEditDecode* decoder = ui::UEEditDecode::shared();
    for (auto _ : state) {
        for (int i = 0; i < kRows; ++i) {
            qv_uiedit::UEComponent* c = decoder->cloneComponent(g_stage->surface, "f1", 0);
            benchmark::DoNotOptimize(c);
        }
        // The clones are autoreleased: let them go each round.
        sg2d::SGPoolManager::sharedPoolManager()->pop();
        sg2d::SGPoolManager::sharedPoolManager()->push();
    }
}

BENCHMARK(BM_ReadFiftyFriends)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FiftyBareClones)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    Stage stage;
    g_stage = &stage;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("a page of 50 friends read / 50 bare clones", "BM_ReadFiftyFriends", "BM_FiftyBareClones");
    benchmark::Shutdown();
    return 0;
}
