// The client's --channel (test support): a bad or missing value stops the
// client before anything starts, with the reason and the usage; a good one
// is taken out before the shell reads the rest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cli/CommandRun.h"

namespace {

using clitest::CommandResult;

CommandResult runClient(std::vector<std::string> args) {
    args.insert(args.begin(), QV_CLIENT_EXE);
    return clitest::runCommand(args, {{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}});
}

TEST(ClientChannelOptionTest, ABadValueExitsTwoWithItsReason) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--channel"}, {"--channel", "819"},
                                                 {"--channel", "819:x"}, {"--channel", "99999:18"},
                                                 {"--channel", "1170:29:bad label"}}) {
        const CommandResult r = runClient(args);
        EXPECT_EQ(r.status, 2) << args.back() << ": " << r.output;
        EXPECT_NE(r.output.find("--channel"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("usage: quorvel"), std::string::npos) << r.output;
    }
}

TEST(ClientChannelOptionTest, AGoodValueLeavesTheRestToTheShell) {
    // The shell sees only --help: it answers and exits 0.
    const CommandResult r = runClient({"--channel", "1170:29:1170_2", "--help"});
    EXPECT_EQ(r.status, 0) << r.output;
    const CommandResult bad = runClient({"--channel", "819:18", "--bogus"});
    EXPECT_EQ(bad.status, 2) << bad.output;
    EXPECT_NE(bad.output.find("unknown option: --bogus"), std::string::npos) << bad.output;
}

}  // namespace
