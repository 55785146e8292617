// Extraction of a zip archive (minizip) into the save directory, with
// progress per chunk of at most 5 MiB. Entry names go through the safe join:
// an absolute name, a ".." component or a path through a symbolic link is
// refused and nothing is written outside the destination. An entry that ends
// early or fails its CRC leaves no file behind.
//
//   qv::UnzipArchive zip;
//   zip.setListener(this);
//   if (zip.open("download/res.zip", nullptr)) zip.extractAll("res/");
#pragma once

#include <cstdint>
#include <string>

#include "engine/quorvelsoft/io/UnzipListener.h"

namespace qv {

class UnzipArchive {
public:
    UnzipArchive() = default;
    virtual ~UnzipArchive();
    UnzipArchive(const UnzipArchive&) = delete;
    UnzipArchive& operator=(const UnzipArchive&) = delete;

    // The zip path is relative to the save directory.
    bool open(const char* zipPath, const char* password);
    void setListener(UnzipListener* l) { listener = l; }
    // The destination (relative to the save directory, or null) is joined to
    // each entry name as written: end it with "/".
    bool extractAll(const char* destination);
    void getProgress(UnzipProgress& out) const;

private:
    bool close();
    void fail();

    std::string zipPath;
    std::string password;
    void* handle = nullptr;
    uint32_t entriesDone = 0;
    uint32_t entryCount = 0;
    std::string currentName;
    std::string currentComment;
    uint32_t currentSize = 0;
    uint32_t currentWritten = 0;
    UnzipListener* listener = nullptr;
};

}  // namespace qv
