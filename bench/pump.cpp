// The receive pump handing 1,000 queued packages to the scene and to 1, 4
// and 16 listeners of their type, beside a bare peer that does the same
// work on a plain queue of byte buffers (the ratio is the pump's overhead:
// the socket queue, the registry lookup and one reading copy per listener).
#include <benchmark/benchmark.h>

#include "bench/BenchRatioReporter.h"

#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/quorvelsoft/net/NetMemNode.h"
#include "game/net/DataProcess.h"
#include "game/net/HttpServiceController.h"
#include "game/net/NetPackage.h"
#include "game/net/NetPackageListener.h"
#include "game/net/SendHandler.h"
#include "game/net/SocketController.h"

namespace {

constexpr int kPackages = 1000;
constexpr uint16_t kType = 0x2503;
// The bare buffers use the same size. It must be at least 4 to hold the sequence number, and small
// enough that header and body together stay below 256, since makePackage writes only the low byte
// of the total.
constexpr uint32_t kBodySize = 32;

// Collects every value read and is printed at the end, so the compiler cannot drop the reads being
// measured.
uint64_t g_sink = 0;

// Builds the bytes as they would arrive: the type goes in low byte first (0x2503 becomes 03 25 at
// offsets 2 and 3) and the sequence number starts the body at offset 5. Bytes not written stay
// zero from the memset.
quorvel::NetPackage* makePackage(uint32_t seq) {
    uint32_t total = quorvel::NetPackage::kServerHeaderSize + kBodySize;
    qv::NetMemNode* view = qv::NetMemNode::create(total);
    uint8_t* at = view->reserve(total);
    std::memset(at, 0, total);
    at[0] = uint8_t(total);
    at[2] = uint8_t(kType);
    at[3] = uint8_t(kType >> 8);
    std::memcpy(at + 5, &seq, 4);
    view->setHeaderLength(5);
    return quorvel::NetPackage::fromReceived(view);
}

// Reads one integer just as a window does, so the scene counts as one more receiver: with 4
// listeners each package is read 5 times.
class Scene : public quorvel::DataProcess {
public:
    void processData(quorvel::NetPackage* packet) override { g_sink += packet->readInt(); }
    void processHttpData(quorvel::HttpResponseRecord*) override {}
};

class Window : public quorvel::NetPackageListener {
public:
    // Registration holds a plain pointer, so a window has to take itself off the lists before it
    // goes.
    ~Window() override { quorvel::SendHandler::removeListenerFromAll(this); }
    void onReceived(quorvel::NetPackage* packet) override { g_sink += packet->readInt(); }
};

void BM_Pump(benchmark::State& state) {
    const int listeners = int(state.range(0));
    // Not named again, but it stays alive while packages pass through the static queue.
    quorvel::SocketController controller;
    std::vector<std::unique_ptr<Window>> windows;
    for (int i = 0; i < listeners; ++i) {
        // Owned through unique_ptr so that the registered addresses stay valid when the vector
        // grows.
        windows.push_back(std::make_unique<Window>());
        quorvel::SendHandler::addListener(kType, windows.back().get());
    }
    Scene scene;
    for (auto _ : state) {
        // Building the packages is left out of the time, as it is in the bare peer.
        state.PauseTiming();
        for (int i = 0; i < kPackages; ++i) {
            quorvel::SocketController::queueReceived(makePackage(uint32_t(i)));
        }
        state.ResumeTiming();
        // The item count and the per-package figures in main rely on this one call handing over
        // the whole queue.
        scene.process();
    }
    state.SetItemsProcessed(state.iterations() * kPackages);
    // Unregisters the windows now, so the run with the next listener count starts without them.
    windows.clear();
    quorvel::HttpServiceController::destroyInstance();
}
BENCHMARK(BM_Pump)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

// ---- bare peer: a plain queue of buffers, a bounded read per receiver -----

struct BareBuffer {
    uint8_t bytes[5 + kBodySize];
};

// The bounds check gives 0 for a body under 4 bytes. The copy through memcpy is needed because the
// body starts at offset 5, which is not aligned for a 32-bit read.
uint32_t bareRead(const uint8_t* body, uint32_t size) {
    uint32_t v = 0;
    if (size >= 4) {
        std::memcpy(&v, body, 4);
    }
    return v;
}

void BM_Pump_Bare(benchmark::State& state) {
    const int listeners = int(state.range(0));
    // Function pointers keep each delivery an indirect call, comparable to the virtual onReceived.
    std::vector<void (*)(const uint8_t*, uint32_t)> receivers(
        size_t(listeners), [](const uint8_t* b, uint32_t n) { g_sink += bareRead(b, n); });
    std::deque<BareBuffer*> queue;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kPackages; ++i) {
            auto* buffer = new BareBuffer();
            uint32_t seq = uint32_t(i);
            std::memcpy(buffer->bytes + 5, &seq, 4);
            queue.push_back(buffer);
        }
        state.ResumeTiming();
        while (!queue.empty()) {
            BareBuffer* buffer = queue.front();
            queue.pop_front();
            // This read stands for the scene's. With one listener an iteration adds 0 + 1 + ... +
            // 999 twice, 999,000 in all.
            g_sink += bareRead(buffer->bytes + 5, kBodySize);
            for (auto receive : receivers) {
                receive(buffer->bytes + 5, kBodySize);
            }
            // Freed only after the last receiver has read it, and within the timed part.
            delete buffer;
        }
    }
    state.SetItemsProcessed(state.iterations() * kPackages);
}
BENCHMARK(BM_Pump_Bare)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Arg(n) adds /n to a benchmark's name, which is how each pair is found; a pair with a missing
    // result prints nothing. As an example, 150 microseconds for 1,000 packages comes out as 150
    // ns per package.
    for (int n : {1, 4, 16}) {
        auto a = reporter.nanos.find("BM_Pump/" + std::to_string(n));
        auto b = reporter.nanos.find("BM_Pump_Bare/" + std::to_string(n));
        if (a != reporter.nanos.end() && b != reporter.nanos.end() && b->second > 0) {
            // Adjusted times are in the benchmarks' unit (microseconds).
            std::printf("pump %d listener(s): %.1f ns per package vs %.1f ns bare, pump x%.2f\n", n,
                        a->second * 1000.0 / kPackages, b->second * 1000.0 / kPackages, a->second / b->second);
        }
    }
    std::printf("(checksum %llu)\n", static_cast<unsigned long long>(g_sink));
    benchmark::Shutdown();
    return 0;
}
