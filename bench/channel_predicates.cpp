// The channel facade's predicates, asked as the login screens and the
// top-up routing ask them (many times a frame): 10^6 calls over a mix of
// sets (simple sets, the composite recharge and login sets, the regional
// test with its app id, two platform flags) with the channel changing every
// 64 calls, against a bare peer: the same answers worked out inline from
// the two integers with plain compares. Reports the allocations per call
// (0: no predicate makes a string or a container) and prints the ratio
// (ours / peer) on standard error.
//
//   bench_channel_predicates
#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>

#include "bench/BenchAllocationCounter.h"
#include "BenchRatioReporter.h"
#include "game/core/PublicConst.h"
#include "game/core/SdkChannel.h"

namespace {

constexpr int kCalls = 1000000;
constexpr int kPerChannel = 64;
// Channels across the sets: none, App Store, regional, platform bridge,
// 91, group C, group D, PPS, bntc, KY.
constexpr int kChannels[] = {0, 819, 1170, 503, 499, 927, 851, 1503, 1150, 845, 1614, 1620};
constexpr int kChannelCount = int(sizeof(kChannels) / sizeof(kChannels[0]));
constexpr int kAppId = 29;

namespace sdk = quorvel::SdkChannel;

int askOnce(int i) {
    switch (i & 7) {
        case 0: return sdk::usesSdkRecharge();
        case 1: return sdk::hasSdkLogin();
        case 2: return sdk::isTw();
        case 3: return sdk::isAppStore();
        case 4: return sdk::hasSdkCenter();
        case 5: return sdk::isChannelGroupC();
        case 6: return sdk::isAmazonStoreAlt();
        default: return sdk::isBaidu();
    }
}

void BM_ChannelPredicates(benchmark::State& state) {
    quorvel::PublicConst* constants = quorvel::PublicConst::getInstance();
    constants->setAppId(kAppId);
    constants->setPlatformFlag("amazon_store", true);
    uint64_t allocations = 0;
    for (auto _ : state) {
        const unsigned long before = g_allocations.load();
        int sum = 0;
        for (int i = 0; i < kCalls; ++i) {
            if (i % kPerChannel == 0) constants->setChannelId(int16_t(kChannels[(i / kPerChannel) % kChannelCount]));
            sum += askOnce(i);
        }
        allocations += g_allocations.load() - before;
        benchmark::DoNotOptimize(sum);
    }
    state.counters["allocs_per_call"] =
        double(allocations) / double(kCalls) / double(state.iterations() > 0 ? state.iterations() : 1);
    constants->setChannelId(0);
    constants->setAppId(7);
    constants->clearPlatformFlags();
}

// The same answers from two integers, as a caller testing channel numbers
// itself would write them.
inline bool in(int v, std::initializer_list<int> set) {
    for (int x : set) {
        if (x == v) return true;
    }
    return false;
}

inline bool groupC(int c) {
    return in(c, {11, 426, 1501, 1506, 1538, 1571, 1572, 1576, 1577}) || (c >= 925 && c <= 929) ||
           (c >= 933 && c <= 937) || (c >= 995 && c <= 999) || (c >= 1553 && c <= 1555);
}
inline bool pps(int c) { return in(c, {880, 1503, 1567}) || (c >= 1055 && c <= 1062) || (c >= 1560 && c <= 1565); }
inline bool tw(int c, int app) {
    return in(app, {29, 31, 32}) && in(c, {1170, 1180, 1234, 1235, 1591, 1619, 1623});
}
inline bool uc(int c) { return in(c, {503, 1036, 1500, 1551}); }
inline bool c91(int c) { return c == 499 || c == 590; }
inline bool groupD(int c) { return c == 851 || c == 1532; }
inline bool bntc(int c) { return c == 1150 || c == 1575; }
inline bool ky(int c) { return c == 845 || c == 1656; }

int bareOnce(int i, int c, int app, bool amazonAlt, bool baidu) {
    switch (i & 7) {
        case 0:
            return (c == 1620 || c == 175 || tw(c, app)) || (groupC(c) || groupD(c) || c == 910 || bntc(c) || ky(c)) ||
                   (pps(c) || uc(c) || c91(c));
        case 1:
            return c == 1620 || c91(c) || uc(c) || groupC(c) || groupD(c) || pps(c) || c == 175 || bntc(c) || ky(c);
        case 2: return tw(c, app);
        case 3: return app == 18 && (c == 819 || c == 1573);
        case 4: return groupC(c) || c91(c) || uc(c) || groupD(c) || bntc(c);
        case 5: return groupC(c);
        case 6: return amazonAlt;
        default: return baidu;
    }
}

void BM_BareIntegerCompares(benchmark::State& state) {
    volatile int channelStore = 0;
    volatile int appStore = kAppId;
    volatile bool amazonAlt = false;
    volatile bool baidu = false;
    for (auto _ : state) {
        int sum = 0;
        for (int i = 0; i < kCalls; ++i) {
            if (i % kPerChannel == 0) channelStore = kChannels[(i / kPerChannel) % kChannelCount];
            // Read afresh each call, as the predicates read the constants.
            sum += bareOnce(i, channelStore, appStore, amazonAlt, baidu);
        }
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK(BM_ChannelPredicates)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareIntegerCompares)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    RatioReporter reporter;
    reporter.runOnStandardError(&argc, argv);
    reporter.printRatio("10^6 channel predicates / the same integer compares inline", "BM_ChannelPredicates",
                        "BM_BareIntegerCompares");
    return 0;
}
