// Surfaces on their own: the typed finders for every control type, the
// setters by name that windows fill them with, and the black backdrop drawn
// under the layout.
#include "game/ui/UESurfaceNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/layers_scenes/SGLayerColor.h"
#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "game/ui/LabelText.h"
#include "game/ui/RowParts.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPGauge.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPTableControl.h"
#include "game/ui/UEPTextBox.h"
#include "game/ui/UEPTextInput.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UEMapNode.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"
#include "tests/game/ui/WidgetTestSupport.h"
#include "tests/support/qv/QVTestRoots.h"
#include "tests/support/qv/QVTestTempDir.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace {

using widgettest::control;

// Builds one layout with a dozen 20x10 controls under a 40x30 root, writes it into a test resource
// tree and has each test load it through the shared decoder. A test adds the surface to the
// fixture's layer, then reaches controls by name to check type, text, visibility or drawn pixels.
// SetUp has to write the file before a test asks for it. TearDown removes the surfaces first and
// then expects the decoder to list none, so a surface that outlives its test shows up as a
// failure.
class UESurfaceNodeTest : public uitest::UIFixture {
protected:
    void SetUp() override {
        uitest::UIFixture::SetUp();
        roots = std::make_unique<qvtest::QVTestRoots>();
        // Set before the fatal assertion below, because TearDown dereferences it even when SetUp
        // stops early.
        decoder = ui::UEEditDecode::shared();
        std::string childs;
        // Pairs of element and control name. UEImageBox appears twice on purpose: "dalu_map" has
        // to come back as a UEMapNode although its element is the same as that of "image".
        const char* controls[][2] = {{"UEButton", "button"},     {"UEToggleButton", "toggle"},
                                     {"UEImageBox", "image"},    {"UEImageBox", "dalu_map"},
                                     {"UELabel", "label"},       {"UEGauge", "gauge"},
                                     {"UECheckBox", "check"},    {"UECanvas", "canvas"},
                                     {"UETextInput", "input"},   {"UETextBox", "text"},
                                     {"UEScrollPan", "pan"},     {"UEFileNode", "file"}};
        int y = 0;
        // y grows before it is used, so the twelve controls sit at 10, 20, up to 120. From 30 on
        // they lie below the 30-high root, which does not matter to a lookup by name.
        for (auto& c : controls) childs += control(c[0], c[1], y += 10);
        const std::string xml = widgettest::rootLayout(childs);
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots->res("ui_edit/all.gui.xml"), xml));
    }
    void TearDown() override {
        // Has to come before the base TearDown and the check below, as a surface still held by the
        // layer would stay in the decoder's list.
        layer->removeAllChildrenWithCleanup(true);
        uitest::UIFixture::TearDown();
        EXPECT_TRUE(decoder->getSurfaces().empty());
        roots.reset();
    }
    std::unique_ptr<qvtest::QVTestRoots> roots;
    ui::UEEditDecode* decoder = nullptr;
};

TEST_F(UESurfaceNodeTest, EveryControlTypeHasItsFinder) {
    ui::UESurfaceNode* s = decoder->loadSurface("res://all.gui.xml");
    ASSERT_NE(s, nullptr);
    layer->addChild(s);
    EXPECT_NE(s->findButton("button"), nullptr);
    EXPECT_NE(s->findToggleButton("toggle"), nullptr);
    EXPECT_NE(s->findImageBox("image"), nullptr);
    EXPECT_NE(dynamic_cast<ui::UEMapNode*>(s->findImageBox("dalu_map")), nullptr) << "a map node is an image box";
    EXPECT_NE(s->findLabel("label"), nullptr);
    // Finding the gauge by its general type first proves that the name exists, so the null from
    // findLabel on the next line can only mean a wrong type.
    EXPECT_NE(dynamic_cast<ui::UEPGauge*>(s->findComponent("gauge")), nullptr);
    EXPECT_EQ(s->findLabel("gauge"), nullptr) << "a gauge is no game label";
    EXPECT_NE(s->findCanvas("canvas"), nullptr);
    EXPECT_NE(s->findTextInput("input"), nullptr);
    EXPECT_NE(s->findTextBox("text"), nullptr);
    EXPECT_NE(dynamic_cast<ui::UEPTableControl*>(s->findScrollPan("pan")), nullptr);
    EXPECT_NE(s->findFileNode("file"), nullptr);
    // Wrong types and missing names.
    EXPECT_EQ(s->findCanvas("button"), nullptr);
    EXPECT_EQ(s->findScrollPan("canvas"), nullptr);
    // "input" and "text" are tried crosswise, so neither text control may pass for the other.
    EXPECT_EQ(s->findTextInput("text"), nullptr);
    EXPECT_EQ(s->findTextBox("input"), nullptr);
    EXPECT_EQ(s->findToggleButton("button"), nullptr);
    EXPECT_EQ(s->findFileNode("absent"), nullptr);
    // Fading works on the new variants too.
    s->findCanvas("canvas")->setOpacity(128);
    EXPECT_EQ(s->findCanvas("canvas")->getOpacity(), 128);
    EXPECT_EQ(s->findTextBox("text")->getColor().r, 0);
}

