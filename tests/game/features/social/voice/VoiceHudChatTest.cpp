// The HUD's hold-to-talk button on the game scene's HUD, over the fake
// recorder and the voice store: which channel it offers, the whole-second
// length rule, the cancel slide, the 20-second limit, the missing
// microphone, and who makes it choose again.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/SGObject.h"
#include "game/core/LegionNotifyCenter.h"
#include "game/core/UserData.h"
#include "game/features/chat/ChatData.h"
#include "game/features/chat/ChatRecordingUI.h"
#include "game/features/chat/VoiceHudChat.h"
#include "game/ui/VoiceHud.h"
#include "tests/game/features/social/voice/VoiceTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using quorvel::VoiceHudChat;
using voicetest::fake;

// Touches go straight to the button's handlers and time comes from the test's clock, so the length
// of a hold is exact. Switches, partner, team and legion are plain state; apart from the events
// the last test shows, a change to them counts only after updateChannel().
class VoiceHudChatTest : public voicetest::VoiceTest {
protected:
    void SetUp() override {
        VoiceTest::SetUp();
        ASSERT_TRUE(openHud("Aster"));
        ASSERT_NE(button(), nullptr) << "the HUD keeps the talk button";
    }
    // Looked up on each call; null when there is no current button or it is of another class.
    static VoiceHudChat* button() {
        return dynamic_cast<VoiceHudChat*>(quorvel::VoiceHud::current());
    }
    // Writes the shared settings array in its own order: master, private, legion, team. All four
    // are set each time, so no value from an earlier call remains.
    static void setSwitches(bool master, bool privateOn, bool legion, bool team) {
        bool* s = quorvel::voiceSettings();
        s[0] = master;
        s[1] = privateOn;
        s[2] = legion;
        s[3] = team;
    }
    static void joinTeam(bool in) {
        // A bare object will do for the team, as these tests need only its presence to make the
        // button offer the team channel.
        quorvel::g_userData->setTeam(in ? new sg2d::SGObject() : nullptr);
    }
    // The y value comes first because the slide is vertical; x matters little and has a default.
    static qv::TouchEvent at(float y, float x = 20) {
        qv::TouchEvent e;
        e.localPoint = qv::Point2D(x, y);
        return e;
    }
    void teamButton() {
        // Private and legion are off, so the team is the one channel that can be chosen, whatever
        // partner or legion is set.
        setSwitches(true, false, false, true);
        joinTeam(true);
        button()->updateChannel();
        ASSERT_EQ(button()->getChannel(), VoiceHudChat::kTeam);
    }
    // Down at y 20, held `seconds` on the clock, released at `upY`.
    void hold(double seconds, float upY = 20) {
        const qv::TouchEvent down = at(20);
        button()->onTouchBegan(&down);
        // Only the clock moves here and no frame runs, so nothing that works per frame, such as
        // the 20-second limit, acts during the hold.
        clock.advance(seconds);
        const qv::TouchEvent up = at(upY);
        button()->onTouchEnded(&up);
    }
    // Counts the requests in the store's log that send a file; downloads are not counted.
    size_t uploads() {
        size_t n = 0;
        for (const std::string& line : store.log()) n += line.find("\"POST\"") != std::string::npos ? 1 : 0;
        return n;
    }
};

// The rows show the order private, team, legion, each needing its switch and its partner, team or
// legion. With everything present the private channel wins; without a partner the team does,
// although the legion would match too. In the fifth row the team switch is on without a team and
// the legion switch is off, so nothing is left. The first row shows that the master switch
// overrules all the others.
TEST_F(VoiceHudChatTest, TheFirstRowThatMatchesChoosesTheChannel) {
    struct Case {
        bool master, privateOn, legion, team, partner, inTeam, inLegion;
        int channel;
    } cases[] = {
        {false, true, true, true, true, true, true, VoiceHudChat::kNone},
        {true, true, true, true, true, true, true, VoiceHudChat::kPrivate},
        {true, true, true, true, false, true, true, VoiceHudChat::kTeam},
        {true, false, true, true, true, false, true, VoiceHudChat::kLegion},
        {true, false, false, true, true, false, true, VoiceHudChat::kNone},
        {true, false, false, false, true, true, true, VoiceHudChat::kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "channel " << c.channel << " master " << c.master);
        setSwitches(c.master, c.privateOn, c.legion, c.team);
        quorvel::ChatData::getInstance()->setPrivateTarget(c.partner ? "Bryn" : "");
        joinTeam(c.inTeam);
        quorvel::UserDataSeed::legion(quorvel::g_userData).legionName = c.inLegion ? "Ravens" : "";
        button()->updateChannel();
        EXPECT_EQ(button()->getChannel(), c.channel);
        EXPECT_EQ(button()->isShown(), c.channel != VoiceHudChat::kNone);
        EXPECT_EQ(button()->isTouchEnabled(), c.channel != VoiceHudChat::kNone) << "hidden, it ignores touches";
    }
}

TEST_F(VoiceHudChatTest, OnlyTwoWholeClockSecondsAndMoreAreSent) {
    teamButton();
    // Makes the hold start at another fraction of a second. From 0.5 to 1.5 the whole second goes
    // from 0 to 1, which counts as one and is too short to send.
    clock.advance(0.5);
    hold(1.0);
    EXPECT_FALSE(fake().recording);
    // Gives an upload time to show itself before the count of 0 is checked.
    runSeconds(0.5);
    EXPECT_EQ(uploads(), 0u) << "one clock second sends nothing";
    hold(2.0);
    ASSERT_TRUE(deliverOne());
    EXPECT_EQ(uploads(), 1u);
    EXPECT_EQ(quorvel::voiceChatChannel, 4) << "the team's chat channel";
    const std::vector<worldtest::Sent> team = sentOf(0x8002, 1);
    ASSERT_EQ(team.size(), 1u);
    // The body is hex text, so eight digits are its first four bytes.
    EXPECT_EQ(team[0].body.substr(0, 8), "00000010");
}

