#include "tests/support/net/StandinProcess.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

extern char** environ;

namespace qvtest {

bool readLineFrom(int fd, std::string* buffer, std::string* line, int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        size_t nl = buffer->find('\n');
        if (nl != std::string::npos) {
            *line = buffer->substr(0, nl);
            buffer->erase(0, nl + 1);
            return true;
        }
        int left = int(std::chrono::duration_cast<std::chrono::milliseconds>(
                           deadline - std::chrono::steady_clock::now())
                           .count());
        if (left <= 0) {
            return false;
        }
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, left) <= 0) {
            continue;
        }
        char chunk[4096];
        ssize_t n = ::read(fd, chunk, sizeof(chunk));
        if (n <= 0) {
            return false;
        }
        buffer->append(chunk, size_t(n));
    }
}

ScriptFile::ScriptFile(const std::string& json) {
    const char* dir = std::getenv("TMPDIR");
    std::string name = std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/qv-standin-script-XXXXXX";
    int fd = ::mkstemp(&name[0]);
    if (fd < 0) return;
    size_t written = 0;
    while (written < json.size()) {
        ssize_t n = ::write(fd, json.data() + written, json.size() - written);
        if (n <= 0) break;
        written += size_t(n);
    }
    ::close(fd);
    if (written == json.size()) {
        m_path = name;
    } else {
        ::unlink(name.c_str());
    }
}

ScriptFile::~ScriptFile() {
    if (!m_path.empty()) ::unlink(m_path.c_str());
}

bool StandinProcess::start(const std::string& script, const std::vector<std::string>& args, bool pipeStdin,
                           int readyTimeoutMs) {
    stop();
    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    if (::pipe(out) != 0) {
        return false;
    }
    if (pipeStdin && ::pipe(in) != 0) {
        ::close(out[0]);
        ::close(out[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    if (pipeStdin) {
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_addclose(&actions, in[0]);
        posix_spawn_file_actions_addclose(&actions, in[1]);
    }
    std::vector<std::string> words = {"python3", "-S", std::string(QV_STANDIN_DIR) + "/" + script};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) {
        argv.push_back(&w[0]);
    }
    argv.push_back(nullptr);
    // -S: no site packages; the scripts need only the standard library and
    // start faster on a loaded machine.
    // The stand-in dies with this process (tools/standin/lifeline.py): a
    // test that stops abnormally must not leave it holding the runner's
    // output pipe.
    const std::string parent = "QV_STANDIN_PARENT=" + std::to_string(::getpid());
    std::vector<char*> envp;
    for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
        if (std::strncmp(*e, "QV_STANDIN_PARENT=", 18) != 0) envp.push_back(*e);
    }
    envp.push_back(const_cast<char*>(parent.c_str()));
    envp.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, "python3", &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (pipeStdin) {
        ::close(in[0]);
    }
    if (rc != 0) {
        ::close(out[0]);
        if (pipeStdin) {
            ::close(in[1]);
        }
        return false;
    }
    m_pid = pid;
    m_stdout = out[0];
    m_stdin = pipeStdin ? in[1] : -1;
    std::string buffer;
    return readLineFrom(m_stdout, &buffer, &m_ready, readyTimeoutMs);
}

void StandinProcess::stop(int signal) {
    if (m_stdin >= 0) {
        ::close(m_stdin);
        m_stdin = -1;
    }
    if (m_pid > 0) {
        if (signal != 0) {
            ::kill(m_pid, signal);
        }
        int status = 0;
        bool gone = false;
        for (int i = 0; i < 300 && !gone; ++i) {
            gone = ::waitpid(m_pid, &status, WNOHANG) == m_pid;
            if (!gone) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        if (!gone) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, &status, 0);
        }
        m_pid = -1;
    }
    if (m_stdout >= 0) {
        ::close(m_stdout);
        m_stdout = -1;
    }
    m_ready.clear();
}

}  // namespace qvtest
