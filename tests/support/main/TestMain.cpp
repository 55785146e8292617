// The test binaries' main (in place of GoogleTest's, which the linker then
// leaves out). Started as `<binary> --qv-fork-server=<socket>` (a ctest
// fixture, tests/CMakeLists.txt) it becomes a fork server: the binary loaded
// and its tests registered once, each test process a fork of it. A start of
// a sanitized test binary costs about a fifth of a CPU second and a quarter
// of a second's wall, more than most of its suites; a fork costs a few ms.
//
// ctest still runs one process per test: the client (ForkClient.c) hands
// this server its command line, environment, working directory and its
// standard descriptors, and takes the child's exit status as its own. Each
// request gets a session process, which forks the test process, waits for
// it and answers; should the client go (ctest's timeout), the session ends
// the test's process group. The server runs no test itself, so each child
// starts from the same state as a fresh process (its own private home,
// support/home/TestHome.cpp), and at its exit runs what a test process runs
// (the leak check, the run-delay log).
#include "support/home/TestHome.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kServeFlag = "--qv-fork-server=";
// A server nobody asked for this long leaves (a test run cut short never
// sent its stop); a client that finds none starts the binary itself. ctest
// starts the fixture at the run's start, and a binary's tests may come
// near its end: an hour outlasts a loaded run.
constexpr int kIdleMs = 60 * 60 * 1000;
constexpr size_t kMaxRequest = 1 << 20;

void say(const char* what) {
    std::fprintf(stderr, "ForkServer: %s (%s)\n", what, std::strerror(errno));
}

int threadCount() {
    DIR* d = ::opendir("/proc/self/task");
    if (d == nullptr) return -1;
    int n = 0;
    while (const dirent* e = ::readdir(d))
        if (e->d_name[0] != '.') ++n;
    ::closedir(d);
    return n;
}

// What the binary's static initialisers did to the environment (a test
// fixture that points the sound library at a wave file, say): done again
// on each test's own environment, as a fresh start of it would do. HOME,
// XDG_DATA_HOME and TMPDIR are the private home's, made again for each test.
struct EnvEdit {
    std::string name;
    std::string value;
    bool unset = false;
};
std::vector<EnvEdit>& envEdits() {
    static std::vector<EnvEdit> s_edits;
    return s_edits;
}

void noteEnvEdits() {
    std::vector<std::string> initial;
    if (FILE* f = std::fopen("/proc/self/environ", "rb")) {
        std::string entry;
        for (int c; (c = std::fgetc(f)) != EOF;) {
            if (c != '\0') {
                entry.push_back(static_cast<char>(c));
                continue;
            }
            initial.push_back(entry);
            entry.clear();
        }
        std::fclose(f);
    }
    auto nameOf = [](const std::string& e) { return e.substr(0, e.find('=')); };
    auto ours = [](const std::string& n) { return n == "HOME" || n == "XDG_DATA_HOME" || n == "TMPDIR"; };
    std::vector<std::string> now;
    for (char** e = environ; *e != nullptr; ++e) now.emplace_back(*e);
    for (const std::string& e : now) {
        const std::string n = nameOf(e);
        bool same = false;
        for (const std::string& i : initial) same = same || i == e;
        if (!same && !ours(n)) envEdits().push_back({n, e.substr(n.size() + 1), false});
    }
    for (const std::string& i : initial) {
        const std::string n = nameOf(i);
        if (!ours(n) && std::getenv(n.c_str()) == nullptr) envEdits().push_back({n, "", true});
    }
}

// "run\0<cwd>\0<argc>\0<argv...>\0<environment...>\0" and three descriptors.
struct Request {
    std::vector<char> bytes;
    std::vector<char*> fields;
    int fds[3] = {-1, -1, -1};
};

bool receive(int conn, Request& r) {
    r.bytes.assign(kMaxRequest, '\0');
    iovec io{r.bytes.data(), r.bytes.size() - 1};
    alignas(cmsghdr) char control[CMSG_SPACE(3 * sizeof(int))];
    msghdr msg{};
    msg.msg_iov = &io;
    msg.msg_iovlen = 1;
    msg.msg_control = control;
    msg.msg_controllen = sizeof control;
    const ssize_t n = ::recvmsg(conn, &msg, MSG_CMSG_CLOEXEC);
    if (n <= 0 || (msg.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) != 0) return false;
    for (cmsghdr* c = CMSG_FIRSTHDR(&msg); c != nullptr; c = CMSG_NXTHDR(&msg, c))
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS && c->cmsg_len == CMSG_LEN(3 * sizeof(int)))
            std::memcpy(r.fds, CMSG_DATA(c), sizeof r.fds);
    r.bytes.resize(static_cast<size_t>(n) + 1);
    for (size_t at = 0; at < static_cast<size_t>(n);) {
        r.fields.push_back(r.bytes.data() + at);
        at += std::strlen(r.bytes.data() + at) + 1;
    }
    return !r.fields.empty();
}

