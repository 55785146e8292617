// The card-flip reward: it takes the score sheet's place; the price list
// walked by the player's own answered flips (a gold slot the player cannot
// pay offers the next diamond slot); the diamond confirmation and its
// setting; the first phase's three flips and the free phase; the flip
// limit; other players' cards; a turned card's detail; the close question
// and the leave-the-dungeon question left behind; replies that name no
// face-down card; a card's face drawn; the clock's pace through flips.
#include "tests/game/features/dungeons/DungeonResultsTestSupport.h"

#include "engine/sprites/SGSprite.h"
#include <cstdio>

#include "engine/base/SGArray.h"
#include "game/features/dungeons/UnderCityCard.h"
#include "game/features/dungeons/UnderCityResult.h"
#include "game/features/dungeons/UnderCityReward.h"
#include "game/features/items/ItemDetail.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/CDCartoon.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextShow.h"
#include "game/world/User.h"
#include "game/world/WorldNotices.h"
#include "tests/support/base/TestFiles.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using resulttest::Body;
using quorvel::UnderCityCard;
using quorvel::UnderCityReward;
using resulttest::Offer;

// The role id SetUp gives the player. A card reply with this owner counts as the player's own flip
// and moves the price list on; one with kOther only turns the card.
constexpr uint32_t kOwn = 4242;
constexpr uint32_t kOther = 77;

// Fixture for the card window. Tests play both sides: tap() and act() stand for the player,
// turned() for the server's reply. A tap only sends a request; the flip count, the price and the
// card's face change when the reply arrives.
class UnderCityRewardTest : public resulttest::ResultsTest {
protected:
    void SetUp() override {
        resulttest::ResultsTest::SetUp();
        ASSERT_TRUE(enter());
        world()->getUser()->setRoleId(int32_t(kOwn));
        // Too little for the 100 gold slot of the default offer, while 500 diamonds cover the
        // diamond prices used here.
        quorvel::g_userData->setGold(50);
        quorvel::g_userData->setDiamond(500);
        connect("{\"replies\": {}}");
    }
    void TearDown() override {
        quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 0;
        resulttest::ResultsTest::TearDown();
    }
    UnderCityReward* top() { return dynamic_cast<UnderCityReward*>(hudStack()->getCurrentMenu()); }
    UnderCityReward* open(const Offer& o = Offer()) {
        // The offer is sent, one frame lets the window start, and forget() drops what was sent up
        // to then, so a test counts only its own requests. The result is null if no reward window
        // is on top, hence the check after the call.
        dispatch(0x430a, resulttest::offerBody(o));
        frame();
        forget();
        return top();
    }
    // Hands a command straight to the window, as a card or a pop-up's button would. The action and
    // its event live on the stack, so they are good only during the call.
    static void act(UnderCityReward* w, const char* command, int value) {
        ui::Action action(command);
        action.setValue(value);
        ui::ActionEvent event(nullptr, &action);
        w->actionPerformed(nullptr, &event);
    }
    static void tap(UnderCityReward* w, int card) { act(w, UnderCityReward::kCard, card); }
    // Card numbers on the wire start at 1 while getCard() counts from 0, so turned(9) turns
    // getCard(8).
    void turned(uint32_t card, uint32_t owner = kOwn) { deliver(0x430c, resulttest::cardBody(card, owner)); }
    // The flip requests sent since the last forget, as their card numbers.
    std::vector<std::string> flips(size_t atLeast) {
        // Each body is the hex text of one byte, the card number: a tap on card 1 gives "01".
        std::vector<std::string> out;
        for (const worldtest::Sent& s : sentOf(0x430b, atLeast)) out.push_back(s.body);
        return out;
    }
    static std::string price(UnderCityReward* w) { return w->getSurface()->findLabel("tx1")->getText(); }
    static bool visible(UnderCityReward* w, const char* name) {
        return w->getSurface()->findComponent(name)->isVisible();
    }
    int popUpId() { return shownPopUp() != nullptr ? shownPopUp()->getPopUpId() : -1; }
};

