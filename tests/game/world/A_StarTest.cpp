/*
 * Checks the grid finder in two ways: against small grids whose paths are written out by hand, and
 * against AStarReference, cell for cell, on seeded random grids. A search hands back a pointer to
 * its steps while the finder keeps their count, so cellsOf() has to be given the pointer together
 * with the finder that produced it. Terrain tables are indexed [x][y] throughout. Many tests
 * search repeatedly with one finder, so marks left over from an earlier search would show up as a
 * wrong later path.
 */
#include "game/world/A_Star.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "game/world/AStarReference.h"

namespace {

using quorvel::A_Star;
using Terrain = std::vector<std::vector<int32_t>>;
using Cells = std::vector<std::pair<int, int>>;

// All eight block bits are set; a cell with fewer of them is still walkable for the finder.
constexpr int32_t kWall = 0x00FF0000;

// Rows of text, '#' a wall, '+' a cell with one block bit only.
Terrain terrainFrom(const std::vector<std::string>& rows) {
    // The text is turned on its side: a character's place in its row is x and the row is y. The
    // first row sets the width, so no row may be longer.
    Terrain t(rows[0].size(), std::vector<int32_t>(rows.size(), 0));
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; x < rows[y].size(); ++x) {
            if (rows[y][x] == '#') t[x][y] = kWall;
            if (rows[y][x] == '+') t[x][y] = 0x00010000;
        }
    }
    return t;
}

// The count comes from the finder's latest result, so the cells have to be read before another
// search replaces it.
Cells cellsOf(const A_Star& f, const A_Star::Step* p) {
    Cells out;
    for (int i = 0; i < f.getResultCount(); ++i) out.emplace_back(p[i].x, p[i].y);
    return out;
}

const std::vector<std::string> kOpen10 = {
    "..........", "..........", "..........", "..........", "..........",
    "..........", "..........", "..........", "..........", "..........",
};

// The expected cells leave out the origin. The length is that of the whole path, even when
// maxSteps cuts the cells short.
struct SearchCase {
    const char* name;
    std::vector<std::string> rows;
    int fx, fy, tx, ty, maxSteps;
    Cells expected;
    int length;
};

TEST(A_StarTest, SearchCases) {
    const std::vector<SearchCase> cases = {
        {"origin is goal", kOpen10, 4, 4, 4, 4, 0, {}, 0},
        {"blocked goal beside origin takes the first best neighbour",
         {".....", ".....", "..#..", ".....", "....."}, 1, 2, 2, 2, 0, {{1, 1}}, 1},
        {"straight line", kOpen10, 0, 0, 3, 0, 0, {{1, 0}, {2, 0}, {3, 0}}, 3},
        {"one block bit is walkable for the finder",
         {"..+.."}, 0, 0, 4, 0, 0, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}, 4},
        {"maxSteps keeps the leading cells", kOpen10, 0, 0, 5, 0, 2, {{1, 0}, {2, 0}}, 5},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        Terrain t = terrainFrom(c.rows);
        // The outer size is the width and the inner one the height.
        A_Star finder(int16_t(t.size()), int16_t(t[0].size()), t);
        const A_Star::Step* p = finder.search(c.fx, c.fy, c.tx, c.ty, int16_t(c.maxSteps));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(cellsOf(finder, p), c.expected);
        // In the last case the goal is 5 steps away and maxSteps is 2: two cells come back, yet
        // the length stays 5.
        EXPECT_EQ(finder.getPathLength(), c.length);
    }
}

TEST(A_StarTest, MaxStepsOnATenCellPathReturnsThreePairs) {
    Terrain t = terrainFrom(kOpen10);
    A_Star finder(10, 10, t);
    const A_Star::Step* p = finder.search(0, 5, 9, 4, 3);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(finder.getResultCount(), 3);
    // 9 columns and 1 row make 10 steps on an open grid, whichever of the equal paths is taken.
    EXPECT_EQ(finder.getPathLength(), 10);
}

