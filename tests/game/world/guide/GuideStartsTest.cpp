// Where guides start and what they find: the server's secondary guides with
// their level, tag and "Cover" rules, the guide-tag request and its answer,
// level-up and first-entry guides, the mission hooks, the target lookups of
// the HUD, the tracker and the mission pop-up, and the overlay drawn with
// its hole and arrow over the tracker row.
#include <gtest/gtest.h>

#include <string>

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/UserData.h"
#include "game/features/missions/MissionDetailPop.h"
#include "game/features/missions/TaskListDispatcher.h"
#include "game/features/missions/TouchTaskTeam.h"
#include "game/net/TaskListNotifify.h"
#include "game/ui/ImageButton.h"
#include "game/ui/hud/MainUI.h"
#include "game/world/User.h"
#include "tests/game/world/guide/GuideTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"
#include "tests/support/sg2d/SGTestGL.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using missionstest::Mission;
using quorvel::NewPlayerHelper;

// Starts guides through the static entry points of NewPlayerHelper, as the server's messages and
// the world's events would, and then looks at guide() for the outcome. The guide files the tests
// write mostly hold a bare "return", which leaves the guide running at its step until end() or a
// scene change stops it.
class GuideStartsTest : public guidetest::GuideTest {
protected:
    void SetUp() override {
        guidetest::GuideTest::SetUp();
        ASSERT_NE(openHud(), nullptr);
        // All the secondary guides used here get a file, so one that doesn't start was held back
        // by a rule and not by a missing script.
        for (int n : {2, 4, 5, 6, 7, 11, 12}) guideFile("second_" + std::to_string(n) + ".ini", "[1]\nInitAction=return\n");
        // Drops what the set-up sent, so that tagRequests() sees the test's own requests.
        forget();
    }
    // Safe to call without a running guide. The frames let the old guide go before the next one is
    // triggered.
    void end() {
        if (NewPlayerHelper* g = guide()) g->finish(0);
        frames(2);
    }
    // Gives 0 when no guide runs, so "not started" and "ended" look the same to the caller.
    int32_t secondRunning() { return guide() != nullptr ? guide()->getSecondGuideId() : 0; }
    // The bodies of the guide-tag requests sent so far.
    std::vector<std::string> tagRequests(size_t atLeast) {
        // The number asked for goes to sent() and counts packets of any type; the filter for
        // 0x3410 comes after. The result can therefore be shorter than atLeast.
        std::vector<std::string> out;
        for (const worldtest::Sent& s : sent(atLeast)) {
            if (s.type == 0x3410) out.push_back(s.body);
        }
        return out;
    }
    // Stores the missions and then tells the tracker through its listener, with a frame for the
    // rows to be there when a test looks for them.
    void taskRows(const std::vector<Mission>& missions) {
        putTasks(missions);
        quorvel::TouchTaskTeam::getInstance()->setShown(false);
        quorvel::TaskListUpdateListener::notify(nullptr);
        frames(1);
    }
};

// Walks through the rules one after another on the same login, so the order matters: tags gained
// by one part decide what the next part may start.
TEST_F(GuideStartsTest, SecondaryGuidesFollowTheLevelTheTagsAndTheCoverPairs) {
    setLevel(17);
    quorvel::UserDataSeed::role(quorvel::g_userData).level = 17;
    NewPlayerHelper::triggerSecondGuide(2);
    EXPECT_EQ(secondRunning(), 0) << "guide 2 waits for level 18";
    // Raising the level in the role record is enough; the next trigger reads it.
    quorvel::UserDataSeed::role(quorvel::g_userData).level = 18;
    NewPlayerHelper::triggerSecondGuide(2);
    EXPECT_EQ(secondRunning(), 2);
    end();

    // Guide 4: the first request tells the server; the tags change only
    // with its answer, and from then on a request only sets the repeat flag.
    NewPlayerHelper::triggerSecondGuide(4);
    // The guide runs at once, without waiting for the server's answer.
    EXPECT_EQ(secondRunning(), 4);
    // The body is the u32 value 1 with its low byte first, hence "01000000".
    EXPECT_EQ(tagRequests(1), (std::vector<std::string>{"01000000"})) << "12 header bytes and one u32";
    EXPECT_EQ(quorvel::g_userData->getGuideTags(), 0u);
    end();
    // The server's answer carries the new tags, and it is this that changes the local ones from 0
    // to 1.
    ASSERT_TRUE(dispatch(0x3411, nettest::Body().u32(1)));
    EXPECT_EQ(quorvel::g_userData->getGuideTags(), 1u);
    // Bit 0x01 is now held, so no guide starts and the request leaves its mark in the repeat flag.
    NewPlayerHelper::triggerSecondGuide(4);
    EXPECT_EQ(secondRunning(), 0);
    EXPECT_EQ(quorvel::g_userData->getGuideRepeatFlag(), 1);

    // Guides 11 and 12 run once: their bits 0x10 and 0x20.
    forget();
    // Guide 11's bit is held and guide 12's is not, so 12 alone may start.
    quorvel::g_userData->setGuideTags(0x10 | 0x01);
    NewPlayerHelper::triggerSecondGuide(11);
    EXPECT_EQ(secondRunning(), 0);
    NewPlayerHelper::triggerSecondGuide(12);
    EXPECT_EQ(secondRunning(), 12);
    // The request carries the whole set and not just the new bit: 0x11 | 0x20 = 0x31. A single
    // entry also shows that the refused guide 11 sent nothing.
    EXPECT_EQ(tagRequests(1), (std::vector<std::string>{"31000000"}));

    // A running secondary guide gives way only to the pair "Cover" lists (5,6).
    end();
    NewPlayerHelper::triggerSecondGuide(5);
    NewPlayerHelper::triggerSecondGuide(7);
    EXPECT_EQ(secondRunning(), 5) << "no pair (5, 7): dropped";
    NewPlayerHelper::triggerSecondGuide(6);
    // The change from 5 to 6 is looked at after two frames, which give the running guide time to
    // make way.
    frames(2);
    EXPECT_EQ(secondRunning(), 6);
}

