// Background layers drawn headless and read back: the colour style and its
// border, the nine-part picture styles (stretched, repeated, capped and
// mirrored), the sprite style's frame cycle, copies that share an owned
// picture, the picture layer and the template registry.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/SGImage.h"
#include "engine/quorvelsoft/cellsprite/CSpriteMeta.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "engine/quorvelsoft/graphics/IImage.h"
#include "engine/quorvelsoft/graphics/TilesGroup.h"
#include "engine/quorvelsoft/texture/QVTexture2D.h"
#include "engine/quorvelsoft/ui/UILayerImage.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "engine/quorvelsoft/ui/UILayerRectManager.h"
#include "engine/shaders/SGGLStateCache.h"
#include "tests/engine/quorvelsoft/cellsprite/CellSpriteTestSupport.h"
#include "tests/engine/quorvelsoft/graphics/GraphicsTestSupport.h"
#include "tests/engine/quorvelsoft/texture/QVTexTestSupport.h"
#include "tests/support/qv/QVTestRoots.h"
#include "tests/support/qv/QVTestTempDir.h"
#include "tests/support/sg2d/SGTestGL.h"

using sg2dtest::RGBA;
using Style = qv::UILayerRect::Style;

namespace {

// The nine cell colours all differ, so a part taken from the wrong cell or drawn in the wrong
// place shows up in a pixel count. kClear equals the cleared target and stands for "not drawn".
const RGBA kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kYellow{255, 255, 0, 255},
    kMagenta{255, 0, 255, 255}, kCyan{0, 255, 255, 255}, kWhite{255, 255, 255, 255}, kGrey{128, 128, 128, 255},
    kOrange{255, 128, 0, 255}, kDarkGreen{0, 128, 0, 255}, kClear{0, 0, 0, 0};

// 30 x 30 of nine 10 x 10 cells, rows top first:
//   red     green    blue
//   yellow  magenta  cyan
//   white   grey     orange
// With `splitTop` the top-middle cell is green left of x 15, dark green right.
qv::QVTexture2D* gridTexture(bool splitTop = false) {
    const RGBA cells[3][3] = {{kRed, kGreen, kBlue}, {kYellow, kMagenta, kCyan}, {kWhite, kGrey, kOrange}};
    const int n = 30;
    auto* data = new unsigned char[n * n * 4];
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Integer division picks the cell: pixel (25, 14) gives row 1, column 2, which is
            // cyan.
            RGBA c = cells[y / 10][x / 10];
            if (splitTop && y < 10 && x >= 15 && x < 20) c = kDarkGreen;
            unsigned char* p = data + (y * n + x) * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    auto* image = new sg2d::SGImage();
    image->setPixels(data, n, n, 8, true, false);
    auto* t = new qv::QVTexture2D(0, false, GL_CLAMP_TO_EDGE);
    const bool ok = t->initWithImage(image);
    // The image is released whether or not the texture was set up, which is why the result is kept
    // in ok and tested afterwards.
    image->release();
    if (!ok) {
        delete t;
        return nullptr;
    }
    return t;
}

class UILayerRectTest : public sg2dtest::GLTest {
protected:
    int targetWidth() const override { return 128; }
    int targetHeight() const override { return 64; }
    void SetUp() override {
        GLTest::SetUp();
        qvtex::setPixelProjection(targetWidth(), targetHeight());
        clear();
        // Created after the base SetUp, once the GL target exists, and reset in TearDown before
        // the base class takes that target down.
        g = std::make_unique<qv::Graphics2D>();
    }
    void TearDown() override {
        g.reset();
        GLTest::TearDown();
    }
    void clear() {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        // With ONE and ZERO the source replaces what is in the target, so colours read back
        // unmixed. It is set on each clear because drawing in between may change the blend
        // function.
        sg2d::sgGLBlendFunc(GL_ONE, GL_ZERO);
    }
    int count(int x, int y, int w, int h, RGBA c) { return sg2dtest::countPixels(x, y, w, h, c, 3); }
    int all(RGBA c) { return count(0, 0, targetWidth(), targetHeight(), c); }
    // An image owning a fresh grid texture.
    static qv::IImage* gridImage(bool splitTop = false) { return new qv::IImage(gridTexture(splitTop), true); }

