// The ten-result window: the grid five a row from the top left, one card
// turned each half second with the draw sound, no pause below class 3, the
// pause on a valuable card (not grades 15-17) until a touch, a pause by the
// last card ended by a card's touch that asks its detail without
// restarting the steps, the buttons of mode 1, a card index outside the
// result, and a second result face down again.
#include "tests/game/features/pets/summon/SummonTestSupport.h"

#include "engine/sprites/SGSprite.h"
#include "game/core/SoundController.h"
#include "game/net/PetCardReplies.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "tests/game/core/foundation/FoundationTestSupport.h"

namespace {

using quorvel::PetCardObtainOne;
using quorvel::PetCardObtatinTen;
using summontest::briefsOf;
namespace pets = quorvel::msg::pets;

class PetCardObtatinTenTest : public summontest::SummonTest {
protected:
    void SetUp() override {
        summontest::SummonTest::SetUp();
        quorvel::SoundController::getInstance(1);
    }
    // A ten-card result through the summon window's "b4" (mode 2) or "b2" (mode 1).
    PetCardObtatinTen* open(const std::vector<uint8_t>& grades, const char* button = "b4") {
        quorvel::PetCardObtain* w = openSummon();
        if (w == nullptr) return nullptr;
        summon = w;
        press(w, w->getSurface(), button);
        deliver(pets::kObtainedTen, summontest::ten(briefsOf(grades)));
        // On stage, and the frame that starts the timer.
        frame(0);
        frame();
        forget();
        return tenWindow();
    }
    static void touchCard(PetCardObtatinTen* w, int index) {
        ui::Action action(PetCardObtatinTen::kCardCommand);
        action.setValue(index);
        ui::ActionEvent event(nullptr, &action);
        w->actionPerformed(nullptr, &event);
    }
    static bool b2Touchable(PetCardObtatinTen* w) { return w->getSurface()->findComponent("b2")->isTouchEnabled(); }
    static bool highlighted(PetCardObtatinTen* w) {
        return w->getChildByTag(PetCardObtatinTen::kLargeCardTag) != nullptr &&
               w->getChildByTag(PetCardObtatinTen::kDarkTag) != nullptr;
    }
    static int turned(PetCardObtatinTen* w) {
        int n = 0;
        for (int i = 0; i < 10; ++i) n += w->getCard(i) != nullptr && w->getCard(i)->getBrief() != nullptr;
        return n;
    }
    int drawSounds() {
        int n = 0;
        for (const std::string& c : sound.output.calls) n += c.find("undercard.mp3") != std::string::npos;
        return n;
    }
    coretest::RecordedSound sound;
    quorvel::PetCardObtain* summon = nullptr;
};

TEST_F(PetCardObtatinTenTest, TheCardsLieFiveARowFromTheTopLeftAndTurnOneEachHalfSecond) {
    PetCardObtatinTen* w = open({1, 2, 1, 2, 1, 2, 1});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getMode(), 2);
    EXPECT_EQ(w->getPendingCount(), 7u);
    // Canvas 600 x 320: cells of 120 x 160.
    const struct {
        int index;
        float x, y;
    } places[] = {{0, 0, 0}, {4, 480, 0}, {5, 0, 160}, {6, 120, 160}};
    for (const auto& p : places) {
        ASSERT_NE(w->getCard(p.index), nullptr) << p.index;
        EXPECT_FLOAT_EQ(w->getCard(p.index)->getPosition().x, p.x) << p.index;
        EXPECT_FLOAT_EQ(w->getCard(p.index)->getPosition().y, p.y) << p.index;
        EXPECT_FLOAT_EQ(w->getCard(p.index)->getContentSize().width, 120);
    }
    EXPECT_EQ(w->getCard(7), nullptr);
    EXPECT_EQ(turned(w), 0);
    const int sounds = drawSounds();
    steps(1);
    EXPECT_EQ(turned(w), 1);
    EXPECT_EQ(drawSounds(), sounds + 1) << "each turned card sounds";
    EXPECT_FALSE(b2Touchable(w));
    steps(6);
    EXPECT_EQ(turned(w), 7);
    EXPECT_FALSE(highlighted(w)) << "no card of class 3: no pause";
    EXPECT_FALSE(b2Touchable(w)) << "not on the step of the last card";
    steps(1);
    EXPECT_TRUE(b2Touchable(w)) << "on the step after it";
    // The first card's face: turned, its icon on it.
    PetCardObtainOne* first = w->getCard(0);
    ASSERT_NE(first->getFace(), nullptr);
    EXPECT_TRUE(first->getFace()->isVisible());
    EXPECT_EQ(first->getBack(), nullptr);
    EXPECT_NE(first->getFace()->getChildByTag(PetCardObtainOne::kIconTag), nullptr);

