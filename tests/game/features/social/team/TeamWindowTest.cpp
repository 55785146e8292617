// The team page on the sample layout: its rows for no team, robot mates and
// a team of three, the options a touched member's popup gets, the page
// following a disbanded team, and the leader's commands for the selected
// member.
#include <gtest/gtest.h>

#include "engine/platform/native_font/SGLabelNativeFont.h"
#include "engine/quorvelsoft/ui/UIScrollView.h"
#include "game/core/UserData.h"
#include "game/features/social/FunctionMenu.h"
#include "game/features/social/TeamListUI.h"
#include "game/features/social/TeamMenu.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/RowParts.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UEPLabel.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/social/team/TeamTestSupport.h"
#include "tests/support/game/UserDataSeed.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using quorvel::FunctionMenu;
using quorvel::TeamListUI;
using teamtest::ids;
using teamtest::kOwn;

class TeamWindowTest : public teamtest::TeamTestBed {
protected:
    // The menu is opened through the same stack the HUD uses and gets one frame before it is
    // looked up. The cast gives null when something else is on top, so tests check the pointer
    // first.
    TeamListUI* openPage() {
        quorvel::MenuOpeners::open(hudStack(), quorvel::MenuOpeners::kTeamList, quorvel::MenuArgs{{-1}, {}});
        frame();
        return dynamic_cast<TeamListUI*>(top());
    }
    static bool leaveShown(TeamListUI* page) { return page->getSurface()->findComponent("button1")->isVisible(); }
    static qv_uiedit::UEComponent* select(ui::UEPFileNode* row) {
        return ui::inRow<qv_uiedit::UEComponent>(row, "xuanzhong");
    }
    // The popup a touch on row i opens, or null.
    FunctionMenu* touchRow(TeamListUI* page, size_t i) {
        // Calls the page's click handler directly with the row's "xuanzhong" component, so no
        // touch position is involved. If no popup opens, the page itself is still on top and the
        // cast below turns it into null.
        page->onComponentClicked("xuanzhong", select(page->getRows().at(i)));
        frame();
        return dynamic_cast<FunctionMenu*>(top());
    }
    // The action and its event live on the stack, so they are valid only during this call.
    static void command(ui::ActionListener* to, const char* name) {
        ui::Action a(name);
        ui::ActionEvent e(nullptr, &a);
        to->actionPerformed(nullptr, &e);
    }
};

// Opens the page with no team and no robot mates. The hidden template is checked twice, by its
// flag and by the pixels really drawn.
TEST_F(TeamWindowTest, WithNothingThePageIsEmptyWithoutItsLeaveButton) {
    TeamListUI* page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getMode(), 255);
    EXPECT_TRUE(page->getRows().empty());
    EXPECT_FALSE(leaveShown(page));
    // Nor the row template: an empty row with the leader's mark.
    ui::UEPFileNode* templ = ui::rowTemplate(page->getSurface(), "1");
    ASSERT_NE(templ, nullptr);
    EXPECT_FALSE(templ->isVisible());
    for (int i = 0; i < 3; ++i) frame();
    // Counts strong red and green with little blue: a pixel of 220, 160, 40 counts, white does not
    // because its blue is 255.
    const int gold = sg2dtest::countPixels(sg2dtest::boxOf(page->getSurface()->findComponent("nrk")),
                                           [](const sg2dtest::RGBA& p) { return p.r > 180 && p.g > 120 && p.b < 90; });
    EXPECT_EQ(gold, 0) << "no leader's mark drawn in the empty list";
}

TEST_F(TeamWindowTest, RobotMatesAloneAreWhiteRowsThatOpenNothing) {
    ASSERT_TRUE(dispatch(0x2434, teamtest::robotMate(1, "Iron")));
    ASSERT_TRUE(dispatch(0x2434, teamtest::robotMate(2, "Steel")));
    TeamListUI* page = openPage();
    ASSERT_NE(page, nullptr);
    const std::vector<ui::UEPFileNode*> rows = page->getRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(ui::inRow<ui::UEPLabel>(rows[1], "1")->getText(), "Steel");
    EXPECT_EQ(ui::inRow<ui::UEPLabel>(rows[1], "3")->getText(), "30");
    // Green at full strength tells white from the grey of 127 that an offline member's name gets.
    EXPECT_EQ(int(ui::inRow<ui::UEPLabel>(rows[0], "1")->getLabel()->getColor().g), 255);
    EXPECT_FALSE(ui::inRow<qv_uiedit::UEComponent>(rows[0], "tb")->isVisible());
    EXPECT_EQ(select(rows[0])->getTag(), TeamListUI::kRobotTag);
    EXPECT_EQ(touchRow(page, 0), nullptr);
    // A touch on a robot row leaves the selection at -1, unlike a touch on the player's own row,
    // which selects it without a popup.
    EXPECT_EQ(page->getSelected(), -1);
    EXPECT_FALSE(leaveShown(page));
}

