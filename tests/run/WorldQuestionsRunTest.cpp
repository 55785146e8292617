// The sample world's questions as a player meets them: on arrival Bryn's
// team invitation shows over the map (its picture read back), its OK joins
// the team, and his friend request that follows lapses by itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TextShow.h"
#include "game/ui/UEPButton.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "tests/run/EnterSampleWorld.h"
#include "tests/run/PlayDriver.h"
#include "tests/run/RunTestSupport.h"
#include "tests/run/WorldRunSupport.h"

namespace {

using runtest::PlaySession;

using runtest::shownPopUp;

int shownPopUpId() {
    quorvel::PopUpUI* p = shownPopUp();
    return p != nullptr && !p->isClosed() && p->getPopScale() >= 1.0f ? p->getPopUpId() : 0;
}

using runtest::lumaAt;

TEST(WorldQuestionsRunTest, TheTeamInvitationShowsOnTheSampleMapAndItsOkJoinsTheTeam) {
    PlaySession::Options options;
    options.deterministic = true;
    PlaySession play(options);
    ASSERT_NO_FATAL_FAILURE(runtest::enterSampleWorld(play, "--questions"));
    ASSERT_TRUE(play.runUntil([] {
        quorvel::GameScene* s = quorvel::GameScene::getInstance();
        return s != nullptr && s->getGameWorld() != nullptr;
    }, 1200)) << PlaySession::noticeText();

    // The team question shows first, whole, over the map.
    ASSERT_TRUE(play.runUntil([] { return shownPopUpId() == quorvel::GameWorld::kTeamPopUp; }, 600))
        << "the team invitation";
    play.settle();
    play.frames(2);
    quorvel::PopUpUI* question = shownPopUp();
    ASSERT_NE(question, nullptr);
    ASSERT_NE(question->getMessageText(), nullptr);
    EXPECT_EQ(question->getMessageText()->getPlainText(), "Bryn invites you into a team. Join?");
    EXPECT_TRUE(play.screenshot("team-invitation.png"));

    // Its text panel is drawn dark under light letters; the OK button in its colour.
    runtest::Picture pic = play.readFrame();
    ASSERT_GT(pic.width, 0);
    qv_uiedit::UEComponent* panel = PlaySession::widget("neikuang", question);
    ASSERT_NE(panel, nullptr);
    const sg2d::SGPoint a = PlaySession::viewPointOf(panel, 0.05f, 0.1f);
    const sg2d::SGPoint b = PlaySession::viewPointOf(panel, 0.95f, 0.9f);
    int lo = 255, hi = 0;
    for (int y = int(std::min(a.y, b.y)); y <= int(std::max(a.y, b.y)); ++y) {
        for (int x = int(std::min(a.x, b.x)); x <= int(std::max(a.x, b.x)); ++x) {
            lo = std::min(lo, lumaAt(pic, x, y));
            hi = std::max(hi, lumaAt(pic, x, y));
        }
    }
    EXPECT_LT(lo, 60) << "the panel is dark";
    EXPECT_GT(hi, 150) << "its text is light on it";

    // OK: the acceptance goes out and the server's word comes back.
    const int before = play.packetsOf(0xd01a);
    ASSERT_NE(question->getOkButton(), nullptr);
    play.tapAt(PlaySession::viewPointOf(question->getOkButton()));
    ASSERT_TRUE(play.waitForPacket(0xd01a, before + 1)) << "the team is accepted";
    // The server's word arrives with the scene's next read of the link.
    play.settle();
    ASSERT_TRUE(play.runUntil([] { return PlaySession::noticeText() == "Bryn joined the team."; }, 120))
        << PlaySession::noticeText();
    EXPECT_EQ(PlaySession::noticeRgb(), 0x00FF00) << "a joined team is good news";

    // The friend request follows and lapses on its own after 15 s.
    ASSERT_TRUE(play.runUntil([] { return shownPopUpId() == quorvel::GameWorld::kFriendPopUp; }, 600))
        << "the friend request";
    EXPECT_TRUE(play.runUntil([] { return shownPopUpId() == 0; }, 60 * 20)) << "the friend request lapsed";
    EXPECT_EQ(play.packetsOf(0x2200), 0) << "a lapsed friend request answers nothing";
}

}  // namespace
