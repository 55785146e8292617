// The gem inlay page as a finger uses it: a gem held in the panel and
// carried onto the equipment is inlaid, and the socket then draws it.
#include <gtest/gtest.h>

#include "engine/base/SGDirector.h"
#include "engine/platform/SGEGLView.h"
#include "game/features/bag/Packsack.h"
#include "game/features/enhancement/ItemMenuUI.h"
#include "game/features/enhancement/ItemSet.h"
#include "game/features/items/ItemShow.h"
#include "game/ui/UEPCanvas.h"
#include "tests/game/features/enhancement/CompositionTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using comptest::Body;

Body inlayMaterials(bool inlaid) {
    Body b;
    b.u16(0).str("").u16(5).u8(4).u8(inlaid ? 1 : 0);
    nettest::ItemFields gem;
    gem.templateId = 950;
    gem.unitId = 0x0700000000000000ull + 950;
    gem.iconId = 13;
    gem.kind = 3;
    gem.name = "Gem";
    if (inlaid) {
        b.u8(1);
        nettest::itemRecord(b, gem, false);
        return b.u8(0);
    }
    b.u8(1);
    nettest::itemRecord(b, gem, false);
    return b;
}

class InlayDragTest : public comptest::CompositionTest {
protected:
    // The view point of a node's middle: the inverse of the view-to-design mapping.
    static sg2d::SGPoint viewPointOf(sg2d::SGNode* c) {
        const sg2d::SGSize size = c->getContentSize();
        const sg2d::SGPoint world = c->convertToWorldSpace(sg2d::SGPoint(size.width / 2, size.height / 2));
        sg2d::SGDirector* d = sg2d::SGDirector::sharedDirector();
        const sg2d::SGPoint o = d->convertViewToDesign(sg2d::SGPoint(0, 0));
        const sg2d::SGPoint e = d->convertViewToDesign(sg2d::SGPoint(1, 1));
        return sg2d::SGPoint((world.x - o.x) / (e.x - o.x), (world.y - o.y) / (e.y - o.y));
    }
    static void touch(int phase, const sg2d::SGPoint& p) {
        int ids[] = {1};
        float xs[] = {p.x};
        float ys[] = {p.y};
        sg2d::SGEGLView* view = sg2d::SGDirector::sharedDirector()->getOpenGLView();
        ASSERT_NE(view, nullptr);
        if (phase == 0) view->handleTouchesBegin(1, ids, xs, ys);
        if (phase == 1) view->handleTouchesMove(1, ids, xs, ys);
        if (phase == 2) view->handleTouchesEnd(1, ids, xs, ys);
    }
};

TEST_F(InlayDragTest, AGemCarriedOntoTheEquipmentIsSetAndDrawnInItsSocket) {
    ASSERT_TRUE(enter());
    quorvel::ItemMenuUI* f = openFrame(wear(3));
    ASSERT_NE(f, nullptr);
    f->onComponentClicked("setbutton", f->getSurface()->findComponent("setbutton"));
    frame();
    auto* page = dynamic_cast<quorvel::ItemSet*>(f->getCurrentPage());
    ASSERT_NE(page, nullptr);
    deliver(0x580b, inlayMaterials(false));
    frame();
    quorvel::ItemShow* gem = page->getGemPanel() != nullptr ? page->getGemPanel()->getItemShow(0) : nullptr;
    ASSERT_NE(gem, nullptr);

    forget();
    const sg2d::SGPoint from = viewPointOf(gem);
    const sg2d::SGPoint to = viewPointOf(page->getSurface()->findCanvas("equipmentposition"));
    touch(0, from);
    frame();
    EXPECT_TRUE(sg2d::SGDirector::sharedDirector()->isCapturingTouch(gem)) << "the finger is on the gem";
    runSeconds(1.0);  // held: the panel's icons are carried after a long press
    for (int i = 1; i <= 8; ++i) {
        touch(1, sg2d::SGPoint(from.x + (to.x - from.x) * float(i) / 8, from.y + (to.y - from.y) * float(i) / 8));
        frame();
    }
    touch(2, to);
    frame();
    EXPECT_EQ(bodyOf(0x5804), "02" + idHex(unit(0x60)) + idHex(quorvel::UnitId(950, 0x07000000u)));

    deliver(0x5805, Body());
    deliver(0x580b, inlayMaterials(true));
    frame();
    ui::UEPCanvas* socket = page->getSurface()->findCanvas("eq1");
    const sg2dtest::Box b = sg2dtest::boxOf(socket, socket->getContentSize().width, socket->getContentSize().height);
    auto green = [](const sg2dtest::RGBA& c) { return c.g > 180 && c.r < 150 && c.b < 150; };
    EXPECT_GT(sg2dtest::countPixels(b, green), 600) << "the set gem (icon 13, green) in socket 1";
}

}  // namespace
