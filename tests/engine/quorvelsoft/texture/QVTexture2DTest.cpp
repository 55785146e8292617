#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/SGConfiguration.h"
#include "engine/platform/SGImage.h"
#include "engine/platform/SGMessageBoxQueue.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"
#include "engine/quorvelsoft/texture/QVTexture2DListener.h"
#include "engine/quorvelsoft/texture/QVTexture2DManager.h"
#include "engine/quorvelsoft/texture/TextureSupport.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/shaders/SGShaderCache.h"
#include "support/qv/QVTestRoots.h"
#include "tests/engine/quorvelsoft/texture/QVTexTestSupport.h"
#include "tests/support/sg2d/SGTestGL.h"

using qv::QVTexture2D;
using sg2dtest::RGBA;

namespace {

// Gives the tests a 128 x 64 target measured in pixels, so a picture drawn at (0, 0) puts its
// pixel (x, y) at the same place in the target. The 100 x 60 pattern leaves a margin in which a
// test can see that nothing was drawn.
class QVTextureTest : public sg2dtest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        qvtex::setPixelProjection(targetWidth(), targetHeight());
        // Boxes left by an earlier test would spoil the count of exactly one that the unreadable
        // container test expects.
        sg2d::SGMessageBoxQueue::sharedQueue()->takeAll();
        // The probe needs the driver's extension string, so it has to come after the base class
        // has set up GL.
        qv::initCompressedTextureSupport();
    }
    void TearDown() override {
        sg2d::SGMessageBoxQueue::sharedQueue()->takeAll();
        GLTest::TearDown();
    }
    int targetWidth() const override { return 128; }
    int targetHeight() const override { return 64; }

    std::string put(const std::string& name, const std::string& bytes) {
        EXPECT_TRUE(qvtest::QVTestTempDir::writeFile(roots.res(name), bytes));
        return "res://" + name;
    }
    // Blending with GL_ONE and GL_ZERO overwrites the target, so the texture's own alpha arrives
    // unchanged and pixels it does not cover stay (0, 0, 0, 0). The drawing stays in the target,
    // which lets callers ignore the result and look at single pixels afterwards.
    std::vector<RGBA> drawAndRead(QVTexture2D* t) {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        sg2d::sgGLBlendFunc(GL_ONE, GL_ZERO);
        t->drawAtPoint(sg2d::SGPoint(0, 0));
        return sg2dtest::readPixels(0, 0, targetWidth(), targetHeight());
    }

    qvtest::QVTestRoots roots;
};

// A 100 x 60 picture whose pixels tell their position apart.
std::string patternPNG() {
    std::vector<uint8_t> px;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x) {
            // With x up to 99 and y up to 59 the products end at 198 and 236, so neither wraps in
            // a byte. Pixel (10, 5) becomes (20, 20, 0, 255), since 15 & 0xF0 is 0.
            px.push_back(static_cast<uint8_t>(x * 2));
            px.push_back(static_cast<uint8_t>(y * 4));
            px.push_back(static_cast<uint8_t>((x + y) & 0xF0));
            px.push_back(255);
        }
    return qvtex::makePNG(px, 100, 60, true);
}

TEST_F(QVTextureTest, PictureIsStoredAtPowerOfTwoSize) {
    const std::string path = put("p.png", patternPNG());
    QVTexture2D t(6, true, GL_CLAMP_TO_EDGE);
    ASSERT_TRUE(t.initWithImageFile(path));
    // The sides grow from 100 to 128 and from 60 to 64, while the content size keeps the picture's
    // own measures.
    EXPECT_EQ(t.getPixelsWide(), 128u);
    EXPECT_EQ(t.getPixelsHigh(), 64u);
    EXPECT_FLOAT_EQ(t.getContentSize().width, 100.0f);
    EXPECT_FLOAT_EQ(t.getContentSize().height, 60.0f);
    // The used share of the stored texture: 100 / 128 = 0.78125 and 60 / 64 = 0.9375.
    EXPECT_FLOAT_EQ(t.getMaxS(), 0.78125f);
    EXPECT_FLOAT_EQ(t.getMaxT(), 0.9375f);
    EXPECT_EQ(t.getPixelFormat(), 6);
    // Memory counts the stored size, padding included: 128 * 64 pixels at 16 bits are 16384 bytes.
    EXPECT_EQ(t.getMemorySize(), 128 * 64 * 16 / 8);
    EXPECT_EQ(t.getSourceKind(), QVTexture2D::kSourceFile);
    EXPECT_EQ(t.getDescription(), "File-" + path);
    EXPECT_NE(t.getName(), 0u);
    EXPECT_FALSE(t.hasPendingData());
}

