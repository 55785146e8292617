// InputStream over a std::istream that it does not own (the pack reader's
// ifstream). Short reads return the count actually read.
#pragma once

#include <iosfwd>

#include "engine/quorvelsoft/io/InputStream.h"

namespace qv {

class FileInputStream : public InputStream {
public:
    explicit FileInputStream(std::istream* stream) : stream_(stream) {}

    int read() override;
    int read(void* buffer, int length) override;
    int seek(int position) override;
    int tell() override;
    int skip(int count) override;

private:
    std::istream* stream_;
};

}  // namespace qv