TEST_F(UnderCityRewardTest, TheOfferTakesTheSheetsPlaceWithEveryWindowAboveIt) {
    // The scene kind is 0, so the sheet is already on the stack when the next line looks for it.
    dispatch(0x4317, resulttest::scoreBody(resulttest::Score()));
    auto* sheet = dynamic_cast<quorvel::UnderCityResult*>(hudStack()->getCurrentMenu());
    ASSERT_NE(sheet, nullptr);
    auto* above = new itemstest::Fake();
    // Gives up the test's own reference to the pool, so the test has nothing to release once the
    // window is closed.
    above->autorelease();
    hudStack()->addMenu(above, 0);
    frame();
    UnderCityReward* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getPreviousMenu(), nullptr) << "the sheet and the window above it closed";
    EXPECT_FLOAT_EQ(w->getTotalSeconds(), 40) << "both phases";
    ASSERT_NE(w->getDigits(), nullptr);
    EXPECT_NEAR(w->getDigits()->getTimeLeft(), 60, 1) << "the digits start from 60 whatever the phases";
    EXPECT_EQ(w->getSurface()->findLabel("goldshowed")->getText(), "50");
    EXPECT_EQ(w->getSurface()->findLabel("goldshowed1")->getText(), "500");
    EXPECT_EQ(price(w), "Free");
}

TEST_F(UnderCityRewardTest, AGoldSlotThePlayerCannotPayOffersTheNextDiamondSlot) {
    UnderCityReward* w = open();
    ASSERT_NE(w, nullptr);
    tap(w, 1);
    // Slot 0 is free, so the request goes out with no question. The slot moves on with the reply,
    // not with the tap.
    EXPECT_EQ(flips(1), std::vector<std::string>{"01"}) << "the free flip at once";
    forget();
    turned(1);
    EXPECT_EQ(w->getMyFlips(), 1);
    EXPECT_EQ(price(w), "100");
    EXPECT_TRUE(visible(w, "mane"));
    EXPECT_FALSE(visible(w, "mane1"));

    // The next slot costs 100 gold and the player has 50. The window looks further along the list,
    // finds the diamond slot at index 2 and keeps it as the pending slot until the player answers.
    tap(w, 2);
    frame();
    EXPECT_TRUE(sent().empty()) << "50 gold cannot pay 100";
    EXPECT_NE(popUpText().find("Instead"), std::string::npos) << popUpText();
    EXPECT_NE(popUpText().find("20"), std::string::npos) << "the diamond slot's price";
    EXPECT_EQ(w->getPendingSlot(), 2);
    // The value is the card, not the slot; both happen to be 2 here. The pop-up already named the
    // price, so the request leaves without a second question.
    act(w, UnderCityReward::kTakeDiamondSlot, 2);
    EXPECT_EQ(flips(1), std::vector<std::string>{"02"});
    turned(2);
    // The reply moves on from the pending slot, 2 + 1 = 3, so the unpaid gold slot 1 is left
    // behind. The pending slot goes back to -1.
    EXPECT_EQ(w->getNextSlot(), 3) << "past the diamond slot";
    EXPECT_EQ(w->getPendingSlot(), -1);
    EXPECT_EQ(price(w), "300");
}

TEST_F(UnderCityRewardTest, ADiamondFlipAsksFirstUnlessTheBoxIsTickedWhichIsSavedOnlyWhenChanged) {
    Offer o;
    // The first number of a slot is its kind, 0 for free and 2 for diamonds, and the second is its
    // price. Two diamond slots let the same test flip once with the box clear and once with it
    // ticked.
    o.slots = {{2, 20}, {2, 25}};
    UnderCityReward* w = open(o);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(visible(w, "mane1"));
    tap(w, 3);
    frame();
    EXPECT_EQ(popUpText(), "Pay 20?");
    EXPECT_TRUE(sent().empty());
    act(w, UnderCityReward::kConfirmDiamonds, 3);
    EXPECT_EQ(flips(1), std::vector<std::string>{"03"});
    forget();
    // Without this reply the window would still stand at the first slot and the second tap would
    // not be a new flip.
    turned(3);
    w->getSurface()->findToggleButton("checkbox0")->setChecked(true);
    tap(w, 4);
    EXPECT_EQ(flips(1), std::vector<std::string>{"04"}) << "ticked: at once";

    const std::string file = layouts.roots->save("gameset.dat");
    // The file is removed first, so finding it afterwards proves that this close wrote it.
    std::remove(file.c_str());
    hudStack()->closeMenu();
    frame();
    frame();
    EXPECT_EQ(quorvel::GameSetData::getInstance()->getCardFlipOption(), 1);
    EXPECT_TRUE(qvtest::readFile(file).size() == size_t(quorvel::GameSetData::kFileSize)) << "saved";

    // Unchanged: nothing written.
    std::remove(file.c_str());
    // The new window takes its box from the saved setting. Left alone, the box equals that setting
    // when the window closes, so there is nothing to write.
    w = open(o);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->getSurface()->findToggleButton("checkbox0")->isChecked()) << "the saved setting";
    hudStack()->closeMenu();
    frame();
    frame();
    EXPECT_TRUE(qvtest::readFile(file).empty()) << "nothing changed, nothing saved";
}