    std::unique_ptr<qv::Graphics2D> g;
};

TEST_F(UILayerRectTest, ColourLayerFillsAndThenFrames) {
    std::unique_ptr<qv::UILayerRect> l(qv::UILayerRect::createColor(qv::kColorRed, qv::kColorWhite));
    EXPECT_EQ(l->getBorderWidth(), 0);
    l->render(g.get(), 10, 10, 40, 20);
    EXPECT_EQ(count(10, 10, 40, 20, kRed), 800);
    EXPECT_EQ(all(kWhite), 0) << "border width 0: fill only";
    EXPECT_EQ(all(kRed), 800);
    clear();
    l->setBorderWidth(3);
    l->render(g.get(), 10, 10, 40, 20);
    // The border lies inside the rectangle: 3 units off each side of 40 x 20 leave 34 x 14 = 476
    // red pixels, and the other 324 are white. Together they are still 800, so nothing is drawn
    // outside.
    EXPECT_EQ(count(13, 13, 34, 14, kRed), 34 * 14);
    EXPECT_EQ(all(kWhite), 40 * 20 - 34 * 14);
    EXPECT_EQ(count(10, 10, 3, 20, kWhite), 60) << "3-unit frame";
    EXPECT_EQ(all(kRed) + all(kWhite), 800);

    qv::UILayerRect plain(Style::STYLE_COLOR);
    // The constructor starts with a border of 2, whereas a layer from createColor starts with 0;
    // the two ways of making a colour layer do not look the same.
    EXPECT_EQ(plain.getBorderWidth(), 2);
    qv::UILayerRect none(Style::STYLE_NULL);
    clear();
    none.render(g.get(), 0, 0, 50, 50);
    EXPECT_EQ(all(kClear), 128 * 64);
}

TEST_F(UILayerRectTest, NinePartsStretchTheCentreAndKeepTheCorners) {
    std::unique_ptr<qv::IImage> img(gridImage());
    // The last argument is the corner size. Over 100 x 40 the corners keep 10 x 10, the top and
    // bottom edges become 80 x 10 = 800 each, the sides 10 x 20 = 200 each.
    std::unique_ptr<qv::UILayerRect> l(qv::UILayerRect::createWithImage(img.get(), Style::IMAGE_STYLE_ALL_9, 10));
    EXPECT_EQ(l->getStyle(), Style::IMAGE_STYLE_ALL_9);
    EXPECT_FLOAT_EQ(l->getClipSize().width, 30);
    l->render(g.get(), 0, 0, 100, 40);
    EXPECT_EQ(count(10, 10, 80, 20, kMagenta), 1600) << "10 x 10 centre stretched to 80 x 20";
    EXPECT_EQ(all(kMagenta), 1600);
    EXPECT_EQ(count(0, 0, 10, 10, kRed), 100);
    EXPECT_EQ(count(90, 0, 10, 10, kBlue), 100);
    EXPECT_EQ(count(0, 30, 10, 10, kWhite), 100);
    EXPECT_EQ(count(90, 30, 10, 10, kOrange), 100);
    EXPECT_EQ(all(kGreen), 800);
    EXPECT_EQ(all(kGrey), 800);
    EXPECT_EQ(all(kYellow), 200);
    EXPECT_EQ(all(kCyan), 200);
    // 400 for the corners, 1600 for top and bottom, 400 for the sides and 1600 for the centre make
    // 4000, so the parts neither overlap nor leave gaps.
    EXPECT_EQ(all(kClear), 128 * 64 - 4000);
}

TEST_F(UILayerRectTest, RepeatedEdgeIsCutAtItsEnd) {
    std::unique_ptr<qv::IImage> img(gridImage(true));
    std::unique_ptr<qv::UILayerRect> l(qv::UILayerRect::createWithImage(img.get(), Style::IMAGE_STYLE_ALL_9, 10));
    l->setRepeat(true);
    // The top edge (10 units: 5 green, 5 dark green) over 25 units.
    l->render(g.get(), 0, 0, 45, 30);
    const RGBA expected[] = {kGreen, kDarkGreen, kGreen, kDarkGreen, kGreen, kBlue};
    // The edge runs from x 10 to 35 in bands of 5, and the samples at 12, 17, 22, 27 and 32 hit
    // one band each. The sixth, at 37, is past the cut and must already show the blue corner.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(sg2dtest::readPixel(12 + 5 * i, 5), expected[i]) << i;
    // Three green bands of 5 x 10 make 150 and two dark ones 100; a third copy drawn in full would
    // spill dark green into the corner.
    EXPECT_EQ(count(10, 0, 25, 10, kGreen), 150) << "two and a half copies";
    EXPECT_EQ(count(10, 0, 25, 10, kDarkGreen), 100);
}

TEST_F(UILayerRectTest, ThreePartStylesAndTheOthers) {
    std::unique_ptr<qv::IImage> img(gridImage());
    struct Probe {
        int x, y;
        RGBA c;
    };
    struct Case {
        const char* what;
        int style;
        int w, h;
        std::vector<Probe> probes;
        int drawn;  // pixels not clear
    } cases[] = {
        // Narrower than two corners: two caps of 6, no middle.
        {"H_012 narrow", Style::IMAGE_STYLE_H_012, 12, 30, {{2, 5, kRed}, {8, 5, kBlue}, {8, 25, kOrange}}, 12 * 30},
        {"H_012", Style::IMAGE_STYLE_H_012, 60, 30, {{5, 15, kYellow}, {30, 15, kMagenta}, {55, 15, kCyan}}, 1800},
        {"V_036", Style::IMAGE_STYLE_V_036, 30, 50, {{5, 5, kRed}, {15, 25, kMagenta}, {25, 45, kOrange}}, 1500},
        {"ALL_8 fills its centre", Style::IMAGE_STYLE_ALL_8, 60, 40, {{30, 20, kBlue}, {5, 5, kRed}, {30, 5, kGreen}}, 2400},
        {"HLM mirrors the left side", Style::IMAGE_STYLE_HLM, 60, 40,
         {{5, 5, kRed}, {55, 5, kRed}, {55, 35, kWhite}, {55, 20, kYellow}, {20, 20, kMagenta}, {40, 20, kCyan}}, 2400},
        {"VTM mirrors the top", Style::IMAGE_STYLE_VTM, 60, 40,
         {{5, 5, kRed}, {5, 35, kRed}, {55, 35, kBlue}, {30, 35, kGreen}}, 2400},
        {"BACK_4 stretches", Style::IMAGE_STYLE_BACK_4, 60, 60, {{5, 5, kRed}, {55, 55, kOrange}, {30, 30, kMagenta}}, 3600},
        {"BACK_4_CENTER centres", Style::IMAGE_STYLE_BACK_4_CENTER, 60, 40, {{16, 6, kRed}, {44, 34, kOrange}}, 900},
        {"unknown style", 42, 60, 40, {}, 0},
    };
    // The image is shared by all the cases and not owned by the layers, so it has to outlive each
    // of them. BACK_4_CENTER keeps its 30 x 30 size: in 60 x 40 it starts at (15, 5), which puts
    // the probes (16, 6) and (44, 34) just inside two opposite corners.
    for (const Case& c : cases) {
        clear();
        std::unique_ptr<qv::UILayerRect> l(qv::UILayerRect::createWithImage(img.get(), c.style, 10));
        // Blue is what ALL_8 is expected to show in its centre, where the picture itself has
        // magenta; the probe at (30, 20) tells the two apart.
        l->setFillColor(qv::kColorBlue);
        l->render(g.get(), 0, 0, static_cast<float>(c.w), static_cast<float>(c.h));
        for (const Probe& p : c.probes) EXPECT_EQ(sg2dtest::readPixel(p.x, p.y), p.c) << c.what << " " << p.x << "," << p.y;
        // Counting whatever is not clear catches stray or missing pixels that the few probes would
        // miss, such as a gap between two parts.
        EXPECT_EQ(128 * 64 - all(kClear), c.drawn) << c.what;
    }
    // An image style without an image stays a colour layer; with the style
    // forced, it draws nothing.
    clear();
    std::unique_ptr<qv::UILayerRect> empty(qv::UILayerRect::createWithImage(nullptr, Style::IMAGE_STYLE_ALL_9, 10));
    EXPECT_EQ(empty->getStyle(), Style::STYLE_COLOR);
    // Creating the layer without an image fell back to the colour style, so the image style is set
    // by hand to reach the drawing code with a null image.
    empty->setStyle(Style::IMAGE_STYLE_ALL_9);
    empty->render(g.get(), 0, 0, 40, 40);
    EXPECT_EQ(all(kClear), 128 * 64);
}

TEST_F(UILayerRectTest, SpriteLayerShowsTheNextFrameOnEachDraw) {
    using cellspritetest::Animation;
    using cellspritetest::Part;
    using cellspritetest::Step;
    qv::TilesGroup tiles{"images", 3};
    tiles.setTexture(qvtex::quadTexture(16, 16, qvtex::Colour{255, 0, 0, 255}, qvtex::Colour{0, 255, 0, 255},
                                        qvtex::Colour{0, 0, 255, 255}, qvtex::Colour{255, 255, 255, 255}));
    // The three tiles take the red, blue and white quarters of the 16 x 16 texture; the green one
    // is left out, so green in the result would mean a wrong tile position.
    tiles.setTile(0, 0, 0, 8, 8);
    tiles.setTile(1, 0, 8, 8, 8);
    tiles.setTile(2, 8, 8, 8, 8);
    tiles.buildBuffer();
    qv::SpriteSet set = cellspritetest::makeSet({Part{0, 0, 0, 0}, Part{0, 0, 1, 0}, Part{0, 0, 2, 0}}, {{0}, {1}, {2}},
                                                {Animation{"cycle", {Step{0}, Step{1}, Step{2}}}});
    qv::CSpriteMeta meta(set, &tiles);
    qv::UILayerRect l(Style::STYLE_COLOR);
    // Setting a sprite also switches the style, which was STYLE_COLOR a line earlier, and makes
    // the clip size that of the 8 x 8 part.
    l.setSprite(&meta, 0);
    EXPECT_EQ(l.getStyle(), Style::STYLE_SPRITE);
    EXPECT_FLOAT_EQ(l.getClipSize().width, 8);
    // Five draws over three frames run 0, 1, 2, 0, 1, so the wrap back to the first frame is
    // covered too.
    const RGBA expected[] = {kRed, kBlue, kWhite, kRed, kBlue};
    for (const RGBA& c : expected) {
        clear();
        l.render(g.get(), 0, 0, 40, 40);  // centred: the part lands at (20, 20)
        // The part covers 20 to 28 both ways, so (24, 24) is well inside it.
        EXPECT_EQ(sg2dtest::readPixel(24, 24), c);
    }
    // A copy does not take the sprite and draws nothing.
    std::unique_ptr<qv::UILayerRect> copy(l.clone());
    clear();
    copy->render(g.get(), 0, 0, 40, 40);
    EXPECT_EQ(all(kClear), 128 * 64);
}

TEST_F(UILayerRectTest, CopiesShareAnOwnedPictureWhicheverGoesFirst) {
    // Both orders of deletion are run, because the picture must survive whichever holder goes
    // first and go away with the second.
    for (bool originalFirst : {true, false}) {
        const int before = qv::IImage::getLiveCount();
        qv::UILayerRect* original = qv::UILayerRect::createWithImage(gridImage(), Style::IMAGE_STYLE_BACK_4, 0);
        // Ownership is a separate step after creation. It has to be set before clone, so that the
        // copy becomes a second holder of the same pointer and not a mere borrower.
        original->setOwnsImage(true);
        qv::UILayerRect* copy = original->clone();
        EXPECT_TRUE(copy->isOwnsImage());
        EXPECT_EQ(copy->getImage(), original->getImage());
        qv::UILayerRect* survivor = originalFirst ? copy : original;
        delete (originalFirst ? original : copy);
        EXPECT_EQ(qv::IImage::getLiveCount(), before + 1) << "the other holder still draws it";
        clear();
        // Drawing with the remaining layer proves that the picture is still usable, beyond what
        // the live count can tell.
        survivor->render(g.get(), 0, 0, 30, 30);
        EXPECT_EQ(sg2dtest::readPixel(5, 5), kRed);
        delete survivor;
        EXPECT_EQ(qv::IImage::getLiveCount(), before) << "the last holder deletes it";
    }
    // A layer that does not own its picture never deletes it.
    std::unique_ptr<qv::IImage> img(gridImage());
    // Counted again with img alive, so this figure already includes it and the later sums start
    // from there.
    const int before = qv::IImage::getLiveCount();
    delete qv::UILayerRect::createWithImage(img.get(), Style::IMAGE_STYLE_BACK_4, 0);
    EXPECT_EQ(qv::IImage::getLiveCount(), before);
    // Replacing an owned picture lets go of the old one.
    qv::UILayerRect owner(Style::IMAGE_STYLE_BACK_4);
    owner.setOwnsImage(true);
    owner.setImage(gridImage());
    owner.setImage(gridImage());
    // Two pictures were handed over, but the count rises by one, not two: the second call let go
    // of the first. The owner is still in scope here and holds the other.
    EXPECT_EQ(qv::IImage::getLiveCount(), before + 1);
}

TEST_F(UILayerRectTest, PictureLayerLoadsDrawsAndSharesItsImage) {
    qvtest::QVTestRoots roots;
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots.res("dot.png"), qvtex::solidPNG(12, 8, 0, 0, 255, 255)));
    // A file that cannot be found gives null instead of an empty layer, so callers have to test
    // the result.
    EXPECT_EQ(qv::UILayerImage::create("res://missing.png"), nullptr);
    const int before = qv::IImage::getLiveCount();
    qv::UILayerImage* a = qv::UILayerImage::create("res://dot.png");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isOwnsImage());
    EXPECT_FLOAT_EQ(a->getRegion().width, 12);
    EXPECT_FLOAT_EQ(a->getRegion().height, 8);
    qv::UILayerImage* b = a->clone();
    // The first holder goes before anything is drawn, so b draws with a picture that its original
    // loaded.
    delete a;
    EXPECT_EQ(qv::IImage::getLiveCount(), before + 1);
    sg2d::sgGLBlendFunc(GL_ONE, GL_ZERO);
    b->draw(g.get(), 20, 10);
    EXPECT_EQ(count(20, 10, 12, 8, kBlue), 96);
    clear();
    b->draw(g.get(), 0, 0, 100, 50, qv::BOTTOM_RIGHT);
    // Aligned to the bottom right of 100 x 50, the 12 x 8 picture starts at 100 - 12 = 88 and 50 -
    // 8 = 42. It keeps its size, hence 96 pixels again.
    EXPECT_EQ(count(88, 42, 12, 8, kBlue), 96);
    EXPECT_EQ(all(kBlue), 96);
    delete b;
    EXPECT_EQ(qv::IImage::getLiveCount(), before);
}

