#include "engine/quorvelsoft/io/FileSystemStream.h"

#include <mutex>

namespace qv {

FileSystemStream::FileSystemStream(const std::string& p) : path(p), input(&file) {}

FileSystemStream::~FileSystemStream() { close(); }

bool FileSystemStream::open() {
    std::lock_guard<ReentrantLock> g(lock);
    file.open(path, std::ios::in | std::ios::binary);
    if (!file.is_open()) return false;
    file.seekg(0, std::ios::end);
    std::streamoff end = file.tellg();
    file.seekg(0, std::ios::beg);
    fileSize = end < 0 ? 0 : static_cast<int64_t>(end);
    return !file.fail() && end >= 0;
}

bool FileSystemStream::readAt(void* buffer, int64_t offset, int64_t length) {
    std::lock_guard<ReentrantLock> g(lock);
    if (!file.is_open() || offset < 0 || length < 0) return false;
    // Never read past the end of the file, whatever the table said.
    if (dataStart + offset > fileSize || length > fileSize - dataStart - offset) return false;
    if (length == 0) return true;
    file.clear();
    file.seekg(static_cast<std::streamoff>(dataStart + offset), std::ios::beg);
    file.read(static_cast<char*>(buffer), static_cast<std::streamsize>(length));
    return !file.fail() && file.gcount() == static_cast<std::streamsize>(length);
}

void FileSystemStream::close() {
    std::lock_guard<ReentrantLock> g(lock);
    if (file.is_open()) file.close();
}

}  // namespace qv
