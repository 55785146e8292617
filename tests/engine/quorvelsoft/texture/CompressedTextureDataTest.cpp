/*
 * Each test builds a texture container in memory, hands a copy to a reader and checks either the
 * metadata it reports or that it refuses the bytes. The builders let a header disagree with its
 * body, so many refusal cases damage one property of a file that is otherwise accepted. Readers
 * are created fresh for each parse, so no result depends on an earlier one. PVR, ATC and KTX are
 * tested directly, then M3Z, which wraps such files as tagged entries, then G3Z, which is a
 * deflated M3Z. The last test goes through real files and the factory that picks a reader from the
 * name's ending.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/quorvelsoft/texture/ATCTextureData.h"
#include "engine/quorvelsoft/texture/CompressedTextureData.h"
#include "engine/quorvelsoft/texture/ETCTextureData.h"
#include "engine/quorvelsoft/texture/M3ZTextureData.h"
#include "engine/quorvelsoft/texture/PVRTextureData.h"
#include "engine/quorvelsoft/texture/SGTextureETC.h"
#include "engine/quorvelsoft/texture/SGTexturePVR.h"
#include "support/qv/QVTestRoots.h"
#include "tests/engine/quorvelsoft/texture/QVTexTestSupport.h"

using namespace qvtex;

namespace {

// The copy lives on the malloc heap and no test frees it after passing it to a reader. At least
// one byte is requested, because malloc(0) may return null and an empty input should still give a
// usable pointer.
unsigned char* copyOf(const std::string& s) {
    auto* p = static_cast<unsigned char*>(std::malloc(s.size() ? s.size() : 1));
    std::memcpy(p, s.data(), s.size());
    return p;
}

// Works for each reader type that has initWithData. Copying on every call leaves the source string
// intact, so a test can go on editing or reusing it.
template <class T>
bool parse(T& reader, const std::string& bytes) {
    return reader.initWithData(copyOf(bytes), static_cast<int>(bytes.size()));
}

TEST(PVRContainer, FullPVRTC4ChainGivesTenLevels) {
    // 512 x 256 at 4 bits: 65536 + 16384 + 4096 + 1024 + 256 + 64 + 4 x 32.
    std::string data(87488, '\0');
    qv::PVRTextureData d;
    ASSERT_TRUE(parse(d, makePVR(0x19, 512, 256, 0xFF, data)));
    qv::SGTexturePVR* r = d.getReader();
    // This must stop the test on failure, since level 9 is fetched below and exists only when ten
    // levels were found.
    ASSERT_EQ(r->getLevelCount(), 10);
    EXPECT_EQ(r->getLevel(0).length, 65536u);
    // The last level is 1 x 1 and would need less than a byte at 4 bits per pixel, so 32 shows the
    // minimum level size at work. The minimum first applies at 8 x 4, where 16 bytes become 32.
    EXPECT_EQ(r->getLevel(9).length, 32u);
    EXPECT_EQ(d.getPixelFormat(), 8);
    EXPECT_EQ(d.getWidth(), 512);
    EXPECT_EQ(d.getPixelsHigh(), 256);
    EXPECT_TRUE(d.hasAlpha());
    EXPECT_FALSE(d.hasMask());
}

TEST(PVRContainer, PlainFormatsMapToTexturePixelFormats) {
    // The type goes into the PVR header; format is the number getPixelFormat must return for it.
    // The two numberings are unrelated, so a change to either side has to be matched here.
    struct Case {
        uint32_t type;
        int bytesPerPixel;
        int format;
    } cases[] = {{0x10, 2, 6}, {0x11, 2, 7}, {0x12, 4, 0}, {0x13, 2, 2}, {0x1B, 1, 3}, {0x16, 1, 4}, {0x17, 2, 5}};
    for (const Case& c : cases) {
        qv::PVRTextureData d;
        // The body is exactly one 4 x 4 level, for example 16 x 4 = 64 bytes for type 0x12. With
        // no bytes left over, the level count below has to be 1.
        ASSERT_TRUE(parse(d, makePVR(c.type, 4, 4, 0, std::string(16u * c.bytesPerPixel, '\0')))) << c.type;
        EXPECT_EQ(d.getPixelFormat(), c.format) << c.type;
        EXPECT_EQ(d.getReader()->getLevelCount(), 1);
    }
}

// Offsets follow makePVR: the tag is the twelfth 32-bit field, so it starts at byte 44, and the
// header ends at 52. Cutting at 52 + 32 leaves half of the 64 bytes the header states. In the
// 60-byte case header and file agree, so only the size needed by a 4 x 4 level of 4-byte pixels
// can expose it.
TEST(PVRContainer, RefusesBadFiles) {
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"not a power of two", makePVR(0x12, 100, 100, 0, std::string(40000, '\0'))},
        {"unknown type", makePVR(0x42, 4, 4, 0, std::string(64, '\0'))},
        {"no tag", [] { std::string s = makePVR(0x12, 4, 4, 0, std::string(64, '\0')); s[44] = 'X'; return s; }()},
        {"shorter than the header", makePVR(0x12, 4, 4, 0, "").substr(0, 40)},
        {"data length past the end", makePVR(0x12, 4, 4, 0, std::string(64, '\0')).substr(0, 52 + 32)},
        {"plain level cut short", makePVR(0x12, 4, 4, 0, std::string(60, '\0'))},
        // Every PVRTC level is at least 32 bytes: 17 of them for a 4 x 4 picture.
        {"more than 16 levels", makePVR(0x19, 4, 4, 0, std::string(17 * 32, '\0'))},
    };
    for (const Case& c : cases) {
        qv::PVRTextureData d;
        EXPECT_FALSE(parse(d, c.bytes)) << c.what;
    }
    // The accepting side of the limit: 512 bytes split into 16 levels of 32, where one more level
    // is refused above.
    qv::PVRTextureData sixteen;
    EXPECT_TRUE(parse(sixteen, makePVR(0x19, 4, 4, 0, std::string(16 * 32, '\0'))));
    EXPECT_EQ(sixteen.getReader()->getLevelCount(), 16);
}

TEST(ATCContainer, ParsesFourCCsAndRoundsToPowersOfTwo) {
    struct Case {
        const char* fourcc;
        unsigned int gl;
    } cases[] = {{"ATC ", 0x8C92}, {"ATCA", 0x87EE}, {"ATCI", 0x8C93}};
    for (const Case& c : cases) {
        qv::ATCTextureData d;
        // 25 x 25 blocks of 8 or 16 bytes.
        const size_t body = c.gl == 0x8C92 ? 5000 : 10000;
        // 100 pixels make 25 blocks per side, so 625 blocks give 5000 bytes at 8 each and 10000 at
        // 16 each. The body fits exactly.
        ASSERT_TRUE(parse(d, makeATC(c.fourcc, 100, 100, true, body))) << c.fourcc;
        EXPECT_EQ(d.getInfo().internalFormat, c.gl);
        EXPECT_EQ(d.getInfo().dataLength, body);
        // The width keeps the picture's real size, while the pixel and content sizes are rounded
        // up: 100 becomes 128.
        EXPECT_EQ(d.getWidth(), 100);
        EXPECT_EQ(d.getPixelsWide(), 128);
        EXPECT_EQ(d.getContentHeight(), 128);
        EXPECT_EQ(d.getPixelFormat(), 10);
        EXPECT_TRUE(d.hasAlpha());
    }
    qv::ATCTextureData bad;
    EXPECT_FALSE(parse(bad, makeATC("DXT5", 4, 4, false, 16)));
    qv::ATCTextureData shortFile;
    // The header built by makeATC is 128 bytes long, so 100 bytes end inside it.
    EXPECT_FALSE(parse(shortFile, makeATC("ATC ", 4, 4, false, 0).substr(0, 100)));
}

TEST(KTXContainer, ParsesETC1Header) {
    qv::ETCTextureData d;
    // 8 x 4 pixels are two blocks side by side, giving a level of 16 bytes.
    ASSERT_TRUE(parse(d, makeKTX_ETC1(8, 4)));
    EXPECT_EQ(d.getWidth(), 8);
    EXPECT_EQ(d.getHeight(), 4);
    EXPECT_EQ(d.getPixelsWide(), 8);
    EXPECT_EQ(d.getPixelFormat(), 11);
    EXPECT_TRUE(d.hasAlpha());
    EXPECT_TRUE(d.getReader()->isCompressed());
    EXPECT_EQ(d.getReader()->getDimensions(), 2);
}

TEST(KTXContainer, RefusesBadHeaders) {
    const std::string block(8, '\0');
    // Starts from a valid 4 x 4 ETC1 header, lets the case change fields, and supplies one 8-byte
    // block unless levels are given. The levels field is not adjusted to the list, so a case can
    // state a count that differs from what it stores. In "too many levels" four blocks really are
    // present, but a 4 x 4 picture has only three sizes: 4, 2 and 1.
    auto with = [&](void (*edit)(KTXFields&), std::vector<std::string> levels = {}) {
        KTXFields f;
        edit(f);
        if (levels.empty()) levels.push_back(block);
        return makeKTX(f, levels);
    };
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"byte-swapped", with([](KTXFields& f) { f.endianness = 0x01020304; })},
        {"bad endianness", with([](KTXFields& f) { f.endianness = 7; })},
        {"only glType zero", with([](KTXFields& f) { f.glFormat = 0x1907; })},
        {"zero width", with([](KTXFields& f) { f.w = 0; })},
        {"depth without height", with([](KTXFields& f) { f.h = 0; f.depth = 2; })},
        {"three faces", with([](KTXFields& f) { f.faces = 3; })},
        {"3D array", with([](KTXFields& f) { f.depth = 2; f.arrays = 2; })},
        {"too many levels", with([](KTXFields& f) { f.levels = 4; }, {block, block, block, block})},
        {"absurd level count", with([](KTXFields& f) { f.levels = 40; })},
        {"key/value past the end", with([](KTXFields& f) { f.kvBytes = 0; }).substr(0, 60)},
        {"image past the end", with([](KTXFields&) {}).substr(0, 64 + 4 + 4)},
        {"missing level", with([](KTXFields& f) { f.w = 8; f.levels = 2; })},
        {"bad identifier", [&] { std::string s = with([](KTXFields&) {}); s[1] = 'X'; return s; }()},
    };
    for (const Case& c : cases) {
        qv::ETCTextureData d;
        EXPECT_FALSE(parse(d, c.bytes)) << c.what;
    }
    // A stated key/value block larger than the file.
    std::string kv = with([](KTXFields&) {});
    // Bytes 60 to 63 are the last header field, the key/value size, low byte first. Setting the
    // first two to 0x40 states 0x4040 = 16448 bytes in a file of 76.
    kv[60] = '\x40';
    kv[61] = '\x40';
    qv::ETCTextureData d;
    EXPECT_FALSE(parse(d, kv));
}

// GL reads as many bytes as a level's size and format need, whatever the
// file says it holds: every container refuses a level shorter than that.
TEST(TextureLevelSizes, ShortLevelsAreRefusedInEveryContainer) {
    // makeKTX pads a level to a multiple of 4 but states its unpadded length. The 63-byte case
    // therefore occupies 64 bytes in the file, and only the stated length shows that it is short.
    KTXFields plain;
    plain.glType = 0x1401;  // GL_UNSIGNED_BYTE
    plain.glFormat = plain.glInternalFormat = plain.glBaseInternalFormat = 0x1908;  // GL_RGBA
    KTXFields rgb = plain;
    rgb.glFormat = rgb.glInternalFormat = rgb.glBaseInternalFormat = 0x1907;  // GL_RGB
    // Two padded rows and one unpadded row need 12 + 12 + 9 = 33 bytes. The 27-byte case is the
    // tightly packed size, 3 x 9, which must not pass.
    rgb.w = rgb.h = 3;
    KTXFields etc8;
    // Two blocks each way at 8 bytes make 32 bytes for the whole level.
    etc8.w = etc8.h = 8;
    // Its case supplies 256 bytes, which is what 16 pixels of four floats would take, so the
    // refusal comes from the type and not from the length.
    KTXFields oddType = plain;
    oddType.glType = 0x1406;  // GL_FLOAT: not a type GL ES 2 uploads
    struct Case {
        const char* what;
        std::string bytes;
        bool ok;
    } ktx[] = {
        {"RGBA 4x4 with 64 bytes", makeKTX(plain, {std::string(64, '\0')}), true},
        {"RGBA 4x4 with 16 bytes", makeKTX(plain, {std::string(16, '\0')}), false},
        {"RGBA 4x4 with 63 bytes", makeKTX(plain, {std::string(63, '\0')}), false},
        // Rows of 9 bytes padded to 12; the last row is read unpadded.
        {"RGB 3x3 with 33 bytes", makeKTX(rgb, {std::string(33, '\0')}), true},
        {"RGB 3x3 with 27 bytes", makeKTX(rgb, {std::string(27, '\0')}), false},
        {"ETC1 8x8 with 4 blocks", makeKTX(etc8, {std::string(32, '\0')}), true},
        {"ETC1 8x8 with 1 block", makeKTX(etc8, {std::string(8, '\0')}), false},
        {"unknown plain type", makeKTX(oddType, {std::string(256, '\0')}), false},
    };
    for (const Case& c : ktx) {
        qv::ETCTextureData d;
        EXPECT_EQ(parse(d, c.bytes), c.ok) << c.what;
    }
    qv::ATCTextureData atc;
    // 256 blocks of 16 bytes make 4096; the body here is a quarter of that.
    EXPECT_FALSE(parse(atc, makeATC("ATCA", 64, 64, true, 1024))) << "needs 16 x 16 blocks of 16 bytes";
    qv::ATCTextureData atcFull;
    EXPECT_TRUE(parse(atcFull, makeATC("ATCA", 64, 64, true, 4096)));
    // PVRTC 4 bpp, 16 x 16: a first level of 128 bytes, cut to 100.
    qv::PVRTextureData pvr;
    EXPECT_FALSE(parse(pvr, makePVR(0x19, 16, 16, 0, std::string(100, '\0'))));
}

TEST(M3ZContainer, Version100WithColourAndMask) {
    const std::string colour = redPVR8888(4, 4);
    const std::string maskPVR = makePVR(0x1B, 4, 4, 0, std::string(16, '\x80'));
    qv::M3ZTextureData d;
    // The content is 3 x 3 inside 4 x 4 textures, so the width and pixel checks below tell the two
    // sizes apart.
    ASSERT_TRUE(parse(d, makeM3Z(true, 3, 3, true, {{"PVR4", 4, 4, 3, 3, colour}, {"PVRA", 4, 4, 3, 3, maskPVR}})));
    EXPECT_EQ(d.getHeader().version, 0x100u);
    EXPECT_EQ(d.getHeader().name, "picture");
    EXPECT_EQ(d.getHeader().entryCount, 2);
    EXPECT_EQ(d.getWidth(), 3);
    EXPECT_EQ(d.getContentWidth(), 3);
    EXPECT_EQ(d.getPixelsWide(), 4);
    EXPECT_TRUE(d.hasAlpha());
    EXPECT_TRUE(d.hasMask());
    EXPECT_TRUE(d.hasMainPVR());
    EXPECT_TRUE(d.hasMaskPVR());
    // The colour entry's type 0x12 maps to 0 and the mask's 0x1B to 3, so this value depends on
    // the order of the entries.
    EXPECT_EQ(d.getPixelFormat(), 3);  // the last entry looked at
}

// makeM3Z writes no content size per entry for this version, so the zeros passed in the entry
// never reach the file. The 6 x 5 can only come from the header, while 8 comes from the entry.
TEST(M3ZContainer, OtherVersionTakesContentSizeFromHeader) {
    qv::M3ZTextureData d;
    ASSERT_TRUE(parse(d, makeM3Z(false, 6, 5, false, {{"ETC1", 8, 8, 0, 0, makeKTX_ETC1(8, 8)}})));
    EXPECT_TRUE(d.hasMainETC());
    EXPECT_EQ(d.getContentWidth(), 6);
    EXPECT_EQ(d.getContentHeight(), 5);
    EXPECT_EQ(d.getPixelsWide(), 8);
    EXPECT_EQ(d.getPixelFormat(), 11);
    EXPECT_FALSE(d.hasMask());
}

// An unreadable entry after the ATC one does not undo the acceptance. The DXT5 entry is accepted
// although its body is plain text, so its tag alone decides.
TEST(M3ZContainer, ATCAndDXTEntriesAcceptAtOnce) {
    qv::M3ZTextureData a;
    ASSERT_TRUE(parse(a, makeM3Z(true, 4, 4, false,
                                 {{"ATC3", 4, 4, 4, 4, makeATC("ATC ", 4, 4, false, 8)}, {"JUNK", 1, 1, 1, 1, "xxxx"}})));
    EXPECT_TRUE(a.hasATC());
    EXPECT_EQ(a.getPixelFormat(), 10);
    qv::M3ZTextureData x;
    ASSERT_TRUE(parse(x, makeM3Z(true, 4, 4, false, {{"DXT5", 4, 4, 4, 4, "anything"}})));
    EXPECT_TRUE(x.hasDXT());
}

TEST(M3ZContainer, RefusesBadFiles) {
    const std::string good = makeM3Z(true, 4, 4, false, {{"PVR4", 4, 4, 4, 4, redPVR8888()}});
    std::string pastEnd = good;
    // The entry's data size is the last u32 before the data.
    const size_t sizeAt = good.size() - redPVR8888().size() - 4;
    // The real size is 116, or 0x74; with 0x7F in the second byte it reads 0x7F74 = 32628, far
    // past the end but still positive.
    pastEnd[sizeAt + 1] = '\x7F';
    std::string negative = good;
    // Sets the top bit of the highest byte, which makes the size negative when read as a signed
    // 32-bit number.
    negative[sizeAt + 3] = '\x80';
    std::string hugeCount = good;
    // Entry count follows the 7-byte name field (u16 length + "picture").
    const size_t countAt = 4 + 4 + 4 + 4 + 1 + 2 + 7;
    // The count goes from 1 to 0x10000001, over 268 million entries in a file of 178 bytes.
    hugeCount[countAt + 3] = '\x10';
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"unknown tag only", makeM3Z(true, 4, 4, false, {{"ABCD", 4, 4, 4, 4, redPVR8888()}})},
        {"no magic", "XXXX" + good.substr(4)},
        {"shorter than 33 bytes", good.substr(0, 32)},
        {"entry size past the end", pastEnd},
        {"negative entry size", negative},
        {"entry count beyond the file", hugeCount},
        {"truncated entry", good.substr(0, good.size() - 10)},
        {"only a broken PVR", makeM3Z(true, 4, 4, false, {{"PVR4", 4, 4, 4, 4, "PVR!"}})},
    };
    for (const Case& c : cases) {
        qv::M3ZTextureData d;
        EXPECT_FALSE(parse(d, c.bytes)) << c.what;
    }
}

TEST(G3ZContainer, InflatesToExactlyTheStatedSize) {
    const std::string m3z = makeM3Z(true, 4, 4, false, {{"PVR4", 4, 4, 4, 4, redPVR8888()}});
    // Separate from parse because compressed input enters through initWithZData.
    auto zparse = [](const std::string& bytes) {
        qv::M3ZTextureData d;
        return d.initWithZData(copyOf(bytes), static_cast<int>(bytes.size()));
    };
    EXPECT_TRUE(zparse(makeG3Z(m3z, static_cast<uint32_t>(m3z.size()))));
    // The M3Z is 178 bytes, so stating 177 or 179 brackets the one accepted size.
    EXPECT_FALSE(zparse(makeG3Z(m3z, static_cast<uint32_t>(m3z.size() - 1)))) << "stated smaller";
    EXPECT_FALSE(zparse(makeG3Z(m3z, static_cast<uint32_t>(m3z.size() + 1)))) << "stated larger";
    EXPECT_FALSE(zparse(makeG3Z(m3z, 0xF0000000u))) << "far above the file";
    EXPECT_FALSE(zparse(makeG3Z(m3z, 0).substr(0, 6))) << "shorter than its header";
    std::string broken = makeG3Z(m3z, static_cast<uint32_t>(m3z.size()));
    // Eight header bytes and the two-byte zlib header come first, so this flips bits in the first
    // byte of the deflate data.
    broken[10] ^= 0x55;
    EXPECT_FALSE(zparse(broken)) << "corrupt stream";
}

// The a.PVR case holds the same valid bytes as a.pvr and is still refused, so the ending is
// matched by case. The bad.pvr case shows that a known ending is not enough when the reader
// rejects the content.
TEST(ContainerFactory, PicksReaderByEnding) {
    qvtest::QVTestRoots roots;
    const std::string m3z = makeM3Z(true, 4, 4, false, {{"PVR4", 4, 4, 4, 4, redPVR8888()}});
    struct Case {
        const char* name;
        std::string bytes;
        bool expect;
    } cases[] = {
        {"a.pvr", redPVR8888(), true},
        {"a.ktx", makeKTX_ETC1(), true},
        {"a.atc", makeATC("ATCA", 4, 4, true, 16), true},
        {"a.dds", "whatever", true},
        {"a.m3z", m3z, true},
        {"a.g3z", makeG3Z(m3z, static_cast<uint32_t>(m3z.size())), true},
        {"a.PVR", redPVR8888(), false},
        {"a.png", solidPNG(2, 2, 1, 2, 3, 4), false},
        {"bad.pvr", "PVR!", false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots.res(c.name), c.bytes));
        qv::CompressedTextureData* d = qv::CompressedTextureData::create((std::string("res://") + c.name).c_str());
        // A non-fatal check, so a wrong result still reaches the delete below, which does nothing
        // for a null pointer.
        EXPECT_EQ(d != nullptr, c.expect) << c.name;
        delete d;
    }
    EXPECT_EQ(qv::CompressedTextureData::create("res://missing.pvr"), nullptr);
}

}  // namespace
