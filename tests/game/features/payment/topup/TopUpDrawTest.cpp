// The sample pack's store windows as a player sees them, drawn headless on
// the 800 x 480 screen: the App Store edition's products (channel 819) and
// the regional list of label 1170_2, each product's gold name and its BUY
// button inside its tile. TOPUP_SHOT=<folder> writes the screens.
#include <gtest/gtest.h>

#include "game/core/ChannelChoice.h"
#include "game/features/payment/APPRecharge.h"
#include "game/features/payment/RechargeTaiWan.h"
#include "game/ui/MenuManage.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/items/ItemsTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

class TopUpDrawTest : public itemstest::ItemsTest {
protected:
    int targetWidth() const override { return 800; }
    int targetHeight() const override { return 480; }
    void SetUp() override {
        itemstest::ItemsTest::SetUp();
        ASSERT_EQ(qv::FileSystemReader::getInstance()->mount(::qvtest::places::at(QV_SOURCE_DIR, "/res/quorvel.pak")), 1);
        quorvel::UITextLookup::set(nullptr);
    }
    // The channel choice, ids and label belong to the process, not to this fixture, so they are
    // put back by hand. Without that, the test's last edition, 1170 with app id 29 and label
    // 1170_2, would still be set for the next test in the same run.
    void TearDown() override {
        quorvel::clearChannelChoice();
        quorvel::PublicConst* pc = quorvel::PublicConst::getInstance();
        pc->setChannelId(0);
        pc->setAppId(7);
        pc->setRkLabel("");
        itemstest::ItemsTest::TearDown();
    }
    // Parses a value such as "819:18", stores the choice, then applies it. A failed ASSERT_TRUE
    // returns from this helper alone: the calling test goes on with the edition set before.
    static void edition(const char* channel) {
        quorvel::ChannelChoice c;
        ASSERT_TRUE(quorvel::parseChannelChoice(channel, &c, nullptr));
        quorvel::setChannelChoice(c);
        quorvel::applyChannelChoice();
    }
    // The product's name (gold) and its BUY button (gold with white letters).
    static void expectProduct(ui::UESurfaceNode* s, const std::string& name) {
        // The three colour tests cannot overlap: gold needs red above 230, accent red below 230,
        // and white blue above 220 where the other two stay under 110. A pixel of 210, 160, 60
        // therefore counts as accent and neither of the others.
        auto gold = [](const sg2dtest::RGBA& p) { return p.r > 230 && p.g > 190 && p.b < 110; };
        auto accent = [](const sg2dtest::RGBA& p) { return p.r > 190 && p.r < 230 && p.g > 140 && p.g < 180 && p.b < 90; };
        auto white = [](const sg2dtest::RGBA& p) { return p.r > 220 && p.g > 220 && p.b > 220; };
        // Label and button are paired by name: for "6091" the label is "d_6091" and the button
        // "6091".
        ui::UEPLabel* label = s->findLabel("d_" + name);
        ui::UEPButton* buy = s->findButton(name);
        ASSERT_NE(label, nullptr) << name;
        ASSERT_NE(buy, nullptr) << name;
        // Pixels are counted inside the control's own box, so a name or button drawn elsewhere on
        // the screen adds nothing. The counts are lower bounds, which leaves room for small
        // changes in glyph shapes.
        EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(label), gold), 40) << name << "'s diamonds";
        EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(buy), accent), 2000) << name << "'s button";
        EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(buy), white), 15) << name << "'s BUY";
    }
};

TEST_F(TopUpDrawTest, TheAppStoreProductsAndTheRegionalListDrawTheirProducts) {
    ASSERT_TRUE(enter());
    edition("819:18");
    // The opener picks the window by edition, so the cast also checks the routing: another window
    // gives null and the test stops at the assertion.
    auto* app = dynamic_cast<quorvel::APPRecharge*>(quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kTopUp));
    ASSERT_NE(app, nullptr);
    ASSERT_NE(app->getSurface(), nullptr) << "the pack holds the layout";
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("TOPUP_SHOT", "topup-app", targetWidth(), targetHeight()));
    for (const char* p : {"drevakii6", "drevakii60", "drevakii648"}) expectProduct(app->getSurface(), p);
    // The first window is closed and two frames run before the edition changes, so the regional
    // list is opened on a stack without the old window and its pixels are not mixed with the other
    // screen's.
    hudStack()->closeMenu();
    frame();
    frame();

    edition("1170:29:1170_2");
    auto* tw = dynamic_cast<quorvel::RechargeTaiWan*>(quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kTopUp));
    ASSERT_NE(tw, nullptr);
    ASSERT_NE(tw->getSurface(), nullptr);
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("TOPUP_SHOT", "topup-regional", targetWidth(), targetHeight()));
    for (const char* p : {"6091", "6096"}) expectProduct(tw->getSurface(), p);
    hudStack()->closeMenu();
    frame();
    frame();
}

}  // namespace
