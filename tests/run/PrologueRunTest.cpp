// The prologue on the sample tree, as a player starts it: the login menu's
// tutorial button loads the sample map in single mode; the opening plays
// with its black bands and dialogue box, taps carry it through the wheel
// lesson and the walk to the crossroads up to the first fight. Drawn
// headless (build/tests/run-screens/prologue-*).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "game/core/LoginScene.h"
#include "game/world/GameScene.h"
#include "game/world/single/SingleCartoon.h"
#include "game/world/single/SingleController.h"
#include "tests/run/PlayDriver.h"

namespace {

using runtest::PlaySession;

[[maybe_unused]] const bool s_nullAudio = (setenv("ALSOFT_DRIVERS", "null", 0), true);

quorvel::SingleController* prologue() {
    quorvel::GameScene* scene = quorvel::GameScene::getInstance();
    return scene != nullptr ? scene->getSingleController() : nullptr;
}

int stepType() {
    quorvel::SingleController* c = prologue();
    quorvel::SingleCartoon* s = c != nullptr ? c->getCurrentScreen() : nullptr;
    return s != nullptr ? int(s->getType()) : -1;
}

// The share of a picture's row that is black.
double blackShare(const runtest::Picture& p, int y) {
    int black = 0;
    for (int x = 0; x < p.width; ++x) {
        const uint8_t* px = &p.rgba[size_t(4 * (y * p.width + x))];
        if (px[0] < 16 && px[1] < 16 && px[2] < 16) ++black;
    }
    return double(black) / double(p.width);
}

TEST(PrologueRunTest, TheTutorialButtonPlaysTheOpeningUpToTheFirstFight) {
    PlaySession::Options o;
    o.deterministic = true;
    auto play = std::make_unique<PlaySession>(o);
    ASSERT_TRUE(play->ok()) << play->error();
    ASSERT_TRUE(play->startWorld(1, true, "--prologue"));
    ASSERT_TRUE(play->startClient());
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(quorvel::LoginScene::kTagLoginMenu); }, 8000));
    ASSERT_TRUE(play->tap("button4"));
    ASSERT_TRUE(play->runUntil([] { return stepType() == quorvel::kStepDialog; }, 3000)) << "the opening dialogue";
    play->frames(30);
    ASSERT_TRUE(play->screenshot("prologue-dialogue"));
    const runtest::Picture opening = play->readFrame();
    EXPECT_GT(blackShare(opening, 20), 0.95) << "the upper band";
    EXPECT_GT(blackShare(opening, opening.height - 20), 0.95) << "the lower band";
    EXPECT_LT(blackShare(opening, opening.height / 3), 0.5) << "the map between them";

    // Every waiting step ends on a tap: the dialogue lines, the wheel
    // lesson, and the walking goal (the tap walks the player there).
    for (int i = 0; i < 600 && stepType() != quorvel::kStepAttackMonster; ++i) {
        play->frames(5);
        quorvel::SingleController* c = prologue();
        ASSERT_NE(c, nullptr) << "the prologue ended early";
        if (c->isWaiting()) play->tapAt(sg2d::SGPoint(float(play->width()) * 0.75f, float(play->height()) / 2));
    }
    ASSERT_EQ(stepType(), quorvel::kStepAttackMonster) << "the first fight, step " << prologue()->getStepIndex();
    ASSERT_TRUE(play->screenshot("prologue-fight"));
}

}  // namespace
