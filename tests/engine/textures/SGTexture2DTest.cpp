/*
 * Covers how textures are made from images, raw data, picture files, compressed containers and
 * text, and how they draw. Most checks build a texture, draw it at the origin and compare the
 * pixels read back with values worked out on the CPU. The default pixel format, path resolver,
 * compressed reader and resource root are process-wide settings, so the fixture resets them after
 * each test. Textures and images made with new belong to the test and are released there, while
 * the GL context is still up.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <png.h>

#include "engine/base/SGConfiguration.h"
#include "engine/platform/SGFileUtils.h"
#include "engine/platform/SGFileUtilsIOS.h"
#include "engine/platform/SGImage.h"
#include "engine/shaders/SGGLProgram.h"
#include "engine/shaders/SGShaderCache.h"
#include "engine/textures/SGFontDefinition.h"
#include "engine/textures/SGTexture2D.h"
#include "tests/engine/platform/files_images/SGTestTempDir.h"
#include "tests/support/sg2d/SGTestGL.h"
#include "tests/engine/textures/SGTextureTestSupport.h"

using namespace sg2d;
using sg2dtest::RGBA;

namespace {

class TextureTest : public sg2dtest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        sg2dtest::setPixelProjection(64, 64);
        // The default format is static and decides how images with alpha are stored, so each test
        // begins from a known one.
        SGTexture2D::setDefaultAlphaPixelFormat(kSGTexture2DPixelFormat_RGBA8888);
    }
    void TearDown() override {
        SGTexture2D::setDefaultAlphaPixelFormat(kSGTexture2DPixelFormat_RGBA8888);
        // The resolver and the factory are plain function pointers held statically. Left set, they
        // would redirect file loads in later tests.
        SGTexture2D::setPathResolver(nullptr);
        SGTexture2D::setCompressedTextureFactory(nullptr);
        SGFileUtils::purgeFileUtils();
        SGFileUtilsIOS::setResourceRoot("");
        GLTest::TearDown();
    }
    // Draws the texture at the origin (blending off) and reads its pixels back
    // as image rows, top to bottom.
    std::vector<RGBA> drawAndRead(SGTexture2D* t) {
        // The source replaces the target, so the alpha read back is the texture's own and not a
        // blend with the background.
        sgGLBlendFunc(GL_ONE, GL_ZERO);
        t->drawAtPoint(SGPoint(0, 0), 1.0f);
        int w = static_cast<int>(t->getPixelsWide());
        int h = static_cast<int>(t->getPixelsHigh());
        std::vector<RGBA> bottomUp = sg2dtest::readPixels(0, 0, w, h);
        std::vector<RGBA> rows;
        // GL returns the bottom row first, so rows are walked from h - 1 down to 0. For the 3 x 2
        // picture, indices 0 to 2 are then the top row and 3 to 5 the bottom one.
        for (int y = h - 1; y >= 0; --y)
            for (int x = 0; x < w; ++x) rows.push_back(bottomUp[static_cast<size_t>(y * w + x)]);
        return rows;
    }
};

// 3 x 2: the odd width exercises the row alignment of every format.
const std::vector<uint8_t> kPixels = {255, 0,   0,   255, 0,  255, 0,   128, 0,   0,   255, 0,
                                      200, 100, 50,  255, 16, 32,  64,  64,  255, 255, 255, 255};

// One pixel format together with the six colours kPixels should give after being stored in it.
struct FormatCase {
    SGTexture2DPixelFormat format;
    std::vector<RGBA> expected;  // what the shader reads for each pixel
};

// For v = 200 and 5 bits, 200 >> 3 = 25 is kept, and (25 * 255 + 15) / 31 = 206 is what GL reads
// back. Adding maxv / 2 rounds to the nearest value.
uint8_t q(int v, int bits) {  // value after keeping the top `bits` bits, re-expanded by GL
    int maxv = (1 << bits) - 1;
    int kept = v >> (8 - bits);
    return static_cast<uint8_t>((kept * 255 + maxv / 2) / maxv);
}

// Works out the expected colours from kPixels alone, without engine code, so a mistake in the
// conversion cannot hide in the expectation.
std::vector<FormatCase> formatCases() {
    std::vector<FormatCase> cases;
    // Applies a function to each group of four bytes, so the results stay in the order of the
    // pixels.
    auto each = [](auto fn) {
        std::vector<RGBA> out;
        for (size_t i = 0; i < kPixels.size(); i += 4) out.push_back(fn(kPixels[i], kPixels[i + 1], kPixels[i + 2], kPixels[i + 3]));
        return out;
    };
    cases.push_back({kSGTexture2DPixelFormat_RGBA8888, each([](int r, int g, int b, int a) {
                         return RGBA{uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a)};
                     })});
    // The format has no alpha to store, and GL reads a missing alpha as 1.0, hence 255.
    cases.push_back({kSGTexture2DPixelFormat_RGB888, each([](int r, int g, int b, int) {
                         return RGBA{uint8_t(r), uint8_t(g), uint8_t(b), 255};
                     })});
    cases.push_back({kSGTexture2DPixelFormat_RGB565, each([](int r, int g, int b, int) {
                         return RGBA{q(r, 5), q(g, 6), q(b, 5), 255};
                     })});
    // An alpha-only texture reads as zero in its colour channels.
    cases.push_back({kSGTexture2DPixelFormat_A8, each([](int, int, int, int a) {
                         return RGBA{0, 0, 0, uint8_t(a)};
                     })});
    // Weighted brightness in whole numbers: (200, 100, 50) gives (59800 + 58700 + 5700) / 1000 =
    // 124. The weights add up to 1000, so white stays 255.
    auto grey = [](int r, int g, int b) { return uint8_t((r * 299 + g * 587 + b * 114) / 1000); };
    cases.push_back({kSGTexture2DPixelFormat_I8, each([&](int r, int g, int b, int) {
                         uint8_t l = grey(r, g, b);
                         return RGBA{l, l, l, 255};
                     })});
    cases.push_back({kSGTexture2DPixelFormat_AI88, each([&](int r, int g, int b, int a) {
                         uint8_t l = grey(r, g, b);
                         return RGBA{l, l, l, uint8_t(a)};
                     })});
    cases.push_back({kSGTexture2DPixelFormat_RGBA4444, each([](int r, int g, int b, int a) {
                         return RGBA{q(r, 4), q(g, 4), q(b, 4), q(a, 4)};
                     })});
    cases.push_back({kSGTexture2DPixelFormat_RGB5A1, each([](int r, int g, int b, int a) {
                         // One bit of alpha keeps only the top bit: 128 becomes 255 and 64 becomes
                         // 0.
                         return RGBA{q(r, 5), q(g, 5), q(b, 5), uint8_t(a >= 128 ? 255 : 0)};
                     })});
    return cases;
}

TEST_F(TextureTest, EveryPixelFormatConvertsAndUploads) {
    for (const FormatCase& c : formatCases()) {
        // The format has to be set before the image is loaded, since initWithImage() picks it up
        // at that point.
        SGTexture2D::setDefaultAlphaPixelFormat(c.format);
        SGImage* img = sg2dtest::makeImage(kPixels, 3, 2, true, true);
        SGTexture2D* t = new SGTexture2D();
        ASSERT_TRUE(t->initWithImage(img)) << SGTexture2D::stringForFormat(c.format);
        EXPECT_EQ(t->getPixelFormat(), c.format);
        EXPECT_EQ(t->getPixelsWide(), 3u);
        EXPECT_EQ(t->getPixelsHigh(), 2u);
        // A value of 1.0 for a width of 3 means the texture was not padded to a power of two.
        EXPECT_FLOAT_EQ(t->getMaxS(), 1.0f);
        EXPECT_TRUE(t->hasPremultipliedAlpha());
        EXPECT_NE(t->getName(), 0u);
        std::vector<RGBA> got = drawAndRead(t);
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            // The tolerance of 3 leaves room for different rounding in the conversion and in the
            // GL driver.
            EXPECT_TRUE(sg2dtest::nearColor(got[i], c.expected[i], 3))
                << SGTexture2D::stringForFormat(c.format) << " pixel " << i << ": " << got[i] << " vs "
                << c.expected[i];
        }
        // takeGLError() is read for every format, so an error is reported with the format that
        // caused it.
        EXPECT_EQ(sg2dtest::takeGLError(), 0u) << SGTexture2D::stringForFormat(c.format);
        t->release();
        img->release();
    }
}

TEST_F(TextureTest, ImagesWithoutAlphaChooseRgbFormats) {
    // A format with alpha is made the default on purpose: images without alpha must ignore it and
    // choose by their bits per component.
    SGTexture2D::setDefaultAlphaPixelFormat(kSGTexture2DPixelFormat_RGBA4444);
    struct Case {
        int bits;
        SGTexture2DPixelFormat expected;
        RGBA colour;
    };
    for (Case c : {Case{8, kSGTexture2DPixelFormat_RGB888, RGBA{200, 100, 50, 255}},
                   Case{5, kSGTexture2DPixelFormat_RGB565, RGBA{q(200, 5), q(100, 6), q(50, 5), 255}}}) {
        SGImage* img = sg2dtest::makeImage(kPixels, 3, 2, false, false, c.bits);
        SGTexture2D* t = new SGTexture2D();
        ASSERT_TRUE(t->initWithImage(img));
        EXPECT_EQ(t->getPixelFormat(), c.expected);
        EXPECT_FALSE(t->hasPremultipliedAlpha());
        std::vector<RGBA> got = drawAndRead(t);
        // Index 3 is the first pixel of the second row, (200, 100, 50). It lies past the first row
        // boundary, so a wrong row alignment would show in it.
        EXPECT_TRUE(sg2dtest::nearColor(got[3], c.colour, 2)) << got[3];
        t->release();
        img->release();
    }
}

TEST_F(TextureTest, UnpackAlignmentFollowsRowBytes) {
    struct Case {
        SGTexture2DPixelFormat format;
        unsigned int width;
        int alignment;
    };
    std::vector<uint8_t> zeros(64 * 4);
    // The alignment is the largest of 8, 4, 2 and 1 that divides the row's bytes: 3 RGB pixels are
    // 9 bytes and need 1, 2 RGBA pixels are 8 bytes and take 8. Too large a value would make GL
    // skip bytes between rows.
    for (Case c : {Case{kSGTexture2DPixelFormat_RGB888, 3, 1}, Case{kSGTexture2DPixelFormat_RGBA8888, 2, 8},
                   Case{kSGTexture2DPixelFormat_RGBA8888, 1, 4}, Case{kSGTexture2DPixelFormat_RGB565, 1, 2},
                   Case{kSGTexture2DPixelFormat_A8, 4, 4}, Case{kSGTexture2DPixelFormat_A8, 3, 1}}) {
        SGTexture2D* t = new SGTexture2D();
        ASSERT_TRUE(t->initWithData(zeros.data(), c.format, c.width, 1, SGSize(float(c.width), 1)));
        GLint align = 0;
        // The upload leaves its alignment set in GL, so it can be read back straight afterwards.
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &align);
        EXPECT_EQ(align, c.alignment) << SGTexture2D::stringForFormat(c.format) << " x" << c.width;
        EXPECT_FALSE(t->hasPremultipliedAlpha());
        ASSERT_NE(t->getShaderProgram(), nullptr);
        t->release();
    }
}

TEST_F(TextureTest, MaximumTextureSizeIsAcceptedOneMoreIsRefused) {
    // The size limit depends on the GPU, so the device information is gathered before the limit is
    // asked for.
    SGConfiguration::sharedConfiguration()->gatherGPUInfo();
    int max = SGTexture2D::maxTextureSize();
    ASSERT_GT(max, 0);
    ASSERT_LT(max, 65535);
    // One pixel more than the limit, used both as a single row and as a single column, so width
    // and height are tested without a huge square image.
    std::vector<uint8_t> row(static_cast<size_t>(max + 1) * 4, 255);
    for (bool wide : {true, false}) {
        // Dropping the last four bytes removes one pixel and leaves exactly the permitted length.
        SGImage* ok = sg2dtest::makeImage(std::vector<uint8_t>(row.begin(), row.end() - 4), wide ? max : 1, wide ? 1 : max);
        SGImage* big = sg2dtest::makeImage(row, wide ? max + 1 : 1, wide ? 1 : max + 1);
        SGTexture2D* t1 = new SGTexture2D();
        EXPECT_TRUE(t1->initWithImage(ok));
        SGTexture2D* t2 = new SGTexture2D();
        EXPECT_FALSE(t2->initWithImage(big));
        // A refused image must leave no GL texture behind, and the raw data path below has to
        // refuse the same size.
        EXPECT_EQ(t2->getName(), 0u);
        EXPECT_FALSE(t2->initWithData(row.data(), kSGTexture2DPixelFormat_RGBA8888, wide ? max + 1 : 1,
                                      wide ? 1 : max + 1, SGSize(1, 1)));
        EXPECT_EQ(t2->getName(), 0u);
        t1->release();
        t2->release();
        ok->release();
        big->release();
    }
    // A null image is refused too; the temporary texture is destroyed at the end of the statement.
    EXPECT_FALSE(SGTexture2D().initWithImage(nullptr));
}

// Encodes RGBA bytes as a PNG in memory with libpng, so the tests need no picture files on disk
// beforehand.
std::vector<unsigned char> pngBytes(const std::vector<uint8_t>& rgba, int w, int h) {
    png_image image;
    std::memset(&image, 0, sizeof(image));
    // libpng requires the structure to be zeroed and its version set before use.
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer given, libpng only reports the size needed. The second call writes the data,
    // and the final resize keeps the bytes it says it wrote.
    png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
    std::vector<unsigned char> out(size);
    png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr);
    out.resize(size);
    return out;
}

// The resolver is a plain function with no object behind it, so a global carries the requested
// name out to the test.
std::string g_resolvedFrom;
// Sends every path to the same one-pixel picture, whose width tells whether the resolver was used.
std::string resolveToOther(const std::string& path) {
    g_resolvedFrom = path;
    return "other.png";
}

TEST_F(TextureTest, PictureFilesLoadByNameSchemeAndResolver) {
    sg2dtest::TempDir bundle;
    bundle.write("ui/a.png", pngBytes(kPixels, 3, 2));
    bundle.write("other.png", pngBytes({9, 9, 9, 255}, 1, 1));
    // The file starts with a valid PNG signature and nothing usable after it, so the decoder
    // itself must fail and not just the check of the file type.
    bundle.write("broken.png", std::string("\x89PNG\r\n\x1a\nnot really", 18));
    SGFileUtils::purgeFileUtils();
    // Relative names are looked up below this root, here the temporary directory written above.
    SGFileUtilsIOS::setResourceRoot(bundle.path());

    SGTexture2D* t = new SGTexture2D();
    ASSERT_TRUE(t->initWithImageFile("ui/a.png"));
    EXPECT_EQ(t->getPixelsWide(), 3u);
    EXPECT_TRUE(t->hasPremultipliedAlpha());
    std::vector<RGBA> got = drawAndRead(t);
    EXPECT_EQ(got[0], (RGBA{255, 0, 0, 255}));
    EXPECT_EQ(got[1], (RGBA{0, 128, 0, 128}));  // premultiplied by the decoder
    t->release();

    SGTexture2D* viaScheme = new SGTexture2D();
    // With the scheme in front, the name must reach the same file as the bare one.
    EXPECT_TRUE(viaScheme->initWithImageFile("res://ui/a.png"));
    viaScheme->release();

    // An empty name, an absent file, broken data and a path leading out of the root all fail the
    // same way, returning false with the texture name still 0.
    for (const char* bad : {"", "missing.png", "broken.png", "res://../etc/passwd"}) {
        SGTexture2D* b = new SGTexture2D();
        EXPECT_FALSE(b->initWithImageFile(bad)) << bad;
        EXPECT_EQ(b->getName(), 0u) << bad;
        b->release();
    }

    SGTexture2D::setPathResolver(&resolveToOther);
    SGTexture2D* r = new SGTexture2D();
    ASSERT_TRUE(r->initWithImageFile("ui/a.png"));
    EXPECT_EQ(g_resolvedFrom, "ui/a.png");
    // other.png is 1 pixel wide and ui/a.png is 3, so a width of 1 proves that the resolved path
    // was loaded.
    EXPECT_EQ(r->getPixelsWide(), 1u);
    r->release();
}

// A compressed reader stand-in that uploads plain pixels.
class FakeCompressed : public SGCompressedTextureSource {
public:
    explicit FakeCompressed(bool mask, bool fail = false) : m_mask(mask), m_fail(fail) {}
    // The picture is 3 x 2 inside 4 x 4 stored pixels, so the part in use ends at 3/4 = 0.75
    // across and 2/4 = 0.5 down.
    int getWidth() const override { return 3; }
    int getHeight() const override { return 2; }
    int getPixelsWide() const override { return 4; }
    int getPixelsHigh() const override { return 4; }
    // Claims the compressed format although plain RGBA is uploaded, so the path can be tested
    // without driver support for compression.
    int getPixelFormat() const override { return kSGTexture2DPixelFormat_ETC; }
    bool hasMask() const override { return m_mask; }
    // Writes to whatever texture is bound at the moment, so the caller must bind its own before
    // calling. A failing source returns before it touches GL.
    bool upload(unsigned int) override {
        if (m_fail) return false;
        std::vector<uint8_t> px(4 * 4 * 4, 200);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        return true;
    }
    // The same rule holds for the mask texture, which gets a different fill from the main one.
    void initMaskGLData(unsigned int) override {
        std::vector<uint8_t> px(4 * 4 * 4, 100);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    }
    bool m_mask;
    bool m_fail;
};

// Picks a source by file name: with mask, without mask, or failing on upload. Any other name gives
// null.
SGCompressedTextureSource* makeFake(const char* path) {
    std::string p = path;
    if (p == "a.etc") return new FakeCompressed(true);
    if (p == "b.etc") return new FakeCompressed(false);
    if (p == "bad.etc") return new FakeCompressed(false, true);
    return nullptr;
}

// Reads a texture's filter directly from GL. It binds behind the engine's back, so it returns to
// unit 0 and invalidates the state cache; otherwise the engine might skip a bind it still needs.
GLint filterOf(unsigned int unit, unsigned int name) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
    GLint v = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &v);
    glActiveTexture(GL_TEXTURE0);
    sgGLInvalidateStateCache();
    return v;
}

TEST_F(TextureTest, CompressedContainersWithMaskBindTwoUnits) {
    SGTexture2D::setCompressedTextureFactory(&makeFake);
    SGTexture2D* t = new SGTexture2D();
    ASSERT_TRUE(t->initWithImageFile("a.etc"));
    EXPECT_EQ(t->getPixelFormat(), kSGTexture2DPixelFormat_ETC);
    EXPECT_NE(t->getMaskName(), 0u);
    EXPECT_EQ(t->getContentSizeInPixels().width, 3);
    EXPECT_FLOAT_EQ(t->getMaxS(), 0.75f);
    EXPECT_FLOAT_EQ(t->getMaxT(), 0.5f);
    // With a mask the shader has to sample two textures, so the texture chooses the alpha-mask
    // program. The container without a mask below gets the ordinary one.
    EXPECT_EQ(t->getShaderProgram(),
              SGShaderCache::sharedShaderCache()->programForKey(kSGShader_PositionTextureColorAlphaMask));

    // Forgets the cached bindings, so bindTextures() has to issue real GL calls that can be
    // observed.
    sgGLInvalidateStateCache();
    t->bindTextures();
    GLint unit0 = 0, unit1 = 0, active = 0;
    // The active unit is read first, because the lines below change it. The texture binding
    // belongs to the active unit, so unit 1 has to be selected before its binding is read.
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &unit0);
    glActiveTexture(GL_TEXTURE1);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &unit1);
    glActiveTexture(GL_TEXTURE0);
    EXPECT_EQ(active, GL_TEXTURE0);
    EXPECT_EQ(static_cast<unsigned>(unit0), t->getName());
    EXPECT_EQ(static_cast<unsigned>(unit1), t->getMaskName());

    sgGLInvalidateStateCache();
    // Filter settings belong to each texture object, so the change has to reach both the picture
    // and its mask.
    t->setAliasTexParameters();
    EXPECT_EQ(filterOf(0, t->getName()), GL_NEAREST);
    EXPECT_EQ(filterOf(1, t->getMaskName()), GL_NEAREST);
    t->setAntiAliasTexParameters();
    EXPECT_EQ(filterOf(0, t->getName()), GL_LINEAR);
    EXPECT_EQ(filterOf(1, t->getMaskName()), GL_LINEAR);
    t->release();

    SGTexture2D* plain = new SGTexture2D();
    ASSERT_TRUE(plain->initWithImageFile("b.etc"));
    EXPECT_EQ(plain->getMaskName(), 0u);
    EXPECT_EQ(plain->getShaderProgram(),
              SGShaderCache::sharedShaderCache()->programForKey(kSGShader_PositionTextureColor));
    plain->release();

    SGTexture2D* bad = new SGTexture2D();
    // A source that fails on upload makes the whole load fail, and the last check makes sure no GL
    // error is left over.
    EXPECT_FALSE(bad->initWithImageFile("bad.etc"));
    bad->release();
    EXPECT_EQ(sg2dtest::takeGLError(), 0u);
}

TEST_F(TextureTest, TextTexturesFromFontDefinitionAndOutlineForms) {
    SGTexture2D* t = new SGTexture2D();
    // The font size is fractional here, and a texture must still result.
    ASSERT_TRUE(t->initWithString("Hi", "Arial", 16.7f));
    EXPECT_TRUE(t->hasPremultipliedAlpha());
    EXPECT_GT(t->getPixelsWide(), 5u);
    EXPECT_EQ(t->getContentSize().width, static_cast<float>(t->getPixelsWide()));
    t->release();

    _ccFontDefinition def;
    def.m_fontName = "Arial";
    def.m_fontSize = 14;
    def.m_dimensions = SGSize(100, 40);
    // The definition is complete apart from this alignment value, so it alone causes the refusal,
    // and no GL texture may be created.
    def.m_vertAlignment = 3;
    SGTexture2D* refused = new SGTexture2D();
    EXPECT_FALSE(refused->initWithString("Hi", def));
    EXPECT_EQ(refused->getName(), 0u);
    refused->release();

    def.m_vertAlignment = kSGVerticalTextAlignmentBottom;
    def.m_fontFillColor = sgc3(255, 0, 0);
    SGTexture2D* boxed = new SGTexture2D();
    ASSERT_TRUE(boxed->initWithString("Hi", def));
    // The dimensions in the definition fix the texture's size, however little room the text itself
    // takes.
    EXPECT_EQ(boxed->getPixelsWide(), 100u);
    EXPECT_EQ(boxed->getPixelsHigh(), 40u);
    std::vector<RGBA> px = drawAndRead(boxed);
    int red = 0, topInk = 0;
    for (size_t i = 0; i < px.size(); ++i) {
        // The thresholds count only nearly solid red pixels and pass over the softened edges of
        // the letters.
        if (px[i].a > 200 && px[i].r > 200 && px[i].g < 40) ++red;
        if (i < 100 * 10 && px[i].a > 0) ++topInk;  // bottom-aligned: nothing in the top rows
    }
    EXPECT_GT(red, 10);
    EXPECT_EQ(topInk, 0);
    boxed->release();

    SGTexture2D* outlined = new SGTexture2D();
    ASSERT_TRUE(outlined->initWithString("Hi", SGSize(0, 0), kSGTextAlignmentLeft, kSGVerticalTextAlignmentTop,
                                         "Arial", 16, 2, 0xFFFFFF, 0x00FF00));
    SGImage plain;
    // Draws the same text without an outline, directly as an image, to have a width to compare
    // with.
    ASSERT_TRUE(plain.initWithString("Hi", 0, 0, 0x11, "Arial", 16, 0, 0xFFFFFF, 0));
    // The outline size of 2 makes the picture 2 pixels wider in all, not 2 on each side.
    EXPECT_EQ(outlined->getPixelsWide(), plain.getWidth() + 2u);
    outlined->release();
}

}  // namespace
