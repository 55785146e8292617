// How the held clock of the run tests meets the stand-ins' answers.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "game/net/MountMessages.h"
#include "game/net/SendHandler.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;

class AnswerFramesRunTest : public PlayThroughRunTest {};

// On the held clock a request sent without a server wait is answered
// before the next frame's game time passes, however late the stand-in is:
// the stand-in held still for half a second, the answer is still in by the
// end of the one frame that follows the request.
TEST_F(AnswerFramesRunTest, ALateStandinsAnswerStillComesInTheFrameAfterItsRequest) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--mounts " + std::string(kRoadWorldFlags)));
    play->frames(10);
    const pid_t standin = play->gameServer()->pid();
    ASSERT_GT(standin, 0);
    const uint32_t lists = PlaySession::received(quorvel::msg::mounts::kListReply);
    const double sent = play->clockSeconds();
    ASSERT_EQ(::kill(standin, SIGSTOP), 0);
    std::thread wake([standin] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ::kill(standin, SIGCONT);
    });
    quorvel::SendHandler::sendEmptyMessage(quorvel::msg::mounts::kList);
    play->frames(1);
    wake.join();
    EXPECT_GT(PlaySession::received(quorvel::msg::mounts::kListReply), lists)
        << "the mounts' answer came after the frame's game time had passed";
    EXPECT_NEAR(play->clockSeconds() - sent, 1.0 / 60, 1e-6) << "one frame's time";
}

}  // namespace