TEST_F(UnderCityRewardTest, TheFirstPhaseAllowsThreeOwnFlipsAndTheFreePhaseLiftsIt) {
    Offer o;
    // Five free slots keep price and confirmation out of the way, so only the limit of the first
    // phase can stop the fourth tap.
    o.slots = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
    UnderCityReward* w = open(o);
    ASSERT_NE(w, nullptr);
    for (uint32_t n = 1; n <= 3; ++n) {
        tap(w, int(n));
        ASSERT_EQ(flips(1).size(), 1u) << n;
        forget();
        // The limit counts answered flips, so each reply has to come in before the next tap.
        turned(n);
    }
    runSeconds(5);
    tap(w, 4);
    frame();
    EXPECT_TRUE(sent().empty());
    // A little over 5 s have passed, counting the frame in open(), so just under 15 s of the phase
    // are left and the fraction is cut off.
    EXPECT_EQ(noticeText(), "Wait 14") << "the seconds left of the first phase";
    runSeconds(16);
    EXPECT_TRUE(w->isFreeFlipPhase());
    tap(w, 4);
    EXPECT_EQ(flips(1), std::vector<std::string>{"04"}) << "the free phase allows it";
}

TEST_F(UnderCityRewardTest, TheFlipLimitStopsTapsWithItsNotice) {
    Offer o;
    o.maxFlips = 2;
    // One slot more than the limit of 2: a free slot is still left, so it is the limit and not the
    // price list that stops the tap.
    o.slots = {{0, 0}, {0, 0}, {0, 0}};
    UnderCityReward* w = open(o);
    ASSERT_NE(w, nullptr);
    // The replies come without taps before them, which shows that the count follows the server's
    // answers.
    turned(1);
    turned(2);
    EXPECT_EQ(price(w), "no flips");
    tap(w, 5);
    frame();
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(noticeText(), "at most 2");
}

TEST_F(UnderCityRewardTest, AnotherPlayersCardTurnsWithItsOwnFaceAndChangesNoCount) {
    UnderCityReward* w = open();
    ASSERT_NE(w, nullptr);
    turned(9, kOther);
    UnderCityCard* card = w->getCard(8);
    ASSERT_TRUE(card->isFlipped());
    EXPECT_FALSE(card->isMine());
    EXPECT_EQ(w->getMyFlips(), 0);
    EXPECT_EQ(w->getNextSlot(), 0);
    EXPECT_EQ(price(w), "Free");
    // A turned card opens its detail, whoever turned it.
    tap(w, 9);
    // A tap on a face-up card sends the detail request with the card's number in place of a flip
    // request.
    ASSERT_EQ(sentOf(0x4318, 1).size(), 1u);
    EXPECT_EQ(sentOf(0x4318)[0].body, "09");
    EXPECT_EQ(flips(0).size(), 0u);
}

