// The engine layer's bounded stream readers over a byte array, in an order
// the first byte chooses.
#include <cstddef>
#include <cstdint>

#include "engine/quorvelsoft/io/ByteArrayInputStream.h"
#include "engine/quorvelsoft/io/StreamReaders.h"
#include "tests/fuzz/support/FuzzSupport.h"

// Reads the bytes after the first through the bounded stream readers and drops the values, until
// the stream reports a failure or 256 reads are done.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::Iteration it;
    // An empty input has no first byte to read, and the upper bound keeps the length within int
    // for the cast below.
    if (size < 1 || size > (1u << 24)) return 0;
    // A one-byte input gives a stream of length 0.
    qv::ByteArrayInputStream in(data + 1, static_cast<int>(size - 1));
    unsigned pick = data[0];
    for (int i = 0; i < 256 && !in.failed(); ++i) {
        switch ((pick + static_cast<unsigned>(i)) % 8) {
            case 0: (void)qv::readBool(in); break;
            case 1: (void)qv::readByte(in); break;
            case 2: (void)qv::readShort(in); break;
            case 3: (void)qv::readInt(in); break;
            case 4: (void)qv::readUInt(in); break;
            case 5: (void)qv::readLong(in); break;
            case 6: (void)qv::readFloat(in); break;
            default: (void)qv::readString(in); break;
        }
        pick = pick * 33u + 7u;
    }
    return 0;
}
