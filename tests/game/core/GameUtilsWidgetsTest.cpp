// The widget makers of the game utilities: the map icon from the game
// atlas (drawn and read back), the touch wheel's buttons from layer
// descriptions, and the tutorial's skill entries from XML.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/quorvelsoft/text/XMLNode.h"
#include "engine/quorvelsoft/ui/UICompoment.h"
#include "engine/quorvelsoft/ui/UILayerRect.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/GameUtils.h"
#include "game/core/SkillFast.h"
#include "game/core/SkillShow.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UIButtonControl.h"
#include "support/qv/QVTestRoots.h"
#include "support/qv/QVTestTempDir.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"
#include "tests/game/world/UnitTestSupport.h"

namespace {

// The game atlas with a "ditu" group of three tiles on one blue 16 x 16
// picture; tile 2 is 6 x 8.
std::string atlasXml() {
    // The group's name is also the name of its picture file, "ditu.png", which installAtlas writes
    // beside the XML. The third clip starts at y 8, below the first, and its 6 x 8 size differs
    // from the other two so that a test can tell which tile was taken.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cell><IMAGE_TYPE>png</IMAGE_TYPE>"
           "<IMAGE_TILE>false</IMAGE_TILE><IMAGE_GROUP>false</IMAGE_GROUP><resource>"
           "<images index=\"0\" name=\"ditu\" output_file=\"png\" output_type=\"group\" all_width=\"0\" "
           "all_height=\"0\" total_split=\"0\" size=\"3\"><ImageInfo>png24</ImageInfo>"
           "<clip index=\"0\" x=\"0\" y=\"0\" width=\"8\" height=\"8\" data=\"\"/>"
           "<clip index=\"1\" x=\"8\" y=\"0\" width=\"8\" height=\"8\" data=\"\"/>"
           "<clip index=\"2\" x=\"0\" y=\"8\" width=\"6\" height=\"8\" data=\"\"/>"
           "</images></resource><level></level></cell>\n";
}

// Points the shared layout decoder at temporary folders. The decoder outlives each test, so its
// cache is emptied before and after, or a layout or atlas read by one test would be served to the
// next.
class GameUtilsWidgets : public uitest::UIFixture {
protected:
    void SetUp() override {
        uitest::UIFixture::SetUp();
        roots = std::make_unique<qvtest::QVTestRoots>();
        decoder = ui::UEEditDecode::shared();
        decoder->clearCache();
        decoder->setRootDirectory("res://ui_edit");
    }
    void TearDown() override {
        // Widgets made by a test go first, while the decoder and the temporary folders they were
        // built from still exist.
        layer->removeAllChildrenWithCleanup(true);
        uitest::UIFixture::TearDown();
        // The root directory goes back to the decoder's own base directory, since later tests
        // share the same decoder.
        decoder->setRootDirectory(decoder->getBaseDirectory());
        decoder->clearCache();
        roots.reset();
    }
    // Must run before an icon is made that should show a picture. A failed ASSERT returns only
    // from this helper, so the test itself goes on and fails at its own checks.
    void installAtlas() {
        const std::string dir = roots->res("ui_edit/res/atlas_game/output/");
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(dir + "game1.xml", atlasXml()));
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(dir + "ditu.png", bluePicture()));
    }
    static std::string bluePicture() { return unittest::solidPng(16, 16, 0, 0, 255); }

    std::unique_ptr<qvtest::QVTestRoots> roots;
    ui::UEEditDecode* decoder = nullptr;
};

