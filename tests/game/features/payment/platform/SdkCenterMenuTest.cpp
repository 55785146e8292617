// The platform centre menu: its buttons by channel, a layout without
// "bt6", the user centre behind "bt1", both ways of closing, the settings
// window opening it by name and the role selection scene showing it as its
// own child.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/SGArray.h"
#include "game/core/RoleSelectScene.h"
#include "game/core/SdkChannel.h"
#include "game/features/payment/SdkCenterMenu.h"
#include "game/features/payment/platform/ScriptedPlatformSdk.h"
#include "game/features/payment/platform/UCSdkBridge.h"
#include "game/ui/UEEditDecode.h"
#include "game/ui/UEPButton.h"
#include "tests/game/features/settings/SettingsTestSupport.h"

namespace {

using quorvel::SdkCenterMenu;

// Opens the centre menu in three ways, by create(), by its opener name on the HUD stack and
// through the role selection scene, and checks what shows and how it closes. The channel has to be
// set before the menu is made. The scripted platform stands behind the bridge and counts the user
// centre openings, so the bridge is released around each test, as the platform is a member of the
// fixture.
class SdkCenterMenuTest : public settingstest::SettingsTest {
protected:
    void SetUp() override {
        settingstest::SettingsTest::SetUp();
        // The test's own layout, not one parsed before from another pack.
        (void)ui::UEEditDecode::shared()->clearDocumentCache();
        quorvel::UCSdkBridge::releaseInstance();
        quorvel::UCSdkBridge::setPlatform(&platform);
    }
    void TearDown() override {
        quorvel::UCSdkBridge::releaseInstance();
        quorvel::UCSdkBridge::setPlatform(nullptr);
        settingstest::SettingsTest::TearDown();
    }
    // Button numbers start at 1 and come out in rising order, so the result compares directly with
    // a list such as {1, 2, 3, 4}. A button missing from the layout is skipped just like a hidden
    // one.
    static std::vector<int> visible(SdkCenterMenu* menu) {
        std::vector<int> out;
        for (int n = 1; n <= SdkCenterMenu::kButtonCount; ++n) {
            ui::UEPButton* b = menu->getButton(n);
            if (b != nullptr && b->isVisible()) out.push_back(n);
        }
        return out;
    }
    quorvel::ScriptedPlatformSdk platform;
};

TEST_F(SdkCenterMenuTest, TheChannelDecidesWhichPagesShow) {
    struct Case {
        const char* what;
        int32_t app;
        int16_t channel;
        std::vector<int> shown;
    };
    // The app id is 7 in each case, so the channel alone makes the difference. The last case shows
    // no page button at all and still gets a menu.
    for (const Case& c : {Case{"platform bridge", 7, 503, {1}}, Case{"channel 91", 7, 499, {1, 2, 3, 4}},
                          Case{"group C", 7, 11, {1}}, Case{"no centre", 7, 5, {}}}) {
        SCOPED_TRACE(c.what);
        setChannel(c.app, c.channel);
        SdkCenterMenu* menu = SdkCenterMenu::create(0);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(visible(menu), c.shown);
        EXPECT_EQ(menu->getButton(6), nullptr) << "the layout has no bt6, and the menu still opens";
        qv_uiedit::UEComponent* close = menu->getSurface()->findComponent("close");
        ASSERT_NE(close, nullptr);
        EXPECT_TRUE(close->isVisible()) << "the frame and its close stay";
    }
}

TEST_F(SdkCenterMenuTest, TheUserCentreOpensAndTheMenuStays) {
    setChannel(7, 503);
    ASSERT_NE(openGame(), nullptr);
    quorvel::SdkChannel::initSdk(503);
    auto* menu = dynamic_cast<SdkCenterMenu*>(quorvel::MenuOpeners::open(hudStack(), quorvel::SdkChannel::kCenterMenuOpener));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getOutsideFlag(), 0);
    // The handler goes by the name, so null can stand for the component.
    menu->onComponentClicked("bt1", nullptr);
    EXPECT_EQ(platform.getUserCenterCount(), 1);
    for (const char* other : {"bt2", "bt3", "bt4", "bt5", "bt6", "title"}) menu->onComponentClicked(other, nullptr);
    frame();
    EXPECT_EQ(hudStack()->getCurrentMenu(), menu) << "it stays after a page opened";
    menu->onComponentClicked("close", nullptr);
    frame();
    frame();
    // The pointer is compared and not followed, as the closed menu may already be gone.
    EXPECT_NE(hudStack()->getCurrentMenu(), menu);
}

TEST_F(SdkCenterMenuTest, TheRoleSelectionShowsItAsItsOwnChildWhichLeavesOnClose) {
    setChannel(7, 503);
    quorvel::RoleSelectScene* scene = quorvel::RoleSelectScene::create({});
    ASSERT_NE(scene, nullptr);
    layer->addChild(scene);
    scene->onComponentClicked("sdk", nullptr);
    SdkCenterMenu* menu = nullptr;
    for (unsigned i = 0; i < scene->getChildren()->count(); ++i) {
        if (auto* m = dynamic_cast<SdkCenterMenu*>(scene->getChildren()->objectAtIndex(i))) menu = m;
    }
    ASSERT_NE(menu, nullptr) << "the scene hook made it";
    // The flag is 1 when the scene holds the menu as its child and 0 when it was opened on the HUD
    // stack.
    EXPECT_EQ(menu->getOutsideFlag(), 1);
    menu->onComponentClicked("close", nullptr);
    // Removing it inside the handler could destroy the menu while its own method is still running.
    EXPECT_EQ(menu->getParent(), scene) << "it leaves on the next frame, not inside its own tap";
    frame();
    frame();
    // The children are searched afresh because the old pointer must not be used once the menu has
    // left.
    for (unsigned i = 0; i < scene->getChildren()->count(); ++i) {
        EXPECT_EQ(dynamic_cast<SdkCenterMenu*>(scene->getChildren()->objectAtIndex(i)), nullptr);
    }
    scene->removeFromParentAndCleanup(true);
}

}  // namespace
