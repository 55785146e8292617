// The hall of heroes' frame and its ways in: one challenge request on
// opening with "tiaozhan" checked, the checked tab pressed again asking
// nothing, tabs that rebuild their page and ask again, the world behind the
// whole-screen frame, a page outside a frame opening nothing; the HUD's
// entry, the tracker's target and the return from a fight opening it; and
// the result window with its leave and hall buttons.
#include "tests/game/features/pvp/heroes/HeroesTestSupport.h"

#include "game/core/UserData.h"
#include "game/ui/GameMenu.h"
#include "engine/base/SGArray.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/ui/UEPScrollPan.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/WholeScreenWindow.h"
#include "game/ui/hud/MailRepair.h"
#include "game/world/GameWorld.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using heroestest::Body;
using quorvel::PKRobotManage;
using quorvel::PKRobotResult;

// A name the surface has no toggle for reads as unchecked, so a true result proves both that the
// tab exists and that it is checked.
bool checked(PKRobotManage* f, const char* name) {
    ui::UEPToggleButton* t = f->getSurface()->findToggleButton(name);
    return t != nullptr && t->isChecked();
}

class PKRobotManageTest : public heroestest::HeroesTest {};

TEST_F(PKRobotManageTest, OpeningAsksOnceAndTheCheckedTabAsksNothingMore) {
    PKRobotManage* f = openFrame(1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(sentOf(0x4340, 1).size(), 1u);
    EXPECT_EQ(f->getCurrentTab(), PKRobotManage::kChallengeTab);
    EXPECT_TRUE(checked(f, "tiaozhan"));
    EXPECT_FALSE(checked(f, "paihang"));
    EXPECT_FALSE(checked(f, "fangshou"));
    // The test itself hands over no list, so the wait that came with the request is still up.
    EXPECT_TRUE(waiting());
    quorvel::PKRobotChallenge* first = f->getChallengePage();
    ASSERT_NE(first, nullptr);
    // Clears the packets recorded so far, so that the empty record below speaks for the second
    // press alone.
    forget();
    press(f, f->getSurface(), "tiaozhan");
    frame();
    // The same page object and no new packet: pressing the checked tab neither rebuilds the page
    // nor repeats its request.
    EXPECT_EQ(f->getChallengePage(), first);
    EXPECT_TRUE(sent().empty());
    // The frame covers the whole screen: the world behind it stops drawing when it is hidden.
    EXPECT_EQ(f->getSurface()->hasModalBackground(), ui::coversWholeScreen());
    // Both checks follow coversWholeScreen(), so they hold either way: when it is true the frame
    // has a modal background and the world is hidden, when it is false neither is the case.
    EXPECT_EQ(world()->isVisible(), !ui::coversWholeScreen());
}

// Each tab has its own request: "paihang" sends 0xd032, "fangshou" 0x4342 and "tiaozhan" 0x4340.
// The record is cleared before each press, so a count of one belongs to that press. The getters
// for the pages that are not showing must return null, which shows that the old page goes when the
// new one is built.
TEST_F(PKRobotManageTest, EachTabBuildsItsPageAndAsksAgain) {
    PKRobotManage* f = openFrame(1);
    ASSERT_NE(f, nullptr);
    sentOf(0x4340, 1);
    forget();
    press(f, f->getSurface(), "paihang");
    EXPECT_EQ(sentOf(0xd032, 1).size(), 1u);
    EXPECT_EQ(f->getChallengePage(), nullptr) << "the challenge page left with its listeners";
    ASSERT_NE(f->getRankingPage(), nullptr);
    EXPECT_TRUE(checked(f, "paihang"));
    EXPECT_FALSE(checked(f, "tiaozhan"));
    // A list for the gone page reaches nothing.
    deliver(0x4341, heroestest::ChallengeBody{}.build());
    forget();
    press(f, f->getSurface(), "fangshou");
    EXPECT_EQ(sentOf(0x4342, 1).size(), 1u);
    EXPECT_EQ(f->getRankingPage(), nullptr);
    ASSERT_NE(f->getDefendPage(), nullptr);
    forget();
    press(f, f->getSurface(), "tiaozhan");
    EXPECT_EQ(sentOf(0x4340, 1).size(), 1u) << "a new challenge page asks again";
    EXPECT_EQ(f->getDefendPage(), nullptr);
    ASSERT_NE(f->getChallengePage(), nullptr);
    // The list delivered while the ranking page was up was not kept for later: a rebuilt challenge
    // page starts without one until its own answer comes.
    EXPECT_EQ(f->getChallengePage()->getList(), nullptr);
    press(f, f->getSurface(), "close");
    frame();
    frame();
    EXPECT_EQ(hudStack()->getCurrentMenu(), nullptr);
}

// The page is hung straight on the game menu, with no PKRobotManage above it. It still takes its
// list from 0x4343, but the button in a row has no frame to work through and must leave the stack
// empty.
TEST_F(PKRobotManageTest, APageOutsideAFrameOpensNothing) {
    ASSERT_TRUE(enter(40));
    connect("{\"replies\": {}}");
    quorvel::PKRobotDefend* page = quorvel::PKRobotDefend::create();
    ASSERT_NE(page, nullptr);
    game->getGameMenu()->addChild(page);
    deliver(0x4343, heroestest::defenceBody(heroestest::robots(2)));
    ASSERT_NE(page->getList(), nullptr);
    ui::UEPScrollPan* pan = page->getSurface()->findScrollPan("nrk");
    ASSERT_NE(pan, nullptr);
    sg2d::SGArray* kids = pan->getScrollView()->getContentChildren();
    ASSERT_NE(kids, nullptr);
    ui::UEPFileNode* row = nullptr;
    for (unsigned i = 0; i < kids->count(); ++i) {
        auto* r = dynamic_cast<ui::UEPFileNode*>(static_cast<sg2d::SGObject*>(kids->objectAtIndex(i)));
        // The loop does not stop at the first match, so the row pressed is the last visible one.
        // Hidden rows and children of other types are passed over.
        if (r != nullptr && r->isVisible()) row = r;
    }
    ASSERT_NE(row, nullptr);
    pressIn(page, row, "qd");
    frame();
    EXPECT_EQ(hudStack()->getCurrentMenu(), nullptr);
    // The test added this page itself, outside the menu stack, so closing menus would not remove
    // it.
    page->removeFromParentAndCleanup(true);
}

TEST_F(PKRobotManageTest, TheHudEntryTheTrackerAndTheWayBackFromAFightOpenTheFrame) {
    ASSERT_TRUE(enter(40));
    connect("{\"replies\": {}}");
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 0;
    quorvel::MailRepair::showPkRobotPrompt();
    frame();
    auto* f = dynamic_cast<PKRobotManage*>(hudStack()->getCurrentMenu());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getCurrentTab(), PKRobotManage::kChallengeTab);
    closeAll();
    // The tracker's function target 13 names the entry.
    EXPECT_TRUE(quorvel::MenuOpeners::has("PkRobotPrompt"));
    // The opener returns null even when it works: the hall is found on the stack after the next
    // frame. A caller must not take null for a failure.
    EXPECT_EQ(quorvel::MenuOpeners::open(hudStack(), "PkRobotPrompt"), nullptr);
    frame();
    EXPECT_NE(dynamic_cast<PKRobotManage*>(hudStack()->getCurrentMenu()), nullptr);
    closeAll();
    // Below the hall's level the entry only tells.
    ASSERT_TRUE(enter(12));
    quorvel::MailRepair::showPkRobotPrompt();
    frame();
    EXPECT_EQ(hudStack()->getCurrentMenu(), nullptr);
    // Level 12 is below the 30 the text names, while the same call at level 40 above opened the
    // hall.
    EXPECT_EQ(popUpText(), "Level 30 first");
    // Entering a fight marks it; the next map of another kind opens the hall.
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 10;
    // Closing and reopening the game stands for a change of map. Traced through: reopening with
    // kind 10 shows no hall but leaves the mark, reopening with kind 0 uses the mark and opens the
    // hall after a frame, and reopening with kind 0 again finds no mark left.
    closeGame();
    ASSERT_NE(openGame(), nullptr);
    EXPECT_EQ(hudStack()->getCurrentMenu(), nullptr);
    quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = 0;
    closeGame();
    ASSERT_NE(openGame(), nullptr);
    frame();
    EXPECT_NE(dynamic_cast<PKRobotManage*>(hudStack()->getCurrentMenu()), nullptr);
    // Once: the entry after it opens nothing.
    closeAll();
    closeGame();
    ASSERT_NE(openGame(), nullptr);
    frame();
    EXPECT_EQ(hudStack()->getCurrentMenu(), nullptr);
}

