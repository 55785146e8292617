// The dungeon window on the sample tree against the stand-in world started
// with --dungeons, as `make run` plays it: the HUD's dungeon button opens
// the first tab with its four dungeons; the one that needs more power than
// the hero has opens the low-power prompt; the drop list shows what the
// first one gives; clearing the second at once is refused by the server;
// the legion tab lists the hero's legion's dungeons. Each screen is
// compared with its reference (tests/fixtures/screens/dungeons-*.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/features/dungeons/UndercityGSUI.h"
#include "game/features/dungeons/UndercityItem.h"
#include "game/features/dungeons/UndercityQueryUI.h"
#include "game/features/dungeons/UndercityUI.h"
#include "game/ui/ImageButton.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIBaseList.h"
#include "game/ui/hud/MainUI.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"
#include "tests/run/EnterSampleWorld.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/PlayDriver.h"

namespace {

using quorvel::UndercityUI;
using runtest::PlaySession;
using runtest::ScreenBook;

using runtest::dungeonWindow;
using runtest::hudWindow;
using runtest::settledPopUp;

std::string notice() {
    quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
    return top != nullptr && top->getMessageLine() != nullptr ? top->getMessageLine()->getPlainText() : "";
}

class DungeonsRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlaySession::Options o;
        o.deterministic = true;
        play = std::make_unique<PlaySession>(o);
        ASSERT_NO_FATAL_FAILURE(runtest::enterSampleWorld(*play, "--dungeons"));
        ASSERT_TRUE(play->runUntil([] {
            quorvel::GameScene* s = quorvel::GameScene::getInstance();
            return s != nullptr && s->getGameWorld() != nullptr && s->getGameWorld()->getUser() != nullptr &&
                   quorvel::MainUI::getInstance() != nullptr;
        }, 1200)) << PlaySession::noticeText();
        still(60);
    }
    void still(int n = 30) {
        play->settle();
        play->frames(n);
        play->settle();
    }
    void shot(const std::string& step) {
        const runtest::ScreenCheck check = book.check(step, play->readFrame());
        EXPECT_TRUE(check.passed) << check.why;
    }
    // A row of the list tapped where the player taps it.
    void tapRow(UndercityUI* w, int index) {
        auto* row = dynamic_cast<quorvel::UndercityItem*>(w->getList()->getItemAt(index));
        ASSERT_NE(row, nullptr) << index;
        play->tapAt(PlaySession::viewPointOf(row->getRowNode()));
        ASSERT_TRUE(play->runUntil([w, index] { return w->getList()->getSelectedIndex() == index; }, 60)) << index;
        play->settle();
    }

    ScreenBook book;
    std::unique_ptr<PlaySession> play;
};

TEST_F(DungeonsRunTest, TheHudButtonOpensTheDungeonsAndTheirActions) {
    quorvel::MainUI* hud = quorvel::MainUI::getInstance();
    ui::ImageButton* button = hud->getFunctionButton(quorvel::MainUI::kDungeon);
    ASSERT_NE(button, nullptr);
    play->tapAt(PlaySession::viewPointOf(button));
    ASSERT_TRUE(play->runUntil([] {
        UndercityUI* w = dungeonWindow();
        return w != nullptr && w->getList() != nullptr && w->getList()->getItemCount() == 4 &&
               w->getEnergyInfo() != nullptr;
    }, 600)) << "the first tab's four dungeons";
    UndercityUI* w = dungeonWindow();
    EXPECT_EQ(w->getCurrentTab(), 0);
    EXPECT_EQ(w->getList()->getSelectedIndex(), 1) << "the marked Bandit Fort";
    still();
    shot("dungeons-tab0");

    // Old Crypt needs more power than the hero has.
    ASSERT_NO_FATAL_FAILURE(tapRow(w, 2));
    ASSERT_TRUE(play->tap("button1", w));
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::UndercityGSUI*>(hudWindow()) != nullptr; }, 120))
        << "the low-power prompt";
    auto* prompt = dynamic_cast<quorvel::UndercityGSUI*>(hudWindow());
    std::string message = prompt->getMessage()->getPlainText();
    for (size_t at = message.find("\xC2\xA0"); at != std::string::npos; at = message.find("\xC2\xA0", at)) {
        message.replace(at, 2, " ");
    }
    EXPECT_EQ(message, "Old Crypt needs a combat power of 6800.");
    still();
    shot("dungeons-low-power");
    ASSERT_TRUE(play->tap("b1", prompt));
    ASSERT_TRUE(play->runUntil([w] { return hudWindow() == w; }, 120));

    // What Moss Cave gives.
    ASSERT_NO_FATAL_FAILURE(tapRow(w, 0));
    ASSERT_TRUE(play->tap("diaoluo", w));
    ASSERT_TRUE(play->runUntil([] {
        auto* drops = dynamic_cast<quorvel::UndercityQueryUI*>(hudWindow());
        return drops != nullptr;
    }, 300)) << "the drop list";
    auto* drops = dynamic_cast<quorvel::UndercityQueryUI*>(hudWindow());
    EXPECT_EQ(drops->getQuery()->drops.size(), 5u);
    still();
    shot("dungeons-drops");
    ASSERT_TRUE(play->tap("close", drops));
    ASSERT_TRUE(play->runUntil([w] { return hudWindow() == w; }, 120));

    // Bandit Fort cannot be cleared at once: the server says why.
    ASSERT_NO_FATAL_FAILURE(tapRow(w, 1));
    ASSERT_TRUE(play->tap("button", w));
    ASSERT_TRUE(play->runUntil([] { return settledPopUp() != nullptr; }, 120)) << "the quick clear question";
    ASSERT_TRUE(play->tap("but1", settledPopUp()));
    ASSERT_TRUE(play->runUntil([] { return notice() == "This dungeon cannot be cleared at once."; }, 300))
        << "the refusal";
    play->frames(20);
    shot("dungeons-refusal");

    // The hero's legion's dungeons.
    play->runUntil([] { return notice().empty(); }, 600);
    ASSERT_TRUE(play->tap("jtfb", w));
    ASSERT_TRUE(play->runUntil([w] { return w->getCurrentTab() == UndercityUI::kLegionTab && w->getList() != nullptr; },
                               300))
        << "the legion tab";
    EXPECT_EQ(w->getList()->getItemCount(), 2);
    still();
    shot("dungeons-legion");

    ASSERT_TRUE(play->tap("close", w));
    ASSERT_TRUE(play->runUntil([] { return dungeonWindow() == nullptr; }, 120)) << "the window closed";
}

}  // namespace
