// With QV_TEST_DELAY_LOG=<file> (scripts/ci-cost.sh sets it), each test
// process adds to that file, as it exits, how long its main thread was
// ready to run but waited for a core ("<seconds> <command line>", one line,
// appended in one write). The cost script takes that time out of the tests'
// walls: on a shared host it is the other builds' load, not the tests'.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// The kernel's scheduler figures of this process's main thread: the time
// on a core and the time waiting for one, in nanoseconds.
double mainThreadWaitSeconds() {
    std::ifstream in("/proc/self/schedstat");
    unsigned long long onCore = 0, waiting = 0;
    if (!(in >> onCore >> waiting)) return -1;
    return static_cast<double>(waiting) / 1e9;
}

std::string commandLine() {
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (char& c : text)
        if (c == '\0' || c == '\n') c = ' ';
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

void writeDelay() {
    const char* path = std::getenv("QV_TEST_DELAY_LOG");
    if (path == nullptr || path[0] == '\0') return;
    const double waited = mainThreadWaitSeconds();
    if (waited < 0) return;
    char number[32];
    std::snprintf(number, sizeof number, "%.3f ", waited);
    const std::string line = number + commandLine() + "\n";
    const int fd = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    // One write of a short line with O_APPEND: the lines of processes that
    // end together do not mix.
    [[maybe_unused]] const ssize_t n = ::write(fd, line.data(), line.size());
    ::close(fd);
}

[[maybe_unused]] const bool s_installed = [] {
    if (std::getenv("QV_TEST_DELAY_LOG") != nullptr) std::atexit(writeDelay);
    return true;
}();

}  // namespace
