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
#include "engine/quorvelsoft/ui/UILayerImage.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "game/ui/UECellResource.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UILayerImageUEEx.h"
#include "game/ui/UILayerRectUEEx.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEResReference.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"
#include "tests/support/qv/QVTestRoots.h"
#include "tests/support/qv/QVTestTempDir.h"

namespace {

// Encodes an opaque single-colour picture in memory, so a test can pick the width and later
// recognise which file a texture came from.
std::string solidPng(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = r;
        rgba[i + 1] = g;
        rgba[i + 2] = b;
        rgba[i + 3] = 255;
    }
    png_image image;
    // libpng's simplified API expects a zeroed struct with the version filled in before any call.
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng writes nothing and only reports the bytes needed. The second call
    // fills a string of that size, and the resize trims it to what was really written.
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

// The decoder is shared by the whole process, so its release switch and cache are reset both
// before and after each test; otherwise one test's pictures would show up in the next one's
// counts.
class UEResourceTrackingTest : public uitest::UIFixture {
protected:
    void SetUp() override {
        uitest::UIFixture::SetUp();
        roots = std::make_unique<qvtest::QVTestRoots>();
        decoder = ui::UEEditDecode::shared();
        decoder->setReleaseOnClose(true);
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
        // The layout names the bare picture file, while the file itself goes into the res folder
        // below the layouts. A failed ASSERT here leaves only this helper, not the calling test.
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots->res("ui_edit/" + stem + ".gui.xml"), layoutWith(stem + ".png")));
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots->res("ui_edit/res/" + stem + ".png"),
                                                     solidPng(w, 4, 200, 0, 0)));
    }
    ui::UESurfaceNode* show(const std::string& stem) {
        ui::UESurfaceNode* s = decoder->loadSurface("res://" + stem + ".gui.xml");
        // A failed load gives null and adds nothing to the layer, so callers check the result
        // before using it.
        if (s) layer->addChild(s);
        return s;
    }
    // Pictures are freed when the surface dies, not by the close request as such. The two frames
    // give it time to go, so counts should be read only after this returns.
    void close(ui::UESurfaceNode* s) {
        decoder->closeSurface(s);
        frame();
        frame();
    }
    // This is a load, not a plain lookup: a name not yet in the cache is read now and adds an
    // entry, even when the read fails.
    qv::IImage* cached(const std::string& name) { return decoder->loadImage(name); }
    // The editor's cell resource "cell/cell.xml" (image set "sparks", sprite
    // "body") under the layouts' resource folder.
    void installCell() {
        std::string xml, png;
        ASSERT_TRUE(qvtest::QVTestTempDir::readFile(std::string(QV_FIXTURES) + "/z2u/cell.xml", xml));
        ASSERT_TRUE(qvtest::QVTestTempDir::readFile(std::string(QV_FIXTURES) + "/z2u/sparks.png", png));
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots->res("ui_edit/res/cell/cell.xml"), xml));
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots->res("ui_edit/res/cell/sparks.png"), png));
    }
    // Outside a surface load names are read from the packs; these tests
    // keep their resources in the bundle instead.
    struct BundleRoot {
        // Points the decoder at the bundle for one scope. The destructor goes back to the
        // decoder's base directory, not to whatever root was set before, so these scopes should
        // not be nested.
        explicit BundleRoot(ui::UEEditDecode* d) : decoder(d) { decoder->setRootDirectory("res://ui_edit"); }
        ~BundleRoot() { decoder->setRootDirectory(decoder->getBaseDirectory()); }
        ui::UEEditDecode* decoder;
    };
    // A layout "<stem>.gui.xml" whose root's background is the given layer.
    void writeLayerLayout(const std::string& stem, const std::string& layerAttrs) {
        // The attributes are pasted into the tag unescaped, so the caller passes them ready
        // quoted.
        const std::string xml =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<com.z2u.studio.ui.edit.gui.UERoot name=\"r\" width=\"40\" "
            "height=\"30\" visible=\"true\"><layout " +
            layerAttrs +
            "/><childs><com.z2u.studio.ui.edit.gui.UECanvas name=\"c\" width=\"8\" height=\"8\" "
            "visible=\"true\"/></childs></com.z2u.studio.ui.edit.gui.UERoot>\n";
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots->res("ui_edit/" + stem + ".gui.xml"), xml));
    }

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
    // Taken while both surfaces are up, so the count already includes the shared picture. Closing
    // the first must leave it unchanged and closing the second must lower it by exactly one.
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
    // Names are resolved against the current surface, so the new one is made current before its
    // picture is asked for by name.
    decoder->setCurrentSurfaceById(c->getSurfaceId());
    qv::IImage* again = cached("res://shared.png");
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again->getTexture(), nullptr);
    // The first file was 8 wide and its replacement is 16, so this width can only come from
    // reading the file again.
    EXPECT_FLOAT_EQ(again->getTexture()->getContentSize().width, 16);
}

