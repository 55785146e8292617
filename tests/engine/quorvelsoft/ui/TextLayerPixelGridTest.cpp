// A text layer sampled nearest draws every texel of its lines wherever the
// line lands: a centred line starts half a pixel off, and in a window whose
// width or height the clip-space arithmetic does not divide exactly, the
// pixels on texel edges then picked neighbouring texels and a glyph's stem
// column or bar row went missing.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/math/kmGLMatrixStack.h"
#include "engine/platform/SGImage.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/ui/TextLayer.h"
#include "engine/shaders/SGGLStateCache.h"
#include "tests/engine/quorvelsoft/ui/TextLayerTestSupport.h"
#include "tests/support/sg2d/SGTestGL.h"

// Named: the tests of a folder are compiled as one source.
namespace textlayergrid {

using sg2dtest::RGBA;

constexpr int kGlyphWidth = 7, kGlyphHeight = 12;

// Stems and bars one texel wide: '|' inks every other column, '=' every
// other row.
bool inked(unsigned int c, int col, int row) { return c == '|' ? col % 2 == 0 : row % 2 == 0; }

class StripedLayer : public qv::TextLayer {
public:
    StripedLayer(float width, int alignment) : qv::TextLayer(width, alignment) {}
    sg2d::SGImage* createGlyph(const qv::AttributedString& text, int index, const qv::TextAttribute&) override {
        const unsigned int c = text.getText()[static_cast<size_t>(index)];
        auto* data = new unsigned char[kGlyphWidth * kGlyphHeight * 4];
        for (int row = 0; row < kGlyphHeight; ++row) {
            for (int col = 0; col < kGlyphWidth; ++col) {
                const unsigned char v = inked(c, col, row) ? 255 : 0;
                unsigned char* p = data + (row * kGlyphWidth + col) * 4;
                p[0] = p[1] = p[2] = p[3] = v;
            }
        }
        auto* image = new sg2d::SGImage();
        image->setPixels(data, kGlyphWidth, kGlyphHeight, 8, true, true);
        return image;
    }
};

struct Window {
    int width, height;
};

// Draws in the components' frame (y down from the top-left) on a target of
// the window's size.
class TextLayerPixelGridTest : public sg2dtest::GLTest, public ::testing::WithParamInterface<Window> {
protected:
    int targetWidth() const override { return GetParam().width; }
    int targetHeight() const override { return GetParam().height; }
    void SetUp() override {
        GLTest::SetUp();
        loadComponentsFrame();
    }
    // A pixel's ink by its y-down position.
    int ink(int x, int y) { return sg2dtest::readPixel(x, targetHeight() - 1 - y).r; }
    qv::Graphics2D g;
};

TEST_P(TextLayerPixelGridTest, ACentredLineSampledNearestShowsEveryStemAndBar) {
    // Three glyphs centred in 100: the line starts at 39.5.
    StripedLayer layer(100, 1);
    layer.setLinearFilter(false);
    layer.setText(qvtext::run("|=|", qvtext::style(1, 1, 1, kGlyphHeight)));
    ASSERT_EQ(layer.getLineCount(), 1);
    const float lineX = 39.5f;
    for (float x : {200.0f, 200.5f, 317.0f, 317.25f}) {
        for (float y : {100.0f, 100.5f, 211.0f, 211.75f}) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            layer.draw(&g, x, y);
            int lost = 0;
            std::ostringstream where;
            for (int i = 0; i < 3; ++i) {
                const unsigned int c = i == 1 ? '=' : '|';
                for (int row = 0; row < kGlyphHeight; ++row) {
                    for (int col = 0; col < kGlyphWidth; ++col) {
                        if (!inked(c, col, row)) continue;
                        // The pixel whose centre the texel holds, a centre
                        // on its left or top edge included.
                        const float left = x + lineX + i * kGlyphWidth + col, top = y + row;
                        const int px = static_cast<int>(std::ceil(left - 0.5f)), py = static_cast<int>(std::ceil(top - 0.5f));
                        if (ink(px, py) < 128 && lost++ < 5) where << " glyph " << i << " (" << col << "," << row << ")";
                    }
                }
            }
            EXPECT_EQ(lost, 0) << "at " << x << "," << y << ": inked texels that left no ink:" << where.str();
        }
    }
}

// The design size and the window sizes around it.
INSTANTIATE_TEST_SUITE_P(Windows, TextLayerPixelGridTest,
                         ::testing::Values(Window{1024, 768}, Window{800, 600}, Window{1280, 800}, Window{1280, 720}),
                         [](const ::testing::TestParamInfo<Window>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace textlayergrid
