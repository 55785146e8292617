/*
 * Creates a uniquely named directory, deletes its whole tree on destruction, and has static
 * helpers that read and write whole files in binary mode, reporting failure as false.
 */
#include "support/qv/QVTestTempDir.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace qvtest {

QVTestTempDir::QVTestTempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "qvtest-XXXXXX").string();
    // mkdtemp fills in the six X characters in place, so it needs a writable buffer. On failure
    // path_ stays empty and the destructor removes nothing.
    if (mkdtemp(tmpl.data())) path_ = tmpl + "/";
}

QVTestTempDir::~QVTestTempDir() {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

bool QVTestTempDir::writeFile(const std::string& path, const std::string& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

bool QVTestTempDir::readFile(const std::string& path, std::string& bytes) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace qvtest
