// The chat's hot path: 10,000 chat lines (0x8004) through the chat store
// (decode, safe markup, faces and links, limits) and laid out into a strip
// row as the HUD strip lays them, beside a bare peer run in the same
// process: the same packets decoded, kept in a ring of 50 and appended to a
// row as one plain run. Both rows start over every 3 lines, about what the
// strip keeps.
//
// Prints the ratio (ours / peer) on standard error.
//
//   bench_chat
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGDirector.h"
#include "engine/platform/EAGLView.h"
#include "engine/platform/SGEGLView.h"
#include "engine/platform/linux/SGGLHost.h"
#include "engine/platform/linux/SGHeadlessGLHost.h"
#include "game/features/chat/ChatData.h"
#include "game/features/chat/ChatRoomUI.h"
#include "game/net/ChatLineNotice.h"
#include "game/net/NetPackage.h"
#include "game/ui/TextShow.h"
#include "BenchRatioReporter.h"
#include "tests/game/net/TestBody.h"

using namespace sg2d;

namespace {

constexpr int kLines = 10000;
constexpr int kRing = 50;
constexpr int kRowLines = 3;
const float kBlack[4] = {0, 0, 0, 1};

// Headless GL setup that each benchmark builds for itself. The host is made current before the
// view is created on it, and the director gets its view last. ok turns true only after the final
// step; an early return leaves it false.
struct Stage {
    SGHeadlessGLHost* host = nullptr;
    EAGLView* view = nullptr;
    bool ok = false;

    Stage() {
        host = SGHeadlessGLHost::create(800, 480);
        if (host == nullptr) return;
        SGGLHost::setCurrent(host);
        view = EAGLView::viewWithFrame(SGRect(0, 0, 800, 480), kEAGLColorFormatRGBA8, 0x88F0, false, host, false, 0);
        if (view == nullptr) return;
        view->retain();
        view->layoutSubviews();
        SGDirector::sharedDirector()->setOpenGLView(&SGEGLView::sharedOpenGLView());
        ok = true;
    }
    // Also runs after a setup that stopped halfway, hence the null tests. The view and the
    // director go first; the host beneath them is unset as current and deleted last.
    ~Stage() {
        if (view) view->release();
        if (SGDirector* d = SGDirector::peekSharedDirector()) d->purgeDirector();
        SGGLHost::setCurrent(nullptr);
        delete host;
    }
};

// Builds the body of line i with some variety: i = 5 gives 0x40000000, 2005 and a link to
// ird=9005, while i = 6 switches the first word to 0x08000000. The bare & in the text is not a
// valid XML entity, so the markup is not well formed as it arrives.
nettest::Body lineBody(int i) {
    nettest::Body b;
    b.u32(i % 3 == 0 ? 0x08000000 : 0x40000000).u32(uint32_t(2000 + i % 7)).u8(0).str("Bryn");
    b.str("Selling /03 <l color=\"FFEB6100\" link=\"ird=" + std::to_string(9000 + i) +
          "|\">[Blade]</l> cheap, ask me & see").u8(1).u8(1);
    return b;
}

// The strip's side: every stored line laid out into a row.
class RowListener : public quorvel::ChatListener {
public:
    // The row is only borrowed: the benchmark must keep it retained while the listener can still
    // be called.
    explicit RowListener(quorvel::TextShow* r) : row(r) {}
    void onChatMessage(const quorvel::ChatMessage& m) override {
        if (++lines % kRowLines == 0) row->clear();
        quorvel::ChatRoomUI::formatMessage(m, row, 0, 14);
    }
    quorvel::TextShow* row;
    int lines = 0;
};

void BM_LinesThroughStoreAndRow(benchmark::State& state) {
    Stage stage;
    if (!stage.ok) {
        state.SkipWithError("no headless GL");
        return;
    }
    std::vector<nettest::Body> bodies;
    for (int i = 0; i < 64; ++i) bodies.push_back(lineBody(i));
    quorvel::ChatData::setSoundPlayer([](int) {});
    quorvel::TextShow* row = quorvel::TextShow::create(360, 0, kBlack);
    row->retain();
    RowListener listener(row);
    for (auto _ : state) {
        // Fetched again in each iteration, so no store pointer is held across the clearAll()
        // below.
        quorvel::ChatData* store = quorvel::ChatData::getInstance();
        store->addChatListener(&listener);
        for (int i = 0; i < kLines; ++i) {
            nettest::PacketPtr p = nettest::reply(0x8004, bodies[size_t(i % 64)]);
            store->onReceived(p.get());
        }
        benchmark::DoNotOptimize(store->size());
        quorvel::ChatData::clearAll();
    }
    // The row and the pool's contents must go while the GL stage still stands, since the stage's
    // destructor runs at return. The push leaves a pool in place for the next benchmark.
    row->release();
    SGPoolManager::sharedPoolManager()->pop();
    SGPoolManager::sharedPoolManager()->push();
}

void BM_DecodeRingAndPlainRow(benchmark::State& state) {
    Stage stage;
    if (!stage.ok) {
        state.SkipWithError("no headless GL");
        return;
    }
    std::vector<nettest::Body> bodies;
    for (int i = 0; i < 64; ++i) bodies.push_back(lineBody(i));
    quorvel::TextShow* row = quorvel::TextShow::create(360, 0, kBlack);
    row->retain();
    const int white = 0xFFFFFF;
    for (auto _ : state) {
        std::array<std::string, kRing> ring;
        for (int i = 0; i < kLines; ++i) {
            nettest::PacketPtr p = nettest::reply(0x8004, bodies[size_t(i % 64)]);
            quorvel::ChatLineNotice line;
            // A line that fails to read is dropped whole: it takes no ring slot and also misses
            // the row clear if that fell on its turn.
            if (!line.read(p.get())) continue;
            ring[size_t(i % kRing)] = line.text;
            // Clears at i = 2, 5, 8, before the append, the same lines at which RowListener clears
            // in its first iteration.
            if ((i + 1) % kRowLines == 0) row->clear();
            row->appendText(line.name + ":" + line.text, &white, nullptr, nullptr);
        }
        benchmark::DoNotOptimize(ring[0].size());
    }
    row->release();
    SGPoolManager::sharedPoolManager()->pop();
    SGPoolManager::sharedPoolManager()->push();
}

BENCHMARK(BM_LinesThroughStoreAndRow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeRingAndPlainRow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("10^4 chat lines through store and row / decode, ring of 50, plain row",
                        "BM_LinesThroughStoreAndRow", "BM_DecodeRingAndPlainRow");
    benchmark::Shutdown();
    return 0;
}
