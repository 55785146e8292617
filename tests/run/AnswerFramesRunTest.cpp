// A window that opens on its server's answer shows within two frames of
// that answer's arrival: the stable, opened from the activities' list as a
// player opens it, counted frame by frame from the frame its mounts'
// answer came in to the first frame that draws it, the pixels read back.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "game/features/activities/CHuoDong.h"
#include "game/features/activities/CHuoDongLIST.h"
#include "game/features/mounts/CMountsUI.h"
#include "game/net/ActivityMessages.h"
#include "game/net/MountMessages.h"
#include "game/net/SendHandler.h"
#include "game/ui/ImageButton.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/hud/MainUI.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;
using quorvel::CHuoDong;

class AnswerFramesRunTest : public PlayThroughRunTest {
protected:
    void SetUp() override {
        PlayThroughRunTest::SetUp();
        // Every frame drawn, so that the frame a window first shows in is
        // the one read back.
        const char* was = std::getenv("QV_SKIP_UNREAD_FRAMES");
        if (was != nullptr) m_unreadWas = was;
        m_hadUnread = was != nullptr;
        setenv("QV_SKIP_UNREAD_FRAMES", "0", 1);
    }
    void TearDown() override {
        PlayThroughRunTest::TearDown();
        if (m_hadUnread) {
            setenv("QV_SKIP_UNREAD_FRAMES", m_unreadWas.c_str(), 1);
        } else {
            unsetenv("QV_SKIP_UNREAD_FRAMES");
        }
    }

private:
    bool m_hadUnread = false;
    std::string m_unreadWas;
};

// The share of pixels that differ between two pictures of one size.
double changedShare(const Picture& a, const Picture& b) {
    if (a.rgba.size() != b.rgba.size() || a.rgba.empty()) return 1.0;
    size_t changed = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4) {
        for (size_t c = 0; c < 3; ++c) {
            if (std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])) > ScreenTolerance::kChannelTolerance) {
                ++changed;
                break;
            }
        }
    }
    return double(changed) / double(a.rgba.size() / 4);
}

TEST_F(AnswerFramesRunTest, TheStableShowsWithinTwoFramesOfItsMountsAnswer) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--mounts --activities " + std::string(kRoadWorldFlags)));
    ui::ImageButton* button = quorvel::MainUI::getInstance()->getFunctionButton(1);
    ASSERT_NE(button, nullptr);
    play->tapAt(PlaySession::viewPointOf(button));
    int row = -1;
    ASSERT_TRUE(answered(
        [&row] {
            CHuoDong* list = CHuoDong::getCurrent();
            if (list == nullptr || !list->getEntryList()) return false;
            const auto& records = list->getRecords();
            for (size_t i = 0; i < records.size(); ++i) {
                if (records[i].id == kStableActivity) row = int(i);
            }
            return row >= 0 && list->getEntryList()->getRowCount() == records.size();
        },
        120))
        << "the stable among the activities";
    play->tapAt(PlaySession::viewPointOf(CHuoDong::getCurrent()->getEntryList()->getRow(size_t(row)), 0.3f, 0.3f));
    ASSERT_TRUE(play->runUntil([row] { return CHuoDong::getCurrent()->getSelectedIndex() == row; }, 60));

    // From JOIN on, frame by frame: the join's answer opens the stable,
    // which asks for its mounts; the frames are counted from the one the
    // mounts' answer came in by to the first that draws the stable.
    const uint32_t lists = PlaySession::received(quorvel::msg::mounts::kListReply);
    auto arrived = [lists] { return PlaySession::received(quorvel::msg::mounts::kListReply) > lists; };
    auto built = [] { return stable() != nullptr && stable()->getMounts().size() == 3 && shown(stable()->getSurface()); };
    Picture before = play->readFrame();
    ASSERT_TRUE(play->tap("but1", CHuoDong::getCurrent()));
    int frame = 0, arrival = -1, drawn = -1;
    for (; frame < 120 && drawn < 0; ++frame) {
        // Came in by the end of this frame: handled at the latest in the next.
        if (arrival < 0 && arrived()) arrival = frame;
        play->frames(1);
        if (built()) {
            drawn = frame;
        } else {
            before = play->readFrame();
        }
        if (arrival < 0 && arrived()) arrival = frame;
    }
    ASSERT_GE(arrival, 0) << "the mounts' answer never came";
    ASSERT_GE(drawn, 0) << "the stable was never drawn with its mounts";
    EXPECT_LE(drawn - arrival, 2) << "the mounts' answer came in by frame " << arrival
                                  << " and the stable was first drawn in frame " << drawn;
    // That frame draws the stable over what the frame before showed.
    const Picture first = play->readFrame();
    ASSERT_TRUE(writePicture(std::string(QV_BINARY_DIR) + "/run-screens/answer-frames-stable.png", first));
    EXPECT_GT(changedShare(before, first), 0.2) << "the stable's first frame looks like the frame before it";
}

// On the held clock a request sent without a server wait is answered
// before the next frame's game time passes, however late the stand-in is:
// the stand-in held still for half a second and for three, or reading the
// request three seconds late while it answers the driver's questions (a
// hold once let the clock run on after two), the answer is still in by the
// end of the one frame that follows the request.
TEST_F(AnswerFramesRunTest, ALateStandinsAnswerStillComesInTheFrameAfterItsRequest) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("--mounts " + std::string(kRoadWorldFlags)));
    play->frames(10);
    const pid_t standin = play->gameServer()->pid();
    ASSERT_GT(standin, 0);
    struct Late {
        const char* how;
        int ms;
        bool stopped;
    };
    for (const Late& late : {Late{"held still", 500, true}, Late{"held still", 3000, true},
                             Late{"reading the request late", 3000, false}}) {
        SCOPED_TRACE(std::string("the stand-in ") + late.how + " for " + std::to_string(late.ms) + " ms");
        const uint32_t lists = PlaySession::received(quorvel::msg::mounts::kListReply);
        const double sent = play->clockSeconds();
        std::thread wake;
        if (!late.stopped) {
            ASSERT_TRUE(play->gameServer()->lateRequest(quorvel::msg::mounts::kList, late.ms));
        } else {
            ASSERT_EQ(::kill(standin, SIGSTOP), 0);
            wake = std::thread([standin, ms = late.ms] {
                std::this_thread::sleep_for(std::chrono::milliseconds(ms));
                ::kill(standin, SIGCONT);
            });
        }
        quorvel::SendHandler::sendEmptyMessage(quorvel::msg::mounts::kList);
        play->frames(1);
        if (wake.joinable()) wake.join();
        EXPECT_GT(PlaySession::received(quorvel::msg::mounts::kListReply), lists)
            << "the mounts' answer came after the frame's game time had passed";
        EXPECT_NEAR(play->clockSeconds() - sent, 1.0 / 60, 1e-6) << "one frame's time";
        holdUntilQuiet();
    }
}

}  // namespace
