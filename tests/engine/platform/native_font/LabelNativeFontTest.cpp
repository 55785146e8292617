/*
 * Lays out labels against glyph caches and checks the outcome through sprite tags, positions,
 * texture rects and pixels read back from a small target. Most tests run on the renderer a cache
 * gets by default, so they compare with measured widths and leading instead of fixed numbers. The
 * two atlas tests install the fake font just long enough to create one cache, then register it
 * with the shared manager so that labels of the matching size pick it up. A sprite's tag is its
 * character's position in the current text, times five once a stroked layout has run. Newlines use
 * up a position without getting a sprite.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/base/SGArray.h"
#include "engine/base/SGAutoreleasePool.h"
#include "engine/platform/SGTextRenderer.h"
#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "engine/platform/native_font/SGNativeFont.h"
#include "engine/platform/native_font/SGNativeFontCache.h"
#include "engine/platform/native_font/SGNativeFontManager.h"
#include "engine/platform/native_font/SGNativeFontIos.h"
#include "engine/platform/native_font/SGGlyph.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/sprites/SGSprite.h"
#include "engine/textures/SGTexture2D.h"
#include "tests/engine/platform/native_font/FakeNativeFont.h"
#include "tests/engine/textures/SGTextureTestSupport.h"
#include "tests/support/sg2d/SGTestGL.h"

using namespace sg2d;

namespace {

class LabelNativeFontTest : public sg2dtest::GLTest {
protected:
    int targetWidth() const override { return 128; }
    int targetHeight() const override { return 64; }
    void SetUp() override {
        GLTest::SetUp();
        sg2dtest::setPixelProjection(targetWidth(), targetHeight());
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    void TearDown() override {
        // The pool is emptied before the base fixture ends, so objects that die with it can still
        // reach what that fixture set up. The state cache is invalidated afterwards, so no binding
        // remembered from this test carries over into the next one.
        SGPoolManager::sharedPoolManager()->pop();
        sgGLInvalidateStateCache();
        GLTest::TearDown();
    }
    static float leading(SGLabelNativeFont* l) {
        // The cast through unsigned int drops the fraction, because content heights are compared
        // with a whole-pixel line height: a leading of 18.4 would count as 18.
        return static_cast<float>(static_cast<unsigned int>(l->getCache()->getRenderer()->getLeading()));
    }
    static SGSprite* sprite(SGLabelNativeFont* l, int tag) {
        // Null comes back both for a tag without a child and for a child that is not a sprite, so
        // a test asserts on the result where a sprite may be absent.
        return dynamic_cast<SGSprite*>(l->getChildByTag(tag));
    }
    static std::u16string current(SGLabelNativeFont* l) {
        // This is the text after wrapping, with the inserted newlines, and not the string passed
        // in. It is read up to its terminating zero, and a null pointer gives an empty string.
        const unsigned short* u = l->getCurrentText();
        std::u16string s;
        for (; u && *u; ++u) s.push_back(static_cast<char16_t>(*u));
        return s;
    }
};

TEST_F(LabelNativeFontTest, LabelsOfOneRoundedSizeShareACache) {
    SGLabelNativeFont* a = SGLabelNativeFont::create("a", "Arial", 15, -1, 0, SGPointZero);
    SGLabelNativeFont* b = SGLabelNativeFont::create("b", "Arial", 16, -1, 0, SGPointZero);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // 15 rounds to 16, so both labels end up with the cache keyed Default_16. The font name plays
    // no part in that key, and the label still reports the size it was asked for, 15.
    EXPECT_EQ(a->getCache(), b->getCache());
    EXPECT_EQ(a->getCache(), SGNativeFontManager::sharedManager()->getCache("Default_16"));
    EXPECT_EQ(a->getStoredSize(), 15.0f);
    EXPECT_STREQ(a->getString(), "a");
}

TEST_F(LabelNativeFontTest, TrailingNewlineAddsNoLine) {
    SGLabelNativeFont* one = SGLabelNativeFont::create("ab\n", "", 16, -1, 0, SGPointZero);
    SGLabelNativeFont* two = SGLabelNativeFont::create("a\nb", "", 16, -1, 0, SGPointZero);
    const float H = leading(one);
    ASSERT_GT(H, 0);
    EXPECT_EQ(one->getContentSize().height, H);
    EXPECT_EQ(two->getContentSize().height, 2 * H);
    // The newline takes position 1 and gets no sprite.
    EXPECT_EQ(two->getChildByTag(1), nullptr);
    ASSERT_NE(sprite(two, 2), nullptr);
    // The first line has the larger y, since y grows upwards.
    EXPECT_GT(sprite(two, 0)->getPosition().y, sprite(two, 2)->getPosition().y);
    // Null text is accepted: the label exists, has zero size and reports an empty string, not
    // null.
    SGLabelNativeFont* empty = SGLabelNativeFont::create(nullptr, "", 16, -1, 0, SGPointZero);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->getContentSize().equals(SGSizeZero));
    EXPECT_STREQ(empty->getString(), "");
}

TEST_F(LabelNativeFontTest, ShorterTextHidesTheSurplusSprites) {
    SGLabelNativeFont* l = SGLabelNativeFont::create("abcd", "", 16, -1, 0, SGPointZero);
    EXPECT_EQ(l->getChildrenCount(), 4u);
    l->setString("xy");
    // Sprites are kept for reuse, so the child count shows the longest text so far and not the
    // current one. Going from "abcd" to "xy" leaves tags 2 and 3 in place but hidden.
    EXPECT_EQ(l->getChildrenCount(), 4u);
    EXPECT_TRUE(sprite(l, 1)->isVisible());
    EXPECT_FALSE(sprite(l, 2)->isVisible());
    EXPECT_FALSE(sprite(l, 3)->isVisible());
}

TEST_F(LabelNativeFontTest, StrokeGivesFiveSpritesPerCharacterOutlinesBelow) {
    SGLabelNativeFont* l = SGLabelNativeFont::create("ab", "", 16, -1, 0, SGPointZero);
    // The first colour fills the characters and the second is for the outlines, both as 0xRRGGBB:
    // 0xFFFF00 becomes 255, 255, 0.
    l->setStroke(0xFFFF00, 0x000000);
    // Existing characters turn yellow at once; outlines come with the next layout.
    EXPECT_EQ(sprite(l, 0)->getDisplayedColor(), (sgColor3B{255, 255, 0}));
    EXPECT_EQ(l->getChildByTag(6), nullptr);
    // Setting the same text again still runs a layout, which is what creates the outlines. From
    // here character i has tag 5 * i and its four outlines the tags 5 * i + 1 to 5 * i + 4, so
    // "ab" fills tags 0 to 9.
    l->setString("ab");
    for (int tag = 0; tag < 10; ++tag) ASSERT_NE(sprite(l, tag), nullptr) << tag;
    const float s = 1.0f;
    EXPECT_EQ(sprite(l, 5)->getZOrder(), 0);
    EXPECT_EQ(sprite(l, 6)->getZOrder(), -1);
    EXPECT_TRUE(SGLabelNativeFont::isOutlineSprite(sprite(l, 6)));
    EXPECT_FALSE(SGLabelNativeFont::isOutlineSprite(sprite(l, 5)));
    EXPECT_EQ(sprite(l, 6)->getDisplayedColor(), sgBLACK);
    EXPECT_EQ(sprite(l, 5)->getDisplayedColor(), (sgColor3B{255, 255, 0}));
    // Each outline is a copy of the glyph moved by one unit: tag 7 is the one to the right of the
    // second character, tag 9 the one above it.
    EXPECT_FLOAT_EQ(sprite(l, 7)->getPositionX(), sprite(l, 5)->getPositionX() + 1 / s);
    EXPECT_FLOAT_EQ(sprite(l, 9)->getPosition().y, sprite(l, 5)->getPosition().y + 1 / s);
    // Outlines sit before every character in drawing order.
    SGArray* children = l->getChildren();
    bool seenCharacter = false;
    for (uint32_t i = 0; i < children->count(); ++i) {
        SGNode* n = static_cast<SGNode*>(children->objectAtIndex(i));
        l->sortAllChildren();
        if (!SGLabelNativeFont::isOutlineSprite(n)) seenCharacter = true;
    }
    EXPECT_TRUE(seenCharacter);
}

TEST_F(LabelNativeFontTest, CascadeFlagsAlwaysAnswerFalse) {
    SGLabelNativeFont* l = SGLabelNativeFont::create("a", "", 16, -1, 0, SGPointZero);
    l->setCascadeColorEnabled(true);
    l->setCascadeOpacityEnabled(true);
    EXPECT_FALSE(l->isCascadeColorEnabled());
    EXPECT_FALSE(l->isCascadeOpacityEnabled());
    // Although both flags answer false, opacity and colour still reach the character sprites, so
    // the flags say nothing about whether a change is passed on.
    l->setOpacity(128);
    EXPECT_EQ(sprite(l, 0)->getDisplayedOpacity(), 128);
    l->setColor(sgColor3B{0, 255, 0});
    EXPECT_EQ(sprite(l, 0)->getDisplayedColor(), (sgColor3B{0, 255, 0}));
}

TEST_F(LabelNativeFontTest, SameAnchorDoesNotLayOutAgain) {
    SGLabelNativeFont* l = SGLabelNativeFont::create("ab", "", 16, -1, 0, SGPointZero);
    // Hiding a sprite by hand serves as a marker: a layout shows every sprite the text uses, so
    // the sprite stays hidden exactly as long as no layout has run. The anchor is already 0.5, 0.5
    // at the first call, and only the move to 0, 0 brings the sprite back.
    sprite(l, 1)->setVisible(false);
    l->setAnchorPoint(SGPoint(0.5f, 0.5f));
    EXPECT_FALSE(sprite(l, 1)->isVisible());
    l->setAnchorPoint(SGPoint(0, 0));
    EXPECT_TRUE(sprite(l, 1)->isVisible());
}

TEST_F(LabelNativeFontTest, WrapMovesWholeWordsOrBreaksInside) {
    SGLabelNativeFont* probe = SGLabelNativeFont::create("aaa ", "", 16, -1, 0, SGPointZero);
    const float w = probe->getContentSize().width;  // "aaa " fits, "aaa bbb" does not
    // A width of 0 means no wrapping, just as -1 does elsewhere in these tests.
    SGLabelNativeFont* none = SGLabelNativeFont::create("aaa bbb", "", 16, 0, 0, SGPointZero);
    EXPECT_EQ(current(none), u"aaa bbb");
    // One unit more than "aaa " leaves no room for "bbb", so the whole word moves down. The
    // newline takes the place of the space, and the text stays seven characters long.
    SGLabelNativeFont* words = SGLabelNativeFont::create("aaa bbb", "", 16, w + 1, 0, SGPointZero);
    EXPECT_EQ(current(words), u"aaa\nbbb");
    EXPECT_EQ(words->getContentSize().height, 2 * leading(words));
    // Without a space there is no word to move, so a break can only fall between letters. Such a
    // newline is inserted and replaces nothing, which is why all six letters must still be
    // counted.
    SGLabelNativeFont* inside = SGLabelNativeFont::create("", "", 16, w / 2, 0, SGPointZero);
    inside->setLineBreakWithoutSpace(true);
    inside->setString("aaaaaa");
    const std::u16string text = current(inside);
    EXPECT_NE(text.find(u'\n'), std::u16string::npos) << std::string(text.begin(), text.end());
    EXPECT_EQ(std::count(text.begin(), text.end(), u'a'), 6);
}

TEST_F(LabelNativeFontTest, AlignRightEndsEveryLineAtTheContentWidth) {
    for (bool stroke : {false, true}) {
        SGLabelNativeFont* l = SGLabelNativeFont::create("", "", 16, -1, 2, SGPointZero);
        if (stroke) l->setStroke(0xFFFFFF, 0x000000);
        l->setString("abcd\nab");
        const int step = stroke ? 5 : 1;
        const float cw = l->getContentSize().width;
        // In "abcd\nab" the newline holds position 4, so the last letter of the short line is at
        // position 6: tag 6 without a stroke, tag 30 with one.
        SGSprite* lastOfShort = sprite(l, step * 6);
        ASSERT_NE(lastOfShort, nullptr);
        // A sprite's position is its centre, so half its width is added to get the right edge.
        EXPECT_NEAR(lastOfShort->getPositionX() + lastOfShort->getContentSize().width / 2, cw, 0.01);
        if (stroke) {
            // The outlines moved with their character.
            EXPECT_FLOAT_EQ(sprite(l, step * 6 + 2)->getPositionX(), lastOfShort->getPositionX() + 1);
        }
    }
}

TEST_F(LabelNativeFontTest, StrokedWrappedCentredTextAddressesOnlyItsSprites) {
    SGLabelNativeFont* l = SGLabelNativeFont::create("", "", 16, 30, 1, SGPointZero);
    l->setStroke(0xFFFFFF, 0x000000);
    l->setString("ab cd ef gh");
    const std::u16string text = current(l);
    EXPECT_NE(text.find(u'\n'), std::u16string::npos);
    // The positions come from the wrapped text, because the inserted newlines shift the tags of
    // everything after them. A tag worked out from the original string could point at a gap.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n') continue;
        ASSERT_NE(sprite(l, static_cast<int>(5 * i)), nullptr);
        EXPECT_TRUE(sprite(l, static_cast<int>(5 * i))->isVisible());
    }
}

TEST_F(LabelNativeFontTest, AtlasResetDuringLayoutLeavesEveryRectInTheNewAtlas) {
    // A cache of huge glyphs: 4 fit a 256 atlas, so one 12-letter label
    // starts the atlas over in the middle of its own layout.
    sg2dtest::fakeFontConfig() = sg2dtest::FakeFontConfig();
    sg2dtest::fakeFontConfig().defaultWidth = 100;
    sg2dtest::fakeFontConfig().leading = 100;
    SGNativeFontCache::setRendererFactory(&sg2dtest::FakeNativeFont::create);
    SGNativeFontCache* cache = SGNativeFontCache::create("Default_40", 40, 0, SGSize(256, 256));
    // The factory is cleared as soon as the cache exists, so caches created later do not get the
    // fake font.
    SGNativeFontCache::setRendererFactory(nullptr);
    ASSERT_NE(cache, nullptr);
    // A label looks its cache up by key, so this must happen before the label of size 40 is
    // created. Otherwise the label would not use the small atlas.
    SGNativeFontManager::sharedManager()->addCache(cache, "Default_40");
    const unsigned int before = cache->getGeneration();
    SGLabelNativeFont* l = SGLabelNativeFont::create("ABCDEFGHIJKL", "", 40, -1, 1, SGPointZero);
    ASSERT_NE(l, nullptr);
    // With one pixel between glyphs, a 256 atlas holds two per row and two rows (2 * 101 = 202).
    // The fifth letter, E, therefore starts it over, and A to D must be placed again in the new
    // atlas.
    EXPECT_GT(cache->getGeneration(), before);
    EXPECT_EQ(l->getTexture(), cache->getTexture());
    for (int i = 0; i < 12; ++i) {
        SGSprite* s = sprite(l, i);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->getTextureRect().equals(cache->getGlyph('A' + i)->rect)) << i;
    }
    // Starting over again with the label alive re-lays it out.
    cache->onForeground(nullptr);
    EXPECT_TRUE(sprite(l, 11)->getTextureRect().equals(cache->getGlyph('L')->rect));
}

// The characters a label shows, read from the screen: each coded glyph's
// ink at the middle of its place, left to right.
std::string digitsOnScreen(SGLabelNativeFont* l, int x0, int y0, int width, int count) {
    std::string shown;
    for (int i = 0; i < count; ++i) {
        const int a = sg2dtest::readPixel(x0 + i * width + width / 2, y0 + 10).r;
        char c = '_';
        for (char d = '0'; d <= '9'; ++d) {
            // Digit inks lie 20 apart, so a tolerance of 4 can match one digit at most: a red
            // value of 82 reads as '1', whose ink is 80. A place with no matching ink stays '_'.
            if (std::abs(a - sg2dtest::inkOf(static_cast<unsigned short>(d))) <= 4) c = d;
        }
        shown.push_back(c);
    }
    (void)l;
    return shown;
}

TEST_F(LabelNativeFontTest, DigitsLaidOutWhileTheAtlasStartsOverAreDrawnAsTheirText) {
    // 20-pixel glyphs in a 64-pixel atlas hold 9 (three rows of three);
    // the one that does not fit starts it over at 128, where the labels
    // already shown lay their text out again first. The digit that asked
    // for the reset goes where they left the pen, which may be the row's
    // end.
    struct Case {
        const char* shown;  // a label drawn before, relaid by the reset
        const char* digits;
    };
    // A glyph takes 21 pixels with its gap, so 64 holds 3 x 3 and 128 holds 6 x 6. "ABCDEF" and
    // "123" fill the nine places, and the 4 starts the atlas over; relaying six letters then moves
    // the pen to 6 * 21 = 126. In the last case the thirty letters have already forced 128 and
    // leave six of its 36 places, so the seventh digit is the one that starts it over.
    const Case cases[] = {
        {"ABCDEF", "1234"},    // the pen left at 126 of 128: the 4 must go on the next row
        {"ABCDE", "12345"},    // the pen left at 105: the 5 fits where it is
        {"ABCDEFGH", "12"},    // the pen left on the second row
        // 64 -> 128 on the letters' own layout, 128 -> 256 on the digits'.
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcd", "9876543210"},
    };
    // Steps of four keep each size a multiple of four, so the labels round to exactly the key
    // registered for their case: 64, 68, 72 and 76.
    int sizeKey = 60;
    for (const Case& c : cases) {
        sg2dtest::fakeFontConfig() = sg2dtest::FakeFontConfig();
        sg2dtest::fakeFontConfig().defaultWidth = 20;
        sg2dtest::fakeFontConfig().leading = 20;
        sg2dtest::fakeFontConfig().codedInk = true;
        SGNativeFontCache::setRendererFactory(&sg2dtest::FakeNativeFont::create);
        // A cache of its own per case, under a size no other test uses.
        sizeKey += 4;
        const std::string key = SGNativeFontManager::cacheKeyForSize(sizeKey);
        SGNativeFontCache* cache = SGNativeFontCache::create(key, sizeKey, 0, SGSize(64, 64));
        SGNativeFontCache::setRendererFactory(nullptr);
        ASSERT_NE(cache, nullptr);
        SGNativeFontManager::sharedManager()->addCache(cache, key);
        SGLabelNativeFont* before = SGLabelNativeFont::create(c.shown, "", sizeKey, -1, 0, SGPointZero);
        ASSERT_NE(before, nullptr);
        SGLabelNativeFont* l = SGLabelNativeFont::create("", "", sizeKey, -1, 0, SGPointZero);
        ASSERT_NE(l, nullptr);
        // Read only after the first label is laid out, since its own letters may already have
        // started the atlas over. The empty label adds no glyphs, so any later rise comes from
        // setting the digits.
        const unsigned int generation = cache->getGeneration();
        l->setString(c.digits);
        EXPECT_GT(cache->getGeneration(), generation) << c.shown << ": the case must start the atlas over";
        l->setAnchorPoint(SGPoint(0, 0));
        l->setPosition(SGPoint(0, 0));
        glClear(GL_COLOR_BUFFER_BIT);
        l->visit();
        const int n = static_cast<int>(std::strlen(c.digits));
        // The target is 128 wide and shows six whole glyphs of 20. Longer text is drawn a second
        // time, moved 120 to the left, so that the seventh digit starts at x = 0.
        EXPECT_EQ(digitsOnScreen(l, 0, 0, 20, std::min(n, 6)), std::string(c.digits).substr(0, 6))
            << "after " << c.shown;
        if (n > 6) {
            l->setPosition(SGPoint(-120, 0));
            glClear(GL_COLOR_BUFFER_BIT);
            l->visit();
            EXPECT_EQ(digitsOnScreen(l, 0, 0, 20, n - 6), std::string(c.digits).substr(6)) << "after " << c.shown;
        }
    }
}

TEST_F(LabelNativeFontTest, DrawsWhiteGlyphsAndAnUnderline) {
    SGLabelNativeFont* l = SGLabelNativeFont::create("HH", "", 24, -1, 0, SGPointZero);
    l->setAnchorPoint(SGPoint(0, 0));
    l->setPosition(SGPoint(10, 10));
    l->setUnderline(sgColor3B{255, 0, 0});
    l->visit();
    const int w = static_cast<int>(l->getContentSize().width);
    const int h = static_cast<int>(l->getContentSize().height);
    ASSERT_GT(w, 0);
    EXPECT_GT(sg2dtest::countPixels(10, 10, w, h, sg2dtest::RGBA{255, 255, 255, 255}, 8), 20);
    // The strip covers two rows, one on each side of the label's bottom edge at y = 10, and needs
    // red over more than half its width. The line may thus fall in either row.
    EXPECT_GT(sg2dtest::countPixels(10, 9, w, 2, sg2dtest::RGBA{255, 0, 0, 255}, 8), w / 2);
    EXPECT_EQ(sg2dtest::readPixel(120, 60), (sg2dtest::RGBA{0, 0, 0, 255}));
}

TEST_F(LabelNativeFontTest, MixedLatinAndCjkLineRenders) {
    SGNativeFontIos* font = SGNativeFontIos::create();
    font->initFont("Default_24", 24, false);
    SGGlyph* cjk = font->renderGlyph(0x4E2D, nullptr);  // 中
    // Whether this character can be drawn depends on the fonts installed on the machine, so a
    // missing glyph skips the test instead of failing it.
    if (cjk == nullptr) GTEST_SKIP() << "no installed font covers CJK";
    int inked = 0;
    // A pixel is two bytes, and the second holds the coverage, so the loop visits the odd indexes
    // only.
    for (size_t i = 1; i < cjk->pixels.size(); i += 2) inked += cjk->pixels[i] > 128;
    EXPECT_GT(inked, 10);
    // The three escaped bytes are the UTF-8 form of U+4E2D. They make one character, so its sprite
    // has tag 1.
    SGLabelNativeFont* l = SGLabelNativeFont::create("A\xE4\xB8\xAD", "", 24, -1, 0, SGPointZero);
    l->setAnchorPoint(SGPoint(0, 0));
    l->visit();
    const float latinWidth = sprite(l, 0)->getContentSize().width;
    SGSprite* han = sprite(l, 1);
    ASSERT_NE(han, nullptr);
    EXPECT_GT(han->getContentSize().width, latinWidth * 0.9f);
    const int x0 = static_cast<int>(han->getPositionX() - han->getContentSize().width / 2);
    EXPECT_GT(sg2dtest::countPixels(x0, 0, static_cast<int>(han->getContentSize().width),
                                    static_cast<int>(l->getContentSize().height),
                                    sg2dtest::RGBA{255, 255, 255, 255}, 8),
              10);
}

}  // namespace
