// The play-through's chapter: the login menu's tutorial button opens the
// prologue with its first lines; played to its end as a player plays it,
// it leads back to the login menu. It plays offline: the world hears
// nothing of it.
#include <gtest/gtest.h>

#include "game/core/LoginScene.h"
#include "game/world/single/SingleController.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/PlayPrologue.h"

namespace {

using namespace runtest;
using quorvel::LoginScene;

TEST_F(PlayThroughRunTest, ThePrologueFromTheLoginMenuAndBack) {
    ASSERT_NO_FATAL_FAILURE(startSession(options()));
    ASSERT_TRUE(play->startWorld(1, true));
    ASSERT_TRUE(play->startClient());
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