TEST_F(TeamWindowTest, ATeamOfThreeListsEveryoneAndMarksTheLeader) {
    // Corin's third value is the online flag, here 0. The robot mate sent next becomes the fourth
    // row, behind the three members.
    ASSERT_TRUE(dispatch(0xd028, teamtest::teamBody(kOwn, {{kOwn, "Aster"}, {8, "Bryn"}, {9, "Corin", 0}})));
    ASSERT_TRUE(dispatch(0x2434, teamtest::robotMate(1, "Iron")));
    TeamListUI* page = openPage();
    ASSERT_NE(page, nullptr);
    const std::vector<ui::UEPFileNode*> rows = page->getRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(ui::inRow<qv_uiedit::UEComponent>(rows[0], "tb")->isVisible());
    EXPECT_FALSE(ui::inRow<qv_uiedit::UEComponent>(rows[1], "tb")->isVisible());
    EXPECT_EQ(int(ui::inRow<ui::UEPLabel>(rows[2], "1")->getLabel()->getColor().r), 127) << "Corin is offline";
    EXPECT_EQ(ui::inRow<ui::UEPLabel>(rows[1], "4")->getText(), "Meadow");
    // Row positions grow with the index, so the second row has the larger y.
    EXPECT_GT(rows[1]->getPositionY(), rows[0]->getPositionY());
    EXPECT_TRUE(leaveShown(page));
    EXPECT_EQ(touchRow(page, 0), nullptr) << "the player's own row";
    EXPECT_EQ(page->getSelected(), 0);
}

// Each case changes one thing against the first, so the difference between the option lists is
// that thing's effect. Being offline removes 0, 1, 25 and 8, another leader removes 7 and 8, and
// scene kind 1 removes 7 and 8 but puts 12 after 3. Legion position 1 adds 14 before 2. The order
// of the ids is checked too.
TEST_F(TeamWindowTest, AMembersPopupOffersWhatHisStateAndTheLeadershipAllow) {
    const struct {
        const char* what;
        uint32_t leader;
        uint8_t online, limited, sceneKind, legionPosition;
        std::vector<int> options;
    } cases[] = {
        {"online, led by the player", kOwn, 1, 0, 0, 0xFF, {0, 1, 25, 3, 7, 8, 2, 4}},
        {"with legion rights", kOwn, 1, 0, 0, 1, {0, 1, 25, 3, 7, 8, 14, 2, 4}},
        {"offline", kOwn, 0, 0, 0, 0xFF, {3, 7, 2, 4}},
        {"limited", kOwn, 1, 1, 0, 0xFF, {1, 25}},
        {"not led by the player", 8, 1, 0, 0, 0xFF, {0, 1, 25, 3, 2, 4}},
        {"on scene kind 1", kOwn, 1, 0, 1, 0xFF, {0, 1, 25, 3, 12, 2, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Scene kind, legion position and team are all in place before the page and its popup
        // open, as the popup's options depend on them.
        quorvel::UserDataSeed::scene(quorvel::g_userData).sceneKind = c.sceneKind;
        quorvel::UserDataSeed::legion(quorvel::g_userData).legionPosition = c.legionPosition;
        ASSERT_TRUE(dispatch(0xd028, teamtest::teamBody(c.leader, {{kOwn, "Aster"}, {8, "Bryn", c.online, 1, 10, c.limited},
                                                                   {9, "Corin"}})));
        TeamListUI* page = openPage();
        ASSERT_NE(page, nullptr);
        // Row 1 is Bryn, the member whose online and limited flags the case sets.
        FunctionMenu* menu = touchRow(page, 1);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(ids(menu), c.options);
        EXPECT_EQ(menu->getTargetName(), "Bryn");
        // The popup goes before the page, and both are gone before the next pass, which opens a
        // page of its own.
        menu->close();
        page->requestClose();
        frame();
        frame();
    }
    // TeamTestBed::TearDown puts back the scene kind but not this field.
    quorvel::UserDataSeed::legion(quorvel::g_userData).legionPosition = 0xFF;
}

// The same page pointer is used throughout, so the rows change by the page following the team, not
// by opening it again: 4 rows, then 1, then 4.
TEST_F(TeamWindowTest, ADisbandedTeamEmptiesTheOpenPageAndHidesTheButton) {
    ASSERT_NO_FATAL_FAILURE(formThree());
    ASSERT_TRUE(dispatch(0x2434, teamtest::robotMate(1, "Iron")));
    TeamListUI* page = openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->getRows().size(), 4u);
    ASSERT_TRUE(dispatch(0xd02b));
    EXPECT_EQ(page->getRows().size(), 1u) << "the robot mate stays";
    EXPECT_FALSE(leaveShown(page));
    // A team formed while the page is open shows once it is kept.
    ASSERT_NO_FATAL_FAILURE(formThree());
    EXPECT_EQ(page->getRows().size(), 4u);
    EXPECT_TRUE(leaveShown(page));
}

TEST_F(TeamWindowTest, TheLeadersCommandsSendForTheSelectedMemberOnly) {
    ASSERT_NO_FATAL_FAILURE(formThree());
    TeamListUI* page = openPage();
    ASSERT_NE(page, nullptr);
    // Row 2 is Corin, role id 9. The touch selects him, and the commands below go to the page,
    // which sends them for its selected member.
    ASSERT_NE(touchRow(page, 2), nullptr);
    forget();
    command(page, quorvel::teammenu::kKick);
    command(page, quorvel::teammenu::kTransfer);
    command(page, "other");
    // The role id follows the message number as four bytes, lowest first, so 9 reads 09000000. The
    // unknown command adds no line.
    EXPECT_EQ(sentLines(2), (std::vector<std::string>{"d016:09000000", "d022:09000000"}));
    // A change rebuilds the page and clears the selection: nothing is sent.
    ASSERT_TRUE(dispatch(0xd02c, nettest::Body().u32(8)));
    forget();
    command(page, quorvel::teammenu::kKick);
    command(page, quorvel::teammenu::kTransfer);
    page->onComponentClicked("button1", nullptr);
    EXPECT_EQ(sentLines(1), (std::vector<std::string>{"d020:"}));
}

}  // namespace
