// The client executable as a user starts it: its help, its refusals, the
// lines it prints, and the pictures a headless run leaves behind.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/base/TestFiles.h"
#include "tests/support/base/TestRegex.h"
#include "tests/support/cli/CommandRun.h"

namespace {

namespace fs = std::filesystem;
using clitest::CommandResult;
using clitest::runCommand;
using clitest::splitLines;

// The values are bare pointers, so the strings behind them must outlive the runCommand call that
// reads them.
typedef std::vector<std::pair<std::string, const char*>> Env;

// A loopback port this process holds without listening on it: a
// connection to it is refused at once.
uint16_t refusingPort() {
    // The static runs its initialiser once, so each caller gets the same port. The socket stays
    // open until the process ends: closing it would give the port back, and another program could
    // then listen there.
    static const uint16_t port = [] {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        // The zeroed address asks for port 0, which lets the system pick a free one; getsockname
        // then tells which one it picked.
        if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) != 0) {
            return uint16_t(0);
        }
        // sin_port is in network byte order, while the proxy text needs the number in host order.
        return ntohs(a.sin_port);
    }();
    return port;
}

// Every HTTP transfer of the client goes through a proxy that refuses it,
// so no run reaches the fixed ports the default configuration names (the
// stand-ins of a `make run` may hold them, or a busy machine refuse late).
const std::string& refusingProxy() {
    // Static because withoutNetwork stores c_str() of it in environments that live as long as the
    // program, such as kNoDisplay.
    static const std::string proxy = "http://127.0.0.1:" + std::to_string(refusingPort());
    return proxy;
}

// Works on its own copy of the list and appends to it, so the caller's display entries stay in
// front. With the two of kNoDisplay the result has nine entries: 2 given, 3 proxies set and 4 set
// to null.
Env withoutNetwork(Env env) {
    for (const char* name : {"http_proxy", "https_proxy", "all_proxy"}) env.push_back({name, refusingProxy().c_str()});
    // An inherited exception list could take the loopback addresses out of the proxy's reach, and
    // an inherited upper-case variant could name a different proxy, so these are given as null.
    for (const char* name : {"no_proxy", "NO_PROXY", "ALL_PROXY", "HTTPS_PROXY"}) env.push_back({name, nullptr});
    return env;
}

// No display unless a test gives one: the suite must not open windows.
const Env kNoDisplay = withoutNetwork({{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}});

// A folder of its own for each test, removed with its contents when the test's scope ends, also
// after a failed ASSERT.
class TempDir {
public:
    TempDir() {
        // mkdtemp writes the folder's real name over the six X characters, so this has to be a
        // writable array and not a pointer to a literal.
        char tmpl[] = "/tmp/quorvel-cli-XXXXXX";
        path_ = mkdtemp(tmpl) ? tmpl : "";
    }
    ~TempDir() {
        // With an error_code, remove_all reports a failure to delete through it instead of
        // throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Runs the client to its end and returns its status and output. An environment passed by the
// caller replaces the default as a whole, so a test that sets DISPLAY wraps its list in
// withoutNetwork again to keep the proxies.
CommandResult client(std::vector<std::string> args, Env env = kNoDisplay) {
    args.insert(args.begin(), QV_CLIENT_EXE);
    return runCommand(args, env);
}

using qvtest::readFile;

// Looks for fragments only, so the help's layout may change, but the placeholders after the
// options, the default log level and the two variables are fixed here.
TEST(ClientHelpTest, NamesEveryFlagAndTheEnvironmentAndExitsZero) {
    const CommandResult r = client({"--help"});
    EXPECT_EQ(r.status, 0) << r.output;
    for (const char* flag : {"--res DIR", "--save DIR", "--size WxH", "--headless", "--frames N",
                             "--screenshot FILE", "--log-level LEVEL", "-v", "--help",
                             "default: info", "DISPLAY", "XDG_DATA_HOME"}) {
        EXPECT_NE(r.output.find(flag), std::string::npos) << flag << " missing from:\n" << r.output;
    }
}

TEST(ClientArgumentsTest, ABadArgumentExitsTwoWithTheUsage) {
    // One case each for an unknown option, a value that is not accepted and an option whose value
    // is absent. The first list spells out its type because the loop deduces the element type from
    // it; the bare inner braces have none.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--bogus"}, {"--log-level", "loud"}, {"--frames"}}) {
        const CommandResult r = client(args);
        EXPECT_EQ(r.status, 2) << args[0] << ": " << r.output;
        EXPECT_NE(r.output.find("usage: quorvel"), std::string::npos) << r.output;
    }
}

// Status 1 stands for a run that could not start, as against 2 for a bad command line.
TEST(ClientResourceTreeTest, AMissingTreeExitsOneNamingThePath) {
    TempDir dir;
    const std::string missing = dir.file("no-such-tree");
    const CommandResult r = client({"--res", missing, "--headless", "--frames", "1"});
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find(missing), std::string::npos) << r.output;
    // The reason is the whole output: no usage text and no follow-up errors.
    EXPECT_EQ(splitLines(r.output).size(), 1u) << r.output;
}