TEST_F(GameUtilsWidgets, MapIconShowsItsAtlasTileAtItsClipSize) {
    // Zero and negative ids give no icon at all. These calls come before installAtlas, so the
    // answer does not depend on the atlas.
    EXPECT_EQ(quorvel::createMapIcon(0), nullptr);
    EXPECT_EQ(quorvel::createMapIcon(-3), nullptr);
    installAtlas();
    qv::UICompoment* icon = quorvel::createMapIcon(2);
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->getBackground(), nullptr);
    EXPECT_NE(icon->getBackground()->getImage(), nullptr);
    EXPECT_EQ(icon->getWidth(), 6);
    EXPECT_EQ(icon->getHeight(), 8);
    EXPECT_FLOAT_EQ(icon->getPositionX(), 0);
    EXPECT_FLOAT_EQ(icon->getPositionY(), 1);

    layer->addChild(icon);
    frame();
    // The tile covers 6 x 8 pixels and nothing else is drawn.
    int blue = 0;
    // Counts clearly blue pixels over the whole frame: 6 x 8 gives 48. A larger count would mean
    // that a neighbouring tile or the whole picture was drawn.
    for (const sg2dtest::RGBA& p : sg2dtest::readPixels(0, 0, kW, kH))
        if (p.b > 200 && p.r < 50 && p.g < 50) ++blue;
    EXPECT_EQ(blue, 48);

    // A tile the atlas lacks still gives an icon, without a picture.
    qv::UICompoment* none = quorvel::createMapIcon(40);
    // Id 40 lies past the three clips. Callers get a widget all the same, so a result that is not
    // null does not prove that there is a picture.
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->getBackground() == nullptr || none->getBackground()->getImage() == nullptr);
}

TEST_F(GameUtilsWidgets, ButtonTakesItsLayersByStyleAndItsTitle) {
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots->res("ui_edit/pad.png"), bluePicture()));
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots->res("pad_on.png"), bluePicture()));

    // Style 1 is used as it is; another style with a path is a copy with
    // the picture under "ui_edit/".
    qv::UILayerRect* plain = quorvel::createLayerSpec(1, "", 0, 0);
    ui::UIButtonControl* b = quorvel::createButton(sg2d::SGSize(40.7f, 30.2f), plain,
                                                   quorvel::createLayerSpec(3, "res://pad.png", 4, 0), "", "",
                                                   "Go", 0);
    ASSERT_NE(b, nullptr);
    // The content size keeps its fractions, while the whole-number width and height are cut down:
    // 40.7 gives 40 and 30.2 gives 30.
    EXPECT_FLOAT_EQ(b->getContentSize().width, 40.7f);
    EXPECT_EQ(b->getWidth(), 40);
    EXPECT_EQ(b->getHeight(), 30);
    // The very object passed in becomes the background, so a style 1 description must not be used
    // for a second button or freed by the caller while this one holds it.
    EXPECT_EQ(b->getBackground(), plain);
    ASSERT_NE(b->getPressedBackground(), nullptr);
    EXPECT_EQ(b->getPressedBackground()->getStyle(), 3);
    EXPECT_EQ(b->getTitle(), "Go");

    // Style 10 makes the pictures, upside down; style 0 adds nothing.
    ui::UIButtonControl* s =
        quorvel::createButton(sg2d::SGSize(20, 20), quorvel::createLayerSpec(10, "res://pad_on.png", 0, 0),
                              quorvel::createLayerSpec(0, "res://pad_on.png", 0, 0), "", "", "", 0);
    ASSERT_NE(s->getNormalImage(), nullptr);
    EXPECT_FLOAT_EQ(s->getNormalImage()->getScaleY(), -1);
    // The picture's file exists, so it is style 0 and not a failed load that leaves the selected
    // image empty.
    EXPECT_EQ(s->getSelectedImage(), nullptr);
    EXPECT_EQ(s->getBackground(), nullptr);
    EXPECT_EQ(s->getTitleLabel(), nullptr);  // no text and no cached label pictures
    EXPECT_TRUE(s->getTitle().empty());

    // Null descriptions are accepted for both states and still give a button, only without
    // pictures.
    ui::UIButtonControl* nothing = quorvel::createButton(sg2d::SGSize(10, 10), nullptr, nullptr, "", "", "", 1);
    EXPECT_EQ(nothing->getNormalImage(), nullptr);
    EXPECT_EQ(nothing->getBackground(), nullptr);
}

