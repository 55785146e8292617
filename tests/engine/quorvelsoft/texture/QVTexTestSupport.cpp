/*
 * Produces test pictures and containers as byte strings, with no files involved. Container headers
 * are written low byte first through the chained Bytes calls, whereas PNG needs high byte first
 * and has its own helpers. Size and count fields come either from the data or straight from the
 * caller, which is how tests get files that contradict themselves. The projection helper stands
 * apart from this and changes the global matrix stacks.
 */
#include "tests/engine/quorvelsoft/texture/QVTexTestSupport.h"

#include <zlib.h>

#include "engine/math/kmGLMatrixStack.h"
#include "engine/shaders/SGGLStateCache.h"

namespace qvtex {

// Replaces the top projection and model-view matrices without pushing, so earlier values are not
// restored. It ends in model-view mode, which means later matrix calls leave the projection alone.
void setPixelProjection(int w, int h) {
    sg2d::sgGLInvalidateStateCache();
    kmMat4 ortho;
    kmMat4OrthographicProjection(&ortho, 0, static_cast<float>(w), 0, static_cast<float>(h), -1024, 1024);
    kmGLMatrixMode(KM_GL_PROJECTION);
    kmGLLoadIdentity();
    kmGLLoadMatrix(&ortho);
    kmGLMatrixMode(KM_GL_MODELVIEW);
    kmGLLoadIdentity();
}

Bytes& Bytes::u8(uint32_t v) {
    // Keeps only the low 8 bits, which lets u16 pass unmasked values: 0x1234 becomes 34 12.
    data.push_back(static_cast<char>(v & 0xFF));
    return *this;
}
Bytes& Bytes::u16(uint32_t v) { return u8(v).u8(v >> 8); }
// The low half goes first, so 0x04030201 is stored as 01 02 03 04.
Bytes& Bytes::u32(uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
Bytes& Bytes::raw(const std::string& s) {
    data += s;
    return *this;
}
Bytes& Bytes::zeros(size_t n) {
    data.append(n, '\0');
    return *this;
}
// The length has 16 bits, so the text must not exceed 65535 bytes.
Bytes& Bytes::str(const std::string& s) { return u16(static_cast<uint32_t>(s.size())).raw(s); }

namespace {

void be32(std::string& out, uint32_t v) {
    out.push_back(static_cast<char>(v >> 24));
    out.push_back(static_cast<char>(v >> 16));
    out.push_back(static_cast<char>(v >> 8));
    out.push_back(static_cast<char>(v));
}

// The length counts the body alone, while the CRC covers type and body but not the length. A
// decoder that verifies chunks rejects any other split.
void chunk(std::string& out, const char* type, const std::string& body) {
    be32(out, static_cast<uint32_t>(body.size()));
    std::string tb = std::string(type, 4) + body;
    out += tb;
    be32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(tb.data()), static_cast<uInt>(tb.size()))));
}

}  // namespace

// The pixel vector must hold at least w x h x bpp bytes, as rows are copied without checking its
// size.
std::string makePNG(const std::vector<uint8_t>& pixels, int w, int h, bool alpha) {
    const int bpp = alpha ? 4 : 3;
    std::string raw;
    for (int y = 0; y < h; ++y) {
        // Every PNG row starts with a filter byte; 0 means the row is stored unfiltered.
        raw.push_back('\0');
        raw.append(reinterpret_cast<const char*>(pixels.data()) + static_cast<size_t>(y) * w * bpp,
                   static_cast<size_t>(w) * bpp);
    }
    uLongf zlen = compressBound(static_cast<uLong>(raw.size()));
    std::string z(zlen, '\0');
    // zlen goes in as the buffer's capacity and comes back as the length used, so the string is
    // trimmed afterwards.
    compress(reinterpret_cast<Bytef*>(z.data()), &zlen, reinterpret_cast<const Bytef*>(raw.data()),
             static_cast<uLong>(raw.size()));
    z.resize(zlen);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    be32(ihdr, static_cast<uint32_t>(w));
    be32(ihdr, static_cast<uint32_t>(h));
    ihdr.push_back(8);
    // Colour type 6 is RGBA and 2 is RGB, which has to agree with bpp above. The three zeros after
    // it select the standard compression and filter methods and no interlacing.
    ihdr.push_back(alpha ? 6 : 2);
    ihdr.push_back(0);
    ihdr.push_back(0);
    ihdr.push_back(0);
    chunk(png, "IHDR", ihdr);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", "");
    return png;
}

std::string solidPNG(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    std::vector<uint8_t> px;
    for (int i = 0; i < w * h; ++i) {
        px.push_back(r);
        px.push_back(g);
        px.push_back(b);
        px.push_back(a);
    }
    return makePNG(px, w, h, true);
}

// Thirteen 4-byte fields make the 52-byte header, with height before width. The stated data size
// always matches the data given, so a test that wants a mismatch has to cut the result.
std::string makePVR(uint32_t type, uint32_t w, uint32_t h, uint32_t alphaMask, const std::string& data) {
    Bytes b;
    b.u32(52).u32(h).u32(w).u32(0).u32(type).u32(static_cast<uint32_t>(data.size()));
    b.u32(32).u32(0xFF).u32(0xFF00).u32(0xFF0000).u32(alphaMask).raw("PVR!").u32(1);
    b.raw(data);
    return b.data;
}

