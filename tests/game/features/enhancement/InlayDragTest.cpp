// The gem inlay page as a finger uses it: a gem held in the panel and
// carried onto the equipment is inlaid, and the socket then draws it; a
// gem carried before the hold picks it up is the panel's sideways swipe,
// which turns its page and sets nothing.
#include <gtest/gtest.h>

#include "engine/base/SGDirector.h"
#include "engine/platform/SGEGLView.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "engine/quorvelsoft/uiedit/UEScrollPan.h"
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
    // The inlay tab of the worn piece's frame with one gem offered; null
    // (with the failure) when it did not come up.
    quorvel::ItemSet* openPage() {
        if (!enter()) return nullptr;
        quorvel::ItemMenuUI* f = openFrame(wear(3));
        if (f == nullptr) return nullptr;
        f->onComponentClicked("setbutton", f->getSurface()->findComponent("setbutton"));
        frame();
        auto* page = dynamic_cast<quorvel::ItemSet*>(f->getCurrentPage());
        if (page == nullptr) return nullptr;
        deliver(0x580b, inlayMaterials(false));
        frame();
        return page->getGemPanel() != nullptr && page->getGemPanel()->getItemShow(0) != nullptr ? page : nullptr;
    }
    static qv::UIScrollView* pagesOf(quorvel::ItemSet* page) {
        auto* pane = dynamic_cast<qv_uiedit::UEScrollPan*>(page->getSurface()->findComponent("wk"));
        return pane != nullptr ? pane->getScrollView() : nullptr;
    }
    // The finger put down on the panel's first gem, held `holdSeconds`,
    // carried onto the equipment in eight steps and lifted there.
    void carryTheGem(quorvel::ItemSet* page, double holdSeconds) {
        const sg2d::SGPoint from = viewPointOf(page->getGemPanel()->getItemShow(0));
        const sg2d::SGPoint to = viewPointOf(page->getSurface()->findCanvas("equipmentposition"));
        touch(0, from);
        frame();
        if (holdSeconds > 0) runSeconds(holdSeconds);
        for (int i = 1; i <= 8; ++i) {
            touch(1, sg2d::SGPoint(from.x + (to.x - from.x) * float(i) / 8, from.y + (to.y - from.y) * float(i) / 8));
            frame();
        }
        touch(2, to);
        frame();
    }
};

TEST_F(InlayDragTest, AGemCarriedOntoTheEquipmentIsSetAndDrawnInItsSocket) {
    quorvel::ItemSet* page = openPage();
    ASSERT_NE(page, nullptr);
    quorvel::ItemShow* gem = page->getGemPanel()->getItemShow(0);

    forget();
    const sg2d::SGPoint from = viewPointOf(gem);
    const sg2d::SGPoint to = viewPointOf(page->getSurface()->findCanvas("equipmentposition"));
    touch(0, from);
    frame();
    // The panel's pages hold the touch for the gem under the finger.
    EXPECT_TRUE(sg2d::SGDirector::sharedDirector()->isCapturingTouch(pagesOf(page))) << "the finger is on the panel";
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

// What a finger's carry does by how long it held the gem first: past the
// panel's 0.7-second hold the gem is lifted and set, and the pages stay;
// sooner, the carry is the pages' sideways swipe: the panel shows its next
// page and nothing is asked.
struct Carry {
    const char* what;
    double holdSeconds;
    bool sets;
};

class InlayCarryTest : public InlayDragTest, public ::testing::WithParamInterface<Carry> {};

TEST_P(InlayCarryTest, SetsTheGemOnlyAfterTheHold) {
    const Carry& c = GetParam();
    quorvel::ItemSet* page = openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->getGemPanel()->getCurrentPage(), 0);
    forget();
    carryTheGem(page, c.holdSeconds);
    runSeconds(1.0);  // a turned page comes to rest
    ASSERT_TRUE(waitUntilAnswered());
    EXPECT_EQ(sentOf(0x5804).size(), c.sets ? 1u : 0u) << c.what;
    EXPECT_EQ(page->getGemPanel()->getCurrentPage(), c.sets ? 0 : 1) << c.what;
}

INSTANTIATE_TEST_SUITE_P(ByHold, InlayCarryTest,
                         ::testing::Values(Carry{"carried at once", 0.0, false},
                                           Carry{"held shorter than the pick-up", 0.4, false},
                                           Carry{"held past the pick-up", 1.0, true}),
                         [](const ::testing::TestParamInfo<Carry>& info) {
                             return std::string(info.param.holdSeconds == 0.0 ? "AtOnce"
                                                : info.param.sets                ? "PastTheHold"
                                                                                 : "BeforeTheHold");
                         });

// Each touch is timed from its own start: a hold cut short by the swipe it
// became is not carried over to the next touch, so a second short hold
// turns the page again instead of lifting the gem early.
TEST_F(InlayDragTest, AnEarlierShortHoldDoesNotShortenTheNext) {
    quorvel::ItemSet* page = openPage();
    ASSERT_NE(page, nullptr);
    quorvel::Packsack* panel = page->getGemPanel();
    forget();
    for (int turn = 1; turn <= 2; ++turn) {
        panel->scrollToItem(panel->getItem(0));
        frame();
        ASSERT_EQ(panel->getCurrentPage(), 0) << "turn " << turn;
        carryTheGem(page, 0.5);
        runSeconds(1.0);
        EXPECT_EQ(panel->getCurrentPage(), 1) << "turn " << turn << ": the swipe turned the page";
    }
    ASSERT_TRUE(waitUntilAnswered());
    EXPECT_TRUE(sentOf(0x5804).empty()) << "no gem lifted";
}

}  // namespace
