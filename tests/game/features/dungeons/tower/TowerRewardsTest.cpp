// The tower main window's two rewards. The progress reward: its layout
// with the first answer, a reward not claimable (the claimed image, no
// button, a tap sending nothing), a claim that swaps them and redraws an
// open main window's marks, a refused claim that keeps the button, a
// refused or damaged answer that closes it, the icon's item detail. The
// recall reward: its three lines, a layout lacking one, a refusal that
// closes it unbuilt, the main window told to show its tips again.
#include "tests/game/features/dungeons/tower/TowerTestSupport.h"

#include "engine/base/SGArray.h"
#include "game/features/dungeons/TOFCountReward.h"
#include "game/features/dungeons/TOFMainGui.h"
#include "game/features/dungeons/TOFReward.h"
#include "game/features/items/ItemDetail.h"
#include "game/features/items/ItemShow.h"
#include "game/ui/UEPCanvas.h"

namespace {

using quorvel::TOFCountReward;
using quorvel::TOFMainGui;
using quorvel::TOFReward;
using towertest::Body;

class TowerRewardsTest : public towertest::TowerTest {
protected:
    // Opens the window, checks that it asked once with 0x433b, then plays the server's answer. A
    // flag other than 0 makes that answer a refusal. The second forget() removes the opening
    // request, so tests count only what the window sends after it is built.
    TOFReward* openReward(const Body& body, uint8_t flag = 0) {
        forget();
        TOFReward* w = onStack(TOFReward::create());
        if (w == nullptr) return nullptr;
        EXPECT_EQ(sentOf(0x433b, 1).size(), 1u);
        forget();
        deliver(0x433c, body, flag);
        frame();
        return w;
    }
    // The tower window is filled by its answer, 0x4331, so the answer is delivered before a test
    // looks at the marks or tips on its layout.
    TOFMainGui* openTower() {
        TOFMainGui* w = onStack(TOFMainGui::create());
        if (w == nullptr) return nullptr;
        deliver(0x4331, resulttest::towerBody({{{1, "One", 1, 1, "open"}}}, 2, 3, 1));
        frame();
        return w;
    }
};

// The click helper calls the window's handler directly, even for a hidden component. The hidden
// button is therefore not enough to pass: the handler itself must decline to send 0x433d when the
// reward is not claimable.
TEST_F(TowerRewardsTest, ARewardNotClaimableShowsTheClaimedImageAndSendsNothing) {
    TOFReward* w = openReward(towertest::rewardBody(0));
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->getSurface(), nullptr);
    EXPECT_EQ(label(w->getSurface(), "2"), "Climb to floor 10");
    EXPECT_TRUE(shown(w->getSurface(), "4"));
    EXPECT_FALSE(shown(w->getSurface(), "b1"));
    click(w->getSurface(), w, "b1");
    frame();
    EXPECT_TRUE(sentOf(0x433d).empty());
}

TEST_F(TowerRewardsTest, TheIconShowsTheLowBitsAndOpensTheItemsDetail) {
    // Count and quality carry bits above the part that is shown: 0x10005 keeps its low 16 bits,
    // which is 5, and 0x102 its low 8 bits, which is 2. The item id 3001 travels on the holder as
    // its user tag.
    TOFReward* w = openReward(towertest::rewardBody(1, 3001, 0x10005, 12, 0x102));
    ASSERT_NE(w, nullptr);
    ui::UEPCanvas* holder = w->getSurface()->findCanvas("itemshow1");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->getUserTag(), 3001);
    ASSERT_EQ(holder->getChildren() != nullptr ? holder->getChildren()->count() : 0u, 1u);
    auto* icon = dynamic_cast<quorvel::ItemShow*>(holder->getChildren()->objectAtIndex(0));
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->getItemData(), nullptr);
    EXPECT_EQ(icon->getItemData()->iconId, 12);
    EXPECT_EQ(icon->getItemData()->count, 5) << "the count's low 16 bits";
    EXPECT_EQ(icon->getItemData()->quality, 2) << "the quality's low 8 bits";
    click(w->getSurface(), w, "itemshow1");
    frame();
    EXPECT_NE(dynamic_cast<quorvel::ItemDetail*>(hudStack()->getCurrentMenu()), nullptr);
}

// The main window is opened before the reward window, because the claim's answer must reach a
// tower that is already on the stack and built.
TEST_F(TowerRewardsTest, AClaimSwapsTheButtonForTheImageAndRedrawsTheMainWindowsMarks) {
    TOFMainGui* tower = openTower();
    ASSERT_NE(tower, nullptr);
    ASSERT_NE(tower->getSurface(), nullptr);
    // Forces the waiting mark on, so that finding it hidden at the end can only be the work of the
    // redraw after the claim.
    tower->getSurface()->findComponent("wlqjl")->setVisible(true);
    TOFReward* w = openReward(towertest::rewardBody(1));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(shown(w->getSurface(), "b1"));
    EXPECT_FALSE(shown(w->getSurface(), "4"));
    click(w->getSurface(), w, "b1");
    frame();
    EXPECT_EQ(sentOf(0x433d, 1).size(), 1u);
    // An empty body with flag 0 is the accepted claim. The button and the image are swapped on
    // this answer, not on the click.
    deliver(0x433e, Body());
    frame();
    EXPECT_FALSE(shown(w->getSurface(), "b1"));
    EXPECT_TRUE(shown(w->getSurface(), "4"));
    EXPECT_FALSE(shown(tower->getSurface(), "wlqjl")) << "no reward waits any more";
    EXPECT_TRUE(shown(tower->getSurface(), "ylqjl"));
}

