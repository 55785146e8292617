/*
 * Loads small PNG files and in-memory images through a texture cache and checks which key finds
 * which texture and who holds references to it. The fixture writes two PNGs to a temporary bundle,
 * points the file utilities at it and makes a private cache, so most tests leave the shared
 * instance alone. Pointer equality shows a cache hit, retain counts show ownership, and a GL name
 * of 0 marks a texture that failed to load.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <png.h>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/platform/SGFileUtils.h"
#include "engine/platform/SGFileUtilsIOS.h"
#include "engine/platform/SGImage.h"
#include "engine/textures/SGTexture2D.h"
#include "engine/textures/SGTextureCache.h"
#include "tests/engine/platform/files_images/SGTestTempDir.h"
#include "tests/support/sg2d/SGTestGL.h"
#include "tests/engine/textures/SGTextureTestSupport.h"

using namespace sg2d;

namespace {

// Encodes one opaque pixel in two passes: with a null buffer libpng just reports the size needed,
// then the second call writes into a string of that size. The final resize trims it to the bytes
// written.
std::string onePixelPng(uint8_t r) {
    uint8_t px[4] = {r, 0, 0, 255};
    png_image image;
    // libpng's simplified API expects the struct zeroed before its version is set.
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = 1;
    image.height = 1;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, px, 0, nullptr);
    std::string out(size, '\0');
    png_image_write_to_memory(&image, out.data(), &size, 0, px, 0, nullptr);
    out.resize(size);
    return out;
}

class TextureCacheTest : public sg2dtest::GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        bundle.write("a.png", onePixelPng(10));
        bundle.write("b.png", onePixelPng(20));
        SGFileUtils::purgeFileUtils();
        SGFileUtilsIOS::setResourceRoot(bundle.path());
        cache = new SGTextureCache();
    }
    void TearDown() override {
        SG_SAFE_RELEASE_NULL(cache);
        // Textures from failed loads sit in the autorelease pool; clearing it here destroys them
        // before the base fixture's TearDown.
        if (SGAutoreleasePool* pool = SGPoolManager::sharedPoolManager()->getCurPool()) pool->clear();
        SGFileUtils::purgeFileUtils();
        SGFileUtilsIOS::setResourceRoot("");
        GLTest::TearDown();
    }
    sg2dtest::TempDir bundle;
    SGTextureCache* cache = nullptr;
};

TEST_F(TextureCacheTest, SharesATextureByTheKeyAsGiven) {
    SGTexture2D* a = cache->addImage("a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a->getName(), 0u);
    EXPECT_EQ(a->retainCount(), 1u);  // only the cache holds it
    EXPECT_EQ(cache->addImage("a.png"), a);
    // Both texts name the same file, but addImage compares the key as written, so this makes a
    // second entry.
    SGTexture2D* again = cache->addImage("./a.png");  // another text: loaded again
    EXPECT_NE(again, a);
    EXPECT_EQ(cache->count(), 2u);

    // textureForKey resolves the key first; the relative key of addImage
    // resolves to the bundle path, which is not what was stored.
    EXPECT_EQ(cache->textureForKey("a.png"), nullptr);
    // Stored under the full path, the texture is found by either text, because textureForKey turns
    // "b.png" into that same path.
    std::string full = bundle.file("b.png");
    SGTexture2D* b = cache->addImage(full.c_str());
    EXPECT_EQ(cache->textureForKey(full.c_str()), b);
    EXPECT_EQ(cache->textureForKey("b.png"), b);
}

TEST_F(TextureCacheTest, PurgesOnlyUnusedTextures) {
    SGTexture2D* used = cache->addImage("a.png");
    SGTexture2D* unused = cache->addImage("b.png");
    (void)unused;
    // Brings the count to 2; the other texture stays at 1, the cache's own reference, which is
    // what marks it as unused.
    used->retain();  // as a sprite would
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->count(), 1u);
    EXPECT_EQ(cache->addImage("a.png"), used);
    // A hit adds no reference: the two are still the cache's and the one taken above.
    EXPECT_EQ(used->retainCount(), 2u);
    cache->removeTexture(used);
    EXPECT_EQ(cache->count(), 0u);
    EXPECT_EQ(used->retainCount(), 1u);
    used->release();
    cache->removeTexture(nullptr);
    cache->addImage("a.png");
    cache->removeAllTextures();
    EXPECT_EQ(cache->count(), 0u);
}

TEST_F(TextureCacheTest, FailedLoadGivesAnUncachedEmptyTexture) {
    // A failed load returns an object, not null, so callers have to look at the GL name to notice
    // it.
    SGTexture2D* missing = cache->addImage("missing.png");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getName(), 0u);
    EXPECT_EQ(missing->getPixelsWide(), 0u);
    EXPECT_EQ(cache->count(), 0u);
    // Owned by the pool, not leaked (the leak checker would say).
    EXPECT_TRUE(SGPoolManager::sharedPoolManager()->getCurPool()->contains(missing));
    EXPECT_NE(cache->addImage("missing.png"), nullptr);
    EXPECT_EQ(cache->addImage(nullptr), nullptr);
}

TEST_F(TextureCacheTest, UIImagesRegisterUnderTheKeysFullPath) {
    SGImage* img = sg2dtest::makeImage({1, 2, 3, 4}, 1, 1);
    // Two pixels wide against one, so the width checked below tells which image made the texture.
    SGImage* other = sg2dtest::makeImage({5, 6, 7, 8, 9, 9, 9, 9}, 2, 1);
    SGTexture2D* t = cache->addUIImage(img, "a.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(cache->addUIImage(other, "a.png"), t);  // the second image is ignored
    EXPECT_EQ(t->getPixelsWide(), 1u);
    EXPECT_EQ(cache->textureForKey("a.png"), t);
    // The bundle holds a real a.png, but the key is already taken, so the file is not loaded in
    // place of the image.
    EXPECT_EQ(cache->addImage(bundle.file("a.png").c_str()), t);

    // Without a key nothing is cached, and the caller has to release the result.
    SGTexture2D* loose = cache->addUIImage(other, nullptr);
    EXPECT_EQ(loose->retainCount(), 1u);  // the caller's
    EXPECT_EQ(cache->count(), 1u);
    loose->release();

    // An image that cannot become a texture does not take the key.
    SGImage empty;
    SGTexture2D* bad = cache->addUIImage(&empty, "b.png");
    EXPECT_EQ(bad->getName(), 0u);
    EXPECT_EQ(cache->textureForKey("b.png"), nullptr);
    img->release();
    other->release();
}

TEST_F(TextureCacheTest, SharedInstanceCanBeReplacedAndPurged) {
    SGTextureCache::purgeSharedTextureCache();
    // existingSharedTextureCache just looks, whereas sharedTextureCache creates an instance on
    // demand and could never show that the purge worked.
    EXPECT_EQ(SGTextureCache::existingSharedTextureCache(), nullptr);
    SGTextureCache* shared = SGTextureCache::sharedTextureCache();
    EXPECT_EQ(SGTextureCache::sharedTextureCache(), shared);
    SGTextureCache* mine = new SGTextureCache();
    SGTextureCache::setSharedTextureCache(mine);
    EXPECT_EQ(SGTextureCache::sharedTextureCache(), mine);
    SGTextureCache::purgeSharedTextureCache();
    EXPECT_EQ(SGTextureCache::existingSharedTextureCache(), nullptr);
}

}  // namespace