TEST_F(GuideStartsTest, LevelUpGuidesStartAboveLevelTenOnly) {
    // The file for level 10 exists, so the absence of a guide at that level comes from the level
    // rule and not from a missing script.
    guideFile("lvup_10.ini", "[1]\nInitAction=return\n");
    guideFile("lvup_12.ini", "[1]\nInitAction=return\n");
    EXPECT_TRUE(NewPlayerHelper::onFirstEnter());
    EXPECT_FALSE(NewPlayerHelper::onFirstEnter()) << "once until the scene changes";
    NewPlayerHelper::onLevelUp(10);
    EXPECT_EQ(guide(), nullptr);
    NewPlayerHelper::onLevelUp(12);
    ASSERT_NE(guide(), nullptr);
    EXPECT_EQ(guide()->getGuideFile(), "lvup_12.ini");
    EXPECT_EQ(guide()->getStep(), 1);
    // Compares the object itself: a restart of the same file would show as another pointer.
    NewPlayerHelper* g = guide();
    NewPlayerHelper::onLevelUp(12);
    EXPECT_EQ(guide(), g) << "the same guide is not queued again";
}

// A mission that is taken but still in progress restarts at the RestartAccept step. One with
// progress 0 restarts at the RestartFinish step, which is why the two cases expect 2 and 3.
TEST_F(GuideStartsTest, TheFirstEntryRestartsTheListedMissionAtItsStep) {
    guideFile("8001.ini", "[Condition]\nRestartAccept=2\nRestartFinish=3\n"
                          "[2]\nInitAction=return\n[3]\nInitAction=return\n");
    struct Case {
        uint8_t progress;
        int16_t step;
    } cases[] = {{1, 2}, {0, 3}};
    for (const Case& c : cases) {
        Mission m{8001, 1, 1};
        m.progress = c.progress;
        putTasks({m});
        // The first entry counts once per scene, so each case needs a scene change before it or
        // onFirstEnter() would return false.
        NewPlayerHelper::onSceneChange();
        EXPECT_TRUE(NewPlayerHelper::onFirstEnter());
        ASSERT_NE(guide(), nullptr) << int(c.progress);
        EXPECT_EQ(guide()->getMainGuideId(), 8001);
        EXPECT_EQ(guide()->getStep(), c.step) << int(c.progress);
        NewPlayerHelper::onSceneChange();
        EXPECT_EQ(guide(), nullptr) << "a scene change ends it";
        frames(2);
    }
}