// The folder exists and holds gs.xml, so this run gets past the case above. The message must then
// name both the folder and the pack that is absent from it.
TEST(ClientResourceTreeTest, ATreeWithoutTheFirstScenesFilesExitsOne) {
    TempDir dir;
    fs::create_directories(dir.file("res"));
    std::ofstream(dir.file("res/gs.xml")) << "<gs/>";
    const CommandResult r = client({"--res", dir.file("res"), "--headless", "--frames", "1"});
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find(dir.file("res")), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("quorvel.pak"), std::string::npos) << r.output;
}

// The shell moves to / before it starts the client, so each path it passes on has to be absolute:
// those of TempDir begin with /tmp, and QV_CLIENT_EXE must be absolute too. exec puts the client
// in the shell's place, so the status is the client's own.
TEST(ClientResourceTreeTest, WithoutResTheProjectsTreeIsFoundFromAnyFolder) {
    TempDir dir;
    const std::string shot = dir.file("shot.png");
    // Run from a folder that has no res/ of its own.
    const CommandResult r = runCommand(
        {"sh", "-c", std::string("cd / && exec '") + QV_CLIENT_EXE + "' --headless --frames 2 --size 200x120 --save '" +
                         dir.file("save") + "' --screenshot '" + shot + "'"},
        kNoDisplay);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(fs::exists(shot)) << r.output;
}