TEST(A_StarTest, OutsideGoalOrOriginAnswersNullAndKeepsThePreviousResult) {
    Terrain t = terrainFrom(kOpen10);
    A_Star finder(10, 10, t);
    const A_Star::Step* p = finder.search(0, 0, 2, 0, 0);
    ASSERT_NE(p, nullptr);
    // The cells are copied before the failing searches, to have something to compare the old
    // pointer with.
    const Cells before = cellsOf(finder, p);
    // Each row is origin x, y and goal x, y. The value 10 is the first one past a grid of 10, so
    // the edge itself is covered.
    const int outside[][4] = {{0, 0, 10, 0}, {0, 0, -1, 3}, {0, 0, 3, 10}, {0, 0, 3, -1},
                              {-1, 0, 3, 3}, {0, 10, 3, 3}, {-300, 9000, 3, 3}, {10, 0, 3, 3}};
    for (const auto& q : outside) {
        EXPECT_EQ(finder.search(q[0], q[1], q[2], q[3], 0), nullptr);
        EXPECT_EQ(finder.getPathLength(), 0);
        // A refused search resets the path length but leaves the steps and their count alone, so
        // an earlier pointer still reads the same.
        EXPECT_EQ(cellsOf(finder, p), before);
    }
}

TEST(A_StarTest, WalledOffGoalLeadsTowardTheBestNode) {
    // The goal (5, 3) is itself free, but walls close off its pocket, so this search ends by
    // running out of open cells and not by the blocked goal rule.
    Terrain t = terrainFrom({"......", "...###", "...#..", "...#..", "...###"});
    A_Star finder(6, 5, t);
    const A_Star::Step* p = finder.search(0, 0, 5, 3, 0);
    ASSERT_NE(p, nullptr);
    // A path that reached the goal would need at least 5 + 3 = 8 steps; a shorter one must have
    // stopped on the way.
    EXPECT_LT(finder.getPathLength(), 5 + 3);
    ASSERT_GT(finder.getResultCount(), 0);
    const A_Star::Step last = p[finder.getResultCount() - 1];
    EXPECT_FALSE(last.x == 5 && last.y == 3);
    EXPECT_FALSE(finder.isCellBlocked(last.x, last.y));
}

// A search may start on a wall; the wall must stay one for the searches after
// it, on small grids and on those past 65535 cells alike.
TEST(A_StarTest, AnOriginOnAWallLeavesItAWall) {
    // 5 x 5 is 25 cells and 300 x 300 is 90000, one on either side of the 65535 limit.
    for (int side : {5, 300}) {
        SCOPED_TRACE(side);
        Terrain t(size_t(side), std::vector<int32_t>(size_t(side), 0));
        t[2][0] = kWall;
        const int16_t n = static_cast<int16_t>(side);
        A_Star fresh(n, n, t);
        const Cells around = cellsOf(fresh, fresh.search(0, 0, 4, 0, 0));
        // The wall at (2, 0) forces a detour through row 1: 6 steps instead of 4.
        EXPECT_EQ(around, (Cells{{1, 0}, {1, 1}, {2, 1}, {3, 1}, {3, 0}, {4, 0}}));
        A_Star finder(n, n, t);
        ASSERT_NE(finder.search(2, 0, 4, 0, 0), nullptr);
        // If the search from the wall had left its cell free, this one would go straight through
        // (2, 0) and differ from the fresh finder's path.
        EXPECT_EQ(cellsOf(finder, finder.search(0, 0, 4, 0, 0)), around);
    }
}

TEST(A_StarTest, NewestFinderIsTheInstanceUntilDestroyed) {
    Terrain t = terrainFrom(kOpen10);
    auto a = std::make_unique<A_Star>(10, 10, t);
    EXPECT_EQ(A_Star::getInstance(), a.get());
    auto b = std::make_unique<A_Star>(10, 10, t);
    EXPECT_EQ(A_Star::getInstance(), b.get());
    // The older finder goes first: its destruction must not clear the instance, which by then is
    // the newer one.
    a.reset();
    EXPECT_EQ(A_Star::getInstance(), b.get());
    b.reset();
    EXPECT_EQ(A_Star::getInstance(), nullptr);
}

