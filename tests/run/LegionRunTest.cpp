// The legion on the sample tree against the stand-in world started with
// --legion, as `make run` plays it: the main menu's legion entry without a
// legion offers the legion list, Dawnwatch's invitation arrives with its
// countdown and is accepted, and the entry then opens the legion window on
// its information page. Each step's screen is compared with its reference
// (tests/fixtures/screens/legion-*.png, the world around the legion's own
// nodes masked; QV_SCREENS_UPDATE=1 writes them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/UserData.h"
#include "game/features/legion/LegionGetInfo.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/GameScene.h"
#include "tests/run/EnterSampleWorld.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/PlayDriver.h"

namespace {

using runtest::PlaySession;
constexpr int kMargin = 10;
using runtest::ScreenBook;
using runtest::ScreenCheck;

using runtest::hudWindow;
using runtest::shownPopUp;

std::string popUpText() {
    quorvel::PopUpUI* p = shownPopUp();
    return p != nullptr && p->getMessageText() != nullptr ? p->getMessageText()->getPlainText() : std::string();
}

class LegionRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlaySession::Options o;
        o.deterministic = true;
        play = std::make_unique<PlaySession>(o);
        ASSERT_NO_FATAL_FAILURE(runtest::enterSampleWorld(*play, "--legion"));
        ASSERT_TRUE(play->runUntil([] { return quorvel::GameScene::currentWindows() != nullptr; }, 1200))
            << PlaySession::noticeText();
        still(30);
    }
    void still(int n = 30) {
        play->settle();
        play->frames(n);
        play->settle();
    }
    // The screen of a step with everything outside the legion's own nodes
    // grey: the world's animations run on while the test waits for the
    // world's pushed invitation in real time, so their phase differs from
    // run to run. The countdown line is masked too.
    void shot(const std::string& step, const std::vector<sg2d::SGNode*>& inside,
              const std::vector<sg2d::SGNode*>& masked = {}) {
        runtest::Picture screen = play->readFrame();
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (sg2d::SGNode* n : inside) {
            if (n == nullptr) continue;
            for (float f : {0.0f, 1.0f}) {
                const sg2d::SGPoint p = PlaySession::viewPointOf(n, f, f);
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
            }
        }
        const int l = int(x0) - kMargin, t = int(y0) - kMargin, r = int(x1) + kMargin, b = int(y1) + kMargin;
        screen.mask(0, 0, screen.width, t);
        screen.mask(0, b, screen.width, screen.height - b);
        screen.mask(0, t, l, b - t);
        screen.mask(r, t, screen.width - r, b - t);
        for (sg2d::SGNode* n : masked) {
            if (n == nullptr) continue;
            const sg2d::SGPoint a = PlaySession::viewPointOf(n, 0, 0), c = PlaySession::viewPointOf(n, 1, 1);
            screen.mask(int(std::min(a.x, c.x)) - 4, int(std::min(a.y, c.y)) - 4, int(std::fabs(c.x - a.x)) + 8,
                        int(std::fabs(c.y - a.y)) + 8);
        }
        const ScreenCheck check = book.check(step, screen);
        EXPECT_TRUE(check.passed) << check.why;
    }
    static std::vector<sg2d::SGNode*> popUpParts() {
        quorvel::PopUpUI* p = shownPopUp();
        if (p == nullptr) return {};
        return {p->getMessageText(), p->getSurface()->findComponent("but1"), p->getSurface()->findComponent("but2")};
    }
    // The main menu from the hero panel, then its legion entry.
    void tapLegionEntry() {
        ASSERT_TRUE(play->tap("nk2"));
        ASSERT_TRUE(play->runUntil([] { return PlaySession::widget("9") != nullptr; }, 120)) << "the main menu";
        still(30);
        ASSERT_TRUE(play->tap("9"));
    }
    // The pop-up's own button of that name.
    void tapPopUp(const std::string& name) {
        quorvel::PopUpUI* p = shownPopUp();
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(play->tap(name, p));
    }

    ScreenBook book;
    std::unique_ptr<PlaySession> play;
};

