// The task list: decoding a 200-mission list (0x271b) and applying a
// 50-change batch (0x271c: updates, additions, removals) with its sort,
// beside a bare peer that parses the same bytes into plain structs and does
// the same finds and sort (the ratio is the cost of the reference-counted
// records, the checked counts and the packet's bounded readers).
#include <benchmark/benchmark.h>

#include "bench/BenchRatioReporter.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/quorvelsoft/net/NetMemNode.h"
#include "game/net/MissionChangeNotify.h"
#include "game/net/NetPackage.h"
#include "game/net/TaskListNotifify.h"
#include "game/net/TaskListNotifyMission.h"

namespace {

// List ids run from 1 to 200. The updates and removals in changeBody pick their ids inside this
// range, so lowering the count can leave changes with no mission to hit.
constexpr int kMissions = 200;
constexpr int kChanges = 50;

// Both sides add their list sizes here and main prints the sum, so the compiler can't drop the
// work as unused.
uint64_t g_sink = 0;

// Builds message bodies with the low byte first. A string is a 16-bit byte count, its bytes and
// one closing 0x45, which the count leaves out.
class Writer {
public:
    void u8(uint32_t v) { put(v, 1); }
    void u16(uint32_t v) { put(v, 2); }
    void u32(uint32_t v) { put(v, 4); }
    void str(const std::string& s) {
        u16(uint32_t(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
        u8(0x45);
    }
    std::vector<uint8_t> bytes;

private:
    void put(uint32_t v, int n) {
        for (int i = 0; i < n; ++i) {
            // Low byte first: put(0x271b, 2) appends 0x1b, then 0x27.
            bytes.push_back(uint8_t(v >> (8 * i)));
        }
    }
};

// Conditions are left out: their reader logs every text.
void mission(Writer& w, uint32_t id, uint32_t seed) {
    // The order and widths from here down must stay in step with bareMission, which reads the same
    // bytes. The seed spreads the state bytes: list index 3 has seed 21, giving 0, 3, 1 and 1 for
    // the next four.
    w.u32(id);
    w.u8(seed % 3);
    w.u8(seed % 6);
    w.u8(seed % 4);
    w.u8(seed % 2);
    w.str("Mission number " + std::to_string(id));
    w.u8(0);
    w.u8(0);
    w.u8(seed % 5);
    // This 1 announces the target block, and the 1 after the target's name announces the map block
    // inside it. Writing 0 for either means its block must be left out too.
    w.u8(1);
    w.u32(1000 + id);
    w.u8(2);
    w.str("Village elder");
    w.u8(1);
    w.u8(10);
    w.u8(20);
    w.u32(7);
    w.u16(id);
}

std::vector<uint8_t> listBody() {
    Writer w;
    w.u16(kMissions);
    for (int i = 0; i < kMissions; ++i) {
        mission(w, uint32_t(i + 1), uint32_t(i * 7));
    }
    return w.bytes;
}

// 20 updates, 15 additions, 15 removals.
std::vector<uint8_t> changeBody() {
    Writer w;
    w.u16(kChanges);
    for (int i = 0; i < kChanges; ++i) {
        // The last digit of i picks the kind: 0 to 3 update, 4 to 6 add, 7 to 9 remove. Updates
        // use ids 3i+1 and removals 3i+2, so no mission is both updated and removed, and the
        // largest id, 149, is still in the list.
        if (i % 10 < 4) {
            w.u8(1);
            mission(w, uint32_t(i * 3 + 1), uint32_t(i * 11));
        } else if (i % 10 < 7) {
            w.u8(0);
            // Ids from 1004 to 1046 can't clash with the list's 1 to 200.
            mission(w, uint32_t(1000 + i), uint32_t(i));
        } else {
            w.u8(2);
            w.u32(uint32_t(i * 3 + 2));
            w.u8(0);
        }
    }
    return w.bytes;
}

// Wraps a body in a server header: 16-bit total length, 16-bit type, one zero byte. The caller
// owns the package. The fixed offset 5 must agree with kServerHeaderSize, or the copy and the
// reserved size no longer match.
quorvel::NetPackage* makePackage(uint16_t type, const std::vector<uint8_t>& body) {
    uint32_t total = quorvel::NetPackage::kServerHeaderSize + uint32_t(body.size());
    qv::NetMemNode* view = qv::NetMemNode::create(total);
    uint8_t* at = view->reserve(total);
    // Only the low 16 bits of the total are stored, so header and body together must stay under
    // 65536 bytes. The list body has 12494.
    at[0] = uint8_t(total);
    at[1] = uint8_t(total >> 8);
    at[2] = uint8_t(type);
    at[3] = uint8_t(type >> 8);
    at[4] = 0;
    std::memcpy(at + 5, body.data(), body.size());
    view->setHeaderLength(5);
    return quorvel::NetPackage::fromReceived(view);
}

// Reads through a clone, so one source package serves every iteration. A failed decode is only
// reported on standard error, and the list is returned either way. The caller must release it.
quorvel::TaskListNotifify* decodeList(const quorvel::NetPackage* source) {
    std::unique_ptr<quorvel::NetPackage> packet(quorvel::NetPackage::cloneForReading(source, 2));
    auto* list = new quorvel::TaskListNotifify();
    if (!list->decode(packet.get())) {
        std::fprintf(stderr, "bench_tasks: the list did not decode\n");
    }
    return list;
}

void BM_TaskListDecode(benchmark::State& state) {
    std::unique_ptr<quorvel::NetPackage> source(makePackage(0x271b, listBody()));
    for (auto _ : state) {
        // The clone, the decode and the release all fall inside the timed part.
        quorvel::TaskListNotifify* list = decodeList(source.get());
        g_sink += list->getMissions().size();
        list->release();
    }
    state.SetItemsProcessed(state.iterations() * kMissions);
}
BENCHMARK(BM_TaskListDecode)->Unit(benchmark::kMicrosecond);

void BM_TaskChangesApply(benchmark::State& state) {
    std::unique_ptr<quorvel::NetPackage> listSource(makePackage(0x271b, listBody()));
    std::unique_ptr<quorvel::NetPackage> changeSource(makePackage(0x271c, changeBody()));
    for (auto _ : state) {
        // applyChanges alters the list, so each iteration starts from a freshly decoded one, with
        // that decode kept off the clock.
        state.PauseTiming();
        quorvel::TaskListNotifify* list = decodeList(listSource.get());
        state.ResumeTiming();
        std::unique_ptr<quorvel::NetPackage> packet(quorvel::NetPackage::cloneForReading(changeSource.get(), 2));
        auto* changes = new quorvel::MissionChangeNotify();
        if (changes->decode(packet.get())) {
            list->applyChanges(changes);
        }
        changes->release();
        g_sink += list->getMissions().size();
        state.PauseTiming();
        list->release();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kChanges);
}
BENCHMARK(BM_TaskChangesApply)->Unit(benchmark::kMicrosecond);

// ---- bare peer: plain structs from a bounded cursor -----------------------

struct Cursor {
    const uint8_t* at;
    const uint8_t* end;
    // Once false it stays false. A failed read gives 0 or an empty string and doesn't move the
    // cursor, so loops test this flag to stop.
    bool ok = true;
    uint32_t n(int width) {
        if (end - at < width) {
            ok = false;
            return 0;
        }
        uint32_t v = 0;
        // Copies into the low bytes of v, which gives the right value only on a little-endian
        // machine. The width must not exceed 4.
        std::memcpy(&v, at, size_t(width));
        at += width;
        return v;
    }
    std::string s() {
        uint32_t len = n(2);
        // The extra 1 is the closing byte, which is skipped without being compared. "Village
        // elder" has length 13, so 14 bytes must remain and the cursor moves on by 14.
        if (uint32_t(end - at) < len + 1) {
            ok = false;
            return std::string();
        }
        std::string out(reinterpret_cast<const char*>(at), len);
        at += len + 1;
        return out;
    }
};

struct BareMission {
    uint32_t id = 0;
    // The first four state bytes in packet order, then the one that follows the two skipped bytes.
    // The sort and the match rule use these indices.
    uint8_t s[5] = {};
    std::string name;
    uint32_t targetId = 0;
    std::string targetName;
    uint32_t mapId = 0;
    uint16_t closing = 0;
    bool done = false;
};

BareMission bareMission(Cursor& c) {
    BareMission m;
    m.id = c.n(4);
    for (int i = 0; i < 4; ++i) {
        m.s[i] = uint8_t(c.n(1));
    }
    m.name = c.s();
    c.n(1);
    c.n(1);
    m.s[4] = uint8_t(c.n(1));
    // A zero flag means the block's bytes are absent, so reading them anyway would shift every
    // later field. The skipped fields keep their zero or empty defaults.
    if (c.n(1) != 0) {
        m.targetId = c.n(4);
        c.n(1);
        m.targetName = c.s();
        if (c.n(1) != 0) {
            c.n(1);
            c.n(1);
            m.mapId = c.n(4);
        }
    }
    m.closing = uint16_t(c.n(2));
    return m;
}

std::vector<BareMission> bareList(const std::vector<uint8_t>& body) {
    Cursor c{body.data(), body.data() + body.size()};
    uint32_t count = c.n(2);
    std::vector<BareMission> out;
    out.reserve(count);
    for (uint32_t i = 0; i < count && c.ok; ++i) {
        out.push_back(bareMission(c));
    }
    return out;
}

// Order: s[3] ascending, done before not done, s[0] descending, then s[1] and s[2] ascending. With
// the rest equal, s[0] of 2 comes before 1. Full ties return false both ways, as the sort
// requires.
bool bareBefore(const BareMission& x, const BareMission& y) {
    if (x.s[3] != y.s[3]) return x.s[3] < y.s[3];
    if (x.done != y.done) return x.done;
    if (x.s[0] != y.s[0]) return x.s[0] > y.s[0];
    if (x.s[1] != y.s[1]) return x.s[1] < y.s[1];
    return x.s[2] < y.s[2];
}

void BM_TaskListDecode_Bare(benchmark::State& state) {
    std::vector<uint8_t> body = listBody();
    for (auto _ : state) {
        g_sink += bareList(body).size();
    }
    state.SetItemsProcessed(state.iterations() * kMissions);
}
BENCHMARK(BM_TaskListDecode_Bare)->Unit(benchmark::kMicrosecond);

void BM_TaskChangesApply_Bare(benchmark::State& state) {
    std::vector<uint8_t> list = listBody();
    std::vector<uint8_t> body = changeBody();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<BareMission> missions = bareList(list);
        state.ResumeTiming();
        Cursor c{body.data(), body.data() + body.size()};
        uint32_t count = c.n(2);
        for (uint32_t i = 0; i < count && c.ok; ++i) {
            uint8_t op = uint8_t(c.n(1));
            BareMission m;
            if (op == 2) {
                m.id = c.n(4);
                c.n(1);
            } else {
                m = bareMission(c);
            }
            // A mission whose s[1] is 4 or 5 matches only if its s[0] is 1. List id 6 has seed 35,
            // so s[1] is 5 and s[0] is 2, and it could not be found. The lambda reads m by
            // reference, so the search must finish before m is moved.
            auto match = [&](const BareMission& h) {
                return h.id == m.id && !((h.s[1] == 4 || h.s[1] == 5) && h.s[0] != 1);
            };
            if (op == 0) {
                missions.push_back(std::move(m));
            } else {
                auto it = std::find_if(missions.begin(), missions.end(), match);
                // A change whose mission isn't found is dropped without ending the batch.
                if (it != missions.end()) {
                    if (op == 1) {
                        *it = std::move(m);
                    } else {
                        missions.erase(it);
                    }
                }
            }
        }
        // One sort after the whole batch. Being stable, it keeps equal missions in their present
        // order, with additions behind the older ones.
        std::stable_sort(missions.begin(), missions.end(), bareBefore);
        g_sink += missions.size();
        state.PauseTiming();
        // Destroying the missions is kept off the clock, like the list's release in the measured
        // counterpart.
        missions.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kChanges);
}
BENCHMARK(BM_TaskChangesApply_Bare)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    struct Pair {
        const char* label;
        const char* name;
        int items;
    };
    for (Pair p : {Pair{"decode 200 missions", "BM_TaskListDecode", kMissions},
                   Pair{"apply 50 changes and sort", "BM_TaskChangesApply", kChanges}}) {
        auto a = reporter.nanos.find(p.name);
        auto b = reporter.nanos.find(std::string(p.name) + "_Bare");
        // Either result may be absent, for instance when a command-line filter leaves it out. Then
        // the pair prints nothing.
        if (a != reporter.nanos.end() && b != reporter.nanos.end() && b->second > 0) {
            // Adjusted times are in the benchmarks' unit (microseconds).
            std::printf("%s: %.1f us vs %.1f us bare, x%.2f\n", p.label, a->second, b->second,
                        a->second / b->second);
        }
    }
    std::printf("(checksum %llu)\n", static_cast<unsigned long long>(g_sink));
    benchmark::Shutdown();
    return 0;
}