TEST_F(QVTextureTest, UnloadAndRestoreBringTheSamePixelsBack) {
    const std::string path = put("p.png", patternPNG());
    // Format 0 takes 32 bits a pixel, which lets this test ask for exact colours instead of near
    // ones.
    QVTexture2D t(0, false, GL_CLAMP_TO_EDGE);
    ASSERT_TRUE(t.initWithImageFile(path));
    const std::vector<RGBA> before = drawAndRead(&t);
    // Row 0 of the picture is drawn at the smaller y.
    EXPECT_EQ(sg2dtest::readPixel(10, 5), (RGBA{20, 20, 0, 255}));
    // x = 110 is past the picture but still inside the 128 wide stored texture, so this also shows
    // that the padding is not drawn.
    EXPECT_EQ(sg2dtest::readPixel(110, 5), (RGBA{0, 0, 0, 0})) << "outside the picture";

    t.unload();
    EXPECT_FALSE(t.isLoaded());
    EXPECT_EQ(t.getMemorySize(), 0);
    t.unload();  // a second unload changes nothing
    EXPECT_EQ(t.getName(), 0u);
    t.reload();  // nothing while unloaded
    EXPECT_EQ(t.getName(), 0u);

    t.restore();
    EXPECT_TRUE(t.isLoaded());
    ASSERT_NE(t.getName(), 0u);
    // An unchanged name shows that restoring a loaded texture does not create a second GL texture.
    const unsigned int name = t.getName();
    t.restore();  // already loaded: nothing
    EXPECT_EQ(t.getName(), name);
    EXPECT_EQ(drawAndRead(&t), before);
}

// An image without alpha at the given bits per component.
sg2d::SGImage* bitmap(bool alpha, int bits) {
    // Room for four channels is made whatever alpha says, and the values run from 0 to 252. The
    // caller holds the reference to the returned image and has to release it.
    auto* data = new unsigned char[4 * 4 * 4];
    for (int i = 0; i < 64; ++i) data[i] = static_cast<unsigned char>(i * 4);
    auto* image = new sg2d::SGImage();
    image->setPixels(data, 4, 4, bits, alpha, false);
    return image;
}

TEST_F(QVTextureTest, FormatFollowsThePicture) {
    // Without alpha the picture decides: 8 bits give format 1 whether 6 or 0 was asked for, and 5
    // bits give format 2. With alpha the requests 7, 2 and 6 are kept, while 3 ends up as 0.
    struct Case {
        bool alpha;
        int bits;
        int requested;
        int expected;
    } cases[] = {{false, 8, 6, 1}, {false, 8, 0, 1}, {false, 5, 0, 2}, {true, 8, 3, 0},
                 {true, 8, 7, 7},  {true, 8, 2, 2},  {true, 8, 6, 6}};
    for (const Case& c : cases) {
        sg2d::SGImage* image = bitmap(c.alpha, c.bits);
        QVTexture2D t(c.requested, true, GL_CLAMP_TO_EDGE);
        EXPECT_TRUE(t.initWithImage(image));
        EXPECT_EQ(t.getPixelFormat(), c.expected) << c.alpha << " " << c.bits << " " << c.requested;
        EXPECT_NE(t.getName(), 0u);
        image->release();
    }
    // The image itself is the same kind that succeeds above, so the refusal comes from the
    // requested format alone.
    for (int bad : {4, 5, 8, 11}) {
        sg2d::SGImage* image = bitmap(true, 8);
        QVTexture2D t(bad, true, GL_CLAMP_TO_EDGE);
        EXPECT_FALSE(t.initWithImage(image)) << bad << " cannot come from a picture";
        image->release();
    }
    EXPECT_EQ(sg2dtest::takeGLError(), 0u);
}

