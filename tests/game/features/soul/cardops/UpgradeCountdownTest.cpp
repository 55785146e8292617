// A running card upgrade: the status reply's popup and its countdown, the
// end of the upgrade, the speed-up with its question, and the popup's two
// faces with and without speed-ups left.
#include <gtest/gtest.h>

#include <climits>

#include "game/core/GameUtils.h"
#include "game/net/BloodSoulMessages.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/soul/cardops/CardOpsTestSupport.h"

namespace cardopstest {

namespace {

using quorvel::BloodSoulCard;
using quorvel::CDivine;
using quorvel::CQuickenUpgradeUI;
namespace b = quorvel::msg::bloodsoul;

// A component that is missing counts as not shown. A true result therefore proves both that it
// exists and that it is visible, a false one does not tell which of the two fails.
bool shown(ui::UESurfaceNode* s, const char* name) {
    qv_uiedit::UEComponent* c = s->findComponent(name);
    return c != nullptr && c->isVisible();
}

// Starts each test from a touched upgrading card. A failed ASSERT in the helper leaves only the
// helper, and it needs the void return type to compile.
class UpgradeTest : public CardOpsTest {
protected:
    // The window with one upgrading card, touched: its status asked.
    void openUpgrading() {
        ASSERT_NE(openWith({}, {card(1, 0, 3, BloodSoulCard::kStateUpgrading)}), nullptr);
        tapPack(0);
        // The touch has already sent a status request. Dropping it lets the tests count only what
        // the countdown or a reply sends later.
        forget();
    }
};

TEST_F(UpgradeTest, AFinishedUpgradeTellsItsExperienceAndOpensNoPopup) {
    openUpgrading();
    // Zero seconds is how the status says that the upgrade is over, and the 2 speed-ups left make
    // no difference then. The 55 and 777 below come from the test body's fixed part.
    receive(b::kStatusReply, statusBody(0, 2));
    frames(1);
    EXPECT_EQ(popUpText(), "Done: 55 experience.");
    EXPECT_EQ(window->getStrength(), 777);
    // The status alone does not end the operation. It stays running until the pack push with the
    // new card arrives, which sets it to idle.
    EXPECT_EQ(window->getPendingOp(), CDivine::kUpgradeRunning);
    EXPECT_EQ(window->getQuickenPopup(), nullptr);
    EXPECT_FALSE(window->isCountingDown());
}

TEST_F(UpgradeTest, AFinishedUpgradeClearsTheCardsMarkAndItsNextTouchAsksTheDetail) {
    // The server's push with the new level may name another card: the end
    // said by the status is enough to settle the touched one.
    struct Case {
        const char* where;
        bool worn;
    } cases[] = {{"pack", false}, {"worn", true}};
    // The card is looked up and touched differently in the pack and in the worn panel, so both
    // ways must clear the state and the mark.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        setLevel(41);
        const Card upgrading = card(1, 0, 3, BloodSoulCard::kStateUpgrading);
        ASSERT_NE(c.worn ? openWith({upgrading}, {}) : openWith({}, {upgrading}), nullptr);
        // Reads the card from the window's list on every call and returns a copy, so each check
        // sees the state the list has at that moment.
        auto shownCard = [&] { return c.worn ? window->getWornPanel()->getCards()[0] : window->getCardPack()->getCards()[0]; };
        auto touch = [&] { c.worn ? tapWorn(0) : tapPack(0); };
        // The mark has to be there first, or its absence after the status reply would prove
        // nothing.
        ASSERT_NE(window->findCardView(shownCard())->getChildByTag(CDivine::kUpgradeMarkTag), nullptr);
        touch();
        EXPECT_EQ(only(sentNow(), "6119"), std::vector<std::string>{"6119 " + hexId(1)});
        forget();
        receive(b::kStatusReply, statusBody(0, 2));
        frames(1);
        EXPECT_EQ(popUpText(), "Done: 55 experience.");
        EXPECT_EQ(shownCard().state, BloodSoulCard::kStateNormal);
        EXPECT_EQ(window->findCardView(shownCard())->getChildByTag(CDivine::kUpgradeMarkTag), nullptr)
            << "the UP mark goes";
        answer(window, "finish");
        frames(1);
        // The state is normal again, so the same touch now asks for the detail, 610a, and no
        // longer for the status, 6119.
        touch();
        EXPECT_TRUE(only(sentNow(), "6119").empty()) << "no finished countdown asked again";
        EXPECT_EQ(only(sentNow(), "610a"), std::vector<std::string>{"610a " + hexId(1)});
        press("close");
        frames(2);
        // The next round opens a window of its own, so this one must be fully gone after its
        // closing frames.
        ASSERT_EQ(CDivine::peekInstance(), nullptr);
    }
}

TEST_F(UpgradeTest, OnePopupCountsDownEverySecondAndAsksOnceAtZero) {
    openUpgrading();
    receive(b::kStatusReply, statusBody(3, 2));
    frames(1);
    CQuickenUpgradeUI* popup = window->getQuickenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(top(), popup);
    EXPECT_EQ(textIn(popup->getSurface(), "tssj"), quorvel::formatDuration(3, 0));
    EXPECT_EQ(textIn(popup->getSurface(), "diamondshowed"), "10");
    EXPECT_EQ(textIn(popup->getSurface(), "cs"), "2");
    // The second reply takes the count from 3 to 2 seconds and the speed-ups from 2 to 1. It must
    // neither open a second popup nor start a second countdown beside the first.
    receive(b::kStatusReply, statusBody(2, 1));
    frames(1);
    EXPECT_EQ(window->getQuickenPopup(), popup) << "the second reply updates the one popup";
    EXPECT_EQ(textIn(popup->getSurface(), "cs"), "1");
    // Just over one second, so exactly one tick falls in it: 2 becomes 1. A second countdown left
    // over from the first reply would show here as a faster drop.
    runSeconds(1.05);
    EXPECT_EQ(window->getUpgradeSeconds(), 1);
    EXPECT_EQ(textIn(popup->getSurface(), "tssj"), quorvel::formatDuration(1, 0));
    EXPECT_TRUE(only(sentNow(), "6119").empty());
    // In all 2.55 seconds have passed since the count of 2, so zero is reached about half a second
    // before the end. The spare time would bring out a repeated request.
    runSeconds(1.5);
    EXPECT_EQ(only(sentNow(), "6119"), std::vector<std::string>{"6119 " + hexId(1)}) << "asked exactly once";
    EXPECT_EQ(window->getQuickenPopup(), nullptr);
    EXPECT_FALSE(window->isCountingDown());
    EXPECT_EQ(top(), window);
}

TEST_F(UpgradeTest, ThePopupShowsTheSpeedUpOnlyWhileOneIsLeft) {
    openUpgrading();
    // No speed-up is left, so the popup shows "csms1" and "but2" in place of "csms", "cs" and
    // "but1".
    receive(b::kStatusReply, statusBody(60, 0));
    frames(1);
    CQuickenUpgradeUI* popup = window->getQuickenPopup();
    ASSERT_NE(popup, nullptr);
    ui::UESurfaceNode* s = popup->getSurface();
    EXPECT_TRUE(shown(s, "csms1"));
    EXPECT_TRUE(shown(s, "but2"));
    for (const char* name : {"csms", "cs", "but1"}) EXPECT_FALSE(shown(s, name)) << name;
    pressIn(popup, s, "but2");
    frames(1);
    EXPECT_EQ(popUpText(), "") << "no speed-up without one left";
    // One speed-up left swaps the two faces on the same surface, without the popup being opened
    // again.
    receive(b::kStatusReply, statusBody(60, 1));
    frames(1);
    for (const char* name : {"csms", "cs", "but1"}) EXPECT_TRUE(shown(s, name)) << name;
    EXPECT_FALSE(shown(s, "csms1"));
    EXPECT_FALSE(shown(s, "but2"));
}

TEST_F(UpgradeTest, ASpeedUpAsksClosesThePopupAndAsksTheStatusAgain) {
    openUpgrading();
    // The angle brackets look like markup to the pop-up's text. They come through only because the
    // text is escaped before it is shown.
    receive(b::kStatusReply, statusBody(60, 1, "Pay <10> diamonds?"));
    frames(1);
    CQuickenUpgradeUI* popup = window->getQuickenPopup();
    ASSERT_NE(popup, nullptr);
    pressIn(popup, popup->getSurface(), "but1");
    frames(1);
    quorvel::PopUpUI* question = shownPopUp();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getPopUpId(), CDivine::kSpeedUpPopUpId);
    EXPECT_EQ(popUpText(), "Pay <10> diamonds?") << "the server's text, escaped";
    // The question is answered to the divining window, not to the popup. The window closes the
    // popup and sends the speed-up for the touched card.
    answer(window, "QuickenConfirm");
    frames(2);
    EXPECT_EQ(window->getQuickenPopup(), nullptr);
    EXPECT_EQ(only(sentNow(), "611b"), std::vector<std::string>{"611b " + hexId(1)});
    forget();
    // A refusal says nothing new about the time left, so the countdown goes on and no status is
    // asked.
    receiveError(b::kSpeedUpReply, 1, "No diamonds.");
    EXPECT_EQ(noticeText(), "No diamonds.");
    EXPECT_TRUE(window->isCountingDown()) << "a refused speed-up keeps counting";
    EXPECT_TRUE(only(sentNow(), "6119").empty());
    // An accepted speed-up brings no new time with it. The status is asked again to learn how many
    // seconds remain.
    receive(b::kSpeedUpReply);
    EXPECT_EQ(only(sentNow(), "6119"), std::vector<std::string>{"6119 " + hexId(1)});
}