class PKRobotResultTest : public heroestest::HeroesTest {
protected:
    // Enters the game at level 40, feeds in a 0x4348 result and returns the window that it raised,
    // or null if the entry failed. The server is connected on the first call only, so a test can
    // call this in a loop over one link.
    PKRobotResult* resultWith(uint8_t outcome, const std::string& title = "") {
        if (!enter(40)) return nullptr;
        if (server == nullptr) connect("{\"replies\": {}}");
        dispatch(0x4348, heroestest::resultBody(outcome, 12, 12, title));
        frame();
        return PKRobotResult::getInstance();
    }
};

TEST_F(PKRobotResultTest, TheOutcomeSetsPicturesTextsAndColours) {
    struct Case {
        uint8_t outcome;
        bool won, lost;
        const char *own, *other;
        uint32_t ownRgb, otherRgb;
    };
    // The two rows mirror each other. Outcome 0 gives the player "up 12" in green and the opponent
    // "down 12" in red; outcome 1 swaps both the texts and the colours.
    const Case cases[] = {{0, true, false, "up 12", "down 12", 0x00ff00, 0xff0000},
                          {1, false, true, "down 12", "up 12", 0xff0000, 0x00ff00}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.outcome));
        PKRobotResult* r = resultWith(c.outcome);
        ASSERT_NE(r, nullptr);
        ui::UESurfaceNode* s = r->getSurface();
        EXPECT_EQ(shown(s->findComponent("zhankuang")), c.won);
        EXPECT_EQ(shown(s->findComponent("zhankuang1")), c.lost);
        // The totals, 1252 here and 1188 for the opponent, are the same for both outcomes; what
        // changes is the text and colour of the gain or loss beside them.
        EXPECT_EQ(labelText(s, "jf1"), "1252");
        EXPECT_EQ(labelText(s, "jf2"), c.own);
        EXPECT_EQ(labelRgb(s, "jf2"), c.ownRgb);
        EXPECT_EQ(labelText(s, "name2"), "Arlen");
        EXPECT_EQ(labelText(s, "jf3"), "1188");
        EXPECT_EQ(labelText(s, "jf4"), c.other);
        EXPECT_EQ(labelRgb(s, "jf4"), c.otherRgb);
        EXPECT_EQ(lineUnder(s->findComponent("junxian001")), "<none>") << "no title earned";
        r->close();
        // The window has to be gone before the next case, because resultWith() finds its window
        // through the single instance and could otherwise return this one.
        frame();
        frame();
    }
}