    press(w, w->getSurface(), "b2");
    EXPECT_EQ(bodiesOf(pets::kObtainTen, 1), std::vector<std::string>{"02"}) << "ten more at the second cost";
    press(w, w->getSurface(), "b1");
    EXPECT_TRUE(w->isClosing());
}

TEST_F(PetCardObtatinTenTest, AValuableCardPausesOverTheDarkLayerUntilATouch) {
    // Grade 5 is class 3 (it shines); grade 16 is class 3 too but never pauses.
    PetCardObtatinTen* w = open({1, 16, 5, 1});
    ASSERT_NE(w, nullptr);
    steps(2);
    EXPECT_FALSE(highlighted(w)) << "grades 15 to 17 do not pause";
    EXPECT_EQ(w->getCard(1)->getFace()->getChildByTag(PetCardObtainOne::kTopGradeTag), nullptr);
    steps(1);
    ASSERT_TRUE(highlighted(w));
    EXPECT_FALSE(w->isRevealRunning());
    EXPECT_NE(w->getCard(2)->getFace()->getChildByTag(PetCardObtainOne::kTopGradeTag), nullptr);
    steps(3);
    EXPECT_EQ(turned(w), 3) << "the steps wait on the pause";
    // A touch on a card while cards remain: the pause ends, nothing asked.
    touchCard(w, 0);
    EXPECT_FALSE(highlighted(w));
    EXPECT_TRUE(w->isRevealRunning());
    EXPECT_TRUE(nothingSent(pets::kDetail));
    steps(1);
    EXPECT_EQ(turned(w), 4);
}

TEST_F(PetCardObtatinTenTest, APauseByTheLastCardEndsWithACardTouchThatAsksItsDetail) {
    PetCardObtatinTen* w = open({1, 7});
    ASSERT_NE(w, nullptr);
    steps(2);
    ASSERT_TRUE(highlighted(w)) << "grade 7 is class 4";
    touchCard(w, 0);
    EXPECT_FALSE(highlighted(w));
    EXPECT_EQ(bodiesOf(pets::kDetail, 1), std::vector<std::string>{"0153000000000000" "01"});
    EXPECT_FALSE(w->isRevealRunning()) << "the steps stay stopped";
    steps(2);
    EXPECT_FALSE(b2Touchable(w));
    // A button's touch restarts them and does nothing else.
    press(w, w->getSurface(), "b1");
    EXPECT_FALSE(w->isClosing());
    steps(1);
    EXPECT_TRUE(b2Touchable(w));
    forget();
    touchCard(w, 2);
    touchCard(w, -1);
    EXPECT_TRUE(nothingSent(pets::kDetail)) << "an index outside the result";
    touchCard(w, 1);
    EXPECT_EQ(bodiesOf(pets::kDetail, 1), std::vector<std::string>{"0253000000000000" "01"});
}

TEST_F(PetCardObtatinTenTest, ModeOneOffersOnlyTheCloseButton) {
    PetCardObtatinTen* w = open({1}, "b2");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getMode(), 1);
    EXPECT_TRUE(shown(w->getSurface(), "b3"));
    EXPECT_FALSE(shown(w->getSurface(), "b1"));
    EXPECT_FALSE(shown(w->getSurface(), "b2"));
    press(w, w->getSurface(), "b3");
    EXPECT_FALSE(w->isClosing()) << "not before the card is turned";
    steps(1);
    press(w, w->getSurface(), "b3");
    EXPECT_TRUE(w->isClosing());
}

TEST_F(PetCardObtatinTenTest, ASecondResultStartsFaceDownAndTheButtonsWaitForItsCards) {
    PetCardObtatinTen* w = open({1, 1});
    ASSERT_NE(w, nullptr);
    steps(3);
    ASSERT_TRUE(b2Touchable(w));
    press(w, w->getSurface(), "b2");
    deliver(pets::kObtainedTen, summontest::ten(briefsOf({2, 2, 2})));
    ASSERT_EQ(tenWindow(), w) << "the open window shows it";
    EXPECT_EQ(bodiesOf(pets::kObtainInfo, 1).size(), 1u) << "the counters asked again";
    EXPECT_EQ(w->getResponse()->cards.size(), 3u);
    EXPECT_EQ(w->getRevealedCount(), 0);
    EXPECT_EQ(turned(w), 0);
    EXPECT_NE(w->getCard(2)->getBack(), nullptr);
    EXPECT_FALSE(b2Touchable(w));
    press(w, w->getSurface(), "close");
    EXPECT_FALSE(w->isClosing());
    steps(4);
    EXPECT_TRUE(b2Touchable(w));
    press(w, w->getSurface(), "close");
    EXPECT_TRUE(w->isClosing());
}

}  // namespace
