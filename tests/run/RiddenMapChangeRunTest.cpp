// A mount ridden through a map change, as a player meets it: Duskmane (whose
// rider sits 10 below the horse's default seat) ridden from the stable, a tower floor entered, its card flipped and the floor
// left; the hero rides on every map with his name over him, and the
// meadow he comes back to holds its NPCs, monsters and Rowan, with the
// strip's entries back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/labels/SGLabelTTF.h"
#include "game/core/UserData.h"
#include "game/features/activities/CHuoDong.h"
#include "game/features/activities/CHuoDongLIST.h"
#include "game/features/dungeons/TOFFBDetail.h"
#include "game/features/dungeons/TOFMainGui.h"
#include "game/features/dungeons/UnderCityCard.h"
#include "game/features/dungeons/UnderCityReward.h"
#include "game/features/mounts/CMountsUI.h"
#include "game/features/mounts/MountsList.h"
#include "game/net/TowerOfFateMessages.h"
#include "game/net/SocialMessages.h"
#include "game/ui/ImageButton.h"
#include "game/ui/PopUpNode.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/hud/MailRepair.h"
#include "game/ui/hud/MainUI.h"
#include "game/world/GameWorld.h"
#include "game/world/User.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;

// The hero as drawn: on his horse (both halves and the rider's layers
// loaded), his name over him.
::testing::AssertionResult ridesWithHisName(uint16_t horse) {
    quorvel::User* me = world() != nullptr ? world()->getUser() : nullptr;
    if (me == nullptr) return ::testing::AssertionFailure() << "no hero";
    if (me->getHorseId() != horse || me->isMounted() == 0)
        return ::testing::AssertionFailure() << "horse " << me->getHorseId() << " mounted " << me->isMounted();
    if (me->isAvatarReady() == 0) return ::testing::AssertionFailure() << "the figure is not whole";
    auto* name = dynamic_cast<sg2d::SGLabelTTF*>(me->getChildByTag(quorvel::User::kOwnNameTag));
    if (name == nullptr || !name->isVisible() || name->getString() == nullptr ||
        std::string(name->getString()).rfind(me->getName(), 0) != 0 || me->getName().empty())
        return ::testing::AssertionFailure() << "no name over the hero \"" << me->getName() << "\": "
                                             << (name != nullptr && name->getString() != nullptr ? name->getString() : "none");
    // Rider and name over the horse, in the window.
    const sg2d::SGPoint feet = PlaySession::viewPointOf(me, 0, 0);
    const sg2d::SGPoint label = PlaySession::viewPointOf(name);
    if (label.y >= feet.y || feet.y - label.y > 200)
        return ::testing::AssertionFailure() << "the name at " << label.y << " over feet at " << feet.y;
    return ::testing::AssertionSuccess();
}

// Duskmane's body as drawn (its colour in the sample content) lies under
// the rider: its middle within a few pixels of his feet.
::testing::AssertionResult horseUnderTheRider(const Picture& frame) {
    quorvel::User* me = world()->getUser();
    const sg2d::SGPoint feet = PlaySession::viewPointOf(me, 0, 0);
    long sumX = 0, count = 0;
    for (int y = int(feet.y) - 70; y <= int(feet.y) + 5; ++y) {
        for (int x = int(feet.x) - 90; x <= int(feet.x) + 90; ++x) {
            if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) continue;
            const uint8_t* px = &frame.rgba[size_t(y * frame.width + x) * 4];
            if (px[0] == 60 && px[1] == 56 && px[2] == 70) {
                sumX += x;
                ++count;
            }
        }
    }
    if (count < 200) return ::testing::AssertionFailure() << "no horse drawn at the hero (" << count << " pixels)";
    const float middle = float(sumX) / float(count);
    if (std::fabs(middle - feet.x) > 12)
        return ::testing::AssertionFailure() << "the horse's middle at x " << middle << ", the rider's feet at " << feet.x;
    return ::testing::AssertionSuccess();
}

TEST_F(PlayThroughRunTest, ARiddenMountThroughATowerFloorAndBack) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--mounts --activities --dungeons " + std::string(kRoadWorldFlags)));

    // The stable from the activities; Duskmane ridden.
    uint16_t duskmane = 0;
    ASSERT_NO_FATAL_FAILURE(rideFromTheActivities("Duskmane", &duskmane));
    still(30);
    EXPECT_TRUE(ridesWithHisName(duskmane)) << "on the meadow";
    EXPECT_TRUE(horseUnderTheRider(play->readFrame()));
    ASSERT_TRUE(play->screenshot("ridden-on-the-meadow.png"));
    quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
    ASSERT_NE(strip, nullptr);
    std::vector<std::string> shownEntries;
    for (const char* entry : {"gxyl", "zxljkuang", "sckuang", "dl", "lb2", "scrk"}) {
        if (strip->find(entry) != nullptr && strip->find(entry)->isVisible()) shownEntries.push_back(entry);
    }
    EXPECT_FALSE(shownEntries.empty()) << "the strip's entries on arrival";

    // Tower, floor 3, entered.
    ASSERT_NO_FATAL_FAILURE(enterTowerFloorThree());
    still(20);
    EXPECT_TRUE(ridesWithHisName(duskmane)) << "on the floor";
    ASSERT_TRUE(play->screenshot("ridden-on-the-floor.png"));

    // A card flipped, LEAVE, OK on the question to leave.
    ASSERT_NO_FATAL_FAILURE(leaveTheFloorByItsFirstCard());
    ASSERT_TRUE(runInStep([] { return onMap(0); }, 1500)) << "the meadow with its NPCs, monsters and Rowan";
    still(30);
    EXPECT_TRUE(ridesWithHisName(duskmane)) << "back on the meadow";
    strip = quorvel::MailRepair::getInstance();
    ASSERT_NE(strip, nullptr);
    for (const std::string& entry : shownEntries) {
        EXPECT_TRUE(strip->find(entry) != nullptr && strip->find(entry)->isVisible()) << entry << " back on the strip";
    }
    ASSERT_TRUE(play->screenshot("ridden-back-on-the-meadow.png"));
}

}  // namespace