TEST_F(TowerRewardsTest, ARefusedClaimKeepsTheButton) {
    TOFReward* w = openReward(towertest::rewardBody(1));
    ASSERT_NE(w, nullptr);
    click(w->getSurface(), w, "b1");
    // The same reply type with flag 1 carries the server's reason. It reaches the notice with its
    // markup characters intact, and the window stays open so that the player can try again.
    deliver(0x433e, Body().str("Not <b>yet</b>"), 1);
    frame();
    EXPECT_EQ(noticeText(), "Not <b>yet</b>");
    EXPECT_TRUE(shown(w->getSurface(), "b1"));
    EXPECT_FALSE(w->isClosing());
}

// Both halves must end alike: the window closing and its surface never built. The refused one is
// taken off the stack by a frame before the damaged one is opened.
TEST_F(TowerRewardsTest, ARefusedOrDamagedAnswerClosesTheWindowUnbuilt) {
    TOFReward* refused = onStack(TOFReward::create());
    ASSERT_NE(refused, nullptr);
    deliver(0x433c, Body().str("Closed today"), 1);
    EXPECT_EQ(noticeText(), "Closed today");
    EXPECT_TRUE(refused->isClosing());
    EXPECT_EQ(refused->getSurface(), nullptr);
    frame();
    EXPECT_EQ(hudStack()->getCurrentMenu(), nullptr);

    TOFReward* damaged = onStack(TOFReward::create());
    ASSERT_NE(damaged, nullptr);
    // The body stops after the item id, so the count, the icon and the quality, 4 + 2 + 4 bytes,
    // cannot be read. The half-read reward must not be kept either, hence the null getReward().
    Body shortBody;
    shortBody.str("Climb").u8(1).u32(3001);
    deliver(0x433c, shortBody);
    EXPECT_TRUE(damaged->isClosing()) << "a damaged answer counts as a refusal";
    EXPECT_EQ(damaged->getSurface(), nullptr);
    EXPECT_EQ(damaged->getReward(), nullptr);
}

// Two windows work together here: the tower hides its tips when its answer arrives, and the recall
// window's answer makes it show them again. The third line is sent empty and must still be
// accepted.
TEST_F(TowerRewardsTest, TheRecallRewardFillsItsThreeLinesAndShowsTheTowersTips) {
    TOFMainGui* tower = openTower();
    ASSERT_NE(tower, nullptr);
    EXPECT_FALSE(shown(tower->getSurface(), "sm1")) << "the tower's answer hid its tips";
    forget();
    TOFCountReward* w = onStack(TOFCountReward::create());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(sentTypes(1), (std::vector<uint16_t>{0x4363}));
    EXPECT_EQ(w->getSurface(), nullptr) << "built with the answer";
    deliver(0x4364, Body().str("Call back").str("50 diamonds").str(""));
    frame();
    ASSERT_NE(w->getSurface(), nullptr);
    EXPECT_EQ(label(w->getSurface(), "1"), "Call back");
    EXPECT_EQ(label(w->getSurface(), "2"), "50 diamonds");
    EXPECT_EQ(label(w->getSurface(), "3"), "");
    EXPECT_TRUE(shown(tower->getSurface(), "sm1"));
    EXPECT_TRUE(shown(tower->getSurface(), "sm2"));
    w->onSurfaceComponentClicked(w->getSurface(), w->getSurface()->findComponent("b1"));
    EXPECT_TRUE(w->isClosing());
}

// A suite of its own: the layout is replaced before any test of its
// process has loaded (and cached) the full one.
class TowerRecallLayoutTest : public towertest::TowerTest {};

TEST_F(TowerRecallLayoutTest, ARecallLayoutLackingALabelStillFillsTheOthers) {
    ASSERT_TRUE(mountRecallLayout(towertest::recallLayout("2")));
    TOFCountReward* w = onStack(TOFCountReward::create());
    ASSERT_NE(w, nullptr);
    deliver(0x4364, Body().str("one").str("two").str("three"));
    frame();
    ASSERT_NE(w->getSurface(), nullptr);
    EXPECT_EQ(label(w->getSurface(), "1"), "one");
    EXPECT_EQ(label(w->getSurface(), "2"), "<none>");
    EXPECT_EQ(label(w->getSurface(), "3"), "three");
}

// The window builds its layout only from an accepted answer, so after a refusal there is a notice
// and a closing window but no surface.
TEST_F(TowerRewardsTest, ARefusedRecallRewardClosesUnbuilt) {
    TOFCountReward* w = onStack(TOFCountReward::create());
    ASSERT_NE(w, nullptr);
    deliver(0x4364, Body().str("No friends to recall"), 1);
    EXPECT_EQ(noticeText(), "No friends to recall");
    EXPECT_TRUE(w->isClosing());
    EXPECT_EQ(w->getSurface(), nullptr);
}

}  // namespace
