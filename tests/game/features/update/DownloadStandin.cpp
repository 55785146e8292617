/*
 * Runs the download script as a child process and talks to it through two files: rules go in, and
 * logged requests come out. The port is read from the script's ready line and stays 0 if the start
 * fails.
 */
#include "DownloadStandin.h"

#include <signal.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace qvtest {

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}


DownloadStandin::DownloadStandin(const std::string& root, const std::string& workDir)
    : log_(workDir + "/requests.log"), rules_(workDir + "/rules.json") {
    // The rules file exists before the script is started with its path.
    std::ofstream(rules_) << "{}";
    if (!process_.start("download_service.py", {"--root", root, "--log", log_, "--rules", rules_}, false, 60000))
        return;
    unsigned port = 0;
    if (std::sscanf(process_.readyLine().c_str(), "READY %u", &port) == 1) port_ = static_cast<uint16_t>(port);
}

DownloadStandin::~DownloadStandin() { process_.stop(SIGTERM); }

void DownloadStandin::setRules(const std::string& json) {
    const std::string temporary = rules_ + ".new";
    // The unnamed stream closes at the end of this statement, so the rename puts a fully written
    // file in place and the script does not read half of one.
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
