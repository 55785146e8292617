// The challenge goal panel on the HUD's task panel: made by the 0x4377
// row through the task panel's challenge tab, rebuilt by the next; its rows
// (colour and word of a reached goal, the scrolling rule over the row
// picture's height), the taps that open the goal window and those that do
// not; the panel without its row picture.
#include "tests/game/features/missions/MissionsTestSupport.h"

#include "engine/base/SGArray.h"
#include "engine/labels/SGLabelTTF.h"
#include "game/core/UserData.h"
#include "game/features/dungeons/ChallengeGoalofUI.h"
#include "game/features/dungeons/ChallengeMissionNode.h"
#include "game/features/dungeons/ChallengeShow.h"
#include "game/features/missions/TouchTaskTeam.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UIScrollViewExt.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "tests/game/features/dungeons/goals/GoalsTestSupport.h"

namespace {

using goalstest::Goal;
using quorvel::ChallengeGoalofUI;
using quorvel::ChallengeMissionNode;
using quorvel::ChallengeShow;
using quorvel::TouchTaskTeam;

// Size of the row picture that SetUp writes. The height sets both the distance between rows and
// how many fit before the panel scrolls, so the expected positions are counted in kRowH.
constexpr int kRowW = 182, kRowH = 80;

// Most goals reach the panel here as a dispatched 0x4377 message, so the task panel creates and
// refreshes it as in play. The last test fills the user data and creates the panel itself.
class ChallengePanelTest : public missionstest::MissionsTest {
protected:
    void SetUp() override {
        missionstest::MissionsTest::SetUp();
        // The picture has to be on disk before a goal panel is created, since the panel takes its
        // row height from it.
        ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(layouts.roots->res("ui_edit/res/big_picture/a54.png"),
                                                     unittest::solidPng(kRowW, kRowH, 40, 60, 140)));
        ASSERT_NE(openHud(), nullptr);
    }
    void addLayouts(qvtest::TestPackWriter& w) override {
        w.add("/ui_edit/fuben/ui_tiaozhan.gui.xml", goalstest::goalWindowLayout());
    }
    // Goals named "Goal 1" to "Goal n", all unreached and without rewards; a test changes the
    // fields it needs.
    static std::vector<Goal> goals(int n) {
        std::vector<Goal> out(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) out[size_t(i)].name = "Goal " + std::to_string(i + 1);
        return out;
    }
    // Goes through the world's dispatch, so the list is stored and the task panel reacts to it in
    // one call.
    void goalsArrive(const std::vector<Goal>& all) {
        nettest::PacketPtr p = nettest::reply(0x4377, goalstest::goalsBody(all));
        ASSERT_TRUE(world()->dispatchMessage(p.get()));
    }
    TouchTaskTeam* panel() { return TouchTaskTeam::getInstance(); }
    // Finds a row by its index tag. Gives null when no panel exists yet, when no row has that tag
    // or when the child is of another type.
    ChallengeMissionNode* row(int i) {
        ChallengeShow* show = ChallengeShow::getInstance();
        return show != nullptr ? dynamic_cast<ChallengeMissionNode*>(show->getScrollView()->getContentByTag(i))
                               : nullptr;
    }
    quorvel::MenuController* top() { return game->getGameMenu()->getMenuManage()->getCurrentMenu(); }
    // Turns a point inside a node into touch coordinates. The scene counts y from the bottom and
    // touches count it from the top, so y is taken from the screen height.
    sg2d::SGPoint screenPoint(sg2d::SGNode* node, float x, float y) {
        sg2d::SGPoint p = node->convertToWorldSpace(sg2d::SGPoint(x, y));
        p.y = float(targetHeight()) - p.y;
        return p;
    }
};

TEST_F(ChallengePanelTest, TheGoalsTurnTheTaskPanelToItsChallengeTabThenRebuildThePanel) {
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(ChallengeShow::getInstance(), nullptr);
    goalsArrive(goals(2));
    ChallengeShow* show = ChallengeShow::getInstance();
    ASSERT_NE(show, nullptr) << "the task panel made it on its challenge tab";
    EXPECT_EQ(show->getParent(), panel());
    EXPECT_EQ(show->getPosition().x, 5);
    EXPECT_EQ(show->getPosition().y, 88);
    EXPECT_EQ(show->getZOrder(), 2);
    ui::UEPToggleButton* tab = panel()->getSurface()->findToggleButton("tiaozhan2");
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->isVisible() && tab->isChecked());
    EXPECT_EQ(show->getRowCount(), 2);
    // The division drops the rest: 233 / 80 gives 2, and two rows are not more than that. The
    // third row below passes the limit and turns scrolling on.
    EXPECT_FALSE(show->getScrollView()->scrollY) << "233 / 80 = 2 rows fit";

    goalsArrive(goals(3));
    EXPECT_EQ(ChallengeShow::getInstance(), show) << "rebuilt, not made again";
    EXPECT_EQ(show->getRowCount(), 3);
    EXPECT_TRUE(show->getScrollView()->scrollY);
    ASSERT_NE(row(2), nullptr);
    // A row stands at its index times the picture height, so the third one is at 2 * 80 = 160.
    EXPECT_EQ(row(2)->getPositionY(), 2 * kRowH);
    EXPECT_EQ(row(2)->getGoalIndex(), 2) << "the row keeps the goal's place, not the record";

    // The task tab hides it, the challenge tab shows it again.
    panel()->onComponentClicked("renwu", nullptr);
    EXPECT_FALSE(show->isVisible());
    panel()->onComponentClicked("tiaozhan2", nullptr);
    EXPECT_TRUE(show->isVisible());

    // A broken list keeps the rows.
    nettest::PacketPtr broken = nettest::reply(0x4377, nettest::Body().u8(4).str("x"));
    // The body announces four goals but ends after one short string. The dispatch still reports
    // the message as handled, while the three rows from the last good list stay.
    ASSERT_TRUE(world()->dispatchMessage(broken.get()));
    EXPECT_EQ(show->getRowCount(), 3);
}

