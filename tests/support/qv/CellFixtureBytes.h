// Test-only builder of little-endian byte strings in the encodings of the
// cell resource binary format (bool, int8/16/32/64, float32, 16-bit counted
// text), so tests can write exactly the bytes they need, then cut or patch
// them on purpose.
#pragma once

#include <cstdint>
#include <string>

namespace qvtest {

class CellFixtureBytes {
public:
    CellFixtureBytes& raw(const std::string& bytes);
    CellFixtureBytes& boolean(bool v) { return i8(v ? 1 : 0); }
    CellFixtureBytes& u8(uint8_t v);
    CellFixtureBytes& i8(int8_t v) { return u8(static_cast<uint8_t>(v)); }
    CellFixtureBytes& i16(int16_t v);
    CellFixtureBytes& i32(int32_t v);
    CellFixtureBytes& i64(int64_t v);
    CellFixtureBytes& f32(float v);
    CellFixtureBytes& beU32(uint32_t v);  // the version is the one big-endian value
    CellFixtureBytes& text(const std::string& v);

    size_t size() const { return bytes_.size(); }
    const std::string& str() const { return bytes_; }
    // Overwrites four bytes at `offset` with a little-endian int32.
    void patchI32(size_t offset, int32_t v);

private:
    std::string bytes_;
};

}  // namespace qvtest
