// The layout reader: document structure, type tags, the picture and sprite
// references of background layers, the caches, and names from a layout that
// try to leave the resource folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "engine/nodes/SGNode.h"
#include "engine/quorvelsoft/graphics/IImage.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "engine/quorvelsoft/ui/UILayerImage.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "engine/quorvelsoft/uiedit/UECanvas.h"
#include "engine/quorvelsoft/uiedit/UEEffectProvider.h"
#include "engine/quorvelsoft/uiedit/UERoot.h"
#include "tests/engine/quorvelsoft/uiedit/UIEditTestSupport.h"

using uiedittest::LayoutFixture;
// Fixture for tests that load or build whole layouts through the reader. The other suites here
// split the rest of the work: one runs a list of layout files, the other reads single layer
// elements. All of them stand on LayoutFixture, which supplies the reader and the folders that
// pictures and layouts are written to, so files have to be written before the reader is asked for
// them.
class UIEditReader : public LayoutFixture {};

namespace {

// Lists the names in content order. Nodes that are not layout components are skipped, and a
// component without a child array gives an empty list.
std::vector<std::string> childNames(qv_uiedit::UEComponent* c) {
    std::vector<std::string> out;
    sg2d::SGArray* a = c->getContentChildren();
    for (uint32_t i = 0; a && i < a->count(); ++i)
        if (auto* k = dynamic_cast<qv_uiedit::UEComponent*>(a->objectAtIndex(i))) out.push_back(k->getName());
    return out;
}

// Counts matches, moving on by one character after each, so overlapping ones count too: "aa"
// occurs twice in "aaa".
int occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

// One layout file and what loading it must give. The children are compared only when builds is
// true, while the number of log lines is checked either way.
struct DocCase {
    const char* file;
    bool builds;
    std::vector<std::string> children;
    int unknownLogs;
};

class UIEditDocuments : public LayoutFixture, public ::testing::WithParamInterface<DocCase> {};

}  // namespace

TEST_P(UIEditDocuments, BuildsTheTreeTheFileDescribes) {
    const DocCase& c = GetParam();
    installFixture(c.file);
    // Output is captured around the load alone, so the count covers just the lines this file
    // causes.
    testing::internal::CaptureStdout();
    sg2d::SGNode* node = reader->loadFile(c.file);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(occurrences(out, "UIEdit: can not create component: "), c.unknownLogs) << out;
    // A refused document gives null, and there is no tree left to look at.
    if (!c.builds) {
        EXPECT_EQ(node, nullptr);
        return;
    }
    auto* root = dynamic_cast<qv_uiedit::UERoot*>(node);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "root");
    EXPECT_EQ(childNames(root), c.children);
}

// Of two childs lists just the first one's child shows up. An unknown tag costs one log line and
// its own component, while its neighbours "a" and "b" are still built.
INSTANTIATE_TEST_SUITE_P(
    Files, UIEditDocuments,
    ::testing::Values(DocCase{"bare_root.gui.xml", false, {}, 0}, DocCase{"empty_childs.gui.xml", true, {}, 0},
                      DocCase{"two_childs.gui.xml", true, {"first"}, 0},
                      DocCase{"unknown_tag.gui.xml", true, {"a", "b"}, 1}),
    [](const ::testing::TestParamInfo<DocCase>& info) {
        // Test names may not hold a dot, so "bare_root.gui.xml" is cut to "bare_root".
        std::string n = info.param.file;
        return n.substr(0, n.find('.'));
    });

TEST_F(UIEditReader, UnknownTagIsNamedInTheLog) {
    installFixture("unknown_tag.gui.xml");
    testing::internal::CaptureStdout();
    reader->loadFile("unknown_tag.gui.xml");
    const std::string out = testing::internal::GetCapturedStdout();
    // The log gives the full type tag and not just its last part.
    EXPECT_NE(out.find("UIEdit: can not create component: com.z2u.studio.ui.edit.gui.UEWidget"), std::string::npos);
    EXPECT_EQ(reader->loadFile("absent.gui.xml"), nullptr);
}

