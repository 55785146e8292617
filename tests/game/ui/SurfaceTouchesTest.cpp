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

class SurfaceTouchesTest : public uitest::UIFixture {
protected:
    void SetUp() override {
        uitest::UIFixture::SetUp();
        roots = std::make_unique<qvtest::QVTestRoots>();
        decoder = ui::UEEditDecode::shared();
        const std::string xml = widgettest::rootLayout(widgettest::control("UECanvas", "totalcontainers", 0) +
                                                       widgettest::control("UEButton", "ok", 10));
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
