// The play driver's own promise: in a deterministic session the pictures
// depend on the script alone. A held wait draws as many frames as the
// machine manages before its answer comes, so what advances per visit (the
// fight's particles, an avatar's frames) must not advance in them, nor may
// they use up the visits the frames after a touch are owed.
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/SGDirector.h"
#include "engine/nodes/SGNode.h"
#include "engine/layers_scenes/SGScene.h"
#include "game/core/LoginScene.h"
#include "tests/run/PlayDriver.h"

namespace {

using runtest::PlaySession;

// Counts its visits, as an effect that steps once per drawing does.
class DriverVisitCounter : public sg2d::SGNode {
public:
    void draw() override { ++visits; }
    int visits = 0;
};

TEST(PlayDriverTest, AHeldWaitVisitsNothingAndLeavesTheTouchsLivelyFramesToTheScript) {
    PlaySession::Options o;
    o.deterministic = true;
    auto play = std::make_unique<PlaySession>(o);
    ASSERT_TRUE(play->ok()) << play->error();
    ASSERT_TRUE(play->startWorld(0, true));
    ASSERT_TRUE(play->startClient());
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(quorvel::LoginScene::kTagLoginMenu); }, 8000));
    auto* counter = new DriverVisitCounter();
    ASSERT_TRUE(counter->init());
    sg2d::SGDirector::sharedDirector()->getRunningScene()->addChild(counter);
    counter->release();

    // Two waits of very different lengths, each after a touch on the
    // menu's empty corner: the same visits follow both.
    for (double seconds : {0.05, 0.4}) {
        play->tapAt(sg2d::SGPoint(2, 2));
        const int before = counter->visits;
        const double clock = play->clockSeconds();
        play->waitSeconds([] { return false; }, seconds);
        EXPECT_EQ(play->clockSeconds(), clock) << "the clock stood through the wait";
        EXPECT_EQ(counter->visits, before) << "a wait of " << seconds << " s visited the scene";
        play->frames(20);
        EXPECT_EQ(counter->visits - before, 20) << "after a wait of " << seconds
                                                << " s, the frames within half a second of the touch";
    }
    counter->removeFromParentAndCleanup(true);
}

}  // namespace
