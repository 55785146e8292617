// A plain, unoptimised transcription of the grid search the game's finder
// must match: one table entry per cell, the open cell found by scanning the
// heap. Kept beside the tests (and used by the benchmark) to compare whole
// paths with.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace qvtest {

// Search data lives in two numberings. state_ is per cell, at y * width + x: 0 unseen, 1 open, 2
// closed. The nx_, ny_, f_, g_ and parent_ tables are per node, numbered in the order cells are
// opened, with the origin as node 0. heap_ holds node numbers ordered by f_.
class AStarReference {
public:
    // The terrain is indexed [x][y] and must have at least width columns of height entries, since
    // blocked() reads it unchecked.
    AStarReference(int width, int height, const std::vector<std::vector<int>>& terrain)
        : terrain_(terrain), width_(width), height_(height) {
        const size_t cells = size_t(width) * size_t(height);
        state_.assign(cells, 0);
        nx_.assign(cells, 0);
        ny_.assign(cells, 0);
        f_.assign(cells, 0);
        g_.assign(cells, 0);
        parent_.assign(cells, 0);
        // The heap counts from 1, so that p / 2 is the parent of p; slot 0 stays unused and needs
        // the extra entry.
        heap_.assign(cells + 1, 0);
        path_.assign(cells, 0);
    }

    // Cells after the origin, or false when the goal lies outside.
    bool search(int fromX, int fromY, int toX, int toY, int maxSteps,
                std::vector<std::pair<int, int>>& out) {
        out.clear();
        pathLength = 0;
        // Only the goal is checked. The origin must lie inside the grid, because its cell number
        // is used as an index.
        if (toX < 0 || toX >= width_ || toY < 0 || toY >= height_) return false;
        std::fill(state_.begin(), state_.end(), 0);
        std::fill(g_.begin(), g_.end(), 0);
        heapCount_ = 0;
        nodeCount_ = 0;
        bool goalBlocked = blocked(toX, toY);
        int d = std::abs(fromX - toX) + std::abs(fromY - toY);
        nx_[0] = fromX;
        ny_[0] = fromY;
        // The large value lets the first neighbour opened replace the origin as best.
        f_[0] = 9999;
        g_[0] = 0;
        push(0);
        int best = 0;
        int end = 0;
        bool blockedEnd = false;
        for (;;) {
            int n = pop();
            // A blocked goal is never opened, so the search ends once the cheapest open node costs
            // more than the straight distance d. From (1, 2) to a wall at (2, 2), d is 1 and the
            // neighbours cost 3, so it stops at the second pop.
            if (goalBlocked && n > 0 && f_[n] > d) {
                blockedEnd = true;
                break;
            }
            int x = nx_[n];
            int y = ny_[n];
            state_[y * width_ + x] = 2;
            // An origin that is also the goal ends here at the first pop, with node 0 and an empty
            // path.
            if (state_[toY * width_ + toX] == 2) {
                end = n;
                break;
            }
            // The order y - 1, y + 1, x - 1, x + 1 numbers the nodes and so settles ties; changing
            // it changes the paths.
            const int dx[4] = {0, 0, -1, 1};
            const int dy[4] = {-1, 1, 0, 0};
            for (int i = 0; i < 4; ++i) {
                int cx = x + dx[i];
                int cy = y + dy[i];
                if (cx < 0 || cx >= width_ || cy < 0 || cy >= height_) continue;
                int s = state_[cy * width_ + cx];
                // Walls are tested on neighbours only, so a search may start on one.
                if (s == 2 || blocked(cx, cy)) continue;
                int g2 = g_[n] + 1;
                if (s == 1) {
                    for (int p = 1; p <= heapCount_; ++p) {
                        int m = heap_[p];
                        if (nx_[m] == cx && ny_[m] == cy) {
                            if (g2 < g_[m]) {
                                parent_[m] = n;
                                // The distance to the goal is unchanged, so f moves by the
                                // difference in g alone.
                                f_[m] = f_[m] + g2 - g_[m];
                                g_[m] = g2;
                                up(p);
                            }
                            break;
                        }
                    }
                } else {
                    int k = nodeCount_;
                    nx_[k] = cx;
                    ny_[k] = cy;
                    state_[cy * width_ + cx] = 1;
                    g_[k] = g2;
                    f_[k] = g2 + std::abs(cx - toX) + std::abs(cy - toY);
                    parent_[k] = n;
                    push(k);
                    // With <= the newest of equal nodes becomes best.
                    if (f_[k] <= f_[best]) best = k;
                }
            }
            // Leaving here also keeps pop() from running on an empty heap.
            if (heapCount_ == 0) {
                end = best;
                break;
            }
        }
        if (blockedEnd) {
            end = 0;
            if (nodeCount_ >= 2) {
                int bestG = -1;
                for (int i = 1; i < nodeCount_; ++i) {
                    // Among nodes as cheap as best the deepest wins, and on equal depth the first
                    // opened, as > is strict. In the example above all three neighbours have f 3
                    // and g 1, so (1, 1) is taken.
                    if (f_[i] == f_[best] && g_[i] > bestG) {
                        bestG = g_[i];
                        end = i;
                    }
                }
            }
        }
        int len = 0;
        // Parents lead from the end back to the origin, so path_ is in reverse and leaves node 0
        // out.
        for (int i = end; i != 0; i = parent_[i]) path_[len++] = i;
        pathLength = len;
        int kept = len;
        if (maxSteps != 0) {
            kept = 0;
            // g grows by one per step from the origin, so this keeps the first maxSteps cells;
            // pathLength still reports the whole path.
            for (int i = len - 1; i >= 0 && g_[path_[i]] <= maxSteps; --i) ++kept;
        }
        for (int i = 0; i < kept; ++i) out.emplace_back(nx_[path_[len - 1 - i]], ny_[path_[len - 1 - i]]);
        return true;
    }