TEST_F(QVTextureTest, SixteenBitConversionsKeepTheirChannels) {
    // Channels of 0 and 255 can be held exactly at any bit depth, so a tolerance of 1 is enough
    // even after the reduction to 16 bits.
    auto* data = new unsigned char[4]{255, 0, 255, 255};
    auto* image = new sg2d::SGImage();
    image->setPixels(data, 1, 1, 8, true, false);
    for (int format : {2, 6, 7, 1}) {
        QVTexture2D t(format, false, GL_CLAMP_TO_EDGE);
        ASSERT_TRUE(t.initWithImage(image));
        drawAndRead(&t);
        EXPECT_TRUE(sg2dtest::nearColor(sg2dtest::readPixel(0, 0), RGBA{255, 0, 255, 255}, 1))
            << format << " " << sg2dtest::readPixel(0, 0);
    }
    image->release();
}

TEST_F(QVTextureTest, BitmapOnlyTextureIsEmptyAfterUnloadAndRestore) {
    auto* image = new sg2d::SGImage();
    ASSERT_TRUE(image->initWithImageData(qvtex::solidPNG(2, 2, 1, 2, 3, 255).data(), 100, sg2d::SGImage::kFmtPng));
    QVTexture2D t(0, true, GL_CLAMP_TO_EDGE);
    ASSERT_TRUE(t.initWithImage(image));
    EXPECT_NE(t.getName(), 0u);
    // The texture was given pixels and no path, so it has nothing to load from again and its name
    // stays 0 after the restore.
    t.unload();
    t.restore();
    EXPECT_EQ(t.getName(), 0u);
    // Pixels given while unloaded wait for the restore.
    t.unload();
    ASSERT_TRUE(t.initWithImage(image));
    // The call above succeeds although there is no GL texture yet; the pending flag is what tells
    // this state from a finished upload.
    EXPECT_TRUE(t.hasPendingData());
    t.restore();
    EXPECT_NE(t.getName(), 0u);
    image->release();
    EXPECT_FALSE(t.initWithImage(nullptr));
}

TEST_F(QVTextureTest, UnreadableContainerFallsBackToPictureAndFails) {
    // The .pvr ending leads to the container reader first. When that rejects the bytes they are
    // tried as a picture, and the failure of this second attempt puts up the one box, with the
    // path as its message.
    const std::string path = put("bad.pvr", "this is no picture at all, nor a PVR file");
    QVTexture2D t(0, true, GL_CLAMP_TO_EDGE);
    EXPECT_FALSE(t.initWithImageFile(path));
    auto boxes = sg2d::SGMessageBoxQueue::sharedQueue()->takeAll();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "initWithImageData failed");
    EXPECT_EQ(boxes[0].message, path);
    EXPECT_FALSE(t.initWithImageFile("res://missing.png"));
}

TEST_F(QVTextureTest, AsyncLoadReportsItsRealResult) {
    const std::string path = put("a.png", qvtex::solidPNG(4, 4, 255, 0, 0, 255));
    QVTexture2D good(0, true, GL_CLAMP_TO_EDGE);
    // The result and the GL name are checked straight after the call, with no waiting, so the load
    // has to be finished when it returns.
    EXPECT_TRUE(good.initWithImageFileAsync(path));
    EXPECT_NE(good.getName(), 0u);
    QVTexture2D missing(0, true, GL_CLAMP_TO_EDGE);
    EXPECT_FALSE(missing.initWithImageFileAsync("res://nothing.png"));
    EXPECT_EQ(missing.getName(), 0u);
    QVTexture2D dds(0, true, GL_CLAMP_TO_EDGE);
    EXPECT_FALSE(dds.initWithImageFileAsync(put("x.dds", "DDS placeholder")));
}

TEST_F(QVTextureTest, PlainPVRUploadsAndDraws) {
    QVTexture2D t(0, false, GL_CLAMP_TO_EDGE);
    // The last three arguments make the picture blue in spite of the helper's name. Sides of 4 are
    // powers of two already, so maxS is 1 and the picture ends at x = 4, which leaves pixel (5, 1)
    // clear.
    ASSERT_TRUE(t.initWithImageFile(put("r.pvr", qvtex::redPVR8888(4, 4, 0, 0, 255))));
    EXPECT_EQ(t.getPixelsWide(), 4u);
    EXPECT_FLOAT_EQ(t.getMaxS(), 1.0f);
    EXPECT_EQ(t.getMaskName(), 0u);
    drawAndRead(&t);
    EXPECT_EQ(sg2dtest::readPixel(1, 1), (RGBA{0, 0, 255, 255}));
    EXPECT_EQ(sg2dtest::readPixel(5, 1), (RGBA{0, 0, 0, 0}));
}

