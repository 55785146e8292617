/*
 * Runs a command to its end and returns its exit status with stdout and stderr merged into one
 * string. The child is spawned with an edited copy of this process's environment and /dev/null as
 * its stdin; its output is read through a pipe until end of file, and only then is it reaped. A
 * separate helper cuts text into lines.
 */
#include "tests/support/cli/CommandRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <map>

extern char** environ;

namespace clitest {

CommandResult runCommand(const std::vector<std::string>& argv,
                         const std::vector<std::pair<std::string, const char*>>& env,
                         int timeoutSeconds) {
    CommandResult result;
    if (argv.empty()) {
        return result;
    }
    std::map<std::string, std::string> vars;
    for (char** e = environ; *e != nullptr; ++e) {
        const char* eq = std::strchr(*e, '=');
        if (eq != nullptr) vars[std::string(*e, static_cast<size_t>(eq - *e))] = eq + 1;
    }
    for (const auto& kv : env) {
        if (kv.second == nullptr) {
            vars.erase(kv.first);
        } else {
            vars[kv.first] = kv.second;
        }
    }
    // envp and argp point into the strings of envText and args, so both vectors must be complete
    // before a pointer is taken and must outlive the spawn.
    std::vector<std::string> envText;
    for (const auto& kv : vars) envText.push_back(kv.first + "=" + kv.second);
    std::vector<char*> envp;
    for (std::string& s : envText) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> args = argv;
    std::vector<char*> argp;
    for (std::string& s : args) argp.push_back(s.data());
    argp.push_back(nullptr);

    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While the parent holds its own write end, read cannot report end of file and the loop below
    // would not finish.
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return result;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    bool killed = false;
    char buf[4096];
    while (true) {
        pollfd p = {out[0], POLLIN, 0};
        // Waking at least every 200 ms lets the deadline be checked while the child is silent.
        const int ready = poll(&p, 1, 200);
        if (ready > 0) {
            const ssize_t n = read(out[0], buf, sizeof(buf));
            if (n <= 0) break;
            result.output.append(buf, static_cast<size_t>(n));
        }
        if (!killed && std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            killed = true;
        }
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed at the deadline or ended by a signal gives -1; one that exits with 3 gives 3.
    result.status = (!killed && WIFEXITED(status)) ? WEXITSTATUS(status) : -1;
    return result;
}

// A final newline adds no empty line, but inner blank lines are kept: "a\n\nb\n" gives "a", "",
// "b".
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace clitest
