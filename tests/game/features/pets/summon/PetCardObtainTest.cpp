// The summon window: the layout built by the first counters, the "+N" gain
// (none at first or unchanged, across a wrap, replaced while it floats),
// the bar's width (kept from its first refresh; empty when nothing is
// needed), the diamonds kept current, the ten-card button by the draws
// left, the busy guard, the single card's two quarter turns on the clock
// and its detail, refusals, the wait ended by a good draw, and the pop-up
// closed with the window.
#include "tests/game/features/pets/summon/SummonTestSupport.h"

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/UserData.h"
#include "game/net/PetCardReplies.h"
#include "game/ui/TopMessage.h"

namespace {

using quorvel::PetCardDetail;
using quorvel::PetCardObtain;
using quorvel::PetCardObtatinTen;
using summontest::Counters;
namespace pets = quorvel::msg::pets;

class PetCardObtainTest : public summontest::SummonTest {
protected:
    // The window needs its surface, so counters must have been delivered first; the same goes for
    // gains() and barWidth(). Null when no label with the gain's tag hangs on wk. One label is all
    // this returns, which is why gains() goes through the children and counts them.
    static sg2d::SGLabelTTF* gain(PetCardObtain* w) {
        qv_uiedit::UEComponent* wk = w->getSurface()->findComponent("wk");
        return wk != nullptr ? dynamic_cast<sg2d::SGLabelTTF*>(wk->getChildByTag(PetCardObtain::kGainTag)) : nullptr;
    }
    static int gains(PetCardObtain* w) {
        qv_uiedit::UEComponent* wk = w->getSurface()->findComponent("wk");
        int n = 0;
        // The children are tested for null before count() is asked, as a node may have no array
        // until a child is added. Each comparison then adds 0 or 1.
        for (uint32_t i = 0; wk->getChildren() != nullptr && i < wk->getChildren()->count(); ++i) {
            n += static_cast<sg2d::SGNode*>(wk->getChildren()->objectAtIndex(i))->getTag() == PetCardObtain::kGainTag;
        }
        return n;
    }
    static float barWidth(PetCardObtain* w) { return w->getSurface()->findComponent("jingyan")->getContentSize().width; }
    static bool waiting() {
        quorvel::TopMessage* top = quorvel::TopMessage::getInstance();
        return top != nullptr && top->isWaiting();
    }
    void counters(uint32_t now, uint32_t need = 100, uint16_t draws = 12) {
        Counters c;
        c.expNow = now;
        c.expNeed = need;
        c.drawCount = draws;
        deliver(pets::kObtainInfoReply, summontest::info(c));
    }
    void drawn() { deliver(pets::kObtainedOne, pettest::detail(0, pettest::Card{})); }
};

TEST_F(PetCardObtainTest, TheGainAcrossTheBarIsCountedInUnsignedSteps) {
    // A fall means the bar was filled and started again, so the earlier need is added: 10 after 90
    // of 100 gives 10 - 90 + 100 = 20. In unsigned numbers 10 - 90 wraps to 4294967216, and the +
    // 100 brings it back round to 20.
    struct Case {
        uint32_t now, before, beforeNeed, gain;
    } cases[] = {{90, 40, 100, 50}, {40, 40, 100, 0}, {10, 90, 100, 20}, {0, 99, 100, 1}, {5, 0, 0, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(PetCardObtain::expGain(c.now, c.before, c.beforeNeed), c.gain) << c.now << " after " << c.before;
    }
    // The width is the filled share of the full 300: 300 * 40 / 100 = 120.
    EXPECT_EQ(PetCardObtain::barWidth(40, 100, 300), 120);
    EXPECT_EQ(PetCardObtain::barWidth(100, 100, 300), 300);
    EXPECT_EQ(PetCardObtain::barWidth(7, 0, 300), 0) << "nothing needed: an empty bar, no division by zero";
}

TEST_F(PetCardObtainTest, TheCountersBuildTheLayoutAndTheGainFloatsOnlyWhenTheExperienceRose) {
    ASSERT_TRUE(enter());
    connect("{\"replies\": {}}");
    PetCardObtain* w = PetCardObtain::create();
    ASSERT_NE(w, nullptr);
    hudStack()->addMenu(w, 0);
    EXPECT_EQ(w->getSurface(), nullptr) << "empty until the counters come";
    EXPECT_EQ(bodiesOf(pets::kObtainInfo, 1).size(), 1u);
    // Set before the counters, so the label has to show it as soon as the layout is built, without
    // a later change to follow.
    quorvel::g_userData->setDiamond(321);
    counters(40);
    ASSERT_NE(w->getSurface(), nullptr);
    EXPECT_EQ(label(w->getSurface(), "xs"), "120");
    EXPECT_EQ(label(w->getSurface(), "cs"), "12");
    EXPECT_EQ(label(w->getSurface(), "xs1"), "1000");
    EXPECT_EQ(label(w->getSurface(), "sl"), "7");
    EXPECT_EQ(label(w->getSurface(), "exp"), "40/100");
    EXPECT_EQ(label(w->getSurface(), "diamondshowed"), "321");
    EXPECT_EQ(gain(w), nullptr) << "no gain on the first counters";
    EXPECT_FLOAT_EQ(barWidth(w), 120);
    EXPECT_EQ(w->getBarFullWidth(), 300u);

    counters(40);
    EXPECT_EQ(gain(w), nullptr) << "the same experience: no gain";
    counters(90);
    ASSERT_NE(gain(w), nullptr);
    EXPECT_EQ(std::string(gain(w)->getString()), "+50");
    // 300 * 90 / 100 = 270. Had the full width been measured again from the bar already shrunk to
    // 120, this would be 108.
    EXPECT_FLOAT_EQ(barWidth(w), 270) << "the full width of the first refresh";
    counters(10);
    ASSERT_NE(gain(w), nullptr);
    EXPECT_EQ(std::string(gain(w)->getString()), "+20") << "across the wrap: 10 - 90 + 100";
    EXPECT_EQ(gains(w), 1) << "a new gain replaces the floating one";
    EXPECT_FLOAT_EQ(barWidth(w), 30);
    counters(0, 0);
    EXPECT_FLOAT_EQ(barWidth(w), 0) << "nothing needed: an empty bar";
    EXPECT_EQ(label(w->getSurface(), "exp"), "0/0");
    // The fall from 10 to 0 was itself a wrap, worth 0 - 10 + 100 = 90 by expGain's rule, so a
    // gain may still be floating until this time has run.
    runSeconds(2);
    EXPECT_EQ(gains(w), 0) << "the gain goes at the end of its rise";

    quorvel::g_userData->setDiamond(77);
    EXPECT_EQ(label(w->getSurface(), "diamondshowed"), "77") << "the diamonds follow the player's";
    // A ten-draw's price comes as the gold push after the counters.
    quorvel::g_userData->setGold(1100);
    counters(10);
    EXPECT_EQ(label(w->getSurface(), "goldshowed"), "1100");
    quorvel::g_userData->setGold(100);
    EXPECT_EQ(label(w->getSurface(), "goldshowed"), "100") << "the gold follows the player's";
}

TEST_F(PetCardObtainTest, TheTenCardButtonGoesByTheDrawsLeft) {
    PetCardObtain* w = openSummon(Counters{120, 0});
    ASSERT_NE(w, nullptr);
    press(w, w->getSurface(), "b2");
    EXPECT_EQ(notice(), "t6/335");
    EXPECT_EQ(popUps(), 0);
    EXPECT_FALSE(w->isBusy());
    EXPECT_TRUE(nothingSent(pets::kObtainTen)) << "no draws left: nothing sent";

    // Three counts are tried on b2: 0 draws gives a notice, 4 asks in a pop-up, and 10, the lowest
    // count that needs no question, sends at once.
    counters(40, 100, 4);
    clearNotices();
    press(w, w->getSurface(), "b2");
    ASSERT_EQ(popUps(), 1);
    EXPECT_EQ(popUpText(), "t6/319");
    ASSERT_TRUE(answerPopUp(false));
    frame();
    EXPECT_FALSE(w->isBusy());
    EXPECT_TRUE(nothingSent(pets::kObtainTen)) << "cancel sends nothing";

    press(w, w->getSurface(), "b2");
    ASSERT_TRUE(answerPopUp(true));
    EXPECT_EQ(bodiesOf(pets::kObtainTen, 1), std::vector<std::string>{"01"});
    EXPECT_TRUE(w->isBusy());
    EXPECT_EQ(w->getTenDrawMode(), 1) << "the confirmed draw hands over the cost type it sends";
    deliver(pets::kObtainedTen, summontest::ten(summontest::briefsOf({1, 1})));
    ASSERT_NE(tenWindow(), nullptr);
    EXPECT_EQ(tenWindow()->getMode(), 1);
    EXPECT_FALSE(w->isBusy());
    // The first ten-card window and the requests sent so far are cleared away, so that the checks
    // below see only what the next press does.
    tenWindow()->close();
    frame();
    forget();

    counters(40, 100, 10);
    press(w, w->getSurface(), "b2");
    EXPECT_EQ(popUps(), 0);
    EXPECT_EQ(bodiesOf(pets::kObtainTen, 1), std::vector<std::string>{"01"}) << "ten or more: at once";
    // The reply is needed here to end the draw: while the window is busy, the press on b4 would do
    // nothing.
    deliver(pets::kObtainedTen, summontest::ten(summontest::briefsOf({1})));
    forget();
    press(w, w->getSurface(), "b4");
    EXPECT_EQ(bodiesOf(pets::kObtainTen, 1), std::vector<std::string>{"02"});
    EXPECT_EQ(w->getTenDrawMode(), 2);
}

TEST_F(PetCardObtainTest, WhileADrawRunsEveryButtonCloseTooDoesNothing) {
    PetCardObtain* w = openSummon();
    ASSERT_NE(w, nullptr);
    // This request is never answered, so the window stays busy for the rest of the case. It is
    // checked and then forgotten, so that any request found later can only come from the presses
    // in the loop.
    press(w, w->getSurface(), "b1");
    EXPECT_EQ(bodiesOf(pets::kObtainOne, 1), std::vector<std::string>{"01"});
    forget();
    for (const char* name : {"b1", "b2", "b3", "b4", "close"}) press(w, w->getSurface(), name);
    EXPECT_FALSE(w->isClosing());
    EXPECT_TRUE(nothingSent(pets::kObtainOne));
    EXPECT_TRUE(nothingSent(pets::kObtainTen));
}

TEST_F(PetCardObtainTest, ADrawnCardTurnsOverOnTheClockThenItsDetailFreesTheButtonsWhenClosed) {
    PetCardObtain* w = openSummon();
    ASSERT_NE(w, nullptr);
    press(w, w->getSurface(), "b3");
    EXPECT_EQ(bodiesOf(pets::kObtainOne, 1), std::vector<std::string>{"02"});
    ASSERT_TRUE(waiting());
    drawn();
    EXPECT_FALSE(waiting()) << "a good draw ends the wait";
    ASSERT_NE(w->getDrawnCard(), nullptr);
    EXPECT_EQ(w->getDrawnCard()->mode, 2);
    EXPECT_EQ(bodiesOf(pets::kObtainInfo, 1).size(), 1u) << "the counters asked again";
    ASSERT_NE(w->getCardBack(), nullptr);
    ASSERT_NE(w->getCardFace(), nullptr);
    EXPECT_FALSE(w->getCardFace()->isVisible());
    frame(0);  // the turn's first tick
    // A quarter turn takes half a second, so 0.25 is its middle, 45 degrees. The frame of 0 before
    // it is needed because an action's first tick only starts its clock; without it this time
    // would not count.
    frame(0.25);
    EXPECT_NEAR(summontest::turnOf(w->getCardBack()), 45, 1) << "the back turns 0 to 90";
    // 0.25 + 0.26 is just past the half second, so the back is done and the face takes over.
    frame(0.26);
    ASSERT_NE(w->getCardFace(), nullptr);
    EXPECT_TRUE(w->getCardFace()->isVisible());
    EXPECT_FALSE(w->getCardBack()->isVisible());
    frame(0);
    // 0.24 of the 0.5 seconds gives 270 + 43.2 = 313.2 degrees, hence the wider tolerance of 3
    // around 315.
    frame(0.24);
    EXPECT_NEAR(summontest::turnOf(w->getCardFace()), 315, 3) << "the face turns 270 to 360";
    EXPECT_TRUE(windowsOf<PetCardDetail>().empty());
    // 0.24 + 0.3 passes the end of the second turn, and only then may the detail open.
    frame(0.3);
    EXPECT_EQ(w->getCardFace(), nullptr) << "the reveal's pictures go";
    std::vector<PetCardDetail*> details = windowsOf<PetCardDetail>();
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0]->getCard().cardId, pettest::Card{}.id);
    EXPECT_FALSE(details[0]->hasOwnerControls()) << "the drawn card's detail shows it only";
    EXPECT_TRUE(w->isBusy()) << "until the detail closes";
    details[0]->close();
    // The guard is read only after two frames, which give the window time to see that the detail
    // has gone.
    frame();
    frame();
    EXPECT_FALSE(w->isBusy());
    EXPECT_TRUE(w->getSurface()->findComponent("b1")->isTouchEnabled());
    forget();
    press(w, w->getSurface(), "b1");
    EXPECT_EQ(bodiesOf(pets::kObtainOne, 1).size(), 1u);
}

