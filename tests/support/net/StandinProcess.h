// One stand-in server process of a test (a script of tools/standin/ run by
// python3): starts it, reads the "READY ..." line it prints once its ports
// are open, and ends it. The three stand-in launchers build on this.
#pragma once

#include <signal.h>
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace qvtest {

// Reads one line (without its line feed) from fd into line, keeping what
// follows it in buffer; false on end of input or when timeoutMs pass.
bool readLineFrom(int fd, std::string* buffer, std::string* line, int timeoutMs);

// A stand-in's reply script, written to a file of its own in the temporary
// directory and removed with this object: a script passed on the command
// line is bounded by the kernel's limit on one argument (128 KiB), which the
// sample world with all its features passes.
class ScriptFile {
public:
    explicit ScriptFile(const std::string& json);
    ~ScriptFile();
    // Empty when the file could not be written.
    const std::string& path() const { return m_path; }

    ScriptFile(const ScriptFile&) = delete;
    ScriptFile& operator=(const ScriptFile&) = delete;

private:
    std::string m_path;
};

class StandinProcess {
public:
    // What a stand-in tool (tools/standin/world.py) prints on its one line
    // before it ends, or "" when it printed none.
    static std::string toolLine(const std::string& script, const std::vector<std::string>& args);

    StandinProcess() = default;
    // A service without an input pipe has nothing else that tells it to
    // leave: it is sent SIGTERM rather than waited on for the 3 s.
    ~StandinProcess() { stop(m_stdin >= 0 ? 0 : SIGTERM); }

    // Runs `python3 -S tools/standin/<script> args...` and waits up to
    // readyTimeoutMs for its first output line. Under ctest the stand-in is
    // forked by the run's warm interpreter (tools/standin/zygote.py, named
    // by QV_STANDIN_ZYGOTE) when one answers, else started afresh. With pipeStdin the child reads
    // from a pipe this object holds: closing it (stop) ends such a service.
    // False when it could not start or printed no line.
    bool start(const std::string& script, const std::vector<std::string>& args, bool pipeStdin,
               int readyTimeoutMs = 90000);
    // The first line the process printed ("READY <port> ...").
    const std::string& readyLine() const { return m_ready; }
    // The running process's id; -1 when none.
    pid_t pid() const { return m_pid; }

    // Closes its input, sends signal (0: none), waits up to 3 s for it to
    // leave, then kills it.
    void stop(int signal = 0);

    StandinProcess(const StandinProcess&) = delete;
    StandinProcess& operator=(const StandinProcess&) = delete;

private:
    // The zygote's fork of `python3 -S <scriptWords...>` in env; false when no
    // zygote took it.
    bool startForked(const std::vector<std::string>& scriptWords, const std::vector<char*>& env, int childStdin,
                     int childStdout);
    // Waits up to timeoutMs for the stand-in to leave; true once it has.
    bool waitGone(int timeoutMs);
    // After the zygote's link ended: until the stand-in has exited (true), or
    // the deadline.
    bool waitExited(std::chrono::steady_clock::time_point deadline);

    pid_t m_pid = -1;
    // The connection to the zygote that forked the stand-in (-1: a child of
    // this process): it reads the end of input once the stand-in is gone.
    int m_zygote = -1;
    // The forked stand-in's process descriptor (-1: none), readable once it
    // has exited: the kernel may let the zygote's link go before the
    // stand-in's listening sockets, and only the exit itself says they are
    // closed.
    int m_pidfd = -1;
    int m_stdin = -1;
    int m_stdout = -1;
    std::string m_ready;
};

}  // namespace qvtest
