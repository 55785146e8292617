// Text drawn at window sizes other than the design size: every inked texel
// of a glyph must still reach the screen. Nearest sampling of a quad that
// sits between device pixels picks neighbouring texels unevenly and can drop
// a whole stem column or bar row; the labels keep their glyphs on the pixel
// grid so that does not happen.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/SGAutoreleasePool.h"
#include "engine/base/SGDirector.h"
#include "engine/layers_scenes/SGScene.h"
#include "engine/nodes/SGNode.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "engine/shaders/SGGLStateCache.h"
#include "engine/textures/SGTexture2D.h"
#include "tests/engine/director/DirectorTestSupport.h"

// Named: the tests of a folder are compiled as one source.
namespace pixelgrid {

using sg2dtest::RGBA;

// Stems (I, l, H, M, |) and bars (H, E, =), one texel wide at this size.
constexpr const char* kLetters = "IlHM|E=";
// Float rounding of a position that is meant to lie on a pixel centre.
constexpr float kOnEdge = 1.0f / 256;

// The ink of a drawn text: white on black, one byte a pixel, rows from the
// bottom.
struct Ink {
    int width = 0, height = 0;
    std::vector<int> v;
    int at(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : v[static_cast<size_t>(y) * width + x];
    }
};

Ink readInk(int x, int y, int w, int h) {
    Ink ink;
    ink.width = w, ink.height = h;
    for (const RGBA& p : sg2dtest::readPixels(x, y, w, h)) ink.v.push_back(std::max({p.r, p.g, p.b}));
    return ink;
}

// The two labels that draw text from a texture of texels: the one the
// layouts give their texts (a batch of glyph quads from a shared atlas),
// and the one of a texture per string (titles, buttons).
enum class LabelKind { kGlyphAtlas, kStringTexture };

sg2d::SGNode* makeLabel(LabelKind kind) {
    if (kind == LabelKind::kGlyphAtlas) {
        auto* label = sg2d::SGLabelNativeFont::create(kLetters, "", 16, -1, 0, sg2d::SGPointZero);
        label->getTexture()->setAliasTexParameters();
        return label;
    }
    auto* label = sg2d::SGLabelTTF::create(kLetters, "Arial", 16);
    label->getTexture()->setAliasTexParameters();
    return label;
}

struct GridCase {
    const char* name;
    float frameW, frameH;
    float designW, designH;
    int policy;
    float scale;
};


class LabelPixelGridTest : public sg2dtest::DirectorTest, public ::testing::WithParamInterface<GridCase> {
protected:
    int targetWidth() const override { return 1280; }
    int targetHeight() const override { return 960; }
    void TearDown() override {
        sg2d::SGPoolManager::sharedPoolManager()->pop();
        sg2d::sgGLInvalidateStateCache();
        DirectorTest::TearDown();
    }

