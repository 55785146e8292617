// Runs a program to its end for tests of command-line behaviour: its
// standard output and error (merged, in the order written), its exit status.
//
//   CommandResult r = runCommand({"python3", "x.py", "--help"}, {{"DISPLAY", nullptr}});
//   EXPECT_EQ(r.status, 0);
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace clitest {

struct CommandResult {
    int status = -1;       // exit status; -1 when it could not run or was killed
    std::string output;    // stdout and stderr together
};

// `env` changes the inherited environment: a null value removes the name.
// A program still running after `timeoutSeconds` is killed.
CommandResult runCommand(const std::vector<std::string>& argv,
                         const std::vector<std::pair<std::string, const char*>>& env = {},
                         int timeoutSeconds = 120);

// The output cut into lines, without their line feeds.
std::vector<std::string> splitLines(const std::string& text);

}  // namespace clitest
