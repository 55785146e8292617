// The HUD's two auto-fight buttons follow the fight the server starts and
// stops, and the stop button tells the server.
#include <gtest/gtest.h>

#include "game/core/UserData.h"
#include "game/features/Features.h"
#include "game/ui/hud/MainUI.h"
#include "tests/game/ui/hud/HudTestSupport.h"

namespace {

class AutoFightHudTest : public hudtest::HudTest {
protected:
    void TearDown() override {
        quorvel::g_userData->stopOnHook(0);
        hudtest::HudTest::TearDown();
    }
    static bool shownButton(quorvel::MainUI* hud, int i) {
        ui::ImageButton* b = hud->getFunctionButton(i);
        return b != nullptr && b->isVisible();
    }
};

TEST_F(AutoFightHudTest, OnHookButtonFourShowsAndThreeHidesAndFourStopsTheFight) {
    // The HUD query and the fight's messages, as the game registers them.
    quorvel::registerAutoFightFeature();
    quorvel::MainUI* hud = openHud();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(shownButton(hud, 3));
    EXPECT_FALSE(shownButton(hud, 4));
    EXPECT_TRUE(world()->dispatchMessage(nettest::reply(0x590f, nettest::Body()).get()));
    EXPECT_FALSE(shownButton(hud, 3));
    EXPECT_TRUE(shownButton(hud, 4));
    hud->setHudVisible(false);
    hud->setHudVisible(true);
    EXPECT_FALSE(shownButton(hud, 3));
    EXPECT_TRUE(shownButton(hud, 4));
    forget();
    press(hud, 4);
    EXPECT_EQ(sentTypes(1), std::vector<uint16_t>{0x5910});
    EXPECT_FALSE(quorvel::g_userData->isOnHook());
    EXPECT_TRUE(shownButton(hud, 3));
    EXPECT_FALSE(shownButton(hud, 4));
}

}  // namespace
