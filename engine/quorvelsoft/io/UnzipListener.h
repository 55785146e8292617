// What a zip extraction reports: progress after every chunk written, and a
// failure (code 1) when an entry cannot be opened or read, or is corrupt.
#pragma once

#include <cstdint>
#include <string>

namespace qv {

struct UnzipProgress {
    uint32_t entriesDone = 0;
    uint32_t entryCount = 0;
    std::string currentName;
    std::string currentComment;
    uint32_t currentSize = 0;
    uint32_t currentWritten = 0;
};

class UnzipListener {
public:
    virtual ~UnzipListener() = default;
    virtual void onUnzipProgress(const UnzipProgress& progress) = 0;
    virtual void onUnzipFailed(int code) = 0;
};

}  // namespace qv
