// Test support for the engine layer's textures and drawing: a pixel
// projection, a tiny PNG writer, little-endian byte builders and the
// compressed-container fixtures the tests build.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qvtex {

// Orthographic projection of w x h pixels, y up, identity model-view; the
// GL state cache forgotten.
void setPixelProjection(int w, int h);

// Rows top to bottom, 4 bytes per pixel (RGBA) or 3 (RGB when !alpha).
std::string makePNG(const std::vector<uint8_t>& pixels, int w, int h, bool alpha);
// A w x h picture of one colour.
std::string solidPNG(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

class Bytes {
public:
    Bytes& u8(uint32_t v);
    Bytes& u16(uint32_t v);
    Bytes& u32(uint32_t v);
    Bytes& raw(const std::string& s);
    Bytes& zeros(size_t n);
    // u16 length, then the text.
    Bytes& str(const std::string& s);
    std::string data;
};

// PVR v2: pixel type, size, alpha mask, and the data bytes (default: zeroed,
// sized for the full chain of that type).
std::string makePVR(uint32_t type, uint32_t w, uint32_t h, uint32_t alphaMask, const std::string& data);
// A 4x4 single-level ETC1 KTX of one block (solid red when decoded).
std::string makeKTX_ETC1(uint32_t w = 4, uint32_t h = 4);
// KTX with its header fields changeable.
struct KTXFields {
    uint32_t endianness = 0x04030201;
    uint32_t glType = 0, glTypeSize = 1, glFormat = 0;
    uint32_t glInternalFormat = 0x8D64, glBaseInternalFormat = 0x1907;
    uint32_t w = 4, h = 4, depth = 0, arrays = 0, faces = 1, levels = 1, kvBytes = 0;
};
std::string makeKTX(const KTXFields& f, const std::vector<std::string>& levels);
// ATC (DDS-structured) with a FourCC and a data body.
std::string makeATC(const char* fourcc, uint32_t w, uint32_t h, bool alpha, size_t dataBytes);

// Solid red RGBA8888 PVR, 4x4, full alpha.
std::string redPVR8888(uint32_t w = 4, uint32_t h = 4, uint8_t r = 255, uint8_t g = 0, uint8_t b = 0);

struct M3ZEntry {
    std::string tag;
    int32_t w, h, cw, ch;
    std::string data;
};
// Version 0x100 when v100, else 0x200.
std::string makeM3Z(bool v100, int32_t w, int32_t h, bool alpha, const std::vector<M3ZEntry>& entries);
// bytes 0-3 "G3Z\0", 4-7 stated size, then zlib of the M3Z.
std::string makeG3Z(const std::string& m3z, uint32_t statedSize);

}  // namespace qvtex
