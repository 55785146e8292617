// Little-endian helpers of the game wire: every integer on it is stored low
// byte first, a u64 as two 32-bit words, low word first.
//
// A field is written by reserving its width in a view and putting the value
// at the returned place: putValue(&v, 4, node->reserve(4)).
#pragma once

#include <cstddef>
#include <cstdint>

namespace qv {

struct ByteRange {
    const uint8_t* pointer = nullptr;
    uint32_t length = 0;
};

// Inline: every field of every packet goes through these, and a call across
// the library boundary costs more than the load or store itself.
inline void writeU16LE(uint16_t value, uint8_t* destination) {
    destination[0] = uint8_t(value);
    destination[1] = uint8_t(value >> 8);
}

inline void writeU32LE(uint32_t value, uint8_t* destination) {
    destination[0] = uint8_t(value);
    destination[1] = uint8_t(value >> 8);
    destination[2] = uint8_t(value >> 16);
    destination[3] = uint8_t(value >> 24);
}

inline void writeU64LE(uint64_t value, uint8_t* destination) {
    writeU32LE(uint32_t(value), destination);
    writeU32LE(uint32_t(value >> 32), destination + 4);
}

inline uint16_t readU16LE(const uint8_t* source) {
    return uint16_t(source[0] | (source[1] << 8));
}

inline uint32_t readU32LE(const uint8_t* source) {
    return uint32_t(source[0]) | (uint32_t(source[1]) << 8) | (uint32_t(source[2]) << 16) |
           (uint32_t(source[3]) << 24);
}

inline uint64_t readU64LE(const uint8_t* source) {
    return uint64_t(readU32LE(source)) | (uint64_t(readU32LE(source + 4)) << 32);
}

// Copies one value of width 1, 2, 4 or 8 from source (host order) to
// destination (little-endian). Any other width, or a null destination,
// writes nothing.
void putValue(const void* source, int width, uint8_t* destination);
// count values of that width; width 1 copies the bytes as they are; a count
// below 1 writes nothing.
void putArray(const void* source, int width, int count, uint8_t* destination);

void makeByteRange(const uint8_t* pointer, uint32_t length, ByteRange* out);

}  // namespace qv
