// What the run tests that repeat what a player does (a window opened and
// closed, a map changed and changed back, a login) share: what the client
// keeps for callbacks, listeners, nodes and pictures, counted in one
// snapshot, to find the registry that holds more after every repetition
// than after the one before; and everything over the map closed between
// two repetitions, as a player closes it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace sg2d {
class SGNode;
}

namespace runtest {

class PlaySession;

struct Registry {
    const char* name;
    std::function<size_t()> count;
};

// The node and every node under it.
size_t nodesUnder(sg2d::SGNode* n);

// The client's registries: the scheduler's timers and updates, the running
// actions, the observers, touch handlers, keyboard and keypad delegates, the
// reply, legion and chat listeners, the pop-ups, the running scene's nodes,
// the texture caches and the autoreleased objects.
const std::vector<Registry>& registries();

using Counts = std::vector<size_t>;

// registries() and, beside them, what a map and a login bring: the map's
// units, the world's role records, the chat lines, the held offers, the
// layout resources and the engine's live objects.
const std::vector<Registry>& worldRegistries();

// The process's resident memory in KiB (printed beside the counts, never
// judged: the allocator's arenas move it in steps).
long residentKiB();

// One count per registry of `of`, in its order.
Counts countNow(const std::vector<Registry>& of = registries());

// The indexes of the registries that grew from each snapshot to the next,
// over every snapshot of `after` (at least two).
std::vector<size_t> grownEveryTime(const std::vector<Counts>& after);

// A registry's counts in snapshot order, " 3 4 5".
std::string countsOf(const std::vector<Counts>& after, size_t registry);

// Everything over the map closed: a box declined where it can be (the
// world's questions) else taken, the rest by Escape, what stays by force;
// a wait nothing answers runs out on the clock.
void closeAll(PlaySession& play);

// closeAll, then the frames a player gives a closing (`frames`); a box the
// world puts up on its own clock meanwhile (a timed invitation, which waits
// half a minute for its answer) is closed the same way, so that a count
// taken right after holds what the windows left, not the world's question.
void closeAllAndSettle(PlaySession& play, int frames);

}  // namespace runtest