TEST_F(ChallengePanelTest, AReachedGoalIsGreenWithItsWord) {
    std::vector<Goal> all = goals(3);
    all[0].completed = 1;
    all[1].completed = 2;
    goalsArrive(all);
    // The name label is the row's first child. The lambda gives null when the row is absent, has
    // no children or starts with another kind of node, so the tests assert on it before reading
    // the text.
    auto nameOf = [this](int i) -> sg2d::SGLabelTTF* {
        ChallengeMissionNode* r = row(i);
        return r != nullptr && r->getChildrenCount() > 0 ? dynamic_cast<sg2d::SGLabelTTF*>(
                                                               r->getChildren()->objectAtIndex(0))
                                                         : nullptr;
    };
    ASSERT_NE(nameOf(0), nullptr);
    EXPECT_EQ(std::string(nameOf(0)->getString()), "Goal 1t5/57");
    EXPECT_EQ(nameOf(0)->getColor().g, 255);
    // Blue tells the two colours apart: 0 for the reached goal, 255 for the one that is not.
    EXPECT_EQ(nameOf(0)->getColor().b, 0);
    ASSERT_NE(nameOf(1), nullptr);
    EXPECT_EQ(std::string(nameOf(1)->getString()), "Goal 2") << "completed 2 is no reached goal here";
    EXPECT_EQ(nameOf(1)->getColor().b, 255);
}

TEST_F(ChallengePanelTest, OnlyATouchEndingOnTheRowWhileThePanelRestsOpensTheGoalWindow) {
    // Puts the task panel at rest before the goals arrive, because a row opens nothing while the
    // panel slides.
    panel()->setShown(false);
    goalsArrive(goals(2));
    frame();
    ChallengeMissionNode* first = row(0);
    ASSERT_NE(first, nullptr);
    // The point (40, 20) lies inside the 182 x 80 row.
    const sg2d::SGPoint at = screenPoint(first, 40, 20);
    quorvel::MenuController* before = top();

    down(at.x, at.y);
    EXPECT_TRUE(first->isPressed());
    // 300 to the right gives x = 340 in the row, past its width of 182. The row drops its pressed
    // state during the move, before the finger lifts.
    moveTo(at.x + 300, at.y);
    EXPECT_FALSE(first->isPressed());
    up(at.x + 300, at.y);
    frame();
    EXPECT_EQ(top(), before) << "a touch that ended outside opens nothing";

    panel()->slideOut();
    ASSERT_EQ(panel()->getSlideState(), TouchTaskTeam::kSliding);
    // The row's handlers are called directly, so no frame runs between the start of the slide and
    // the end of the touch, and the panel is surely still sliding.
    first->onTouchBegan(nullptr);
    qv::TouchEvent inside;
    inside.localPoint = qv::Point2D(40, 20);
    first->onTouchEnded(&inside);
    frame();
    EXPECT_EQ(top(), before) << "nothing while the panel slides";
    panel()->setShown(false);

    // The same event as before now opens the window. Only the panel's slide state has changed in
    // between, which shows that the slide was what held it back.
    first->onTouchEnded(&inside);
    frame();
    EXPECT_NE(dynamic_cast<ChallengeGoalofUI*>(top()), nullptr);
}

TEST_F(ChallengePanelTest, ActionNinetyNineOpensTheGoalWindow) {
    goalsArrive(goals(1));
    ChallengeShow* show = ChallengeShow::getInstance();
    ASSERT_NE(show, nullptr);
    quorvel::MenuController* before = top();
    // Each value goes straight to the panel's action handler and gets its own frame; the checks
    // then look at the menu on top after the second one.
    for (int value : {98, 99}) {
        ui::Action action("goal");
        action.setValue(value);
        ui::ActionEvent event(nullptr, &action);
        show->actionPerformed(nullptr, &event);
        frame();
    }
    EXPECT_NE(top(), before);
    EXPECT_NE(dynamic_cast<ChallengeGoalofUI*>(top()), nullptr);
}

TEST_F(ChallengePanelTest, WithoutTheRowPictureTheRowsStandAndNothingScrolls) {
    // Replaces the good picture from SetUp with bytes that do not decode, so the panel created
    // below gets no row image.
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(layouts.roots->res("ui_edit/res/big_picture/a54.png"), "not a png"));
    nettest::PacketPtr p = nettest::reply(0x4377, goalstest::goalsBody(goals(5)));
    // Filled directly instead of by a message, so that the task panel does not create a goal panel
    // of its own first.
    ASSERT_TRUE(quorvel::g_userData->readChallengeGoals(p.get()));
    ChallengeShow* show = ChallengeShow::create();
    ASSERT_NE(show, nullptr);
    // Nothing adds this panel to a parent, so the test holds a reference of its own and gives it
    // back at the end.
    show->retain();
    EXPECT_EQ(show->getRowImage(), nullptr);
    EXPECT_EQ(show->getRowCount(), 5);
    // Five rows would scroll with the 80 high picture, as only two fit. Without a height the rule
    // has nothing to divide by, and scrolling stays off.
    EXPECT_FALSE(show->getScrollView()->scrollY);
    show->release();
}

}  // namespace