TEST_F(UnderCityRewardTest, RepliesNamingNoFaceDownCardAreDroppedAndARefusalIsShown) {
    UnderCityReward* w = open();
    ASSERT_NE(w, nullptr);
    // Cards are numbered from 1, so 0 would give index -1, and 13 and 255 lie past the last card.
    // They must be dropped before the number is used as an index.
    turned(0);
    turned(13);
    turned(255);
    EXPECT_EQ(w->getMyFlips(), 0);
    turned(4);
    const quorvel::UnderCityCardResponse* first = w->getCard(3)->getContent();
    // A second reply for the same card, now with another owner. The card keeps its first content
    // object and its owner, and neither the count nor the slot moves again.
    turned(4, kOther);
    EXPECT_EQ(w->getMyFlips(), 1) << "a card turns once";
    EXPECT_EQ(w->getCard(3)->getContent(), first);
    EXPECT_TRUE(w->getCard(3)->isMine());
    EXPECT_EQ(w->getNextSlot(), 1);
    // The last argument marks the reply as refused; its body is then a text to show and not a
    // card.
    deliver(0x430c, Body().str("Taken <b>now</b>"), 1);
    frame();
    EXPECT_EQ(noticeText(), "Taken <b>now</b>") << "the server's text, as text";
    EXPECT_EQ(w->getMyFlips(), 1);
    // A quality outside the known range, such as -1 or 6, falls back to white, which is also the
    // colour of quality 0.
    for (const auto& [quality, rgb] : {std::pair{-1, 0xFFFFFF}, {0, 0xFFFFFF}, {2, 0x3D84DC}, {5, 0xEB6100},
                                       {6, 0xFFFFFF}}) {
        EXPECT_EQ(UnderCityCard::qualityColour(quality), rgb) << quality;
    }
}

TEST_F(UnderCityRewardTest, WithEveryPriceUsedATapSendsNothingAndCloseClosesAtOnce) {
    Offer o;
    o.slots = {{0, 0}};
    UnderCityReward* w = open(o);
    ASSERT_NE(w, nullptr);
    turned(1);
    EXPECT_EQ(price(w), "none left");
    tap(w, 2);
    // The confirmation command goes round the tap, so it must find out for itself that no slot is
    // left.
    act(w, UnderCityReward::kConfirmDiamonds, 2);
    frame();
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(noticeText(), "none left");
    w->close();
    EXPECT_TRUE(w->isClosing()) << "no question";
}

// The world writes no item-obtained line while the cards are open: the
// window tells it so for as long as it lives.
TEST_F(UnderCityRewardTest, TheOpenWindowHoldsBackTheWorldsObtainedLines) {
    // Checked before opening, so that a flag left set by something else cannot pass for this
    // window's.
    EXPECT_FALSE(quorvel::worldmessages::cardWindowOpen());
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(quorvel::worldmessages::cardWindowOpen());
    hudStack()->closeMenu();
    // The flag goes with the window object and not with the call that closes it, so a few frames
    // are run to let the object go.
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_FALSE(quorvel::worldmessages::cardWindowOpen()) << "the window gone";
}

TEST_F(UnderCityRewardTest, ClosingWithAFreeFlipLeftAsksAndAPaidNextFlipClosesAtOnce) {
    UnderCityReward* w = open();
    ASSERT_NE(w, nullptr);
    w->onComponentClicked("close", nullptr);
    frame();
    EXPECT_EQ(popUpText(), "Leave?");
    EXPECT_FALSE(w->isClosing());
    // Both answers to the question come back as commands: kBack keeps the window open and kLeave
    // closes it without asking again.
    act(w, UnderCityReward::kBack, 0);
    EXPECT_FALSE(w->isClosing());
    act(w, UnderCityReward::kLeave, 0);
    EXPECT_TRUE(w->isClosing());
    // Lets the first window leave the stack before the next offer opens a new one.
    frame();
    frame();

    w = open();
    ASSERT_NE(w, nullptr);
    // Uses up the free slot. The next one costs 100 gold, so close() asks nothing, even though the
    // player has only 50.
    turned(1);
    w->close();
    EXPECT_TRUE(w->isClosing()) << "the next flip costs gold";
}