TEST(ClientResourceTreeTest, OnTheProjectsTreeTheFirstSceneIsTheUpdateScene) {
    TempDir dir;
    const CommandResult r = client({"--headless", "--frames", "3", "--size", "320x200", "--save",
                                    dir.file("save")});
    // Fatal, because a run that broke off early would also lack the messages searched for below.
    ASSERT_EQ(r.status, 0) << r.output;
    // The packs come from the download service, not from the tree at start.
    EXPECT_EQ(r.output.find("quorvel.pak] ("), std::string::npos) << r.output;
    // The scene is recognised by the absence of these three complaints, so the texts here have to
    // follow the client's wording.
    EXPECT_EQ(r.output.find("no update scene registered"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("no first scene"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("no layout"), std::string::npos) << r.output;
}

// Covers both ways a run ends, by its frame count and by a signal, each with a save folder of its
// own so that the second check cannot find the first run's file.
TEST(ClientShutdownTest, TheSettingsAreSavedWhenTheFramesEndAndOnCtrlC) {
    TempDir dir;
    const CommandResult r = client({"--headless", "--frames", "3", "--size", "320x200", "--save", dir.file("a")});
    ASSERT_EQ(r.status, 0) << r.output;
    // Fixes the size of the settings file: a change to what is stored in it changes this number as
    // well.
    EXPECT_EQ(fs::file_size(dir.file("a/gameset.dat")), 17u) << r.output;

    // An endless run stopped by SIGINT, as Ctrl+C stops it.
    const std::string save = dir.file("b");
    const std::string proxy = refusingProxy();
    // Started by hand because the signal needs the process id while the client is still running,
    // and runCommand returns only with the finished result.
    const pid_t child = fork();
    if (child == 0) {
        // Both output streams go to /dev/null, which keeps the client's lines out of the test's
        // own output.
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        // The same settings as kNoDisplay, made in the child itself, since execl passes on the
        // calling process's environment.
        for (const char* name : {"http_proxy", "https_proxy", "all_proxy"}) setenv(name, proxy.c_str(), 1);
        for (const char* name : {"no_proxy", "NO_PROXY", "ALL_PROXY", "HTTPS_PROXY"}) unsetenv(name);
        execl(QV_CLIENT_EXE, QV_CLIENT_EXE, "--headless", "--size", "320x200", "--save", save.c_str(),
              static_cast<char*>(nullptr));
        // Reached only if execl failed. _exit skips the exit handlers and buffered output the
        // child copied from the test process, which would otherwise run or print twice.
        _exit(127);
    }
    ASSERT_GT(child, 0);
    // The device id is written at launch: the frame loop runs from then on.
    for (int i = 0; i < 600 && !fs::exists(save + "/install-id"); ++i) usleep(50 * 1000);
    // The id file shows only that the launch got that far; the further 300 ms let the loop get
    // under way before the signal. The wait above gives up after 600 x 50 ms = 30 s.
    usleep(300 * 1000);
    kill(child, SIGINT);
    int status = 0;
    // waitpid gives 0 while the child runs. The call that finds it ended also collects it and
    // fills in status.
    for (int i = 0; i < 600 && waitpid(child, &status, WNOHANG) == 0; ++i) usleep(50 * 1000);
    // If the loop above collected the child, this call returns -1 and leaves status alone. A 0
    // means that the client is still running after 30 s; it is then killed and collected, so that
    // no process outlives the test.
    if (waitpid(child, &status, WNOHANG) == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        FAIL() << "the client did not end on SIGINT";
    }
    // True only if the client ended through its own exit. Death by the signal's default action
    // would not count, and would leave no settings either.
    EXPECT_TRUE(WIFEXITED(status)) << status;
    EXPECT_TRUE(fs::exists(save + "/gameset.dat"));
}

TEST(ClientLogTest, AShortHeadlessRunPrintsFewLinesEachNamingItsModule) {
    TempDir dir;
    const CommandResult r = client({"--headless", "--frames", "3", "--size", "320x200", "--save",
                                    dir.file("save"), "--screenshot", dir.file("s.png")});
    ASSERT_EQ(r.status, 0) << r.output;
    const std::vector<std::string> lines = splitLines(r.output);
    EXPECT_LE(lines.size(), 15u) << r.output;
    // A line opens with a C++ style name, with optional :: parts and (), or with sg2d and one
    // word, then a colon or a space. "Foo::bar(): text" and "sg2d audio: text" match, while "12
    // files" does not.
    const qvtest::Regex prefix("^([A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_~][A-Za-z0-9_]*)*(\\(\\))?|sg2d [A-Za-z0-9_]+)[: ].*");
    for (const std::string& line : lines) {
        EXPECT_FALSE(line.empty()) << "blank line in:\n" << r.output;
        EXPECT_TRUE(prefix.matches(line)) << line;
        // rfind with position 0 tests only the start of the line, so this refuses a doubled prefix
        // there and nothing further in.
        EXPECT_NE(line.rfind("sg2d: sg2d", 0), 0u) << line;
        EXPECT_EQ(line.find("GL_OES_"), std::string::npos) << "extension dump at info: " << line;
    }
}

// The counterpart of the test above: the extension names that must be absent at the default level
// have to appear with -v.
TEST(ClientLogTest, VerboseShowsTheExtensionListAndLogLevelErrorIsQuiet) {
    TempDir dir;
    const CommandResult v = client({"-v", "--headless", "--frames", "1", "--size", "64x64", "--save",
                                    dir.file("save")});
    ASSERT_EQ(v.status, 0) << v.output;
    EXPECT_NE(v.output.find("GL_OES_"), std::string::npos) << v.output;
    EXPECT_NE(v.output.find("debug: "), std::string::npos) << v.output;

    const CommandResult q = client({"--log-level", "error", "--headless", "--frames", "1", "--size",
                                    "64x64", "--save", dir.file("save")});
    ASSERT_EQ(q.status, 0) << q.output;
    // Whatever a normal run reports has to be logged below the error level, or it shows up here.
    EXPECT_EQ(q.output, "") << q.output;
}

// Both runs use the same save folder, so the second starts with the files the first one left. The
// picture must not depend on them, nor on the time of day or the speed of the machine.
TEST(ClientHeadlessTest, TwoRunsOfNinetyFramesWriteTheSamePngBytes) {
    TempDir dir;
    std::string shots[2];
    for (int i = 0; i < 2; ++i) {
        shots[i] = dir.file("run" + std::to_string(i) + ".png");
        const CommandResult r = client({"--headless", "--frames", "90", "--size", "400x240", "--save",
                                        dir.file("save"), "--screenshot", shots[i]});
        ASSERT_EQ(r.status, 0) << r.output;
    }
    const std::string a = readFile(shots[0]);
    const std::string b = readFile(shots[1]);
    // Two empty files would compare equal, so the size is checked first.
    ASSERT_GT(a.size(), 100u);
    // Compared inside EXPECT_TRUE so that a failure does not print the raw PNG bytes.
    EXPECT_TRUE(a == b) << "the two screenshots differ";
}

// A loopback listener that takes each connection, keeps it silent for a
// while, then closes it: a server that answers late, with nothing.
class LateCloser {
public:
    // If the socket cannot be set up, port() stays 0 and no thread starts; the test checks for
    // that before it uses the object.
    explicit LateCloser(int delayMs) : delayMs_(delayMs) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd_, 8) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n) != 0) {
            return;
        }
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] {
            while (!stop_) {
                pollfd p{fd_, POLLIN, 0};
                // Waits at most 50 ms at a time so that the loop sees stop_ soon. A plain accept
                // would block until the next connection and hold up the join in the destructor.
                if (poll(&p, 1, 50) <= 0) continue;
                const int c = accept(fd_, nullptr, nullptr);
                if (c < 0) continue;
                // The delay is cut into 50 ms sleeps for the same reason; 1500 ms make 30 of them.
                // Connections are taken one after another, so a second one that is already queued
                // gets its own full delay after the first.
                for (int waited = 0; waited < delayMs_ && !stop_; waited += 50) usleep(50 * 1000);
                close(c);
            }
        });
    }
    ~LateCloser() {
        // The thread has to be finished before the descriptor is closed, since it still polls it;
        // after a failed set-up there is no thread to join.
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (fd_ >= 0) close(fd_);
    }
    uint16_t port() const { return port_; }

