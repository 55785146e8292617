// Grid path finder: 400 reachable random pairs on a 200 x 200 grid with 20 %
// walls (seed 12345), 4-connected, unit cost. Every path is first checked
// against the plain transcription kept with the tests; then the same queries
// go through Boost Graph's astar_search on the same grid, and the medians per
// query and their ratio are printed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <queue>
#include <random>
#include <vector>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>

#include "game/world/A_Star.h"
#include "tests/game/world/AStarReference.h"

namespace {

constexpr int kSide = 200;
constexpr int kPairs = 400;
constexpr int32_t kWall = 0x00FF0000;

using BoostGraph = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
                                         boost::property<boost::edge_weight_t, int>>;
using Vertex = boost::graph_traits<BoostGraph>::vertex_descriptor;

struct Query {
    int fx, fy, tx, ty;
};

struct Setup {
    std::vector<std::vector<int32_t>> terrain;
    std::vector<Query> queries;
    std::unique_ptr<quorvel::A_Star> finder;
    BoostGraph graph{kSide * kSide};
    std::vector<Vertex> pred;
    std::vector<int> dist;
};

Setup& setup() {
    static Setup* s = [] {
        auto* st = new Setup;
        std::mt19937 rng(12345);
        st->terrain.assign(kSide, std::vector<int32_t>(kSide, 0));
        for (int x = 0; x < kSide; ++x)
            for (int y = 0; y < kSide; ++y) st->terrain[x][y] = (rng() % 100) < 20 ? kWall : 0;
        auto freeCell = [&](int x, int y) { return st->terrain[x][y] != kWall; };
        // Components, so that every pair is reachable.
        std::vector<int> comp(kSide * kSide, -1);
        int next = 0;
        for (int c = 0; c < kSide * kSide; ++c) {
            if (comp[c] >= 0 || !freeCell(c % kSide, c / kSide)) continue;
            std::queue<int> q;
            q.push(c);
            comp[c] = next;
            while (!q.empty()) {
                int v = q.front();
                q.pop();
                int x = v % kSide, y = v / kSide;
                const int d[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
                for (const auto& o : d) {
                    int nx = x + o[0], ny = y + o[1];
                    if (nx < 0 || ny < 0 || nx >= kSide || ny >= kSide || !freeCell(nx, ny)) continue;
                    int w = ny * kSide + nx;
                    if (comp[w] < 0) {
                        comp[w] = next;
                        q.push(w);
                    }
                }
            }
            ++next;
        }
        while (int(st->queries.size()) < kPairs) {
            Query qr{int(rng() % kSide), int(rng() % kSide), int(rng() % kSide), int(rng() % kSide)};
            int a = qr.fy * kSide + qr.fx, b = qr.ty * kSide + qr.tx;
            if (comp[a] < 0 || comp[a] != comp[b]) continue;
            st->queries.push_back(qr);
        }
        for (int x = 0; x < kSide; ++x) {
            for (int y = 0; y < kSide; ++y) {
                if (!freeCell(x, y)) continue;
                if (x + 1 < kSide && freeCell(x + 1, y))
                    boost::add_edge(Vertex(y * kSide + x), Vertex(y * kSide + x + 1), 1, st->graph);
                if (y + 1 < kSide && freeCell(x, y + 1))
                    boost::add_edge(Vertex(y * kSide + x), Vertex((y + 1) * kSide + x), 1, st->graph);
            }
        }
        st->pred.resize(kSide * kSide);
        st->dist.resize(kSide * kSide);
        st->finder = std::make_unique<quorvel::A_Star>(kSide, kSide, st->terrain);
        return st;
    }();
    return *s;
}

struct Manhattan : boost::astar_heuristic<BoostGraph, int> {
    Vertex goal;
    explicit Manhattan(Vertex g) : goal(g) {}
    int operator()(Vertex v) const {
        return std::abs(int(v % kSide) - int(goal % kSide)) + std::abs(int(v / kSide) - int(goal / kSide));
    }
};

struct FoundGoal {};

struct GoalVisitor : boost::default_astar_visitor {
    Vertex goal;
    explicit GoalVisitor(Vertex g) : goal(g) {}
    void examine_vertex(Vertex v, const BoostGraph&) {
        if (v == goal) throw FoundGoal();
    }
};

int boostSearch(Setup& s, const Query& q) {
    Vertex start = Vertex(q.fy * kSide + q.fx);
    Vertex goal = Vertex(q.ty * kSide + q.tx);
    try {
        boost::astar_search(s.graph, start, Manhattan(goal),
                            boost::visitor(GoalVisitor(goal))
                                .predecessor_map(boost::make_iterator_property_map(
                                    s.pred.begin(), boost::get(boost::vertex_index, s.graph)))
                                .distance_map(boost::make_iterator_property_map(
                                    s.dist.begin(), boost::get(boost::vertex_index, s.graph))));
    } catch (const FoundGoal&) {
        return s.dist[goal];
    }
    return -1;
}

int finderSearch(Setup& s, const Query& q) {
    const quorvel::A_Star::Step* p = s.finder->search(q.fx, q.fy, q.tx, q.ty, 0);
    benchmark::DoNotOptimize(p);
    return s.finder->getPathLength();
}

// Every path equal to the transcription, every length equal to Boost's.
bool checkPaths(Setup& s) {
    std::vector<std::vector<int>> ti(kSide, std::vector<int>(kSide));
    for (int x = 0; x < kSide; ++x)
        for (int y = 0; y < kSide; ++y) ti[x][y] = s.terrain[x][y];
    auto ref = std::make_unique<qvtest::AStarReference>(kSide, kSide, ti);
    std::vector<std::pair<int, int>> expected;
    for (const Query& q : s.queries) {
        ref->search(q.fx, q.fy, q.tx, q.ty, 0, expected);
        const quorvel::A_Star::Step* p = s.finder->search(q.fx, q.fy, q.tx, q.ty, 0);
        if (!p || s.finder->getResultCount() != int(expected.size())) return false;
        for (size_t i = 0; i < expected.size(); ++i)
            if (p[i].x != expected[i].first || p[i].y != expected[i].second) return false;
        if (boostSearch(s, q) != s.finder->getPathLength()) return false;
    }
    return true;
}

struct Medians {
    double finder;
    double boost;
};

// Per query the best of `runs` runs of one search, then of the other, so a
// busy machine slows both alike and each is timed on its own warm tables
// (run right after Boost, whose graph and maps fill the caches, the finder
// took 2-3 us more refilling its own); over `passes` passes through all the
// queries, each query's median pass; then the median over the queries.
// Seven runs in one pass let the branch predictor learn each query; one run
// in each of five passes is a search met fresh, as in play, where the finder
// and Boost both take several times longer.
Medians medianMicros(Setup& s, int runs, int passes) {
    const size_t count = s.queries.size();
    std::vector<std::vector<double>> mine(count), theirs(count);
    auto timed = [](auto&& search) {
        auto t0 = std::chrono::steady_clock::now();
        int len = search();
        auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(len);
        return std::chrono::duration<double, std::micro>(t1 - t0).count();
    };
    for (int pass = 0; pass < passes; ++pass) {
        for (size_t i = 0; i < count; ++i) {
            const Query& q = s.queries[i];
            double a = 1e30, b = 1e30;
            for (int rep = 0; rep < runs; ++rep) a = std::min(a, timed([&] { return finderSearch(s, q); }));
            for (int rep = 0; rep < runs; ++rep) b = std::min(b, timed([&] { return boostSearch(s, q); }));
            mine[i].push_back(a);
            theirs[i].push_back(b);
        }
    }
    auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    std::vector<double> a, b;
    for (size_t i = 0; i < count; ++i) {
        a.push_back(median(mine[i]));
        b.push_back(median(theirs[i]));
    }
    return Medians{median(a), median(b)};
}

void BM_Finder(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state)
        for (const Query& q : s.queries) benchmark::DoNotOptimize(finderSearch(s, q));
    state.SetItemsProcessed(state.iterations() * kPairs);
}
BENCHMARK(BM_Finder)->Unit(benchmark::kMillisecond);

void BM_BoostAStar(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state)
        for (const Query& q : s.queries) benchmark::DoNotOptimize(boostSearch(s, q));
    state.SetItemsProcessed(state.iterations() * kPairs);
}
BENCHMARK(BM_BoostAStar)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Setup& s = setup();
    if (!checkPaths(s)) {
        std::printf("pathfinder: paths differ from the reference transcription or from Boost's lengths\n");
        return 1;
    }
    std::printf("pathfinder: %d paths equal to the reference transcription\n", kPairs);
    benchmark::RunSpecifiedBenchmarks();
    const Medians m = medianMicros(s, 7, 1);
    std::printf("median per query: finder %.1f us, Boost astar_search %.1f us, Boost/finder x%.2f\n", m.finder,
                m.boost, m.boost / m.finder);
    const Medians fresh = medianMicros(s, 1, 5);
    std::printf("one run per query and pass: finder %.1f us, Boost astar_search %.1f us, Boost/finder x%.2f\n",
                fresh.finder, fresh.boost, fresh.boost / fresh.finder);
    benchmark::Shutdown();
    delete &s;
    return 0;
}