TEST_F(UILayerRectTest, RegistryOwnsItsTemplates) {
    // A registry local to the test, so nothing put here reaches the shared one.
    qv::UILayerRectManager m;
    EXPECT_EQ(m.getDefaultLayer(nullptr), nullptr);
    qv::UILayerRect* first = qv::UILayerRect::createColor(qv::kColorRed, qv::kColorWhite);
    EXPECT_EQ(m.put("default", first), first);
    EXPECT_EQ(m.get("default"), first);
    EXPECT_EQ(m.get("other"), nullptr);
    // getDefaultLayer hands out a new copy that the caller must delete, while get returns the
    // stored template, which stays with the registry.
    std::unique_ptr<qv::UILayerRect> copy(m.getDefaultLayer(nullptr));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy.get(), first);
    EXPECT_FLOAT_EQ(copy->getFillColor().r, 1.0f);
    // A replaced template leaves the map without being deleted.
    qv::UILayerRect* second = qv::UILayerRect::createColor(qv::kColorGreen, qv::kColorWhite);
    m.put("default", second);
    // Once replaced, the old template belongs to whoever kept the pointer; without this delete it
    // would leak.
    delete first;
    EXPECT_TRUE(m.remove("default"));
    EXPECT_FALSE(m.remove("default"));
    m.put("a", qv::UILayerRect::createColor(qv::kColorRed, qv::kColorWhite));
    // A null layer can be stored under a key, and remove still returns true for it: the result
    // tells whether the key was there, not whether it held a layer.
    m.put("b", nullptr);
    EXPECT_TRUE(m.remove("b"));
    // "a" is still registered, so the clear has an entry to drop.
    m.clear();
    EXPECT_EQ(m.size(), 0u);
}

}  // namespace
