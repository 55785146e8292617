// Pictures handed out by the layout decoder: shared between surfaces, freed
// when the last surface using them dies (or at a purge when release on close
// is off), and smoothed when listed.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <vector>

#include <memory>
#include <string>

#include "engine/quorvelsoft/graphics/IImage.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEResReference.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"
#include "tests/support/qv/QVTestRoots.h"
#include "tests/support/qv/QVTestTempDir.h"

namespace {

std::string solidPng(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = r;
        rgba[i + 1] = g;
        rgba[i + 2] = b;
        rgba[i + 3] = 255;
    }
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
    std::string out(size, '\0');
    png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr);
    out.resize(size);
    return out;
}

std::string layoutWith(const std::string& picture) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<com.z2u.studio.ui.edit.gui.UERoot name=\"r\" width=\"40\" "
           "height=\"30\" visible=\"true\"><layout style=\"IMAGE_STYLE_ALL_9\" img=\"" +
           picture + "\"/><childs><com.z2u.studio.ui.edit.gui.UECanvas name=\"c\" width=\"8\" height=\"8\" visible=\"true\"/></childs></com.z2u.studio.ui.edit.gui.UERoot>\n";
}

class UEResourceTrackingTest : public uitest::UIFixture {
protected:
    void SetUp() override {
        uitest::UIFixture::SetUp();
        roots = std::make_unique<qvtest::QVTestRoots>();
        decoder = ui::UEEditDecode::shared();
        decoder->clearCache();
    }
    void TearDown() override {
        layer->removeAllChildrenWithCleanup(true);
        uitest::UIFixture::TearDown();
        decoder->setReleaseOnClose(true);
        decoder->clearCache();
        roots.reset();
    }
    // A layout "<stem>.gui.xml" whose root shows the picture "<stem>.png".
    void writeLayout(const std::string& stem, int w) {
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots->res("ui_edit/" + stem + ".gui.xml"), layoutWith(stem + ".png")));
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots->res("ui_edit/res/" + stem + ".png"),
                                                     solidPng(w, 4, 200, 0, 0)));
    }
    ui::UESurfaceNode* show(const std::string& stem) {
        ui::UESurfaceNode* s = decoder->loadSurface("res://" + stem + ".gui.xml");
        if (s) layer->addChild(s);
        return s;
    }
    void close(ui::UESurfaceNode* s) {
        decoder->closeSurface(s);
        frame();
        frame();
    }
    qv::IImage* cached(const std::string& name) { return decoder->loadImage(name); }

    std::unique_ptr<qvtest::QVTestRoots> roots;
    ui::UEEditDecode* decoder = nullptr;
};

TEST_F(UEResourceTrackingTest, LastSurfaceClosingFreesThePicture) {
    writeLayout("shared", 8);
    ui::UESurfaceNode* a = show("shared");
    ui::UESurfaceNode* b = show("shared");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(decoder->getImageCacheSize(), 1u);
    ASSERT_EQ(decoder->getReferenceCount(), 1u);
    const int live = qv::IImage::getLiveCount();
    close(a);
    EXPECT_EQ(decoder->getReferenceCount(), 1u) << "the other surface still shows it";
    EXPECT_EQ(decoder->getImageCacheSize(), 1u);
    EXPECT_EQ(qv::IImage::getLiveCount(), live);
    close(b);
    EXPECT_EQ(qv::IImage::getLiveCount(), live - 1) << "the picture was deleted";
    EXPECT_EQ(decoder->getReferenceCount(), 0u);
    EXPECT_EQ(decoder->getImageCacheSize(), 0u);

    // The next load reads the file again.
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots->res("ui_edit/res/shared.png"),
                                                 solidPng(16, 4, 0, 200, 0)));
    ui::UESurfaceNode* c = show("shared");
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(decoder->getReferenceCount(), 1u);
    decoder->setCurrentSurfaceById(c->getSurfaceId());
    qv::IImage* again = cached("res://shared.png");
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->getTexture(), nullptr);
    EXPECT_FLOAT_EQ(again->getTexture()->getContentSize().width, 16);
}

TEST_F(UEResourceTrackingTest, WithReleaseOffPicturesWaitForThePurge) {
    writeLayout("kept", 8);
    decoder->setReleaseOnClose(false);
    close(show("kept"));
    close(show("kept"));
    EXPECT_EQ(decoder->getReferenceCount(), 1u);
    EXPECT_EQ(decoder->getImageCacheSize(), 1u);
    decoder->purgeUnusedResources();
    EXPECT_EQ(decoder->getReferenceCount(), 0u);
    EXPECT_EQ(decoder->getImageCacheSize(), 0u);
}

TEST_F(UEResourceTrackingTest, SmoothImagesAreFilteredWhenLoaded) {
    writeLayout("plain", 8);
    writeLayout("smooth", 8);
    decoder->addSmoothImage("smooth.png");
    ui::UESurfaceNode* s = show("plain");
    show("smooth");
    ASSERT_NE(s, nullptr);
    // (min filter, mag filter, wrap s, wrap t) of a cached picture.
    auto paramsOf = [&](const char* name) {
        std::vector<int> out;
        qv::IImage* img = cached(name);
        EXPECT_NE(img, nullptr);
        if (!img || !img->getTexture()) return out;
        glBindTexture(GL_TEXTURE_2D, img->getTexture()->getName());
        for (GLenum p : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER, GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
            GLint v = 0;
            glGetTexParameteriv(GL_TEXTURE_2D, p, &v);
            out.push_back(static_cast<int>(v));
        }
        return out;
    };
    const std::vector<int> smooth{GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE};
    EXPECT_EQ(paramsOf("res://smooth.png"), smooth);
    const std::vector<int> plain = paramsOf("res://plain.png");
    decoder->addSmoothImage("plain.png");
    EXPECT_EQ(paramsOf("res://plain.png"), plain) << "already cached: unchanged";
}

TEST_F(UEResourceTrackingTest, MissingPictureIsRememberedAndNamesStayUnderRes) {
    decoder->clearCurrentSurface();
    EXPECT_EQ(cached("res://absent.png"), nullptr);
    EXPECT_EQ(decoder->getImageCacheSize(), 1u);
    EXPECT_EQ(decoder->getReferenceCount(), 1u) << "a failure still gets a reference";
    EXPECT_EQ(cached("res://../outside.png"), nullptr);
    decoder->purgeUnusedResources();
    EXPECT_EQ(decoder->getReferenceCount(), 0u);
}

}  // namespace
