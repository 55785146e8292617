// Pack file system: time to mount a pack of 10,000 and 100,000 entries, and
// lookups per second (hash, index search and name check) in such an index,
// each beside a bare peer in the same run: the table read whole and parsed
// into a vector and a std::unordered_map keyed by name, and lookups in that
// map. The ratios and the index's memory are printed at the end.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/BenchRatioReporter.h"
#include "engine/quorvelsoft/io/FileSystemReader.h"

namespace {

// Appends the low `width` bytes of v, lowest byte first: put(out, 300, 2) adds 2C 01. Width must
// not exceed 8, because a shift by 64 bits or more is undefined.
void put(std::string& out, uint64_t v, int width) {
    for (int i = 0; i < width; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Both the writer and the lookups take their names from here, so each name looked up is one that
// the pack holds.
std::string entryName(int i) { return "/res/ui/panel_" + std::to_string(i) + ".png"; }

// Writes a pack of `count` 16-byte entries and returns its path.
std::string makePack(int count) {
    std::string table, data;
    for (int i = 0; i < count; ++i) {
        std::string name = entryName(i);
        // An entry is 38 fixed bytes plus its name: hash 8, zero 4, name length 2, name, zero 4,
        // an empty string's length 2, offset 4, size 4, version 8, and another empty string's
        // length 2. bareMount reads the fields in this same order, so the two must change
        // together.
        put(table, qv::FileSystemReader::murmurHash64B(name.data(), static_cast<int>(name.size()), 0xEE6B27EBull), 8);
        put(table, 0, 4);
        put(table, name.size(), 2);
        table += name;
        put(table, 0, 4);
        put(table, 0, 2);
        // The offset counts from the start of the data block, not of the file. It is taken before
        // this entry's 16 bytes are appended, so entry 0 gets 0 and entry 3 gets 48.
        put(table, data.size(), 4);
        put(table, 16, 4);
        put(table, 1, 8);
        put(table, 0, 2);
        data += std::string(16, static_cast<char>(i));
    }
    std::string out = "QVFS";
    put(out, 0, 4);
    size_t endPos = out.size();
    // Holds the place of the total file size, which is known only once everything is appended. The
    // loop below overwrites these 8 bytes in place, so the size it writes stays true.
    put(out, 0, 8);
    out += "QVET";
    put(out, static_cast<uint64_t>(count), 4);
    out += table;
    out += "QVTK";
    out += data;
    out += "QVED";
    for (int i = 0; i < 8; ++i) out[endPos + i] = static_cast<char>((out.size() >> (8 * i)) & 0xFF);
    char path[] = "/tmp/bench-pack-XXXXXX";
    // mkstemp replaces the X's in the array, which is why path is not a pointer to a literal. It
    // also creates the file, so the descriptor can be closed and the file reopened by name. The
    // caller removes it.
    int fd = mkstemp(path);
    if (fd >= 0) close(fd);
    std::ofstream(path, std::ios::binary).write(out.data(), static_cast<std::streamsize>(out.size()));
    return path;
}

void BM_PackMount(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string path = makePack(count);
    for (auto _ : state) {
        // A new reader for each iteration makes every mount start from nothing. Its destruction is
        // kept out of the timing.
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
    // 7919 shares no factor with 10,000 or 100,000, so the 1024 names are all different and jump
    // about the index: with 10,000 entries, i = 1 gives 7919 and i = 2 gives 5838. They are built
    // ahead so that the loop times the lookup alone.
    for (int i = 0; i < 1024; ++i) names.push_back(entryName((i * 7919) % count));
    size_t k = 0;
    for (auto _ : state) {
        // The mask wraps k without a division and works only because the number of names is a
        // power of two.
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
        // Unlike in the lookup benchmark, the name is built inside the loop and is part of the
        // time. The returned buffer belongs to the caller and is released with free, not delete.
        unsigned char* p = reader.readFile(entryName(static_cast<int>((k++ * 7919) % count)), &size);
        benchmark::DoNotOptimize(p);
        free(p);
    }
    state.SetItemsProcessed(state.iterations());
    std::remove(path.c_str());
}
BENCHMARK(BM_PackRead)->Arg(10000)->Arg(100000);

// ---- bare peer -------------------------------------------------------------

struct BareEntry {
    uint64_t hash;
    std::string name;
    int32_t offset;
    int32_t size;
    int64_t version;
};

// The map holds positions in entries rather than pointers, so they stay valid if the vector
// reallocates.
struct BareIndex {
    std::vector<BareEntry> entries;
    std::unordered_map<std::string, size_t> byName;
};

// Reads the whole file, then the table with a bounded cursor.
bool bareMount(const std::string& path, BareIndex& index) {
    std::ifstream f(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char* end = p + bytes.size();
    bool ok = true;
    // Failure sticks: after one read past the end, ok stays false, the cursor stops moving and
    // later calls return null. The length is compared with what is left, so no pointer beyond the
    // end is ever formed.
    auto take = [&](size_t n) -> const unsigned char* {
        if (!ok || size_t(end - p) < n) {
            ok = false;
            return nullptr;
        }
        const unsigned char* at = p;
        p += n;
        return at;
    };
    // Copies into the low bytes of v, which gives the right value on a little-endian host. A
    // failed read gives 0, so callers must look at ok to tell it from a stored zero.
    auto le = [&](int width) -> uint64_t {
        const unsigned char* at = take(size_t(width));
        uint64_t v = 0;
        if (at) std::memcpy(&v, at, size_t(width));
        return v;
    };
    auto text = [&]() -> std::string {
        size_t n = size_t(le(2));
        const unsigned char* at = take(n);
        return at ? std::string(reinterpret_cast<const char*>(at), n) : std::string();
    };
    // Steps over the 16-byte header (tag, 4 zero bytes, file size) and then the 4-byte table tag,
    // without comparing either.
    take(16);
    take(4);
    const uint32_t count = uint32_t(le(4));
    // 38 is the size of an entry whose strings are all empty, so a file of 3,800 bytes can hold at
    // most 100. Checking this first keeps a damaged count from causing a huge reserve.
    if (!ok || count > bytes.size() / 38) return false;
    index.entries.reserve(count);
    index.byName.reserve(count);
    for (uint32_t i = 0; i < count && ok; ++i) {
        BareEntry e;
        e.hash = le(8);
        le(4);
        e.name = text();
        le(4);
        text();
        e.offset = int32_t(le(4));
        e.size = int32_t(le(4));
        e.version = int64_t(le(8));
        text();
        // Must come before the push: size() is still the position this entry is about to take, and
        // e.name has not yet been moved from. For a duplicate name emplace keeps the first entry.
        index.byName.emplace(e.name, index.entries.size());
        index.entries.push_back(std::move(e));
    }
    return ok;
}

void BM_PackMount_Bare(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string path = makePack(count);
    for (auto _ : state) {
        auto* index = new BareIndex();
        benchmark::DoNotOptimize(bareMount(path, *index));
        state.PauseTiming();
        delete index;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
    std::remove(path.c_str());
}
BENCHMARK(BM_PackMount_Bare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PackLookup_Bare(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string path = makePack(count);
    BareIndex index;
    bareMount(path, index);
    std::vector<std::string> names;
    for (int i = 0; i < 1024; ++i) names.push_back(entryName((i * 7919) % count));
    size_t k = 0;
    for (auto _ : state) {
        auto it = index.byName.find(names[k++ & 1023]);
        benchmark::DoNotOptimize(it == index.byName.end() ? nullptr : &index.entries[it->second]);
    }
    state.SetItemsProcessed(state.iterations());
    std::remove(path.c_str());
}
BENCHMARK(BM_PackLookup_Bare)->Arg(10000)->Arg(100000);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* n : {"10000", "100000"}) {
        const std::string count = n;
        // The library adds the argument to the name, as in "BM_PackMount/10000", so the strings in
        // this loop must match the Arg values above.
        const double mount = reporter.timeOf("BM_PackMount/" + count);
        const double mountBare = reporter.timeOf("BM_PackMount_Bare/" + count);
        const double lookup = reporter.timeOf("BM_PackLookup/" + count);
        const double lookupBare = reporter.timeOf("BM_PackLookup_Bare/" + count);
        if (mount > 0 && mountBare > 0) {
            // Mount times are in the benchmarks' unit, milliseconds.
            std::printf("mount %s entries: %.2f ms vs %.2f ms bare, x%.2f\n", n, mount, mountBare,
                        mount / mountBare);
        }
        // These benchmarks keep the default unit, nanoseconds, so 1e3 / time is millions per
        // second: 50 ns is 20 M/s. The last figure divides times, not rates, so above 1 means the
        // pack is slower than the map.
        if (lookup > 0 && lookupBare > 0) {
            std::printf("lookup in %s entries: %.1f M/s vs %.1f M/s bare (unordered_map), x%.2f\n", n,
                        1e3 / lookup, 1e3 / lookupBare, lookup / lookupBare);
        }
    }
    {
        // Built and mounted again here, so the memory figure is printed whichever benchmarks were
        // selected.
        const std::string path = makePack(100000);
        qv::FileSystemReader reader;
        reader.mount(path.c_str());
        std::remove(path.c_str());
        std::printf("index of 100000 entries: %zu KiB\n", reader.indexMemory() / 1024);
    }
    benchmark::Shutdown();
    return 0;
}