std::string redPVR8888(uint32_t w, uint32_t h, uint8_t r, uint8_t g, uint8_t b) {
    std::string px;
    for (uint32_t i = 0; i < w * h; ++i) {
        px.push_back(static_cast<char>(r));
        px.push_back(static_cast<char>(g));
        px.push_back(static_cast<char>(b));
        px.push_back('\xFF');
    }
    // The mask selects the fourth byte of each pixel when read low byte first, matching the R, G,
    // B, A order pushed above.
    return makePVR(0x12, w, h, 0xFF000000u, px);
}

std::string makeKTX(const KTXFields& f, const std::vector<std::string>& levels) {
    Bytes b;
    // The explicit length fixes the identifier at 12 bytes; thirteen 4-byte fields follow, so the
    // header ends at byte 64.
    b.raw(std::string("\xABKTX 11\xBB\r\n\x1A\n", 12));
    b.u32(f.endianness).u32(f.glType).u32(f.glTypeSize).u32(f.glFormat).u32(f.glInternalFormat);
    b.u32(f.glBaseInternalFormat).u32(f.w).u32(f.h).u32(f.depth).u32(f.arrays).u32(f.faces).u32(f.levels);
    b.u32(f.kvBytes).zeros(f.kvBytes);
    for (const std::string& l : levels) {
        // Zeros then fill the file up to a multiple of 4, as KTX requires, and are not counted in
        // the stated size: a 33-byte level takes 36.
        b.u32(static_cast<uint32_t>(l.size())).raw(l);
        while (b.data.size() % 4) b.u8(0);
    }
    return b.data;
}

std::string makeKTX_ETC1(uint32_t w, uint32_t h) {
    KTXFields f;
    f.w = w;
    f.h = h;
    // One block per 4x4: base colour red (15, 0, 0) in individual mode.
    std::string block("\xF0\x00\x00\x00\x00\x00\x00\x00", 8);
    // Both sub-blocks red: R1 = R2 = 15.
    block[0] = '\xFF';
    std::string level;
    // Partial blocks count as whole ones, so 5 x 4 pixels would take two blocks.
    for (uint32_t i = 0; i < ((w + 3) / 4) * ((h + 3) / 4); ++i) level += block;
    return makeKTX(f, {level});
}

std::string makeATC(const char* fourcc, uint32_t w, uint32_t h, bool alpha, size_t dataBytes) {
    Bytes b;
    // The first five fields take 20 bytes, so the zeros place the alpha flag at byte 80 and the
    // FourCC at 84.
    b.raw("DDS ").u32(124).u32(0).u32(h).u32(w).zeros(80 - 20).u32(alpha ? 1 : 0).raw(std::string(fourcc, 4));
    // Fills the header to 128 bytes, the magic's 4 plus the stated 124, before the body starts.
    b.zeros(128 - b.data.size());
    b.zeros(dataBytes);
    return b.data;
}

// The two versions differ in layout, not just in number: 0x100 has a header name, and each entry
// has a content size and a name; the other has an extra 4-byte field after each tag. Files shorter
// than 33 bytes are padded at the end, for example one without entries, which has 30 bytes in
// version 0x100.
std::string makeM3Z(bool v100, int32_t w, int32_t h, bool alpha, const std::vector<M3ZEntry>& entries) {
    Bytes b;
    b.raw("QV3Z").u32(v100 ? 0x100 : 0x200).u32(static_cast<uint32_t>(w)).u32(static_cast<uint32_t>(h));
    b.u8(alpha ? 1 : 0);
    if (v100) b.str("picture");
    b.u32(static_cast<uint32_t>(entries.size()));
    for (const M3ZEntry& e : entries) {
        b.raw(e.tag.substr(0, 4));
        if (!v100) b.u32(0);
        b.u8(0).u32(static_cast<uint32_t>(e.w)).u32(static_cast<uint32_t>(e.h));
        if (v100) b.u32(static_cast<uint32_t>(e.cw)).u32(static_cast<uint32_t>(e.ch)).str("entry");
        b.u32(static_cast<uint32_t>(e.data.size())).raw(e.data);
    }
    while (b.data.size() < 33) b.u8(0);
    return b.data;
}

std::string makeG3Z(const std::string& m3z, uint32_t statedSize) {
    uLongf zlen = compressBound(static_cast<uLong>(m3z.size()));
    std::string z(zlen, '\0');
    compress(reinterpret_cast<Bytef*>(z.data()), &zlen, reinterpret_cast<const Bytef*>(m3z.data()),
             static_cast<uLong>(m3z.size()));
    z.resize(zlen);
    Bytes b;
    // The length 4 keeps the zero byte of the magic, which a plain C string would drop. The stated
    // size is written as given and never compared with the real one.
    b.raw(std::string("G3Z\0", 4)).u32(statedSize).raw(z);
    return b.data;
}

}  // namespace qvtex