TEST_F(VoiceHudChatTest, SlidingUpPastTheLineCancelsAndBackUndoesIt) {
    teamButton();
    const qv::TouchEvent down = at(20);
    button()->onTouchBegan(&down);
    quorvel::ChatRecordingUI* indicator = button()->getRecordingWindow();
    ASSERT_NE(indicator, nullptr);
    EXPECT_FLOAT_EQ(button()->getContentSize().height, 2 * button()->getBaseHeight()) << "room to slide";
    // The names give the distance from the start at y 20: 80 is 60 above it, 50 is 30 above it,
    // and 10 lies below it. The line therefore runs somewhere between 30 and 60.
    const qv::TouchEvent up60 = at(80), back30 = at(50), below = at(10);
    button()->onTouchMoved(&up60);
    EXPECT_TRUE(indicator->isCancelHintShown());
    button()->onTouchMoved(&below);
    EXPECT_TRUE(indicator->isCancelHintShown()) << "below the start changes nothing";
    button()->onTouchMoved(&back30);
    EXPECT_FALSE(indicator->isCancelHintShown());
    button()->onTouchMoved(&up60);
    // Three seconds are long enough to be sent, so the cancel hint alone is what keeps the upload
    // at 0.
    clock.advance(3);
    button()->onTouchEnded(&up60);
    EXPECT_EQ(button()->getRecordingWindow(), nullptr);
    EXPECT_FLOAT_EQ(button()->getContentSize().height, button()->getBaseHeight());
    runSeconds(0.5);
    EXPECT_EQ(uploads(), 0u) << "released on the cancel hint";
}

TEST_F(VoiceHudChatTest, TwentySecondsStopAndSendByThemselves) {
    teamButton();
    const qv::TouchEvent down = at(20);
    button()->onTouchBegan(&down);
    // 76 frames of 0.25 make 19 seconds, which leaves the 1 shown in the countdown.
    for (int i = 0; i < 19 * 4; ++i) frame(0.25);
    ASSERT_NE(button()->getRecordingWindow(), nullptr);
    EXPECT_EQ(button()->getRecordingWindow()->getCountdownText(), "1");
    EXPECT_EQ(button()->getRecordingWindow()->getLitBars(), quorvel::ChatRecordingUI::litBars(60, 5));
    // Up to two more seconds, enough to pass the limit; the bound ends the loop even if the
    // recording never stops.
    for (int i = 0; i < 8 && button()->isRecording(); ++i) frame(0.25);
    EXPECT_FALSE(button()->isRecording());
    ASSERT_TRUE(deliverOne());
    EXPECT_EQ(uploads(), 1u);
    // The lift that follows only closes the microphone again.
    button()->onTouchEnded(&down);
    runSeconds(0.3);
    EXPECT_EQ(uploads(), 1u);
}

TEST_F(VoiceHudChatTest, NoPartnerOrNoMicrophoneIsSaidAndNothingRecords) {
    setSwitches(true, true, false, false);
    quorvel::ChatData::getInstance()->setPrivateTarget("Bryn");
    button()->updateChannel();
    ASSERT_EQ(button()->getChannel(), VoiceHudChat::kPrivate);
    // The partner goes away without updateChannel(), so the button still stands on the private
    // channel when it is touched. The check for a partner is thus made at the touch as well.
    quorvel::ChatData::getInstance()->setPrivateTarget("");
    const qv::TouchEvent down = at(20);
    button()->onTouchBegan(&down);
    EXPECT_EQ(noticeText(), "t6/20");
    EXPECT_FALSE(button()->isRecording());
    // Moves the button to a channel that needs no partner, so the second notice can come only from
    // the microphone.
    teamButton();
    fake().noDevice = true;
    button()->onTouchBegan(&down);
    EXPECT_EQ(noticeText(), "t6/905");
    EXPECT_FALSE(button()->isRecording());
    EXPECT_EQ(button()->getRecordingWindow(), nullptr);
}

TEST_F(VoiceHudChatTest, TheLegionTheTeamAndTheClosingChatWindowMakeItChooseAgain) {
    // All switches are on, yet nothing is chosen, because there is no partner, team or legion yet.
    setSwitches(true, true, true, true);
    button()->updateChannel();
    EXPECT_EQ(button()->getChannel(), VoiceHudChat::kNone);
    quorvel::UserDataSeed::legion(quorvel::g_userData).legionName = "Ravens";
    // No updateChannel() follows: the notification itself makes the button choose, as do the team
    // message and the closing chat window further down.
    quorvel::LegionNotifyCenter::getInstance()->notify(quorvel::LegionNotifyCenter::kStateReplaced, 0);
    EXPECT_EQ(button()->getChannel(), VoiceHudChat::kLegion);
    joinTeam(true);
    // joinTeam() sets the user data directly and sends no message, so this change has to be
    // announced by hand.
    button()->updateChannel();
    EXPECT_EQ(button()->getChannel(), VoiceHudChat::kTeam);
    ASSERT_TRUE(dispatch(0xd02b));  // the team is gone
    EXPECT_EQ(button()->getChannel(), VoiceHudChat::kLegion);
    ASSERT_NE(openWindow(0), nullptr);
    // The partner is set while the window is open and takes effect when it closes; private then
    // comes before the legion.
    quorvel::ChatData::getInstance()->setPrivateTarget("Bryn");
    closeWindow();
    EXPECT_EQ(button()->getChannel(), VoiceHudChat::kPrivate);
}

}  // namespace
