// A fresh directory under the system's temporary area for one bench run,
// removed with everything in it when the run ends.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

class BenchTempDir {
public:
    // `name` goes into the directory's name so a left-over one says whose it is.
    explicit BenchTempDir(const char* name) {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::temp_directory_path(ec);
        if (ec) base = "/tmp";
        const std::string pattern = (base / (std::string("bench-") + name + "-XXXXXX")).string();
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        if (mkdtemp(buf.data())) {
            dir_ = buf.data();
        } else {
            std::fprintf(stderr, "bench_%s: no temporary directory\n", name);
        }
    }
    ~BenchTempDir() {
        if (dir_.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    BenchTempDir(const BenchTempDir&) = delete;
    BenchTempDir& operator=(const BenchTempDir&) = delete;

    bool ok() const { return !dir_.empty(); }
    // The directory without a trailing slash.
    const std::string& path() const { return dir_; }
    // The directory with a trailing slash, for joining file names.
    std::string root() const { return dir_ + "/"; }

private:
    std::string dir_;
};