    // A scene of one label as the layouts hold theirs: a flipped label in
    // a flipped (y-down) frame, its texture sampled nearest.
    sg2d::SGNode* runLabel(LabelKind kind, float frameW, float frameH, float designW, float designH, int policy,
                           float scale, sg2d::SGPoint at, sg2d::SGPoint anchor) {
        attachView(frameW, frameH);
        director->setDesignResolution(designW, designH, policy, scale);
        director->setProjection(sg2d::kSGDirectorProjection2D);
        sg2d::SGScene* scene = sg2d::SGScene::create();
        sg2d::SGNode* frameNode = sg2d::SGNode::create();
        frameNode->setScaleY(-1);
        frameNode->setPosition(sg2d::SGPoint(0, designH));
        scene->addChild(frameNode);
        sg2d::SGNode* label = makeLabel(kind);
        label->setAnchorPoint(anchor);
        label->setScaleY(-1);
        label->setPosition(at);
        frameNode->addChild(label);
        if (director->getRunningScene() != nullptr) {
            director->replaceScene(scene);
        } else {
            director->runWithScene(scene);
        }
        frame();
        return label;
    }
    void checkEveryTexel(LabelKind kind, const GridCase& c);
    // Where the label's local point lands in device pixels.
    sg2d::SGPoint device(sg2d::SGNode* node, sg2d::SGPoint local) {
        const sg2d::SGPoint w = node->convertToWorldSpace(local);
        const sg2d::SGSize d = director->getWinSize(), v = director->getViewportSize();
        const sg2d::SGPoint o = director->getViewportOrigin();
        return sg2d::SGPoint(o.x + w.x * v.width / d.width, o.y + w.y * v.height / d.height);
    }
};

TEST_P(LabelPixelGridTest, EveryInkedTexelReachesTheScreen) {
    const GridCase& c = GetParam();
    for (LabelKind kind : {LabelKind::kGlyphAtlas, LabelKind::kStringTexture}) {
        SCOPED_TRACE(kind == LabelKind::kGlyphAtlas ? "glyph atlas label" : "string texture label");
        checkEveryTexel(kind, c);
    }
}

void LabelPixelGridTest::checkEveryTexel(LabelKind kind, const GridCase& c) {
    // The glyphs one to one: a frame that is its design, the label on whole
    // pixels. Its pixels are the atlas's texels.
    sg2d::SGNode* ref = runLabel(kind, 512, 128, 512, 128, sg2d::kSGDesignPolicyShowAll, 1, sg2d::SGPoint(10, 100),
                                 sg2d::SGPoint(0, 0));
    const sg2d::SGSize size = ref->getContentSize();
    const sg2d::SGPoint refAt = device(ref, sg2d::SGPointZero);
    const int tw = static_cast<int>(size.width), th = static_cast<int>(size.height);
    const Ink texels = readInk(static_cast<int>(refAt.x), static_cast<int>(refAt.y), tw, th);
    int strong = 0;
    for (int v : texels.v) strong += v >= 160;
    ASSERT_GT(strong, 40) << "the letters drew no ink";

    for (float fx : {0.0f, 0.25f, 0.5f, 0.75f, 101.0f, 101.5f}) {
        for (float fy : {0.0f, 0.5f, 37.0f, 37.5f}) {
            // Whole and half design points, the label centred on them as
            // the layouts centre theirs.
            const sg2d::SGPoint at(std::floor(c.designW / 3) + fx, std::floor(c.designH / 2) + fy);
            sg2d::SGNode* label = runLabel(kind, c.frameW, c.frameH, c.designW, c.designH, c.policy, c.scale, at,
                                           sg2d::SGPoint(0.5f, 0.5f));
            const float sx = director->getViewportSize().width / director->getWinSize().width;
            const float sy = director->getViewportSize().height / director->getWinSize().height;
            // Shrunk, a texel's ink spreads over the pixels around it, a
            // corner's over both axes (at 5/6 at least 0.4 x 0.4 of it in
            // the nearest pixel).
            const bool shrunk = sx < 1 || sy < 1;
            // The label's local origin is its bottom-left (it is flipped twice).
            const sg2d::SGPoint o = device(label, sg2d::SGPointZero);
            const int x0 = static_cast<int>(std::floor(o.x)) - 2, y0 = static_cast<int>(std::floor(o.y)) - 2;
            const int w = static_cast<int>(std::ceil(tw * sx)) + 5, h = static_cast<int>(std::ceil(th * sy)) + 5;
            const Ink shown = readInk(x0, y0, w, h);
            int lost = 0;
            std::ostringstream where;
            for (int r = 0; r < th; ++r) {
                for (int col = 0; col < tw; ++col) {
                    const int t = texels.at(col, r);
                    if (t < 160) continue;
                    // The device pixels whose centres lie in the texel's
                    // footprint, a centre on the edge where the texel
                    // begins in the texture included, as exact arithmetic
                    // samples it: the left edge, and the top one (the
                    // atlas's rows run down the screen).
                    const float left = o.x + col * sx - kOnEdge, right = o.x + (col + 1) * sx - kOnEdge;
                    const float bottom = o.y + r * sy + kOnEdge, top = o.y + (r + 1) * sy + kOnEdge;
                    int best = -1;
                    for (int py = static_cast<int>(std::floor(bottom - 0.5f)); py + 0.5f <= top; ++py) {
                        if (py + 0.5f <= bottom) continue;
                        for (int px = static_cast<int>(std::ceil(left - 0.5f)); px + 0.5f < right; ++px) {
                            best = std::max(best, shown.at(px - x0, py - y0));
                        }
                    }
                    // Drawn smaller, a texel may hold no pixel centre: the
                    // pixels around its centre show it, smoothed.
                    if (shrunk) {
                        const int cx = static_cast<int>(std::floor((left + right) / 2)) - x0;
                        const int cy = static_cast<int>(std::floor((bottom + top) / 2)) - y0;
                        for (int dy = -1; dy <= 1; ++dy) {
                            for (int dx = -1; dx <= 1; ++dx) best = std::max(best, shown.at(cx + dx, cy + dy));
                        }
                    }
                    if (best * 20 < t * (shrunk ? 3 : 7)) {
                        if (lost++ < 6) where << " (" << col << "," << r << ")";
                    }
                }
            }
            EXPECT_EQ(lost, 0) << c.name << " at +" << fx << ",+" << fy << ": " << lost
                               << " inked texels left no ink, e.g." << where.str();
        }
    }
}

// The window sizes a player picks, with the design each gets (a 1024 x 768
// design from 1024 x 768 up, else 800 x 480; drawn 1.2 times where that
// fits the window, else one to one, and shrunk to fit a window smaller than
// the design).
INSTANTIATE_TEST_SUITE_P(
    Sizes, LabelPixelGridTest,
    ::testing::Values(GridCase{"Design1024x768", 1024, 768, 1024, 768, sg2d::kSGDesignPolicyFixedScale, 1.2f},
                      GridCase{"Window800x600", 800, 600, 800, 480, sg2d::kSGDesignPolicyFixedScale, 1.2f},
                      GridCase{"Window1280x800", 1280, 800, 1024, 768, sg2d::kSGDesignPolicyFixedScale, 1.2f},
                      GridCase{"Window1280x720", 1280, 720, 800, 480, sg2d::kSGDesignPolicyFixedScale, 1.2f},
                      GridCase{"Window1280x960", 1280, 960, 1024, 768, sg2d::kSGDesignPolicyFixedScale, 1.2f},
                      GridCase{"ShowAll1000x600", 1000, 600, 800, 480, sg2d::kSGDesignPolicyShowAll, 1.0f},
                      GridCase{"Smaller640x400", 640, 400, 800, 480, sg2d::kSGDesignPolicyFixedScale, 1.2f}),
    [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

}  // namespace pixelgrid