TEST_F(QVTextureTest, DriverDecidesWhichCompressedFormatsUpload) {
    QVTexture2D etc(0, false, GL_CLAMP_TO_EDGE);
    const bool etcOk = etc.initWithImageFile(put("r.ktx", qvtex::makeKTX_ETC1(4, 4)));
    // Expected results come from the support flags and not from constants, so the test holds on
    // drivers with and without the format.
    EXPECT_EQ(etcOk, qv::isSupportETC());
    if (etcOk) {
        EXPECT_EQ(etc.getPixelFormat(), 11);
        drawAndRead(&etc);
        // ETC1 is lossy, hence the slightly shifted red and the tolerance.
        EXPECT_TRUE(sg2dtest::nearColor(sg2dtest::readPixel(1, 1), RGBA{255, 2, 2, 255}, 3))
            << sg2dtest::readPixel(1, 1);
    }
    QVTexture2D pvrtc(0, false, GL_CLAMP_TO_EDGE);
    // The 32 bytes match 8 x 8 pixels at 4 bits each. The upload depends on both the probed flag
    // and the shared configuration, so both belong in the expectation.
    EXPECT_EQ(pvrtc.initWithImageFile(put("c.pvr", qvtex::makePVR(0x19, 8, 8, 0, std::string(32, '\0')))),
              qv::isSupportPVR() && sg2d::SGConfiguration::sharedConfiguration()->supportsPVRTC());
    QVTexture2D atc(0, false, GL_CLAMP_TO_EDGE);
    EXPECT_EQ(atc.initWithImageFile(put("c.atc", qvtex::makeATC("ATCA", 4, 4, true, 16))), qv::isSupportATC());
    QVTexture2D dds(0, false, GL_CLAMP_TO_EDGE);
    EXPECT_FALSE(dds.initWithImageFile(put("c.dds", "placeholder"))) << "no image is a failure";
    EXPECT_EQ(sg2dtest::takeGLError(), 0u);
}

TEST_F(QVTextureTest, ContainersWiderThanTheDriverAllowsAreNotUploaded) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    ASSERT_GT(maxSize, 0);
    qvtex::KTXFields f;
    f.glType = GL_UNSIGNED_BYTE;
    f.glFormat = f.glInternalFormat = f.glBaseInternalFormat = GL_RGBA;
    // Twice the limit is too wide on any driver; with a limit of 4096 the file is 8192 pixels wide
    // and one row holds 32768 bytes. A height of 1 keeps the file small.
    f.w = static_cast<uint32_t>(maxSize) * 2;
    f.h = 1;
    QVTexture2D wide(0, false, GL_CLAMP_TO_EDGE);
    EXPECT_FALSE(wide.initWithImageFile(put("wide.ktx", qvtex::makeKTX(f, {std::string(f.w * 4, '\x7f')}))));
    // The same header fields at 4 x 4 do load, so the refusal above is due to the width. The pixel
    // data is 4 * 4 * 4 = 64 bytes.
    f.w = 4;
    f.h = 4;
    QVTexture2D fits(0, false, GL_CLAMP_TO_EDGE);
    EXPECT_TRUE(fits.initWithImageFile(put("fits.ktx", qvtex::makeKTX(f, {std::string(64, '\x7f')}))));
    EXPECT_EQ(sg2dtest::takeGLError(), 0u);
}

