// The server's timed offers (an event's invitation, a challenge) wait while
// the player is busy over the map, and come one at a time. An offer comes
// at once when nothing is over the map; else it is kept, and the first kept
// one opens on the first step that finds the map clear, with the seconds
// its answer has left. One whose time runs out while it waits goes unseen
// and unanswered: the server counts it as not answered.
//
//   HeldOffers::offer(seconds, [](int left) { ... open it with left ... });
//
// The kept ones are the world's: they go with it (HeldOffers::clear).
//
// "Busy" is a window on the HUD's stack, a pop-up (shown or waiting its
// turn), the leave question, or a request waiting on its answer. Main
// thread only.
#pragma once

#include <cstddef>
#include <functional>

namespace quorvel {

class HeldOffers {
public:
    // Opens the offer with the whole seconds its answer has left (below 0:
    // it has no answer time).
    using Opener = std::function<void(int secondsLeft)>;
    // A kept offer with less left than this is not shown: the box would go
    // before the player could read it.
    static constexpr float kLeastSeconds = 3;

    // Opens it now when the map is clear and nothing waits before it, else
    // keeps it.
    static void offer(int seconds, Opener open);
    // The game's step: the waiting offers age, the run-out ones go, and the
    // first one opens when the map is clear.
    static void step(float dt);
    // Whether something is over the map that an offer must not cover.
    static bool busy();
    static size_t waiting();
    // Every kept offer dropped unopened.
    static void clear();
};

}  // namespace quorvel
