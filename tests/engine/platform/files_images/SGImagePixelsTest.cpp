/*
 * Checks pixel fills, pixel copies and text drawing on SGImage by reading the raw RGBA bytes back.
 * The helpers build a single-colour image on the heap, read one pixel as a packed number and count
 * the pixels equal to it, so a test can compare a whole image with one total. Heap images end with
 * release(), while the text test keeps its images on the stack.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <new>

#include "engine/platform/SGImage.h"

using sg2d::SGImage;

namespace {

// A w x h image of one RGBA colour.
SGImage* solid(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    auto* img = new SGImage();
    // The cast widens the product to size_t before the multiplications, so they are not done in
    // int.
    auto* data = new unsigned char[static_cast<size_t>(w) * h * 4];
    for (int i = 0; i < w * h; ++i) {
        data[i * 4] = r;
        data[i * 4 + 1] = g;
        data[i * 4 + 2] = b;
        data[i * 4 + 3] = a;
    }
    // The buffer is handed over here and not deleted by this helper; the callers release only the
    // image.
    img->setPixels(data, static_cast<uint16_t>(w), static_cast<uint16_t>(h), 8, true, true);
    return img;
}

uint32_t at(SGImage* img, int x, int y) {
    // Rows are packed without padding, so in an image 10 wide the pixel (3, 2) starts at byte (2 *
    // 10 + 3) * 4 = 92.
    const unsigned char* p = img->getData() + (y * img->getWidth() + x) * 4;
    // Shifting byte by byte keeps the result independent of the machine's byte order: 11 22 33 44
    // reads as 0x11223344.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

int countOf(SGImage* img, uint32_t rgba) {
    int n = 0;
    for (int y = 0; y < img->getHeight(); ++y)
        for (int x = 0; x < img->getWidth(); ++x) n += at(img, x, y) == rgba;
    return n;
}

}  // namespace

TEST(SGImagePixels, SetPixelsFillsOnlyARectangleThatFits) {
    // In the last case 5 + 65534 is 65539, which cut to 16 bits is 3 and would seem to fit a width
    // of 8.
    struct Case {
        uint16_t x, y, w, h;
        int filled;
    } cases[] = {
        {0, 0, 8, 4, 32},     // the whole image
        {2, 1, 3, 2, 6},
        {7, 3, 1, 1, 1},      // last pixel
        {8, 0, 1, 1, 0},      // x not below the width
        {0, 4, 1, 1, 0},      // y not below the height
        {6, 0, 3, 1, 0},      // one column too many
        {0, 2, 1, 3, 0},      // one row too many
        {5, 0, 65534, 1, 0},  // a sum that wraps in 16 bits must not pass
    };
    for (const Case& c : cases) {
        // A new blank image for each case keeps one fill from adding to the next count.
        SGImage* img = solid(8, 4, 0, 0, 0, 0);
        img->setPixels(0x11223344u, c.x, c.y, c.w, c.h);
        EXPECT_EQ(countOf(img, 0x11223344u), c.filled) << c.x << "," << c.y << " " << c.w << "x" << c.h;
        img->release();
    }
}

TEST(SGImagePixels, CopyPixelsCopiesRowsAndRefusesWhatDoesNotFit) {
    SGImage* src = solid(4, 3, 255, 0, 0, 255);
    src->setPixels(0x00ff00ffu, 0, 2, 4, 1);  // last row green
    SGImage* dst = solid(10, 6, 0, 0, 0, 0);
    // Takes source rows 1 (red) and 2 (green), four columns wide, and puts them at x 3 to 6, y 2
    // to 3. The checks read both corners of that area and its neighbours just outside.
    dst->copyPixels(src, 0, 1, 4, 2, 3, 2);
    EXPECT_EQ(at(dst, 3, 2), 0xff0000ffu);
    EXPECT_EQ(at(dst, 6, 3), 0x00ff00ffu);
    EXPECT_EQ(at(dst, 2, 2), 0u);
    EXPECT_EQ(at(dst, 3, 4), 0u);
    EXPECT_EQ(countOf(dst, 0u), 60 - 8);

    // The refused copies share one target, so a single pixel written by any of them breaks the
    // final count. The bounds are missed by one: 7 + 4 is 11 of 10 columns, 1 + 4 is 5 of 4, and 1
    // + 3 is 4 of 3 rows.
    SGImage* fresh = solid(10, 6, 0, 0, 0, 0);
    fresh->copyPixels(src, 0, 0, 4, 3, 7, 0);   // target too narrow
    fresh->copyPixels(src, 1, 0, 4, 1, 0, 0);   // source too narrow
    fresh->copyPixels(src, 0, 1, 1, 3, 0, 0);   // source too short
    fresh->copyPixels(src, 0, 0, 1, 0, 0, 0);   // no rows
    fresh->copyPixels(nullptr, 0, 0, 1, 1, 0, 0);
    EXPECT_EQ(countOf(fresh, 0u), 60);
    src->release();
    dst->release();
    fresh->release();
}

TEST(SGImagePixels, TextDefinitionCarriesColourAlphaAndShadow) {
    SGImage plain, half, shadow;
    ASSERT_TRUE(plain.initWithTextDefinition("W", 0, 0, 0x11, "Arial", 24, 0xffff0000u, 0, 0));
    ASSERT_TRUE(half.initWithTextDefinition("W", 0, 0, 0x11, "Arial", 24, 0x80ff0000u, 0, 0));
    ASSERT_TRUE(shadow.initWithTextDefinition("W", 0, 0, 0x11, "Arial", 24, 0xffff0000u, 1, 0xff0000ffu));
    int maxAlpha = 0, maxHalf = 0, blue = 0;
    // One index serves both images, which relies on the same text, font and size giving equal
    // dimensions.
    for (int i = 0; i < plain.getWidth() * plain.getHeight(); ++i) {
        maxAlpha = std::max<int>(maxAlpha, plain.getData()[i * 4 + 3]);
        maxHalf = std::max<int>(maxHalf, half.getData()[i * 4 + 3]);
        EXPECT_EQ(plain.getData()[i * 4 + 1], 0) << "pure red text";
    }
    for (int i = 0; i < shadow.getWidth() * shadow.getHeight(); ++i) {
        const unsigned char* p = shadow.getData() + i * 4;
        // Nearly pure blue is required, so pixels where red text blends over the shadow do not
        // count.
        if (p[2] > 200 && p[0] < 40) ++blue;
    }
    EXPECT_EQ(maxAlpha, 255);
    EXPECT_NEAR(maxHalf, 128, 2) << "the colour's alpha is the text's opacity";
    EXPECT_GT(blue, 0) << "the shadow shows in its own colour";
    EXPECT_EQ(shadow.getWidth(), plain.getWidth() + 1);
    EXPECT_EQ(shadow.getHeight(), plain.getHeight() + 1);
}
