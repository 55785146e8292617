// The way into the world on a machine too busy for the stand-in to answer at
// once: what the world sends on the map's arrival (the unread mails among
// it) must be in before the clock moves on, or the HUD's MAIL icon, which
// hops on its own clock from the push that shows it, hops a frame later
// than on a quiet machine and a chapter's picture catches it 5 px off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/net/MessageTypes.h"
#include "game/ui/hud/MailRepair.h"
#include "tests/run/PlayChapter.h"

namespace {

using namespace runtest;

// A stand-in kept from the world's ready query this long: longer than a
// moving frame waits for the stand-ins (2 s), as on a machine busy enough.
constexpr int kLateMs = 2500;
// Two of the icon's hops, a frame at a time.
constexpr int kFrames = 40;

struct IconFrames {
    std::vector<float> heights;
    // The pixels round the icon, a frame at a time.
    std::vector<std::vector<uint8_t>> pictures;
};

IconFrames watchTheMailIcon(PlaySession& play) {
    IconFrames seen;
    quorvel::MailRepair* strip = quorvel::MailRepair::getInstance();
    qv_uiedit::UEComponent* mail = strip != nullptr ? strip->find("youjian") : nullptr;
    if (mail == nullptr || !mail->isVisible()) return seen;
    for (int i = 0; i < kFrames; ++i) {
        play.frames(1);
        seen.heights.push_back(mail->getPositionY());
        const sg2d::SGPoint a = PlaySession::viewPointOf(mail, 0, 0);
        const sg2d::SGPoint b = PlaySession::viewPointOf(mail, 1, 1);
        // The icon's box and its hop either side.
        const int left = std::max(0, int(std::min(a.x, b.x)) - 8), right = int(std::max(a.x, b.x)) + 8;
        const int top = std::max(0, int(std::min(a.y, b.y)) - 8), bottom = int(std::max(a.y, b.y)) + 8;
        const Picture screen = play.readFrame();
        std::vector<uint8_t> box;
        for (int y = top; y < std::min(bottom, screen.height); ++y) {
            for (int x = left; x < std::min(right, screen.width); ++x) {
                const uint8_t* p = &screen.rgba[(size_t(y) * screen.width + x) * 4];
                box.insert(box.end(), p, p + 3);
            }
        }
        seen.pictures.push_back(std::move(box));
    }
    return seen;
}

TEST_F(PlayThroughRunTest, TheMailIconHopsInStepWhenTheStandInReadsTheArrivalLate) {
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const IconFrames prompt = watchTheMailIcon(*play);
    ASSERT_EQ(prompt.heights.size(), size_t(kFrames)) << "the MAIL icon on the HUD";
    ASSERT_NE(*std::min_element(prompt.heights.begin(), prompt.heights.end()),
              *std::max_element(prompt.heights.begin(), prompt.heights.end()))
        << "the icon hops";
    play.reset();

    beforeTheClient = [this] { ASSERT_TRUE(play->gameServer()->lateRequest(quorvel::msg::kWorldReadyQuery, kLateMs)); };
    ASSERT_NO_FATAL_FAILURE(enterWorld());
    const IconFrames late = watchTheMailIcon(*play);
    ASSERT_EQ(late.heights.size(), size_t(kFrames)) << "the MAIL icon on the HUD";
    EXPECT_EQ(late.heights, prompt.heights) << "the icon's height frame by frame";
    for (int i = 0; i < kFrames; ++i) {
        EXPECT_TRUE(late.pictures[i] == prompt.pictures[i]) << "the icon's pixels differ in frame " << i;
    }
}

}  // namespace
