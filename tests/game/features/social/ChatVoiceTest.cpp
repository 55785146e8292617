// The chat window's hold-to-talk button on the sample layout, pressed and
// slid through the screen with the voice chain faked and the clock
// controlled: when a recording is sent, dropped or cancelled, the limit, a
// refused permission, closing the window, sending the upload, the queue of
// lines waiting for automatic playback, and the button's words in its
// middle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/UserData.h"
#include "game/features/chat/ChatMarkup.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/quorvelsoft/uiedit/UEButton.h"
#include "game/features/chat/ChatVoice.h"
#include "game/ui/UESurfaceNode.h"
#include "tests/game/features/social/SocialTestSupport.h"
#include "tests/support/game/UserDataSeed.h"

namespace {

using quorvel::ChatRoomUI;
namespace chat = quorvel::chat;

// Stands in for the recorder and its screen: the setters and stopRecording just note what they
// were told, and the tests read those fields back. Nothing is reset between presses except screen
// and cancel, so a test that presses more than once has to clear stops itself or expect the
// entries to add up.
struct FakeChain : quorvel::VoiceChain {
    bool startRecording(const std::string&) override {
        ++starts;
        // False plays a refused microphone. The attempt is counted before this, so starts tells a
        // refused press from one that never reached the recorder.
        return microphone;
    }
    void stopRecording(bool send) override { stops.push_back(send); }
    // A fixed reading that setLevel starts without (level is 0), so a level of 40 afterwards shows
    // that the window passed the recorder's value on to the screen.
    int getRecordingLevel() override { return 40; }
    void setRecordingChannel(int c) override { channel = c; }
    void openRecordingScreen(quorvel::MenuManage*) override { screen = true; }
    void closeRecordingScreen() override { screen = cancel = false; }
    bool hasRecordingScreen() override { return screen; }
    void setCancelState(bool c) override { cancel = c; }
    bool isCancelState() override { return cancel; }
    void setCountdownText(const std::string& t) override { countdown = t; }
    void setLevel(int l) override { level = l; }
    void stopAndClearQueue() override {}
    void clearPendingFiles() override {}
    // The channel starts at -1, which no test selects, so a 3 read later must have come through
    // setRecordingChannel.
    int starts = 0, channel = -1, level = 0;
    // One entry for each stop, true when the recording was to be sent. Comparing the whole vector
    // checks the outcome and that the recorder was stopped exactly once.
    std::vector<bool> stops;
    bool screen = false, cancel = false, microphone = true;
    std::string countdown;
};

class ChatVoiceTest : public socialtest::SocialTest {
protected:
    int targetWidth() const override { return 800; }
    int targetHeight() const override { return 480; }
    void SetUp() override {
        SocialTest::SetUp();
        // The fake is a member of the fixture, so each test begins with fresh counters.
        quorvel::VoiceChain::install(&chain);
    }
    // The window on the legion channel, where voice is offered.
    ChatRoomUI* openOnLegion() {
        // A null goes back to the caller because gtest's ASSERT macros work only in functions
        // returning void; each test asserts on the result itself.
        ChatRoomUI* w = openWindow(0);
        if (w == nullptr) return nullptr;
        // The name has to be there before setChannel: on the legion channel with an empty name the
        // button stays hidden.
        quorvel::UserDataSeed::legion(quorvel::g_userData).legionName = "Oak";
        w->setChannel(3, 1);
        return w;
    }
    // The talk button's idle half lies at x 454-726, y 442-478 of the
    // layout, under the composition line; held, it reaches up to y 406.
    void press() {
        down(kX, kY);
        frame();
    }
    // Only y changes, so the distance from kY is the whole slide. The frame afterwards gives the
    // window a chance to react before the test looks.
    void slideTo(float y) {
        moveTo(kX, y);
        frame();
    }
    // After a slide the caller passes the last y. With the default the finger would come up on the
    // button again, which is a different gesture from letting go where it was slid to.
    void release(float y = kY) {
        up(kX, y);
        frame();
    }
    // The centre of the idle half across (454 to 726 gives 590) and a point inside its height.
    // Here y grows downwards, so a slide up is subtracted from kY.
    static constexpr float kX = 590, kY = 468;
    FakeChain chain;
};

TEST_F(ChatVoiceTest, TheButtonIsOfferedWhereTheChannelHasSomeoneToHear) {
    ChatRoomUI* w = openWindow(0);
    ASSERT_NE(w, nullptr);
    quorvel::ChatVoice* voice = w->getVoice();
    ASSERT_NE(voice, nullptr);
    EXPECT_FALSE(voice->isShown()) << "channel 1 has no voice";
    quorvel::UserDataSeed::legion(quorvel::g_userData).legionName = "";
    w->setChannel(3, 1);
    EXPECT_FALSE(voice->isShown()) << "legion chat without a legion";
    quorvel::UserDataSeed::legion(quorvel::g_userData).legionName = "Oak";
    // The same channel is chosen again because the legion name was changed behind the window's
    // back in the user data.
    w->setChannel(3, 1);
    EXPECT_TRUE(voice->isShown());
    w->startPrivateChat("Mira");
    EXPECT_TRUE(voice->isShown()) << "private chat with a partner";
}

// "Hold to talk" sits in the middle of what the button covers, idle (its
// lower half) and held (all of it), not on its edge.
TEST_F(ChatVoiceTest, TheTalkButtonsWordsStayInItsMiddle) {
    ChatRoomUI* w = openOnLegion();
    ASSERT_NE(w, nullptr);
    auto* button = dynamic_cast<qv_uiedit::UEButton*>(w->getSurface()->findComponent("anzhusongkai"));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->getLabel(), nullptr);
    // Finds the label's vertical middle whatever its anchor: with anchor 0 half the scaled height
    // is added, with 0.5 nothing, with 1 half is taken away. A label 20 high at scale 1 and anchor
    // 0 has its middle 10 above its position.
    auto middleOf = [](sg2d::SGNode* label) {
        const sg2d::SGPoint a = label->getAnchorPoint();
        return label->getPositionY() + (0.5f - a.y) * label->getContentSize().height * label->getScaleY();
    };
    EXPECT_NEAR(middleOf(button->getLabel()), button->getContentSize().height / 2, 2.0f) << "idle";
    press();
    // The button's height is read again here, so the expected middle follows the button if holding
    // it changes its size.
    EXPECT_NEAR(middleOf(button->getLabel()), button->getContentSize().height / 2, 2.0f) << "held";
    release();
}