TEST_F(UpgradeTest, AnUpgradeSpedUpToItsEndCountsNoFurther) {
    openUpgrading();
    receive(b::kStatusReply, statusBody(3, 1));
    frames(1);
    ASSERT_TRUE(window->isCountingDown());
    answer(window, "QuickenConfirm");
    receive(b::kSpeedUpReply);
    // The countdown still had its 3 seconds when this status says 0, so the reply itself has to
    // stop it.
    receive(b::kStatusReply, statusBody(0, 0));
    frames(1);
    EXPECT_EQ(popUpText(), "Done: 55 experience.");
    EXPECT_FALSE(window->isCountingDown());
    forget();
    // Longer than the 3 seconds first given: a countdown left running would reach zero within this
    // time and ask for the status.
    runSeconds(4.5);
    EXPECT_TRUE(only(sentNow(), "6119").empty()) << "nothing asked once the upgrade is over";
}

TEST_F(UpgradeTest, SecondsPastTheIntRangeStayPositive) {
    openUpgrading();
    // As a signed 32-bit number this would be -16 and pass for a finished upgrade. As an unsigned
    // one it is 4294967280, above INT_MAX, and is held at that limit.
    receive(b::kStatusReply, statusBody(0xFFFFFFF0u, 1));
    frames(1);
    EXPECT_EQ(window->getUpgradeSeconds(), INT_MAX);
    ASSERT_NE(window->getQuickenPopup(), nullptr) << "a long upgrade, not a finished one";
    // "confirm" closes the popup and stops the countdown, even though the upgrade itself has
    // nearly all its time left.
    answer(window, "confirm");
    frames(2);
    EXPECT_FALSE(window->isCountingDown());
    EXPECT_EQ(window->getQuickenPopup(), nullptr);
}

}  // namespace

}  // namespace cardopstest
