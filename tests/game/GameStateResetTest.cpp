// What the game keeps for the process is gone for the next test of the same
// process: two tests, each finding none of it and then making all of it.
// Whichever runs second finds the first one's gone (in one process, in
// either order; alone, each trivially).
#include <gtest/gtest.h>

#include "game/core/GameSetData.h"
#include "game/core/MyResourceManager.h"
#include "game/core/QuizRecord.h"
#include "game/core/SoundController.h"
#include "game/net/HttpServiceController.h"
#include "support/qv/QVTestRoots.h"

namespace {

void findNoneThenMakeAll() {
    EXPECT_EQ(quorvel::GameSetData::peekInstance(), nullptr) << "settings read by an earlier test";
    EXPECT_EQ(MyResourceManager::getInstance(0), nullptr) << "a resource manager of an earlier test";
    EXPECT_EQ(quorvel::HttpServiceController::peekInstance(), nullptr) << "an account service of an earlier test";
    EXPECT_EQ(quorvel::QuizRecord::current().rightCount, 0);
    EXPECT_EQ(quorvel::QuizRecord::current().experienceTotal, 0u);

    qvtest::QVTestRoots roots;
    ASSERT_NE(quorvel::GameSetData::getInstance(), nullptr);
    // The settings' sound control is not among what the reset takes.
    quorvel::SoundController::destroyInstance();
    ASSERT_NE(MyResourceManager::getInstance(1), nullptr);
    ASSERT_NE(quorvel::HttpServiceController::getInstance(), nullptr);
    quorvel::QuizRecord::current().rightCount = 3;
    quorvel::QuizRecord::current().experienceTotal = 70;
}

TEST(GameStateReset, AFirstTestsStateIsGoneForTheNext) { findNoneThenMakeAll(); }

TEST(GameStateReset, ASecondTestsStateIsGoneForTheNext) { findNoneThenMakeAll(); }

}  // namespace