TEST_F(ChatVoiceTest, ARecordingIsSentOnlyWhenLongEnoughAndNotSlidAway) {
    ChatRoomUI* w = openOnLegion();
    ASSERT_NE(w, nullptr);
    struct Case {
        const char* what;
        std::vector<float> slides;  // upward distances, in order
        double held;                // seconds before the release
        bool sent;
    };
    // All cases run in one window, so each also shows that the one before left nothing behind. In
    // the second, the slide crosses the cancel distance and comes back: the last position decides,
    // not the farthest.
    const Case cases[] = {
        {"slid up 60 and let go", {60}, 3, false},
        {"slid up 60, back to 20, let go at 3 s", {60, 20}, 3, true},
        {"let go at 1 s", {}, 1, false},
        {"held 3 s", {}, 3, true},
    };
    for (const Case& c : cases) {
        chain.stops.clear();
        forget();
        press();
        ASSERT_TRUE(w->getVoice()->isRecording()) << c.what;
        EXPECT_TRUE(w->getVoice()->isHolding());
        EXPECT_EQ(sentLines(1), std::vector<std::string>{"8006:" + nettest::Body().u32(chat::kLegion).hex()})
            << c.what;
        float y = kY;
        for (float dy : c.slides) {
            y = kY - dy;
            slideTo(y);
            // The cancel state is checked after every slide, so it has to go on at 60 and off
            // again at 20, before any release.
            EXPECT_EQ(chain.cancel, dy > quorvel::ChatVoice::kCancelSlide) << c.what << " at " << dy;
        }
        runSeconds(c.held);
        // Whole seconds left of a 20 second limit: 17 after 3 s, 19 after 1 s.
        EXPECT_EQ(chain.countdown, std::to_string(20 - int(c.held))) << c.what;
        EXPECT_EQ(chain.level, 40);
        release(y);
        EXPECT_EQ(chain.stops, std::vector<bool>{c.sent}) << c.what;
        EXPECT_FALSE(chain.screen) << c.what;
        EXPECT_EQ(chain.channel, 3);
        EXPECT_FALSE(w->getVoice()->isRecording());
        EXPECT_FALSE(w->getVoice()->isHolding());
    }
}

