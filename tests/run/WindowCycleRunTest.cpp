// Every window the long session opens by its registered name, opened and
// closed a few times in make run's world with sample1 logged in: what the
// client keeps for callbacks, listeners, nodes and pictures must come back
// to where it was after each closing. A registry that holds more after
// every cycle than after the one before is a leak, named with its window;
// a cache may fill on the first opening, so counting starts after it.
//
//   QV_WINDOW_CYCLES        (default 3) the cycles per window, at least 3
//   QV_WINDOW_CYCLE_WINDOWS (default all) name,name: only these windows
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/ui/MenuOpenerNames.h"
#include "game/ui/MenuOpeners.h"
#include "game/world/GameWorld.h"
#include "game/world/guide/NewPlayerHelper.h"
#include "tests/run/CycleSupport.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/WindowsByName.h"
#include "tests/run/WorldRunSupport.h"

namespace {

using namespace runtest;

// Longer than a gain notice or a closing animation lasts.
constexpr int kLingerFrames = 8 * 60;

class WindowCycleRunTest : public ::testing::Test {
protected:
    std::unique_ptr<PlaySession> play;

    // One opening and closing, with the frames a player gives it: its
    // answers in, its opening and closing animations run out. An invitation
    // the world's clock brings just after the closing is answered before
    // the count: the box is the world's, not the window's.
    void cycle(const std::string& name) {
        openWithSampleEntry(name);
        play->holdUntilAnswered();
        play->frames(10);
        closeAllAndSettle(*play, 10);
    }
};

TEST_F(WindowCycleRunTest, AWindowOpenedAndClosedAgainLeavesNothingGrowingBehind) {
    const int cycles = std::max(3, envInt("QV_WINDOW_CYCLES", 3));
    play = enterSampleWorldAt(800, 600, kMakeRunWorld);
    ASSERT_NE(play, nullptr);
    // The arrival's questions answered and its notices gone.
    closeAll(*play);
    play->frames(kLingerFrames);
    play->holdUntilAnswered();
    ASSERT_EQ(quorvel::NewPlayerHelper::getInstance(), nullptr) << "a guide over the windows";
    const std::set<std::string> only = namesIn("QV_WINDOW_CYCLE_WINDOWS");
    std::vector<std::string> names = quorvel::menuopeners::registeredNames();
    int played = 0;
    for (const std::string& name : names) {
        if (!only.empty() && only.count(name) == 0) continue;
        ASSERT_TRUE(world() != nullptr && world()->getUser() != nullptr) << "the world left after " << name;
        cycle(name);
        std::vector<Counts> after = {countNow()};
        for (int c = 1; c < cycles; ++c) {
            cycle(name);
            after.push_back(countNow());
        }
        ++played;
        const std::vector<size_t> grown = grownEveryTime(after);
        if (grown.empty()) continue;
        // What a closing leaves for a while (a notice's seconds, an
        // animation's end) is gone once the clock has run on.
        play->frames(kLingerFrames);
        closeAllAndSettle(*play, 10);
        const std::vector<size_t> later = countNow();
        for (size_t r : grown) {
            if (later[r] <= after.front()[r]) continue;
            ADD_FAILURE() << name << " leaves more " << registries()[r].name << " behind each time it closes:" << countsOf(after, r)
                          << ", and " << later[r] << " a while later";
        }
    }
    std::printf("window cycles: %d windows, %d cycles each; at the end:", played, cycles);
    const std::vector<size_t> end = countNow();
    for (size_t r = 0; r < registries().size(); ++r) std::printf("%s %s %zu", r == 0 ? "" : ",", registries()[r].name, end[r]);
    std::printf("\n");
    EXPECT_GT(played, 0) << "no registered window";
}

}  // namespace
