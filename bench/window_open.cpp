// How soon each window shows: the client on the sample tree against the
// stand-in world (every stand-in answer on), logged in and on the map, on
// the real clock (the game's 60 frames a second), headless with every frame
// drawn. For each name registered with the window openers, the time from
// the opener's call to the end of the first frame that draws the window, and
// the frames it took. A window that waits for its server's answer counts to
// the first frame drawn once that answer is in and the wait's spinner gone:
// its figure holds the stand-in's round trip and the frames in between, so
// its limit is 100 ms, where a window built at the call has its one frame
// (33 ms). The longest frame of the opening is the one that built the most
// (a dropped frame where it is over 33 ms). The bare peer is a frame of the
// same map with nothing open, measured in the same run; each row prints its
// ratio against it. Every frame includes the play driver's 1 ms pause for
// the stand-ins' answers, the bare frame too. A name that shows nothing from
// the map with no arguments (a pop-up that needs its caller's reply, a page
// made inside a frame) is listed as such. Last comes
// `slowest window: NAME N ms`.
//
// With --cpu each row also gives the CPU time the client's own thread ran
// over the same span, which the machine's load moves less than the times;
// the software renderer's raster threads are not in it. For a window's
// instructions and where they go, run it under callgrind, collecting only
// within the opening:
//
//   taskset -c 0,1 build/bench/bench_window_open [--only=NAME,NAME] [--cpu]
//   valgrind --tool=callgrind --collect-atstart=no
//       --toggle-collect='*WindowOpenBench::open*' build/bench/bench_window_open --only=NAME
#include <gtest/gtest.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpenerNames.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/GameMenu.h"
#include "game/ui/PopUpNode.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "tests/run/EnterSampleWorld.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;
using Clock = std::chrono::steady_clock;

constexpr double kFrameLimitMs = 1000.0 / 30.0;
// A window that waits for its server's answer: from the call to the frame
// that draws it with its rows.
constexpr double kAnswerLimitMs = 100.0;
// A window that waits for its answer and has not shown in this many frames
// counts as showing nothing.
constexpr int kMostFrames = 240;

// Names given with --only=, or empty for all.
std::vector<std::string>& onlyNames() {
    static std::vector<std::string> names;
    return names;
}

bool& countCpu() {
    static bool on = false;
    return on;
}

// The CPU time the calling thread has run, in ms: the client's own work,
// which waits on the other processes of a loaded machine do not add to.
double threadCpuMs() {
    timespec t{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t) != 0) return -1;
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Where a window does not close by itself with the stack, closing ends
// what it opened before the next one.
quorvel::MenuManage* hudStack() {
    quorvel::GameScene* scene = quorvel::GameScene::getInstance();
    quorvel::GameMenu* hud = scene != nullptr ? scene->getGameMenu() : nullptr;
    return hud != nullptr ? hud->getMenuManage() : nullptr;
}

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Row {
    std::string name;
    double ms = 0;
    int frames = 0;
    double longestFrameMs = 0;  // the frame that built the most
    bool shown = false;
    bool waited = false;  // a server wait showed before the window
    double cpuMs = -1;  // the client thread's CPU time, with --cpu
};

class WindowOpenBench : public PlayThroughRunTest {
protected:
    // Nothing open over the map and no wait.
    bool clear() { return hudWindow() == nullptr && shownPopUp() == nullptr && idle(); }

    void closeEverything() {
        for (int round = 0; round < 8 && !clear(); ++round) {
            if (quorvel::PopUpNode::getInstance() != nullptr) quorvel::PopUpNode::closePopUpsByPriority(0);
            if (quorvel::MenuManage* stack = hudStack()) stack->closeMenu();
            play->runUntil([this] { return clear(); }, 30);
        }
        still(10);
    }

    // The world as a player meets it, on the real clock: the driver's frames
    // keep the game's 60 a second.
    void enter(const std::string& worldFlags) {
        startSession(PlaySession::Options());
        ASSERT_NO_FATAL_FAILURE(enterSampleWorld(*play, worldFlags));
        ASSERT_TRUE(play->runUntil([] { return world() != nullptr && world()->getUser() != nullptr; }, 3600))
            << PlaySession::noticeText();
        // The arrival's own pop-ups and answers.
        play->runForSeconds([] { return false; }, 3.0);
        closeEverything();
    }

    // The next frame starts at once: the driver keeps a frame's sixtieth of
    // a second only from the frame before.
    static void pastTheFramesTime() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }

    // The median of single frames over the map with nothing open (and of
    // their CPU time on the client's thread).
    double bareFrameMs(int n, double* cpuMs) {
        std::vector<double> times, cpu;
        for (int i = 0; i < n; ++i) {
            pastTheFramesTime();
            const double startCpu = threadCpuMs();
            const auto start = Clock::now();
            play->frames(1);
            times.push_back(msSince(start));
            cpu.push_back(threadCpuMs() - startCpu);
        }
        std::sort(times.begin(), times.end());
        std::sort(cpu.begin(), cpu.end());
        *cpuMs = cpu[cpu.size() / 2];
        return times[times.size() / 2];
    }

    // Not inlined: callgrind's --toggle-collect names it.
    __attribute__((noinline)) Row open(const std::string& name) {
        Row row;
        row.name = name;
        pastTheFramesTime();
        const double startCpu = threadCpuMs();
        const auto start = Clock::now();
        quorvel::MenuOpeners::open(hudStack(), name);
        for (row.frames = 1; row.frames <= kMostFrames; ++row.frames) {
            const auto frameStart = Clock::now();
            play->frames(1);
            row.longestFrameMs = std::max(row.longestFrameMs, msSince(frameStart));
            if (!idle()) {
                row.waited = true;
                continue;
            }
            if (hudWindow() != nullptr || shownPopUp() != nullptr) {
                row.shown = true;
                break;
            }
            // Nothing waits and nothing shows: the name opens nothing here.
            if (!row.waited) break;
        }
        row.ms = msSince(start);
        row.cpuMs = threadCpuMs() - startCpu;
        return row;
    }
};

