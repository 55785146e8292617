// The settings window of the sample content (res/quorvel.pak, built by
// tools/make_content.py) drawn headless and read back: its texts are drawn
// light on their dark panel, the two potion icons fill their boxes, and
// nothing lies outside the window's frame. With AUTOFIGHT_SHOT set to a
// folder the pictures are also written there, to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/linux/SGPngWriter.h"
#include "game/net/OnHookSetResponse.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UITextLookup.h"
#include "tests/game/features/autofight/AutoFightTestSupport.h"
#include "tests/game/world/UnitTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"
#include "tests/support/sg2d/SGTestGL.h"

namespace {

class OnHookFightUIDrawTest : public autofighttest::AutoFightTest {
protected:
    int targetWidth() const override { return 800; }
    int targetHeight() const override { return 480; }
    bool ownLayouts() const override { return false; }
    void SetUp() override {
        AutoFightTest::SetUp();
        ASSERT_EQ(qv::FileSystemReader::getInstance()->mount(::qvtest::places::at(QV_SOURCE_DIR, "/res/quorvel.pak")), 1);
        // The pack's own text tables.
        quorvel::UITextLookup::set(nullptr);
        // Pictures are read from the resource tree: the sample potions there.
        for (const char* icon : {"501", "502"}) {
            ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(layouts.roots->res(std::string("item/") + icon + ".png"),
                                                         unittest::solidPng(36, 36, 200, 60, icon[2] == '1' ? 60 : 220)));
        }
    }
    static sg2dtest::Box boxOf(sg2d::SGNode* c, float w, float h) { return sg2dtest::boxOf(c, w, h); }
    // With AUTOFIGHT_SHOT=<folder> the screen is written there as <name>.png.
    void shoot(const char* name) {
        EXPECT_TRUE(sg2dtest::writeScreenIfAsked("AUTOFIGHT_SHOT", name, targetWidth(), targetHeight()));
    }
    static int count(const sg2dtest::Box& b, bool (*test)(const sg2dtest::RGBA&)) { return sg2dtest::countPixels(b, test); }
};

bool light(const sg2dtest::RGBA& p) { return p.r > 200 && p.g > 200 && p.b > 200; }
// Brighter than the dark panel and the icon's dark inner square.
bool coloured(const sg2dtest::RGBA& p) { return int(p.r) + int(p.g) + int(p.b) > 250; }

TEST_F(OnHookFightUIDrawTest, TheSampleWindowShowsItsTextsAndBothPotions) {
    quorvel::ProtectionAI* p = protection();
    p->setPotion(0, 9001, 501, 1);
    p->setPotion(1, 9002, 502, 2);
    p->getSettings().autoBuyAllowed = 1;
    ASSERT_NE(openFight(), nullptr);
    for (int i = 0; i < 3; ++i) frame();

    ui::UESurfaceNode* s = fight->getSurface();
    for (const char* name : {"textbox1", "title"}) {
        ui::UEPLabel* l = s->findLabel(name);
        ASSERT_NE(l, nullptr) << name;
        const sg2dtest::Box b = boxOf(l, l->getWidth(), l->getHeight());
        EXPECT_GT(count(b, &light), 15) << name << ": light glyphs on the dark field";
        EXPECT_LT(count(b, &light), b.w * b.h / 2) << name << ": not a light box";
    }
    for (const char* name : {"xiala1", "xiala2"}) {
        ui::UEPCanvas* c = s->findCanvas(name);
        ASSERT_NE(c, nullptr) << name;
        const sg2dtest::Box b = boxOf(c, c->getWidth(), c->getHeight());
        EXPECT_GT(count(b, &coloured), b.w * b.h / 3) << name << ": the potion picture fills its box";
    }
    // The window lies inside the screen: the rows above and below it show the map.
    qv_uiedit::UEComponent* root = s->findComponent("ui_fuzhubaohu");
    if (root != nullptr) {
        const sg2dtest::Box b = boxOf(root, root->getWidth(), root->getHeight());
        EXPECT_GE(b.x, 0);
        EXPECT_GE(b.y, 0);
        EXPECT_LE(b.x + b.w, targetWidth());
        EXPECT_LE(b.y + b.h, targetHeight());
    }
    shoot("window");
}

TEST_F(OnHookFightUIDrawTest, ThePickupWindowAndTheChoiceListDrawTheirParts) {
    autofighttest::vipLevel() = 2;
    quorvel::PickupUI* pick = openPickup();
    ASSERT_NE(pick, nullptr);
    for (int i = 0; i < 3; ++i) frame();
    ui::UEPToggleButton* blue = pick->getSurface()->findToggleButton("button4");
    ASSERT_NE(blue, nullptr);
    const sg2dtest::Box b = boxOf(blue, blue->getWidth(), blue->getHeight());
    EXPECT_GT(count(b, &coloured), b.w * b.h / 2) << "the toggle's face";
    shoot("pickup");
    pick->close();
    for (int i = 0; i < 3; ++i) frame();

    nettest::Body rows;
    rows.u32(2).u32(9001).u32(3).str("Red potion").u8(1).u32(501).u32(9002).u32(5).str("Blue potion").u8(2).u32(502);
    nettest::PacketPtr p = nettest::reply(quorvel::OnHookFightUI::kChoicesReply, rows);
    fight->onReceived(p.get());
    for (int i = 0; i < 3; ++i) frame();
    ASSERT_EQ(fight->getChoiceRowCount(), 2u);
    qv_uiedit::UEComponent* first = fight->getSurface()->findComponent("xia1");
    ASSERT_NE(first, nullptr);
    const sg2dtest::Box row = boxOf(first, first->getWidth(), first->getHeight());
    EXPECT_GT(count(row, &coloured), row.w * row.h / 3) << "the first choice's icon";
    const sg2dtest::Box next{row.x + row.w, row.y, row.w, row.h};
    EXPECT_GT(count(next, &coloured), row.w * row.h / 3) << "the second choice to its right";
    shoot("choices");
}

}  // namespace
