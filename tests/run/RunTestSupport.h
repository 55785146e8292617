// Shared pieces of the run tests: the project's resource tree with its
// generated content (tools/make_content.py) copied into a test's own folder,
// and small file and command helpers.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/qv/QVTestTempDir.h"

namespace runtest {

// Standard output of a command, or "" when it failed.
inline std::string commandOutput(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    return pclose(pipe) == 0 ? out : std::string();
}

inline std::string quoted(const std::string& s) { return "'" + s + "'"; }

inline std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline bool writeText(const std::string& path, const std::string& text) {
    return qvtest::QVTestTempDir::writeFile(path, text);
}

// The project's tree, with its generated content, under `res`: a copy of
// the one the build made (QV_SAMPLE_TREE), or made here when there is none.
inline bool buildSampleTree(const std::string& res) {
    namespace fs = std::filesystem;
    std::error_code ec;
#ifdef QV_SAMPLE_TREE
    const fs::path built(QV_SAMPLE_TREE);
    if (fs::exists(built / "quorvel.pak", ec)) {
        fs::copy(built, res, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
        return !ec;
    }
#endif
    const fs::path source = fs::path(QV_SOURCE_DIR) / "res";
    for (const char* name : {"system.ini", "account.ini", "gs.xml", "rev.txt", "download.txt", "txt"}) {
        fs::copy(source / name, fs::path(res) / name, fs::copy_options::recursive | fs::copy_options::overwrite_existing,
                 ec);
        if (ec) return false;
    }
    const std::string tool = std::string(QV_SOURCE_DIR) + "/tools/make_content.py";
    return !commandOutput("python3 " + quoted(tool) + " " + quoted(res)).empty();
}

}  // namespace runtest
