// Little-endian field readers over an InputStream, assembled byte by byte so
// they do not depend on the machine's byte order. A read that runs short of
// data returns 0 (or the empty string), marks the stream failed and logs once;
// callers check `InputStream::failed()` after a chain of reads.
#pragma once

#include <cstdint>
#include <string>

namespace qv {

class InputStream;

bool readBool(InputStream& in);
int8_t readByte(InputStream& in);
int16_t readShort(InputStream& in);
int32_t readInt(InputStream& in);
uint32_t readUInt(InputStream& in);
int64_t readLong(InputStream& in);
float readFloat(InputStream& in);
// A 16-bit byte count n, then n bytes; the result stops at the first NUL.
std::string readString(InputStream& in);

}  // namespace qv
