// The stand-in game server's own command line: help, and a script it cannot
// run refused at once with one line, before any port is opened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cli/CommandRun.h"

namespace {

using clitest::CommandResult;
using clitest::runCommand;

// Both the help test and the refusal cases start the server through here. The arguments go after
// the script's path, so Python hands them to the script instead of reading them as its own
// options.
CommandResult server(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {"python3", std::string(QV_STANDIN_DIR) + "/game_server.py"};
    argv.insert(argv.end(), args.begin(), args.end());
    return runCommand(argv, {}, 30);
}

TEST(GameServerCommandLineTest, HelpDescribesTheOptionsAndExitsZero) {
    const CommandResult r = server({"--help"});
    EXPECT_EQ(r.status, 0) << r.output;
    // READY is expected here as part of the help text; in the refusal cases below the same word
    // must not appear.
    for (const char* text : {"--script JSON", "--script-file FILE", "--port N", "READY", "Actions"}) {
        EXPECT_NE(r.output.find(text), std::string::npos) << text;
    }
    EXPECT_EQ(r.output.find("Traceback"), std::string::npos);
}

struct BadScript {
    std::vector<std::string> args;
    // A piece of the message that ties it to this case's mistake, such as the unknown action
    // "explode", so a general complaint does not pass.
    const char* says;
};

class GameServerBadScriptTest : public ::testing::TestWithParam<BadScript> {};

TEST_P(GameServerBadScriptTest, IsOneClearLineAndExitTwo) {
    const CommandResult r = server(GetParam().args);
    // An uncaught Python exception would exit with 1, so 2 tells a deliberate refusal from a
    // crash.
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_EQ(r.output.find("Traceback"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("READY"), std::string::npos) << r.output;
    // Searching backwards from position 0 can match only at the very start, so nothing may be
    // printed before the prefix.
    EXPECT_EQ(r.output.rfind("game_server: ", 0), 0u) << r.output;
    EXPECT_NE(r.output.find(GetParam().says), std::string::npos) << r.output;
}

// Tests are named by position, from Case0: port 70000, above the 65535 limit, is Case13. A case
// added in the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameServerBadScriptTest,
    ::testing::Values(
        BadScript{{"--script", "{\"replies\": "}, "not JSON"},
        BadScript{{"--script", "[1, 2]"}, "JSON object"},
        BadScript{{"--script", "{\"on_connect\": {\"do\": \"close\"}}"}, "on_connect"},
        BadScript{{"--script", "{\"replies\": {\"0x2002\": [{\"do\": \"explode\"}]}}"}, "explode"},
        BadScript{{"--script", "{\"replies\": {\"login\": []}}"}, "login"},
        BadScript{{"--script", "{\"default\": [{\"body\": \"zz\"}]}"}, "default[0]"},
        BadScript{{"--script", "{\"default\": [{\"body\": [{\"u9\": 1}]}]}"}, "u9"},
        BadScript{{"--script", "{\"default\": [{\"type\": \"0xzz\"}]}"}, "type"},
        BadScript{{"--script", "{\"accounts\": {\"table\": {\"sample1\": 5}}}"}, "sample1"},
        BadScript{{"--script", "{\"accounts\": {\"table\": {\"a\": {\"replies\": {\"0x2002\": [{\"do\": \"x\"}]}}}}}"},
                  "accounts a"},
        BadScript{{"--script-file", "/nonexistent/script.json"}, "/nonexistent/script.json"},
        BadScript{{"--script"}, "needs a value"},
        BadScript{{"--bogus", "1"}, "--bogus"},
        BadScript{{"--port", "70000"}, "bad port"},
        BadScript{{"--port"}, "needs a value"}),
    [](const ::testing::TestParamInfo<BadScript>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
