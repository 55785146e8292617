// The HUD team heads on the sample panel: which heads members and robot
// mates take, the bar's width, the offline overlay and its reduced options,
// a limited offline mate, heads moving up, the leader's commands, touches
// from the panel, and the heads drawn and read back.
#include <gtest/gtest.h>

#include "game/core/UserData.h"
#include "game/features/missions/TouchTaskTeam.h"
#include "game/features/social/FunctionMenu.h"
#include "game/features/social/TeamMenu.h"
#include "game/features/social/TeamShow.h"
#include "game/ui/Action.h"
#include "game/ui/ActionEvent.h"
#include "game/ui/UEPImageBox.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/Player.h"
#include "tests/game/features/social/team/TeamTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using quorvel::FunctionMenu;
using quorvel::TeamShow;
using teamtest::ids;
using teamtest::kOwn;

// Exercises the team heads by dispatching team messages and touching heads through the panel, then
// checks role ids, bar widths, menus, sent lines and drawn pixels. Most tests start from
// formThree(), which leaves roles 8 and 9 on the first two heads and the third free. touch() takes
// a zero-based index while the components count from one, so touch(0) clicks "nk1". It runs a
// frame before looking at the top window and gives null when that is not a FunctionMenu.
class TeamHeadsTest : public teamtest::TeamTestBed {
protected:
    FunctionMenu* touch(int index) {
        panel()->onComponentClicked("nk" + std::to_string(index + 1), nullptr);
        frame();
        return dynamic_cast<FunctionMenu*>(top());
    }
};