TEST_F(LegionRunTest, WithoutALegionTheInvitationLeadsToTheLegionWindow) {
    // legion-none: the entry asks, the world answers "no legion".
    ASSERT_NO_FATAL_FAILURE(tapLegionEntry());
    ASSERT_TRUE(play->runUntil([] { return popUpText() == "You are not in a legion yet."; }, 300))
        << "the no-legion pop-up: " << popUpText();
    still(20);
    shot("legion-none", popUpParts());
    ASSERT_NO_FATAL_FAILURE(tapPopUp("but2"));
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() == nullptr; }, 60));
    ASSERT_TRUE(play->tap("close", hudWindow()));
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the main menu closed";

    // legion-invitation: pushed fifteen seconds after arrival, with its countdown.
    ASSERT_TRUE(play->runForSeconds([] { return popUpText().find("Dawnwatch invites") == 0; }, 40.0))
        << "the invitation: " << popUpText();
    still(20);
    shot("legion-invitation", popUpParts(), {shownPopUp()->getCountdownText()});
    ASSERT_NO_FATAL_FAILURE(tapPopUp("but1"));
    ASSERT_TRUE(play->runUntil([] {
        return quorvel::g_userData != nullptr && quorvel::g_userData->legion().legionName == "Dawnwatch";
    }, 600)) << "the membership";
    EXPECT_EQ(quorvel::g_userData->legion().legionPosition, 1);

    // legion-info: the entry now opens the window on its information page.
    ASSERT_NO_FATAL_FAILURE(tapLegionEntry());
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::LegionGetInfo*>(hudWindow()) != nullptr; }, 300))
        << "the legion window";
    auto* window = dynamic_cast<quorvel::LegionGetInfo*>(hudWindow());
    EXPECT_EQ(window->labelText("1"), "Dawnwatch");
    EXPECT_EQ(window->labelText("2"), "Vice commander");
    still(30);
    shot("legion-info", {window->getSurface()->findComponent("close"), window->getSurface()->findComponent("jtsdan"),
                         window->getSurface()->findComponent("nrk")});
    ASSERT_TRUE(play->tap("close", window));
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::LegionGetInfo*>(hudWindow()) == nullptr; }, 60));
    // The legion state was asked on entering the game and again after the update.
    EXPECT_TRUE(play->waitForPacket(0x38FC, 2, 60));
    EXPECT_TRUE(play->waitForPacket(0x384C, 1, 60));
}

// Back pressed over Dawnwatch's invitation asks whether to leave the game:
// that question is drawn whole at the window's centre, its "back" closes it,
// and the invitation under it then takes its own taps and is answered.
TEST_F(LegionRunTest, TheLeaveQuestionOverTheInvitationIsCentredAndBothAnswer) {
    ASSERT_TRUE(play->runForSeconds([] { return popUpText().find("Dawnwatch invites") == 0; }, 40.0))
        << "the invitation: " << popUpText();
    still(20);
    play->back();
    auto question = [] {
        quorvel::GameScene* scene = quorvel::GameScene::getInstance();
        sg2d::SGLayer* layer = scene != nullptr ? scene->getExitLayer() : nullptr;
        return layer != nullptr ? dynamic_cast<quorvel::PopUpUI*>(layer->getChildByTag(quorvel::GameScene::kExitDialogTag))
                                : nullptr;
    };
    ASSERT_TRUE(play->runUntil([&] { return question() != nullptr; }, 120)) << "the leave question";
    still(10);
    quorvel::PopUpUI* asked = question();
    ASSERT_NE(asked->getMessageText(), nullptr);
    EXPECT_EQ(asked->getMessageText()->getPlainText(), "Do you really want to leave the game?");
    const float w = float(play->width()), h = float(play->height());
    for (ui::UEPButton* button : {asked->getOkButton(), asked->getCancelButton()}) {
        ASSERT_NE(button, nullptr);
        for (float f : {0.0f, 1.0f}) {
            const sg2d::SGPoint p = PlaySession::viewPointOf(button, f, f);
            EXPECT_TRUE(p.x >= 0 && p.x <= w && p.y >= 0 && p.y <= h)
                << button->getName() << " corner at " << p.x << "," << p.y << " outside the window";
        }
    }
    const sg2d::SGPoint ok = PlaySession::viewPointOf(asked->getOkButton());
    const sg2d::SGPoint back = PlaySession::viewPointOf(asked->getCancelButton());
    EXPECT_NEAR((ok.x + back.x) / 2, w / 2, 4) << "the question's buttons centred";
    play->tapAt(back);
    ASSERT_TRUE(play->runUntil([&] { return question() == nullptr; }, 120)) << "the leave question closed";
    still(20);
    ASSERT_NO_FATAL_FAILURE(tapPopUp("but2"));
    EXPECT_TRUE(play->waitForPacket(0x384C, 1, 120)) << "the invitation answered";
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() == nullptr; }, 120)) << "the invitation closed";
}

}  // namespace