// A mission guide the player skipped stays away for the rest of the login,
// through the first entry after a map change and the tracker's refill; a
// new login (the store reset) offers it again.
TEST_F(GuideStartsTest, ASkippedMissionGuideDoesNotComeBackUntilTheNextLogin) {
    guideFile("8001.ini", "[Condition]\nRestartAccess=1\n[1]\nInitAction=return\n");
    // The second field is 0 here, a mission not yet taken, and it is the RestartAccess key that
    // gives the step.
    putTasks({Mission{8001, 0, 1}});
    NewPlayerHelper::onSceneChange();
    ASSERT_TRUE(NewPlayerHelper::onFirstEnter());
    ASSERT_NE(guide(), nullptr);
    // The mission's id is read from the guide before finish(), while there is still a guide to
    // ask.
    quorvel::g_userData->noteSkippedGuide(guide()->getMainGuideId());
    guide()->finish(1);
    frames(2);
    // Makes the next onFirstEnter() count as a first entry again. Its true result shows that the
    // check did run, so the missing guide is due to the skip.
    NewPlayerHelper::onSceneChange();
    EXPECT_TRUE(NewPlayerHelper::onFirstEnter());
    EXPECT_EQ(guide(), nullptr) << "not at the first entry after a map change";
    NewPlayerHelper::checkMissionGuides();
    EXPECT_EQ(guide(), nullptr) << "nor at the tracker's refill";
    // Resetting the user data clears the skip marks. The test looks at the mark itself and does
    // not start the guide once more.
    quorvel::g_userData->reset();
    EXPECT_FALSE(quorvel::g_userData->isGuideSkipped(8001)) << "a new login offers it again";
}

TEST_F(GuideStartsTest, TheMissionHooks) {
    EXPECT_EQ(NewPlayerHelper::onMissionProgress(1786, 1, 0x2703), 0) << "bit 2 was not held";
    // The hook itself starts no guide for this mission and returns 0, but it asks the server for
    // the missing bit: 2 as a u32 is "02000000".
    EXPECT_EQ(tagRequests(1), (std::vector<std::string>{"02000000"}));
    guideFile("lvup_32.ini", "[1]\nInitAction=return\n");
    // Here the return value is 1 because a guide was started, and the level file for 32 has to be
    // on disk for that.
    EXPECT_EQ(NewPlayerHelper::onMissionProgress(10403, 2, 9991), 1);
    ASSERT_NE(guide(), nullptr);
    EXPECT_EQ(guide()->getGuideFile(), "lvup_32.ini");
    EXPECT_EQ(guide()->getStep(), 1);
    // The step becomes 10 although the script has no section 10; what is checked is the count and
    // not a loaded step.
    NewPlayerHelper::onMissionProgress(8061, 2, 0x2707);
    EXPECT_EQ(guide()->getStep(), 10) << "a guide at step 1 jumps its count to 10";
    NewPlayerHelper::onMissionProgress(8012, 2, 0x2707);
    EXPECT_EQ(guide()->getStep(), 10) << "only a guide at step 1 jumps";
    end();
    guideFile("lvup_32.ini", "[1]\nInitAction=return\n");
    // A fresh guide at step 1, so that mission 8012, which moved nothing above, can be seen to
    // cause the jump itself.
    ASSERT_EQ(NewPlayerHelper::onMissionProgress(10403, 2, 9991), 1);
    ASSERT_NE(guide(), nullptr);
    // The same mission twice: with 1 and 0x2703 the step stays, with 2 and 0x2707 it jumps.
    NewPlayerHelper::onMissionProgress(8012, 1, 0x2703);
    EXPECT_EQ(guide()->getStep(), 1) << "an accepted mission moves nothing";
    NewPlayerHelper::onMissionProgress(8012, 2, 0x2707);
    EXPECT_EQ(guide()->getStep(), 10);
}

TEST_F(GuideStartsTest, TheTrackerRowOfTheGuidesMissionIsFoundByItsState) {
    // The main guide of mission 1 reads this file, and "find" stands for the row of that same
    // mission.
    guideFile("1.ini", "[1]\nInitAction=create:tasklist,find,arrow\nNormalAction=return\n");
    Mission nowhere{1, 1, 1};
    taskRows({nowhere});
    NewPlayerHelper* g = NewPlayerHelper::startMainGuide(1, 0, 0);
    ASSERT_NE(g, nullptr);
    frames(2);
    EXPECT_TRUE(g->getTargets().empty()) << "a taken mission that names no place to go";
    g->finish(0);
    frames(2);
    Mission there{1, 1, 1};
    // The one difference from the first mission: it has a place to go, and so its row can be a
    // target.
    there.target = true;
    taskRows({there});
    g = NewPlayerHelper::startMainGuide(1, 0, 0);
    ASSERT_NE(g, nullptr);
    // No frame has passed since the start, so the create already succeeded within
    // startMainGuide().
    ASSERT_EQ(g->getTargets().size(), 1u);
    EXPECT_EQ(g->getTargets().front(), quorvel::TaskListDispatcher::getInstance()->findRow(1));
    // The tracker rebuilding its rows: the guide follows the new row.
    quorvel::TaskListUpdateListener::notify(nullptr);
    frames(1);
    ASSERT_EQ(g->getTargets().size(), 1u);
    EXPECT_EQ(g->getTargets().front(), quorvel::TaskListDispatcher::getInstance()->findRow(1));
    // A touch on the row moves the step on.
    EXPECT_TRUE(g->touchTarget(g->getTargets().front(), nullptr));
    frames(2);
    EXPECT_EQ(g->getPhase(), NewPlayerHelper::kNormal);
}

