// InputStream over a block of memory that it does not own. It never reads
// outside the block.
#pragma once

#include "engine/quorvelsoft/io/InputStream.h"

namespace qv {

class ByteArrayInputStream : public InputStream {
public:
    ByteArrayInputStream(const unsigned char* data, int size);

    int read() override;
    int read(void* buffer, int length) override;
    // Sets the position; -1 when it equals the size (the end of the block).
    int seek(int position) override;
    int tell() override { return position; }
    int skip(int count) override { return seek(tell() + count); }

    const unsigned char* data;
    int size;
    int position = 0;
};

}  // namespace qv
