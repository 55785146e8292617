// Test-only writer of "QVFS" packs, so pack tests build exactly the packs they
// need (and then damage them on purpose). The game never writes packs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qvtest {

struct TestPackEntry {
    std::string name;
    std::string data;
    int64_t version = 1;
    bool wrongHash = false;      // store a hash that does not match the name
    bool overrideOffset = false;  // store `offset` instead of the real one
    int32_t offset = 0;
    bool overrideSize = false;  // store `size` instead of the real one
    int32_t size = 0;
};

class TestPackWriter {
public:
    TestPackEntry& add(const std::string& name, const std::string& data, int64_t version = 1);
    // Stored entry count; -1 writes the real count.
    void setStoredCount(int32_t count) { storedCount_ = count; }

    std::string build();
    bool writeTo(const std::string& path);

    // Byte positions in the last build.
    size_t countPos = 20;
    size_t tablePos = 24;
    size_t dataStart = 0;
    size_t endOffset = 0;

    std::vector<TestPackEntry> entries;

private:
    int32_t storedCount_ = -1;
};

}  // namespace qvtest