TEST(GameUtilsSkill, SkillFromXmlReadsEveryAttributeAsAnInteger) {
    // The attributes carry different numbers wherever possible, so two fields swapped in the
    // reader show up as wrong values below. There is no attribute for the health cost or the extra
    // value.
    std::unique_ptr<qv::XMLNode> e(qv::XMLNode::parseString(
        "<skill mp=\"12\" lv=\"3\" name=\"65\" icon=\"70000\" type=\"2\" w=\"5\" h=\"6\" range=\"4\" cet=\"7\" "
        "cee0=\"8\" cee1=\"9\" clt=\"10\" cle0=\"11\" cle1=\"12\" ct=\"13\" se0=\"14\" se1=\"15\" fe0=\"16\" "
        "fe1=\"17\" ctype=\"1\"/>"));
    ASSERT_NE(e, nullptr);
    // After the node come the state flag, the kind and the id, which are taken from the caller and
    // not from the XML.
    std::unique_ptr<quorvel::SkillFast> s(quorvel::createSkillFromXml(e.get(), 1, 4, 901));
    EXPECT_EQ(s->getId(), 901);
    EXPECT_EQ(s->getKind(), 4);
    EXPECT_EQ(s->getStateFlag(), 1);
    EXPECT_EQ(s->getMpCost(), 12);
    EXPECT_EQ(s->getHpCost(), 0);
    // The cast parameters mix attributes: index 0 is the type, 1 the range and 3 the level.
    EXPECT_EQ(s->getCastParams()[0], 2);
    EXPECT_EQ(s->getCastParams()[1], 4);
    EXPECT_EQ(s->getCastParams()[3], 3);
    EXPECT_FLOAT_EQ(s->getWidth(), 5);
    EXPECT_FLOAT_EQ(s->getHeight(), 6);
    EXPECT_EQ(s->getExtraValue(), 0xFFFF);
    EXPECT_EQ(s->getSkillShow()->flag, 1);
    // The name attribute is a character code, not text: 65 becomes "A".
    EXPECT_EQ(s->getSkillShow()->name, "A");
    // The icon id is kept in 16 bits, so 70000 becomes 70000 - 65536 = 4464.
    EXPECT_EQ(s->getSkillShow()->iconId, uint16_t(70000));
    const quorvel::SkillDisplay& d = s->getSkillDisplay();
    EXPECT_EQ(d.castTime, 7);
    EXPECT_EQ(d.castSound, 8);
    EXPECT_EQ(d.castEffect, 9);
    EXPECT_FLOAT_EQ(d.holdTime, 10);
    EXPECT_EQ(d.castSound2, 11);
    EXPECT_EQ(d.castEffect2, 12);
    EXPECT_FLOAT_EQ(d.cooldown, 13);
    EXPECT_EQ(d.fireSound, 14);
    EXPECT_EQ(d.fireEffect, 15);
    EXPECT_EQ(d.projectileParam, 16);
    EXPECT_EQ(d.projectileId, 17);
    EXPECT_EQ(d.fireKind, 1);
    // The cooldown of 13 belongs to the display data only; the running cooldown starts at zero, so
    // a new skill is ready at once.
    EXPECT_FLOAT_EQ(s->getCooldownRemaining(), 0);
    EXPECT_FLOAT_EQ(s->getCooldownTotal(), 0);
}

TEST(GameUtilsSkill, MissingAttributesReadZeroAndWordsMinusOne) {
    std::unique_ptr<qv::XMLNode> e(qv::XMLNode::parseString("<skill mp=\"lots\" name=\"fire\"/>"));
    ASSERT_NE(e, nullptr);
    std::unique_ptr<quorvel::SkillFast> s(quorvel::createSkillFromXml(e.get(), 1, 0, 5));
    // A value that is no number reads as -1, while an absent attribute reads as 0. The two cases
    // must stay apart.
    EXPECT_EQ(s->getMpCost(), -1);
    // The name "fire" also reads as -1, and cut to one character that is the byte 0xFF.
    EXPECT_EQ(s->getSkillShow()->name, std::string(1, '\xFF'));
    EXPECT_EQ(s->getCastParams()[3], 0);
    EXPECT_EQ(s->getSkillDisplay().castTime, 0);
    EXPECT_FLOAT_EQ(s->getSkillDisplay().cooldown, 0);
    // A null node is allowed and still gives a skill that carries the caller's id.
    std::unique_ptr<quorvel::SkillFast> bare(quorvel::createSkillFromXml(nullptr, 1, 0, 6));
    EXPECT_EQ(bare->getId(), 6);
}

}  // namespace
