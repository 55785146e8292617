#include "tests/support/net/StandinProcess.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

namespace {

// A connection to the run's zygote, or -1.
int connectZygote() {
    const char* path = std::getenv("QV_STANDIN_ZYGOTE");
    sockaddr_un address{};
    if (path == nullptr || *path == '\0' || std::strlen(path) >= sizeof(address.sun_path)) return -1;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path, std::strlen(path));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Sends data from byte `from` on.
bool sendAll(int fd, const std::string& data, size_t from) {
    size_t sent = from;
    while (sent < data.size()) {
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += size_t(n);
    }
    return true;
}

}  // namespace

bool StandinProcess::startForked(const std::vector<std::string>& scriptWords, const std::vector<char*>& env,
                                 int childStdin, int childStdout) {
    const int conn = connectZygote();
    if (conn < 0) return false;
    // The script and its arguments, the environment and this process's
    // directory, each field ended by a NUL.
    std::string request;
    for (const std::string& w : scriptWords) request += "a" + w + '\0';
    for (const char* e : env) request += std::string("e") + e + '\0';
    char cwd[4096];
    if (::getcwd(cwd, sizeof cwd) != nullptr) request += std::string("c") + cwd + '\0';
    request += '\0';
    const int fds[3] = {childStdin, childStdout, STDERR_FILENO};
    char control[CMSG_SPACE(sizeof fds)] = {};
    iovec first{const_cast<char*>(request.data()), std::min<size_t>(request.size(), 1)};
    msghdr message{};
    message.msg_iov = &first;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    cmsghdr* header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(sizeof fds);
    std::memcpy(CMSG_DATA(header), fds, sizeof fds);
    std::string buffer;
    std::string line;
    const bool asked = ::sendmsg(conn, &message, MSG_NOSIGNAL) == 1 && sendAll(conn, request, 1);
    const pid_t pid = asked && readLineFrom(conn, &buffer, &line, 10000) ? pid_t(std::atol(line.c_str())) : 0;
    if (pid <= 0) {
        ::close(conn);
        return false;
    }
    m_pid = pid;
    m_zygote = conn;
    // Opened while the link is up, so the stand-in is alive and the id is
    // still its own.
    m_pidfd = int(::syscall(SYS_pidfd_open, pid, 0));
    return true;
}

bool StandinProcess::waitExited(std::chrono::steady_clock::time_point deadline) {
    if (m_pidfd < 0) return true;  // no descriptor (an old kernel): the link's end has to do
    while (true) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{m_pidfd, POLLIN, 0};
        const int n = ::poll(&p, 1, int(std::max<long long>(left.count(), 0)));
        if (n > 0) return true;
        if (n == 0) return false;
        if (errno != EINTR) return true;
    }
}

bool StandinProcess::waitGone(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        if (m_zygote < 0) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) return true;
        } else {
            // The stand-in holds the other end: its end of input comes as it
            // exits, and its process descriptor says when it has.
            pollfd p{m_zygote, POLLIN, 0};
            if (::poll(&p, 1, 10) > 0) {
                char chunk[64];
                if (::read(m_zygote, chunk, sizeof chunk) <= 0) return waitExited(deadline);
            }
        }
        if (std::chrono::steady_clock::now() >= deadline) return false;
        if (m_zygote < 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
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
    std::vector<std::string> scriptWords = {std::string(QV_STANDIN_DIR) + "/" + script};
    scriptWords.insert(scriptWords.end(), args.begin(), args.end());
    std::vector<std::string> words = {"python3", "-S"};
    words.insert(words.end(), scriptWords.begin(), scriptWords.end());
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
    pid_t pid = -1;
    int rc = 0;
    // A forked stand-in is tied to this process by its connection instead.
    if (startForked(scriptWords, envp, pipeStdin ? in[0] : STDIN_FILENO, out[1])) {
        pid = m_pid;
    } else {
        envp.push_back(const_cast<char*>(parent.c_str()));
        envp.push_back(nullptr);
        rc = posix_spawnp(&pid, "python3", &actions, nullptr, argv.data(), envp.data());
    }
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

std::string StandinProcess::toolLine(const std::string& script, const std::vector<std::string>& args) {
    StandinProcess tool;
    if (!tool.start(script, args, false)) return "";
    std::string line = tool.readyLine();
    // It ends by itself once it printed.
    tool.stop();
    return line;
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
        if (!waitGone(3000)) {
            ::kill(m_pid, SIGKILL);
            if (m_zygote < 0) {
                int status = 0;
                ::waitpid(m_pid, &status, 0);
            } else {
                waitGone(3000);
            }
        }
        m_pid = -1;
    }
    if (m_zygote >= 0) {
        ::close(m_zygote);
        m_zygote = -1;
    }
    if (m_pidfd >= 0) {
        ::close(m_pidfd);
        m_pidfd = -1;
    }
    if (m_stdout >= 0) {
        ::close(m_stdout);
        m_stdout = -1;
    }
    m_ready.clear();
}

}  // namespace qvtest