TEST_F(UnderCityRewardTest, GoingInADungeonMapLeavesTheLeaveQuestionWithTheTimeLeft) {
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 1;
    UnderCityReward* w = open();
    ASSERT_NE(w, nullptr);
    runSeconds(5);
    hudStack()->closeMenu();
    frame();
    frame();
    // The question is looked up by its id because the reward window that left it is already gone.
    quorvel::PopUpUI* question = quorvel::PopUpNode::findPopUpById(UnderCityReward::kExitPopUp);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getOkAction()->getCommand(), "uc_exit");
    // 40 s of phases, 5 of them passed, 10 more to leave: 44.98, in whole seconds.
    EXPECT_NEAR(question->getCountdownLeft(), 44, 0.1) << "the time left and the extra delay";
    forget();
    ui::ActionEvent event(nullptr, question->getOkAction());
    // The OK action goes to the world, since the window can no longer receive it; the world then
    // sends the request to leave.
    world()->actionPerformed(nullptr, &event);
    EXPECT_EQ(sentOf(0x4308, 1).size(), 1u) << "the world asks to leave";

    // Outside a dungeon map nothing is left behind.
    quorvel::PopUpNode::closePopUpById(UnderCityReward::kExitPopUp);
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 0;
    open();
    hudStack()->closeMenu();
    frame();
    frame();
    EXPECT_EQ(quorvel::PopUpNode::findPopUpById(UnderCityReward::kExitPopUp), nullptr);

    // A reward that goes with the game scene leaves nothing behind.
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 1;
    // The scene kind is 1 again, the case in which a plain close would leave the question. Closing
    // the whole game must not.
    ASSERT_NE(open(), nullptr);
    closeGame();
    EXPECT_EQ(quorvel::PopUpNode::findPopUpById(UnderCityReward::kExitPopUp), nullptr);
}

TEST_F(UnderCityRewardTest, ATurnedCardShowsItsFaceInThePlayersColour) {
    UnderCityReward* w = open();
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 3; ++i) frame();
    const std::vector<sg2dtest::RGBA> before = itemstest::framePixels(960, 640, "QV_CARDS_BEFORE_PNG");
    // Card 1 sits at the frame's top-left: 100 x 150 from (20, 20), top down.
    const int backBlue = itemstest::countColour(before, 960, 0x283CC8, 30, 20, 640 - 170, 120, 640 - 20);
    EXPECT_GT(backBlue, 3000) << "the back";
    turned(1);
    turned(7, kOther);
    // Gives both turns time to finish; in the middle of a turn the back could still be seen.
    runSeconds(1.3);
    const std::vector<sg2dtest::RGBA> px = itemstest::framePixels(960, 640, "QV_CARDS_PNG");
    EXPECT_GT(itemstest::countColour(px, 960, 0xE6C828, 30, 20, 640 - 170, 120, 640 - 20), 2000) << "the own face";
    EXPECT_EQ(itemstest::countColour(px, 960, 0x283CC8, 30, 20, 640 - 170, 120, 640 - 20), 0) << "no back";
    // Card 7 starts the second row straight under card 1, 170 to 320 from the top, which is 320 to
    // 470 from the bottom.
    EXPECT_GT(itemstest::countColour(px, 960, 0x28C85A, 30, 20, 640 - 320, 120, 640 - 170), 2000)
        << "another's face on card 7 below";
    EXPECT_EQ(w->getCard(0)->getBack(), nullptr);
    ASSERT_NE(w->getCard(0)->getFace(), nullptr);
    EXPECT_TRUE(w->getCard(0)->getFace()->isVisible());
}

TEST_F(UnderCityRewardTest, TheClockCountsOneSecondASecondThroughFlips) {
    UnderCityReward* w = open();
    ASSERT_NE(w, nullptr);
    quorvel::CDCartoon* digits = w->getDigits();
    ASSERT_NE(digits, nullptr);
    // The start is read from the digits and not taken as 60, because the frame in open() has
    // already used a little of it.
    const float from = digits->getTimeLeft();
    runSeconds(2);
    tap(w, 1);
    ASSERT_EQ(flips(1).size(), 1u);
    forget();
    turned(1);
    runSeconds(1);
    turned(7, kOther);
    turned(2);
    runSeconds(3);  // both turns played out
    // 2 + 1 + 3 = 6 s were run. If a turning card stopped the clock or drove it twice, the digits
    // and the elapsed time would drift from that.
    EXPECT_NEAR(from - digits->getTimeLeft(), 6, 0.2);
    EXPECT_NEAR(w->getElapsed(), 6, 0.2);
    // The text is the time left with its fraction cut off, not rounded.
    EXPECT_EQ(digits->getDigits(), std::to_string(int(digits->getTimeLeft())));
}

}  // namespace