TEST_F(TeamHeadsTest, TheBarIsTheShareOf96CutAtFull) {
    const struct {
        // The width is 96 * hp / maxHp: 1 of 3 gives 32, and 750 of 500 would give 144 but is cut
        // to 96. A maximum of 0 gives an empty bar instead of a division by zero.
        uint32_t hp, maxHp;
        float width;
    } cases[] = {{500, 1000, 48}, {750, 500, 96}, {500, 0, 0}, {0, 10, 0}, {1, 3, 32}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(TeamShow::barWidth(c.hp, c.maxHp), c.width) << c.hp << "/" << c.maxHp;
    ASSERT_NO_FATAL_FAILURE(formThree());
    ASSERT_TRUE(dispatch(0xd02e, teamtest::hitPoints(8, 750, 500)));
    EXPECT_FLOAT_EQ(barWidth(1), 96);
    ASSERT_TRUE(dispatch(0xd02e, teamtest::hitPoints(9, 750, 0)));
    EXPECT_FLOAT_EQ(barWidth(2), 0);
}

TEST_F(TeamHeadsTest, FourMembersFillTheHeadsBeforeAnyRobotMate) {
    ASSERT_TRUE(dispatch(0x2434, teamtest::robotMate(1, "Iron")));
    ASSERT_TRUE(dispatch(0x2434, teamtest::robotMate(2, "Steel")));
    ASSERT_TRUE(dispatch(0xd028, teamtest::teamBody(kOwn, {{kOwn, "Aster"}, {8, "Bryn"}, {9, "Corin"}, {10, "Dara"}})));
    // The player's own record takes no head, so the other three members fill all the heads and
    // both robot mates go without.
    EXPECT_EQ(headIds(), (std::vector<uint32_t>{8, 9, 10}));
    // A robot's change finds no head of its own.
    ASSERT_TRUE(dispatch(0x2435, nettest::Body().id(0x0900000000000002ull).u32(1).u32(2)));
    EXPECT_EQ(headIds(), (std::vector<uint32_t>{8, 9, 10}));
    ASSERT_TRUE(dispatch(0xd02a, nettest::Body().u32(8)));
    EXPECT_EQ(headIds(), (std::vector<uint32_t>{9, 10, 0})) << "the rest move up";
    // With 8 gone, 9 and 10 move to the first two heads and the third falls to the first robot
    // mate added. headIds() gives 0 for it, so what the head shows has to be checked apart.
    EXPECT_EQ(heads()->head(2).shows, quorvel::TeamShowItem::kBotMate);
    EXPECT_EQ(label("mingzi3"), "Iron");
}

TEST_F(TeamHeadsTest, AnOfflineMateGetsTheOverlayAnEmptyBarAndTheReducedOptions) {
    ASSERT_NO_FATAL_FAILURE(formThree());
    ASSERT_TRUE(dispatch(0xd02e, teamtest::hitPoints(8, 800, 1000)));
    // Change 5 carries the online state: 0 takes role 8 offline, and the same message with 1
    // brings him back.
    ASSERT_TRUE(dispatch(0xd02e, nettest::Body().u32(8).u8(1).u8(5).u8(0)));
    ui::UEPImageBox* box = heads()->getSurface()->findImageBox("touxiang1");
    ASSERT_NE(box->getChildByTag(TeamShow::kOfflineTag), nullptr);
    // At 800 of 1000 the bar would be 76.8 wide, so the 0 here comes from being offline and not
    // from the hit points.
    EXPECT_FLOAT_EQ(barWidth(1), 0);
    FunctionMenu* menu = touch(0);
    ASSERT_NE(menu, nullptr);
    // The order counts too. Against the full set checked further down, an offline mate loses
    // options 0, 1, 25 and 8.
    EXPECT_EQ(ids(menu), (std::vector<int>{3, 7, 2, 4}));
    EXPECT_EQ(menu->getSource(), FunctionMenu::kFromTeam);
    EXPECT_EQ(menu->getTargetRoleId(), 8u);
    EXPECT_EQ(menu->getTargetName(), "Bryn");
    // Online again: the full set (no legion rights, no 14).
    menu->close();
    frame();
    ASSERT_TRUE(dispatch(0xd02e, nettest::Body().u32(8).u8(1).u8(5).u8(1)));
    EXPECT_EQ(box->getChildByTag(TeamShow::kOfflineTag), nullptr);
    menu = touch(0);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(ids(menu), (std::vector<int>{0, 1, 25, 3, 7, 8, 2, 4}));
}

TEST_F(TeamHeadsTest, TheOfflineWordStandsBesideTheFaceNotOverIt) {
    ASSERT_NO_FATAL_FAILURE(formThree());
    ui::UESurfaceNode* s = heads()->getSurface();
    panel()->onComponentClicked("duiwu", nullptr);
    for (int i = 0; i < 40; ++i) frame();
    // The box is measured once and used for both readings, so the two pixel lists have the same
    // size and can be compared index by index.
    const sg2dtest::Box face = sg2dtest::boxOf(s->findImageBox("touxiang1"));
    const std::vector<sg2dtest::RGBA> online = sg2dtest::readPixels(face.x, face.y, face.w, face.h);
    ASSERT_TRUE(dispatch(0xd02e, nettest::Body().u32(8).u8(1).u8(5).u8(0)));
    for (int i = 0; i < 40; ++i) frame();
    ASSERT_NE(s->findImageBox("touxiang1")->getChildByTag(TeamShow::kOfflineTag), nullptr);
    const std::vector<sg2dtest::RGBA> offline = sg2dtest::readPixels(face.x, face.y, face.w, face.h);
    int changed = 0;
    for (size_t i = 0; i < online.size(); ++i) {
        const sg2dtest::RGBA &a = online[i], &b = offline[i];
        changed += (a.r != b.r || a.g != b.g || a.b != b.b) ? 1 : 0;
    }
    EXPECT_EQ(changed, 0) << "the face is drawn as it was";
    // The word's grey plate is drawn on the head, inside its frame.
    const sg2dtest::Box head = sg2dtest::boxOf(s->findCanvas("nk1"));
    // Counts pixels whose three channels are equal and lie between 61 and 79; the check below
    // wants more than 580 of them, half of a 58 by 20 area.
    const int grey = sg2dtest::countPixels(head, [](const sg2dtest::RGBA& p) {
        return p.r == p.g && p.g == p.b && p.r > 60 && p.r < 80;
    });
    EXPECT_GT(grey, 58 * 20 / 2);
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("TEAM_SHOT", "team-heads-offline", targetWidth(), targetHeight()));
}

TEST_F(TeamHeadsTest, ALimitedOfflineMateIsSelectedOnTheMapButGetsNoPopup) {
    quorvel::Player* bryn = putPlayer(8, 41);
    ASSERT_NE(bryn, nullptr);
    ASSERT_TRUE(dispatch(0xd028, teamtest::teamBody(kOwn, {{kOwn, "Aster"}, {8, "Bryn", 0, 1, 10, 1}})));
    // The missing popup must not stop the rest of the touch: the mate is still made the player's
    // target and his id is still remembered as the last one touched.
    EXPECT_EQ(touch(0), nullptr);
    EXPECT_EQ(quorvel::Player::getLocalPlayer()->getTarget(), bryn);
    EXPECT_EQ(heads()->getLastRoleId(), 8u);
}