    int pathLength = 0;

private:
    // All eight bits must be set; 0x00010000 alone is walkable.
    bool blocked(int x, int y) const { return (terrain_[x][y] & 0x00FF0000) == 0x00FF0000; }

    // The node's f_ must be written first, since up() compares it.
    void push(int node) {
        ++heapCount_;
        heap_[heapCount_] = node;
        ++nodeCount_;
        up(heapCount_);
    }

    void up(int p) {
        // Equal entries do not swap, which is part of the tie order.
        while (p > 1 && f_[heap_[p]] < f_[heap_[p / 2]]) {
            std::swap(heap_[p], heap_[p / 2]);
            p /= 2;
        }
    }

    int pop() {
        int top = heap_[1];
        int n = heapCount_;
        heap_[1] = heap_[n];
        int p = 1;
        // n is the count before the removal, and slot n still holds the entry moved to the top, so
        // children must lie below n.
        while (2 * p < n) {
            int l = 2 * p;
            int r = l + 1;
            if (r >= n) {
                if (f_[heap_[l]] < f_[heap_[p]]) {
                    std::swap(heap_[l], heap_[p]);
                    p = l;
                } else {
                    break;
                }
            } else if (f_[heap_[r]] < f_[heap_[l]]) {
                if (f_[heap_[r]] < f_[heap_[p]]) {
                    std::swap(heap_[r], heap_[p]);
                    p = r;
                } else {
                    break;
                }
            } else if (f_[heap_[l]] < f_[heap_[p]]) {
                std::swap(heap_[l], heap_[p]);
                p = l;
            } else {
                break;
            }
        }
        --heapCount_;
        return top;
    }

    std::vector<std::vector<int>> terrain_;
    int width_;
    int height_;
    std::vector<int> state_;
    std::vector<int> nx_;
    std::vector<int> ny_;
    std::vector<int> f_;
    std::vector<int> g_;
    std::vector<int> parent_;
    std::vector<int> heap_;
    std::vector<int> path_;
    int heapCount_ = 0;
    int nodeCount_ = 0;
};

}  // namespace qvtest
