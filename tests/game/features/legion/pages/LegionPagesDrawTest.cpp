// The demesne and mission pages and the legion dungeon's settings drawn
// headless on the 800 x 480 screen from the sample pack: the demesne's
// red unmet requirement beside the green met ones, a red
// mission row above the player's level, and the settings' option names.
// LEGION_SHOT=<folder> writes the screens.
#include "tests/game/features/legion/pages/LegionPagesTestSupport.h"

#include "game/features/legion/LegionUndercitySet.h"
#include "game/net/MissionRequests.h"
#include "game/net/UnderCityReplies.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UEPToggleButton.h"
#include "tests/support/sg2d/SGReadBack.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using legionpagestest::Item;

// The three tests read text colours with a wide gap between them: pure text pixels pass, while
// blended edges mostly pass none. The gold condition text, with blue below 140, counts as neither
// white nor red.
bool white(const sg2dtest::RGBA& p) { return p.r > 200 && p.g > 200 && p.b > 200; }
bool green(const sg2dtest::RGBA& p) { return p.r < 80 && p.g > 200 && p.b < 80; }
bool red(const sg2dtest::RGBA& p) { return p.r > 200 && p.g < 60 && p.b < 60; }

class LegionPagesDrawTest : public legionpagestest::LegionPagesTest {
protected:
    // Counts the pixels inside the node's own content box that pass the test. The node is read
    // without a null check, so it must exist. The test is a plain function pointer, which a lambda
    // such as gold converts to because it captures nothing.
    int lit(sg2d::SGNode* node, bool (*test)(const sg2dtest::RGBA&)) {
        return sg2dtest::countPixels(sg2dtest::boxOf(node, node->getContentSize().width, node->getContentSize().height),
                                     test);
    }
    void settle() {
        for (int i = 0; i < 90; ++i) frame();
    }
};

TEST_F(LegionPagesDrawTest, TheDemesneReadsItsUnmetRequirementInRed) {
    // The fields left out keep their defaults, so all three requirements start as met. Clearing
    // met[1] leaves 100 met, 200 unmet and 300 met, which puts red and green in the same row.
    Item one{501, 1};
    one.met[1] = 0;
    // The braces fill id, state and shown in that order: 502 is in state 2, and 503 is in state 0
    // with its requirement line not shown.
    quorvel::LegionManor* p = demesne(legionpagestest::demesneBody({one, {502, 2}, {503, 0, 0}}));
    ASSERT_NE(p, nullptr);
    settle();
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("LEGION_SHOT", "legion-demesne", targetWidth(), targetHeight()));
    // List rows are tagged from 100 in the order of the reply, so 100 is item 501 and 102 is item
    // 503.
    auto* first = dynamic_cast<qv_uiedit::UEComponent*>(p->getList()->getContentByTag(100));
    ASSERT_NE(first, nullptr);
    auto* texts = static_cast<sg2d::SGNode*>(first->findChildByName("2", true));
    EXPECT_GT(lit(texts, red), 60) << "the note and the unmet requirement";
    EXPECT_GT(lit(texts, green), 60) << "the met requirements";
    EXPECT_GT(lit(texts, white), 60) << "the name and the description";
    auto* third = dynamic_cast<qv_uiedit::UEComponent*>(p->getList()->getContentByTag(102));
    ASSERT_NE(third, nullptr);
    // Item 503 still carries met flags of 1, so any requirement drawn for it would be green; a
    // count of zero shows that the shown flag alone hides the line.
    EXPECT_EQ(lit(static_cast<sg2d::SGNode*>(third->findChildByName("2", true)), green), 0)
        << "no requirement line when it is not shown";
}

TEST_F(LegionPagesDrawTest, AMissionAboveThePlayersLevelIsRed) {
    // The level is set before the page opens and gets its list. Missions of level 20 and 90 then
    // test both sides: a level equal to the player's is not red, only a higher one is.
    quorvel::UserDataSeed::role(quorvel::g_userData).level = 20;
    quorvel::LegionMission* p = missions(legionpagestest::missionsBody(
        {{601, 0, 4, 20, 0, "Hold the Gate"}, {602, 0, 4, 90, 0, "Storm the Fortress"}}));
    ASSERT_NE(p, nullptr);
    deliver(quorvel::kMissionOfferedDetailReply, legionpagestest::offeredDetail(601, 1));
    settle();
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("LEGION_SHOT", "legion-missions", targetWidth(), targetHeight()));
    auto* first = static_cast<sg2d::SGNode*>(p->row(0)->findChildByName("2", true));
    auto* second = static_cast<sg2d::SGNode*>(p->row(1)->findChildByName("2", true));
    EXPECT_GT(lit(first, white), 30);
    EXPECT_EQ(lit(first, red), 0);
    EXPECT_GT(lit(second, red), 30) << "above the level";
    // The lower bound on blue keeps pure yellow out, and the upper one keeps white out.
    auto gold = [](const sg2dtest::RGBA& px) { return px.r > 200 && px.g > 170 && px.b < 140 && px.b > 40; };
    EXPECT_GT(lit(p->getSurface()->findComponent("miaoshu"), gold), 20) << "the first condition";
}

