// tools/run.sh, the wrapper `make run` starts the client with: the stand-ins
// of the sample world come up on the ports asked for, a port that is taken
// stops the run with one clear line, and the stand-ins are gone once the
// client exits, however it ends.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/support/cli/CommandRun.h"

namespace {

using clitest::CommandResult;
using clitest::runCommand;

const std::string kRun = std::string(QV_SOURCE_DIR) + "/tools/run.sh";

// A loopback listener on a port the kernel chooses, held for the test.
class Listener {
public:
    Listener() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&a), n) != 0 || listen(fd_, 1) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n) != 0) {
            return;
        }
        port_ = ntohs(a.sin_port);
    }
    ~Listener() { close(); }
    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// Two ports free now: taken and let go again.
std::vector<std::string> freePorts() {
    Listener a, b;
    return {std::to_string(a.port()), std::to_string(b.port())};
}

// What the client sees: a shell probing the two ports with bash's /dev/tcp.
std::string probe(const std::string& game, const std::string& account) {
    return "(exec 3<>/dev/tcp/127.0.0.1/" + game + ") && (exec 3<>/dev/tcp/127.0.0.1/" + account +
           ") && echo both-up";
}

bool portTaken(const std::string& port) {
    const CommandResult r = runCommand({"bash", "-c", "(exec 3<>/dev/tcp/127.0.0.1/" + port + ") 2>/dev/null"});
    return r.status == 0;
}

TEST(RunScriptTest, TheStandInsServeTheClientAndStopWhenItExits) {
    const std::vector<std::string> ports = freePorts();
    for (const char* exitCode : {"0", "3"}) {
        const CommandResult r =
            runCommand({"bash", kRun, "bash", "-c", probe(ports[0], ports[1]) + "; exit " + exitCode},
                       {{"QV_GAME_PORT", ports[0].c_str()}, {"QV_ACCOUNT_PORT", ports[1].c_str()}}, 60);
        EXPECT_EQ(std::to_string(r.status), exitCode) << "the client's status is the run's: " << r.output;
        EXPECT_NE(r.output.find("both-up"), std::string::npos) << r.output;
        EXPECT_FALSE(portTaken(ports[0])) << "the game server outlived the client";
        EXPECT_FALSE(portTaken(ports[1])) << "the account service outlived the client";
    }
}

TEST(RunScriptTest, APortThatIsTakenStopsTheRunWithOneClearLine) {
    Listener taken;
    const std::string port = std::to_string(taken.port());
    const std::vector<std::string> other = freePorts();
    for (const char* variable : {"QV_GAME_PORT", "QV_ACCOUNT_PORT"}) {
        const std::string otherVariable = std::string(variable) == "QV_GAME_PORT" ? "QV_ACCOUNT_PORT" : "QV_GAME_PORT";
        const CommandResult r = runCommand({"bash", kRun, "echo", "client-ran"},
                                           {{variable, port.c_str()}, {otherVariable, other[0].c_str()}}, 60);
        EXPECT_EQ(r.status, 1) << r.output;
        EXPECT_EQ(r.output.find("client-ran"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("port " + port), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("in use"), std::string::npos) << r.output;
        EXPECT_FALSE(portTaken(other[0])) << "the stand-in that did start was left running";
    }
}

}  // namespace
