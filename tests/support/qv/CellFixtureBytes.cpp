/*
 * Builds a byte string by appending one value after another, low byte first except in beU32. The
 * numeric writers all end in u8, and each appending call returns the builder so that calls chain.
 */
#include "tests/support/qv/CellFixtureBytes.h"

#include <cstring>

namespace qvtest {

CellFixtureBytes& CellFixtureBytes::raw(const std::string& bytes) {
    bytes_ += bytes;
    return *this;
}

CellFixtureBytes& CellFixtureBytes::u8(uint8_t v) {
    bytes_.push_back(static_cast<char>(v));
    return *this;
}

CellFixtureBytes& CellFixtureBytes::i16(int16_t v) {
    // Unsigned, so the shift brings in no sign bits: -2 is written fe ff.
    const uint16_t u = static_cast<uint16_t>(v);
    u8(static_cast<uint8_t>(u & 0xFF));
    return u8(static_cast<uint8_t>(u >> 8));
}

CellFixtureBytes& CellFixtureBytes::i32(int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int k = 0; k < 4; ++k) u8(static_cast<uint8_t>((u >> (8 * k)) & 0xFF));
    return *this;
}

CellFixtureBytes& CellFixtureBytes::i64(int64_t v) {
    const uint64_t u = static_cast<uint64_t>(v);
    for (int k = 0; k < 8; ++k) u8(static_cast<uint8_t>((u >> (8 * k)) & 0xFF));
    return *this;
}

CellFixtureBytes& CellFixtureBytes::f32(float v) {
    uint32_t bits;
    // Copies the bit pattern, not the value: 1.0f is 0x3f800000, written 00 00 80 3f.
    std::memcpy(&bits, &v, sizeof bits);
    return i32(static_cast<int32_t>(bits));
}

CellFixtureBytes& CellFixtureBytes::beU32(uint32_t v) {
    for (int k = 3; k >= 0; --k) u8(static_cast<uint8_t>((v >> (8 * k)) & 0xFF));
    return *this;
}

CellFixtureBytes& CellFixtureBytes::text(const std::string& v) {
    // The count is unsigned 16 bits: 40000 characters give 40 9c.
    i16(static_cast<int16_t>(static_cast<uint16_t>(v.size())));
    bytes_ += v;
    return *this;
}

// Never grows the string: offset + 4 must not exceed size().
void CellFixtureBytes::patchI32(size_t offset, int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int k = 0; k < 4; ++k)
        bytes_[offset + static_cast<size_t>(k)] = static_cast<char>((u >> (8 * k)) & 0xFF);
}

}  // namespace qvtest
