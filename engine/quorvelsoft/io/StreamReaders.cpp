#include "engine/quorvelsoft/io/StreamReaders.h"

#include <cstring>
#include <vector>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/io/InputStream.h"

namespace qv {

namespace {

void fail(InputStream& in, const char* what) {
    if (!in.failed()) sg2d::SGLog("qv::%s: short read, data ends early", what);
    in.markFailed();
}

// Reads `width` bytes little-endian; false (value 0) when the data ends first.
bool readLE(InputStream& in, int width, uint64_t& value, const char* what) {
    value = 0;
    if (in.failed()) return false;
    for (int i = 0; i < width; ++i) {
        int b = in.read();
        if (b < 0) {
            fail(in, what);
            value = 0;
            return false;
        }
        value |= static_cast<uint64_t>(b & 0xFF) << (8 * i);
    }
    return true;
}

}  // namespace

bool readBool(InputStream& in) {
    uint64_t v;
    return readLE(in, 1, v, "readBool") && v != 0;
}

int8_t readByte(InputStream& in) {
    uint64_t v;
    readLE(in, 1, v, "readByte");
    return static_cast<int8_t>(static_cast<uint8_t>(v));
}

int16_t readShort(InputStream& in) {
    uint64_t v;
    readLE(in, 2, v, "readShort");
    return static_cast<int16_t>(static_cast<uint16_t>(v));
}

int32_t readInt(InputStream& in) {
    uint64_t v;
    readLE(in, 4, v, "readInt");
    return static_cast<int32_t>(static_cast<uint32_t>(v));
}

uint32_t readUInt(InputStream& in) {
    uint64_t v;
    readLE(in, 4, v, "readUInt");
    return static_cast<uint32_t>(v);
}

int64_t readLong(InputStream& in) {
    uint64_t v;
    readLE(in, 8, v, "readLong");
    return static_cast<int64_t>(v);
}

float readFloat(InputStream& in) {
    uint64_t v;
    readLE(in, 4, v, "readFloat");
    uint32_t bits = static_cast<uint32_t>(v);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

std::string readString(InputStream& in) {
    uint64_t n;
    if (!readLE(in, 2, n, "readString") || n == 0) return std::string();
    std::vector<char> buf(static_cast<size_t>(n) + 1, 0);
    int got = in.read(buf.data(), static_cast<int>(n));
    if (got != static_cast<int>(n)) {
        fail(in, "readString");
        return std::string();
    }
    return std::string(buf.data());  // the bytes before the first NUL
}

}  // namespace qv
