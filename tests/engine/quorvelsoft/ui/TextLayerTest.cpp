/*
 * Checks how a text layer breaks text into lines, keeps its glyphs while text is added and
 * removed, draws itself and answers hit tests. Most tests fill a FakeGlyphLayer, whose glyphs come
 * out 10 wide unless the widths map names another width, and as high as their style's size, so the
 * expected numbers can be worked out by hand. Overrides have to be in the map before setText,
 * which measures and lays out at once. Drawing goes to a small cleared target, and its pixels are
 * read back by their distance from the top.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/kmGLMatrixStack.h"
#include "engine/platform/SGImage.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/text/TextClusters.h"
#include "engine/quorvelsoft/ui/TextLayerClickInfo.h"
#include "engine/quorvelsoft/ui/TextLayerLine.h"
#include "engine/shaders/SGGLStateCache.h"
#include "support/qv/QVTestRoots.h"
#include "tests/engine/quorvelsoft/texture/QVTexTestSupport.h"
#include "tests/engine/quorvelsoft/ui/TextLayerTestSupport.h"
#include "tests/support/sg2d/SGTestGL.h"

using qv::AttributedString;
using qv::TextLayer;
using qvtext::FakeGlyphLayer;
using qvtext::run;
using qvtext::style;
using sg2dtest::RGBA;

namespace {

using Lines = std::vector<std::pair<int, int>>;

// Gives each line as its first and last character index, both included: {0, 4} is a line of five
// characters. A layer without lines gives an empty list.
Lines linesOf(const TextLayer& layer) {
    Lines out;
    for (int i = 0; i < layer.getLineCount(); ++i) {
        out.emplace_back(layer.getLine(i)->start, layer.getLine(i)->end);
    }
    return out;
}

// Draws in the components' frame: y grows downwards from the top-left.
class TextLayerTest : public sg2dtest::GLTest {
protected:
    int targetWidth() const override { return 128; }
    int targetHeight() const override { return 64; }
    void SetUp() override {
        GLTest::SetUp();
        loadComponentsFrame();
        clear();
    }
    // Clears to transparent black, which equals kTextClear, so a pixel nobody drew on can be told
    // from a drawn one. Tests that draw twice call it again in between.
    void clear() {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // A pixel by its y-down position.
    RGBA at(int x, int y) { return sg2dtest::readPixel(x, targetHeight() - 1 - y); }
    // Takes a rectangle by its top-left corner and hands countPixels its bottom row instead: in
    // the 64 high target, y 16 and h 16 become row 32.
    int count(int x, int y, int w, int h, RGBA c) {
        return sg2dtest::countPixels(x, targetHeight() - y - h, w, h, c, 20);
    }
    qv::Graphics2D g;
};

const RGBA kTextRed{255, 0, 0, 255}, kTextGreen{0, 255, 0, 255}, kTextClear{0, 0, 0, 0};

}  // namespace

// At 10 a glyph, "hello world" needs 110 and breaks before the space. A width of 0 means no limit,
// so line feeds alone end a line. A word too long for the width gives up single characters until
// the rest fits: of 16 letters in 80, eight stand alone and the last eight fill the ninth line
// exactly. A closing line feed belongs to its line and opens no empty one.
TEST_F(TextLayerTest, LineBreakingTable) {
    struct Case {
        const char* text;
        float width;
        Lines lines;
    } cases[] = {
        {"hello world", 100, {{0, 4}, {5, 10}}},  // the space begins the second line
        {"\n", 100, {{0, 0}}},
        {"aWb", 100, {{0, 0}, {1, 1}, {2, 2}}},   // W is 150 wide: alone
        {"abcdefghijklmnop", 80,
         {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 15}}},
        {"ab cd\nef gh ij kl mn op qr st", 0, {{0, 5}, {6, 28}}},
        {"ab\ncd", 100, {{0, 2}, {3, 4}}},
        {"ab, cd", 40, {{0, 2}, {3, 5}}},  // the comma stays with its word
        {"ab cd?", 50, {{0, 1}, {2, 5}}},  // so does a question mark: never alone
        {"ab cd!", 50, {{0, 1}, {2, 5}}},
        {"", 100, {}},
    };
    for (const Case& c : cases) {
        FakeGlyphLayer layer(c.width, 0);
        // Wider than any limit in the table, so a W has to take a line of its own.
        layer.widths['W'] = 150;
        layer.setText(run(c.text, style(1, 0, 0)));
        EXPECT_EQ(linesOf(layer), c.lines) << '"' << c.text << "\" in " << c.width;
    }
}

// Appending lays out only the lines the new text can reach; the result is
// the layout of the whole text set at once, also where a word runs across
// the old end or a break looked past it.
TEST_F(TextLayerTest, AppendedTextBreaksAsTheWholeTextWould) {
    struct Case {
        const char* before;
        const char* added;
        float width;
    } cases[] = {
        {"hello wor", "ld and more", 100},   // a word continued over the old end
        {"ab cd ef gh ij kl", " mn", 60},     // the last line grows
        {"one two three four five six", "\nseven", 80},
        {"abcdefghijklmnop", "qrstuvwxyz", 80},  // a word longer than the width
        {"x\n", "y", 100},
        {"", "hello world", 100},
        {"aa bb cc dd ee ff gg hh", "W", 70},  // a glyph wider than the whole width
    };
    for (const Case& c : cases) {
        const std::string whole = std::string(c.before) + c.added;
        // Both layers get the same widths and spacing; one receives the text in two steps, the
        // other in one, and they have to agree in everything compared below.
        FakeGlyphLayer appended(c.width, 0), set(c.width, 0);
        appended.widths['W'] = set.widths['W'] = 150;
        appended.setLineSpacing(3);
        set.setLineSpacing(3);
        appended.setText(run(c.before, style(1, 0, 0)));
        // Size 20 against the 16 of the text before: where old and new characters share a line,
        // that line grows taller and the lines after it move down. In the first case the old line
        // even loses a word, since "hello wor" fits in 100 and "hello world" does not.
        appended.appendText(run(c.added, style(0, 1, 0, 20)));
        AttributedString all = run(c.before, style(1, 0, 0));
        all.append(run(c.added, style(0, 1, 0, 20)));
        set.setText(all);
        EXPECT_EQ(linesOf(appended), linesOf(set)) << '"' << whole << "\" in " << c.width;
        // Fatal on a mismatch, because the loop uses the lines by index and getLine returns null
        // past the last one.
        ASSERT_EQ(appended.getLineCount(), set.getLineCount());
        for (int i = 0; i < set.getLineCount(); ++i) {
            EXPECT_EQ(appended.getLine(i)->y, set.getLine(i)->y) << whole << " line " << i;
            EXPECT_EQ(appended.getLine(i)->width, set.getLine(i)->width) << whole << " line " << i;
        }
        // The height and the widest line are totals over the lines, so an append that redoes only
        // some of them could leave these stale while the breaks are right.
        EXPECT_EQ(appended.getHeight(), set.getHeight()) << whole;
        EXPECT_EQ(appended.getWidestLine(), set.getWidestLine()) << whole;
    }
}

TEST_F(TextLayerTest, LineSizesHeightAndSpacing) {
    FakeGlyphLayer layer(100, 0);
    layer.setLineSpacing(4);
    EXPECT_EQ(layer.getHeight(), 0) << "empty layer";
    AttributedString s = run("\n", style(1, 1, 1, 20));
    layer.setText(s);
    ASSERT_EQ(layer.getLineCount(), 1);
    EXPECT_EQ(layer.getLine(0)->width, 0);
    EXPECT_EQ(layer.getLine(0)->height, 20) << "a line feed gives its size";
    EXPECT_EQ(layer.getHeight(), 20);
    layer.appendText(run("ab", style(1, 1, 1, 16)));
    EXPECT_EQ(layer.getLine(1)->width, 20);
    EXPECT_EQ(layer.getLine(1)->y, 24);
    // 20 for the first line, 4 between the two and 16 for the second. The spacing is counted
    // between lines and not after the last.
    EXPECT_EQ(layer.getHeight(), 40);
    EXPECT_EQ(layer.getWidestLine(), 20);
    layer.setLineSpacing(0);
    // 20 + 16: changing the spacing takes effect at once, without setting the text again.
    EXPECT_EQ(layer.getHeight(), 36);
    EXPECT_EQ(layer.getLine(5), nullptr);
}

TEST_F(TextLayerTest, GlyphsAreRenderedOnceAndRelayoutOnlyRecomposes) {
    FakeGlyphLayer layer(200, 0);
    layer.setText(run("hello world", style(1, 0, 0)));
    // One glyph for each of the eleven characters, the space included. The count must stay at 11
    // through the changes below, which move glyphs but need no new ones.
    EXPECT_EQ(layer.rendered, 11);
    sg2d::SGImage* w = layer.getGlyph(6);
    layer.setWidth(50);
    layer.setAlignment(2);
    layer.setLineSpacing(3);
    layer.setLinearFilter(false);
    EXPECT_EQ(layer.rendered, 11);
    // "hello" fills the 50 exactly and " world" would need 60, so two lines are not enough.
    EXPECT_EQ(layer.getLineCount(), 3);
    layer.removeText(0, 6);
    EXPECT_EQ(layer.getTextRef().toUtf8(), "world");
    EXPECT_EQ(layer.getGlyph(0), w) << "the kept glyphs move with their characters";
    EXPECT_EQ(layer.getGlyph(5), nullptr);
    // A count of zero or below removes nothing.
    layer.removeText(2, 0);
    layer.removeText(2, -3);
    EXPECT_EQ(layer.getLength(), 5);
    layer.appendText(AttributedString());
    EXPECT_EQ(layer.rendered, 11);

    // Effects reach only characters added afterwards.
    const float blue[4] = {0, 0, 1, 1};
    layer.setEffect(1, blue);
    EXPECT_EQ(layer.getGlyph(0), w);
    layer.appendText(run("!", style(1, 0, 0)));
    // One entry for each glyph rendered: the eleven from the start, index 10 being the last of
    // them, and the one just added.
    ASSERT_EQ(layer.effects.size(), 12u);
    EXPECT_EQ(layer.effects[10], 0);
    EXPECT_EQ(layer.effects[11], 1);
}

// Without a width limit the three lines come from the line feeds. Removing the middle one takes
// "cd" and its line feed; leaving the line feed behind would keep an empty line between the other
// two.
TEST_F(TextLayerTest, RemoveLineTakesItsCharactersOut) {
    FakeGlyphLayer layer(0, 0);
    layer.setText(run("ab\ncd\nef", style(1, 0, 0)));
    ASSERT_EQ(layer.getLineCount(), 3);
    layer.removeLine(1);
    EXPECT_EQ(layer.getTextRef().toUtf8(), "ab\nef");
    EXPECT_EQ(layer.getLineCount(), 2);
    layer.removeLine(7);
    layer.clearText();
    EXPECT_EQ(layer.getLineCount(), 0);
    EXPECT_EQ(layer.getHeight(), 0);
}

// Six glyphs take 60 of the 100, so the line starts at 20 and its ink covers x 20 to 79. Hit
// testing has to subtract the same offset: x 35 is 15 into the line and so on glyph 1, while x 15
// is left of it. The box of glyph 2 starts at 20 + 2 * 10 = 40.
TEST_F(TextLayerTest, CentredLineIsDrawnHitAndMeasuredAtItsOffset) {
    FakeGlyphLayer layer(100, 1);
    layer.setText(run("abcdef", style(1, 0, 0)));
    layer.draw(&g, 0, 0);
    EXPECT_EQ(count(20, 0, 60, 16, kTextRed), 60 * 16);
    EXPECT_EQ(at(19, 8), kTextClear);
    EXPECT_EQ(at(80, 8), kTextClear);
    EXPECT_EQ(at(20, 16), kTextClear);

    qv::TextLayerClickInfo hit;
    EXPECT_FALSE(layer.hitTest(15, 5, &hit));
    EXPECT_FALSE(hit.attribute.isSet()) << "a miss fills nothing";
    ASSERT_TRUE(layer.hitTest(35, 5, &hit));
    EXPECT_EQ(hit.index, 1);
    EXPECT_EQ(hit.character, static_cast<unsigned>('b'));
    EXPECT_EQ(hit.glyphSize.width, 10);
    EXPECT_EQ(hit.attribute.colour[0], 1);
    qv::Rectangle2D r = layer.getCharRect(2);
    EXPECT_EQ(r.x, 40);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.width, 10);
    EXPECT_EQ(r.height, 16);
}

// The line is 16 high and "a" only 8, so "a" covers y 8 to 15 and the space above it is neither
// drawn nor hit.
TEST_F(TextLayerTest, LineFeedBoxAndShortGlyphsSitOnTheBottom) {
    FakeGlyphLayer layer(100, 0);
    AttributedString s = run("a", style(0, 1, 0, 8));
    s.append(run("b\nc", style(1, 0, 0, 16)));
    layer.setText(s);
    qv::Rectangle2D lf = layer.getCharRect(2);
    EXPECT_EQ(lf.x, 0);
    EXPECT_EQ(lf.y, 16) << "the left edge of the next line";
    EXPECT_EQ(lf.width, 1);
    EXPECT_EQ(lf.height, 16);
    // The text has four characters, so index 9 gives an empty box.
    qv::Rectangle2D none = layer.getCharRect(9);
    EXPECT_EQ(none.width, 0);
    EXPECT_EQ(none.height, 0);

    layer.draw(&g, 4, 2);
    EXPECT_EQ(count(4, 2 + 8, 10, 8, kTextGreen), 80) << "the short glyph is bottom-aligned";
    EXPECT_EQ(count(4, 2, 10, 8, kTextClear), 80);
    EXPECT_EQ(count(14, 2, 10, 16, kTextRed), 160);
    qv::TextLayerClickInfo hit;
    // Hit positions count from the layer's own corner; the (4, 2) given to draw does not shift
    // them.
    EXPECT_FALSE(layer.hitTest(5, 3, &hit)) << "above the short glyph";
    EXPECT_TRUE(layer.hitTest(5, 12, &hit));
}

TEST_F(TextLayerTest, LinesOutsideTheClipAreNotDrawn) {
    FakeGlyphLayer layer(0, 0);
    AttributedString s = run("aa\n", style(1, 0, 0));
    s.append(run("bb", style(0, 1, 0)));
    layer.setText(s);
    // The counter keeps running over the whole process, so just the difference means anything.
    const uint32_t before = sg2d::g_drawCallCounter;
    // The window is 10 high and the second line starts at 16, so a single line, drawn with a
    // single call, is left.
    layer.render(&g, 0, 0, 100, 10, 0, 0);
    EXPECT_EQ(sg2d::g_drawCallCounter - before, 1u);
    EXPECT_EQ(count(0, 16, 20, 16, kTextClear), 320);
    clear();
    layer.render(&g, 0, -16, 100, 16, 0, 16);  // the window moved down one line
    EXPECT_EQ(count(0, 0, 20, 16, kTextGreen), 320);
}

TEST_F(TextLayerTest, LineBeyondTheTextureLimitDrawsRed) {
#if defined(__SANITIZE_ADDRESS__)
    // LeakSanitizer's exit scan crashes in its own tracer after llvmpipe has
    // been asked for a texture past its limit under ctest; the normal build
    // runs this check.
    GTEST_SKIP() << "not under AddressSanitizer";
#endif
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    ASSERT_GT(maxSize, 0);
    FakeGlyphLayer layer(0, 0);
    // Either glyph alone stays within the texture limit; it is the line made of both that passes
    // it.
    layer.widths['x'] = maxSize / 2 + 8;
    layer.setText(run("xx", style(0, 1, 0)));
    ASSERT_EQ(layer.getLineCount(), 1);
    ASSERT_GT(layer.getLine(0)->width, maxSize);
    layer.draw(&g, 0, 0);
    // The text is green, so red can come only from the line that could not be composed. It fills
    // the target's full width at the line's height of 16 and nothing below.
    EXPECT_EQ(count(0, 0, 128, 16, kTextRed), 128 * 16);
    EXPECT_EQ(count(0, 16, 128, 8, kTextClear), 128 * 8);
}

TEST_F(TextLayerTest, InlinePicturesAndMissingOnes) {
    qvtest::QVTestRoots roots;
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots.res("dot.png"),
                                                 qvtex::solidPNG(12, 20, 0, 255, 0, 255)));
    FakeGlyphLayer layer(100, 0);
    qv::TextAttribute pic = style(1, 0, 0, 16);
    pic.img = "res://dot.png";
    qv::TextAttribute lost = style(1, 0, 0, 30);
    lost.img = "res://missing.png";
    AttributedString s = run("a", style(1, 0, 0));
    s.append(run("*", pic));
    s.append(run("*", lost));
    s.append(run("b", style(1, 0, 0)));
    layer.setText(s);
    ASSERT_NE(layer.getGlyph(1), nullptr);
    EXPECT_EQ(layer.getGlyph(2), nullptr);
    ASSERT_EQ(layer.getLineCount(), 1);
    // 10 + 12 + 0 + 10. The height of 30 comes from the missing picture's style, as the picture is
    // 20 high and the letters 16.
    EXPECT_EQ(layer.getLine(0)->width, 32) << "the missing picture takes no width";
    EXPECT_EQ(layer.getLine(0)->height, 30) << "but its size counts";
    EXPECT_EQ(layer.getCharRect(2).width, 0);
    layer.draw(&g, 0, 0);
    // Bottom-aligned like a letter: 20 high in a line of 30, the picture starts at y 10, and at x
    // 10 behind the "a".
    EXPECT_EQ(count(10, 10, 12, 20, kTextGreen), 240);
    qv::TextLayerClickInfo hit;
    ASSERT_TRUE(layer.hitTest(25, 20, &hit));
    // The "b" starts at x 22, where the missing picture stands too with no width, so x 25 belongs
    // to index 3.
    EXPECT_EQ(hit.index, 3) << "the missing picture is never hit";
}

TEST_F(TextLayerTest, ThaiClusterIsRenderedAsOneGlyphAndItsMarksAlone) {
    TextLayer layer(0, 0);
    const qv::U32String thai{0x0E01, 0x0E48, 0x0E34};
    layer.setText(AttributedString(thai, style(1, 1, 1, 20)));
    // Renders the string by itself and compares it with the layer's glyph, byte for byte. If no
    // image can be made from the string, a glyph that is null or has no width counts as the same.
    // The sizes are compared before the bytes, so memcmp never reads past the smaller image.
    auto same = [](sg2d::SGImage* a, const std::string& utf8) {
        sg2d::SGImage b;
        if (!b.initWithTextDefinition(utf8.c_str(), 0, 0, 0x11, "song", 20, 0xffffffffu, 0,
                                      0xffffffffu)) {
            return a == nullptr || a->getWidth() == 0;
        }
        return a && a->getWidth() == b.getWidth() && a->getHeight() == b.getHeight() &&
               std::memcmp(a->getData(), b.getData(), size_t(b.getWidth()) * b.getHeight() * 4) == 0;
    };
    ASSERT_NE(layer.getGlyph(0), nullptr);
    EXPECT_GT(layer.getGlyph(0)->getWidth(), 0);
    // The first character's glyph shows the whole cluster, while each mark still keeps an image of
    // its own at its index.
    EXPECT_TRUE(same(layer.getGlyph(0), qv::utf32ToUtf8(thai)));
    EXPECT_TRUE(same(layer.getGlyph(1), qv::utf32ToUtf8(qv::U32String{0x0E48})));
    EXPECT_TRUE(same(layer.getGlyph(2), qv::utf32ToUtf8(qv::U32String{0x0E34})));
    // Sharing a glyph does not merge the characters: indices and length go on counting code
    // points.
    EXPECT_EQ(layer.getLength(), 3);
}
