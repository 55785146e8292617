// The task list window and the mission pop-up: which missions get rows,
// their text, rows hidden and shown again, the give-up button and its box,
// the detail frame's shift without rewards; the pop-up's two layouts, its
// tag, its place while windows are open, replacing the same mission's
// pop-up, and replies after it closed.
#include "game/features/missions/TaskListLayer.h"

#include <gtest/gtest.h>

#include "game/features/missions/MissionDetailPop.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/ChildMenuUI.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/missions/MissionsTestSupport.h"

namespace {

using missionstest::Mission;
using quorvel::MissionDetailPop;
using quorvel::TaskListLayer;

// Each test starts with the HUD open, because windows and pop-ups attach to it. Tests hand
// missions over with putTasks or receive and then read the widgets back by their layout names.
class MissionWindowsTest : public missionstest::MissionsTest {
protected:
    void SetUp() override {
        missionstest::MissionsTest::SetUp();
        ASSERT_NE(openHud(), nullptr);
        // Clears what opening the HUD left recorded, so a later sent() in a test tells only of the
        // window's own requests.
        forget();
    }
    // Hands back null when the window could not be created and adds nothing to the stack in that
    // case, so the caller's assertion reports it.
    TaskListLayer* openList() {
        TaskListLayer* w = TaskListLayer::create();
        if (w != nullptr) hudStack()->addMenu(w, 0);
        return w;
    }
    std::string rowText(TaskListLayer* w, int n) {
        qv_uiedit::UEComponent* r = w->row(n);
        auto* l = r != nullptr ? dynamic_cast<ui::UEPLabel*>(r->findChildByName("2", true)) : nullptr;
        return l != nullptr ? l->getText() : "<none>";
    }
    // A name the layout lacks counts as hidden, so a false result alone does not prove the
    // component exists. The tests therefore also expect true for the same name at another moment.
    static bool visible(TaskListLayer* w, const char* name) {
        qv_uiedit::UEComponent* c = w->getSurface()->findComponent(name);
        return c != nullptr && c->isVisible();
    }
};

TEST_F(MissionWindowsTest, TheListShowsAllButDailyAndTrackedOnlyMissions) {
    // The values are id, state (0 offered, 1 taken), category and number. Categories 1 and 2 get
    // rows; 3, 4 and 5 do not, so only a and c of the five are counted.
    Mission a{1, 0, 1, 3}, b{2, 0, 3, 4}, c{3, 1, 2, 5}, d{4, 1, 4, 6}, e{5, 1, 5, 7};
    a.name = "Alpha";
    c.name = "Gamma";
    c.progress = 0;
    putTasks({a, b, c, d, e});
    TaskListLayer* w = openList();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getShownCount(), 2);
    std::vector<std::string> texts = {rowText(w, 0), rowText(w, 1)};
    // Sorted because the order of the two rows is not what this test fixes.
    std::sort(texts.begin(), texts.end());
    // Each row names its kind as the HUD panel does ("[Main] " is t5/53).
    EXPECT_EQ(texts, (std::vector<std::string>{"t5/53Alphat5/51", "t5/54Gammat5/57"}));
    EXPECT_NE(w->getSelected(), nullptr) << "the first row is selected";
    const auto s = sent(1);
    ASSERT_FALSE(s.empty());
    // Either mission may be the first row, and one is offered while the other is taken, so the
    // request for either kind is accepted.
    EXPECT_TRUE(s[0].type == 0x2708 || s[0].type == 0x270f);
}

