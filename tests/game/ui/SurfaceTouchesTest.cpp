// The two ways a layout's frame gives up its touches: passTouchesThrough for
// a page laid over another, frameTakesNoTouch for a surface that keeps its
// own swallowing. Either way the root and the "totalcontainers" frame take
// no touch and the controls keep theirs.
#include "game/ui/SurfaceTouches.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPRoot.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/engine/quorvelsoft/ui/UITestSupport.h"
#include "tests/game/ui/WidgetTestSupport.h"
#include "tests/support/qv/QVTestRoots.h"
#include "tests/support/qv/QVTestTempDir.h"

namespace {

std::string surfaceTouchesControl(const std::string& tag, const std::string& name, int y) {
    return "<" + widgettest::kTag + tag + " name=\"" + name + "\" x=\"0\" y=\"" + std::to_string(y) +
           "\" width=\"20\" height=\"10\" visible=\"true\" enable=\"true\"/>";
}

class SurfaceTouchesTest : public uitest::UIFixture {
protected:
    void SetUp() override {
        uitest::UIFixture::SetUp();
        roots = std::make_unique<qvtest::QVTestRoots>();
        decoder = ui::UEEditDecode::shared();
        const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + widgettest::kTag +
                                "UERoot name=\"root\" width=\"40\" height=\"30\" uiAnchor=\"CENTER\" visible=\"true\" "
                                "enable=\"true\" enable_childs=\"true\"><childs>" +
                                surfaceTouchesControl("UECanvas", "totalcontainers", 0) +
                                surfaceTouchesControl("UEButton", "ok", 10) + "</childs></" + widgettest::kTag +
                                "UERoot>\n";
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(roots->res("ui_edit/touches.gui.xml"), xml));
    }
    void TearDown() override {
        layer->removeAllChildrenWithCleanup(true);
        uitest::UIFixture::TearDown();
        EXPECT_TRUE(decoder->getSurfaces().empty());
        roots.reset();
    }
    std::unique_ptr<qvtest::QVTestRoots> roots;
    ui::UEEditDecode* decoder = nullptr;
};

TEST_F(SurfaceTouchesTest, TheFrameGivesUpItsTouchesAndTheControlsKeepTheirs) {
    const struct {
        const char* name;
        void (*giveUp)(ui::UESurfaceNode*);
    } cases[] = {{"passTouchesThrough", &ui::passTouchesThrough}, {"frameTakesNoTouch", &ui::frameTakesNoTouch}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui::UESurfaceNode* s = decoder->loadSurface("res://touches.gui.xml");
        ASSERT_NE(s, nullptr);
        layer->addChild(s);
        ASSERT_NE(s->getRoot(), nullptr);
        qv_uiedit::UEComponent* frame = s->findComponent("totalcontainers");
        qv_uiedit::UEComponent* ok = s->findComponent("ok");
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(ok, nullptr);
        // Whatever the layout said, both took touches before.
        s->getRoot()->setTouchEnabled(true);
        frame->setTouchEnabled(true);
        ok->setTouchEnabled(true);
        c.giveUp(s);
        EXPECT_FALSE(s->getRoot()->isTouchEnabled());
        EXPECT_FALSE(frame->isTouchEnabled());
        EXPECT_TRUE(ok->isTouchEnabled());
        s->removeFromParentAndCleanup(true);
    }
}

TEST_F(SurfaceTouchesTest, NoSurfaceIsNothingToDo) {
    ui::passTouchesThrough(nullptr);
    ui::frameTakesNoTouch(nullptr);
}

}  // namespace