// The test process: the client's descriptors, place and environment, then
// GoogleTest as a fresh start would run it. Never returns.
[[noreturn]] void runTest(Request& r, size_t argc, const std::string& home) {
    ::setpgid(0, 0);
    for (int i = 0; i < 3; ++i) ::dup2(r.fds[i], i);
    for (int fd : r.fds)
        if (fd > 2) ::close(fd);
    if (::chdir(r.fields[1]) != 0) {
        say("no such working directory");
        std::_Exit(1);
    }
    ::clearenv();
    for (size_t i = 3 + argc; i < r.fields.size(); ++i) ::putenv(r.fields[i]);
    for (const EnvEdit& e : envEdits()) {
        if (e.unset)
            ::unsetenv(e.name.c_str());
        else
            ::setenv(e.name.c_str(), e.value.c_str(), 1);
    }
    if (home.empty())
        qvtest::startFreshHome();
    else
        qvtest::enterHome(home);
    std::vector<char*> argv(r.fields.begin() + 3, r.fields.begin() + 3 + static_cast<long>(argc));
    argv.push_back(nullptr);
    int n = static_cast<int>(argc);
    ::testing::InitGoogleTest(&n, argv.data());
    std::exit(RUN_ALL_TESTS());
}

// A session: forks the test, answers its status, or ends it when the client
// is gone. Never returns (and runs none of the server's exit handlers).
[[noreturn]] void session(int conn, const sigset_t& old) {
    Request r;
    if (!receive(conn, r) || r.fields.size() < 3 || std::strcmp(r.fields[0], "run") != 0) std::_Exit(1);
    const size_t argc = std::strtoul(r.fields[2], nullptr, 10);
    if (argc < 1 || 3 + argc > r.fields.size()) std::_Exit(1);
    // The test's home is the session's to remove, however the test ends
    // (a time-out's kill runs none of its exit handlers).
    const char* tmp = nullptr;
    for (size_t i = 3 + argc; i < r.fields.size(); ++i)
        if (std::strncmp(r.fields[i], "TMPDIR=", 7) == 0) tmp = r.fields[i] + 7;
    const std::string home = qvtest::makeHomeFor(tmp);
    const pid_t child = ::fork();
    if (child < 0) {
        qvtest::removeHome(home);
        std::_Exit(1);
    }
    if (child == 0) {
        ::close(conn);
        ::signal(SIGCHLD, SIG_DFL);
        ::sigprocmask(SIG_SETMASK, &old, nullptr);
        runTest(r, argc, home);
    }
    // (set on both sides of the fork, so that the group is there to end)
    ::setpgid(child, child);
    for (int fd : r.fds) ::close(fd);
    [[maybe_unused]] const ssize_t told = ::send(conn, "started", 7, MSG_NOSIGNAL);
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, child, 0));
    pollfd p[2] = {{conn, POLLIN, 0}, {pidfd, POLLIN, 0}};
    for (;;) {
        const int k = ::poll(p, pidfd >= 0 ? 2 : 1, pidfd >= 0 ? -1 : 50);
        if (k < 0 && errno != EINTR) break;
        if (p[0].revents != 0) {
            // The client is gone (ctest ended it): so is its test.
            ::kill(-child, SIGKILL);
            ::kill(child, SIGKILL);
            break;
        }
        int status = 0;
        const pid_t w = ::waitpid(child, &status, WNOHANG);
        if (w == child) {
            // Removed before the answer: the run that ends with it finds
            // nothing of the test left.
            qvtest::removeHome(home);
            char answer[32];
            const int len = WIFSIGNALED(status) ? std::snprintf(answer, sizeof answer, "signal %d", WTERMSIG(status))
                                                : std::snprintf(answer, sizeof answer, "exit %d", WEXITSTATUS(status));
            [[maybe_unused]] const ssize_t sent = ::send(conn, answer, static_cast<size_t>(len), MSG_NOSIGNAL);
            std::_Exit(0);
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    qvtest::removeHome(home);
    std::_Exit(0);
}

// The CPU of every test process this server forked (they are not ctest's
// children): scripts/ci-cost.sh adds QV_FORK_CPU_LOG's lines to the suite.
void logCpu(const char* self) {
    const char* path = std::getenv("QV_FORK_CPU_LOG");
    if (path == nullptr || path[0] == '\0') return;
    rusage c{}, s{};
    ::getrusage(RUSAGE_CHILDREN, &c);
    ::getrusage(RUSAGE_SELF, &s);
    const double cpu = static_cast<double>(c.ru_utime.tv_sec + c.ru_stime.tv_sec + s.ru_utime.tv_sec + s.ru_stime.tv_sec) +
                       static_cast<double>(c.ru_utime.tv_usec + c.ru_stime.tv_usec + s.ru_utime.tv_usec + s.ru_stime.tv_usec) / 1e6;
    char line[512];
    const int n = std::snprintf(line, sizeof line, "forkserver:%s %.2f\n", self, cpu);
    const int fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    [[maybe_unused]] const ssize_t w = ::write(fd, line, static_cast<size_t>(n));
    ::close(fd);
}

int serve(const char* path, const char* self) {
    if (threadCount() != 1) {
        std::fprintf(stderr, "ForkServer: %d threads before main, not serving (a fork keeps one)\n", threadCount());
        return 0;
    }
    noteEnvEdits();
    // The server runs no test: each one's home is made by its session. The
    // one made as the binary loaded would outlive the start's _Exit below
    // and the daemon, which does not own it.
    qvtest::leaveHome();
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (std::strlen(path) >= sizeof addr.sun_path) {
        std::fprintf(stderr, "ForkServer: socket path too long, not serving: %s\n", path);
        return 0;
    }
    std::strcpy(addr.sun_path, path);
    // One left by an earlier run (of an older build, say) is asked to stop
    // and waited for: its children must not serve this build's tests.
    const int old = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (::connect(old, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
        [[maybe_unused]] const ssize_t sent = ::send(old, "stop", 4, MSG_NOSIGNAL);
        char b;
        while (::recv(old, &b, 1, 0) > 0) {
        }
    }
    ::close(old);
    ::unlink(path);
    const int listener = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::chmod(path, 0600) != 0 || ::listen(listener, 128) != 0) {
        say("cannot listen, not serving");
        return 0;
    }
    // Listening before the start returns: the first test finds it.
    const pid_t daemon = ::fork();
    if (daemon < 0) {
        say("cannot fork, not serving");
        ::unlink(path);
        return 0;
    }
    if (daemon > 0) std::_Exit(0);
    // Detached from ctest, which waits for its output pipes to close.
    ::setsid();
    const int null = ::open("/dev/null", O_RDWR);
    for (int i = 0; i < 3; ++i) ::dup2(null, i);
    if (null > 2) ::close(null);

    sigset_t chld, old_mask;
    sigemptyset(&chld);
    sigaddset(&chld, SIGCHLD);
    ::sigprocmask(SIG_BLOCK, &chld, &old_mask);
    const int sfd = ::signalfd(-1, &chld, SFD_CLOEXEC);
    int sessions = 0;
    bool stopping = false;
    int stopper = -1;
    while (!stopping || sessions > 0) {
        pollfd p[2] = {{sfd, POLLIN, 0}, {stopping ? -1 : listener, POLLIN, 0}};
        const int k = ::poll(p, 2, stopping || sessions > 0 ? -1 : kIdleMs);
        if (k == 0) break;
        if (k < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (p[0].revents != 0) {
            signalfd_siginfo info;
            [[maybe_unused]] const ssize_t n = ::read(sfd, &info, sizeof info);
            int status = 0;
            while (::waitpid(-1, &status, WNOHANG) > 0) --sessions;
        }
        if (!stopping && p[1].revents != 0) {
            const int conn = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (conn < 0) continue;
            // It runs what it is handed: only for a client of this user.
            ucred peer{};
            socklen_t peerSize = sizeof peer;
            if (::getsockopt(conn, SOL_SOCKET, SO_PEERCRED, &peer, &peerSize) != 0 || peer.uid != ::getuid()) {
                ::close(conn);
                continue;
            }
            char head[4];
            if (::recv(conn, head, sizeof head, MSG_PEEK) == 4 && std::memcmp(head, "stop", 4) == 0) {
                stopping = true;
                stopper = conn;
                continue;
            }
            const pid_t s = ::fork();
            if (s == 0) {
                ::close(listener);
                ::close(sfd);
                if (stopper >= 0) ::close(stopper);
                session(conn, old_mask);
            }
            if (s > 0) ++sessions;
            ::close(conn);
        }
    }
    ::unlink(path);
    ::close(listener);
    logCpu(self);
    // The stopper's connection closes as this process ends: the stop returns
    // once every test it served has.
    std::exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strncmp(argv[1], kServeFlag, std::strlen(kServeFlag)) == 0)
        return serve(argv[1] + std::strlen(kServeFlag), argv[0]);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
