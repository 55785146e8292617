// The sample fashion window as a player sees it: the pack's own layouts and
// texts, drawn headless after one material is chosen; the chosen material's
// icon is read back from its slot. FASHION_SHOT=<folder> writes the screen.
#include <gtest/gtest.h>

#include "tests/game/features/enhancement/FashionTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using fashiontest::Info;
using fashiontest::Materials;
using quorvel::FashionComp;

// Reuses the enhancement scene but swaps its invented texts for the real pack, so what is drawn
// comes from shipped layouts.
class FashionCompDrawTest : public enhancetest::EnhancementTest {
protected:
    void SetUp() override {
        enhancetest::EnhancementTest::SetUp();
        ASSERT_EQ(qv::FileSystemReader::getInstance()->mount(::qvtest::places::at(QV_SOURCE_DIR, "/res/quorvel.pak")), 1);
        // The base SetUp installed the test's own lookup function; clearing it afterwards lets the
        // pack's texts show.
        quorvel::UITextLookup::set(nullptr);
    }
    void shoot(const char* name) {
        EXPECT_TRUE(sg2dtest::writeScreenIfAsked("FASHION_SHOT", name, targetWidth(), targetHeight()));
    }
};

TEST_F(FashionCompDrawTest, TheSampleWindowShowsTheChosenMaterial) {
    ASSERT_TRUE(enter());
    const quorvel::UnitId item = unit(0x70);
    FashionComp* w = FashionComp::create(item, true, 3);
    hudStack()->addMenu(w, 0);
    Info info;
    info.uid = item;
    info.next = true;
    info.extraIcons = {13};
    deliver(0x5f11, info.build());
    ASSERT_NE(w->getSurface(), nullptr) << "the pack holds the layout";
    // The click comes before the materials reply is delivered, and the selection window is fetched
    // only after both.
    w->onComponentClicked("dkuang", w->getSurface()->findComponent("dkuang"));
    Materials m;
    m.candidates = {{1, 60}, {2, 150, 1, "Silk Scarf"}};
    deliver(0x5f13, m.build());
    quorvel::FashionCompSelect* s = w->getSelectWindow();
    ASSERT_NE(s, nullptr);
    for (int i = 0; i < 3; ++i) frame();
    shoot("fashion-select");
    auto* an = dynamic_cast<ui::UEPToggleButton*>(s->rowOf(0)->findChildByName("an", true));
    ASSERT_NE(an, nullptr);
    // The handler is called directly, without a touch on the button, so the checked state has to
    // be set by hand before the row's click is reported.
    an->setChecked(true);
    s->onComponentClicked("an", an);
    s->onComponentClicked("b1", s->getSurface()->findComponent("b1"));
    for (int i = 0; i < 4; ++i) frame();
    shoot("fashion-comp");
    ui::UEPCanvas* slot = w->getSurface()->findCanvas("1");
    const sg2dtest::Box b = sg2dtest::boxOf(slot, slot->getContentSize().width, slot->getContentSize().height);
    // Blue must be bright and also stand out from red: (40, 60, 220) passes, while white fails
    // because 255 is not above 255 + 40.
    auto blue = [](const sg2dtest::RGBA& p) { return p.b > 150 && p.b > p.r + 40; };
    EXPECT_GT(sg2dtest::countPixels(b, blue), 400) << "icon 12 in slot 1";
    ui::UEPCanvas* empty = w->getSurface()->findCanvas("2");
    const sg2dtest::Box e = sg2dtest::boxOf(empty, empty->getContentSize().width, empty->getContentSize().height);
    // The empty slot is the control: it shows that the blue counted in slot 1 comes from the icon
    // and not from a background both slots share. The limit of 40 leaves room for a few stray
    // pixels.
    EXPECT_LT(sg2dtest::countPixels(e, blue), 40) << "slot 2 holds only its plus";
}

}  // namespace