private:
    int delayMs_;
    int fd_ = -1;
    uint16_t port_ = 0;
    // Written by the test's thread and read by the worker, hence atomic.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The frames depend on the flags alone: a service that refuses at once and
// one that keeps the client waiting for seconds before it gives nothing
// draw the same 90th frame.
TEST(ClientHeadlessTest, AServerThatAnswersLateDrawsTheSameFrames) {
    TempDir dir;
    LateCloser late(1500);
    ASSERT_NE(late.port(), 0);
    const std::string lateProxy = "http://127.0.0.1:" + std::to_string(late.port());
    // Built without withoutNetwork, which would put in the refusing proxy. The values point into
    // lateProxy, which therefore has to live until both runs are over.
    Env slow = {{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}};
    for (const char* name : {"http_proxy", "https_proxy", "all_proxy"}) slow.push_back({name, lateProxy.c_str()});
    for (const char* name : {"no_proxy", "NO_PROXY", "ALL_PROXY", "HTTPS_PROXY"}) slow.push_back({name, nullptr});
    std::string shots[2];
    for (int i = 0; i < 2; ++i) {
        shots[i] = dir.file("run" + std::to_string(i) + ".png");
        // Run 0 gets the refusing proxy and run 1 the late one. Each has its own save folder, so
        // the network is the only thing that differs between them.
        const CommandResult r = client({"--headless", "--frames", "90", "--size", "400x240", "--save",
                                        dir.file("save" + std::to_string(i)), "--screenshot", shots[i]},
                                       i == 0 ? kNoDisplay : slow);
        ASSERT_EQ(r.status, 0) << r.output;
        // The answer, late or not, reached the game within the frames.
        EXPECT_NE(r.output.find("transfer failed"), std::string::npos) << r.output;
    }
    const std::string a = readFile(shots[0]);
    ASSERT_GT(a.size(), 100u);
    EXPECT_TRUE(a == readFile(shots[1])) << "a late answer moved what the frames show";
}

// Leaves out --headless, so the client needs a window. The first message must also point to
// --headless as the way to run without a display.
TEST(ClientDisplayTest, NoDisplayOrAnUnopenableOneExitsOneWithItsReason) {
    TempDir dir;
    const CommandResult none = client({"--frames", "1", "--save", dir.file("save")});
    EXPECT_EQ(none.status, 1) << none.output;
    EXPECT_NE(none.output.find("no display"), std::string::npos) << none.output;
    EXPECT_NE(none.output.find("--headless"), std::string::npos) << none.output;

    // A display nobody serves, as a stale DISPLAY leaves behind.
    const CommandResult stale = client({"--frames", "1", "--save", dir.file("save")},
                                       withoutNetwork({{"DISPLAY", ":7391"}, {"WAYLAND_DISPLAY", nullptr}}));
    EXPECT_EQ(stale.status, 1) << stale.output;
    EXPECT_NE(stale.output.find(":7391"), std::string::npos) << stale.output;
    // One line in all, so the failed connection may not be reported a second time by another
    // layer.
    EXPECT_EQ(splitLines(stale.output).size(), 1u) << stale.output;

    // With --headless the same environment draws off-screen.
    const CommandResult headless = client({"--headless", "--frames", "1", "--size", "64x64", "--save",
                                           dir.file("save")},
                                          withoutNetwork({{"DISPLAY", ":7391"}, {"WAYLAND_DISPLAY", nullptr}}));
    // Shows that a headless run does not need the display that DISPLAY names.
    EXPECT_EQ(headless.status, 0) << headless.output;
}

}  // namespace
