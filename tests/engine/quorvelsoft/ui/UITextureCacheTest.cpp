#include "engine/quorvelsoft/ui/UITextureCache.h"

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/platform/SGImage.h"
#include "engine/platform/SGMessageBoxQueue.h"
#include "support/qv/QVTestRoots.h"

using qvtest::QVTestRoots;
using qvtest::QVTestTempDir;

namespace {

const unsigned char kRgb[2 * 2 * 3] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};

std::string encodePng() {
    const unsigned char rgba[2 * 2 * 4] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 0, 255, 255, 255, 255};
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = 2;
    image.height = 2;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    png_image_write_to_memory(&image, nullptr, &size, 0, rgba, 0, nullptr);
    std::string out(size, '\0');
    png_image_write_to_memory(&image, out.data(), &size, 0, rgba, 0, nullptr);
    out.resize(size);
    return out;
}

std::string encodeJpeg() {
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* mem = nullptr;
    unsigned long memSize = 0;
    jpeg_mem_dest(&c, &mem, &memSize);
    c.image_width = 2;
    c.image_height = 2;
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_start_compress(&c, TRUE);
    for (int y = 0; y < 2; ++y) {
        JSAMPROW row = const_cast<unsigned char*>(kRgb + y * 2 * 3);
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::string out(reinterpret_cast<char*>(mem), memSize);
    std::free(mem);
    return out;
}

// The lower-cased ending from the last "." picks the decoder.
TEST(UITextureCacheTest, EndingPicksTheDecoder) {
    struct Case {
        const char* path;
        int format;
    } cases[] = {
        {"a.PNG", sg2d::SGImage::kFmtPng},   {"b.Jpeg", sg2d::SGImage::kFmtJpg},
        {"c.JPG", sg2d::SGImage::kFmtJpg},   {"d.jpeg", sg2d::SGImage::kFmtJpg},
        {"noending", sg2d::SGImage::kFmtPng}, {"dir.jpg/f.png", sg2d::SGImage::kFmtPng},
        {"e.webp", sg2d::SGImage::kFmtPng},  {"f.jpg.bak", sg2d::SGImage::kFmtPng},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qv::UITextureCache::imageFormatForPath(c.path), c.format) << c.path;
    }
}

TEST(UITextureCacheTest, LoadsPngAndJpegFilesIntoImages) {
    QVTestRoots roots;
    ASSERT_TRUE(QVTestTempDir::writeFile(roots.res("a.PNG"), encodePng()));
    ASSERT_TRUE(QVTestTempDir::writeFile(roots.res("b.Jpeg"), encodeJpeg()));
    sg2d::SGMessageBoxQueue::sharedQueue()->takeAll();
    for (const char* path : {"res://a.PNG", "res://b.Jpeg"}) {
        sg2d::SGImage* image = qv::UITextureCache::loadImage(path);
        ASSERT_NE(image, nullptr) << path;
        EXPECT_EQ(image->getWidth(), 2) << path;
        EXPECT_EQ(image->getHeight(), 2) << path;
        EXPECT_EQ(image->getBitsPerComponent(), 8) << path;
        image->release();
    }
    EXPECT_TRUE(sg2d::SGMessageBoxQueue::sharedQueue()->takeAll().empty());
}

TEST(UITextureCacheTest, UndecodableFileShowsTheBox) {
    QVTestRoots roots;
    ASSERT_TRUE(QVTestTempDir::writeFile(roots.res("bad.png"), "not a picture at all"));
    sg2d::SGMessageBoxQueue::sharedQueue()->takeAll();
    EXPECT_EQ(qv::UITextureCache::loadImage("res://bad.png"), nullptr);
    auto boxes = sg2d::SGMessageBoxQueue::sharedQueue()->takeAll();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "initWithImageData failed");
    EXPECT_EQ(boxes[0].message, "res://bad.png");
}

TEST(UITextureCacheTest, MissingFileGivesNullWithoutABox) {
    QVTestRoots roots;
    sg2d::SGMessageBoxQueue::sharedQueue()->takeAll();
    EXPECT_EQ(qv::UITextureCache::loadImage("res://absent.png"), nullptr);
    EXPECT_EQ(qv::UITextureCache::loadImage(nullptr), nullptr);
    EXPECT_TRUE(sg2d::SGMessageBoxQueue::sharedQueue()->takeAll().empty());
}

TEST(UITextureCacheTest, SharedCacheIsInstalledOnce) {
    sg2d::SGTextureCache::purgeSharedTextureCache();
    sg2d::SGTextureCache* first = qv::UITextureCache::sharedTextureCache();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(dynamic_cast<qv::UITextureCache*>(first), nullptr);
    EXPECT_EQ(qv::UITextureCache::sharedTextureCache(), first);
    EXPECT_EQ(sg2d::SGTextureCache::sharedTextureCache(), first);
    sg2d::SGTextureCache::purgeSharedTextureCache();

    // An engine cache made first is kept as it is.
    sg2d::SGTextureCache* engine = sg2d::SGTextureCache::sharedTextureCache();
    EXPECT_EQ(qv::UITextureCache::sharedTextureCache(), engine);
    EXPECT_EQ(dynamic_cast<qv::UITextureCache*>(engine), nullptr);
    sg2d::SGTextureCache::purgeSharedTextureCache();
}

}  // namespace
