// A ridden mount as the player sees it: Duskmane ridden from the stable,
// its preview turned through the four facings with the window's arrows,
// then the hero on the meadow turned the same way. In every facing the
// rider sits on the horse's back (his figure over the middle of the horse,
// touching its back) and his feet hang above its hooves, not below them.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "game/features/activities/CHuoDong.h"
#include "game/features/mounts/CMounts.h"
#include "game/features/mounts/CMountsUI.h"
#include "game/features/mounts/MountsList.h"
#include "game/ui/UEPCanvas.h"
#include "game/ui/TopMessage.h"
#include "game/world/GameWorld.h"
#include "game/world/Player.h"
#include "game/world/RoleShow.h"
#include "game/world/User.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;

// Duskmane's coat and the darker shade of its hooves in the sample content.
constexpr uint8_t kCoat[3] = {60, 56, 70};
constexpr uint8_t kHoof[3] = {0, 0, 0};
// The box around the unit's point searched for horse and rider (view pixels).
constexpr int kLeft = 110, kRight = 110, kAbove = 150, kBelow = 70;

struct Box {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    long count = 0, sumX = 0;
    void add(int x, int y) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
        ++count, sumX += x;
    }
    int middleX() const { return count > 0 ? int(sumX / count) : 0; }
};

const uint8_t* pixel(const Picture& p, int x, int y) { return &p.rgba[size_t(y * p.width + x) * 4]; }

bool is(const uint8_t* px, const uint8_t rgb[3]) { return px[0] == rgb[0] && px[1] == rgb[1] && px[2] == rgb[2]; }

bool differs(const uint8_t* a, const uint8_t* b) { return a[0] != b[0] || a[1] != b[1] || a[2] != b[2]; }

// The figure art's own ground shadow: black, or what lies under it darkened
// evenly in every channel.
bool shadowOver(const uint8_t* a, const uint8_t* b) {
    if (int(a[0]) + a[1] + a[2] < 24) return true;
    float low = 1.0f, high = 0.0f;
    for (int c = 0; c < 3; ++c) {
        if (a[c] > b[c]) return false;
        const float r = float(a[c] + 1) / float(b[c] + 1);
        low = std::min(low, r), high = std::max(high, r);
    }
    return high - low < 0.08f;
}

// The unit drawn whole (`whole`) and with only its horse (`horseOnly`): the
// horse is its coat's pixels, the rider what the hidden layers took away
// (less the figure art's own ground shadow).
::testing::AssertionResult seated(const Picture& whole, const Picture& horseOnly, const sg2d::SGPoint& at) {
    Box horse, rider;
    const int x0 = std::max(0, int(at.x) - kLeft), x1 = std::min(whole.width - 1, int(at.x) + kRight);
    const int y0 = std::max(0, int(at.y) - kAbove), y1 = std::min(whole.height - 1, int(at.y) + kBelow);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const uint8_t* a = pixel(whole, x, y);
            const uint8_t* b = pixel(horseOnly, x, y);
            if (is(b, kCoat) || is(b, kHoof)) horse.add(x, y);
            if (differs(a, b) && !shadowOver(a, b)) rider.add(x, y);
        }
    }
    if (horse.count < 300) return ::testing::AssertionFailure() << "no horse drawn (" << horse.count << " pixels)";
    if (rider.count < 300) return ::testing::AssertionFailure() << "no rider drawn (" << rider.count << " pixels)";
    const int width = horse.right - horse.left + 1;
    if (std::abs(rider.middleX() - (horse.left + horse.right) / 2) > width / 5)
        return ::testing::AssertionFailure() << "the rider at x " << rider.middleX() << " off the middle of the horse "
                                             << horse.left << ".." << horse.right;
    if (rider.bottom > horse.bottom)
        return ::testing::AssertionFailure() << "the rider's feet at y " << rider.bottom << " below the hooves at "
                                             << horse.bottom;
    // The back over the rider's middle: the horse's top there.
    int back = INT_MAX;
    for (int y = horse.top; y <= horse.bottom && back == INT_MAX; ++y) {
        for (int x = rider.middleX() - 8; x <= rider.middleX() + 8; ++x) {
            if (x >= x0 && x <= x1 && (is(pixel(horseOnly, x, y), kCoat))) back = y;
        }
    }
    if (back == INT_MAX) return ::testing::AssertionFailure() << "no horse under the rider's middle";
    if (rider.top >= back || rider.bottom <= back)
        return ::testing::AssertionFailure() << "the rider (y " << rider.top << ".." << rider.bottom
                                             << ") not astride the back at y " << back;
    long touching = 0;
    for (int y = back - 12; y <= back + 12; ++y) {
        for (int x = rider.middleX() - 12; x <= rider.middleX() + 12; ++x) {
            if (x < x0 || x > x1 || y < y0 || y > y1) continue;
            if (differs(pixel(whole, x, y), pixel(horseOnly, x, y))) ++touching;
        }
    }
    if (touching < 30) return ::testing::AssertionFailure() << "the rider does not reach the back (" << touching << ")";
    return ::testing::AssertionSuccess();
}