TEST_F(UESurfaceNodeTest, AControlIsShownAndHiddenByItsName) {
    ui::UESurfaceNode* s = decoder->loadSurface("res://all.gui.xml");
    ASSERT_NE(s, nullptr);
    layer->addChild(s);
    EXPECT_TRUE(s->setShown("label", false));
    EXPECT_FALSE(s->findLabel("label")->isVisible());
    EXPECT_TRUE(s->findButton("button")->isVisible()) << "only the named control";
    // The static form takes the surface as an argument and answers false for null, as the last
    // check shows. Both forms return whether the named control was found.
    EXPECT_TRUE(ui::UESurfaceNode::setShown(s, "label", true));
    EXPECT_TRUE(s->findLabel("label")->isVisible());
    EXPECT_FALSE(s->setShown("absent", false));
    EXPECT_FALSE(ui::UESurfaceNode::setShown(nullptr, "label", false));
}

TEST_F(UESurfaceNodeTest, PartsAreFilledByNameOnASurfaceOrUnderARow) {
    ui::UESurfaceNode* s = decoder->loadSurface("res://all.gui.xml");
    ASSERT_NE(s, nullptr);
    layer->addChild(s);
    // A label's text or a button's caption; any other control keeps its own.
    ui::setText(s, "label", "7/30");
    ui::setText(s, "button", "Go");
    ui::setText(s, "canvas", "ignored");
    // An unknown name and a null parent must both be harmless, so callers need no check of their
    // own.
    ui::setText(s, "absent", "ignored");
    ui::setText(nullptr, "label", "ignored");
    EXPECT_EQ(s->findLabel("label")->getText(), "7/30");
    EXPECT_EQ(s->findButton("button")->getText(), "Go");

    // The same lookup under the surface and under a row (here the root,
    // whose descendants the controls are).
    qv_uiedit::UEComponent* row = s->getRoot();
    ASSERT_NE(row, nullptr);
    // The casts give both list elements one type; a braced list mixing two pointer types would not
    // compile in a range for.
    for (sg2d::SGNode* under : {static_cast<sg2d::SGNode*>(s), static_cast<sg2d::SGNode*>(row)}) {
        EXPECT_EQ(ui::partNamed(under, "label"), s->findLabel("label"));
        EXPECT_EQ(ui::partNamed(under, "absent"), nullptr);
    }
    EXPECT_EQ(ui::partNamed(nullptr, "label"), nullptr);
    // The colour is packed as 0xRRGGBB: 0x00FF00 gives green 0xFF and red 0, read back from the
    // inner native label.
    ui::setLabel(row, "label", "Aster", 0x00FF00);
    EXPECT_EQ(s->findLabel("label")->getText(), "Aster");
    EXPECT_EQ(s->findLabel("label")->getLabel()->getColor().g, 0xFF);
    EXPECT_EQ(s->findLabel("label")->getLabel()->getColor().r, 0);
    // Relies on the caption "Go" set earlier in this test still being there.
    ui::setLabel(s, "button", "not a label");
    EXPECT_EQ(s->findButton("button")->getText(), "Go") << "only labels take setLabel";
    ui::showPart(row, "canvas", false);
    EXPECT_FALSE(s->findCanvas("canvas")->isVisible());
    ui::showPart(s, "absent", false);  // nothing to hide, nothing happens
}

TEST_F(UESurfaceNodeTest, ModalBackgroundBlacksOutWhatLiesBelow) {
    // A red layer added before the surface, so that any pixel the surface leaves uncovered reads
    // red.
    sg2d::SGLayerColor* below = sg2d::SGLayerColor::create(sg2d::sgColor4B{200, 0, 0, 255}, 160, 120);
    layer->addChild(below);
    ui::UESurfaceNode* s = decoder->loadSurface("res://all.gui.xml");
    ASSERT_NE(s, nullptr);
    layer->addChild(s);
    frame();
    EXPECT_TRUE(sg2dtest::nearColor(sg2dtest::readPixel(5, 5), sg2dtest::RGBA{200, 0, 0, 255}))
        << sg2dtest::readPixel(5, 5);
    EXPECT_FALSE(s->hasModalBackground());
    s->setModalBackground(true);
    EXPECT_TRUE(s->hasModalBackground());
    frame();
    // Four points near the corners of the 160x120 area. A centred 40x30 root would span x 60 to
    // 100 and y 45 to 75, so black here comes from the backdrop and not from a control.
    for (auto p : {std::pair<int, int>{5, 5}, {155, 115}, {5, 115}, {155, 5}}) {
        EXPECT_EQ(sg2dtest::readPixel(p.first, p.second), (sg2dtest::RGBA{0, 0, 0, 255})) << p.first << "," << p.second;
    }
    s->setModalBackground(false);
    EXPECT_FALSE(s->hasModalBackground());
    // Pixels change only when a frame is drawn, so every switch of the backdrop needs a new frame
    // before reading.
    frame();
    EXPECT_TRUE(sg2dtest::nearColor(sg2dtest::readPixel(5, 5), sg2dtest::RGBA{200, 0, 0, 255}));
}

}  // namespace
