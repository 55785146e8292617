// Starts tools/standin/download_service.py over a folder for one test and
// stops it; reads back the logged ranges.
#pragma once

#include "tests/support/net/StandinProcess.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qvtest {

// The file's bytes, empty when it cannot be read.
std::string readAll(const std::string& path);

class DownloadStandin {
public:
    DownloadStandin(const std::string& root, const std::string& workDir);
    ~DownloadStandin();
    bool ok() const { return port_ != 0; }
    uint16_t port() const { return port_; }
    // Replaces the per-path rules (JSON object, see the script).
    void setRules(const std::string& json);
    // Logged "<path> <start or ->" lines.
    std::vector<std::string> requests() const;

    DownloadStandin(const DownloadStandin&) = delete;
    DownloadStandin& operator=(const DownloadStandin&) = delete;

private:
    StandinProcess process_;
    uint16_t port_ = 0;
    std::string log_;
    std::string rules_;
};

}  // namespace qvtest
