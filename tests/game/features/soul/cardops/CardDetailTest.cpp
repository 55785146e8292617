// The card detail box and the sale question as the player uses them: the
// buttons that fit a card, the attribute lines, the experience bar, the
// lock, what each button sends, and the sale's confirmation or refusal.
#include <gtest/gtest.h>

#include "game/features/soul/CardViews.h"
#include "game/net/BloodSoulMessages.h"
#include "game/ui/MenuManage.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/soul/cardops/CardOpsTestSupport.h"

namespace cardopstest {

namespace {

using quorvel::BloodSoulCard;
using quorvel::CCardMegBox;
using quorvel::CCardRECIBox;
using quorvel::CDivine;
namespace cv = quorvel::cardviews;

// Values come in tenths. Name id 8 prints a percentage and keeps one decimal only when it isn't
// zero, so 125 gives 12.5% and 120 gives 12%. The other ids here print a whole number cut toward
// zero: 125 gives 12, -125 gives -12 and 9 gives 0.
TEST(CardViews, AttributeTextsByNamePictureAndValue) {
    struct Case {
        uint32_t nameId;
        int32_t tenths;
        const char* shown;
    } cases[] = {
        {7, 125, "Atk12"}, {8, 125, "Atk12.5%"}, {8, 120, "Atk12%"}, {9, -125, "Atk-12.5%"},
        {0, -125, "Atk-12"}, {8, 0, "Atk0%"},   {7, 9, "Atk0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cv::attrText("Atk", c.nameId, c.tenths), c.shown) << c.nameId << " " << c.tenths;
    }
}

// Quality and the worn flag decide the buttons. Junk can only be sold, while a worn card offers
// neither sale nor lock.
TEST_F(CardOpsTest, TheButtonsFitTheCard) {
    struct Case {
        const char* what;
        bool worn;
        uint8_t quality;
        std::vector<std::string> shown;
    } cases[] = {
        {"junk", false, BloodSoulCard::kQualityJunk, {"chushou"}},
        {"worn", true, 3, {"but1", "but2"}},
        {"other", false, 3, {"but0", "but1", "chushou", "suoding"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        quorvel::BloodSoulCard shown;
        shown.worn = c.worn;
        shown.quality = c.quality;
        CCardMegBox* box = CCardMegBox::create(shown);
        ui::UESurfaceNode* s = box->getSurface();
        ASSERT_NE(s, nullptr);
        std::vector<std::string> visible;
        // Names are gathered in this fixed order and compared as a list, so each expected list
        // above must keep the same order.
        for (const char* name : {"but0", "but1", "but2", "chushou", "suoding"}) {
            qv_uiedit::UEComponent* b = s->findComponent(name);
            ASSERT_NE(b, nullptr);
            if (b->isVisible()) visible.push_back(name);
        }
        EXPECT_EQ(visible, c.shown);
    }
}

TEST_F(CardOpsTest, TheDetailDrawsTheCardsLinesAndItsBar) {
    struct Case {
        // The width is the bar's share exp/expMax, held at the full width: 50/100 gives half and
        // 130/100 no more than kBarW. A maximum of zero must not divide: 0/0 stays empty and 5/0
        // counts as full.
        uint32_t exp, expMax;
        int width;
    } bars[] = {{0, 100, 0}, {0, 0, 0}, {50, 100, kBarW / 2}, {100, 100, kBarW}, {130, 100, kBarW}, {5, 0, kBarW}};
    for (const auto& c : bars) {
        SCOPED_TRACE(testing::Message() << c.exp << "/" << c.expMax);
        quorvel::BloodSoulCard shown;
        shown.exp = c.exp;
        shown.expMax = c.expMax;
        CCardMegBox* box = CCardMegBox::create(shown);
        ui::UEPImageBox* bar = box->getSurface()->findImageBox("jingyan");
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(int(bar->getContentSize().width), c.width);
        EXPECT_EQ(int(bar->getContentSize().height), kBarH);
    }
    quorvel::BloodSoulCard shown;
    shown.level = 12;
    shown.exp = 40;
    shown.expMax = 80;
    // Id 8 makes both values percentages, so 125 reads 12.5% here and 130 reads 13% below.
    shown.nameId = 8;
    shown.attrName = "Crit +";
    shown.attrValue = 125;
    shown.attrValue2 = 0;
    shown.attrText = "Max level";
    shown.detailNumber = 321;
    CCardMegBox* box = CCardMegBox::create(shown);
    ui::UESurfaceNode* s = box->getSurface();
    EXPECT_EQ(textIn(s, "xianshi1"), "12");
    EXPECT_EQ(textIn(s, "xianshi2"), "40/80");
    EXPECT_EQ(textIn(s, "xianshi3"), "Crit +12.5%");
    EXPECT_EQ(textIn(s, "xianshi4"), "Max level") << "no second value: the free text";
    EXPECT_EQ(textIn(s, "xianshi5"), "321");
    // The free text is still set on this card, so the 13% below shows that a second value takes
    // its place. That line carries no name of its own.
    shown.attrName = "";
    shown.attrValue2 = 130;
    box = CCardMegBox::create(shown);
    EXPECT_EQ(textIn(box->getSurface(), "xianshi3"), "") << "no name, no first line";
    EXPECT_EQ(textIn(box->getSurface(), "xianshi4"), "13%");
}

// The toggle and the request follow different rules: an upgrading card shows the toggle on, yet
// pressing it still asks to lock. The last byte sent is 01 to lock and 00 to unlock, and only the
// locked state turns it to 00.
TEST_F(CardOpsTest, AnUpgradingCardShowsTheLockOnAndLockingSendsOne) {
    CCardMegBox* box = openDetail({}, {card(1, 0), card(2, 1, 3, BloodSoulCard::kStateLocked)}, 0);
    ASSERT_NE(box, nullptr);
    // This is a copy, so the new state reaches the box only through setCard.
    quorvel::BloodSoulCard upgrading = window->getCurrentCard();
    upgrading.state = BloodSoulCard::kStateUpgrading;
    box->setCard(upgrading);
    EXPECT_TRUE(box->getSurface()->findToggleButton("suoding")->isChecked());
    pressIn(box, box->getSurface(), "suoding");
    // Closing takes effect over the following frames, so the box is looked up only after they have
    // run.
    frames(2);
    EXPECT_EQ(only(sentNow(), "6113"), std::vector<std::string>{"6113 " + hexId(1) + "01"});
    EXPECT_EQ(window->getDetailBox(), nullptr) << "the lock closes the box";
    // A locked card unlocks.
    tapPack(1);
    // The tap alone opens nothing to press; the box comes with the detail reply.
    receive(quorvel::msg::bloodsoul::kDetailReply, detailBody(Detail()));
    frames(1);
    box = window->getDetailBox();
    ASSERT_NE(box, nullptr);
    // The comparison below expects exactly one 6113, so the messages sent so far are cleared
    // first.
    forget();
    pressIn(box, box->getSurface(), "suoding");
    EXPECT_EQ(only(sentNow(), "6113"), std::vector<std::string>{"6113 " + hexId(2) + "00"});
}

// Both requests are 6104, told apart by the byte before the id: 01 puts on, 02 takes off. Neither
// gets an answer here, so what the box does follows from the press alone.
TEST_F(CardOpsTest, PutOnWaitsInTheBoxTakeOffClosesIt) {
    setLevel(25);  // one slot open
    CCardMegBox* box = openDetail({}, {card(1, 0)}, 0);
    ASSERT_NE(box, nullptr);
    pressIn(box, box->getSurface(), "but0");
    frames(2);
    EXPECT_EQ(window->getPendingOp(), CDivine::kPutOnPending);
    EXPECT_EQ(only(sentNow(), "6104"), std::vector<std::string>{"6104 01" + hexId(1)});
    EXPECT_EQ(window->getDetailBox(), box) << "it waits for the answer";
    forget();
    // pressIn calls the listener directly, so but2 can be pressed although a card that isn't worn
    // doesn't show it. The take-off also replaces the put-on that is still pending.
    pressIn(box, box->getSurface(), "but2");
    frames(2);
    EXPECT_EQ(window->getPendingOp(), CDivine::kTakeOffPending);
    EXPECT_EQ(only(sentNow(), "6104"), std::vector<std::string>{"6104 02" + hexId(1)});
    EXPECT_EQ(window->getDetailBox(), nullptr);
    EXPECT_EQ(top(), window);
}

TEST_F(CardOpsTest, PutOnWithEveryOpenSlotWornSaysWhenTheNextOpensAndAsksNothing) {
    // Level 41: three slots open, all worn; the box stays for another choice.
    setLevel(41);
    CCardMegBox* box = openDetail({card(7, 0), card(8, 1), card(9, 2)}, {card(1, 0)}, 0);
    ASSERT_NE(box, nullptr);
    pressIn(box, box->getSurface(), "but0");
    frames(2);
    EXPECT_TRUE(only(sentNow(), "6104").empty());
    // The 49 is the level at which the next slot opens, filled into the test's own text, not a
    // slot number.
    EXPECT_EQ(noticeText(), "Slot 49 next.");
    EXPECT_EQ(window->getPendingOp(), CDivine::kIdle);
    EXPECT_EQ(window->getDetailBox(), box);
    EXPECT_EQ(window->getWornPanel()->getCards().size(), 3u);
}

// The last argument is the place in the pack, so 1 taps the second card, whose id is 2.
TEST_F(CardOpsTest, ALockedCardSellsAtOnceOthersAskFirst) {
    CCardMegBox* box = openDetail({}, {card(1, 0), card(2, 1, 3, BloodSoulCard::kStateLocked)}, 1);
    ASSERT_NE(box, nullptr);
    pressIn(box, box->getSurface(), "chushou");
    frames(1);
    EXPECT_EQ(only(sentNow(), "6108"), std::vector<std::string>{"6108 " + hexId(2)});
    EXPECT_EQ(top(), box) << "no question, the box stays";
    EXPECT_EQ(window->getPendingOp(), CDivine::kIdle);
}

TEST_F(CardOpsTest, AConfirmedSaleDropsTheCardAndClosesBothBoxes) {
    CCardMegBox* box = openDetail({}, {card(1, 0), card(2, 1)}, 0);
    ASSERT_NE(box, nullptr);
    pressIn(box, box->getSurface(), "chushou");
    frames(1);
    // The cast tells the sale question from the detail box, since either could be on top.
    auto* question = dynamic_cast<CCardRECIBox*>(top());
    ASSERT_NE(question, nullptr);
    EXPECT_FALSE(box->isVisible()) << "the box hides under the question";
    EXPECT_EQ(window->getPendingOp(), CDivine::kSalePending);
    // The 40 is the experience card() gives its cards.
    EXPECT_EQ(textIn(question->getSurface(), "xianshi2"), "40/100");
    pressIn(question, question->getSurface(), "but0");
    frames(3);
    EXPECT_EQ(only(sentNow(), "6108"), std::vector<std::string>{"6108 " + hexId(1)});
    EXPECT_EQ(window->getCardPack()->getCards().size(), 1u);
    // The test feeds in no sale reply: the card leaves the pack on the confirmation alone, and the
    // operation stays pending.
    EXPECT_EQ(window->getPendingOp(), CDivine::kSalePending);
    EXPECT_EQ(window->getDetailBox(), nullptr);
    EXPECT_EQ(top(), window) << "result 92 closes the box too";
}

TEST_F(CardOpsTest, AnUpgradingCardsSaleIsSentButTheCardStays) {
    // An upgrading card's touch asks its status: the question comes by hand.
    ASSERT_NE(openWith({}, {card(1, 0, 3, BloodSoulCard::kStateUpgrading)}), nullptr);
    quorvel::BloodSoulCard upgrading = window->getCardPack()->getCards()[0];
    CCardRECIBox* question = CCardRECIBox::create(upgrading);
    hudStack()->addMenu(question, 0);
    frames(1);
    pressIn(question, question->getSurface(), "but0");
    frames(2);
    // Nothing was cleared after the window opened, so this looks for the request among whatever
    // else was sent.
    EXPECT_TRUE(contains(sentNow(), "6108 " + hexId(1)));
    // An ordinary card would be gone from the pack by now.
    EXPECT_EQ(window->getCardPack()->getCards().size(), 1u);
}

TEST_F(CardOpsTest, AKeptCardLeavesTheBoxOpenAndShownAgain) {
    // Three ways to decline: two buttons, and a menu command whose value isn't the confirming one.
    struct Case {
        const char* how;
        int value;   // -1: a button
    } cases[] = {{"close", -1}, {"but1", -1}, {"menu", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        CCardMegBox* box = openDetail({}, {card(1, 0)}, 0);
        ASSERT_NE(box, nullptr);
        pressIn(box, box->getSurface(), "chushou");
        frames(1);
        auto* question = dynamic_cast<CCardRECIBox*>(top());
        ASSERT_NE(question, nullptr);
        if (c.value < 0) {
            pressIn(question, question->getSurface(), c.how);
        } else {
            answer(question, c.how, c.value);
        }
        frames(3);
        EXPECT_EQ(top(), box);
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(window->getPendingOp(), CDivine::kIdle);
        EXPECT_EQ(window->getCardPack()->getCards().size(), 1u);
        EXPECT_TRUE(only(sentNow(), "6108").empty());
        // The window is closed so that the next case opens its own and starts with nothing
        // pending.
        window->close();
        frames(3);
    }
}

TEST_F(CardOpsTest, AMenuAnswerOfOneHundredConfirms) {
    CCardMegBox* box = openDetail({}, {card(1, 0)}, 0);
    ASSERT_NE(box, nullptr);
    pressIn(box, box->getSurface(), "chushou");
    frames(1);
    auto* question = dynamic_cast<CCardRECIBox*>(top());
    ASSERT_NE(question, nullptr);
    // The same command with 7 keeps the card, so the value alone decides.
    answer(question, "menu", CCardRECIBox::kConfirmValue);
    frames(3);
    EXPECT_TRUE(contains(sentNow(), "6108 " + hexId(1)));
    EXPECT_EQ(top(), window);
}

}  // namespace

}  // namespace cardopstest