TEST_F(QVTextureTest, M3ZWithMaskUsesSecondUnitAndMaskShader) {
    const std::string colour = qvtex::redPVR8888(4, 4);
    // Luminance 0x80: the mask shader reads alpha from the red channel.
    const std::string mask = qvtex::makePVR(0x16, 4, 4, 0, std::string(16, '\x80'));
    const std::string m3z =
        qvtex::makeM3Z(true, 4, 4, true, {{"PVR4", 4, 4, 4, 4, colour}, {"PVRA", 4, 4, 4, 4, mask}});
    for (const char* name : {"m.pvr.m3z", "m.pvr.g3z"}) {
        // Both names end in 'z', so the search for "g3z" decides. That name gets the same
        // container wrapped once more, along with its unwrapped size, and must draw the same
        // result.
        const std::string bytes =
            std::string(name).back() == 'z' && std::string(name).find("g3z") != std::string::npos
                ? qvtex::makeG3Z(m3z, static_cast<uint32_t>(m3z.size()))
                : m3z;
        QVTexture2D t(0, false, GL_CLAMP_TO_EDGE);
        ASSERT_TRUE(t.initWithImageFile(put(name, bytes))) << name;
        EXPECT_NE(t.getMaskName(), 0u);
        EXPECT_EQ(t.getShaderProgram(), sg2d::SGShaderCache::sharedShaderCache()->programForKey(
                                            sg2d::kSGShader_PositionTexture_uColor_Mask));
        // The target starts opaque here because the expected alpha below includes what was there
        // before.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        sg2d::sgGLBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        t.drawAtPoint(sg2d::SGPoint(0, 0));
        // The mask gives alpha 128 / 255, about 0.5. Red becomes 255 * 0.5 = 128, and alpha
        // becomes 0.5 * 0.5 + 1 * 0.5 = 0.75, which is 191.
        EXPECT_TRUE(sg2dtest::nearColor(sg2dtest::readPixel(1, 1), RGBA{128, 0, 0, 191}, 3))
            << name << " " << sg2dtest::readPixel(1, 1);
    }
}

// Supplies pixels when a texture asks for them, by calling initWithImage on that texture from
// inside the callback. The counter shows how often it was asked.
class FillRed : public qv::QVTexture2DListener {
public:
    bool onTextureLoad(QVTexture2D* t) override {
        ++calls;
        auto* image = new sg2d::SGImage();
        const std::string png = qvtex::solidPNG(2, 2, 255, 0, 0, 255);
        bool ok = image->initWithImageData(png.data(), static_cast<int>(png.size()), sg2d::SGImage::kFmtPng) &&
                  t->initWithImage(image);
        image->release();
        // With answer set to false the texture has received its pixels, yet the load counts as
        // refused, so the test can tell the listener's verdict from a decoding failure.
        return ok && answer;
    }
    int calls = 0;
    bool answer = true;
};

TEST_F(QVTextureTest, ListenerFillsOnLoadAndReload) {
    // Restoring calls the listener again, so it must outlive the texture; declaring it first makes
    // it go last.
    FillRed listener;
    QVTexture2D t(0, true, GL_CLAMP_TO_EDGE);
    ASSERT_TRUE(t.initWithLoader(&listener));
    EXPECT_EQ(listener.calls, 1);
    t.unload();
    t.restore();
    EXPECT_EQ(listener.calls, 2);
    EXPECT_NE(t.getName(), 0u);
    listener.answer = false;
    QVTexture2D refused(0, true, GL_CLAMP_TO_EDGE);
    EXPECT_FALSE(refused.initWithLoader(&listener));
    EXPECT_FALSE(refused.initWithLoader(nullptr));
}

TEST_F(QVTextureTest, TextTextureRemembersItsSource) {
    QVTexture2D t(6, true, GL_CLAMP_TO_EDGE);
    // Rendering text needs a usable font on the machine, so a failure here skips the test instead
    // of failing it.
    if (!t.initWithString("Hello", sg2d::SGSize(0, 0), 1, "Arial", 16)) GTEST_SKIP() << "no font";
    EXPECT_EQ(t.getSourceKind(), QVTexture2D::kSourceString);
    EXPECT_EQ(t.getDescription(), "String-Hello");
    EXPECT_EQ(t.getPixelFormat(), 6);
    t.unload();
    t.restore();
    EXPECT_NE(t.getName(), 0u);
}

// Constructing one makes it the current manager, since the test makes no setInstance call before
// textures register with it. The suffix makes a resolved path easy to tell from the requested one.
class StemResolver : public qv::QVTexture2DManager {
public:
    std::string resolvePath(const std::string& p) override { return p + ".alt.png"; }
};

