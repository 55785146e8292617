#include "game/world/A_Star.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/platform/SGCommon.h"

namespace quorvel {

namespace {

A_Star* g_instance = nullptr;

// Grids past this many cells would need hundreds of megabytes of tables.
constexpr int64_t kMaxCells = int64_t(1) << 22;

constexpr int32_t kBlockMask = 0x00FF0000;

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
    wallState_.assign(padded, 3);
    for (int x = 0; x < width_; ++x)
        for (int y = 0; y < height_; ++y)
            wallState_[size_t(paddedIndex(x, y))] = blocked_[size_t(cellIndex(x, y))] ? 3 : 0;
    state_.assign(padded, 0);
    nodeOfCell_.assign(padded, 0);
    node_.assign(nodes, Node{0, 0, 0, 0, 0, 0});
    heap_.assign(nodes + 1, HeapEntry{0, 0});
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

// This and pop are inline: the search calls them in every step, and as
// calls they would make it spill and reload its registers each time.
inline int A_Star::createNode(int x, int y, int32_t g, int32_t f, int parent) {
    const int k = nodeCount_;
    Node& n = node_[size_t(k)];
    n.x = int16_t(x);
    n.y = int16_t(y);
    n.g = g;
    n.f = f;
    n.parent = parent;
    ++nodeCount_;
    // Push: the new entry goes last and moves up; mostly it stays.
    const int pos = ++heapCount_;
    if (pos > 1 && f < heap_[size_t(pos >> 1)].f) {
        siftUp(pos, HeapEntry{f, k});
    } else {
        heap_[size_t(pos)] = HeapEntry{f, k};
        n.heapPos = pos;
    }
    return k;
}

void A_Star::siftUp(int pos, HeapEntry e) {
    // Ties stay where they are: only a strictly smaller f moves up.
    HeapEntry* heap = heap_.data();
    Node* nodes = node_.data();
    while (pos > 1) {
        const int parentPos = pos >> 1;
        const HeapEntry parent = heap[parentPos];
        if (!(e.f < parent.f)) break;
        heap[pos] = parent;
        nodes[parent.node].heapPos = pos;
        pos = parentPos;
    }
    heap[pos] = e;
    nodes[e.node].heapPos = pos;
}

inline int A_Star::pop() {
    int top = heap_[1].node;
    int n = heapCount_;
    HeapEntry moved = heap_[size_t(n)];
    // Positions 1 .. n-1 take part; the old last slot keeps its copy.
    int p = 1;
    for (;;) {
        int l = 2 * p;
        int r = l + 1;
        if (l >= n) break;
        int child = (r < n && heap_[size_t(r)].f < heap_[size_t(l)].f) ? r : l;
        const HeapEntry& c = heap_[size_t(child)];
        if (!(c.f < moved.f)) break;
        heap_[size_t(p)] = c;
        node_[size_t(c.node)].heapPos = p;
        p = child;
    }
    heap_[size_t(p)] = moved;
    node_[size_t(moved.node)].heapPos = p;
    --heapCount_;
    return top;
}

const A_Star::Step* A_Star::search(int fromX, int fromY, int toX, int toY, int16_t maxSteps) {
    pathLength_ = 0;
    if (toX < 0 || toX >= width_ || toY < 0 || toY >= height_) return nullptr;
    if (fromX < 0 || fromX >= width_ || fromY < 0 || fromY >= height_) return nullptr;

    std::memcpy(state_.data(), wallState_.data(), state_.size());
    heapCount_ = 0;
    nodeCount_ = 0;
    result_.clear();
    resultCount_ = 0;

    const size_t goalCell = size_t(paddedIndex(toX, toY));
    const bool goalBlocked = blocked_[size_t(cellIndex(toX, toY))] != 0;
    const int32_t d = std::abs(fromX - toX) + std::abs(fromY - toY);

    createNode(fromX, fromY, 0, 9999, 0);
    int best = 0;
    int end = 0;
    bool blockedEnding = false;

    static const int kDx[4] = {0, 0, -1, 1};
    static const int kDy[4] = {-1, 1, 0, 0};
    const int stride = width_ + 2;
    const int kStep[4] = {-stride, stride, -1, 1};
    uint8_t* state = state_.data();
    for (;;) {
        int n = pop();
        if (goalBlocked && n > 0 && node_[size_t(n)].f > d) {
            blockedEnding = true;
            break;
        }
        int x = node_[size_t(n)].x;
        int y = node_[size_t(n)].y;
        int here = paddedIndex(x, y);
        state[here] = 2;
        // The goal's state turns closed only when the goal itself is taken.
        if (size_t(here) == goalCell) {
            end = n;
            break;
        }
        int32_t g2 = node_[size_t(n)].g + 1;
#pragma GCC unroll 4
        for (int i = 0; i < 4; ++i) {
            size_t c = size_t(here + kStep[i]);
            uint8_t s = state[c];
            if (s >= 2) continue;  // closed or wall (the border included)
            if (s == 1) {
                int m = nodeOfCell_[c];
                if (g2 < node_[size_t(m)].g) {
                    node_[size_t(m)].parent = n;
                    node_[size_t(m)].f += g2 - node_[size_t(m)].g;
                    node_[size_t(m)].g = g2;
                    siftUp(node_[size_t(m)].heapPos, HeapEntry{node_[size_t(m)].f, m});
                }
            } else {
                int nx = x + kDx[i];
                int ny = y + kDy[i];
                int32_t f = g2 + std::abs(nx - toX) + std::abs(ny - toY);
                int k = createNode(nx, ny, g2, f, n);
                state[c] = 1;
                nodeOfCell_[c] = k;
                if (f <= node_[size_t(best)].f) best = k;
            }
        }
        if (heapCount_ == 0) {
            end = best;
            break;
        }
    }

    if (blockedEnding) {
        end = 0;
        if (nodeCount_ >= 2) {
            int32_t bestF = node_[size_t(best)].f;
            int32_t deepest = -1;
            for (int i = 1; i < nodeCount_; ++i) {
                if (node_[size_t(i)].f == bestF && node_[size_t(i)].g > deepest) {
                    deepest = node_[size_t(i)].g;
                    end = i;
                }
            }
        }
    }

    int32_t length = 0;
    for (int i = end; i != 0; i = node_[size_t(i)].parent) path_[size_t(length++)] = i;
    pathLength_ = length;

    int32_t kept = length;
    if (maxSteps > 0 && maxSteps < kept) kept = maxSteps;
    if (maxSteps < 0) kept = 0;
    result_.resize(size_t(kept));
    resultCount_ = kept;
    for (int32_t i = 0; i < kept; ++i) {
        const Node& node = node_[size_t(path_[size_t(length - 1 - i)])];
        result_[size_t(i)] = Step{node.x, node.y};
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