TEST_F(UEResourceTrackingTest, WithReleaseOffPicturesWaitForThePurge) {
    writeLayout("kept", 8);
    decoder->setReleaseOnClose(false);
    // The picture outlives its surface here, and the second showing finds it again, which is why
    // there is one entry and not two.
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
    // The name has to be listed before the picture is first loaded, since filtering is set at load
    // time. The end of this test shows that listing it later changes nothing.
    decoder->addSmoothImage("smooth.png");
    ui::UESurfaceNode* s = show("plain");
    show("smooth");
    ASSERT_NE(s, nullptr);
    // (min filter, mag filter, wrap s, wrap t) of a cached picture.
    auto paramsOf = [&](const char* name) {
        std::vector<int> out;
        qv::IImage* img = cached(name);
        // An ASSERT cannot be used in a lambda that returns a value, so the failure is recorded
        // here and the empty list returned below keeps the test from reading a null picture.
        EXPECT_NE(img, nullptr);
        if (!img || !img->getTexture()) return out;
        // glGetTexParameteriv reads whichever texture is bound, so the picture's own texture must
        // be bound first.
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
    // The failed name keeps a cache entry holding no picture, and that entry is counted like a
    // real one until the purge removes it.
    EXPECT_EQ(decoder->getImageCacheSize(), 1u);
    EXPECT_EQ(decoder->getReferenceCount(), 1u) << "a failure still gets a reference";
    EXPECT_EQ(cached("res://../outside.png"), nullptr);
    decoder->purgeUnusedResources();
    EXPECT_EQ(decoder->getReferenceCount(), 0u);
}

TEST_F(UEResourceTrackingTest, AtlasTilesAndSpritesOfSurfacesFreeTheirCellResource) {
    installCell();
    // The atlas value reads as resource, tile set and tile index. The sprite value starts with @
    // instead and names a sprite within the set, then a number.
    writeLayerLayout("tiles", "style=\"IMAGE_STYLE_ALL_9\" atlas=\"#cell/cell.xml|sparks|3\"");
    writeLayerLayout("sprite", "style=\"SPRITE\" sprite=\"@cell/cell.xml|sparks|body|0\"");
    ui::UESurfaceNode* a = show("tiles");
    ui::UESurfaceNode* b = show("tiles");
    ASSERT_TRUE(a && b);
    ASSERT_NE(a->getRoot()->getBackground(), nullptr);
    EXPECT_NE(a->getRoot()->getBackground()->getImage(), nullptr) << "the tile was handed out";
    EXPECT_EQ(decoder->getCellResourceCacheSize(), 1u);
    // Two surfaces show the same tile, yet the count is 1: references are kept per resource and
    // tile set, and each one tracks its own users.
    ASSERT_EQ(decoder->getReferenceCount(), 1u) << "one reference for the (resource, tile set) pair";
    close(a);
    EXPECT_EQ(decoder->getCellResourceCacheSize(), 1u) << "the other surface still shows the tile";
    close(b);
    EXPECT_EQ(decoder->getReferenceCount(), 0u);
    EXPECT_EQ(decoder->getCellResourceCacheSize(), 0u) << "the last user gone, the resource went";

    // The resource was freed just above, so this also shows that it can be loaded afresh, this
    // time through a sprite.
    ui::UESurfaceNode* s = show("sprite");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(decoder->getCellResourceCacheSize(), 1u);
    EXPECT_EQ(decoder->getReferenceCount(), 1u);
    close(s);
    EXPECT_EQ(decoder->getCellResourceCacheSize(), 0u);
    EXPECT_EQ(decoder->getReferenceCount(), 0u);
}

// A sprite surface and a free-standing tile layer of one resource: the
// resource stays until both are gone, whichever goes first.
TEST_F(UEResourceTrackingTest, SharedCellResourceStaysWhileAnyUserLives) {
    installCell();
    writeLayerLayout("sprite", "style=\"SPRITE\" sprite=\"@cell/cell.xml|sparks|body|0\"");
    // Both orders are run because either user could be the last. Each pass ends with nothing
    // cached, so the second pass starts from the same state as the first.
    for (bool layerFirst : {false, true}) {
        ui::UESurfaceNode* s = show("sprite");
        ASSERT_NE(s, nullptr);
        // Made after the surface has loaded and dropped at the end of the pass, so the next pass
        // loads its surface from the normal root again.
        BundleRoot bundle(decoder);
        std::unique_ptr<qv::UILayerImage> tile(decoder->makeAtlasLayerImage("cell/cell.xml", "sparks", 1));
        ASSERT_NE(tile, nullptr);
        // There are two references but one cached resource: the sprite counts under the resource
        // and the layer under its tile set, and the resource may go only when both are gone.
        EXPECT_EQ(decoder->getReferenceCount(), 2u) << "the sprite's resource and the layer's tile set";
        if (layerFirst) {
            tile.reset();
            EXPECT_EQ(decoder->getCellResourceCacheSize(), 1u) << "the surface's sprite still needs it";
            close(s);
        } else {
            close(s);
            EXPECT_EQ(decoder->getCellResourceCacheSize(), 1u) << "the layer's tile still needs it";
            tile.reset();
        }
        EXPECT_EQ(decoder->getCellResourceCacheSize(), 0u) << (layerFirst ? "layer first" : "surface first");
        EXPECT_EQ(decoder->getReferenceCount(), 0u);
    }
}

TEST_F(UEResourceTrackingTest, FreeStandingLayersCountUnderTheirOwnIds) {
    installCell();
    writeLayout("pic", 8);
    decoder->clearCurrentSurface();
    ui::UESurfaceNode* s = show("pic");  // a current surface the layers must not use
    ASSERT_NE(s, nullptr);
    // The count includes the surface's picture but none of the layers built below, so the final
    // check catches any picture they leave behind.
    const int live = qv::IImage::getLiveCount();
    BundleRoot bundle(decoder);

    qv::UILayerImage* tile = decoder->makeAtlasLayerImage("cell/cell.xml", "sparks", 2);
    ASSERT_NE(tile, nullptr);
    auto* tileEx = dynamic_cast<ui::UEEditDecode::UILayerImageUEEx*>(tile);
    ASSERT_NE(tileEx, nullptr);
    // Free-standing layers get ids of their own, taken from 0 upwards, so the three built here are
    // 0, 1 and 2 although a surface is current.
    EXPECT_EQ(tileEx->getLayerId(), 0);
    EXPECT_TRUE(tile->isOwnsImage());
    EXPECT_EQ(tile->getPath(), "#cell/cell.xml|sparks|2");
    EXPECT_FLOAT_EQ(tile->getRegion().y, 8);
    EXPECT_EQ(decoder->getCurrentSurface(), s) << "the surface comes back after the build";

    float size[2] = {0, 0};
    qv::UILayerRect* rect = decoder->makeAtlasLayerRect("cell/cell.xml", "sparks", 3, 3, 2, size);
    auto* rectEx = dynamic_cast<ui::UEEditDecode::UILayerRectUEEx*>(rect);
    ASSERT_NE(rectEx, nullptr);
    EXPECT_EQ(rectEx->getLayerId(), 1);
    EXPECT_FLOAT_EQ(size[0], 8);
    EXPECT_NE(rect->getImage(), nullptr);

    writeLayout("solo", 8);
    qv::UILayerRect* picture = decoder->makeImageLayerRect("res://solo.png", 3, 4);
    auto* pictureEx = dynamic_cast<ui::UEEditDecode::UILayerRectUEEx*>(picture);
    ASSERT_NE(pictureEx, nullptr);
    EXPECT_EQ(pictureEx->getLayerId(), 2);
    // Unlike the tile layer above, this layer does not own its image, so deleting it leaves the
    // picture cached until a purge.
    EXPECT_FALSE(picture->isOwnsImage());

    // A tile that cannot be had: no layer, and its id is free again.
    EXPECT_EQ(decoder->makeAtlasLayerImage("cell/cell.xml", "sparks", 99), nullptr);
    EXPECT_EQ(decoder->makeAtlasLayerImage("cell/cell.xml", "nosuch", 0), nullptr);
    EXPECT_EQ(decoder->makeAtlasLayerImage("", "sparks", 0), nullptr);
    EXPECT_EQ(decoder->makeSpriteLayerRect("cell/cell.xml", "sparks", "body", 0), nullptr);

    // Ids 1 and 2 are still taken when 0 comes free. The next layer must get 0 again, not 3, which
    // would show a counter that only grows.
    delete tile;
    qv::UILayerImage* again = decoder->makeAtlasLayerImage("cell/cell.xml", "sparks", 0);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(dynamic_cast<ui::UEEditDecode::UILayerImageUEEx*>(again)->getLayerId(), 0) << "the smallest free id";
    delete again;
    delete rect;
    EXPECT_EQ(decoder->getCellResourceCacheSize(), 0u) << "the last tile layer took the resource with it";

    // The picture layer does not own its picture: it waits for the purge.
    ASSERT_NE(picture->getImage(), nullptr);
    // The two entries are the surface's picture and the one named solo. The purge later removes
    // only solo, because the surface is still showing the other.
    EXPECT_EQ(decoder->getImageCacheSize(), 2u);
    delete picture;
    EXPECT_EQ(decoder->getImageCacheSize(), 2u);
    decoder->purgeUnusedResources();
    EXPECT_EQ(decoder->getImageCacheSize(), 1u) << "only the surface's picture is left";
    close(s);
    EXPECT_EQ(decoder->getImageCacheSize(), 0u);
    EXPECT_EQ(decoder->getReferenceCount(), 0u);
    // This also covers the failed builds above: an id kept by any of them would still be listed
    // here.
    EXPECT_TRUE(decoder->getLayerIdsInUse().empty());
    // At most, not equal: the earlier count included the surface's picture, which closing the
    // surface has freed since.
    EXPECT_LE(qv::IImage::getLiveCount(), live);
}

TEST_F(UEResourceTrackingTest, SmoothTilesAreFilteredWhenHandedOut) {
    installCell();
    decoder->addSmoothTiles("cell/cell.xml", "sparks");
    BundleRoot bundle(decoder);
    // Declared after the bundle scope, so the tile is destroyed first, while the decoder still
    // points at the bundle.
    std::unique_ptr<qv::UILayerImage> tile(decoder->makeAtlasLayerImage("cell/cell.xml", "sparks", 0));
    ASSERT_NE(tile, nullptr);
    ASSERT_NE(tile->getImage(), nullptr);
    ASSERT_NE(tile->getImage()->getTexture(), nullptr);
    glBindTexture(GL_TEXTURE_2D, tile->getImage()->getTexture()->getName());
    GLint minFilter = 0, magFilter = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
    EXPECT_EQ(minFilter, GL_LINEAR);
    EXPECT_EQ(magFilter, GL_LINEAR);
}

TEST(UECellResourceTest, OnlyWholeXmlDocumentsMakeAResource) {
    qvtest::QVTestRoots roots;
    std::string xml, png;
    ASSERT_TRUE(qvtest::QVTestTempDir::readFile(std::string(QV_FIXTURES) + "/z2u/cell.xml", xml));
    ASSERT_TRUE(qvtest::QVTestTempDir::readFile(std::string(QV_FIXTURES) + "/z2u/sparks.png", png));
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots.res("c/cell.xml"), xml));
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots.res("c/sparks.png"), png));
    // Half of a valid document ends with its elements still open, so the parser has to reject it
    // as a whole; a partly read resource must not be returned.
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots.res("c/cut.xml"), xml.substr(0, xml.size() / 2)));
    // Holds the same bytes as the good document, so its refusal can only come from the path's
    // ending.
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots.res("c/cell.bin"), xml));
    EXPECT_EQ(ui::UECellResource::create("res://c/cell.bin"), nullptr) << "not an xml path";
    EXPECT_EQ(ui::UECellResource::create("res://c/absent.xml"), nullptr);
    EXPECT_EQ(ui::UECellResource::create("res://c/cut.xml"), nullptr) << "a document cut short";
    EXPECT_EQ(ui::UECellResource::create("xml"), nullptr);
    std::unique_ptr<ui::UECellResource> r(ui::UECellResource::create("res://c/cell.xml"));
    ASSERT_NE(r, nullptr);
    EXPECT_NE(r->getImages("sparks"), nullptr);
    // A second request gives the same object, so the resource keeps the image set it built and
    // does not build another each time.
    EXPECT_EQ(r->getImages("sparks"), r->getImages("sparks"));
    EXPECT_NE(r->getSpriteMeta("sparks", "body"), nullptr);
    // Capturing starts only now, so the text searched below comes from the failed lookup and not
    // from the rejected documents above.
    testing::internal::CaptureStdout();
    EXPECT_EQ(r->getImages("nosuch"), nullptr);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("UECellResource: error: can not create images from nosuch in"), std::string::npos) << out;
}

}  // namespace