// Hiding the row must close the hole and hide the prompt without dropping the target, so that both
// return when the tracker does.
TEST_F(GuideStartsTest, TheLitRowGoesDarkWhileThePanelShowsTheTeamOrTheGoals) {
    Mission there{1, 1, 1};
    there.target = true;
    taskRows({there});
    guideFile("1.ini", "[1]\nInitAction=darken create:tasklist,find,text=Go\nNormalAction=return\n");
    NewPlayerHelper* g = NewPlayerHelper::startMainGuide(1, 0, 0);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->getTargets().size(), 1u);
    frames(1);
    sg2d::SGNode* row = g->getTargets().front();
    // The row's local origin is its top-left corner and world y runs upwards, so the middle lies
    // at plus half the width and minus half the height. It is taken once, while the row is shown,
    // and serves for the checks with the row hidden too.
    const sg2d::SGPoint corner = row->convertToWorldSpace(sg2d::SGPoint(0, 0));
    const sg2d::SGSize size = row->getContentSize();
    const auto rowAlpha = [&] { return maskAlpha(g, int(corner.x + size.width / 2), int(corner.y - size.height / 2)); };
    const auto promptShown = [&] { return !g->getPrompts().empty() && g->getPrompts().front()->isVisible(); };
    // The starting point: an alpha of 0 is the hole. Without this check a row that was never lit
    // would not be noticed until later.
    ASSERT_EQ(rowAlpha(), 0) << "the row is lit";
    ASSERT_TRUE(promptShown());
    quorvel::TouchTaskTeam* panel = quorvel::TouchTaskTeam::getInstance();
    for (const char* shows : {"team", "goals"}) {
        SCOPED_TRACE(shows);
        if (std::string(shows) == "team") panel->showTeamTab();
        else panel->showChallengeTab();
        frames(1);
        EXPECT_NE(rowAlpha(), 0) << "no hole where the row is not shown";
        EXPECT_FALSE(promptShown());
        // Returning to the tracker in each pass gives the next tab the same lit state to start
        // from.
        panel->showTaskTab();
        frames(1);
        EXPECT_EQ(rowAlpha(), 0) << "lit again with the tracker";
        EXPECT_TRUE(promptShown());
    }
    ASSERT_EQ(g->getTargets().size(), 1u) << "the row stays the step's target";
}

TEST_F(GuideStartsTest, UpmenuThreeFallsBackToFourDuringTheAutomaticFight) {
    quorvel::MainUI* hud = quorvel::MainUI::getInstance();
    ASSERT_NE(hud, nullptr);
    // "upmenu" 3: button 4 when 3 is hidden during the automatic fight.
    hud->getChildByTag(quorvel::MainUI::kFirstButtonTag + 3)->setVisible(false);
    // Together with the hidden button 3 this makes the case for the fallback: the guide asks for 3
    // and gets the button tagged 4.
    quorvel::g_userData->startOnHook(0);
    NewPlayerHelper* g = run("[1]\nInitAction=create:upmenu,3,null\nNormalAction=return\n");
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->getTargets().size(), 1u);
    EXPECT_EQ(g->getTargets().front()->getTag(), quorvel::MainUI::kFirstButtonTag + 4);
    g->finish(0);
    frames(2);
    // Ends the automatic fight in the user data again, so that it doesn't stay switched on after
    // the test.
    quorvel::g_userData->stopOnHook(0);

}

