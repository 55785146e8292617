/*
 * Feeds encoded pictures to SGImage and SGImageDecoder and compares size, alpha flags and RGBA
 * pixels with known values. Helpers encode small images in memory with libpng, libjpeg and
 * libwebp, so the tests need no picture files. PNG with alpha must come out premultiplied, while
 * WebP and raw pixels keep straight alpha. The failure tests cut, flip or patch encoded bytes and
 * expect a refusal, and an image that already held pixels must keep them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <png.h>
#include <webp/encode.h>
#include <zlib.h>

#include "engine/platform/SGImage.h"
#include "engine/platform/SGImageDecoder.h"
#include "engine/support/SGWebp.h"

using namespace sg2d;

namespace {

using Bytes = std::vector<unsigned char>;

// 3 x 2 pixels, RGBA straight: opaque red, half-transparent green, clear blue;
// opaque white, quarter-alpha grey, opaque black.
const unsigned char kRgba[] = {255, 0,   0,   255, 0,   200, 0,   128, 0,   0,   255, 0,
                               255, 255, 255, 255, 100, 100, 100, 64,  0,   0,   0,   255};

// Encodes twice: the first call has no buffer and only reports the size needed, the second fills a
// buffer of that size. A row stride of 0 tells libpng that the rows are packed without gaps.
Bytes encodePng(const unsigned char* pixels, int w, int h, bool alpha) {
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, nullptr);
    Bytes out(size);
    png_image_write_to_memory(&image, out.data(), &size, 0, pixels, 0, nullptr);
    // The second call stores the number of bytes really written, so the buffer is trimmed to it.
    out.resize(size);
    return out;
}

Bytes encodeJpeg(const unsigned char* rgb, int w, int h) {
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    // The error manager must be in place before jpeg_create_compress, which may already report
    // errors through it.
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* mem = nullptr;
    unsigned long memSize = 0;
    // Starting from a null buffer of size 0 makes the library allocate one with malloc. Pointer
    // and size are final only after jpeg_finish_compress, hence the copy at the end, and the
    // caller has to free the buffer.
    jpeg_mem_dest(&c, &mem, &memSize);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set before them; the quality
    // follows because the defaults would overwrite it.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 100, TRUE);
    jpeg_start_compress(&c, TRUE);
    for (int y = 0; y < h; ++y) {
        JSAMPROW row = const_cast<unsigned char*>(rgb + y * w * 3);
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    Bytes out(mem, mem + memSize);
    free(mem);
    return out;
}

// The last argument before the output is the row stride, four bytes per pixel. libwebp allocates
// the result, so it goes back through WebPFree after the copy; a failed encode reports size 0 and
// gives an empty vector.
Bytes encodeWebpLossless(const unsigned char* rgba, int w, int h) {
    uint8_t* out = nullptr;
    size_t n = WebPEncodeLosslessRGBA(rgba, w, h, w * 4, &out);
    Bytes b(out, out + n);
    WebPFree(out);
    return b;
}

// Relies on the image having pixels stored as four bytes each. The width is widened before
// multiplying so that the product is not computed in int.
Bytes pixelsOf(SGImage& img) {
    return Bytes(img.getData(), img.getData() + static_cast<size_t>(img.getWidth()) * img.getHeight() * 4);
}

// Works out the expected pixels apart from the decoder. Adding 127 before dividing by 255 rounds
// to nearest: green 200 at alpha 128 gives 25600, then 25727 / 255 = 100. Alpha itself is left
// alone, and at alpha 0 every colour becomes 0.
Bytes premultiplied(const unsigned char* rgba, size_t count) {
    Bytes out(rgba, rgba + count * 4);
    for (size_t i = 0; i < count; ++i) {
        unsigned a = out[i * 4 + 3];
        for (int c = 0; c < 3; ++c) out[i * 4 + c] = static_cast<unsigned char>((out[i * 4 + c] * a + 127) / 255);
    }
    return out;
}

TEST(ImageDecode, PngWithAlphaIsPremultiplied) {
    Bytes png = encodePng(kRgba, 3, 2, true);
    SGImage img;
    ASSERT_TRUE(img.initWithImageData(png.data(), static_cast<int>(png.size()), SGImage::kFmtPng));
    EXPECT_EQ(img.getWidth(), 3);
    EXPECT_EQ(img.getHeight(), 2);
    EXPECT_EQ(img.getBitsPerComponent(), 8);
    EXPECT_TRUE(img.hasAlpha());
    EXPECT_TRUE(img.isPremultipliedAlpha());
    EXPECT_EQ(pixelsOf(img), premultiplied(kRgba, 6));
}

// Every alpha over colours that are not black, clear pixels among them:
// each comes out as its rounded product.
TEST(ImageDecode, EveryAlphaPremultipliesToItsRoundedProduct) {
    Bytes rgba;
    for (int a = 0; a < 256; ++a) {
        // Four colours for each of 256 alphas make 1024 pixels, exactly the 32 x 32 image encoded
        // below. Blue is at least 7, so no pixel is black before premultiplying.
        for (int colour : {255, 1, a, 254 - a / 2}) {
            const auto c = static_cast<unsigned char>(colour);
            rgba.insert(rgba.end(), {c, static_cast<unsigned char>(255 - c), static_cast<unsigned char>(c / 3 + 7),
                                     static_cast<unsigned char>(a)});
        }
    }
    Bytes png = encodePng(rgba.data(), 32, 32, true);
    SGImage img;
    ASSERT_TRUE(img.initWithImageData(png.data(), static_cast<int>(png.size()), SGImage::kFmtPng));
    EXPECT_EQ(pixelsOf(img), premultiplied(rgba.data(), 32 * 32));
}

TEST(ImageDecode, OpaquePngGetsOpaqueAlphaAndNoPremultiplication) {
    const unsigned char rgb[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
    Bytes png = encodePng(rgb, 2, 2, false);
    SGImage img;
    // The hint does not matter: the bytes say what they are.
    ASSERT_TRUE(img.initWithImageData(png.data(), static_cast<int>(png.size()), SGImage::kFmtUnKnown));
    // The file has no alpha channel, but the decoded pixels do, filled with 255. Multiplying by
    // full alpha changes nothing, so the premultiplied flag stays false.
    EXPECT_TRUE(img.hasAlpha());
    EXPECT_FALSE(img.isPremultipliedAlpha());
    EXPECT_EQ(pixelsOf(img), (Bytes{10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255, 100, 110, 120, 255}));
}

TEST(ImageDecode, JpegDecodesToOpaqueRgba) {
    std::vector<unsigned char> rgb(16 * 8 * 3);
    for (size_t i = 0; i < rgb.size(); i += 3) {
        // i / 3 is the pixel number and its remainder by 16 the column, so the picture has two
        // flat halves, each 8 pixels wide like a JPEG block.
        bool left = (i / 3) % 16 < 8;
        rgb[i] = left ? 200 : 20;
        rgb[i + 1] = left ? 40 : 180;
        rgb[i + 2] = 90;
    }
    Bytes jpg = encodeJpeg(rgb.data(), 16, 8);
    SGImage img;
    ASSERT_TRUE(img.initWithImageData(jpg.data(), static_cast<int>(jpg.size()), SGImage::kFmtJpg));
    EXPECT_EQ(img.getWidth(), 16);
    EXPECT_EQ(img.getHeight(), 8);
    EXPECT_TRUE(img.hasAlpha());
    EXPECT_FALSE(img.isPremultipliedAlpha());
    const unsigned char* p = img.getData();
    // JPEG is lossy even at quality 100, so a difference of up to 4 is accepted. The samples come
    // from the first and last column, away from the edge between the colours.
    auto near = [](int a, int b) { return std::abs(a - b) <= 4; };
    EXPECT_TRUE(near(p[0], 200) && near(p[1], 40) && near(p[2], 90)) << int(p[0]) << "," << int(p[1]);
    EXPECT_EQ(p[3], 255);
    const unsigned char* q = p + 15 * 4;
    EXPECT_TRUE(near(q[0], 20) && near(q[1], 180) && near(q[2], 90)) << int(q[0]) << "," << int(q[1]);
    EXPECT_EQ(q[3], 255);
}

TEST(ImageDecode, WebpFormatKeepsStraightAlphaAndAlwaysHasAlpha) {
    Bytes webp = encodeWebpLossless(kRgba, 3, 2);
    SGImage img;
    ASSERT_TRUE(img.initWithImageData(webp.data(), static_cast<int>(webp.size()), SGImage::kFmtWebp));
    EXPECT_TRUE(img.hasAlpha());
    // Unlike PNG, WebP pixels are not multiplied by alpha, so callers have to consult this flag
    // before blending.
    EXPECT_FALSE(img.isPremultipliedAlpha());
    Bytes got = pixelsOf(img);
    // Fully transparent pixels may lose their colour in lossless coding.
    for (size_t i = 0; i < 6; ++i) {
        if (kRgba[i * 4 + 3] == 0) continue;
        for (int c = 0; c < 4; ++c) EXPECT_EQ(got[i * 4 + c], kRgba[i * 4 + c]) << i << ":" << c;
    }

    const unsigned char opaque[] = {1, 2, 3, 255, 4, 5, 6, 255};
    Bytes webp2 = encodeWebpLossless(opaque, 2, 1);
    SGImage img2;
    // Calls the WebP entry point directly. The picture is fully opaque, yet hasAlpha() must still
    // be true.
    ASSERT_TRUE(initWithWebpData(&img2, webp2.data(), static_cast<int>(webp2.size())));
    EXPECT_TRUE(img2.hasAlpha());
    EXPECT_EQ(pixelsOf(img2), (Bytes{1, 2, 3, 255, 4, 5, 6, 255}));
}

TEST(ImageDecode, RawPixelsAreCopiedAndBounded) {
    SGImage img;
    // 3 x 2 pixels of four bytes need 24 bytes, exactly the size of the array.
    EXPECT_TRUE(img.initWithImageData(kRgba, sizeof(kRgba), SGImage::kFmtRawData, 3, 2, 8));
    EXPECT_EQ(pixelsOf(img), Bytes(kRgba, kRgba + sizeof(kRgba)));
    EXPECT_TRUE(img.hasAlpha());
    EXPECT_FALSE(img.isPremultipliedAlpha());
    SGImage other;
    EXPECT_FALSE(other.initWithImageData(kRgba, sizeof(kRgba), SGImage::kFmtRawData, 0, 2, 8));
    // A buffer shorter than width x height x 4 is refused, not over-read.
    EXPECT_FALSE(other.initWithImageData(kRgba, sizeof(kRgba) - 1, SGImage::kFmtRawData, 3, 2, 8));
    // A width of 70000 would need 280000 bytes, far more than the 24 supplied. After the three
    // refusals the image must still have no pixels.
    EXPECT_FALSE(other.initWithImageData(kRgba, sizeof(kRgba), SGImage::kFmtRawData, 70000, 1, 8));
    EXPECT_EQ(other.getData(), nullptr);
}

TEST(ImageDecode, NullOrEmptyInputFails) {
    SGImage img;
    EXPECT_FALSE(img.initWithImageData(nullptr, 10));
    EXPECT_FALSE(img.initWithImageData(kRgba, 0, SGImage::kFmtWebp));
    EXPECT_FALSE(img.initWithImageData(kRgba, -1));
    EXPECT_EQ(img.getData(), nullptr);
}

// The format is only the hint passed to the decoder, and the name identifies the case in a failure
// message.
struct DamagedCase {
    const char* name;
    Bytes bytes;
    int format;
};

std::vector<DamagedCase> damagedInputs() {
    std::vector<DamagedCase> cases;
    std::vector<unsigned char> big(64 * 64 * 4);
    // An index-based pattern instead of a flat colour keeps the encoded files long enough to be
    // cut and damaged in the middle.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<unsigned char>((i * 37) ^ (i >> 5));
    std::vector<unsigned char> bigRgb(64 * 64 * 3);
    for (size_t i = 0; i < bigRgb.size(); ++i) bigRgb[i] = static_cast<unsigned char>((i * 13) ^ (i >> 3));
    Bytes png = encodePng(big.data(), 64, 64, true);
    Bytes jpg = encodeJpeg(bigRgb.data(), 64, 64);
    Bytes webp = encodeWebpLossless(big.data(), 64, 64);
    // Cutting at a tenth, a half and nine tenths stops the decoder at different depths. At 0.9 the
    // headers are whole and most of the pixels decode before the data runs out.
    for (double frac : {0.1, 0.5, 0.9}) {
        auto cut = [frac](const Bytes& b) { return Bytes(b.begin(), b.begin() + static_cast<long>(b.size() * frac)); };
        cases.push_back({"png-truncated", cut(png), SGImage::kFmtPng});
        cases.push_back({"jpeg-truncated", cut(jpg), SGImage::kFmtJpg});
        cases.push_back({"webp-truncated", cut(webp), SGImage::kFmtWebp});
        cases.push_back({"webp-truncated-by-content", cut(webp), SGImage::kFmtUnKnown});
    }
    cases.push_back({"png-signature-only", Bytes(png.begin(), png.begin() + 8), SGImage::kFmtPng});
    Bytes pngFlipped = png;
    for (size_t i = pngFlipped.size() / 2; i < pngFlipped.size() / 2 + 16; ++i) pngFlipped[i] ^= 0xA5;
    cases.push_back({"png-corrupt", pngFlipped, SGImage::kFmtPng});
    Bytes jpgFlipped = jpg;
    // In JPEG data a byte of 0xFF introduces a marker, so a run of them breaks the compressed
    // stream instead of just changing colours.
    for (size_t i = jpgFlipped.size() / 2; i < jpgFlipped.size() / 2 + 64; ++i) jpgFlipped[i] = 0xFF;
    cases.push_back({"jpeg-corrupt", jpgFlipped, SGImage::kFmtJpg});
    Bytes webpFlipped = webp;
    // Starting at 30 leaves the container header and the size fields, which end at byte 24,
    // intact. The damage is therefore met in the compressed pixels.
    for (size_t i = 30; i < webpFlipped.size(); i += 3) webpFlipped[i] ^= 0x5A;
    cases.push_back({"webp-corrupt", webpFlipped, SGImage::kFmtWebp});
    cases.push_back({"garbage", Bytes(200, 0x42), SGImage::kFmtPng});
    cases.push_back({"tiff-unsupported", Bytes{'I', 'I', 42, 0, 8, 0, 0, 0, 0, 0}, SGImage::kFmtTiff});
    return cases;
}

TEST(ImageDecode, TruncatedAndCorruptFilesFailAndKeepTheOldPixels) {
    for (const DamagedCase& c : damagedInputs()) {
        SGImage img;
        // Every case starts from a fresh image with known good pixels; without them there would be
        // nothing to show that a failed load leaves the old contents alone.
        ASSERT_TRUE(img.initWithImageData(kRgba, sizeof(kRgba), SGImage::kFmtRawData, 3, 2, 8));
        EXPECT_FALSE(img.initWithImageData(c.bytes.data(), static_cast<int>(c.bytes.size()), c.format))
            << c.name;
        EXPECT_EQ(img.getWidth(), 3) << c.name;
        EXPECT_EQ(pixelsOf(img), Bytes(kRgba, kRgba + sizeof(kRgba))) << c.name;
    }
}

// A 16-bit PNG through libpng's plain writer: no gAMA chunk, samples as given.
Bytes encodePng16(const std::vector<uint16_t>& samples, int w, int h, int colourType) {
    // libpng hands its output to these callbacks, and the target vector travels as the io pointer
    // given to png_set_write_fn. Flushing has nothing to do because the bytes go straight into the
    // vector.
    struct Sink {
        static void write(png_structp p, png_bytep d, png_size_t n) {
            auto* b = static_cast<Bytes*>(png_get_io_ptr(p));
            b->insert(b->end(), d, d + n);
        }
        static void flush(png_structp) {}
    };
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, Sink::write, Sink::flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 16, colourType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Counts samples, not pixels: six RGB samples in one row give 6, two grey samples in two rows
    // give 1.
    const size_t perRow = samples.size() / static_cast<size_t>(h);
    std::vector<unsigned char> row(perRow * 2);
    for (int y = 0; y < h; ++y) {
        for (size_t i = 0; i < perRow; ++i) {
            const uint16_t v = samples[static_cast<size_t>(y) * perRow + i];
            // PNG stores 16-bit samples with the high byte first, whatever the byte order of the
            // machine.
            row[i * 2] = static_cast<unsigned char>(v >> 8);
            row[i * 2 + 1] = static_cast<unsigned char>(v & 0xFF);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

TEST(ImageDecode, SixteenBitPngScalesPlainlyToEightBits) {
    // 68, 140 and 255 in 16 bits; without a gamma chunk they stay 68, 140, 255.
    const std::vector<uint16_t> rgb = {68 * 257, 140 * 257, 255 * 257, 0, 1000, 65535};
    Bytes png = encodePng16(rgb, 2, 1, PNG_COLOR_TYPE_RGB);
    SGImage img;
    ASSERT_TRUE(img.initWithImageData(png.data(), static_cast<int>(png.size()), SGImage::kFmtPng));
    ASSERT_EQ(img.getWidth(), 2);
    const unsigned char* p = img.getData();
    EXPECT_EQ((Bytes{p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]}),
              (Bytes{68, 140, 255, 255, 0, 4, 255, 255}));

    // A grey sample is repeated in red, green and blue, and alpha is filled with 255.
    const std::vector<uint16_t> grey = {68 * 257, 200 * 257};
    Bytes g = encodePng16(grey, 1, 2, PNG_COLOR_TYPE_GRAY);
    SGImage gi;
    ASSERT_TRUE(gi.initWithImageData(g.data(), static_cast<int>(g.size()), SGImage::kFmtPng));
    const unsigned char* q = gi.getData();
    EXPECT_EQ((Bytes{q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7]}),
              (Bytes{68, 68, 68, 255, 200, 200, 200, 255}));

    // The last 20 bytes are the 12-byte end chunk and the final 8 bytes of the image data chunk,
    // so the pixel stream itself is incomplete.
    Bytes cut(png.begin(), png.begin() + static_cast<long>(png.size() - 20));
    SGImage ci;
    EXPECT_FALSE(ci.initWithImageData(cut.data(), static_cast<int>(cut.size()), SGImage::kFmtPng));
}

// Stores v with its highest byte first, the order PNG uses; the four bytes from at onwards must
// already exist.
void putBE32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (24 - 8 * i));
}

// Headers that claim more pixels than are decoded are refused before the
// pixels are allocated (the data behind them is a small picture).
TEST(ImageDecode, HugeClaimedSizesAreRefusedBeforeAllocating) {
    std::vector<unsigned char> rgb(8 * 8 * 3, 90);
    Bytes jpg = encodeJpeg(rgb.data(), 8, 8);
    // Looks for the baseline frame header, the marker FF C0. After the marker come two length
    // bytes and one precision byte, which puts the height at offset 5 and the width at 7. The
    // claimed 65496 x 65320 pixels would take about 17 GB as RGBA.
    for (size_t i = 2; i + 9 < jpg.size(); ++i)
        if (jpg[i] == 0xFF && jpg[i + 1] == 0xC0) {
            jpg[i + 5] = 65496 >> 8;  // height
            jpg[i + 6] = 65496 & 0xFF;
            jpg[i + 7] = 65320 >> 8;  // width
            jpg[i + 8] = 65320 & 0xFF;
            break;
        }
    SGImageDecoder::Result r;
    EXPECT_FALSE(SGImageDecoder::decode(jpg.data(), jpg.size(), &r));
    EXPECT_EQ(r.pixels, nullptr);

    Bytes png = encodePng(kRgba, 3, 2, true);
    putBE32(png, 16, 10000);  // IHDR width and height, then its CRC
    putBE32(png, 20, 10000);
    // The checksum covers the chunk type and its 13 data bytes, 17 in all from offset 12. It is
    // recomputed so that the picture is refused for its size of 400 million bytes and not for a
    // bad checksum.
    putBE32(png, 29, static_cast<uint32_t>(crc32(0, png.data() + 12, 17)));
    EXPECT_FALSE(SGImageDecoder::decode(png.data(), png.size(), &r));
    EXPECT_EQ(r.pixels, nullptr);

    Bytes webp = encodeWebpLossless(kRgba, 3, 2);
    ASSERT_EQ(webp[20], 0x2F);  // lossless signature, then 14-bit sides less one
    // Width and height less one take 14 bits each, so 16383 twice claims 16384 x 16384 pixels, or
    // 1 GiB as RGBA. The top four bits of byte 24 are not part of the size and are carried over
    // unchanged.
    const uint32_t bits = 16383u | (16383u << 14) | (static_cast<uint32_t>(webp[24] & 0xF0) << 24);
    // These header bits are stored lowest byte first, the reverse of the PNG fields above.
    for (int i = 0; i < 4; ++i) webp[21 + i] = static_cast<unsigned char>(bits >> (8 * i));
    EXPECT_FALSE(SGImageDecoder::decode(webp.data(), webp.size(), &r));
    EXPECT_EQ(r.pixels, nullptr);
}

}  // namespace
