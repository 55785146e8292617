// The play-through's chapter: the account service's notices first (the
// board with the announcement, its close offering the update, "later"
// going on to the login menu); then the login menu's tutorial button opens
// the prologue with its first lines; played to its end as a player plays
// it, it leads back to the login menu. The prologue plays offline: the
// world hears nothing of it.
#include <gtest/gtest.h>

#include <string>

#include "game/core/LoginScene.h"
#include "game/features/update/NoticeBoard.h"
#include "game/features/update/UpdateScene.h"
#include "game/ui/SimpleMessageBox.h"
#include "game/ui/TextShow.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/single/SingleController.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/PlayPrologue.h"

namespace {

using namespace runtest;
using quorvel::LoginScene;
using quorvel::UpdateScene;

quorvel::NoticeBoard* board() {
    UpdateScene* scene = UpdateScene::getInstance();
    return scene != nullptr ? scene->getNoticeBoard() : nullptr;
}

ui::UESurfaceNode* updateOffer() {
    UpdateScene* scene = UpdateScene::getInstance();
    return scene != nullptr ? scene->getBox(UpdateScene::kBoxOptionalUpdate) : nullptr;
}

TEST_F(PlayThroughRunTest, ThePrologueFromTheLoginMenuAndBack) {
    ASSERT_NO_FATAL_FAILURE(startSession(options()));
    ASSERT_TRUE(play->startWorld(0, true, "--notices"));
    ASSERT_TRUE(play->startClient());

    // The version check's notices: the board with the sample announcement,
    // the update offered only once it is closed.
    stepName("00-notice-board");
    ASSERT_TRUE(play->waitUntil([] { return board() != nullptr && board()->getTextShow() != nullptr; }, 3000))
        << "the notice board: " << PlaySession::noticeText();
    still();
    EXPECT_EQ(board()->getTextShow()->getPlainText(),
              "Welcome to the sample world! The meadow's Wisp carries a soul for the taking.");
    EXPECT_EQ(updateOffer(), nullptr) << "no offer over the board";
    shot("00-notice-board");
    ASSERT_TRUE(play->tap("close", board()->getSurface()));
    ASSERT_TRUE(play->waitUntil([] { return updateOffer() != nullptr; }, 600)) << "the update offered";
    still();
    shot("00a-update-offer");
    ASSERT_TRUE(play->tap(ui::SimpleMessageBox::shared()->getCancelButtonName(), updateOffer())) << "later";
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagLoginMenu); }, 8000))
        << "the login menu: " << PlaySession::noticeText();
    still();

    ASSERT_TRUE(play->tap("button4"));
    ASSERT_TRUE(play->runUntil([] { return prologueStepType() == quorvel::kStepDialog; }, 3000))
        << "the prologue's first lines";
    still();
    shot("02a-prologue");
    ASSERT_TRUE(playPrologueUntil(*play, [] { return prologueController() == nullptr; }, 6000))
        << "the prologue to its end, step " << prologueController()->getStepIndex();
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(LoginScene::kTagLoginMenu); }, 600))
        << "back on the login menu";
}

}  // namespace
