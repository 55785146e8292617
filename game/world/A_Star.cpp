#include "game/world/A_Star.h"

#include <cmath>
#include <cstdint>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <type_traits>

#include "engine/platform/SGCommon.h"

namespace quorvel {

namespace {

A_Star* g_instance = nullptr;

// Grids past this many cells would need hundreds of megabytes of tables.
constexpr int64_t kMaxCells = int64_t(1) << 22;

constexpr int32_t kBlockMask = 0x00FF0000;

// Grids with fewer cells keep their step marks in 16 bits.
constexpr int32_t kSmallMarksBelow = 0xFFFF;

template <typename Mark>
constexpr Mark kUnseen = std::numeric_limits<Mark>::max();

// Open-list entries: f in the low half of a word, the node in the high half.
inline uint64_t heapEntry(int32_t f, int32_t node) { return uint64_t(uint32_t(f)) | uint64_t(uint32_t(node)) << 32; }
inline int32_t fOf(uint64_t e) { return int32_t(uint32_t(e)); }
inline int32_t nodeOf(uint64_t e) { return int32_t(e >> 32); }

// Slots past the open list hold an f no entry beats, and slot 0 one that
// beats every entry: a sift then stops at either end without a bounds test.
constexpr uint64_t kPastHeap = uint64_t(uint32_t(INT32_MAX));

// Takes the least entry off the top: the last entry moves down from there.
// Positions 1 .. last-1 take part: the old last slot is past the heap from
// now on and never takes part in a swap.
template <typename Reached>
inline void popTop(uint64_t* heap, Reached* reached, int& heapCount) {
    const std::ptrdiff_t last = heapCount;
    const uint64_t moved = heap[last];
    heap[last] = kPastHeap;
    const int32_t movedF = fOf(moved);
    std::ptrdiff_t p = 1;
    for (;;) {
        std::ptrdiff_t child = 2 * p;
        uint64_t c = heap[child];
        if (fOf(heap[child + 1]) < fOf(c)) c = heap[++child];
        if (!(fOf(c) < movedF)) break;
        heap[p] = c;
        reached[nodeOf(c)].heapPos = int32_t(p);
        p = child;
    }
    heap[p] = moved;
    reached[nodeOf(moved)].heapPos = int32_t(p);
    heapCount = int(last - 1);
}
constexpr uint64_t kBeforeHeap = uint64_t(uint32_t(INT32_MIN));

// Moves entry e up from position pos: ties stay where they are, only a
// strictly smaller f moves up.
template <typename Reached>
[[gnu::always_inline]] inline void siftUp(uint64_t* heap, Reached* reached, std::ptrdiff_t pos, uint64_t e) {
    const int32_t f = fOf(e);
    for (;;) {
        const std::ptrdiff_t parentPos = pos >> 1;
        const uint64_t parent = heap[parentPos];
        if (!(f < fOf(parent))) break;
        heap[pos] = parent;
        reached[nodeOf(parent)].heapPos = int32_t(pos);
        pos = parentPos;
    }
    heap[pos] = e;
    reached[nodeOf(e)].heapPos = int32_t(pos);
}

// The same for the rare move of an open cell reached by a shorter way, kept
// out of the search loop so that its common path keeps its registers.
template <typename Reached>
[[gnu::noinline]] void siftUpRare(uint64_t* heap, Reached* reached, std::ptrdiff_t pos, uint64_t e) {
    siftUp(heap, reached, pos, e);
}

}  // namespace

A_Star::A_Star(int16_t width, int16_t height, const std::vector<std::vector<int32_t>>& terrain)
    : terrain_(terrain) {
    int64_t cells = int64_t(width) * int64_t(height);
    if (width <= 0 || height <= 0 || cells > kMaxCells) {
        sg2d::SGLog("A_Star: refused grid %d x %d", int(width), int(height));
        width = 0;
        height = 0;
        cells = 0;
    }
    width_ = width;
    height_ = height;
    cellCount_ = int32_t(cells);
    blocked_.assign(size_t(cells), 1);
    for (int x = 0; x < width_; ++x) {
        if (size_t(x) >= terrain_.size()) break;
        const std::vector<int32_t>& column = terrain_[size_t(x)];
        for (int y = 0; y < height_ && size_t(y) < column.size(); ++y) {
            blocked_[size_t(cellIndex(x, y))] = (column[size_t(y)] & kBlockMask) == kBlockMask;
        }
    }
    // Every cell gets at most one node, the origin included.
    size_t nodes = size_t(cells) + 1;
    size_t padded = cells ? size_t(width_ + 2) * size_t(height_ + 2) : 0;
    auto fillMarks = [&](auto& marks) {
        using Mark = typename std::decay_t<decltype(marks)>::value_type;
        marks.assign(padded, 0);
        for (int x = 0; x < width_; ++x)
            for (int y = 0; y < height_; ++y)
                if (!blocked_[size_t(cellIndex(x, y))]) marks[size_t(paddedIndex(x, y))] = kUnseen<Mark>;
    };
    if (cellCount_ < kSmallMarksBelow) {
        fillMarks(smallMarks_);
    } else {
        fillMarks(largeMarks_);
    }
    reached_.assign(padded, Reached{0, 0, 0, 0, 0});
    for (int x = 0; x < width_; ++x)
        for (int y = 0; y < height_; ++y) {
            Reached& r = reached_[size_t(paddedIndex(x, y))];
            r.x = int16_t(x);
            r.y = int16_t(y);
        }
    made_.assign(nodes, 0);
    // Room for both children of every position.
    heap_.assign(2 * nodes + 2, kPastHeap);
    heap_[0] = kBeforeHeap;
    path_.assign(nodes, 0);
    result_.reserve(nodes);
    g_instance = this;
}

A_Star::~A_Star() {
    if (g_instance == this) g_instance = nullptr;
}

A_Star* A_Star::getInstance() { return g_instance; }

bool A_Star::isCellBlocked(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return true;
    return blocked_[size_t(cellIndex(x, y))] != 0;
}

template <typename Mark>
Mark* A_Star::marks() {
    if constexpr (std::is_same_v<Mark, uint16_t>) {
        return smallMarks_.data();
    } else {
        return largeMarks_.data();
    }
}

template <typename Mark>
void A_Star::clearMarks() {
    Mark* const mark = marks<Mark>();
    // Made nodes stand on free cells; only the origin may be a wall.
    for (int i = 1; i < nodeCount_; ++i) mark[made_[size_t(i)]] = kUnseen<Mark>;
    if (nodeCount_ > 0) {
        const Reached& origin = reached_[size_t(made_[0])];
        mark[made_[0]] = isCellBlocked(origin.x, origin.y) ? 0 : kUnseen<Mark>;
    }
    nodeCount_ = 0;
}

// Counts and tables are locals here: no store through a table can change
// them, so they stay in registers for the whole search.
template <bool goalBlocked, typename Mark>
int A_Star::run(int fromX, int fromY, int toX, int toY) {
    uint64_t* const heap = heap_.data();
    Mark* const mark = marks<Mark>();
    Reached* const reached = reached_.data();
    int32_t* const made = made_.data();

    const int goalCell = paddedIndex(toX, toY);
    const int32_t d = std::abs(fromX - toX) + std::abs(fromY - toY);

    // The origin, node 0, with an estimate no other node reaches. It is the
    // first taken, so closing it now changes nothing and makes its mark its
    // steps, 0, as an open cell's mark is.
    const int origin = paddedIndex(fromX, fromY);
    made[0] = origin;
    mark[origin] = 0;
    reached[origin].heapPos = 1;
    heap[1] = heapEntry(9999, origin);
    int heapCount = 1;
    int nodeCount = 1;
    // The best node as an open-list entry: its f and its cell in one word.
    uint64_t best = heap[1];

    const int stride = width_ + 2;
    const int kStep[4] = {-stride, stride, -1, 1};
    int end;
    for (;;) {
        // Pop the least f: the last entry moves down from the top.
        const uint64_t top = heap[1];
        popTop(heap, reached, heapCount);
        const int here = nodeOf(top);
        if (goalBlocked && here != origin && fOf(top) > d) {
            end = -1;
            break;
        }
        const int32_t g = mark[here];
        mark[here] = 0;
        // The goal's state turns closed only when the goal itself is taken.
        if (here == goalCell) {
            end = here;
            break;
        }
        // A neighbour's f, however it is reached, is the steps to it and its
        // estimate: a step toward the goal keeps this cell's, one away adds 2.
        const Reached& taken = reached[here];
        const int ax = taken.x - toX;
        const int ay = taken.y - toY;
        const int32_t fHere = g + std::abs(ax) + std::abs(ay);
        const int32_t g2 = g + 1;
#pragma GCC unroll 4
        for (int i = 0; i < 4; ++i) {
            const int cell = here + kStep[i];
            const int32_t seen = mark[cell];
            if (g2 >= seen) continue;  // a wall, closed, or open by a way no longer
            mark[cell] = Mark(g2);
            Reached& r = reached[cell];
            r.parent = here;
            if constexpr (goalBlocked) r.steps = g2;
            const bool toward = i == 0 ? ay > 0 : i == 1 ? ay < 0 : i == 2 ? ax > 0 : ax < 0;
            const uint64_t e = heapEntry(fHere + (toward ? 0 : 2), cell);
            if (seen != kUnseen<Mark>) {
                if (cell == nodeOf(best)) best = e;
                siftUpRare(heap, reached, r.heapPos, e);
            } else {
                made[nodeCount++] = cell;
                // Push: the new entry goes last and moves up; mostly it stays.
                const int pos = ++heapCount;
                if (fOf(e) < fOf(heap[pos >> 1])) {
                    siftUp(heap, reached, pos, e);
                } else {
                    heap[pos] = e;
                    r.heapPos = pos;
                }
                // Among equal estimates the newest node wins.
                if (fOf(e) <= fOf(best)) best = e;
            }
        }
        if (heapCount == 0) {
            end = nodeOf(best);
            break;
        }
    }
    const int32_t bestF = fOf(best);
    nodeCount_ = nodeCount;
    heapCount_ = heapCount;
    bestF_ = bestF;
    return end;
}

const A_Star::Step* A_Star::search(int fromX, int fromY, int toX, int toY, int16_t maxSteps) {
    pathLength_ = 0;
    if (toX < 0 || toX >= width_ || toY < 0 || toY >= height_) return nullptr;
    if (fromX < 0 || fromX >= width_ || fromY < 0 || fromY >= height_) return nullptr;

    const bool small = cellCount_ < kSmallMarksBelow;
    if (small) {
        clearMarks<uint16_t>();
    } else {
        clearMarks<int32_t>();
    }
    // What the last search left open is past the heap again (and the slot
    // after it, which keeps the last entry popped from a heap of one).
    for (int i = 1; i <= heapCount_ + 1; ++i) heap_[size_t(i)] = kPastHeap;
    heapCount_ = 0;
    result_.clear();
    resultCount_ = 0;

    const bool goalBlocked = blocked_[size_t(cellIndex(toX, toY))] != 0;
    int end;
    if (goalBlocked) {
        end = small ? run<true, uint16_t>(fromX, fromY, toX, toY) : run<true, int32_t>(fromX, fromY, toX, toY);
    } else {
        end = small ? run<false, uint16_t>(fromX, fromY, toX, toY) : run<false, int32_t>(fromX, fromY, toX, toY);
    }

    const int origin = made_[0];
    if (end < 0) {
        // Blocked-goal ending: among the nodes with the best node's estimate
        // the deepest, the first made on equal depth.
        end = origin;
        int32_t deepest = -1;
        for (int i = 1; i < nodeCount_; ++i) {
            const int cell = made_[size_t(i)];
            const Reached& r = reached_[size_t(cell)];
            const int32_t g = r.steps;
            const int32_t f = g + std::abs(r.x - toX) + std::abs(r.y - toY);
            if (f == bestF_ && g > deepest) {
                deepest = g;
                end = cell;
            }
        }
    }

    int32_t length = 0;
    for (int c = end; c != origin; c = reached_[size_t(c)].parent) path_[size_t(length++)] = c;
    pathLength_ = length;

    int32_t kept = length;
    if (maxSteps > 0 && maxSteps < kept) kept = maxSteps;
    if (maxSteps < 0) kept = 0;
    result_.resize(size_t(kept));
    resultCount_ = kept;
    for (int32_t i = 0; i < kept; ++i) {
        const Reached& r = reached_[size_t(path_[size_t(length - 1 - i)])];
        result_[size_t(i)] = Step{r.x, r.y};
    }
    return result_.data();
}

A_Star::Point A_Star::walkLine(float x0, float y0, float x1, float y1) const {
    float dx = x1 - x0;
    float dy = y1 - y0;
    int n = int(std::sqrt(dx * dx + dy * dy));
    if (n <= 0) return Point{x1, y1};
    float sx = dx / float(n);
    float sy = dy / float(n);
    float cx = x0;
    float cy = y0;
    for (int i = 0; i < n; ++i) {
        float nx = cx + sx;
        float ny = cy + sy;
        if (isCellBlocked(int(nx / 32.0f), int(ny / 32.0f))) return Point{cx, cy};
        cx = nx;
        cy = ny;
    }
    return Point{x1, y1};
}

bool A_Star::isLineWalkable(float x0, float y0, float x1, float y1) const {
    Point p = walkLine(x0, y0, x1, y1);
    return p.x == x1 && p.y == y1;
}

}  // namespace quorvel