TEST_F(MissionWindowsTest, RowsAreHiddenWhenTheListShrinksAndShownAgain) {
    std::vector<Mission> four;
    // The cast is required: braces refuse to narrow a uint32_t variable to the one-byte number.
    for (uint32_t i = 1; i <= 4; ++i) four.push_back(Mission{i, 0, 1, uint8_t(i)});
    putTasks(four);
    TaskListLayer* w = openList();
    ASSERT_EQ(w->getShownCount(), 4);
    // Kept across both refreshes to show that the same row object is reused, not a new one made in
    // its place.
    qv_uiedit::UEComponent* third = w->row(2);
    ASSERT_NE(third, nullptr);
    putTasks({four[0], four[1]});
    // putTasks only changes the player's data, so the open window has to be told to read it again.
    // Going from four missions to two leaves rows 2 and 3 in place but hidden.
    w->refreshList();
    EXPECT_EQ(w->getShownCount(), 2);
    EXPECT_EQ(w->row(2), third) << "kept";
    EXPECT_FALSE(third->isVisible());
    EXPECT_FALSE(w->row(3)->isVisible());
    putTasks(four);
    w->refreshList();
    EXPECT_TRUE(third->isVisible());
    EXPECT_EQ(w->row(2), third);
}

// Opened before the player's missions came (or while he had none), the
// window lists them when they come, and selects the first.
TEST_F(MissionWindowsTest, AListOpenedEmptyShowsTheMissionsWhenTheyCome) {
    TaskListLayer* w = openList();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getShownCount(), 0);
    EXPECT_FALSE(visible(w, "liebiao1"));
    Mission a{1, 0, 1, 3};
    a.name = "Alpha";
    putTasks({a});
    // The same list now goes through the dispatcher, the way a server message reaches an open
    // window. No refreshList call is made here, unlike in the test above.
    receive(0x271b, missionstest::taskListBody({a}));
    EXPECT_EQ(w->getShownCount(), 1);
    EXPECT_EQ(rowText(w, 0), "t5/53Alphat5/51");
    EXPECT_NE(w->getSelected(), nullptr);
    EXPECT_TRUE(visible(w, "liebiao1"));
}

TEST_F(MissionWindowsTest, GiveUpFollowsTheDetailAndTheBoxAsksFirst) {
    putTasks({Mission{9, 1, 1}});
    TaskListLayer* w = openList();
    ui::UEPCanvas* inner = w->getSurface()->findCanvas("neikuang");
    // Taken before the first detail arrives, since both later places are measured from it.
    const float x = inner->getPositionX();
    // Both amounts are 1 but there are no reward items, and the frame still moves by 111. The
    // shift thus depends on the items, not on the amounts.
    receive(0x2710, takenDetail(9, 1, 1, 0, 0));
    EXPECT_FALSE(visible(w, "fq"));
    EXPECT_EQ(inner->getPositionX(), x - 111) << "no rewards";
    EXPECT_TRUE(w->getSurface()->findButton("js")->isTouchEnabled());
    w->selectMission(w->getSelected());
    receive(0x2710, takenDetail(9, 1, 1, 1, 1));
    EXPECT_TRUE(visible(w, "fq"));
    // One reward item brings the frame back to x exactly, so repeated details do not add up their
    // shifts.
    EXPECT_EQ(inner->getPositionX(), x);
    forget();
    w->onComponentClicked("fq", w->getSurface()->findComponent("fq"));
    frame();
    quorvel::PopUpUI* box = shownPopUp();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(popUpText(), "t5/61");
    // A null event must be accepted and count as no answer. The check after the cancel covers this
    // call too.
    w->actionPerformed(nullptr, nullptr);
    ui::Action cancel("cancel");
    ui::ActionEvent noEvent(nullptr, &cancel);
    w->actionPerformed(nullptr, &noEvent);
    EXPECT_TRUE(sent(0).empty()) << "cancel sends nothing";
    ui::Action ok("ok");
    ui::ActionEvent yes(nullptr, &ok);
    w->actionPerformed(nullptr, &yes);
    const auto s = sent(1);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].type, 0x2704);
    // Mission id 9 as a 32-bit little-endian number, in hex.
    EXPECT_EQ(s[0].body, "09000000");
}

TEST_F(MissionWindowsTest, NoPopUpWhileTheListIsOpen) {
    putTasks({Mission{9, 0, 1}});
    TaskListLayer* w = openList();
    ASSERT_NE(w, nullptr);
    // Mission 9 is held, so the null comes from the open list and not from a missing mission.
    // Other windows only make the pop-up wait hidden, as the next test shows.
    EXPECT_EQ(MissionDetailPop::create(held(9)), nullptr);
}

