/*
 * Checks text layout and drawing through two routes: SGTextRenderer reports sizes, line counts,
 * offsets and font files, and SGImage draws the same text into RGBA pixels. The tests tie the two
 * together by comparing image sizes with measured sizes, and ink positions with measured offsets.
 * Ink boxes and colour counts stand in for reference pictures, so small differences in glyph shape
 * do not matter. Font override, resource root and kept glyphs are shared between tests, so the
 * fixture and some tests reset them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/SGFileUtils.h"
#include "engine/platform/SGFileUtilsIOS.h"
#include "engine/platform/SGImage.h"
#include "engine/platform/SGTextRenderer.h"
#include "tests/engine/platform/files_images/SGTestTempDir.h"

using namespace sg2d;

namespace {

// Smallest box around the visible pixels. The edges are inclusive, so a single pixel at (4, 7)
// gives left = right = 4 and top = bottom = 7.
struct Ink {
    int left = -1, top = -1, right = -1, bottom = -1;  // inclusive; -1 when none
    bool any() const { return left >= 0; }
};

// Bounding box of pixels whose alpha reaches the threshold.
Ink inkOf(SGImage& img, int threshold = 128) {
    Ink ink;
    for (int y = 0; y < img.getHeight(); ++y) {
        for (int x = 0; x < img.getWidth(); ++x) {
            if (img.getData()[(y * img.getWidth() + x) * 4 + 3] < threshold) continue;
            // The first hit seeds all four edges; otherwise std::min would keep the initial -1 for
            // left and top.
            if (!ink.any()) ink = {x, y, x, y};
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

// Counts pixels close to a colour. Alpha must be above 200, which leaves out the soft edges of
// glyphs, whose premultiplied colour is darker. With the default tolerance a wanted 255 accepts
// 215 to 255.
int countColour(SGImage& img, int r, int g, int b, int tol = 40) {
    int n = 0;
    for (int i = 0; i < img.getWidth() * img.getHeight(); ++i) {
        const unsigned char* p = img.getData() + i * 4;
        if (p[3] > 200 && std::abs(p[0] - r) <= tol && std::abs(p[1] - g) <= tol && std::abs(p[2] - b) <= tol) ++n;
    }
    return n;
}

class TextRenderTest : public ::testing::Test {
protected:
    // The override is global state, so it is reset on both sides of a test, even one that stopped
    // early at a failed ASSERT.
    void SetUp() override { setFontNameOverride(""); }
    void TearDown() override {
        setFontNameOverride("");
        SGFileUtils::purgeFileUtils();
        SGFileUtilsIOS::setResourceRoot("");
    }
    SGTextRenderer::Layout measure(const char* text, int w, int h, int align, int size = 16) {
        SGTextRenderer::Layout lay;
        // EXPECT does not stop the test, so after a failed measurement the caller goes on with
        // whatever the layout holds.
        EXPECT_TRUE(SGTextRenderer::measure(text, w, h, align, "Arial", size, true, &lay));
        return lay;
    }
};

TEST_F(TextRenderTest, TwoLinesMeasureWiderLineBySumOfHeights) {
    SGTextRenderer::Layout ab = measure("ab", 0, 0, 0x11);
    SGTextRenderer::Layout wide = measure("WW", 0, 0, 0x11);
    SGTextRenderer::Layout both = measure("ab\nWW", 0, 0, 0x11);
    EXPECT_GT(wide.measuredWidth, ab.measuredWidth);
    EXPECT_EQ(both.measuredWidth, wide.measuredWidth);
    // Both lines use one font and size, so the sum of their heights is twice the height of either.
    EXPECT_EQ(both.measuredHeight, ab.measuredHeight * 2);
    EXPECT_EQ(both.lineCount, 2);
    EXPECT_GT(ab.lineHeight, 14);
}

struct AlignCase {
    int align;
    int expectedOffset;  // in units of (box - measured): 0, half or whole
};

// The high digit of the alignment places the text vertically (1 top, 3 centre, 2 bottom) and the
// low digit horizontally (1 left, 2 right, 3 centre).
TEST_F(TextRenderTest, BoxGivesContentSizeAndVerticalOffsets) {
    SGTextRenderer::Layout base = measure("Hi", 200, 50, 0x11);
    // The text must be smaller than the box in both directions, or there would be no free space
    // for the offsets to divide.
    ASSERT_LT(base.measuredHeight, 50);
    ASSERT_LT(base.measuredWidth, 200);
    EXPECT_EQ(base.contentWidth, 200);
    EXPECT_EQ(base.contentHeight, 50);
    int gap = static_cast<int>(50 - base.measuredHeight);
    struct Case {
        int align;
        int offset;
    };
    // With a measured height of 18, for example, the free space is 32: offset 0 at the top, 16
    // centred and 32 at the bottom.
    for (Case c : {Case{0x11, 0}, Case{0x31, static_cast<int>((50 - base.measuredHeight) * 0.5f)}, Case{0x21, gap}}) {
        EXPECT_EQ(measure("Hi", 200, 50, c.align).verticalOffset, c.offset) << std::hex << c.align;
    }

    // Rendered: the bitmap is the box and the ink moves by the offsets exactly.
    SGImage top, centre, bottom, right, hcentre;
    ASSERT_TRUE(top.initWithPlainString("Hi", 200, 50, 0x11, "Arial", 16));
    ASSERT_TRUE(centre.initWithPlainString("Hi", 200, 50, 0x31, "Arial", 16));
    ASSERT_TRUE(bottom.initWithPlainString("Hi", 200, 50, 0x21, "Arial", 16));
    ASSERT_TRUE(right.initWithPlainString("Hi", 200, 50, 0x12, "Arial", 16));
    ASSERT_TRUE(hcentre.initWithPlainString("Hi", 200, 50, 0x13, "Arial", 16));
    EXPECT_EQ(top.getWidth(), 200);
    EXPECT_EQ(top.getHeight(), 50);
    EXPECT_TRUE(top.isPremultipliedAlpha());
    Ink t = inkOf(top), c = inkOf(centre), b = inkOf(bottom), r = inkOf(right), hc = inkOf(hcentre);
    ASSERT_TRUE(t.any());
    // Subtracting the top of the top-aligned ink cancels the blank space above the glyphs, which
    // leaves the pure offset.
    EXPECT_EQ(c.top - t.top, measure("Hi", 200, 50, 0x31).verticalOffset);
    EXPECT_EQ(b.top - t.top, gap);
    EXPECT_LT(t.left, 3);
    // Horizontal positions may fall on part of a pixel, so they get a tolerance where the vertical
    // ones must match exactly.
    EXPECT_NEAR(r.left - t.left, 200 - base.measuredWidth, 1.5);
    EXPECT_NEAR(hc.left - t.left, (200 - base.measuredWidth) / 2, 1.5);
    // Default fill is black.
    EXPECT_GT(countColour(top, 0, 0, 0), 10);
}

TEST_F(TextRenderTest, TextWiderThanTheBoxWrapsAndKeepsItsWidth) {
    SGTextRenderer::Layout one = measure("aaaa bbbb cccc", 0, 0, 0x11);
    SGTextRenderer::Layout wrapped = measure("aaaa bbbb cccc", 60, 0, 0x11);
    EXPECT_EQ(one.lineCount, 1);
    EXPECT_GE(wrapped.lineCount, 2);
    EXPECT_LE(wrapped.measuredWidth, 60);
    EXPECT_EQ(wrapped.contentWidth, 60);
    // One word without a break point cannot wrap, so it passes the 40 x 10 box and the content
    // size grows to the text.
    SGTextRenderer::Layout longWord = measure("abcdefghijklmnop", 40, 10, 0x11);
    EXPECT_GT(longWord.measuredWidth, 40);
    EXPECT_EQ(longWord.contentWidth, longWord.measuredWidth);  // the box is not a clip
    EXPECT_EQ(longWord.contentHeight, longWord.measuredHeight);
    // Ideographs wrap between characters, without spaces.
    const char* cjk = "\xE4\xB8\xAD\xE6\x96\x87\xE4\xB8\xAD\xE6\x96\x87\xE4\xB8\xAD\xE6\x96\x87";
    // The string holds six ideographs of three bytes each. At size 16 each is about 16 wide, so
    // two fit into 40 and a third does not, which makes at least three lines.
    SGTextRenderer::Layout cjkOne = measure(cjk, 0, 0, 0x11);
    SGTextRenderer::Layout cjkWrapped = measure(cjk, 40, 0, 0x11);
    EXPECT_EQ(cjkOne.lineCount, 1);
    EXPECT_GE(cjkWrapped.lineCount, 3);
    EXPECT_LE(cjkWrapped.measuredWidth, 40);
}

TEST_F(TextRenderTest, OutlineStylesGrowByTwoAndDrawOffsetCopies) {
    SGTextRenderer::Layout lay;
    // Measured directly instead of through the fixture helper, because the helper passes true for
    // the flag that has to be false here.
    ASSERT_TRUE(SGTextRenderer::measure("Ok", 0, 0, 0x11, "Arial", 20, false, &lay));
    struct Case {
        int style;
        int grow;
        bool outline;
    };
    // Styles 0 and -3 must leave the size alone and draw no outline; 2 and 8 must add two pixels
    // to both width and height.
    for (Case c : {Case{0, 0, false}, Case{-3, 0, false}, Case{2, 2, true}, Case{8, 2, true}}) {
        SGImage img;
        ASSERT_TRUE(img.initWithString("Ok", 0, 0, 0x11, "Arial", 20, c.style, 0xFFFFFF, 0xFF0000));
        EXPECT_EQ(img.getWidth(), static_cast<int>(lay.contentWidth) + c.grow) << c.style;
        EXPECT_EQ(img.getHeight(), static_cast<int>(lay.contentHeight) + c.grow) << c.style;
        EXPECT_GT(countColour(img, 255, 255, 255), 10) << c.style;
        if (c.outline) {
            EXPECT_GT(countColour(img, 255, 0, 0), 10) << c.style;
        } else {
            // The outline colour is still passed for these styles, so even one red pixel would
            // mean it was used.
            EXPECT_EQ(countColour(img, 255, 0, 0), 0) << c.style;
        }
    }
    // Eight copies cover the diagonals too: more outline than four.
    SGImage four, eight;
    ASSERT_TRUE(four.initWithString("Ok", 0, 0, 0x11, "Arial", 20, 1, 0xFFFFFF, 0xFF0000));
    ASSERT_TRUE(eight.initWithString("Ok", 0, 0, 0x11, "Arial", 20, 9, 0xFFFFFF, 0xFF0000));
    EXPECT_GT(countColour(eight, 255, 0, 0), countColour(four, 255, 0, 0));
    // Higher bits of the colour words are ignored.
    SGImage high;
    // Only 00FF00 of 0xAB00FF00 counts. Were the top byte taken as alpha, 0xAB is 171 and
    // countColour, which needs more than 200, would find nothing.
    ASSERT_TRUE(high.initWithString("Ok", 0, 0, 0x11, "Arial", 20, 0, 0xAB00FF00, 0));
    EXPECT_GT(countColour(high, 0, 255, 0), 10);
}

TEST_F(TextRenderTest, StrokeAndShadowAddTheirMargins) {
    SGTextRenderer::Layout lay = measure("Ab", 0, 0, 0x11, 24);
    SGImage plain, stroked, shadowed;
    // Colour parts are fractions from 0 to 1, so the fill 1, 0, 0 reads back as 255, 0, 0. The
    // first flag turns on the shadow with its offsets, the second the stroke with its colour and
    // width.
    ASSERT_TRUE(plain.initWithStringEffects("Ab", 0, 0, 0x11, "Arial", 24, 1, 0, 0, false, 0, 0, 0, 0,
                                            false, 0, 0, 0, 0));
    ASSERT_TRUE(stroked.initWithStringEffects("Ab", 0, 0, 0x11, "Arial", 24, 1, 1, 1, false, 0, 0, 0, 0,
                                              true, 0, 0, 1, 2.5f));
    ASSERT_TRUE(shadowed.initWithStringEffects("Ab", 0, 0, 0x11, "Arial", 24, 1, 1, 1, true, 5, -4, 1, 0,
                                               true, 0, 0, 1, 2));
    EXPECT_EQ(plain.getWidth(), static_cast<int>(lay.contentWidth));
    // A stroke width of 2.5 is rounded up to 3 whole pixels.
    EXPECT_EQ(stroked.getWidth(), static_cast<int>(lay.contentWidth) + 3);
    EXPECT_EQ(stroked.getHeight(), static_cast<int>(lay.contentHeight) + 3);
    // The margins are the sizes of the shadow offsets, 5 and 4, whatever their sign. The stroke
    // width of 2 is smaller than both and adds nothing on top.
    EXPECT_EQ(shadowed.getWidth(), static_cast<int>(lay.contentWidth) + 5);
    EXPECT_EQ(shadowed.getHeight(), static_cast<int>(lay.contentHeight) + 4);
    EXPECT_GT(countColour(plain, 255, 0, 0), 10);   // fill colour
    EXPECT_GT(countColour(stroked, 0, 0, 255), 10);  // stroke colour
    // A shadow going right and down lands beyond the text's own ink.
    Ink text = inkOf(stroked);
    // A lower threshold lets faint shadow pixels count as ink.
    Ink withShadow = inkOf(shadowed, 40);
    // The two images also differ in stroke width, 2.5 against 2, so the bounds stay below the full
    // offsets of 5 and 4.
    EXPECT_GE(withShadow.right, text.right + 3);
    EXPECT_GE(withShadow.bottom, text.bottom + 2);
}

TEST_F(TextRenderTest, NonAsciiTextRenders) {
    SGImage img;
    // UTF-8 for two accented letters around a "t", a space and two ideographs, so one string needs
    // more than one font.
    ASSERT_TRUE(img.initWithPlainString("\xC3\xA9t\xC3\xA9 \xE4\xB8\xAD\xE6\x96\x87", 0, 0, 0x11, "Arial", 20));
    Ink ink = inkOf(img);
    ASSERT_TRUE(ink.any());
    // The CJK characters come from a fallback font and draw in the right part.
    int rightInk = 0;
    for (int y = 0; y < img.getHeight(); ++y)
        for (int x = img.getWidth() / 2; x < img.getWidth(); ++x)
            if (img.getData()[(y * img.getWidth() + x) * 4 + 3] > 128) ++rightInk;
    EXPECT_GT(rightInk, 20);
    SGImage outlined;
    EXPECT_TRUE(outlined.initWithString("\xE4\xB8\xAD", 0, 0, 0x33, "Helvetica", 18, 8, 0xFFFFFF, 0));
}

// No font the text asks for has Thai: the characters come from the Thai
// font the set-up installs, each its own shape (a missing glyph draws the
// same empty box for every character).
TEST_F(TextRenderTest, ThaiTextDrawsItsOwnGlyphs) {
    const char* kKoKai = "\xE0\xB8\x81", *kKhoKhai = "\xE0\xB8\x82", *kMoMa = "\xE0\xB8\xA1";
    std::vector<std::vector<unsigned char>> alphas;
    for (const char* ch : {kKoKai, kKhoKhai, kMoMa}) {
        SGImage img;
        // The fixed 32 x 32 box makes the alpha lists equally long, so a difference between them
        // comes from the shapes and not from the image size.
        ASSERT_TRUE(img.initWithPlainString(ch, 32, 32, 0x11, "Arial", 24));
        ASSERT_TRUE(inkOf(img).any()) << "no ink for a Thai character";
        std::vector<unsigned char> alpha;
        for (int i = 0; i < img.getWidth() * img.getHeight(); ++i) alpha.push_back(img.getData()[i * 4 + 3]);
        alphas.push_back(alpha);
    }
    // Each pair is compared, since two characters could share the empty box while the third
    // differs.
    EXPECT_NE(alphas[0], alphas[1]);
    EXPECT_NE(alphas[1], alphas[2]);
    EXPECT_NE(alphas[0], alphas[2]);
}

TEST_F(TextRenderTest, FontNamesResolveToInstalledOrResourceFonts) {
    // Only part of the path is matched, as the folder of installed fonts differs between systems.
    std::string arial = SGTextRenderer::fontFileFor("Arial", true);
    EXPECT_NE(arial.find("LiberationSans"), std::string::npos) << arial;
    EXPECT_NE(SGTextRenderer::fontFileFor("Helvetica", false).find("LiberationSans"), std::string::npos);
    EXPECT_NE(SGTextRenderer::fontFileFor("DejaVu Sans Mono", true).find("DejaVuSansMono"), std::string::npos);
    // Unknown: the core renderer falls back to the system font, the outline
    // renderer to "MarkerFelt-Wide".
    EXPECT_NE(SGTextRenderer::fontFileFor("fonts/123.ttf", true).find("DejaVuSans.ttf"), std::string::npos);
    EXPECT_EQ(SGTextRenderer::fontFileFor("fonts/123.ttf", false), SGTextRenderer::fontFileFor("MarkerFelt-Wide", false));

    // The override beats the requested name for an unknown font and for an ordinary one, and for
    // both values of the renderer flag.
    setFontNameOverride("Arial");
    EXPECT_EQ(SGTextRenderer::fontFileFor("fonts/123.ttf", true), arial);
    EXPECT_EQ(SGTextRenderer::fontFileFor("Courier", false), arial);
    setFontNameOverride("");

    // A font file of the resource tree, named by its path.
    sg2dtest::TempDir bundle;
    // This borrows the bytes of an installed font under a name that just resolved to a fallback,
    // so the new result can come only from the file in the bundle.
    std::string mono = sg2dtest::readFile(SGTextRenderer::fontFileFor("DejaVu Sans Mono", true));
    ASSERT_FALSE(mono.empty());
    bundle.write("fonts/123.ttf", mono);
    // The same name was looked up above without the bundle, so the file utilities are purged
    // before the root changes.
    SGFileUtils::purgeFileUtils();
    SGFileUtilsIOS::setResourceRoot(bundle.path());
    EXPECT_EQ(SGTextRenderer::fontFileFor("fonts/123.ttf", true), bundle.file("fonts/123.ttf"));
    EXPECT_EQ(SGTextRenderer::fontFileFor("fonts/123.ttf", false), bundle.file("fonts/123.ttf"));
    SGImage img;
    EXPECT_TRUE(img.initWithString("12", 0, 0, 0x11, "fonts/123.ttf", 16, 1, 0xFFFFFF, 0x0000FF));
    EXPECT_GT(countColour(img, 0, 0, 255), 5);
    // The bundle deletes its font file at the end of the scope, so fonts loaded from it are
    // dropped first.
    SGTextRenderer::purgeFontCache();
}

// Glyphs drawn once are kept for the next label: every text drawn again,
// among others of other sizes, phases and effects, has the same pixels as
// when the kept glyphs are forgotten and each is loaded anew.
TEST_F(TextRenderTest, TextDrawnAgainFromKeptGlyphsHasTheSamePixelsAsFromFreshGlyphs) {
    struct Case {
        const char* what;
        const char* text;
        int width;  // an odd centred box puts the pen at half a pixel
        int align;
        int size;
        int style;  // -1: stroke and shadow (core renderer); else the outline style
    };
    const Case cases[] = {
        {"plain 16", "Gold 1,250", 0, 0x11, 16, 0},
        {"plain 24", "Gold 1,250", 0, 0x11, 24, 0},
        {"centred half pixel", "Gold 1,25", 101, 0x33, 16, 0},
        {"centred whole pixel", "Gold 1,25", 100, 0x33, 16, 0},
        {"right", "Level 12", 90, 0x32, 20, 0},
        {"outline of four", "Level 12", 0, 0x11, 20, 1},
        {"outline of eight", "Level 12", 0, 0x11, 20, 9},
        {"stroke and shadow", "Ab 12", 0, 0x11, 24, -1},
        {"fallback face", "\xC3\xA9t\xC3\xA9 \xE4\xB8\xAD\xE6\x96\x87", 0, 0x11, 18, 0},
        {"wrapped", "a line long enough to wrap twice", 80, 0x11, 14, 0},
    };
    // Draws one case and returns a copy of its bytes, since the image ends with the call. If
    // drawing fails the copy is empty, which the ASSERT in the loop below catches for the
    // reference pictures.
    auto draw = [](const Case& c) {
        SGImage img;
        bool ok = c.style < 0 ? img.initWithStringEffects(c.text, c.width, 0, c.align, "Arial", c.size, 1, 0, 0, true,
                                                          3, -2, 1, 0, true, 0, 0, 1, 2.5f)
                              : img.initWithString(c.text, c.width, 0, c.align, "Arial", c.size, c.style, 0xFFFFFF,
                                                   0xFF0000);
        EXPECT_TRUE(ok) << c.what;
        const size_t n = size_t(img.getWidth()) * img.getHeight() * 4;
        return std::vector<unsigned char>(img.getData(), img.getData() + (ok ? n : 0));
    };
    std::vector<std::vector<unsigned char>> fresh;
    for (const Case& c : cases) {
        // Purging before each case matters because cases share characters and sizes: without it
        // "Gold 1,25" at 16 would reuse glyphs from "Gold 1,250".
        SGTextRenderer::purgeFontCache();
        fresh.push_back(draw(c));
        ASSERT_FALSE(fresh.back().empty()) << c.what;
    }
    // The last reference drawing left its glyphs behind, so the first round starts from an empty
    // cache too.
    SGTextRenderer::purgeFontCache();
    // Twice through, each text after all the others: the second time every
    // glyph is a kept one.
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < std::size(cases); ++i) {
            EXPECT_EQ(draw(cases[i]), fresh[i]) << cases[i].what << ", round " << round;
        }
    }
}

TEST_F(TextRenderTest, FailuresLeaveTheImageAlone) {
    SGImage img;
    ASSERT_TRUE(img.initWithPlainString("x", 0, 0, 0x11, "Arial", 12));
    // The width of a good image is kept for comparison after four failing calls on that same
    // image.
    uint16_t w = img.getWidth();
    EXPECT_FALSE(img.initWithPlainString(nullptr, 0, 0, 0x11, "Arial", 12));
    EXPECT_FALSE(img.initWithString(nullptr, 0, 0, 0x11, "Arial", 12, 0, 0, 0));
    EXPECT_FALSE(img.initWithPlainString("x", 0, 0, 0x11, "Arial", 0));
    // Image sizes have 16 bits, up to 65535. Cut to that range, 70000 would turn into 4464 and
    // look like a usable width.
    EXPECT_FALSE(img.initWithPlainString("x", 70000, 10, 0x11, "Arial", 12));
    EXPECT_EQ(img.getWidth(), w);
    // With no text and no box there is no area at all, unlike the cases above, where an argument
    // is bad.
    SGImage empty;
    EXPECT_FALSE(empty.initWithPlainString("", 0, 0, 0x11, "Arial", 12));  // nothing to draw into
}

}  // namespace
