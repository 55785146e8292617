// One open pack file. Every seek and read on it runs under its own recursive
// lock, so the main thread and the task thread can read entries of the same
// pack at the same time.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "engine/quorvelsoft/io/FileInputStream.h"
#include "engine/quorvelsoft/thread/ReentrantLock.h"

namespace qv {

class FileSystemStream {
public:
    explicit FileSystemStream(const std::string& path);
    ~FileSystemStream();
    FileSystemStream(const FileSystemStream&) = delete;
    FileSystemStream& operator=(const FileSystemStream&) = delete;

    // Opens the file in binary mode; also measures it into `fileSize`.
    bool open();
    // Reads `length` bytes at `dataStart + offset`; false on any short read.
    bool readAt(void* buffer, int64_t offset, int64_t length);
    void close();

    std::string path;
    std::ifstream file;
    FileInputStream input;
    int64_t dataStart = 0;
    int64_t fileSize = 0;
    ReentrantLock lock;
};

}  // namespace qv
