// The timed offers kept for a free moment: one box at a time, each with the
// seconds its answer has left, none while the player waits on an answer,
// and one that ran out meanwhile never shown.
#include <gtest/gtest.h>

#include "game/ui/Notices.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TopMessage.h"
#include "game/world/GameScene.h"
#include "game/world/HeldOffers.h"
#include "tests/game/world/WorldUnitsSupport.h"

namespace {

using nettest::Body;
using worldtest::WorldUnitsTest;

class HeldOffersTest : public WorldUnitsTest {
protected:
    void SetUp() override {
        WorldUnitsTest::SetUp();
        openOnMap(5, 5);
    }
    static int boxes() {
        quorvel::PopUpNode* node = quorvel::GameScene::currentPopUps();
        return node != nullptr ? node->getPopUpCount() : 0;
    }
    Body quiz(uint8_t seconds) { return Body().str("Quiz").u8(seconds); }
};

TEST_F(HeldOffersTest, TwoOffersAtOnceComeOneAfterTheOtherTheSecondWithTheSecondsItHasLeft) {
    ASSERT_TRUE(dispatch(0x7002, Body().u32(30)));
    ASSERT_TRUE(dispatch(0x6f02, quiz(30)));
    frame();
    EXPECT_EQ(boxes(), 1) << "one box at a time";
    EXPECT_EQ(popUpText(), "t6/321");
    EXPECT_EQ(quorvel::HeldOffers::waiting(), 1u);

    runSeconds(5);
    EXPECT_EQ(boxes(), 1) << "the second waits while the first is up";
    ASSERT_NE(shownPopUp(), nullptr);
    shownPopUp()->markClosed();
    runSeconds(0.3);
    EXPECT_EQ(boxes(), 1);
    EXPECT_EQ(popUpText(), "Quiz");
    ASSERT_NE(shownPopUp(), nullptr);
    EXPECT_GT(shownPopUp()->getCountdownLeft(), 23.5f);
    EXPECT_LT(shownPopUp()->getCountdownLeft(), 25.5f) << "five seconds waited of thirty";
    EXPECT_EQ(quorvel::HeldOffers::waiting(), 0u);
}

TEST_F(HeldOffersTest, AnOfferWaitsWhileARequestWaitsOnItsAnswerAndOneThatRanOutNeverShows) {
    ASSERT_NE(quorvel::TopMessage::getInstance(), nullptr);
    quorvel::notice::startWaiting();
    ASSERT_TRUE(dispatch(0x6f02, quiz(10)));
    frame();
    EXPECT_EQ(boxes(), 0) << "shown while a request waits";
    // Eight seconds of ten: too few left to read and answer.
    runSeconds(8);
    EXPECT_EQ(quorvel::HeldOffers::waiting(), 0u);
    quorvel::notice::stopWaiting();
    runSeconds(0.5);
    EXPECT_EQ(boxes(), 0) << "a run-out offer shown";

    quorvel::notice::startWaiting();
    ASSERT_TRUE(dispatch(0x6f02, quiz(10)));
    runSeconds(2);
    EXPECT_EQ(boxes(), 0);
    quorvel::notice::stopWaiting();
    runSeconds(0.3);
    ASSERT_NE(shownPopUp(), nullptr) << "shown once the answer came";
    EXPECT_LT(shownPopUp()->getCountdownLeft(), 8.5f);
}

}  // namespace
