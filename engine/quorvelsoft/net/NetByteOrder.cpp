/*
 * Turns host-order values whose width is known only at run time into little-endian bytes. putArray
 * repeats putValue per element, and putValue picks the inline writer for the width.
 */
#include "engine/quorvelsoft/net/NetByteOrder.h"

#include <cstring>

namespace qv {

void putValue(const void* source, int width, uint8_t* destination) {
    if (source == nullptr || destination == nullptr) {
        return;
    }
    switch (width) {
        case 1:
            std::memcpy(destination, source, 1);
            break;
        case 2: {
            uint16_t v;
            // Copied rather than read through a cast pointer, since source may not be aligned for
            // the integer.
            std::memcpy(&v, source, 2);
            writeU16LE(v, destination);
            break;
        }
        case 4: {
            uint32_t v;
            std::memcpy(&v, source, 4);
            writeU32LE(v, destination);
            break;
        }
        case 8: {
            uint64_t v;
            std::memcpy(&v, source, 8);
            writeU64LE(v, destination);
            break;
        }
        default:
            break;
    }
}

void putArray(const void* source, int width, int count, uint8_t* destination) {
    if (source == nullptr || destination == nullptr || count < 1) {
        return;
    }
    // Single bytes have no order to change, so one copy serves.
    if (width == 1) {
        std::memcpy(destination, source, size_t(count));
        return;
    }
    if (width != 2 && width != 4 && width != 8) {
        return;
    }
    const auto* from = static_cast<const uint8_t*>(source);
    for (int i = 0; i < count; ++i) {
        // The offsets are multiplied as size_t, so a large count cannot overflow int; with width
        // 4, element 3 goes to byte 12.
        putValue(from + size_t(i) * size_t(width), width, destination + size_t(i) * size_t(width));
    }
}

void makeByteRange(const uint8_t* pointer, uint32_t length, ByteRange* out) {
    if (out == nullptr) {
        return;
    }
    out->pointer = pointer;
    out->length = length;
}

}  // namespace qv
