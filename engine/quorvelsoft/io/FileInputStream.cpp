#include "engine/quorvelsoft/io/FileInputStream.h"

#include <istream>

namespace qv {

int FileInputStream::read() {
    if (!stream_ || !stream_->good()) return -1;
    // Straight from the buffer: field readers take one byte at a time and
    // the stream's per-call sentry would dominate a large pack table.
    int c = stream_->rdbuf()->sbumpc();
    if (c == std::char_traits<char>::eof()) {
        stream_->setstate(std::ios::eofbit);
        return -1;
    }
    return c & 0xFF;
}

int FileInputStream::read(void* buffer, int length) {
    if (!stream_ || length <= 0) return 0;
    stream_->read(static_cast<char*>(buffer), length);
    // The count actually read, so a caller can tell a truncated file.
    return static_cast<int>(stream_->gcount());
}

int FileInputStream::seek(int position) {
    if (!stream_) return -1;
    stream_->clear();
    stream_->seekg(position, std::ios::beg);
    return static_cast<int>(stream_->tellg());
}

int FileInputStream::tell() {
    if (!stream_) return -1;
    return static_cast<int>(stream_->tellg());
}

int FileInputStream::skip(int count) { return seek(tell() + count); }

}  // namespace qv
