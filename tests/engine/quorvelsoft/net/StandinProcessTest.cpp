// A stand-in server started by a test dies with the test process, however
// that ends: a test stopped by a sanitizer or an abort must not leave it
// holding the test runner's output pipe open.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/net/AccountStandin.h"
#include "tests/support/net/StandinProcess.h"

namespace {

// The fields of /proc/<pid>/stat after the process's name ("S 1234 ..."),
// or "" when there is no such process.
std::string statAfterName(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return "";
    const size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() ? line.substr(close + 2) : "";
}

// Alive: not yet a zombie waiting for whoever inherited it, nor being
// reaped ('X', briefly, where its parent ignores SIGCHLD).
bool running(pid_t pid) {
    const std::string fields = statAfterName(pid);
    return !fields.empty() && fields[0] != 'Z' && fields[0] != 'X';
}

// Whether the process still runs after up to `seconds`.
bool stillRunningAfter(pid_t pid, int seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (running(pid) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return running(pid);
}

// How a test process can stop abnormally: killed outright, or halted the way
// a sanitizer halts, ending the whole process from whichever thread found
// the fault while the main thread still waits in the test.
enum class Halt { kKilled, kSanitizerFromAWorker };

void haltChild(Halt how) {
    if (how == Halt::kKilled) ::raise(SIGKILL);
    std::thread worker([] { ::syscall(SYS_exit_group, 1); });
    worker.join();
    ::_exit(1);
}

TEST(StandinProcessTest, TheStandinDiesWithTheProcessThatStartedIt) {
    for (Halt how : {Halt::kKilled, Halt::kSanitizerFromAWorker}) {
        SCOPED_TRACE(how == Halt::kKilled ? "killed" : "halted from a worker thread");
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            // Never stopped: the child halts the way a failed test does.
            auto* standin = new qvtest::StandinProcess();
            pid_t started = -1;
            if (standin->start("game_server.py", {"--script", "{}"}, false)) started = standin->pid();
            (void)!::write(fds[1], &started, sizeof started);
            haltChild(how);
        }
        ::close(fds[1]);
        pid_t standin = -1;
        const bool told = ::read(fds[0], &standin, sizeof standin) == ssize_t(sizeof standin);
        ::close(fds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(told);
        ASSERT_GT(standin, 0) << "the stand-in did not start";
        const bool outlived = stillRunningAfter(standin, 10);
        if (outlived) ::kill(standin, SIGKILL);
        EXPECT_FALSE(outlived);
    }
}

// Under ctest the stand-ins come from the run's zygote (a fork of one warm
// interpreter), not from a fresh python3: a zygote that stopped answering
// would leave every test passing, only slower.
TEST(StandinProcessTest, UnderCtestTheZygoteForksTheStandin) {
    const char* zygote = std::getenv("QV_STANDIN_ZYGOTE");
    if (zygote == nullptr || *zygote == '\0') GTEST_SKIP() << "not under ctest";
    // A socket path the kernel cannot take leaves the stand-ins to start
    // afresh, by design.
    if (std::strlen(zygote) >= sizeof(sockaddr_un::sun_path)) GTEST_SKIP() << "the zygote's path is too long";
    qvtest::StandinProcess standin;
    ASSERT_TRUE(standin.start("game_server.py", {"--script", "{}"}, false));
    EXPECT_EQ(standin.readyLine().rfind("READY ", 0), 0u) << standin.readyLine();
    const pid_t pid = standin.pid();
    ASSERT_GT(pid, 0);
    const std::string fields = statAfterName(pid);
    ASSERT_FALSE(fields.empty());
    const pid_t parent = pid_t(std::atol(fields.substr(fields.find(' ') + 1).c_str()));
    EXPECT_NE(parent, ::getpid()) << "started afresh, not forked by the zygote at " << zygote;
    // The zygote's child closes its connection while it exits (which is what
    // `stop` waits for); its last moments as a process may come just after.
    standin.stop(SIGTERM);
    EXPECT_FALSE(stillRunningAfter(pid, 3));
}


bool connectRefused(uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool refused = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 && errno == ECONNREFUSED;
    ::close(fd);
    return refused;
}

// A stand-in's listening sockets are let go only as its process ends, in an
// order of the kernel's own: `stop` returns once the process has ended, so
// a test that connects after it meets a closed port, never a reset.
TEST(StandinProcessTest, UnderCtestStopReturnsOnlyOnceTheStandinHasEnded) {
    const char* zygote = std::getenv("QV_STANDIN_ZYGOTE");
    if (zygote == nullptr || *zygote == '\0') GTEST_SKIP() << "not under ctest";
    if (std::strlen(zygote) >= sizeof(sockaddr_un::sun_path)) GTEST_SKIP() << "the zygote's path is too long";
    for (int round = 0; round < 5; ++round) {
        qvtest::StandinProcess standin;
        ASSERT_TRUE(standin.start("game_server.py", {"--script", "{}"}, false));
        const pid_t pid = standin.pid();
        ASSERT_GT(pid, 0);
        standin.stop(SIGTERM);
        EXPECT_FALSE(running(pid)) << "round " << round;
    }
}

// Whether a server of this machine could take the port now (as a server
// beside this test, asking the kernel for any free port, could be given it).
bool anotherServerCouldBind(uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return bound;
}

// A stopped server's port must stay a closed port for the rest of its test:
// the kernel hands freed ports out again within moments, and a client that
// meets another test's server there says something else than that the
// server cannot be reached.
TEST(StandinProcessTest, AStoppedAccountServicesPortRefusesAndGoesToNoOtherServer) {
    qvtest::AccountStandin service;
    ASSERT_TRUE(service.ok());
    const uint16_t port = service.port();
    service.stop();
    EXPECT_TRUE(connectRefused(port));
    EXPECT_FALSE(anotherServerCouldBind(port));
}

}  // namespace
