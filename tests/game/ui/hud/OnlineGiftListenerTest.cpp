// The strip tells the open gift window (through OnlineGiftListener) the
// seconds of each counting state, each tick's text in the strip's own
// format, and the moment the gift turns claimable; a listener that left
// hears nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/net/MessageTypes.h"
#include "game/ui/hud/MailRepair.h"
#include "game/ui/hud/OnlineGiftListener.h"
#include "tests/game/ui/hud/HudTestSupport.h"

namespace {

using quorvel::MailRepair;

struct GiftRecorder : quorvel::OnlineGiftListener {
    std::vector<std::string> heard;
    void setRemainingSeconds(int32_t s) override { heard.push_back("seconds " + std::to_string(s)); }
    void showCountdownText(const std::string& t) override { heard.push_back("text " + t); }
    void showClaimable() override { heard.push_back("claimable"); }
};

class OnlineGiftListenerTest : public hudtest::HudTest {};

TEST_F(OnlineGiftListenerTest, TheStripTellsTheOpenWindowItsCountdown) {
    MailRepair* s = openHud() != nullptr ? strip() : nullptr;
    ASSERT_NE(s, nullptr);
    GiftRecorder window;
    quorvel::OnlineGiftListener::set(&window);
    ASSERT_TRUE(dispatch(quorvel::msg::kTimedEventIcon, nettest::Body().u8(0).u32(3601).u32(0)));
    s->onOnlineGiftTick(1.0f);
    s->onOnlineGiftTick(1.0f);
    ASSERT_TRUE(dispatch(quorvel::msg::kTimedEventIcon, nettest::Body().u8(0).u32(1).u32(0)));
    s->onOnlineGiftTick(1.0f);
    EXPECT_EQ(window.heard, (std::vector<std::string>{"seconds 3601", "text 01:00:00", "text 59:59", "seconds 1",
                                                      "claimable"}));
    quorvel::OnlineGiftListener::leave(&window);
    window.heard.clear();
    ASSERT_TRUE(dispatch(quorvel::msg::kTimedEventIcon, nettest::Body().u8(1).u32(0).u32(0)));
    EXPECT_TRUE(window.heard.empty());
    EXPECT_EQ(quorvel::OnlineGiftListener::current(), nullptr);
}

}  // namespace
