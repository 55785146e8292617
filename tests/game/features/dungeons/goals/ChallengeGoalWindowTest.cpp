// The challenge goal window: its rows from the goal list of the moment it
// opens, the detail of the chosen goal (numbers, stamp, text, at most four
// rewards, none kept from the goal before) and the item detail of a reward.
#include "tests/game/features/dungeons/goals/GoalsTestSupport.h"

#include "game/core/UserData.h"
#include "game/features/dungeons/ChallengeGoalofUI.h"
#include "game/features/items/ItemDetail.h"
#include "game/ui/MenuManage.h"
#include "game/ui/UEPToggleButton.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"

namespace {

using goalstest::Goal;
using quorvel::ChallengeGoalofUI;

// A test stores its goals with keep() and only then calls open(), because the window takes its
// rows from the user data at that moment. Goals stored later do not reach a window that is already
// open.
class ChallengeGoalWindowTest : public goalstest::GoalsTest {
protected:
    void SetUp() override {
        goalstest::GoalsTest::SetUp();
        ASSERT_TRUE(enter());
        connect("{\"replies\": {}}");
    }
    // The packet goes straight to the user data's reader, not through the world's message
    // dispatch. A failed read fails the test here but only leaves this helper, not the test body.
    void keep(const std::vector<Goal>& all) {
        nettest::PacketPtr p = nettest::reply(0x4377, goalstest::goalsBody(all));
        ASSERT_TRUE(quorvel::g_userData->readChallengeGoals(p.get()));
    }
    ChallengeGoalofUI* open() {
        ChallengeGoalofUI* w = ChallengeGoalofUI::create();
        if (w != nullptr) hudStack()->addMenu(w, 0);
        return w;
    }
    // Three different cases: an unreached goal with six rewards, more than the four slots; one
    // with completed 2, a first value of 57 and one reward; one with completed 1 and no rewards.
    static std::vector<Goal> goals() {
        std::vector<Goal> all(3, Goal());
        all[0].name = "Swift";
        all[0].description = "Clear it fast";
        all[0].rewards = goalstest::rewards(6);
        all[1].name = "Clean";
        all[1].completed = 2;
        all[1].values[0] = 57;
        all[1].rewards = goalstest::rewards(1);
        all[2].name = "Whole";
        all[2].completed = 1;
        return all;
    }
    // Counts the visible children of the scroll pan itself, so it can be held against the window's
    // own getRowCount(). A null child array counts as no rows.
    int rows(ChallengeGoalofUI* w) {
        qv::UIScrollView* view = w->getSurface()->findScrollPan("libiao")->getScrollView();
        int shown = 0;
        sg2d::SGArray* all = view->getContentChildren();
        for (unsigned i = 0; all != nullptr && i < all->count(); ++i) {
            shown += static_cast<sg2d::SGNode*>(all->objectAtIndex(i))->isVisible() ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(ChallengeGoalWindowTest, AnEmptyListGivesNoRowsAndNoSelection) {
    keep({});
    ChallengeGoalofUI* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getRowCount(), 0);
    EXPECT_EQ(rows(w), 0);
    EXPECT_EQ(w->getSelectedToggle(), nullptr);
    EXPECT_EQ(labelOf(w->getSurface(), "jl5"), "") << "the detail keeps the layout's";
}

TEST_F(ChallengeGoalWindowTest, TheFirstGoalShowsItsFirstFourRewards) {
    keep(goals());
    ChallengeGoalofUI* w = open();
    ASSERT_NE(w, nullptr);
    ui::UESurfaceNode* s = w->getSurface();
    EXPECT_EQ(w->getRowCount(), 3);
    EXPECT_EQ(rows(w), 3);
    EXPECT_EQ(labelOf(s, "miaoshu"), "Clear it fast");
    // These are the goal's four values, 1 to 4 by default, and not the reward counts, which also
    // start 1, 2, 3, 4. The next test tells them apart with a first value of 57.
    EXPECT_EQ(labelOf(s, "jl5") + labelOf(s, "jl6") + labelOf(s, "jl51") + labelOf(s, "jl61"), "1234");
    for (const char* canvas : {"jl2", "jl1", "jl11", "jl21"}) EXPECT_EQ(iconsIn(s, canvas), 1) << canvas;
    ASSERT_NE(w->getSelectedToggle(), nullptr);
    EXPECT_TRUE(w->getSelectedToggle()->isChecked());
    EXPECT_FALSE(visible(s, "tzcg"));

    // rewards() numbers its items from 600, so 603 is the fourth reward, the last one that has a
    // slot.
    tapIcon(w, "cItemDetail", 603);
    EXPECT_NE(dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu()), nullptr);
}

TEST_F(ChallengeGoalWindowTest, AnotherGoalShowsItsStampAndEmptiesTheCanvasesPastItsRewards) {
    keep(goals());
    ChallengeGoalofUI* w = open();
    ASSERT_NE(w, nullptr);
    ui::UESurfaceNode* s = w->getSurface();
    qv::UIScrollView* view = s->findScrollPan("libiao")->getScrollView();
    // Rows are tagged with their goal's index from 0, so tag 1 is the second goal.
    auto* second = dynamic_cast<qv_uiedit::UEComponent*>(view->getContentByTag(1));
    ASSERT_NE(second, nullptr);
    auto* toggle = dynamic_cast<ui::UEPToggleButton*>(quorvel::dungeons::findInRow(second, "1"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(dynamic_cast<ui::UEPLabel*>(quorvel::dungeons::findInRow(second, "2"))->getText(), "Clean")
        << "completed 2 gets no reached word";
    ui::UEPToggleButton* first = w->getSelectedToggle();
    // The handler is called directly, without a touch that would flip the toggle, so the test
    // checks it first. The window then has to uncheck the toggle chosen before.
    toggle->setChecked(true);
    w->onComponentClicked("1", toggle);
    EXPECT_EQ(w->getSelectedToggle(), toggle);
    EXPECT_FALSE(first->isChecked());
    EXPECT_TRUE(visible(s, "tzcg")) << "any completed value but 0 stamps";
    EXPECT_EQ(labelOf(s, "jl5"), "57");
    EXPECT_EQ(iconsIn(s, "jl2"), 1);
    for (const char* canvas : {"jl1", "jl11", "jl21"}) EXPECT_EQ(iconsIn(s, canvas), 0) << canvas;

    auto* third = dynamic_cast<qv_uiedit::UEComponent*>(view->getContentByTag(2));
    ASSERT_NE(third, nullptr);
    // Completed 1 adds the reached word directly behind the name, here "t5/57"; the second goal
    // with completed 2 kept its bare name.
    EXPECT_EQ(dynamic_cast<ui::UEPLabel*>(quorvel::dungeons::findInRow(third, "2"))->getText(), "Wholet5/57");
}

TEST_F(ChallengeGoalWindowTest, TheRowsStayAsTheyWereWhenItOpened) {
    keep(goals());
    ChallengeGoalofUI* w = open();
    ASSERT_NE(w, nullptr);
    // The user data now holds a single goal, for which index 2 would be out of range. The window
    // still finds its third goal, with completed 1, because it works on the list it opened with.
    keep({Goal()});
    w->showGoal(2);
    EXPECT_EQ(w->getRowCount(), 3);
    EXPECT_EQ(w->getGoals().size(), 3u);
    EXPECT_TRUE(visible(w->getSurface(), "tzcg")) << "the third goal of the list it opened with";
    // With three goals the last index is 2, so 3 is the first one outside. The stamp of goal 2 has
    // to stay.
    w->showGoal(3);
    EXPECT_TRUE(visible(w->getSurface(), "tzcg")) << "a place outside the list changes nothing";
    click(w, w->getSurface(), "close");
    frame();
    EXPECT_NE(hudStack()->getCurrentMenu(), w);
}

}  // namespace
