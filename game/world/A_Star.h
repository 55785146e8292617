// Grid path finder over a map's terrain (cells of 32 x 32 pixels).
//
// One finder per loaded map; the newest constructed one is reachable through
// getInstance. Its tables, the result's included, are sized from the grid
// once, so a search allocates nothing. A cell is blocked for walking when
// bits 16-23 of its terrain word are all set.
//
//   quorvel::A_Star finder(w, h, world->terrain);
//   const quorvel::A_Star::Step* p = finder.search(1, 1, 8, 3, 0);
//   for (int i = 0; p && i < finder.getResultCount(); ++i) walkTo(p[i]);
#pragma once

#include <cstdint>
#include <vector>

namespace quorvel {

class A_Star {
public:
    struct Step {
        int16_t x;
        int16_t y;
    };
    struct Point {
        float x;
        float y;
    };

    // terrain is indexed [x][y]; missing columns or rows count as blocked.
    A_Star(int16_t width, int16_t height, const std::vector<std::vector<int32_t>>& terrain);
    virtual ~A_Star();
    A_Star(const A_Star&) = delete;
    A_Star& operator=(const A_Star&) = delete;

    static A_Star* getInstance();

    // Path from the cell after the origin to the goal (or to the best cell
    // reached when the goal cannot be), trimmed to maxSteps cells when it is
    // not 0. Null when origin or goal lies outside the grid. The array is
    // owned by the finder and valid until the next search.
    const Step* search(int fromX, int fromY, int toX, int toY, int16_t maxSteps);
    // Cells of the last path before the trim; 0 after a refused search.
    int getPathLength() const { return pathLength_; }
    // Pairs in the last returned array.
    int getResultCount() const { return resultCount_; }

    // Last free point of the straight segment before its first blocked cell,
    // or exactly (x1, y1) when nothing blocks. Cells outside the grid block.
    Point walkLine(float x0, float y0, float x1, float y1) const;
    bool isLineWalkable(float x0, float y0, float x1, float y1) const;

    int16_t getWidth() const { return width_; }
    int16_t getHeight() const { return height_; }
    bool isCellBlocked(int x, int y) const;

private:
    int cellIndex(int x, int y) const { return y * width_ + x; }
    // Search cells carry a border of walls, so neighbours need no bounds test.
    int paddedIndex(int x, int y) const { return (y + 1) * (width_ + 2) + x + 1; }

    // The search proper, for a blocked goal or a free one; the end node's
    // padded cell, or -1 for the blocked-goal ending. Mark is the type of the
    // step marks.
    template <bool goalBlocked, typename Mark>
    int run(int fromX, int fromY, int toX, int toY);
    template <typename Mark>
    Mark* marks();
    // Puts back the marks of the cells the last search reached.
    template <typename Mark>
    void clearMarks();

    std::vector<std::vector<int32_t>> terrain_;
    std::vector<uint8_t> blocked_;
    int16_t width_ = 0;
    int16_t height_ = 0;
    int32_t cellCount_ = 0;
    // Per padded cell, the steps a new way into it has to beat: unseen (the
    // type's largest value) for a free cell not reached yet, the steps of an
    // open cell, 0 for a closed cell or a wall. One compare then sorts out
    // every neighbour not worth a look. Steps never reach the number of
    // cells, so grids under 65535 cells keep them in 16 bits, in half the
    // cache lines, and only larger ones in 32.
    std::vector<uint16_t> smallMarks_;
    std::vector<int32_t> largeMarks_;
    // The search keeps its nodes by padded cell, each cell reached at most
    // once, so a node is its cell, with no record of its own to make or
    // follow: per cell the cell it was reached from, its position in the open
    // list, its steps (kept for a walled-off goal, whose ending needs those
    // of closed cells) and its (x, y), fixed. One record, so a step into a
    // cell touches one cache line.
    struct Reached {
        int32_t parent;
        int32_t heapPos;
        int32_t steps;
        int16_t x;
        int16_t y;
    };
    std::vector<Reached> reached_;
    // The cells reached, in the order they were, the origin first: for the
    // walled-off goal's tie-break and to put the marks back.
    std::vector<int32_t> made_;
    // Open list, a binary min-heap by f used from position 1. An entry is one
    // word, the node's f in the low half and its cell in the high one, so the
    // sift reads one array and moves an entry with one load and one store.
    std::vector<uint64_t> heap_;
    std::vector<int32_t> path_;
    // Sized for the longest path once, so a search allocates nothing.
    std::vector<Step> result_;
    int resultCount_ = 0;
    // Nodes made by the last search, entries it left open, and the estimate
    // of its best node.
    int32_t nodeCount_ = 0;
    int32_t heapCount_ = 0;
    int32_t bestF_ = 0;
    int32_t pathLength_ = 0;
};

}  // namespace quorvel