namespace {

class UIEditLayers : public LayoutFixture {
protected:
    // Parses one layer element and hands it to the reader. The caller owns the layer that comes
    // back. Text that does not parse gives null, and the parsed element is freed on return, so the
    // layer has to stand without it.
    std::unique_ptr<qv::UILayerRect> layerOf(const std::string& attrs) {
        std::unique_ptr<qv::XMLNode> el(qv::XMLNode::parseString("<layout " + attrs + "/>"));
        return std::unique_ptr<qv::UILayerRect>(el ? reader->readLayer(el.get(), nullptr) : nullptr);
    }
};

}  // namespace

TEST_F(UIEditLayers, MissingPictureIsRememberedUntilTheCacheIsCleared) {
    auto first = layerOf("style=\"IMAGE_STYLE_ALL_9\" img=\"late.png\" clip=\"4\"");
    ASSERT_TRUE(first);
    // The path is kept even when no image could be loaded.
    EXPECT_EQ(first->getPath(), "late.png");
    EXPECT_EQ(first->getImage(), nullptr);
    // The file appears; the reader does not look again.
    writePicture("late.png", 6, 4, 255, 0, 0);
    auto second = layerOf("style=\"IMAGE_STYLE_ALL_9\" img=\"late.png\"");
    EXPECT_EQ(second->getImage(), nullptr);
    // The failed look-up holds a cache entry under its name, and the second read uses it again, so
    // the count is 1 and not 2.
    EXPECT_EQ(reader->getImageCacheSize(), 1u);
    // The layers go first because a picture layer does not own its image, as the last check shows,
    // and should not outlive the cache it came from.
    first.reset();
    second.reset();
    reader->clearCache();
    auto third = layerOf("style=\"IMAGE_STYLE_ALL_9\" img=\"late.png\" clip=\"4\"");
    ASSERT_NE(third->getImage(), nullptr);
    EXPECT_EQ(third->getCornerSize(), 4);
    // With no region given, the layer covers the full width of the picture.
    EXPECT_EQ(third->getRegion().width, 6);
    EXPECT_FALSE(third->isOwnsImage());
}

TEST_F(UIEditLayers, AtlasReferenceNeedsThreePieces) {
    installCell();
    // A reference is made of file, set and tile number, split by bars. With the number missing the
    // layer is still made, but without an image.
    auto two = layerOf("style=\"IMAGE_STYLE_ALL_9\" atlas=\"#cell/cell.xml|sparks\"");
    EXPECT_EQ(two->getImage(), nullptr);
    auto three = layerOf("style=\"IMAGE_STYLE_ALL_9\" atlas=\"#cell/cell.xml|sparks|3\" clip=\"2\"");
    ASSERT_NE(three->getImage(), nullptr);
    EXPECT_EQ(three->getPath(), "#cell/cell.xml|sparks|3");
    // The region is tile 3 within the sheet, an 8 x 8 square at (8, 8), not the whole picture.
    const qv::Rectangle2D r = three->getRegion();
    EXPECT_EQ(r.x, 8);
    EXPECT_EQ(r.y, 8);
    EXPECT_EQ(r.width, 8);
    EXPECT_EQ(r.height, 8);
    EXPECT_EQ(three->getCornerSize(), 2);
    auto unknownSet = layerOf("style=\"IMAGE_STYLE_ALL_9\" atlas=\"#cell/cell.xml|nosuch|3\"");
    EXPECT_EQ(unknownSet->getImage(), nullptr);
}

TEST_F(UIEditLayers, ColourLayerIgnoresItsPicture) {
    writePicture("pic.png", 4, 4, 0, 255, 0);
    auto l = layerOf("style=\"COLOR\" img=\"pic.png\" bgc=\"ff0000ff\"");
    EXPECT_EQ(l->getStyle(), 1);
    EXPECT_EQ(l->getImage(), nullptr);
    // The count of 0 shows that the picture was not even loaded, rather than loaded and left
    // unused.
    EXPECT_EQ(reader->getImageCacheSize(), 0u);
}

