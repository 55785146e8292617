// A windowed client must end when its X display goes away, and on SIGTERM,
// even when its clean-up at exit gets stuck. Each case runs the window shell
// in a child process (this binary run again on a disabled test) on a private
// Xvfb, and the child's exit hangs on purpose after the shell's own exit
// handlers, as a library's clean-up blocked on a dead display would.
// Skipped when Xvfb is not installed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/SGDirector.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/platform/linux/SGDesktopShell.h"

extern char** environ;

namespace {

const char* const kChildDir = "QV_DISPLAY_LOSS_CHILD_DIR";

void hangForever() {
    for (;;) pause();
}

bool launchEmptyScene(const sg2d::SGDesktopOptions&) {
    sg2d::SGDirector::sharedDirector()->runWithScene(sg2d::SGScene::create());
    // The parent waits for this line before it pulls the display away.
    std::fputs("WINDOW-UP\n", stdout);
    std::fflush(stdout);
    return true;
}

bool haveXvfb() {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        const size_t end = dirs.find(':', start);
        const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!dir.empty() && access((dir + "/Xvfb").c_str(), X_OK) == 0) return true;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return false;
}

// Reads one line from fd within the time given; empty on timeout or EOF.
std::string readLine(int fd, int timeoutMs) {
    std::string line;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < until) {
        pollfd p{fd, POLLIN, 0};
        const int left = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count());
        if (poll(&p, 1, left > 0 ? left : 0) <= 0) continue;
        char c;
        if (read(fd, &c, 1) != 1) break;
        if (c == '\n') return line;
        line += c;
    }
    return std::string();
}

pid_t spawnWithStdout(const std::vector<std::string>& args, const std::vector<std::string>& env, int* readFd) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    *readFd = fds[0];
    return pid;
}

// The child's exit status within the time given, else -1 (and it is killed).
int waitFor(pid_t pid, int timeoutMs) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        if (waitpid(pid, &status, WNOHANG) == pid) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

struct Ending {
    const char* name;
    bool killDisplay;  // else SIGTERM to the client
};

void PrintTo(const Ending& e, std::ostream* os) {
    *os << e.name;
}

class DisplayLossTest : public testing::TestWithParam<Ending> {};

TEST_P(DisplayLossTest, TheWindowedClientEndsWithinItsQuitDeadline) {
    if (!haveXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    char tmpl[] = "/tmp/sg2d-displayloss-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl;

    // -displayfd: the server picks a free display number and tells it.
    int xfd = -1;
    const pid_t xvfb = spawnWithStdout({"Xvfb", "-displayfd", "1", "-screen", "0", "320x240x24", "-nolisten", "tcp"},
                                       {"PATH=/usr/bin:/bin"}, &xfd);
    ASSERT_GT(xvfb, 0);
    const std::string display = readLine(xfd, 10000);
    close(xfd);
    if (display.empty()) {
        waitFor(xvfb, 0);
        FAIL() << "Xvfb did not start";
    }

    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::strncmp(*e, "DISPLAY=", 8) != 0 && std::strncmp(*e, "WAYLAND_DISPLAY=", 16) != 0) env.push_back(*e);
    }
    env.push_back("DISPLAY=:" + display);
    env.push_back(std::string(kChildDir) + "=" + dir);
    env.push_back("SDL_VIDEODRIVER=x11");
    int cfd = -1;
    const pid_t child = spawnWithStdout({"/proc/self/exe", "--gtest_also_run_disabled_tests",
                                         "--gtest_filter=DisplayLossChild.DISABLED_RunsTheShellInAWindow"},
                                        env, &cfd);
    ASSERT_GT(child, 0);
    std::string line;
    do {
        line = readLine(cfd, 20000);
    } while (!line.empty() && line != "WINDOW-UP");
    const bool up = line == "WINDOW-UP";

    if (GetParam().killDisplay || !up) {
        kill(xvfb, SIGTERM);
    } else {
        kill(child, SIGTERM);
    }
    // The quit deadline is 10 s; a stuck child would stay for good.
    const int status = waitFor(child, 20000);
    close(cfd);
    kill(xvfb, SIGTERM);
    waitFor(xvfb, 5000);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);

    ASSERT_TRUE(up) << "the child's window never came up";
    ASSERT_NE(status, -1) << "the client was still running 20 s after " << GetParam().name;
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_NE(WEXITSTATUS(status), 0);
}

INSTANTIATE_TEST_SUITE_P(Endings, DisplayLossTest,
                         testing::Values(Ending{"the display went away", true}, Ending{"SIGTERM", false}),
                         [](const testing::TestParamInfo<Ending>& info) {
                             return std::string(info.param.killDisplay ? "DisplayGone" : "Sigterm");
                         });

// Run only as the child of the test above.
TEST(DisplayLossChild, DISABLED_RunsTheShellInAWindow) {
    const char* dir = std::getenv(kChildDir);
    if (dir == nullptr) GTEST_SKIP() << "only run as the child of DisplayLossTest";
    // Registered before the shell's own, so it runs after them at exit.
    std::atexit(hangForever);
    sg2d::SGDesktopOptions o;
    o.width = 160;
    o.height = 120;
    o.resDir = dir;
    o.saveDir = std::string(dir) + "/save";
    sg2d::SGDesktopShell::run(o, &launchEmptyScene);
}

}  // namespace
