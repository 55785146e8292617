// Little-endian helpers of the game wire: every integer on it is stored low
// byte first, a u64 as two 32-bit words, low word first.
//
// A field is written by reserving its width in a view and putting the value
// at the returned place: putValue(&v, 4, node->reserve(4)).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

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

// The same stores for a writer that keeps its cursor in an object of its
// own. A store through uint8_t* may change any object as far as the compiler
// knows, so after each field the writer's cursor would be loaded again from
// memory, one store-to-load round trip per field. These store through types
// of their own, which no pointer can be, so the cursor stays in a register.
// Whoever reads the bytes reads them as uint8_t, which sees every store;
// bytes stored here are overwritten only through the uint8_t writers above,
// which the compiler keeps after them (two of these types over the same
// bytes could be reordered).
namespace wire {
enum class Octet : uint8_t {};
struct __attribute__((packed)) Word16 {
    uint16_t value;
};
struct __attribute__((packed)) Word32 {
    uint32_t value;
};
struct __attribute__((packed)) Word64 {
    uint64_t value;
};
template <typename T>
constexpr T littleEndian(T value) {
    if constexpr (std::endian::native == std::endian::little) {
        return value;
    } else if constexpr (sizeof(T) == 2) {
        return __builtin_bswap16(value);
    } else if constexpr (sizeof(T) == 4) {
        return __builtin_bswap32(value);
    } else {
        return __builtin_bswap64(value);
    }
}
}  // namespace wire

inline void storeU8(uint8_t value, uint8_t* destination) {
    *reinterpret_cast<wire::Octet*>(destination) = wire::Octet(value);
}
inline void storeU16LE(uint16_t value, uint8_t* destination) {
    reinterpret_cast<wire::Word16*>(destination)->value = wire::littleEndian(value);
}
inline void storeU32LE(uint32_t value, uint8_t* destination) {
    reinterpret_cast<wire::Word32*>(destination)->value = wire::littleEndian(value);
}
inline void storeU64LE(uint64_t value, uint8_t* destination) {
    reinterpret_cast<wire::Word64*>(destination)->value = wire::littleEndian(value);
}

// n bytes from source to destination, stored as storeU8 and the others
// store. Up to 32 bytes (most texts of the protocol) that is at most four
// loads and four stores, the ends overlapping, and no call; longer copies go
// to memcpy. Source and destination must not overlap.
inline void storeBytes(const void* source, size_t n, uint8_t* destination) {
    const auto* from = static_cast<const uint8_t*>(source);
    auto load64 = [](const uint8_t* at) {
        uint64_t v;
        std::memcpy(&v, at, 8);
        return v;
    };
    auto load32 = [](const uint8_t* at) {
        uint32_t v;
        std::memcpy(&v, at, 4);
        return v;
    };
    auto put64 = [](uint64_t v, uint8_t* at) { reinterpret_cast<wire::Word64*>(at)->value = v; };
    auto put32 = [](uint32_t v, uint8_t* at) { reinterpret_cast<wire::Word32*>(at)->value = v; };
    if (n > 32) {
        std::memcpy(destination, source, n);
    } else if (n > 16) {
        const uint64_t a = load64(from);
        const uint64_t b = load64(from + 8);
        const uint64_t c = load64(from + n - 16);
        const uint64_t d = load64(from + n - 8);
        put64(a, destination);
        put64(b, destination + 8);
        put64(c, destination + n - 16);
        put64(d, destination + n - 8);
    } else if (n >= 8) {
        const uint64_t a = load64(from);
        const uint64_t d = load64(from + n - 8);
        put64(a, destination);
        put64(d, destination + n - 8);
    } else if (n >= 4) {
        const uint32_t a = load32(from);
        const uint32_t d = load32(from + n - 4);
        put32(a, destination);
        put32(d, destination + n - 4);
    } else {
        for (size_t i = 0; i < n; ++i) {
            storeU8(from[i], destination + i);
        }
    }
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
