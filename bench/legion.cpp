// The legion texts: 50 getLegionText calls, as the legion windows make them
// while they fill (each call reads and parses "legion.ini" again), beside
// the bare peer in the same run: one parse of the same file into a
// std::map, then 50 lookups that copy their text. The ratio shows what
// reading the file afresh on every call costs.
//
// Results go to standard error with the ratio.
#include <benchmark/benchmark.h>

#include "bench/BenchRatioReporter.h"
#include "bench/BenchTempDir.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "engine/quorvelsoft/io/FileSystemReader.h"
#include "game/core/LegionText.h"
#include "support/qv/TestPackWriter.h"

namespace {

constexpr int kCalls = 50;
std::string g_text;

// The sample content's shape: titles 0-6, texts 102-126 and 201-211.
void makeIni() {
    g_text = "[Legion]\n";
    auto add = [](int key) { g_text += std::to_string(key) + "=legion text number " + std::to_string(key) + "\n"; };
    for (int k = 0; k <= 6; ++k) add(k);
    for (int k = 102; k <= 126; ++k) add(k);
    for (int k = 201; k <= 211; ++k) add(k);
}

int keyAt(int i) {
    static const int keys[] = {0, 1, 3, 102, 109, 111, 117, 121, 124, 204, 205};
    return keys[i % 11];
}

// The bare peer: "key=value" lines of one section into a map.
void bareParse(const std::string& text, std::map<std::string, std::string>& map) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const size_t eq = text.find('=', start);
        if (eq != std::string::npos && eq < end) map.emplace(text.substr(start, eq - start), text.substr(eq + 1, end - eq - 1));
        start = end + 1;
    }
}

void BM_BareParseAndLookups(benchmark::State& state) {
    for (auto _ : state) {
        std::map<std::string, std::string> map;
        bareParse(g_text, map);
        size_t total = 0;
        for (int i = 0; i < kCalls; ++i) {
            auto it = map.find(std::to_string(keyAt(i)));
            std::string copy = it != map.end() ? it->second : std::string();
            total += copy.size();
        }
        benchmark::DoNotOptimize(total);
    }
}

void BM_LegionTextCalls(benchmark::State& state) {
    for (auto _ : state) {
        size_t total = 0;
        for (int i = 0; i < kCalls; ++i) total += quorvel::getLegionText(keyAt(i)).size();
        benchmark::DoNotOptimize(total);
    }
}

BENCHMARK(BM_BareParseAndLookups)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LegionTextCalls)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    const BenchTempDir dir("legion");
    if (!dir.ok()) return 1;
    makeIni();
    // The file lives in a mounted pack, as the game's does.
    qvtest::TestPackWriter pack;
    pack.add("/legion.ini", g_text);
    const std::string file = dir.root() + "legion.pak";
    if (!pack.writeTo(file) || qv::FileSystemReader::getInstance()->mount(file.c_str()) != 1) {
        std::fprintf(stderr, "bench_legion: the pack could not be mounted\n");
        return 1;
    }
    const std::string probe = quorvel::getLegionText(102);
    std::fprintf(stderr, "legion.ini: %zu bytes, %d calls per run, key 102 reads \"%s\"\n", g_text.size(), kCalls,
                 probe.c_str());
    if (probe == "------") {
        std::fprintf(stderr, "bench_legion: legion.ini was not found\n");
        return 1;
    }

    RatioReporter reporter;
    reporter.runOnStandardError(&argc, argv);

    reporter.printRatio("50 getLegionText / one parse and 50 lookups", "BM_LegionTextCalls", "BM_BareParseAndLookups");
    return 0;
}
