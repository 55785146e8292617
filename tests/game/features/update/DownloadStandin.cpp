#include "DownloadStandin.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

extern char** environ;

namespace qvtest {

DownloadStandin::DownloadStandin(const std::string& root, const std::string& workDir)
    : log_(workDir + "/requests.log"), rules_(workDir + "/rules.json") {
    std::ofstream(rules_) << "{}";
    int out[2];
    if (::pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::string script = std::string(QV_STANDIN_DIR) + "/download_service.py";
    std::string rootArg = root;
    char* argv[] = {const_cast<char*>("python3"), const_cast<char*>("-S"), const_cast<char*>(script.c_str()),
                    const_cast<char*>("--root"), const_cast<char*>(rootArg.c_str()), const_cast<char*>("--log"),
                    const_cast<char*>(log_.c_str()), const_cast<char*>("--rules"),
                    const_cast<char*>(rules_.c_str()), nullptr};
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, "python3", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (rc != 0) {
        ::close(out[0]);
        return;
    }
    pid_ = pid;
    stdout_ = out[0];
    std::string line;
    char c = 0;
    pollfd p{stdout_, POLLIN, 0};
    while (line.find('\n') == std::string::npos && ::poll(&p, 1, 60000) > 0 && ::read(stdout_, &c, 1) == 1)
        line.push_back(c);
    unsigned port = 0;
    if (std::sscanf(line.c_str(), "READY %u", &port) == 1) port_ = static_cast<uint16_t>(port);
}

DownloadStandin::~DownloadStandin() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    if (stdout_ >= 0) ::close(stdout_);
}

void DownloadStandin::setRules(const std::string& json) {
    const std::string temporary = rules_ + ".new";
    std::ofstream(temporary) << json;
    std::rename(temporary.c_str(), rules_.c_str());
}

std::vector<std::string> DownloadStandin::requests() const {
    std::vector<std::string> out;
    std::ifstream in(log_);
    std::string line;
    while (std::getline(in, line)) out.push_back(line);
    return out;
}

}  // namespace qvtest
