// String tables: parse a table file of about 1 MB, and 1,000,000 lookups in
// it through TextTable::getString. The bare peers in the same run are a
// plain line splitter into a std::map and plain std::map lookups that copy
// their text, so the ratios show what the table's own rules and its lookup
// path cost. The per-lookup log lines are debug output and stay off.
//
// Results go to standard error with the ratios.
#include <benchmark/benchmark.h>

#include "bench/BenchRatioReporter.h"
#include "bench/BenchTempDir.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "engine/platform/SGFileUtilsIOS.h"
#include "game/ui/TextTable.h"

namespace {

constexpr size_t kTableBytes = 1024 * 1024;
constexpr int kLookups = 1000000;

std::string g_dir;
std::string g_text;
int g_ids = 0;

// "id=text" lines with texts of varying length, some with an "=" inside.
void makeTable() {
    g_text.clear();
    int id = 1;
    while (g_text.size() < kTableBytes) {
        g_text += std::to_string(id) + "=text number " + std::to_string(id);
        g_text += (id % 7 == 0) ? " a=b" : "";
        g_text += std::string(size_t(id % 40), 'x');
        g_text += (id % 2 == 0) ? "\r\n" : "\n";
        ++id;
    }
    g_ids = id - 1;
}

// The bare peer: split at LF, id by strtol, first definition wins.
void bareParse(const std::string& text, std::map<int32_t, std::string>& map) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const size_t eq = text.find('=', start);
        if (eq != std::string::npos && eq < end) {
            const int32_t id = static_cast<int32_t>(std::strtol(text.c_str() + start, nullptr, 10));
            size_t stop = end;
            if (stop > eq && text[stop - 1] == '\r') --stop;
            map.emplace(id, text.substr(eq + 1, stop - eq - 1));
        }
        start = end + 1;
    }
}

// The i-th id of a spread-out walk over the table.
int32_t idAt(int i) {
    return static_cast<int32_t>(1 + (static_cast<uint64_t>(i) * 7919u) % static_cast<uint64_t>(g_ids));
}

void BM_BareParse(benchmark::State& state) {
    for (auto _ : state) {
        std::map<int32_t, std::string> map;
        bareParse(g_text, map);
        benchmark::DoNotOptimize(map.size());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(g_text.size()));
}

void BM_TableParse(benchmark::State& state) {
    for (auto _ : state) {
        std::map<int32_t, std::string> map;
        quorvel::TextTable::parseBytes(reinterpret_cast<const unsigned char*>(g_text.data()), g_text.size(), map);
        benchmark::DoNotOptimize(map.size());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(g_text.size()));
}

void BM_BareLookups(benchmark::State& state) {
    std::map<int32_t, std::string> map;
    bareParse(g_text, map);
    for (auto _ : state) {
        size_t total = 0;
        for (int i = 0; i < kLookups; ++i) {
            auto it = map.find(idAt(i));
            std::string copy = it != map.end() ? it->second : std::string();
            total += copy.size();
        }
        benchmark::DoNotOptimize(total);
    }
}

void BM_TableLookups(benchmark::State& state) {
    quorvel::TextTable::getString(9, 1);  // parsed once, outside the timing
    for (auto _ : state) {
        size_t total = 0;
        for (int i = 0; i < kLookups; ++i) {
            total += quorvel::TextTable::getString(9, idAt(i)).size();
        }
        benchmark::DoNotOptimize(total);
    }
}

BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLookups)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableLookups)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const BenchTempDir dir("texttable");
    if (!dir.ok()) return 1;
    g_dir = dir.root();
    makeTable();
    {
        std::ofstream out(g_dir + "download.txt", std::ios::binary);
        out.write(g_text.data(), static_cast<std::streamsize>(g_text.size()));
    }
    sg2d::SGFileUtilsIOS::setResourceRoot(g_dir);
    quorvel::TextTable::setDebugLogging(false);
    std::fprintf(stderr, "table: %zu bytes, %d ids, %d lookups per run\n", g_text.size(), g_ids, kLookups);

    RatioReporter reporter;
    reporter.runOnStandardError(&argc, argv);

    reporter.printRatio("table parse / bare parse", "BM_TableParse", "BM_BareParse");
    reporter.printRatio("table lookups / bare lookups", "BM_TableLookups", "BM_BareLookups");
    return 0;
}