// A mission without reward items moves the detail frame left by its reward
// column: the column goes under the list, and every row is seen whole.
TEST_F(LegionPagesDrawTest, ADetailWithoutRewardsLeavesTheRowsInSight) {
    quorvel::LegionMission* p = missions(legionpagestest::missionsBody(
        {{601, 0, 4, 1, 0, "Hold the Gate"}, {602, 0, 4, 1, 0, "Clear the Mine"}}));
    ASSERT_NE(p, nullptr);
    // Exact matches pick out the flat fill of the detail frame and of a row; blended pixels and
    // text are not counted.
    auto frameColour = [](const sg2dtest::RGBA& px) { return px.r == 0x16 && px.g == 0x20 && px.b == 0x2e; };
    auto rowColour = [](const sg2dtest::RGBA& px) { return px.r == 0x2a && px.g == 0x3a && px.b == 0x50; };
    // The second row is measured because row 0 is the one clicked. Its box is taken once, so both
    // passes count the same area.
    const sg2dtest::Box row = sg2dtest::boxOf(p->row(1));
    int withRewards = -1;
    // The detail with a reward comes first and sets the count that the one without must match.
    for (int rewards : {1, 0}) {
        // Each detail answers a request: the row chosen again asks anew.
        auto* first = dynamic_cast<ui::UEPToggleButton*>(p->row(0)->findChildByName("1", true));
        ASSERT_NE(first, nullptr);
        p->onComponentClicked("1", first);
        deliver(quorvel::kMissionOfferedDetailReply, legionpagestest::offeredDetail(601, rewards));
        settle();
        // A single pixel of the frame's fill inside the row's box would mean that the frame lies
        // over the row.
        EXPECT_EQ(sg2dtest::countPixels(row, frameColour), 0) << rewards << " reward items";
        const int shown = sg2dtest::countPixels(row, rowColour);
        EXPECT_GT(shown, row.w * row.h / 2) << rewards << " reward items";
        if (withRewards < 0) withRewards = shown;
        // The first pass compares the count with itself; the second is the one that can differ.
        EXPECT_EQ(shown, withRewards) << "the row looks the same whichever detail is beside it";
    }
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("LEGION_SHOT", "legion-missions-no-rewards", targetWidth(), targetHeight()));
    // The frame's text stays in sight beside the list.
    auto gold = [](const sg2dtest::RGBA& px) { return px.r > 200 && px.g > 170 && px.b < 140 && px.b > 40; };
    EXPECT_GT(lit(p->getSurface()->findComponent("miaoshu"), gold), 20) << "the first condition";
}

TEST_F(LegionPagesDrawTest, TheDungeonSettingsShowTheirOptions) {
    ASSERT_TRUE(enter());
    nettest::Body b;
    // In order: the current option 1, a zero, hour 20, minute 30, a count of 2, then id, value and
    // name for each option.
    b.u32(1).u32(0).u32(20).u32(30).u32(2).u32(1).u32(10).str("Normal").u32(2).u32(20).str("Hard");
    nettest::PacketPtr packet = nettest::reply(quorvel::msg::dungeons::kLegionSettingsReply, b, 0);
    quorvel::ReplyHolder<quorvel::LegionUndercitySetInfoRespose> reply =
        quorvel::decodeReply<quorvel::LegionUndercitySetInfoRespose>(packet.get(),
                                                                    quorvel::msg::dungeons::kLegionSettingsReply);
    ASSERT_TRUE(reply);
    // The window gets a plain pointer while the holder keeps the reply, which stays in scope until
    // the test ends.
    quorvel::LegionUndercitySet* w = quorvel::LegionUndercitySet::create(reply.get(), 0);
    ASSERT_NE(w, nullptr);
    hudStack()->addMenu(w, 0);
    settle();
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("LEGION_SHOT", "legion-dungeon-settings", targetWidth(), targetHeight()));
    EXPECT_GT(lit(w->getSurface()->findComponent("text2"), white), 20) << "the second option's name";
    // The reply names two options, so the third slot has nothing to show and is hidden.
    EXPECT_FALSE(w->getSurface()->findComponent("c3")->isVisible());
}

}  // namespace