TEST_F(ChatVoiceTest, TheLimitEndsTheRecordingEvenWhenAFrameComesLate) {
    ChatRoomUI* w = openOnLegion();
    ASSERT_NE(w, nullptr);
    quorvel::UserDataSeed::role(quorvel::g_userData).voiceMaxSeconds = 5;
    press();
    // With a limit of 5 the recording still runs at 4.5 s and is over at 5.5 s, while the finger
    // is still down.
    runSeconds(4.5);
    EXPECT_TRUE(chain.stops.empty());
    runSeconds(1);
    EXPECT_EQ(chain.stops, std::vector<bool>{true}) << "at the limit, sent";
    release();
    EXPECT_EQ(chain.stops.size(), 1u) << "the release stops nothing more";

    // One frame jumps from 3 s past the limit: remaining never reads 0.
    chain.stops.clear();
    press();
    frame(3);
    // The clock goes from 3 s to 8 s in one step, so the remaining time passes from 2 to -3. A
    // check for exactly zero would miss the end.
    frame(5);
    EXPECT_EQ(chain.stops, std::vector<bool>{true});
    release();
}

TEST_F(ChatVoiceTest, WithoutAMicrophoneTheButtonGoesBackAndNothingCountsDown) {
    ChatRoomUI* w = openOnLegion();
    ASSERT_NE(w, nullptr);
    chain.microphone = false;
    press();
    EXPECT_EQ(chain.starts, 1);
    EXPECT_FALSE(chain.screen) << "no recording screen over nothing recorded";
    EXPECT_FALSE(w->getVoice()->isRecording());
    EXPECT_FALSE(w->getVoice()->isHolding());
    // Time goes on with the finger still down; a countdown left running by the refused start would
    // fill the text here.
    runSeconds(3);
    EXPECT_TRUE(chain.countdown.empty());
    release();
    EXPECT_TRUE(chain.stops.empty()) << "nothing was recording";

    // With the microphone back the next press records as ever.
    chain.microphone = true;
    press();
    EXPECT_TRUE(chain.screen);
    EXPECT_TRUE(w->getVoice()->isRecording());
    runSeconds(3);
    release();
    // One entry for the whole test: the refused press added none.
    EXPECT_EQ(chain.stops, std::vector<bool>{true});
}

TEST_F(ChatVoiceTest, ARefusalOrAClosedWindowStopsTheRecorderUnsent) {
    ChatRoomUI* w = openOnLegion();
    ASSERT_NE(w, nullptr);
    press();
    runSeconds(3);
    // A last argument other than 0 marks a refusal, with its text in the body. At 3 s the
    // recording is long enough to be sent, so the false below comes from the refusal and not from
    // the length.
    receive(0x8007, nettest::Body().str("Voice is off"), 8);
    EXPECT_EQ(noticeText(), "Voice is off");
    EXPECT_EQ(chain.stops, std::vector<bool>{false});
    EXPECT_FALSE(w->getVoice()->isRecording());
    release();
    EXPECT_EQ(chain.stops.size(), 1u);

    chain.stops.clear();
    press();
    runSeconds(3);
    receive(0x8007, nettest::Body(), 0);
    EXPECT_TRUE(chain.stops.empty()) << "an allowed start goes on";
    // Closed with the finger still down, so no release ends this recording.
    closeWindow();
    EXPECT_EQ(chain.stops, std::vector<bool>{false});
    EXPECT_FALSE(chain.screen);
}

