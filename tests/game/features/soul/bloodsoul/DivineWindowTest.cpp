// The divining window driven as the player and the server drive it: the
// level gate, the state it is built from (and built from again), its
// buttons and when they are refused, the divining with its pictures, burst
// and flight, and the teardown's message.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/actions/SGActionManager.h"
#include "engine/base/SGArray.h"
#include "game/core/UserData.h"
#include "game/features/items/ItemShow.h"
#include "game/net/BloodSoulMessages.h"
#include "game/ui/MenuManage.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/SpriteExt1.h"
#include "tests/game/features/soul/bloodsoul/BloodSoulTestSupport.h"

namespace bloodsoultest {

namespace {

using quorvel::CDivine;
namespace b = quorvel::msg::bloodsoul;

// Compares the whole string, type and body, so "6100 01" is not satisfied by "6100 05".
bool contains(const std::vector<std::string>& sent, const std::string& what) {
    return std::find(sent.begin(), sent.end(), what) != sent.end();
}

// A missing surface or label reads as an empty text, so a comparison with a real value fails in
// the test instead of crashing it.
std::string labelText(CDivine* w, const std::string& name) {
    ui::UEPLabel* l = w->getSurface() != nullptr ? w->getSurface()->findLabel(name) : nullptr;
    return l != nullptr ? l->getText() : "";
}

// Level 9, one below the gate. The refusal must come before anything is set up: no instance,
// nothing on the menu stack, and neither the state request nor the teardown's message on the line.
TEST_F(BloodSoulTest, BelowTheLevelOnlyTellsTheLevelAndStacksNothing) {
    setLevel(kMinLevel - 1);
    EXPECT_EQ(open(), nullptr);
    EXPECT_EQ(CDivine::peekInstance(), nullptr);
    EXPECT_EQ(dynamic_cast<CDivine*>(hudStack()->getCurrentMenu()), nullptr);
    EXPECT_EQ(popUpText(), "Blood souls open at 10.");
    EXPECT_TRUE(sentNow().empty()) << "no state is asked, nothing is told at teardown";
}

TEST_F(BloodSoulTest, AtTheLevelItAsksForTheStateAndBuildsFromIt) {
    quorvel::g_userData->setGold(4321);
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(window->isBuilt());
    // Opening sends the state request 6102, and the window stays unbuilt until the reply arrives.
    EXPECT_EQ(sentOf(0x6102, 1).size(), 1u);
    Card junk = card(3, 2, quorvel::BloodSoulCard::kQualityJunk);
    // Two cards just past the last place: the pack's cells end at slot 14 and the worn slots at 5.
    // Their records must be kept without anything being drawn for them.
    Card far = card(4, 15);
    Card farWorn = card(5, 6);
    receive(b::kInfoReply, infoBody(30, {card(1, 0), farWorn}, 12, {card(2, 0), junk, far}, 987));
    frames(1);
    ASSERT_TRUE(window->isBuilt());
    ASSERT_NE(window->getGoldText(), nullptr);
    EXPECT_EQ(window->getGoldText()->getPlainText(), "4321");
    ASSERT_NE(window->getPriceText(), nullptr);
    EXPECT_EQ(window->getPriceText()->getPlainText(), "150") << "five times the unit price";
    EXPECT_EQ(labelText(window, "shili1"), "987");
    EXPECT_EQ(window->getCapacity(), 12);
    EXPECT_NE(packIcon(0), nullptr);
    EXPECT_NE(packIcon(2), nullptr);
    EXPECT_EQ(window->getCardPack()->getCards().size(), 3u) << "the card of slot 15 keeps its record";
    EXPECT_NE(wornIcon(0), nullptr);
    EXPECT_EQ(window->getWornPanel()->getCards().size(), 2u) << "the worn card of slot 6 is kept";
    ui::UEPCanvas* lock = window->getSurface()->findCanvas("itemshow7");
    ASSERT_NE(lock, nullptr);
    // Worn slot 6 would be itemshow7 by the naming, and that canvas is the first lock. Without a
    // range check the card's icon would end up there.
    EXPECT_EQ(lock->getChildByTag(6 + CDivine::kIconTag), nullptr) << "slot 6 draws nothing into the first lock";
}

// The second reply shares no slot with the first, so an icon left over from the old state would be
// seen at once in pack slot 0 or worn slot 0.
TEST_F(BloodSoulTest, ASecondStateUpdatesTheWindowInItsOneLayout) {
    ASSERT_NE(openWith({card(1, 0), card(2, 1)}, {card(3, 0), card(4, 1), card(5, 2)}), nullptr);
    ui::UESurfaceNode* first = window->getSurface();
    receive(b::kInfoReply, infoBody(40, {card(6, 3)}, 9, {card(7, 4)}, 55));
    frames(1);
    EXPECT_EQ(window->getSurface(), first);
    EXPECT_EQ(window->getPriceText()->getPlainText(), "200");
    EXPECT_EQ(labelText(window, "shili1"), "55");
    EXPECT_EQ(window->getCapacity(), 9);
    EXPECT_EQ(window->getCardPack()->getCards().size(), 1u);
    EXPECT_EQ(window->getWornPanel()->getCards().size(), 1u);
    EXPECT_EQ(packIcon(0), nullptr);
    EXPECT_NE(packIcon(4), nullptr);
    EXPECT_EQ(wornIcon(0), nullptr);
    EXPECT_NE(wornIcon(3), nullptr);
    // Counts the layouts among the window's children; the comparison adds 1 or 0. The pointer
    // check above would miss a second layout added beside the first.
    int surfaces = 0;
    sg2d::SGArray* kids = window->getChildren();
    for (uint32_t k = 0; kids != nullptr && k < kids->count(); ++k) {
        surfaces += dynamic_cast<ui::UESurfaceNode*>(kids->objectAtIndex(k)) != nullptr;
    }
    EXPECT_EQ(surfaces, 1);
    // The guide's blood-soul question follows the cards the state holds.
    EXPECT_TRUE(quorvel::g_userData->hasBloodSoul());
    receive(b::kInfoReply, infoBody(40, {}, 9, {}, 55));
    frames(1);
    EXPECT_FALSE(quorvel::g_userData->hasBloodSoul()) << "no card worn or in the pack";
}

// One divining sends 6100 with 01, five send it with 05, and but5 sends 6110. Gold is 1000 from
// the set-up, so price plays no part here.
TEST_F(BloodSoulTest, TheButtonsActOnlyWhenNoSaleDevourOrFlightIsPending) {
    ASSERT_NE(openWith({}, {card(1, 0), card(2, 1, quorvel::BloodSoulCard::kQualityJunk),
                            card(3, 2, quorvel::BloodSoulCard::kQualityJunk, 1)}),
              nullptr);
    press("kuang1");
    press("but3");
    press("but5");
    const std::vector<std::string> asked = sentNow();
    EXPECT_TRUE(contains(asked, "6100 01"));
    EXPECT_TRUE(contains(asked, "6100 05"));
    EXPECT_TRUE(contains(asked, "6110"));
    forget();
    for (int op : {CDivine::kSalePending, CDivine::kDevourOpen}) {
        SCOPED_TRACE(op);
        window->setPendingOp(op);
        for (const char* name : {"kuang1", "but3", "but4", "but5"}) press(name);
        EXPECT_TRUE(sentNow().empty());
        // Junk removal works on the pack at once as well as by message, so a silent line is not
        // enough: the three cards must also still be there.
        EXPECT_EQ(window->getCardPack()->getCards().size(), 3u);
    }
    press("but6");
    EXPECT_EQ(window->getPendingOp(), CDivine::kIdle) << "the reset always acts";
    press("but4");
    EXPECT_EQ(window->getCardPack()->getCards().size(), 1u) << "junk goes at once, locked or not";
    EXPECT_EQ(packIcon(1), nullptr);
    EXPECT_EQ(packIcon(2), nullptr);
    // The request to drop junk carries the id 0 and names no card, in line with the removal that
    // goes by quality.
    EXPECT_TRUE(contains(sentNow(), "6108 " + hexId(0)));
    press("close");
    frames(2);
    EXPECT_EQ(CDivine::peekInstance(), nullptr);
    EXPECT_EQ(sentOf(0x3418, 1).size(), 1u) << "the teardown tells the server";
}

// Dragging is switched off by hand on three icons, then the reset is pressed. The worn card in
// slot 1 comes back too, although at level 10 none of the worn slots is open yet.
TEST_F(BloodSoulTest, TheResetMakesEveryCardButJunkDraggable) {
    ASSERT_NE(openWith({card(9, 1)}, {card(1, 0), card(2, 1, quorvel::BloodSoulCard::kQualityJunk)}), nullptr);
    for (quorvel::ItemShow* icon : {packIcon(0), packIcon(1), wornIcon(1)}) {
        ASSERT_NE(icon, nullptr);
        icon->setDragEnabled(false);
    }
    press("but6");
    EXPECT_TRUE(packIcon(0)->isDragEnabled());
    EXPECT_FALSE(packIcon(1)->isDragEnabled()) << "junk is never a drag source";
    EXPECT_TRUE(wornIcon(1)->isDragEnabled());
}

// Follows one reply through its phases: burst with everything hidden, pictures shown, departures
// in turn, landings that uncover the pack cells. The simulated clock moves in steps of 0.01 s,
// fine enough to measure the gaps.
TEST_F(BloodSoulTest, FiveDivinedCardsShowAfterTheBurstAndFlyOneByOneIntoThePack) {
    ASSERT_NE(openWith({}, {}), nullptr);
    std::vector<Card> five;
    for (int16_t s = 0; s < 5; ++s) five.push_back(card(100 + s, s));
    press("but3");
    receive(b::kDivineReply, divinedBody(five, ""));
    ui::UEPCanvas* total = window->getSurface()->findCanvas("totalcontainers");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(window->getFlyingCount(), 5);
    ASSERT_NE(window->getBurst(), nullptr);
    EXPECT_EQ(window->getAnimPhase(), 1);
    for (int16_t s = 0; s < 5; ++s) {
        sg2d::SGNode* picture = total->getChildByTag(s + CDivine::kFlyTag);
        ASSERT_NE(picture, nullptr);
        // Slot 0 gets 5 and slot 4 gets 1, so the picture that leaves first lies on top of those
        // still waiting.
        EXPECT_EQ(picture->getZOrder(), 5 - s);
        EXPECT_FALSE(picture->isVisible());
        ASSERT_NE(packIcon(s), nullptr);
        // The card is already in the pack with its icon made, but hidden until its picture lands,
        // so it is not seen in two places.
        EXPECT_FALSE(packIcon(s)->isVisible());
    }
    press("kuang1");
    EXPECT_TRUE(sentNow().empty() || !contains(sentNow(), "6100 01")) << "no divining while cards fly";
    // The burst plays its frames, then the pictures show together.
    double t = 0;
    // The limit of 2 simulated seconds keeps a burst that does not end from hanging the test; the
    // assertion after the loop then reports it.
    while (window->getBurst() != nullptr && t < 2) {
        frame(0.01);
        t += 0.01;
    }
    ASSERT_EQ(window->getBurst(), nullptr);
    for (int16_t s = 0; s < 5; ++s) EXPECT_TRUE(total->getChildByTag(s + CDivine::kFlyTag)->isVisible());
    // One leaves every 0.1 s; its cell shows when it lands 0.5 s later.
    std::vector<double> left(5, -1), landed(5, -1);
    sg2d::SGActionManager* actions = total->getActionManager();
    for (t = 0; t < 2 && window->getFlyingCount() > 0; t += 0.01) {
        frame(0.01);
        for (int16_t s = 0; s < 5; ++s) {
            sg2d::SGNode* picture = total->getChildByTag(s + CDivine::kFlyTag);
            // A picture counts as gone once an action runs on it, and as landed once its cell's
            // icon is visible. The -1 means not seen yet, so the first moment is kept and later
            // frames do not overwrite it.
            if (left[s] < 0 && picture != nullptr && actions->numberOfRunningActionsInTarget(picture) > 0) left[s] = t;
            if (landed[s] < 0 && packIcon(s)->isVisible()) landed[s] = t;
        }
    }
    EXPECT_EQ(window->getFlyingCount(), 0);
    for (int16_t s = 0; s < 5; ++s) {
        SCOPED_TRACE(s);
        EXPECT_GE(left[s], 0);
        // With departures 0.1 s apart and a flight of 0.5 s, the fifth card leaves about 0.4 s
        // after the first and lands about 0.9 s after it. The margins allow for a few steps of
        // 0.01 s.
        EXPECT_NEAR(landed[s] - left[s], 0.5, 0.06);
        if (s > 0) {
            EXPECT_NEAR(left[s] - left[s - 1], 0.1, 0.03);
        }
        EXPECT_EQ(total->getChildByTag(s + CDivine::kFlyTag), nullptr);
    }
    // The results are cleared along with the last flight, and the next press is accepted again.
    EXPECT_EQ(window->getResultCount(), 0u);
    forget();
    press("kuang1");
    EXPECT_TRUE(contains(sentNow(), "6100 01")) << "divining again once all have landed";
}

// The cases stand on the edge: 20 is enough for one and 19 is not, 100 is enough for five and 99
// is not. The wallet is checked before sending, so a refused press puts no request on the line.
TEST_F(BloodSoulTest, ADiviningIsRefusedForWantOfGoldOnlyWhenTheWalletHeldIsShort) {
    // The price of one is 20: a single divining and five at once.
    struct Case {
        const char* button;
        int gold;
        bool asked;
    } cases[] = {{"kuang1", 20, true}, {"but3", 100, true}, {"but3", 1100, true}, {"kuang1", 19, false},
                 {"but3", 99, false}};
    ASSERT_NE(openWith({}, {}), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << " with " << c.gold);
        quorvel::g_userData->setGold(c.gold);
        forget();
        press(c.button);
        const std::vector<std::string> asked = sentNow();
        EXPECT_EQ(contains(asked, "6100 01") || contains(asked, "6100 05"), c.asked);
        // Paid ones come first: no refusal is on the line yet.
        EXPECT_EQ(noticeText() == "Too little gold.", !c.asked);
        if (!c.asked) {
            EXPECT_EQ(noticeRgb(), 0xFF0000);
        }
    }
}

// Two ways to get nothing: a normal reply with no cards and a notice, and a reply with result 1
// whose body is just the text. Both must show their text and leave the pack and the flight count
// untouched.
TEST_F(BloodSoulTest, ADiviningWithoutCardsOrRefusedShowsItsTextAndAddsNothing) {
    ASSERT_NE(openWith({}, {}), nullptr);
    receive(b::kDivineReply, divinedBody({}, "The <f color=\"ff00ff00\">spirits</f> are silent."));
    EXPECT_EQ(window->getBurst(), nullptr) << "no burst without cards";
    EXPECT_EQ(window->getAnimPhase(), 0);
    EXPECT_EQ(noticeText(), "The <f color=\"ff00ff00\">spirits</f> are silent.") << "the server's text, escaped";
    nettest::Body refusal;
    refusal.str("Not enough gold.");
    receive(b::kDivineReply, refusal, 1);
    EXPECT_EQ(noticeText(), "Not enough gold.");
    EXPECT_TRUE(window->getCardPack()->getCards().empty());
    EXPECT_EQ(window->getFlyingCount(), 0);
    EXPECT_EQ(noticeRgb(), 0xFF0000);
}

}  // namespace

}  // namespace bloodsoultest