TEST_F(TeamHeadsTest, TheLeadersCommandsSendForTheLastTouchedHead) {
    ASSERT_NO_FATAL_FAILURE(formThree());
    FunctionMenu* menu = touch(1);
    ASSERT_NE(menu, nullptr);
    forget();
    ui::Action kick(quorvel::teammenu::kKick);
    ui::ActionEvent k(nullptr, &kick);
    heads()->actionPerformed(nullptr, &k);
    ui::Action give(quorvel::teammenu::kTransfer);
    ui::ActionEvent g(nullptr, &give);
    heads()->actionPerformed(nullptr, &g);
    // Neither command names a role, so both take the id remembered from touching the second head:
    // 9, written low byte first as 09000000.
    EXPECT_EQ(sentLines(2), (std::vector<std::string>{"d016:09000000", "d022:09000000"}));
}

TEST_F(TeamHeadsTest, TheTeamTabShowsTheHeadsAndTheTaskTabHidesThem) {
    ASSERT_NO_FATAL_FAILURE(formThree());
    ASSERT_TRUE(dispatch(0xd02e, teamtest::hitPoints(8, 1000, 2000)));
    ASSERT_TRUE(dispatch(0xd02e, teamtest::hitPoints(9, 2000, 2000)));
    ui::UESurfaceNode* s = heads()->getSurface();
    panel()->onComponentClicked("duiwu", nullptr);
    EXPECT_TRUE(s->findCanvas("nrk")->isVisible());
    for (int i = 0; i < 40; ++i) frame();
    // Bryn's bar drawn half as long as Corin's full one, over the same track.
    auto redIn = [&](const char* name) {
        ui::UEPImageBox* bar = s->findImageBox(name);
        // The box spans the full bar width whatever the current fill, so both bars are counted
        // over equal areas; 1000 of 2000 fills 48 of the 96.
        const sg2dtest::Box track = sg2dtest::boxOf(bar, TeamShow::kBarWidth, bar->getContentSize().height);
        return sg2dtest::countPixels(track, [](const sg2dtest::RGBA& p) { return p.r > 180 && p.g < 80; });
    };
    const int bryn = redIn("xue1"), corin = redIn("xue2");
    // Makes sure the full bar was really drawn, and keeps the ratio below from dividing by zero.
    ASSERT_GT(corin, 100);
    EXPECT_NEAR(double(bryn) / corin, 0.5, 0.1) << bryn << " of " << corin;
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("TEAM_SHOT", "team-heads", targetWidth(), targetHeight()));
    panel()->onComponentClicked("renwu", nullptr);
    EXPECT_FALSE(s->findCanvas("nrk")->isVisible());
}

TEST_F(TeamHeadsTest, APanelBuiltLaterOpensOnTheTeamTabOnlyWhileTheAccountHasATeam) {
    ASSERT_NO_FATAL_FAILURE(formThree());
    panel()->onComponentClicked("duiwu", nullptr);
    ASSERT_EQ(quorvel::TouchTaskTeam::getRememberedTab(), 1);
    quorvel::TouchTaskTeam* hudPanel = panel();
    // The HUD built again on a map change keeps the team; the next account
    // (here: the team gone while no panel saw it) has none.
    for (const bool withTeam : {true, false}) {
        SCOPED_TRACE(withTeam ? "with its team" : "without a team");
        // Set directly and not by a message, so no panel is told and the remembered tab is still
        // 1. The new panel has to notice the missing team itself, open on the task tab and put the
        // remembered tab back to 0.
        if (!withTeam) quorvel::g_userData->setTeam(nullptr);
        quorvel::TouchTaskTeam* fresh = quorvel::TouchTaskTeam::create();
        ASSERT_NE(fresh, nullptr);
        fresh->retain();
        EXPECT_EQ(fresh->isTeamTabShown(), withTeam);
        ui::UEPToggleButton* teamButton = fresh->getSurface()->findToggleButton("duiwu");
        ASSERT_NE(teamButton, nullptr);
        EXPECT_EQ(teamButton->isVisible(), withTeam);
        EXPECT_EQ(fresh->getSurface()->findToggleButton("renwu")->isChecked(), !withTeam);
        EXPECT_EQ(quorvel::TouchTaskTeam::getRememberedTab(), withTeam ? 1 : 0);
        fresh->release();
    }
    hudPanel->showTaskTab();
}

}  // namespace
