// The play-through's chapter: the activity list from HUD button 1 in both
// views, a join the server refuses, the quiz joined from the list (its
// confirmation, a question, an answer, quitting and the summary), and the
// homeland hub from the main menu's entry 5.
#include <gtest/gtest.h>

#include <string>

#include "game/features/activities/ActivityAnswer.h"
#include "game/features/activities/CHuoDong.h"
#include "game/features/activities/CHuoDongLIST.h"
#include "game/features/activities/HomeLand.h"
#include "game/ui/ImageButton.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/SimpleMessageBox.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/MainUI.h"
#include "game/world/Player.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;
using quorvel::ActivityAnswer;
using quorvel::CHuoDong;

bool rowsShown(size_t n) {
    CHuoDong* w = CHuoDong::getCurrent();
    return w != nullptr && w->getEntryList() != nullptr && w->getEntryList()->getRowCount() == n;
}

quorvel::PopUpUI* shownPopUp() {
    quorvel::PopUpNode* node = quorvel::PopUpNode::getInstance();
    return node != nullptr ? node->getShownPopUp() : nullptr;
}

TEST_F(PlayThroughRunTest, TheActivitiesTheQuizAndTheHomeland) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--activities " + std::string(kRoadWorldFlags)));

    // HUD button 1 asks for the list; its answer opens the available view.
    ui::ImageButton* button = quorvel::MainUI::getInstance()->getFunctionButton(1);
    ASSERT_NE(button, nullptr);
    play->tapAt(PlaySession::viewPointOf(button));
    // Shot a fixed time after the list came: the rows' countdowns and the
    // badge's effect start with it, and a late answer would leave them
    // younger (a second on the countdown, a frame of the effect).
    ASSERT_TRUE(play->runUntil([] { return rowsShown(6); }, 240)) << "the six available activities";
    still(30);
    shot("activities-available");

    ASSERT_TRUE(play->tap("quanbu", CHuoDong::getCurrent()));
    ASSERT_TRUE(answered([] { return rowsShown(8); }, 120)) << "all eight activities";
    still(30);
    shot("activities-all");

    // Back in the available view, the boss hunt is refused.
    ASSERT_TRUE(play->tap("keyong", CHuoDong::getCurrent()));
    ASSERT_TRUE(answered([] { return rowsShown(6); }, 120));
    auto selectRow = [this](int index) {
        CHuoDong* w = CHuoDong::getCurrent();
        play->tapAt(PlaySession::viewPointOf(w->getEntryList()->getRow(size_t(index)), 0.3f, 0.3f));
        return play->runUntil([index] { return CHuoDong::getCurrent()->getSelectedIndex() == index; }, 60);
    };
    ASSERT_TRUE(selectRow(3)) << "the boss hunt's row";
    ASSERT_TRUE(play->tap("but1", CHuoDong::getCurrent()));
    ASSERT_TRUE(answered([] { return !CHuoDong::getCurrent()->hasPendingJoin(); }, 120)) << "the refusal";
    still(30);
    shot("activities-refusal");

    // The quiz's row opens the quiz; its set asks to confirm.
    ASSERT_TRUE(selectRow(1)) << "the quiz's row";
    ASSERT_TRUE(play->tap("but1", CHuoDong::getCurrent()));
    ASSERT_TRUE(answered([] { return ActivityAnswer::getInstance(0) != nullptr && shownPopUp() != nullptr; }, 120))
        << "the quiz's confirmation";
    still(30);
    shot("activities-confirm");
    play->tapAt(PlaySession::viewPointOf(shownPopUp()->getOkButton()));
    ASSERT_TRUE(play->runUntil(
        [] { return ActivityAnswer::getInstance(0)->getState() == ActivityAnswer::kAnswering; }, 400))
        << "the first question after the countdown";
    still(10);
    shot("activities-question");

    // The right answer, then quitting: the rest count as missed.
    ActivityAnswer* quiz = ActivityAnswer::getInstance(0);
    auto* block = quiz->getSurface()->findFileNode("a");
    ASSERT_NE(block, nullptr);
    play->tapAt(PlaySession::viewPointOf(block));
    ASSERT_TRUE(play->runUntil([quiz] { return quiz->getQuestionIndex() == 1; }, 60)) << "the answer taken";
    ASSERT_TRUE(play->runUntil([quiz] { return quiz->getState() == ActivityAnswer::kAnswering; }, 300));
    ASSERT_TRUE(play->tap("close", quiz));
    const std::string ok = ui::SimpleMessageBox::shared()->getOkButtonName();
    ASSERT_TRUE(play->runUntil([ok] { return PlaySession::widget(ok) != nullptr; }, 60)) << "the quit question";
    ASSERT_TRUE(play->tap(ok));
    ASSERT_TRUE(answered([] { return ActivityAnswer::getInstance(0) == nullptr && shownPopUp() != nullptr; }, 200))
        << "the summary";
    still(30);
    shot("activities-summary");
    play->tapAt(PlaySession::viewPointOf(shownPopUp()->getOkButton()));
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() == nullptr; }, 60));
    ASSERT_TRUE(play->tap("close", CHuoDong::getCurrent()));
    ASSERT_TRUE(play->runUntil([] { return CHuoDong::getCurrent() == nullptr && hudWindow() == nullptr; }, 60))
        << "the list closed";
    still(30);

    // The homeland hub from the main menu, once the hero has reached its
    // level (the server's level-up).
    ASSERT_TRUE(play->gameServer()->act(
        R"({"do": "success", "type": "0x3502", "body": [{"u8": 30}, {"u32": 1600}, {"u32": 2000}, )"
        R"({"u32": 300}, {"u32": 400}, {"u32": 50}, {"u32": 60}]})"));
    ASSERT_TRUE(answered([] {
        quorvel::Player* own = quorvel::Player::getLocalPlayer();
        return own != nullptr && own->getLevel() == 30;
    }))
        << "the level-up";
    still(30);
    ASSERT_NO_FATAL_FAILURE(openMenuEntry("5"));
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::HomeLand*>(hudWindow()) != nullptr; }, 60))
        << "the homeland hub";
    still(30);
    shot("activities-hub");
    ASSERT_TRUE(play->tap("close", hudWindow()));
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::HomeLand*>(hudWindow()) == nullptr; }, 60));
    if (hudWindow() != nullptr) {
        ASSERT_TRUE(play->tap("close", hudWindow()));
        ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the main menu closed";
    }
    still(30);
}

}  // namespace