TEST_F(MissionWindowsTest, ThePopUpTakesTag8AndReplacesTheSameMissionsOnly) {
    putTasks({Mission{9, 0, 1}, Mission{10, 0, 1}});
    quorvel::GameMenu* hud = game->getGameMenu();
    MissionDetailPop* first = MissionDetailPop::create(held(9));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), hud);
    EXPECT_EQ(first->getTag(), MissionDetailPop::kTag);
    // Made between the two pop-ups for mission 9, so that the second one must find its forerunner
    // by mission and cannot simply close the latest.
    MissionDetailPop* other = MissionDetailPop::create(held(10));
    MissionDetailPop* second = MissionDetailPop::create(held(9));
    EXPECT_TRUE(first->isClosing());
    EXPECT_FALSE(other->isClosing());
    EXPECT_FALSE(second->isClosing());
    // With a window open it waits hidden on the root layer.
    auto* window = new hudtest::Recorded();
    // Gives up the test's own reference, so the stack has to take the window right after and
    // nothing here releases it.
    window->autorelease();
    hudStack()->addMenu(window, 0);
    frame();
    MissionDetailPop* hidden = MissionDetailPop::create(held(10));
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->getParent(), game->getRootLayer());
    EXPECT_FALSE(hidden->isVisible());
}

TEST_F(MissionWindowsTest, ThePopUpFillsItsFrameAndIgnoresRepliesAfterClose) {
    Mission m{9, 1, 1};
    // Taken with progress 0 means ready to hand in, which is what gives the button its kHandIn tag
    // below.
    m.progress = 0;
    putTasks({m});
    MissionDetailPop* pop = MissionDetailPop::create(held(9));
    ASSERT_NE(pop, nullptr);
    ui::UEPCanvas* frameCanvas = pop->getSurface()->findCanvas("kuangmove");
    const float y = frameCanvas->getPositionY();
    receive(0x2710, takenDetail(9, 3, 0, 0));
    // Without reward items the pop-up moves its frame by 65 along y, where the list window moves
    // its own by 111 along x.
    EXPECT_EQ(frameCanvas->getPositionY(), y - 65);
    EXPECT_EQ(pop->getSurface()->findLabel("renwumingcheng")->getText(), "Wolves");
    EXPECT_TRUE(pop->getSurface()->findButton("js")->isTouchEnabled());
    EXPECT_EQ(pop->getSurface()->findButton("js")->getTag(), quorvel::MissionDetail::kHandIn);
    pop->onComponentClicked("close", nullptr);
    EXPECT_TRUE(pop->isClosing());
    // Two reward items would put the frame back at y if this reply were handled, so a place still
    // at y - 65 proves it was dropped.
    receive(0x2710, takenDetail(9, 3, 0, 2));
    EXPECT_EQ(frameCanvas->getPositionY(), y - 65) << "ignored after close";
}

TEST_F(MissionWindowsTest, ADailyMissionShowsOnlyItsNameAndCondition) {
    // Category 3 picks the short layout, which has no kuangmove, rewards or description. The reply
    // below carries a description all the same, and the pop-up has to cope without those widgets.
    putTasks({Mission{9, 1, 3}});
    MissionDetailPop* pop = MissionDetailPop::create(held(9));
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->getSurface()->getLayoutName(), "renwu/ui_renwu_tanchu1.gui.xml");
    receive(0x2710, takenDetail(9, 3, 0, 0));
    EXPECT_EQ(pop->getSurface()->findLabel("renwumingcheng")->getText(), "Wolves");
    EXPECT_EQ(pop->getSurface()->findLabel("miaoshu")->getText(), "kill 3");
    // Any other reply ends it.
    receive(0x2703, nettest::Body());
    EXPECT_TRUE(pop->isClosing());
}

}  // namespace
