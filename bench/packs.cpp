// Pack file system: time to mount a pack of 10,000 and 100,000 entries, and
// lookups per second (hash, map search and name check) in such an index.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/quorvelsoft/io/FileSystemReader.h"

namespace {

void put(std::string& out, uint64_t v, int width) {
    for (int i = 0; i < width; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

std::string entryName(int i) { return "/res/ui/panel_" + std::to_string(i) + ".png"; }

// Writes a pack of `count` 16-byte entries and returns its path.
std::string makePack(int count) {
    std::string table, data;
    for (int i = 0; i < count; ++i) {
        std::string name = entryName(i);
        put(table, qv::FileSystemReader::murmurHash64B(name.data(), static_cast<int>(name.size()), 0xEE6B27EBull), 8);
        put(table, 0, 4);
        put(table, name.size(), 2);
        table += name;
        put(table, 0, 4);
        put(table, 0, 2);
        put(table, data.size(), 4);
        put(table, 16, 4);
        put(table, 1, 8);
        put(table, 0, 2);
        data += std::string(16, static_cast<char>(i));
    }
    std::string out = "QVFS";
    put(out, 0, 4);
    size_t endPos = out.size();
    put(out, 0, 8);
    out += "QVET";
    put(out, static_cast<uint64_t>(count), 4);
    out += table;
    out += "QVTK";
    out += data;
    out += "QVED";
    for (int i = 0; i < 8; ++i) out[endPos + i] = static_cast<char>((out.size() >> (8 * i)) & 0xFF);
    char path[] = "/tmp/bench-pack-XXXXXX";
    int fd = mkstemp(path);
    if (fd >= 0) close(fd);
    std::ofstream(path, std::ios::binary).write(out.data(), static_cast<std::streamsize>(out.size()));
    return path;
}

void BM_PackMount(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string path = makePack(count);
    for (auto _ : state) {
        auto* reader = new qv::FileSystemReader();
        benchmark::DoNotOptimize(reader->mount(path.c_str()));
        state.PauseTiming();
        delete reader;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
    std::remove(path.c_str());
}
BENCHMARK(BM_PackMount)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PackLookup(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string path = makePack(count);
    qv::FileSystemReader reader;
    reader.mount(path.c_str());
    std::vector<std::string> names;
    for (int i = 0; i < 1024; ++i) names.push_back(entryName((i * 7919) % count));
    size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(reader.findEntry(names[k++ & 1023]));
    }
    state.SetItemsProcessed(state.iterations());
    std::remove(path.c_str());
}
BENCHMARK(BM_PackLookup)->Arg(10000)->Arg(100000);

void BM_PackRead(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string path = makePack(count);
    qv::FileSystemReader reader;
    reader.mount(path.c_str());
    size_t k = 0;
    for (auto _ : state) {
        int size = 0;
        unsigned char* p = reader.readFile(entryName(static_cast<int>((k++ * 7919) % count)), &size);
        benchmark::DoNotOptimize(p);
        free(p);
    }
    state.SetItemsProcessed(state.iterations());
    std::remove(path.c_str());
}
BENCHMARK(BM_PackRead)->Arg(10000)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