TEST_F(PetCardObtainTest, ARefusedDrawLeavesNoFlipAndUsableButtons) {
    PetCardObtain* w = openSummon();
    ASSERT_NE(w, nullptr);
    for (uint16_t reply : {pets::kObtainedOne, pets::kObtainedTen}) {
        // Cleared for each pass, or the first refusal's text could satisfy the check in the
        // second.
        clearNotices();
        press(w, w->getSurface(), reply == pets::kObtainedOne ? "b3" : "b4");
        ASSERT_TRUE(w->isBusy());
        // The last argument, 1, marks the reply as a refusal, and its body is the text shown as
        // the notice.
        deliver(reply, refusal("Not enough diamonds"), 1);
        EXPECT_FALSE(w->isBusy());
        EXPECT_FALSE(waiting());
        EXPECT_EQ(notice(), "Not enough diamonds");
        EXPECT_EQ(w->getCardBack(), nullptr);
        EXPECT_EQ(tenWindow(), nullptr);
    }
    // A damaged card is refused alike.
    press(w, w->getSurface(), "b1");
    // Sent as a good reply, but the body stops after 12 bytes, before the card is complete, so it
    // is the decoding that fails here.
    deliver(pets::kObtainedOne, petstest::cut(pettest::detail(0, pettest::Card{}), 12));
    EXPECT_FALSE(w->isBusy());
    EXPECT_EQ(w->getCardBack(), nullptr);
}

TEST_F(PetCardObtainTest, TheTenCardPopUpClosesWithTheWindow) {
    PetCardObtain* w = openSummon(Counters{120, 3});
    ASSERT_NE(w, nullptr);
    press(w, w->getSurface(), "b2");
    ASSERT_EQ(popUps(), 1);
    // An open question does not yet make the window busy, so close works here, unlike while a draw
    // runs.
    press(w, w->getSurface(), "close");
    EXPECT_TRUE(w->isClosing());
    EXPECT_EQ(popUps(), 0) << "no pop-up calls a window that went";
    // These frames give a late answer from the pop-up the chance to show up as a sent request.
    frame();
    frame();
    EXPECT_TRUE(nothingSent(pets::kObtainTen));
}

}  // namespace
