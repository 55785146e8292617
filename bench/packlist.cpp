// Times the version file's pack list on 2,000 pairs over 2,000 files in the
// save area: parsing, the size check and the clean-up. A bare peer (split by
// hand, one stat per file) runs beside them so the ratios show what the
// checked paths and the list's rules cost.
// Results go to standard error with the ratios.
#include <benchmark/benchmark.h>

#include "bench/BenchRatioReporter.h"
#include "bench/BenchTempDir.h"
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/SGFileUtilsIOS.h"
#include "engine/quorvelsoft/io/FileControl.h"
#include "game/core/PackRecord.h"
#include "game/features/update/PackList.h"

namespace {

// Names alternate between two folders by parity, so 2000 pairs put 1000 files in "030" and 1000 in
// "all".
constexpr int kPairs = 2000;
const std::string kDir = "updates_png/";
std::string g_root;
// Filled once by makeFixture. A pack sits at an even index with its zip right after it, an order
// BM_BareParse relies on when it walks the list in steps of two.
std::vector<std::string> g_lines;

void makeFixture() {
    for (int i = 0; i < kPairs; ++i) {
        const std::string part = i % 2 ? "all" : "030";
        const std::string name = kDir + part + "/p" + std::to_string(i);
        // For i = 3 the pair is "x:1000:updates_png/all/p3.mpq" and
        // "x:600:updates_png/all/p3.mpq.zip". The 1000 must equal the number of bytes written to
        // the file below, or the bare size check would count nothing.
        g_lines.push_back("x:1000:" + name + ".mpq");
        g_lines.push_back("x:600:" + name + ".mpq.zip");
    }
    // An ofstream does not create missing folders, so both must exist before the packs are
    // written.
    std::filesystem::create_directories(g_root + "res/" + kDir + "all");
    std::filesystem::create_directories(g_root + "res/" + kDir + "030");
    for (int i = 0; i < kPairs; ++i) {
        const std::string part = i % 2 ? "all" : "030";
        // The temporary stream is closed at the end of the statement, so each file is complete on
        // disk before the next one is opened.
        std::ofstream(g_root + "res/" + kDir + part + "/p" + std::to_string(i) + ".mpq") << std::string(1000, 'm');
    }
}

void BM_BareParse(benchmark::State& state) {
    for (auto _ : state) {
        size_t n = 0;
        for (size_t i = 0; i + 1 < g_lines.size(); i += 2) {
            const std::string& a = g_lines[i];
            // rfind(':') leaves the name after the last colon. Skipping two characters steps over
            // "x:", and atoi then stops at the next colon, so the first line of a pair gives 1000.
            n += a.substr(a.rfind(':') + 1).size() + std::atoi(a.c_str() + 2);
        }
        benchmark::DoNotOptimize(n);
    }
}

void BM_ListParse(benchmark::State& state) {
    std::vector<quorvel::PackRecord> out;
    for (auto _ : state) {
        quorvel::PackList::parseLines(g_lines, kDir, false, out);
        benchmark::DoNotOptimize(out.size());
    }
}

void BM_BareSizeCheck(benchmark::State& state) {
    for (auto _ : state) {
        uint64_t done = 0;
        for (int i = 0; i < kPairs; ++i) {
            struct stat st;
            const std::string part = i % 2 ? "all" : "030";
            // The path is built anew for each file, so string work is part of the bare figure.
            // With all files in place the sum is 2000 * 600 = 1,200,000.
            if (stat((g_root + "res/" + kDir + part + "/p" + std::to_string(i) + ".mpq").c_str(), &st) == 0 &&
                st.st_size == 1000)
                done += 600;
        }
        benchmark::DoNotOptimize(done);
    }
}

void BM_ListSizeCheck(benchmark::State& state) {
    std::vector<quorvel::PackRecord> out;
    // Parsing happens before the loop, so only the size check is timed.
    quorvel::PackList::parseLines(g_lines, kDir, false, out);
    for (auto _ : state) {
        auto sizes = quorvel::PackList::initSizes(out, true, true, nullptr);
        benchmark::DoNotOptimize(sizes.completedBytes);
    }
}

void BM_ListCleanUp(benchmark::State& state) {
    std::vector<quorvel::PackRecord> out;
    quorvel::PackList::parseLines(g_lines, kDir, false, out);
    for (auto _ : state) quorvel::PackList::cleanUnlisted(kDir, out);  // every file is listed: nothing goes
}

BENCHMARK(BM_BareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSizeCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListSizeCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListCleanUp)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const BenchTempDir dir("packlist");
    if (!dir.ok()) return 1;
    g_root = dir.root();
    sg2d::SGFileUtilsIOS::setSaveRoot(dir.path());
    qv::FileControl::setRootKind(1);
    // Needs g_root to be set, since every path it writes starts with it, and has to run before the
    // benchmarks, which read both g_lines and the files.
    makeFixture();
    std::fprintf(stderr, "pack list: %d pairs, %d packs on disk\n", kPairs, kPairs);

    RatioReporter reporter;
    reporter.runOnStandardError(&argc, argv);

    // The ratios are looked up by benchmark name, so a renamed benchmark needs its name changed
    // here too. BM_ListCleanUp has no bare peer and therefore no ratio.
    reporter.printRatio("list parse / bare parse", "BM_ListParse", "BM_BareParse");
    reporter.printRatio("list size check / bare stat", "BM_ListSizeCheck", "BM_BareSizeCheck");
    return 0;
}
