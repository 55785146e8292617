// A scratch directory for one test, removed with everything in it when the
// helper goes out of scope; plus small file helpers.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/base/TestFiles.h"

namespace sg2dtest {

class TempDir {
public:
    TempDir() {
        char tmpl[] = "/tmp/sg2d-resfiles-XXXXXX";
        const char* p = ::mkdtemp(tmpl);
        m_path = p ? p : "";
    }
    ~TempDir() {
        std::error_code ec;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& rel) const { return m_path + "/" + rel; }

    // Writes bytes to a path under the directory, creating parent folders.
    std::string write(const std::string& rel, const std::string& bytes) const {
        std::string full = file(rel);
        std::filesystem::create_directories(std::filesystem::path(full).parent_path());
        FILE* f = std::fopen(full.c_str(), "wb");
        if (f) {
            if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
        return full;
    }
    std::string write(const std::string& rel, const std::vector<unsigned char>& bytes) const {
        return write(rel, std::string(bytes.begin(), bytes.end()));
    }

private:
    std::string m_path;
};

using qvtest::readFile;

inline bool fileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

}  // namespace sg2dtest