TEST_F(ChatVoiceTest, AnUploadIsSentOnTheChannelAndPrivateChatNeedsAPartner) {
    ChatRoomUI* w = openOnLegion();
    ASSERT_NE(w, nullptr);
    forget();
    // An empty file name sends nothing: of the two calls only the second shows up in the single
    // line expected below.
    w->doSendVoiceChat("", "3");
    w->doSendVoiceChat("v1.amr", "3");
    const std::string content = chat::buildVoiceContent("v1.amr", "3");
    EXPECT_EQ(sentLines(1),
              std::vector<std::string>{"8002:" + nettest::Body().u32(chat::kLegion).str(content).u8(0).u8(0).hex()});

    w->startPrivateChat("Mira");
    // Emptied directly in the store, which leaves the window in private chat with nobody to send
    // to.
    store()->setPrivateTarget("");
    forget();
    w->doSendVoiceChat("v1.amr", "3");
    EXPECT_EQ(noticeText(), "t6/20");
    EXPECT_TRUE(sent().empty());
}

TEST_F(ChatVoiceTest, OnlyOthersVoiceLinesOfTheChosenChannelWaitOnceEach) {
    ChatRoomUI* w = openWindow(0);
    ASSERT_NE(w, nullptr);
    quorvel::ChatVoice* voice = w->getVoice();
    bool* flags = quorvel::voiceSettings();
    // Team and private lines may now queue, while legion stays off.
    flags[1] = flags[3] = true;
    const std::string v1 = chat::buildVoiceContent("v1.amr", "3");
    const std::string v2 = chat::buildVoiceContent("v2.amr", "4");
    add(chat::kTeam, 5, "Bryn", v1);
    add(chat::kTeam, 6, "Mira", v1);
    // Role 1 is the player, so this line stays out although its channel is on and its file is new.
    add(chat::kTeam, 1, "Aster", v2);
    add(chat::kLegion, 5, "Bryn", v2);
    store()->addOwnPrivateMessage(5, "Bryn", v2, 0);
    EXPECT_EQ(voice->getAutoVoiceQueue(), std::vector<std::string>{"v1.amr"})
        << "the same file once; the own team line, legion (off) and the own private line never";
    // The file that was turned away three times above is accepted now, so its name was not the
    // reason.
    add(chat::kPrivate, 5, "Bryn", v2);
    EXPECT_EQ(voice->getAutoVoiceQueue(), (std::vector<std::string>{"v1.amr", "v2.amr"}));
    voice->removeAutoVoice("v1.amr");
    EXPECT_EQ(voice->getAutoVoiceQueue(), std::vector<std::string>{"v2.amr"});
    // The queue holds names: a rebuild of the rows leaves it as it is.
    w->refreshList();
    EXPECT_EQ(voice->getAutoVoiceQueue().size(), 1u);
    w->onComponentClicked("z5", nullptr);
    EXPECT_TRUE(voice->getAutoVoiceQueue().empty()) << "a tab change starts over";
}

TEST_F(ChatVoiceTest, AVoiceNameLeavingTheVoiceFolderIsNeverQueued) {
    ChatRoomUI* w = openWindow(0);
    ASSERT_NE(w, nullptr);
    bool* flags = quorvel::voiceSettings();
    // Both channels used below are on, so only the file name can keep a line out.
    flags[1] = flags[3] = true;
    add(chat::kTeam, 5, "Bryn", chat::buildVoiceContent("../up.amr", "3"));
    add(chat::kPrivate, 5, "Bryn", chat::buildVoiceContent("/up.amr", "3"));
    EXPECT_TRUE(w->getVoice()->getAutoVoiceQueue().empty());
    // The same sender and channel with a plain name does queue, which shows that the empty queue
    // above was not caused by the settings.
    add(chat::kTeam, 5, "Bryn", chat::buildVoiceContent("v1.amr", "3"));
    EXPECT_EQ(w->getVoice()->getAutoVoiceQueue(), std::vector<std::string>{"v1.amr"});
}

}  // namespace