TEST_F(PKRobotResultTest, TheNewTitleIsTheServersTextNotMarkup) {
    PKRobotResult* r = resultWith(0, "<f color=\"ff00ff00\">Hero</f>");
    ASSERT_NE(r, nullptr);
    // The tags must come out as plain characters. Had the title been read as markup, the line
    // would hold just "Hero".
    EXPECT_EQ(lineUnder(r->getSurface()->findComponent("junxian001")), "<f color=\"ff00ff00\">Hero</f>");
}

TEST_F(PKRobotResultTest, LeaveSendsOnceAsItGoesAndTheHallSendsNoLeave) {
    PKRobotResult* r = resultWith(0);
    ASSERT_NE(r, nullptr);
    forget();
    press(r, r->getSurface(), "b5");
    frame();
    EXPECT_NE(dynamic_cast<PKRobotManage*>(hudStack()->getCurrentMenu()), nullptr) << "the hall above the result";
    EXPECT_EQ(sentOf(0x4340, 1).size(), 1u);
    // The hall opens on top of the result and does not replace it, so the leave button can still
    // be used once the hall is closed.
    EXPECT_EQ(PKRobotResult::getInstance(), r);
    hudStack()->getCurrentMenu()->close();
    frame();
    frame();
    EXPECT_TRUE(sentOf(0x434d).empty());
    press(r, r->getSurface(), "b4");
    // A second press before any frame has run. The single 0x434d counted at the end shows that it
    // adds no second packet.
    press(r, r->getSurface(), "b4");
    EXPECT_TRUE(sentOf(0x434d).empty()) << "nothing before the window goes";
    // The leave packet goes out as the window is removed, during these frames, not when the button
    // is pressed.
    frame();
    frame();
    EXPECT_EQ(PKRobotResult::getInstance(), nullptr);
    EXPECT_EQ(sentOf(0x434d, 1).size(), 1u);
}

TEST_F(PKRobotResultTest, TheBagLeavesAnOpenResultInPlace) {
    PKRobotResult* r = resultWith(0);
    ASSERT_NE(r, nullptr);
    game->getGameMenu()->openRoleBag(nullptr);
    frame();
    EXPECT_EQ(PKRobotResult::getInstance(), r);
    // The bag hides the result without closing it, so the instance stays the same and can still be
    // found.
    EXPECT_FALSE(r->isVisible());
}

}  // namespace