TEST_F(UIEditLayers, ColoursAndStyles) {
    auto none = layerOf("style=\"COLOR\"");
    const qv::QVColor4F f = none->getFillColor(), b = none->getBorderColor();
    // A colour the layout leaves out is fully transparent black. The sum checks all four parts at
    // once.
    EXPECT_EQ(f.r + f.g + f.b + f.a, 0.0f);
    EXPECT_EQ(b.r + b.g + b.b + b.a, 0.0f);
    auto blue = layerOf("style=\"COLOR\" bgc=\"ff0000ff\" bdc=\"80ff0000\" repeat=\"true\"");
    const qv::QVColor4F c = blue->getFillColor();
    EXPECT_EQ(c.r, 0.0f);
    EXPECT_EQ(c.g, 0.0f);
    EXPECT_EQ(c.b, 1.0f);
    EXPECT_EQ(c.a, 1.0f);
    EXPECT_EQ(blue->getBorderColor().r, 1.0f);
    // Hex 80 is 128, so the alpha is 128 / 255, about 0.502.
    EXPECT_NEAR(blue->getBorderColor().a, 128.0f / 255, 1e-6);
    EXPECT_TRUE(blue->isRepeat());
    // A malformed colour reads as transparent instead of keeping the digits that could be read.
    const qv::QVColor4F bad = reader->parseColor("ffzz");
    EXPECT_EQ(bad.a + bad.r, 0.0f);
    EXPECT_EQ(layerOf("style=\"IMAGE_STYLE_BACK_4_CENTER\"")->getStyle(), 10);
    // Style names are matched with their case, and an unknown or missing style gives 0.
    EXPECT_EQ(layerOf("style=\"image_style_all_9\"")->getStyle(), 0);
    EXPECT_EQ(layerOf("")->getStyle(), 0);
}

// Once a sprite is named, the atlas is not used as a fallback, even when it is valid.
TEST_F(UIEditLayers, FailingSpriteWinsOverAValidAtlas) {
    installCell();
    auto l = layerOf("style=\"SPRITE\" sprite=\"@cell/none.xml|sparks|body|0\" atlas=\"#cell/cell.xml|sparks|3\"");
    EXPECT_EQ(l->getImage(), nullptr);
    EXPECT_EQ(l->getSprite(), nullptr);
    // A sprite reference has four pieces, the last being the animation number, here 2. With three
    // pieces no sprite is made.
    auto ok = layerOf("style=\"SPRITE\" sprite=\"@cell/cell.xml|sparks|body|2\"");
    EXPECT_NE(ok->getSprite(), nullptr);
    EXPECT_EQ(ok->getAnimation(), 2);
    auto shortRef = layerOf("style=\"SPRITE\" sprite=\"@cell/cell.xml|sparks|body\"");
    EXPECT_EQ(shortRef->getSprite(), nullptr);
    EXPECT_EQ(reader->getCellResourceCacheSize(), 1u);  // the failed resource is not kept
}

TEST_F(UIEditLayers, TileWrappersHaveOneOwner) {
    installCell();
    // The cell resource is loaded before the count is taken, so images it holds belong to the base
    // and later differences come from tile wrappers alone.
    ASSERT_NE(reader->loadCellResource("cell/cell.xml"), nullptr);
    const int base = qv::IImage::getLiveCount();
    {
        auto l = layerOf("style=\"IMAGE_STYLE_ALL_9\" atlas=\"#cell/cell.xml|sparks|1\"");
        ASSERT_NE(l->getImage(), nullptr);
        EXPECT_TRUE(l->isOwnsImage());
        std::unique_ptr<qv::UILayerRect> copy(l->clone());
        // The layer and its clone together account for one wrapper. The clone is declared later
        // and so is destroyed first, and the count must be back at the base after the block.
        EXPECT_EQ(qv::IImage::getLiveCount(), base + 1);
    }
    EXPECT_EQ(qv::IImage::getLiveCount(), base);
    float size[2] = {0, 0};
    // The caller owns the returned layer, and deleting it must free its wrapper too. The tile size
    // comes back through the last argument.
    delete reader->makeAtlasLayerRect("cell/cell.xml", "sparks", 4, 3, 2, size);
    EXPECT_EQ(size[0], 8);
    delete reader->makeAtlasLayerImage("cell/cell.xml", "sparks", 0);
    EXPECT_EQ(qv::IImage::getLiveCount(), base);
}

