// The play-through's chapter: the hall of heroes from the tracker's mission
// "Hall of Heroes" (the --heroes world's twelve robots, a claimable chest);
// a robot's info window beside the player and the challenge's fee
// question, put away; the
// defence records and the ranking with the player's own row; then a
// challenge of the ranking's Aldric accepted, the fight's map and its
// result; "LEAVE" takes the player home, where the hall opens again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/base/SGArray.h"

#include "game/core/UserData.h"
#include "game/features/missions/TaskListDispatcher.h"
#include "game/features/pvp/PKRobotChallenge.h"
#include "game/features/pvp/PKRobotDefend.h"
#include "game/features/pvp/PKRobotInfoUI.h"
#include "game/features/pvp/PKRobotManage.h"
#include "game/features/pvp/PKRobotRankingList.h"
#include "game/features/pvp/PKRobotResult.h"
#include "game/ui/Action.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPFileNode.h"
#include "game/ui/UESurfaceNode.h"
#include "game/world/Player.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;
using quorvel::PKRobotManage;

constexpr int kHallMission = 106;
// The ranking's row of Aldric, whom the player challenges.
constexpr size_t kAldricRow = 3;

PKRobotManage* hall() { return dynamic_cast<PKRobotManage*>(hudWindow()); }
quorvel::PKRobotInfoUI* info() { return dynamic_cast<quorvel::PKRobotInfoUI*>(hudWindow()); }

quorvel::PKRobotChallenge* challengePage() {
    PKRobotManage* f = hall();
    quorvel::PKRobotChallenge* p = f != nullptr ? f->getChallengePage() : nullptr;
    return p != nullptr && p->getList() != nullptr ? p : nullptr;
}

TEST_F(PlayThroughRunTest, TheHallOfHeroesChallengesDefenceRankingAndAFight) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--heroes " + std::string(kRoadWorldFlags)));

    // The tracker's mission to the hall opens it on its challenge page.
    stepName("heroes-challenge");
    quorvel::TaskListDispatcher* tracker = quorvel::TaskListDispatcher::getInstance();
    ASSERT_NE(tracker, nullptr);
    ASSERT_TRUE(answered([tracker] { return tracker->findRow(kHallMission) != nullptr; })) << "the hall's mission";
    ASSERT_TRUE(answered([] {
        quorvel::Player* own = quorvel::Player::getLocalPlayer();
        return own != nullptr && own->getLevel() >= 30;
    })) << "the hall's level";
    play->tapAt(PlaySession::viewPointOf(tracker->findRow(kHallMission), 0.5f, 0.5f));
    ASSERT_TRUE(answered([] { return challengePage() != nullptr && idle(); })) << "the twelve robots";
    still(30);
    shot("heroes-challenge");

    // A robot's info window; its challenge asks the fee first.
    stepName("heroes-fee");
    stepName("heroes-info");
    ASSERT_TRUE(play->tap("zy", challengePage()->panel(0)));
    ASSERT_TRUE(answered([] { return info() != nullptr; })) << "Aldric's info window";
    still(30);
    shot("heroes-info");
    ASSERT_TRUE(play->tap("qd", info()));
    ASSERT_TRUE(answered([] { return popUpCommand() == quorvel::PKRobotInfoUI::kFeeCommand; })) << "the fee question";
    still(30);
    shot("heroes-fee");
    ASSERT_NE(shownPopUp()->getCancelButton(), nullptr);
    play->tapAt(PlaySession::viewPointOf(shownPopUp()->getCancelButton()));
    ASSERT_TRUE(play->runUntil([] { return shownPopUp() == nullptr; }, 120)) << "the question put away";
    ASSERT_TRUE(play->tap("close", info()));
    ASSERT_TRUE(play->runUntil([] { return hall() != nullptr; }, 60)) << "back on the hall";

    // The defence records, then the ranking.
    stepName("heroes-defence");
    ASSERT_TRUE(play->tap("fangshou", hall()));
    ASSERT_TRUE(answered([] {
        quorvel::PKRobotDefend* p = hall() != nullptr ? hall()->getDefendPage() : nullptr;
        return p != nullptr && p->getList() != nullptr && idle();
    })) << "three defence records";
    still(30);
    shot("heroes-defence");
    stepName("heroes-ranking");
    ASSERT_TRUE(play->tap("paihang", hall()));
    ASSERT_TRUE(answered([] {
        quorvel::PKRobotRankingList* p = hall() != nullptr ? hall()->getRankingPage() : nullptr;
        return p != nullptr && p->getList() != nullptr && idle();
    })) << "the ranking";
    still(30);
    shot("heroes-ranking");

    // Aldric from the ranking, the fee accepted: the fight and its result.
    stepName("heroes-result");
    ui::UEPFileNode* arlen = hallRankingRow(hall()->getRankingPage(), kAldricRow);
    ASSERT_NE(arlen, nullptr);
    ASSERT_TRUE(play->tap("qd", arlen));
    ASSERT_TRUE(answered([] { return info() != nullptr; })) << "Aldric's info window";
    ASSERT_TRUE(play->tap("qd", info()));
    ASSERT_TRUE(answered([] { return popUpCommand() == quorvel::PKRobotInfoUI::kFeeCommand; })) << "the fee question";
    ASSERT_NE(shownPopUp()->getOkButton(), nullptr);
    play->tapAt(PlaySession::viewPointOf(shownPopUp()->getOkButton()));
    ASSERT_TRUE(answered([] { return quorvel::PKRobotResult::getInstance() != nullptr && hall() == nullptr; }, 600))
        << "the fight's countdown closed the hall; its result";
    ASSERT_EQ(quorvel::g_userData->scene().sceneKind, 10) << "in the fight's scene";
    still(30);
    shotWithoutRing("heroes-result", nullptr);

    // Leaving the fight: home, where the hall opens again.
    ASSERT_TRUE(play->tap("b4", quorvel::PKRobotResult::getInstance()));
    ASSERT_TRUE(answered([] { return quorvel::g_userData->scene().sceneKind != 10 && challengePage() != nullptr; }, 600))
        << "home, the hall open again";
    ASSERT_TRUE(play->tap("close", hall()));
    ASSERT_TRUE(play->runUntil([] { return hudWindow() == nullptr; }, 60)) << "the hall closed";
    still(30);
}

}  // namespace
