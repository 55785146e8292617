// A private temporary directory for one test, removed with everything in it
// when the object goes away.
#pragma once

#include <string>

namespace qvtest {

class QVTestTempDir {
public:
    QVTestTempDir();
    ~QVTestTempDir();
    QVTestTempDir(const QVTestTempDir&) = delete;
    QVTestTempDir& operator=(const QVTestTempDir&) = delete;

    // The directory, ending with "/".
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + name; }

    static bool writeFile(const std::string& path, const std::string& bytes);
    static bool readFile(const std::string& path, std::string& bytes);

private:
    std::string path_;
};

}  // namespace qvtest
