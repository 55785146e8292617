// tools/run.sh, the wrapper `make run` starts the client with: the stand-ins
// of the sample world come up on the ports asked for, a port that is taken
// stops the run with one clear line, and the stand-ins are gone once the
// client exits, however it ends.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/support/cli/CommandRun.h"

namespace {

using clitest::CommandResult;
using clitest::runCommand;

const std::string kRun = std::string(QV_SOURCE_DIR) + "/tools/run.sh";

// A loopback listener, held for the test: on the port given, or on one the
// kernel chooses (port 0 when neither could be had).
class Listener {
public:
    explicit Listener(int port = 0) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(uint16_t(port));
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

// Ports free now (taken and let go again) for stand-ins the run starts a
// moment later. They come from below the range the kernel hands out to
// sockets that ask for any port, which the suite's other stand-ins and every
// outgoing connection on the machine draw from: a port of that range could
// be given to one of them before the run binds it.
std::vector<std::string> freePorts(size_t count) {
    int firstAutomatic = 32768;
    std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> firstAutomatic;
    // Above the ports `make run` uses by default (18701-18703).
    const int low = firstAutomatic > 21000 ? 20000 : 1024;
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> pick(low, firstAutomatic > low + 100 ? firstAutomatic - 1 : low + 100);
    std::set<int> chosen;
    for (int tries = 0; chosen.size() < count && tries < 1000; ++tries) {
        const int port = pick(random);
        if (chosen.count(port) == 0 && Listener(port).port() == port) chosen.insert(port);
    }
    std::vector<std::string> out;
    for (int port : chosen) out.push_back(std::to_string(port));
    return out;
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
    const std::vector<std::string> ports = freePorts(3);
    ASSERT_EQ(ports.size(), 3u);
    for (const char* exitCode : {"0", "3"}) {
        const CommandResult r =
            runCommand({"bash", kRun, "bash", "-c", probe(ports[0], ports[1]) + "; exit " + exitCode},
                       {{"QV_GAME_PORT", ports[0].c_str()},
                        {"QV_ACCOUNT_PORT", ports[1].c_str()},
                        {"QV_DOWNLOAD_PORT", ports[2].c_str()}},
                       60);
        EXPECT_EQ(std::to_string(r.status), exitCode) << "the client's status is the run's: " << r.output;
        EXPECT_NE(r.output.find("both-up"), std::string::npos) << r.output;
        EXPECT_FALSE(portTaken(ports[0])) << "the game server outlived the client";
        EXPECT_FALSE(portTaken(ports[1])) << "the account service outlived the client";
    }
}

TEST(RunScriptTest, APortThatIsTakenStopsTheRunWithOneClearLine) {
    Listener taken;
    const std::string port = std::to_string(taken.port());
    const std::vector<std::string> other = freePorts(1);
    ASSERT_EQ(other.size(), 1u);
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