class RiddenSeatRunTest : public PlayThroughRunTest {
protected:
    // The figure as it stands, and again with its rider's layers hidden.
    ::testing::AssertionResult seatedNow(quorvel::Player* p) {
        play->settle();
        const Picture whole = play->readFrame();
        p->hideLayers();
        play->settle();
        const Picture horseOnly = play->readFrame();
        p->showLayers();
        play->settle();
        return seated(whole, horseOnly, PlaySession::viewPointOf(p, 0, 0));
    }
};

TEST_F(RiddenSeatRunTest, TheRiderSitsOnTheHorseInEveryFacingInThePreviewAndOnTheMap) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--mounts --activities " + std::string(kRoadWorldFlags)));
    ASSERT_NO_FATAL_FAILURE(openTheStableFromTheActivities());
    ASSERT_TRUE(answered([] { return stable() != nullptr && stable()->getMounts().size() == 3; }, 200));
    int pick = -1;
    for (size_t i = 0; i < stable()->getMounts().size(); ++i) {
        if (stable()->getMounts()[i].name == "Duskmane") pick = int(i);
    }
    ASSERT_GE(pick, 0);
    play->tapAt(PlaySession::viewPointOf(stable()->getMountList()->rowCanvas(pick)));
    ASSERT_TRUE(answered([pick] {
        return stable()->getMountList()->getSelectedIndex() == pick && !quorvel::TopMessage::getInstance()->isWaiting();
    }, 120));
    const uint16_t horse = uint16_t(stable()->getMounts()[size_t(pick)].horseId);
    ASSERT_TRUE(play->tap("b1", stable())) << "RIDE";
    ASSERT_TRUE(answered([horse] { return world()->getUser()->getHorseId() == horse; }, 120)) << "Duskmane ridden";
    quorvel::Player* shown = stable()->getInfoPanel()->getPreview()->getPreviewPlayer();
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(answered([shown, horse] {
        return shown->getHorseId() == horse && shown->isMounted() != 0 && shown->isAvatarReady() != 0;
    }, 120)) << "the preview's rider on Duskmane";

    for (int turn = 0; turn < 4; ++turn) {
        const int facing = stable()->getInfoPanel()->getDirection();
        EXPECT_TRUE(seatedNow(shown)) << "the preview facing " << facing;
        ASSERT_TRUE(play->screenshot("ridden-seat-preview-" + std::to_string(facing) + ".png"));
        ASSERT_TRUE(play->tap("turnright", stable()));
        ASSERT_TRUE(play->runUntil([facing] { return stable()->getInfoPanel()->getDirection() != facing; }, 30));
    }
    ASSERT_TRUE(play->tap("close", stable()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::CMountsUI::getInstance(true) == nullptr; }, 60));
    if (quorvel::CHuoDong* list = quorvel::CHuoDong::getCurrent()) {
        ASSERT_TRUE(play->tap("close", list));
        ASSERT_TRUE(play->runUntil([] { return quorvel::CHuoDong::getCurrent() == nullptr && hudWindow() == nullptr; }, 60));
    }

    quorvel::User* me = world()->getUser();
    ASSERT_TRUE(play->runUntil([me] { return me->isAvatarReady() != 0; }, 120)) << "the hero on Duskmane";
    for (int facing = 0; facing < 4; ++facing) {
        me->moveByAngle(facing, 0, 0);
        still(10);
        ASSERT_EQ(int(me->getDirection()), facing);
        EXPECT_TRUE(seatedNow(me)) << "on the meadow facing " << facing;
        ASSERT_TRUE(play->screenshot("ridden-seat-meadow-" + std::to_string(facing) + ".png"));
    }
}

}  // namespace
