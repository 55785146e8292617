// The sample pack's special-map layouts as a player sees them, drawn
// headless on the 800 x 480 screen and read back: the snowball button (its
// white top over the attack button's red face, stand-in pictures), the snow
// panel's green and red score lines, and the trial panel's gold shop
// button.
// MAPEVENTS_SHOT=<folder> writes the screens.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "game/core/UserData.h"
#include "game/features/dungeons/EndlessTrialInfoUI.h"
#include "game/features/pvp/SBRightPad.h"
#include "game/features/pvp/SBSkillButton.h"
#include "game/features/pvp/SnowBattleInfoUI.h"
#include "game/net/SnowBattleMessages.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/hud/MainUI.h"
#include "tests/game/features/items/ItemsTestSupport.h"
#include "tests/game/features/pvp/PvpTestSupport.h"
#include "tests/game/ui/hud/HudControlsTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using pvptest::childOf;
using quorvel::SnowBattleInfoUI;

// The four tests use wide ranges, so a pixel that is a little off through scaling or blending
// still counts. The ranges don't overlap: red needs green below 90 where gold needs it above 130,
// and gold's blue stays below 100 where white's is above 200.
bool white(const sg2dtest::RGBA& p) { return p.r > 200 && p.g > 200 && p.b > 200; }
bool red(const sg2dtest::RGBA& p) { return p.r > 150 && p.g < 90 && p.b < 80; }
bool green(const sg2dtest::RGBA& p) { return p.g > 180 && p.r < 90 && p.b < 90; }
bool gold(const sg2dtest::RGBA& p) { return p.r > 180 && p.g > 130 && p.b < 100; }

constexpr const char* kTop = "ui_edit/res/big_picture/bui/sbbtop.png";
constexpr const char* kCover = "ui_edit/res/big_picture/bui/sbbcd.png";
constexpr const char* kPressed = "ui_edit/res/big_picture/bui/sbbclick.png";

class MapEventsDrawTest : public itemstest::ItemsTest {
protected:
    int targetWidth() const override { return 800; }
    int targetHeight() const override { return 480; }
    void SetUp() override {
        itemstest::ItemsTest::SetUp();
        // mount gives 1 on success. Without the sample pack there would be no layouts to draw, so
        // set-up stops here.
        ASSERT_EQ(qv::FileSystemReader::getInstance()->mount(::qvtest::places::at(QV_SOURCE_DIR, "/res/quorvel.pak")), 1);
        // The pictures come with the downloaded packs: solid stand-ins here,
        // the snowball's top a white square over the red face.
        qvtest::QVTestRoots& r = *layouts.roots;
        // This has to succeed before the three snowball pictures are added to the same folders: it
        // supplies the attack button's face, which the red counts below rely on.
        ASSERT_TRUE(hudtest::writeControlPictures(r));
        // The last number is the opacity. The cover is fully transparent, so it hides nothing of
        // the button at rest, and the top is solid at 250 in each colour, which passes the white
        // test's limit of 200.
        for (const auto& [path, bytes] : {std::pair<const char*, std::string>{kTop, itemstest::solid(30, 30, 250, 250, 250)},
                                          {kCover, itemstest::solid(80, 80, 0, 0, 0, 0)},
                                          {kPressed, itemstest::solid(80, 80, 255, 255, 255, 90)}}) {
            ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(r.res(path), bytes)) << path;
        }
        quorvel::UITextLookup::set(nullptr);
        // The scores are static and outlive a panel, so they are reset both before and after each
        // test. Otherwise the 3 and 7 of one test could show up in the next.
        SnowBattleInfoUI::resetScores();
    }
    void TearDown() override {
        SnowBattleInfoUI::resetScores();
        quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 0;
        itemstest::ItemsTest::TearDown();
    }
    // The kind has to be in the user data before enter(), since the pad and the panel that the
    // tests look for depend on it. The thirty frames afterwards give the screen time to be built
    // and drawn. TearDown sets the kind back to 0 because g_userData is global.
    bool enterMap(uint8_t kind) {
        quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = kind;
        if (!enter()) return false;
        for (int i = 0; i < 30; ++i) frame();
        return true;
    }
};

TEST_F(MapEventsDrawTest, TheSnowballAndTheScoreLinesDrawFromTheSamplePack) {
    ASSERT_TRUE(enterMap(quorvel::hud::kSnowBattleKind));
    // The cast is a check in itself: on any other map kind the right pad need not be an
    // SBRightPad, and the result would be null.
    auto* pad = dynamic_cast<quorvel::SBRightPad*>(quorvel::MainUI::getInstance()->getRightPad());
    ASSERT_NE(pad, nullptr);
    quorvel::SBSkillButton* ball = pad->getSnowball();
    ASSERT_NE(ball, nullptr) << "the pack holds the snowball's pictures";
    SnowBattleInfoUI* panel = childOf<SnowBattleInfoUI>(game->getGameMenu());
    ASSERT_NE(panel, nullptr) << "the pack holds the panel's layout";
    deliver(quorvel::msg::snow::kScores, itemstest::Body().u32(3).u32(7));
    for (int i = 0; i < 10; ++i) frame();
    // The screen is written before the pixels are counted, so a failed count still leaves a
    // picture to look at when the variable is set.
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("MAPEVENTS_SHOT", "snow-pad", targetWidth(), targetHeight()));

    const sg2dtest::Box b = sg2dtest::boxOf(ball);
    EXPECT_GT(b.w, 40) << "the 80-wide face";
    // The white top is 30 by 30, which is 900 pixels, so 800 allows for some loss at its edges. An
    // 80 by 80 face has 6400 pixels, and 5500 are left around the top; the 3000 asked for below
    // leaves room for a face that does not fill its box.
    EXPECT_GT(sg2dtest::countPixels(b, &white), 800) << "the white top in the middle";
    EXPECT_GT(sg2dtest::countPixels(b, &red), 3000) << "the attack button's red face around it";
    // An 8 by 8 square about the centre. In an 80-wide box it covers 36 to 44, well inside a
    // centred 30-wide top (25 to 55), so all 64 pixels must be white. A top drawn off centre or
    // under the face fails here even if the counts above pass.
    const sg2dtest::Box middle{b.x + b.w / 2 - 4, b.y + b.h / 2 - 4, 8, 8};
    EXPECT_EQ(sg2dtest::countPixels(middle, &white), 64) << "the ball covers the middle";

    // Letters are thin and their edges blend with the background, so twenty clearly coloured
    // pixels are enough to show that the line is drawn in its colour.
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(panel->getSurface()->findLabel("text0")), &green), 20);
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(panel->getSurface()->findLabel("text1")), &red), 20);
}

TEST_F(MapEventsDrawTest, TheTrialPanelsShopButtonDrawsFromTheSamplePack) {
    // With scene kind 13 the trial panel is the one expected on the screen.
    ASSERT_TRUE(enterMap(13));
    quorvel::EndlessTrialInfoUI* panel = quorvel::EndlessTrialInfoUI::getInstance();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getShopButton(), nullptr);
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("MAPEVENTS_SHOT", "trial-panel", targetWidth(), targetHeight()));
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(panel->getShopButton()), &gold), 500) << "the gold shop button";
    // The test itself delivers no trial message, so this is the text the panel shows at its start.
    EXPECT_EQ(panel->getSurface()->findLabel("4")->getText(), "100%");
}

}  // namespace