TEST_F(QVTextureTest, ManagerRegistersResolvesAndReloadsAll) {
    qv::QVTexture2DManager* previous = qv::QVTexture2DManager::getInstance();
    const size_t before = previous->getTextureCount();
    {
        QVTexture2D a(0, true, GL_CLAMP_TO_EDGE);
        // The constructor alone registers the texture, before anything is loaded; the end of this
        // block takes it out again.
        EXPECT_EQ(previous->getTextureCount(), before + 1);
        ASSERT_TRUE(a.initWithImageFile(put("x.png", qvtex::solidPNG(2, 2, 0, 255, 0, 255))));
        previous->unloadAll();
        EXPECT_FALSE(a.isLoaded());
        EXPECT_EQ(a.getName(), 0u);
        a.restore();
        EXPECT_NE(a.getName(), 0u);
        previous->waitIdle();
    }
    EXPECT_EQ(previous->getTextureCount(), before);
    {
        // Declared before the texture, so the texture is destroyed first and can still leave the
        // resolver's registry.
        StemResolver resolver;
        put("y.png.alt.png", qvtex::solidPNG(2, 2, 0, 0, 255, 255));
        QVTexture2D b(0, true, GL_CLAMP_TO_EDGE);
        EXPECT_EQ(resolver.getTextureCount(), 1u);
        ASSERT_TRUE(b.initWithImageFile("res://y.png"));
        EXPECT_EQ(b.getPath(), "res://y.png.alt.png");
        EXPECT_EQ(qv::QVTexture2DManager::resolveEnginePath("res://y.png"), "res://y.png.alt.png");
        // The resolver's registry goes with it; the texture leaves it first.
        b.unload();
        // The texture keeps the resolved path. Resolving it again would give
        // y.png.alt.png.alt.png, which was not written, so the restore has to use the path as
        // stored.
        b.restore();
        EXPECT_NE(b.getName(), 0u);
    }
    // Puts the earlier manager back so that later tests register their textures with it.
    qv::QVTexture2DManager::setInstance(previous);
    EXPECT_EQ(qv::QVTexture2DManager::getInstance(), previous);
}

TEST(QVTextureFormats, MemoryEstimateBits) {
    // Indexed by pixel format: format 6 gives the 16 bits used in the memory check above, and
    // format 11, the ETC1 one, gives 24. Numbers outside the table give 0.
    const int expected[] = {32, 24, 16, 8, 8, 16, 16, 16, 8, 2, 24, 24, 0, 16};
    for (int f = 0; f < 14; ++f) EXPECT_EQ(QVTexture2D::bitsPerPixel(f), expected[f]) << f;
    EXPECT_EQ(QVTexture2D::bitsPerPixel(14), 0);
    EXPECT_EQ(QVTexture2D::bitsPerPixel(-1), 0);
}

}  // namespace

namespace {

// A fixture of its own, without the probe that QVTextureTest runs in SetUp, because the test looks
// at the flags before probing.
class TextureSupportTest : public sg2dtest::GLTest {};

TEST_F(TextureSupportTest, FlagsFollowTheExtensionString) {
    // The flags are shared by the whole process and may have been set by an earlier test.
    qv::resetCompressedTextureSupport();
    EXPECT_TRUE(qv::isSupportPVR()) << "PVRTC counts as supported before the probe";
    EXPECT_FALSE(qv::isSupportETC());
    QVTexture2D::initCompressedTextureSupport();
    const std::string ext = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    auto has = [&](const char* e) { return ext.find(e) != std::string::npos; };
    EXPECT_EQ(qv::isSupportPVR(), has("GL_IMG_texture_compression_pvrtc"));
    EXPECT_EQ(qv::isSupportETC(), has("GL_OES_compressed_ETC1_RGB8_texture"));
    EXPECT_EQ(qv::isSupportS3TC(), has("GL_EXT_texture_compression_s3tc"));
    // Either of two extension names is enough for ATC.
    EXPECT_EQ(qv::isSupportATC(),
              has("GL_ATI_texture_compression_atitc") || has("GL_AMD_compressed_ATC_texture"));
}

}  // namespace