TEST_F(WindowOpenBench, EveryRegisteredWindow) {
    ASSERT_NO_FATAL_FAILURE(enter(
        std::string(kRoadWorldFlags) +
        " --hud --guide --questions --character --npc-shop --bag --fashion --item-services --legion --pets "
        "--dungeons --payment --activities --friends --rewards --rankings --soul --avatar --mounts --events "
        "--caravan --team --mail --pvp --marriage"));
    // Once, so that the first window does not pay for the frame loop's own
    // first steps.
    double bareCpu = -1;
    const double bare = bareFrameMs(60, &bareCpu);
    std::vector<Row> rows, none;
    for (const std::string& name : quorvel::menuopeners::registeredNames()) {
        const auto& only = onlyNames();
        if (!only.empty() && std::find(only.begin(), only.end(), name) == only.end()) continue;
        ASSERT_NE(quorvel::GameScene::getInstance(), nullptr) << "the world left before " << name;
        closeEverything();
        Row row = open(name);
        (row.shown ? rows : none).push_back(row);
        closeEverything();
    }
    const bool cpu = countCpu();
    std::printf("%-28s %-13s %9s %6s %13s %11s %7s  %-14s%s\n", "window", "shows", "time (ms)", "frames",
                "longest frame", "frame limit", "x bare", "", cpu ? " cpu (ms)" : "");
    const Row* slowest = nullptr;
    for (const Row& r : rows) {
        // Built at the call: within the one frame's 33 ms. On its answer: the
        // answer's round trip and the frame it lands in, within 100 ms.
        const double limit = r.waited ? kAnswerLimitMs : kFrameLimitMs;
        std::printf("%-28s %-13s %9.1f %6d %10.1f ms %8.0f ms %6.1fx  %-14s", r.name.c_str(),
                    r.waited ? "on its answer" : "at the call", r.ms, r.frames, r.longestFrameMs, kFrameLimitMs,
                    bare > 0 ? r.ms / bare : 0.0,
                    r.ms <= limit ? (r.waited ? "within 100 ms" : "within a frame")
                                  : (r.waited ? "OVER 100 ms" : "OVER a frame"));
        if (cpu) std::printf(" %8.1f", r.cpuMs);
        std::printf("\n");
        if (slowest == nullptr || r.ms > slowest->ms) slowest = &r;
    }
    std::printf("%-28s %-13s %9.1f %6d", "bare frame (nothing open)", "", bare, 1);
    if (cpu) std::printf("%*s %8.1f", 57, "", bareCpu);
    std::printf("\n");
    int overFrame = 0, overAnswer = 0, atCall = 0, onAnswer = 0;
    for (const Row& r : rows) {
        (r.waited ? onAnswer : atCall)++;
        if (r.ms > (r.waited ? kAnswerLimitMs : kFrameLimitMs)) (r.waited ? overAnswer : overFrame)++;
    }
    std::printf("built at the call: %d windows, %d over %.0f ms; on its answer: %d windows, %d over %.0f ms\n", atCall,
                overFrame, kFrameLimitMs, onAnswer, overAnswer, kAnswerLimitMs);
    std::string names;
    for (const Row& r : none) names += (names.empty() ? "" : ", ") + r.name;
    std::printf("showing nothing from the map without arguments (%zu): %s\n", none.size(), names.c_str());
    if (slowest != nullptr) std::printf("slowest window: %s %.0f ms\n", slowest->name.c_str(), slowest->ms);
    std::fflush(stdout);
    EXPECT_FALSE(rows.empty()) << "no window showed";
}

}  // namespace

int main(int argc, char** argv) {
    // Every frame is drawn, as a player's are.
    setenv("QV_SKIP_UNREAD_FRAMES", "0", 1);
    // The stand-ins' modules are not compiled into the source tree.
    setenv("PYTHONDONTWRITEBYTECODE", "1", 0);
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--only=", 7) == 0) {
            std::stringstream list(argv[i] + 7);
            for (std::string name; std::getline(list, name, ',');) onlyNames().push_back(name);
            continue;
        }
        if (std::strcmp(argv[i], "--cpu") == 0) {
            countCpu() = true;
            continue;
        }
        rest.push_back(argv[i]);
    }
    int n = int(rest.size());
    ::testing::InitGoogleTest(&n, rest.data());
    return RUN_ALL_TESTS();
}
