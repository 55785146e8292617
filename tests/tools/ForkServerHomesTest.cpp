// The test binaries' fork server (support/main/TestMain.cpp), as the CI
// tree's ctest fixtures start and stop it: a start, a test run through it
// and the stop leave no private home behind in the TMPDIR they were given.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/home/TestHome.h"
#include "tests/support/cli/CommandRun.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string selfExe() {
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

std::vector<std::string> namesIn(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) names.push_back(e.path().filename().string());
    return names;
}

int connectTo(const std::string& path) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (path.size() >= sizeof addr.sun_path) return -1;
    std::strcpy(addr.sun_path, path.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    // A server that never answers fails the test instead of holding it.
    timeval limit{60, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    return fd;
}

// Asks the server to stop and waits until it has (its end closes the
// connection). False when no server answered at `path`.
bool stopServer(const std::string& path) {
    const int fd = connectTo(path);
    if (fd < 0) return false;
    [[maybe_unused]] const ssize_t sent = ::send(fd, "stop", 4, MSG_NOSIGNAL);
    char b;
    while (::recv(fd, &b, 1, 0) > 0) {
    }
    ::close(fd);
    return true;
}

// Runs `argv` through the server as its client does; the answer ("exit N",
// "signal N"), empty when none came.
std::string runThrough(const std::string& path, const std::vector<std::string>& argv,
                       const std::vector<std::string>& env) {
    const int fd = connectTo(path);
    if (fd < 0) return "";
    std::string request("run\0", 4);
    request += fs::current_path().string() + '\0' + std::to_string(argv.size()) + '\0';
    for (const std::string& a : argv) request += a + '\0';
    for (const std::string& e : env) request += e + '\0';
    const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    const int fds[3] = {null, null, null};
    iovec io{request.data(), request.size()};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof fds)] = {};
    msghdr msg{};
    msg.msg_iov = &io;
    msg.msg_iovlen = 1;
    msg.msg_control = control;
    msg.msg_controllen = sizeof control;
    cmsghdr* c = CMSG_FIRSTHDR(&msg);
    c->cmsg_level = SOL_SOCKET;
    c->cmsg_type = SCM_RIGHTS;
    c->cmsg_len = CMSG_LEN(sizeof fds);
    std::memcpy(CMSG_DATA(c), fds, sizeof fds);
    std::string answer;
    if (::sendmsg(fd, &msg, MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        char buf[64];
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);  // "started"
        if (n > 0) n = ::recv(fd, buf, sizeof buf, 0);
        if (n > 0) answer.assign(buf, static_cast<size_t>(n));
    }
    ::close(null);
    ::close(fd);
    return answer;
}

class ForkServerHomesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = qvtest::testHome() + "/fs-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        tmp_ = pattern;
        socket_ = tmp_ + "/s";
        exe_ = selfExe();
        ASSERT_FALSE(exe_.empty());
    }
    void TearDown() override {
        if (started_) stopServer(socket_);
        std::error_code ec;
        fs::remove_all(tmp_, ec);
    }

    std::string tmp_;
    std::string socket_;
    std::string exe_;
    bool started_ = false;
};

TEST_F(ForkServerHomesTest, AStartATestAndTheStopLeaveNoHomeInTheirTmpdir) {
    // Given a TMPDIR of its own, the binary makes its private home there as
    // it loads, as under ctest (where TMPDIR is /tmp).
    const clitest::CommandResult start =
        clitest::runCommand({exe_, "--qv-fork-server=" + socket_}, {{"TMPDIR", tmp_.c_str()}}, 60);
    ASSERT_EQ(start.status, 0) << start.output;
    started_ = true;
    EXPECT_EQ(namesIn(tmp_), std::vector<std::string>{"s"}) << "the started server keeps no home of its own";

    // The client hands over its whole environment.
    std::vector<std::string> env{"TMPDIR=" + tmp_};
    for (char** e = environ; *e != nullptr; ++e)
        if (std::strncmp(*e, "TMPDIR=", 7) != 0) env.emplace_back(*e);
    const std::string answer = runThrough(socket_, {exe_, "--gtest_filter=NoSuchSuite.*"}, env);
    EXPECT_EQ(answer, "exit 0") << "no test matched: the forked process ends as a fresh one would";
    EXPECT_EQ(namesIn(tmp_), std::vector<std::string>{"s"}) << "the test's home goes before its answer";

    ASSERT_TRUE(stopServer(socket_));
    started_ = false;
    EXPECT_TRUE(namesIn(tmp_).empty()) << "the stopped server leaves neither its socket nor a home";
}

}  // namespace
