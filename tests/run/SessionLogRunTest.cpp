// A long session at the default log level as a player has it: the world
// with every stand-in answer, the strip's and the main menu's windows
// opened one after another, each left by the back key. The log names no
// effect, figure or picture the client asked for and the sample content
// lacks: whatever the client asks for is there.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/SGCommon.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;

// Words of the lines that tell of a resource the client could not load.
bool tellsOfAMissingResource(const std::string& line) {
    for (const char* words : {"no animation", "initCellResource", "no layout", "cannot open", "not found",
                              "no picture", "no such", "failed to load", "cannot load"}) {
        if (line.find(words) != std::string::npos) return true;
    }
    return false;
}

TEST_F(PlayThroughRunTest, ALongSessionLogsNoMissingResource) {
    sg2d::SGSetLogLevel(sg2d::kSGLogInfo);
    testing::internal::CaptureStdout();
    // The session, ended at its first failure; the log is read either way.
    [this] {
        ASSERT_NO_FATAL_FAILURE(enterWorld(
            std::string(kRoadWorldFlags) +
            " --hud --guide --questions --character --npc-shop --bag --fashion --item-services --legion --pets "
            "--dungeons --payment --activities --friends --rewards --rankings --soul --avatar --mounts --events "
            "--caravan --team --mail --pvp --marriage"));
        auto leave = [this] {
            for (int i = 0; i < 6 && hudWindow() != nullptr; ++i) {
                play->back();
                still(20);
            }
        };
        // The main menu's entries this hero has, each window opened and left.
        for (int entry = 1; entry <= 9; ++entry) {
            SCOPED_TRACE(entry);
            const std::string name = std::to_string(entry);
            ASSERT_TRUE(play->tap("nk2")) << "the hero panel's menu";
            ASSERT_TRUE(play->runUntil([] { return PlaySession::widget("1") != nullptr; }, 120)) << "the main menu";
            still(30);
            if (!play->tap(name)) {
                leave();
                continue;
            }
            answered([] { return idle(); }, 120);
            still(60);
            leave();
        }
        // The strip's entries the stand-ins show.
        for (const char* entry : {"hs", "smsd", "paoshang", "zbtx", "jiantou"}) {
            SCOPED_TRACE(entry);
            if (!play->tap(entry)) continue;
            answered([] { return idle(); }, 120);
            still(60);
            leave();
        }
        still(120);
    }();
    const std::string log = testing::internal::GetCapturedStdout();
    std::vector<std::string> missing;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        if (tellsOfAMissingResource(line)) missing.push_back(line);
    }
    if (HasFailure()) {
        // The session's own failures went into the captured log: shown again.
        std::string told;
        std::istringstream again(log);
        for (std::string line; std::getline(again, line);) {
            if (line.find(": info: ") == std::string::npos) told += line + "\n";
        }
        ADD_FAILURE() << "the session stopped:\n" << told;
    }
    std::string all;
    for (const std::string& line : missing) all += line + "\n";
    EXPECT_TRUE(missing.empty()) << missing.size() << " lines of missing resources:\n" << all;
}

}  // namespace