TEST(A_StarTest, WalkLineStopsAtTheLastFreeSample) {
    // Column 3 (pixels 96..127) is a wall in every row.
    Terrain t = terrainFrom({"...#..", "...#..", "...#.."});
    A_Star finder(6, 3, t);
    A_Star::Point p = finder.walkLine(16.0f, 48.0f, 176.0f, 48.0f);
    EXPECT_LT(p.x, 96.0f);
    // The line is sampled finely enough that the last free point lies within one pixel of the wall
    // at 96.
    EXPECT_GE(p.x, 95.0f);
    EXPECT_FLOAT_EQ(p.y, 48.0f);
    EXPECT_FALSE(finder.isLineWalkable(16.0f, 48.0f, 176.0f, 48.0f));

    A_Star::Point free = finder.walkLine(10.3f, 5.0f, 80.7f, 90.1f);
    // Compared exactly: a clear line returns the end point it was given, not a sum of steps with
    // rounding in it.
    EXPECT_EQ(free.x, 80.7f);
    EXPECT_EQ(free.y, 90.1f);
    EXPECT_TRUE(finder.isLineWalkable(10.3f, 5.0f, 80.7f, 90.1f));
    // A line of no length on a free cell is walkable.
    EXPECT_TRUE(finder.isLineWalkable(20.0f, 20.0f, 20.0f, 20.0f));
    // Leaving the grid counts as a wall.
    EXPECT_FALSE(finder.isLineWalkable(150.0f, 20.0f, 250.0f, 20.0f));
}

TEST(A_StarTest, PathsEqualThePlainTranscriptionOnRandomGrids) {
    // The seed is fixed, so a failing grid comes back on the next run.
    std::mt19937 rng(777);
    for (int round = 0; round < 30; ++round) {
        int w = 5 + int(rng() % 60);
        int h = 5 + int(rng() % 60);
        int wallPercent = int(rng() % 40);
        Terrain t(size_t(w), std::vector<int32_t>(size_t(h), 0));
        std::vector<std::vector<int>> ti(size_t(w), std::vector<int>(size_t(h), 0));
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y) {
                uint32_t r = rng() % 100;
                // Some free cells get a single block bit; a finder that took any bit for a wall
                // would part from the reference here.
                int32_t v = r < uint32_t(wallPercent) ? kWall : (r % 7 == 0 ? 0x00010000 : 0);
                t[size_t(x)][size_t(y)] = v;
                ti[size_t(x)][size_t(y)] = v;
            }
        }
        A_Star finder(int16_t(w), int16_t(h), t);
        auto ref = std::make_unique<qvtest::AStarReference>(w, h, ti);
        for (int q = 0; q < 20; ++q) {
            // Neither end is checked for walls, so blocked origins and blocked goals both occur.
            int fx = int(rng() % uint32_t(w)), fy = int(rng() % uint32_t(h));
            int tx = int(rng() % uint32_t(w)), ty = int(rng() % uint32_t(h));
            // Every fourth query draws a limit of 0 to 7, where 0 again means no limit.
            int maxSteps = (q % 4 == 0) ? int(rng() % 8) : 0;
            Cells expected;
            ASSERT_TRUE(ref->search(fx, fy, tx, ty, maxSteps, expected));
            const A_Star::Step* p = finder.search(fx, fy, tx, ty, int16_t(maxSteps));
            ASSERT_NE(p, nullptr);
            ASSERT_EQ(cellsOf(finder, p), expected)
                << "grid " << w << "x" << h << " from " << fx << "," << fy << " to " << tx << "," << ty;
            ASSERT_EQ(finder.getPathLength(), ref->pathLength);
        }
    }
}