// The window and its close button are there both times; what decides is the mission the window
// shows. For another mission the guide waits and doesn't end.
TEST_F(GuideStartsTest, AMissionPopUpOfAnotherMissionIsNoTarget) {
    Mission own{1, 1, 1};
    Mission other{2, 1, 1};
    taskRows({own, other});
    guideFile("1.ini", "[1]\nInitAction=create:renwu/ui_renwu_tanchu.gui.xml,close,null\nNormalAction=return\n");
    guideFile("2.ini", "[1]\nInitAction=create:renwu/ui_renwu_tanchu.gui.xml,close,null\nNormalAction=return\n");
    quorvel::MissionDetailPop::create(held(2));
    // The pop-up gets the detail of mission 2 while the guide below belongs to mission 1.
    receive(0x2710, takenDetail(2, 5, 9, 1));
    frames(3);
    NewPlayerHelper* g = NewPlayerHelper::startMainGuide(1, 0, 0);
    ASSERT_NE(g, nullptr);
    frames(2);
    EXPECT_TRUE(g->getTargets().empty()) << "the pop-up shows another mission";
    EXPECT_EQ(g->getPhase(), NewPlayerHelper::kInit) << "the create keeps trying";
    g->finish(0);
    frames(2);
    // The pop-up and the last detail of the guide's own mission: found.
    quorvel::MissionDetailPop::create(held(1));
    receive(0x2710, takenDetail(1, 5, 9, 1));
    frames(3);
    g = NewPlayerHelper::startMainGuide(1, 0, 0);
    ASSERT_NE(g, nullptr);
    frames(2);
    ASSERT_EQ(g->getTargets().size(), 1u) << "the pop-up shows the guide's mission";
    // Checks that the target is the layout's named button and not the window as a whole.
    auto* button = dynamic_cast<qv_uiedit::UEComponent*>(g->getTargets().front());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getName(), "close");
}

// Reads real pixels, so frames have to be drawn before each group of readings. The same two spots
// are read with the guide and again after it has ended: the spot in the row must keep its
// brightness, and the spot far from it must gain some.
TEST_F(GuideStartsTest, TheOverlayDarkensAroundTheRowAndTheArrowPointsAtIt) {
    Mission there{1, 1, 1};
    there.target = true;
    there.name = "Wolves";
    taskRows({there});
    guideFile("1.ini", "[1]\nInitAction=darken create:tasklist,find,text=Go|arrow\nNormalAction=return\n");
    NewPlayerHelper* g = NewPlayerHelper::startMainGuide(1, 0, 0);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->getTargets().size(), 1u);
    frames(3);
    sg2dtest::writeScreenIfAsked("QV_GUIDE_PNG", "guide-tracker", targetWidth(), targetHeight());
    sg2d::SGNode* row = g->getTargets().front();
    const sg2dtest::Box rowBox = sg2dtest::boxOf(row, row->getContentSize().width, row->getContentSize().height);
    // Inside the hole the row shows as the tracker draws it; outside the
    // same panel colour is darkened (alpha 150 of black).
    // A bright HUD button away from the row stands for "outside".
    sg2d::SGNode* button = quorvel::MainUI::getInstance()->getFunctionButton(0);
    ASSERT_NE(button, nullptr);
    const sg2d::SGPoint far = button->convertToWorldSpace(
        sg2d::SGPoint(button->getContentSize().width / 2, button->getContentSize().height / 2));
    // Read while the overlay lies over it. The spot has to be bright by itself, since a black one
    // could not get any darker.
    const sg2dtest::RGBA outside = sg2dtest::readPixel(int(far.x), int(far.y));
    // The arrow's yellow stands at the row's top-left corner.
    const sg2d::SGPoint corner = row->convertToWorldSpace(sg2d::SGPoint(0, 0));
    // Searches from 20 left to 40 right of the corner and from 40 below to 20 above it. The low
    // blue limit keeps white pixels out of the count.
    const int arrowPixels = sg2dtest::countPixels(
        sg2dtest::Box{int(corner.x) - 20, int(corner.y) - 40, 60, 60},
        [](const sg2dtest::RGBA& p) { return p.r > 200 && p.g > 200 && p.b < 120; });
    EXPECT_GT(arrowPixels, 0) << "the arrow by the row";
    // The hole: the row's middle is as bright as without the overlay.
    const sg2dtest::RGBA inside = sg2dtest::readPixel(rowBox.x + rowBox.w / 2, rowBox.y + 4);
    g->finish(0);
    frames(3);
    const sg2dtest::RGBA plain = sg2dtest::readPixel(rowBox.x + rowBox.w / 2, rowBox.y + 4);
    // The tolerance applies to the sum of three channels, about 8 for each.
    EXPECT_NEAR(int(inside.r) + inside.g + inside.b, int(plain.r) + plain.g + plain.b, 24) << "the hole";
    const sg2dtest::RGBA farPlain = sg2dtest::readPixel(int(far.x), int(far.y));
    // Black at alpha 150 leaves 105 / 255 of the brightness, so a sum of 300 falls to about 123.
    // The margin of 30 is met by any spot whose plain sum is above roughly 51.
    EXPECT_GT(int(farPlain.r) + farPlain.g + farPlain.b, int(outside.r) + outside.g + outside.b + 30)
        << "without the guide the map is brighter";
}

}  // namespace
