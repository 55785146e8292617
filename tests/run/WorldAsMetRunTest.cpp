// The sample road as a new player meets it, outside the play-through's
// scripted path: the login menu's agreement, the texts a window shows, the
// names and kinds the world gives, the pop-ups on arrival. Each case is
// driven through taps on the drawn controls and read back from the frame or
// from what the player's windows hold (build/tests/run-screens/met-*.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/LoginMenuLayer.h"
#include "game/core/LoginScene.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/run/EnterSampleWorld.h"
#include "tests/run/PlayDriver.h"

namespace {

using quorvel::LoginScene;
using runtest::Picture;
using runtest::PlaySession;

[[maybe_unused]] const bool s_nullAudio = (setenv("ALSOFT_DRIVERS", "null", 0), true);

int lumaAt(const Picture& p, int x, int y) {
    const size_t at = (size_t(y) * size_t(p.width) + size_t(x)) * 4;
    return (p.rgba[at] * 299 + p.rgba[at + 1] * 587 + p.rgba[at + 2] * 114) / 1000;
}

// The darkest and the lightest pixel inside a node's box.
std::pair<int, int> lumaRange(const Picture& p, sg2d::SGNode* node) {
    const sg2d::SGPoint a = PlaySession::viewPointOf(node, 0, 0);
    const sg2d::SGPoint b = PlaySession::viewPointOf(node, 1, 1);
    int lo = 255, hi = 0;
    for (int y = int(std::min(a.y, b.y)) + 1; y < int(std::max(a.y, b.y)) - 1; ++y) {
        for (int x = int(std::min(a.x, b.x)) + 1; x < int(std::max(a.x, b.x)) - 1; ++x) {
            lo = std::min(lo, lumaAt(p, x, y));
            hi = std::max(hi, lumaAt(p, x, y));
        }
    }
    return {lo, hi};
}

quorvel::LoginMenuLayer* loginMenu() {
    LoginScene* scene = LoginScene::getInstance();
    return scene != nullptr ? dynamic_cast<quorvel::LoginMenuLayer*>(scene->getChildByTag(LoginScene::kTagLoginMenu))
                            : nullptr;
}

// The login menu's agreement line reads light on the dark panel; the
// agreement it opens is accepted with its "Confirm", which ticks the menu's
// box and closes it, so "Log in" goes on.
TEST(WorldAsMetRunTest, TheAgreementsConfirmAcceptsItAndTheLineUnderTheMenuIsReadable) {
    PlaySession::Options o;
    o.deterministic = true;
    auto play = std::make_unique<PlaySession>(o);
    ASSERT_TRUE(play->ok()) << play->error();
    ASSERT_TRUE(play->startWorld(0, true));
    ASSERT_TRUE(play->startClient());
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagLoginMenu); }, 8000));
    play->frames(5);
    quorvel::LoginMenuLayer* menu = loginMenu();
    ASSERT_NE(menu, nullptr);
    qv_uiedit::UEComponent* line = PlaySession::widget("kuang8", menu->getSurface());
    ASSERT_NE(line, nullptr);
    const std::pair<int, int> range = lumaRange(play->readFrame(), line);
    EXPECT_GT(range.second - range.first, 120) << "the agreement line stands out from the panel";
    EXPECT_GT(range.second, 180) << "light letters on the dark panel";

    ui::UEPToggleButton* box = menu->getSurface()->findToggleButton("checkbox");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(play->tap("checkbox", menu->getSurface()));
    ASSERT_FALSE(box->isChecked());
    ASSERT_TRUE(play->tap("kuang8", menu->getSurface()));
    play->frames(5);
    ui::UESurfaceNode* agreement = menu->getAgreementSurface();
    ASSERT_NE(agreement, nullptr);
    ASSERT_TRUE(agreement->isVisible());
    ASSERT_TRUE(play->screenshot("met-agreement.png"));
    ASSERT_TRUE(play->tap("button", agreement)) << "the agreement's Confirm";
    play->frames(5);
    EXPECT_FALSE(agreement->isVisible()) << "Confirm closes the agreement";
    EXPECT_TRUE(box->isChecked()) << "Confirm accepts it";
    ASSERT_TRUE(play->tap("button3", menu->getSurface()));
    EXPECT_TRUE(PlaySession::shown(LoginScene::kTagAccountInput)) << "Log in goes on: " << PlaySession::noticeText();
}

}  // namespace
