// Byte input for the engine layer's binary formats (pack tables, editor
// binaries). Two implementations exist: FileInputStream over a std::istream and
// ByteArrayInputStream over a block of memory. The field readers in
// StreamReaders.h read little-endian values through this interface.
//
// A stream goes "failed" on the first short read and stays so: a chain of
// field reads can run to its end and the caller checks `failed()` once.
#pragma once

namespace qv {

class InputStream {
public:
    virtual ~InputStream() = default;

    // One byte as 0-255, or -1 at the end of the data.
    virtual int read() = 0;
    // Up to `length` bytes; returns the count actually copied (0 at the end).
    virtual int read(void* buffer, int length) = 0;
    virtual int seek(int position) = 0;
    virtual int tell() = 0;
    virtual int skip(int count) = 0;

    // Sticky failure flag, set by the field readers on a short read.
    bool failed() const { return failed_; }
    void markFailed() { failed_ = true; }
    void clearFailed() { failed_ = false; }

private:
    bool failed_ = false;
};

}  // namespace qv
