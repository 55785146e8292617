// Test-only zip maker (minizip's writer), so zip tests build their archives,
// including damaged and hostile ones, at run time.
#pragma once

#include <string>
#include <vector>

namespace qvtest {

struct TestZipEntry {
    std::string name;
    std::string data;
    bool stored = false;  // no compression, so a test can damage the bytes in place
};

bool writeTestZip(const std::string& path, const std::vector<TestZipEntry>& entries);

}  // namespace qvtest
