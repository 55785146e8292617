// The account service's server list text at its largest (65,000 entries:
// 255 areas of up to 255 servers): rebuilding accountServerList from it and
// re-applying it to the built list (nothing changed, then one state changed),
// beside a bare pass that only cuts the same text at its separators and
// reads the numbers (the ratio is what building the list costs on top).
#include <benchmark/benchmark.h>

#include "bench/BenchRatioReporter.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "game/core/ServerList.h"

namespace {

// Area and number come from dividing the entry index by 255, so the last entry, 64,999, falls in
// area 254 as number 229 and both values stay within one byte.
constexpr int kEntries = 65000;

std::string makeList(int changedEntry) {
    std::string text;
    text.reserve(size_t(kEntries) * 48);
    for (int i = 0; i < kEntries; ++i) {
        int area = i / 255, number = i % 255;
        // At most one entry differs from the rest, in its fifth field; an index outside the list,
        // such as -1, matches no entry and leaves every state at 1.
        int state = i == changedEntry ? 3 : 1;
        text += std::to_string(area) + ",0," + std::to_string(number) + "," + std::to_string(i) + "," +
                std::to_string(state) + ",0,5,7,game" + std::to_string(area) + ".example,9001,0,1,2,3,4";
        if (i + 1 < kEntries) text += "||";
    }
    return text;
}

const std::string& listText() {
    static const std::string text = makeList(-1);
    return text;
}

void BM_ParseServerList(benchmark::State& state) {
    for (auto _ : state) {
        quorvel::parseServerList(listText());
        benchmark::DoNotOptimize(quorvel::accountServerList.data());
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_ParseServerList)->Unit(benchmark::kMillisecond);

void BM_UpdateServerStates_Unchanged(benchmark::State& state) {
    quorvel::parseServerList(listText());
    for (auto _ : state) {
        uint8_t r = quorvel::updateServerStates(listText());
        benchmark::DoNotOptimize(r);
        if (r != 0) state.SkipWithError("the unchanged list reported a change");
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_UpdateServerStates_Unchanged)->Unit(benchmark::kMillisecond);

void BM_UpdateServerStates_OneChange(benchmark::State& state) {
    // Entry 32,500 is the changed one: area 127, number 115, with state 3 where the base text has
    // 1.
    static const std::string changed = makeList(kEntries / 2);
    for (auto _ : state) {
        // The base list is rebuilt before each update so that every pass has the one difference to
        // find; the pause keeps that parse out of the measured time.
        state.PauseTiming();
        quorvel::parseServerList(listText());
        state.ResumeTiming();
        uint8_t r = quorvel::updateServerStates(changed);
        benchmark::DoNotOptimize(r);
        if (r != 1) state.SkipWithError("the change was not seen");
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_UpdateServerStates_OneChange)->Unit(benchmark::kMillisecond);

// Cuts at "||" and "," and reads every number, keeping nothing.
void BM_SplitOnly_Bare(benchmark::State& state) {
    const std::string& text = listText();
    for (auto _ : state) {
        long sum = 0;
        size_t pos = 0;
        while (pos < text.size()) {
            size_t end = text.find("||", pos);
            if (end == std::string::npos) end = text.size();
            size_t f = pos;
            while (f < end) {
                size_t comma = text.find(',', f);
                // After an entry's last field the search runs on into the next entry, or finds
                // nothing in the final one, so the cut is clamped to end; f then becomes end + 1
                // and the inner loop stops.
                if (comma == std::string::npos || comma > end) comma = end;
                // strtol stops at the separator by itself, and the host field, starting with a
                // letter, adds 0.
                sum += std::strtol(text.c_str() + f, nullptr, 10);
                f = comma + 1;
            }
            // At the final entry end is the text's size, so this steps past it and ends the loop.
            pos = end + 2;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_SplitOnly_Bare)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto ratio = [&](const char* what, const char* name) {
        auto a = reporter.nanos.find(name);
        auto b = reporter.nanos.find("BM_SplitOnly_Bare");
        // A benchmark left out by a command-line filter has no entry in the map, and then the line
        // is dropped instead of dividing by a missing figure.
        if (a != reporter.nanos.end() && b != reporter.nanos.end() && b->second > 0)
            std::printf("%s of %d entries: %.2f ms vs %.2f ms for a bare split, x%.2f\n", what, kEntries,
                        a->second, b->second, a->second / b->second);
    };
    ratio("parseServerList", "BM_ParseServerList");
    ratio("updateServerStates (unchanged)", "BM_UpdateServerStates_Unchanged");
    ratio("updateServerStates (one change)", "BM_UpdateServerStates_OneChange");
    benchmark::Shutdown();
    return 0;
}