TEST_F(UIEditLayers, NamesLeavingTheResourceFolderLoadNothing) {
    writePicture("pic.png", 4, 4, 0, 255, 0);
    // The file really exists outside the picture folder, so a null image means the name was
    // refused and not that nothing was there. The copy of cell.xml below serves the same purpose.
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots->res("ui/outside.png"), qvtex::solidPNG(4, 4, 0, 0, 255, 255)));
    installCell();
    ASSERT_TRUE(uiedittest::copyFile(roots->res("ui/res/cell/cell.xml"), roots->res("ui/cell.xml")));
    // The names are a climb to the parent, an absolute path, and a climb hidden behind a
    // subfolder: sub/../../outside.png comes down to ../outside.png.
    for (const char* name : {"../outside.png", "/etc/passwd", "sub/../../outside.png"}) {
        testing::internal::CaptureStdout();
        auto l = layerOf(std::string("style=\"IMAGE_STYLE_ALL_9\" img=\"") + name + "\"");
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(l->getImage(), nullptr) << name;
        EXPECT_NE(out.find("UIEdit: refused"), std::string::npos) << name;
    }
    // Atlas references and direct resource loads must hold to the same rule as pictures.
    EXPECT_EQ(reader->makeLayerImage("#../cell.xml|sparks|1"), nullptr);
    EXPECT_EQ(reader->loadCellResource("../cell.xml"), nullptr);
    // A plain name still loads, so the refusals do not come from a reader that loads nothing.
    EXPECT_NE(layerOf("style=\"IMAGE_STYLE_ALL_9\" img=\"pic.png\"")->getImage(), nullptr);
}

namespace {

// Stands in for a real effect source. It notes the requested numbers in order and hands out an
// empty node each time. Its memory size of 7 is there to be recognised in the reader's total.
class CountingEffects : public qv_uiedit::UEEffectProvider {
public:
    sg2d::SGNode* createEffectNode(int id) override {
        asked.push_back(id);
        return sg2d::SGNode::create();
    }
    uint64_t getMemorySize() override { return 7; }
    std::vector<int> asked;
};

}  // namespace

TEST_F(UIEditReader, EffectsComeOnlyFromAProvider) {
    const std::string canvas = element("UECanvas", "name=\"c\" width=\"40\" height=\"20\" uiEffect=\"12|x\"");
    auto* root = buildAs<qv_uiedit::UERoot>(wrap(canvas));
    auto* c = child<qv_uiedit::UECanvas>(root, "c");
    ASSERT_NE(c, nullptr);
    // Without a provider the uiEffect attribute is passed over and the canvas gets no child.
    EXPECT_EQ(c->getChildrenCount(), 0u);

    // Declared before the reader that is given its address, so it is destroyed after it.
    CountingEffects effects;
    qv_uiedit::UIEdit withEffects("res://ui", &effects);
    std::unique_ptr<qv::XMLNode> doc(qv::XMLNode::parseString(wrap(canvas)));
    sg2d::SGNode* built = withEffects.buildFromDocument(doc.get());
    ASSERT_NE(built, nullptr);
    auto* c2 = child<qv_uiedit::UECanvas>(built, "c");
    ASSERT_EQ(c2->getChildrenCount(), 1u);
    auto* fx = static_cast<sg2d::SGNode*>(c2->getChildren()->objectAtIndex(0));
    // The effect node is placed at the centre of the 40 x 20 canvas.
    EXPECT_EQ(fx->getPosition().x, 20);
    EXPECT_EQ(fx->getPosition().y, 10);
    // The number before the bar in "12|x" is the effect asked for, and it is asked for once.
    EXPECT_EQ(effects.asked, std::vector<int>{12});
    // The provider's memory is part of the reader's total. No pictures were loaded here, so the
    // total is just its 7.
    EXPECT_EQ(withEffects.getMemorySize(), 7u);
}
