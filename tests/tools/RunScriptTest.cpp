// tools/run.sh, the wrapper `make run` starts the client with: the stand-ins
// of the sample world come up on the ports asked for, a port that is taken
// stops the run with one clear line, and the stand-ins are gone once the
// client exits, however it ends.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>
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

// The ports `make run` takes by default (game server, account service,
// download service, voice store), and the voice store's old one.
const int kRunDefaultPorts[] = {18701, 18702, 18703, 18704, 8088};

// Ports free now (taken and let go again) for stand-ins the run starts a
// moment later. They come from below the range the kernel hands out to
// sockets that ask for any port, which the suite's other stand-ins and every
// outgoing connection on the machine draw from: a port of that range could
// be given to one of them before the run binds it. `make run`'s own ports are
// never chosen, so that one started later does not collide with the test.
std::vector<std::string> freePorts(size_t count) {
    int firstAutomatic = 32768;
    std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> firstAutomatic;
    const int low = firstAutomatic > 21000 ? 20000 : 1024;
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> pick(low, firstAutomatic > low + 100 ? firstAutomatic - 1 : low + 100);
    std::set<int> chosen(std::begin(kRunDefaultPorts), std::end(kRunDefaultPorts));
    const size_t reserved = chosen.size();
    for (int tries = 0; chosen.size() < reserved + count && tries < 1000; ++tries) {
        const int port = pick(random);
        if (chosen.count(port) == 0 && Listener(port).port() == port) chosen.insert(port);
    }
    std::vector<std::string> out;
    for (int port : chosen) {
        if (std::find(std::begin(kRunDefaultPorts), std::end(kRunDefaultPorts), port) == std::end(kRunDefaultPorts)) {
            out.push_back(std::to_string(port));
        }
    }
    return out;
}

// Every port the run opens, set: the game server's, the account service's,
// the download service's and the voice store's.
// The values point into `ports`, which must outlive the list.
std::vector<std::pair<std::string, const char*>> runPorts(const std::vector<std::string>& ports) {
    static const char* const kVariables[] = {"QV_GAME_PORT", "QV_ACCOUNT_PORT", "QV_DOWNLOAD_PORT", "QV_VOICE_PORT"};
    std::vector<std::pair<std::string, const char*>> env;
    for (size_t i = 0; i < ports.size() && i < 4; ++i) env.emplace_back(kVariables[i], ports[i].c_str());
    return env;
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

// The run on ports of its own, once for a client that ends well and once for
// one that fails: the client reaches the stand-ins, its status is the run's,
// and none outlives it.
void expectTheStandInsServeAndStop() {
    const std::vector<std::string> ports = freePorts(4);
    ASSERT_EQ(ports.size(), 4u);
    for (const char* exitCode : {"0", "3"}) {
        const CommandResult r =
            runCommand({"bash", kRun, "bash", "-c", probe(ports[0], ports[1]) + "; exit " + exitCode}, runPorts(ports), 60);
        EXPECT_EQ(std::to_string(r.status), exitCode) << "the client's status is the run's: " << r.output;
        EXPECT_NE(r.output.find("both-up"), std::string::npos) << r.output;
        for (size_t i = 0; i < ports.size(); ++i) {
            EXPECT_FALSE(portTaken(ports[i])) << "the stand-in on " << runPorts(ports)[i].first << " outlived the client";
        }
    }
}

TEST(RunScriptTest, TheStandInsServeTheClientAndStopWhenItExits) {
    expectTheStandInsServeAndStop();
}

// The suite beside an open `make run`: its ports (and the voice store's old
// one) held, by this test or by whatever holds them already.
TEST(RunScriptTest, TheRunsOfTheTestsPassWhileMakeRunsPortsAreHeld) {
    std::vector<std::unique_ptr<Listener>> held;
    for (int port : kRunDefaultPorts) held.push_back(std::make_unique<Listener>(port));
    for (int port : kRunDefaultPorts) EXPECT_TRUE(portTaken(std::to_string(port))) << port;
    expectTheStandInsServeAndStop();
}

TEST(RunScriptTest, APortThatIsTakenStopsTheRunWithOneClearLine) {
    Listener taken;
    const std::string port = std::to_string(taken.port());
    for (const char* variable : {"QV_GAME_PORT", "QV_ACCOUNT_PORT", "QV_DOWNLOAD_PORT", "QV_VOICE_PORT"}) {
        const std::vector<std::string> ports = freePorts(4);
        ASSERT_EQ(ports.size(), 4u);
        std::vector<std::pair<std::string, const char*>> env = runPorts(ports);
        for (auto& e : env) {
            if (e.first == variable) e.second = port.c_str();
        }
        const CommandResult r = runCommand({"bash", kRun, "echo", "client-ran"}, env, 60);
        EXPECT_EQ(r.status, 1) << variable << ": " << r.output;
        EXPECT_EQ(r.output.find("client-ran"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("port " + port), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("in use"), std::string::npos) << r.output;
        for (const auto& e : env) {
            if (e.first != variable) {
                EXPECT_FALSE(portTaken(e.second)) << "the stand-in that did start was left running";
            }
        }
    }
}

}  // namespace
