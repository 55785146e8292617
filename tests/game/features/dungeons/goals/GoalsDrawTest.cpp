// The sample goal window as a player sees it: the pack's own layout and
// texts, drawn headless on the 800 x 480 screen; a reached goal's reward
// icon is drawn in its slot and the
// green success stamp shows, which an unreached goal leaves out (the icon
// is the test bed's picture 12, over the sample's).
// GOALS_SHOT=<folder> writes the screens.
#include <gtest/gtest.h>

#include "game/core/UserData.h"
#include "game/features/dungeons/ChallengeGoalofUI.h"
#include "game/ui/MenuManage.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/dungeons/goals/GoalsTestSupport.h"
#include "tests/game/features/items/ItemsTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

class GoalsDrawTest : public itemstest::ItemsTest {
protected:
    int targetWidth() const override { return 800; }
    int targetHeight() const override { return 480; }
    void SetUp() override {
        itemstest::ItemsTest::SetUp();
        ASSERT_EQ(qv::FileSystemReader::getInstance()->mount(::qvtest::places::at(QV_SOURCE_DIR, "/res/quorvel.pak")), 1);
        quorvel::UITextLookup::set(nullptr);
    }
};

// The icon's picture, not the dark empty slot.
bool lit(const sg2dtest::RGBA& p) { return p.r + p.g + p.b > 300; }
bool green(const sg2dtest::RGBA& p) { return p.r < 90 && p.g > 150 && p.b > 60 && p.b < 120; }

TEST_F(GoalsDrawTest, TheSampleWindowDrawsTheRewardIconAndTheStamp) {
    ASSERT_TRUE(enter());
    std::vector<goalstest::Goal> goals(2);
    goals[0].name = "Swift run";
    goals[0].completed = 1;
    goals[0].rewards = {goalstest::Reward()};
    goals[1].name = "Untouched";
    nettest::PacketPtr p = nettest::reply(0x4377, goalstest::goalsBody(goals));
    ASSERT_TRUE(quorvel::g_userData->readChallengeGoals(p.get()));
    quorvel::ChallengeGoalofUI* w = quorvel::ChallengeGoalofUI::create();
    ASSERT_NE(w, nullptr) << "the pack holds the layout";
    hudStack()->addMenu(w, 0);
    for (int i = 0; i < 40; ++i) frame();
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("GOALS_SHOT", "goals-reached", targetWidth(), targetHeight()));
    ui::UESurfaceNode* s = w->getSurface();
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(s->findCanvas("jl2")), lit), 100) << "the reward's icon";
    EXPECT_EQ(sg2dtest::countPixels(sg2dtest::boxOf(s->findCanvas("jl1")), lit), 0) << "one reward only";
    EXPECT_GT(sg2dtest::countPixels(sg2dtest::boxOf(s->findImageBox("tzcg")), green), 300) << "the stamp";

    w->showGoal(1);
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(sg2dtest::countPixels(sg2dtest::boxOf(s->findCanvas("jl2")), lit), 0) << "emptied";
    EXPECT_EQ(sg2dtest::countPixels(sg2dtest::boxOf(s->findImageBox("tzcg")), green), 0) << "no stamp";
}

}  // namespace