// The open list's order among equal estimates decides which of two equal
// paths comes out, so every path must be the transcription's cell for cell:
// open fields (nothing but ties), the benchmark's grid, dense walls with
// walled-off and unreachable goals, and grids past 65535 cells, whose step
// marks are 32 bits.
TEST(A_StarTest, PathsEqualThePlainTranscriptionOnATableOfGrids) {
    struct Grid {
        int w, h, wallPercent;
        uint32_t seed;
        int queries;
    };
    // 256 x 256 is 65536 cells, just one past 65535; 300 x 300 and 400 x 170 are further past it,
    // and the other three stay below.
    const Grid grids[] = {
        {200, 200, 20, 12345, 40}, {256, 256, 0, 5, 12},  {120, 80, 35, 99, 60},
        {300, 300, 20, 2024, 12},  {400, 170, 10, 7, 10}, {3, 500, 15, 41, 30},
    };
    for (const Grid& grid : grids) {
        std::mt19937 rng(grid.seed);
        Terrain t(size_t(grid.w), std::vector<int32_t>(size_t(grid.h), 0));
        std::vector<std::vector<int>> ti(size_t(grid.w), std::vector<int>(size_t(grid.h), 0));
        for (int x = 0; x < grid.w; ++x) {
            for (int y = 0; y < grid.h; ++y) {
                // A number is drawn for each cell even at 0 percent, so the queries below always
                // start at the same place in the sequence.
                const int32_t v = int(rng() % 100) < grid.wallPercent ? kWall : 0;
                t[size_t(x)][size_t(y)] = v;
                ti[size_t(x)][size_t(y)] = v;
            }
        }
        A_Star finder(int16_t(grid.w), int16_t(grid.h), t);
        auto ref = std::make_unique<qvtest::AStarReference>(grid.w, grid.h, ti);
        int walledGoals = 0;
        for (int q = 0; q < grid.queries; ++q) {
            const int fx = int(rng() % uint32_t(grid.w)), fy = int(rng() % uint32_t(grid.h));
            const int tx = int(rng() % uint32_t(grid.w)), ty = int(rng() % uint32_t(grid.h));
            // Every fifth query is limited to 1 to 30 steps; adding 1 keeps the limit from being
            // 0, which would lift it.
            const int maxSteps = q % 5 == 0 ? 1 + int(rng() % 30) : 0;
            walledGoals += finder.isCellBlocked(tx, ty) ? 1 : 0;
            Cells expected;
            ASSERT_TRUE(ref->search(fx, fy, tx, ty, maxSteps, expected));
            const A_Star::Step* p = finder.search(fx, fy, tx, ty, int16_t(maxSteps));
            ASSERT_NE(p, nullptr);
            ASSERT_EQ(cellsOf(finder, p), expected) << "grid " << grid.w << "x" << grid.h << " seed " << grid.seed
                                                     << " from " << fx << "," << fy << " to " << tx << "," << ty;
            ASSERT_EQ(finder.getPathLength(), ref->pathLength);
        }
        // Guards the test itself: on the dense grid, no blocked goal among the queries would mean
        // that ending was not compared at all.
        if (grid.wallPercent >= 35) {
            EXPECT_GT(walledGoals, 0) << "the table should reach the walled-goal ending";
        }
    }
}

TEST(A_StarTest, LargeGridAndOffGridOriginRunClean) {
    Terrain t(256, std::vector<int32_t>(256, 0));
    // The loop stops before row 255, which leaves one gap in the wall at (128, 255).
    for (int y = 0; y < 255; ++y) t[128][size_t(y)] = kWall;
    A_Star finder(256, 256, t);
    const A_Star::Step* p = finder.search(0, 0, 255, 0, 0);
    ASSERT_NE(p, nullptr);
    // 255 steps across, plus 255 down to the gap and 255 back up: 765 in all.
    EXPECT_EQ(finder.getPathLength(), 255 + 2 * 255);
    EXPECT_EQ(p[finder.getResultCount() - 1].x, 255);
    EXPECT_EQ(finder.search(300, 0, 1, 1, 0), nullptr);
    EXPECT_EQ(finder.search(0, -5, 1, 1, 0), nullptr);
    // The way back, after the cells of the first search were put back.
    ASSERT_NE(finder.search(255, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(finder.getPathLength(), 255 + 2 * 255);
    // Unreachable goal on the large grid walks every free cell once.
    t[128][255] = kWall;
    // A new finder is made once the gap is filled, so its whole life is spent on the closed grid.
    A_Star closed(256, 256, t);
    // An unreachable goal inside the grid still gives a result; null is the answer for ends
    // outside it.
    EXPECT_NE(closed.search(0, 0, 255, 255, 0), nullptr);
}

TEST(A_StarTest, EmptyOrShortTerrainIsSafe) {
    // With no cells at all even (0, 0) lies outside, so the search answers null.
    A_Star empty(0, 0, Terrain{});
    EXPECT_EQ(empty.search(0, 0, 0, 0, 0), nullptr);
    // Columns missing from the table count as walls.
    Terrain shortT(2, std::vector<int32_t>(3, 0));
    // The finder is told 4 columns while the table has 2, so columns 2 and 3 are the missing ones.
    A_Star finder(4, 3, shortT);
    EXPECT_TRUE(finder.isCellBlocked(3, 0));
    EXPECT_NE(finder.search(0, 0, 1, 2, 0), nullptr);
    // The path from (0, 0) to (1, 2) stays within the two columns present: 1 + 2 = 3 steps.
    EXPECT_EQ(finder.getPathLength(), 3);
}

}  // namespace
