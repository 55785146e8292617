// The play driver's own promise: in a deterministic session the pictures
// depend on the script alone. A held wait draws as many frames as the
// machine manages before its answer comes, so what advances per visit (the
// fight's particles, an avatar's frames) must not advance in them, nor may
// they use up the visits the frames after a touch are owed.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/base/SGDirector.h"
#include "engine/nodes/SGNode.h"
#include "engine/layers_scenes/SGScene.h"
#include "game/core/LoginScene.h"
#include "engine/quorvelsoft/net/NetWork.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/PlayDriver.h"

namespace {

using runtest::PlaySession;
using runtest::PlayThroughRunTest;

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

// Counts that can never meet (here a frame the stand-in cut after its first
// byte, which the client keeps waiting to complete; on a busy machine, a
// reply sent on a link the client had just closed) cost one allowance,
// once: the quiet check that meets them ends after it, and the holds after
// that wait for nothing they left.
TEST_F(PlayThroughRunTest, CountsThatNeverMeetCostOneAllowanceOnce) {
    PlaySession::Options o = options();
    o.answerAllowanceSeconds = 0.5;
    ASSERT_NO_FATAL_FAILURE(startSession(o));
    ASSERT_TRUE(play->startWorld(1, true));
    ASSERT_TRUE(play->startClient());
    ASSERT_TRUE(play->waitUntil([] { return PlaySession::shown(quorvel::LoginScene::kTagLoginMenu); }, 8000));
    ASSERT_NO_FATAL_FAILURE(logInToTheServerList("newcomer", "secret3"));
    holdUntilQuiet();
    ASSERT_TRUE(play->holdUntilAnswered()) << "nothing outstanding before the cut frame";

    const uint32_t before = qv::NetWork::getTotalBytesReceived();
    ASSERT_TRUE(play->loginServer()->act(R"({"do": "raw", "hex": "00"})")) << "the login link is up";
    ASSERT_TRUE(play->waitSeconds([before] { return qv::NetWork::getTotalBytesReceived() > before; }, 20))
        << "the byte came in";
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    holdUntilQuiet();
    // Each of the quiet check's rounds waited the whole allowance again.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(6)) << "one allowance, not one a round";
    EXPECT_TRUE(play->holdUntilAnswered()) << "the counts as they stood became the base";
    play->frames(2);
    EXPECT_TRUE(play->holdUntilAnswered());
}

}  // namespace
