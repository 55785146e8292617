// The chat window's voice bubbles and the recording indicator, drawn
// headless from the sample pack: a voice line is a bubble with its length,
// a tap plays (after a download when it is not cached), stops, clears and
// plays again, a bubble the window frees leaves the playing list, and the
// level meter lights rounded bars and freezes under the cancel hint.
#include <gtest/gtest.h>

#include <string>

#include "game/features/chat/ChatMarkup.h"
#include "game/features/chat/ChatRoomUI.h"
#include "game/features/chat/ChatRecordingUI.h"
#include "game/features/chat/VoiceRoomShow.h"
#include "tests/game/features/social/voice/VoiceTestSupport.h"
#include "tests/support/sg2d/SGReadBack.h"

namespace {

using quorvel::VoiceRoomShow;
using voicetest::fake;
namespace chat = quorvel::chat;

// Drives single bubbles by hand: the fake player records what is played and says when a sound
// ends, and the store serves the files that are not cached.
class VoiceBubbleTest : public voicetest::VoiceTest {
protected:
    int targetWidth() const override { return 800; }
    int targetHeight() const override { return 480; }
    // The chat window open on the team tab with Bryn's voice line of `file`.
    VoiceRoomShow* openWithLine(const std::string& file) {
        // The line is added before the window opens, so the window finds it when it builds its
        // list. Failures come back as null because ASSERT macros need a void function; each test
        // checks the pointer.
        if (!openHud("Aster")) return nullptr;
        add(chat::kTeam, 6, "Bryn", chat::buildVoiceContent(file, "4"));
        if (openWindow(0) == nullptr) return nullptr;
        frame();
        return manager()->findBubble(file);
    }
    // The bubble reacts when the touch begins, so no end event is needed to make a tap.
    static void tapOn(VoiceRoomShow* b) {
        qv::TouchEvent e;
        b->onTouchBegan(&e);
    }
};

TEST_F(VoiceBubbleTest, TheChatWindowDrawsAVoiceLineAsABubbleWithItsLength) {
    VoiceRoomShow* bubble = openWithLine("q.amr");
    ASSERT_NE(bubble, nullptr) << "the line is a bubble";
    EXPECT_TRUE(bubble->hasAnimation()) << "the speaker of uieffect/liaotian/effect.xml";
    EXPECT_FALSE(bubble->isAnimating());
    // Several frames are drawn before the pixels are read back.
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("VOICE_SHOT", "voice-bubble", targetWidth(), targetHeight()));
    const sg2dtest::Box box = sg2dtest::boxOf(bubble);
    EXPECT_GT(box.w, 100);
    // The upper bound on blue keeps pure white out, so a white background around the bubble is not
    // taken for its picture. A box of 120 by 30 needs more than 1200 such pixels.
    auto fill = [](const sg2dtest::RGBA& p) { return p.r > 225 && p.g > 230 && p.b > 215 && p.b < 236; };
    EXPECT_GT(sg2dtest::countPixels(box, fill), box.w * box.h / 3) << "the bubble's own picture";
    // The length, black, at the bubble's right end.
    const sg2dtest::Box right{box.x + box.w * 3 / 4, box.y, box.w / 4, box.h};
    auto ink = [](const sg2dtest::RGBA& p) { return p.r < 80 && p.g < 80 && p.b < 80; };
    EXPECT_GT(sg2dtest::countPixels(right, ink), 8) << "the length \"4\" is drawn";
    const sg2dtest::Box left{box.x, box.y, box.w / 4, box.h};
    auto plain = [](const sg2dtest::RGBA& p) { return p.r > 225 && p.g > 230 && p.b > 215 && p.b < 236; };
    EXPECT_LT(sg2dtest::countPixels(left, plain), box.w * box.h / 4) << "the speaker stands at the left";
}

// The tap lists the bubble as playing at once, although no sound has started. The sound and the
// animation begin only when the download's result has been handled in a frame.
TEST_F(VoiceBubbleTest, AnUncachedBubblePlaysOnceItsFileHasCome) {
    ASSERT_TRUE(store.put("q.amr", "#!AMR\nq"));
    VoiceRoomShow* bubble = openWithLine("q.amr");
    ASSERT_NE(bubble, nullptr);
    tapOn(bubble);
    EXPECT_TRUE(fake().played.empty()) << "fetched first";
    EXPECT_EQ(manager()->getPlayingBubbles().size(), 1u);
    ASSERT_TRUE(waitResults(1));
    // At most 30 frames of 0.05, which is 1.5 seconds, and the loop ends with the first sound
    // played.
    for (int i = 0; i < 30 && fake().played.empty(); ++i) frame(0.05);
    ASSERT_EQ(fake().played.size(), 1u);
    EXPECT_EQ(fake().played[0], cached("q.amr"));
    EXPECT_TRUE(bubble->isAnimating()) << "the chat window is visible";
    // The end of the sound, not a tap, stops the animation and takes the bubble off the list.
    fake().endPlayback();
    EXPECT_FALSE(bubble->isAnimating());
    EXPECT_TRUE(manager()->getPlayingBubbles().empty());
}

// The number of sounds played after the four taps is 1, 1, 1 and 2. A stopped bubble is still
// listed, and the tap that finds it so takes it off without playing; only the tap after that
// starts it again.
TEST_F(VoiceBubbleTest, ATapStopsTheNextClearsAndTheThirdPlays) {
    // The file is written to the cache before the window opens, so the first tap needs no
    // download.
    ASSERT_TRUE(qvtest::QVTestTempDir::writeFile(cached("p.amr"), "#!AMR\np"));
    VoiceRoomShow* bubble = openWithLine("p.amr");
    ASSERT_NE(bubble, nullptr);
    tapOn(bubble);
    ASSERT_EQ(fake().played.size(), 1u) << "cached: it plays at once";
    EXPECT_TRUE(bubble->isAnimating());
    tapOn(bubble);
    EXPECT_FALSE(bubble->isAnimating());
    EXPECT_FALSE(fake().playing) << "sound and speaker stop";
    EXPECT_EQ(manager()->getPlayingBubbles().size(), 1u) << "it stays listed until the next stop of all";
    tapOn(bubble);
    EXPECT_EQ(fake().played.size(), 1u) << "the second tap only clears";
    EXPECT_TRUE(manager()->getPlayingBubbles().empty());
    tapOn(bubble);
    EXPECT_EQ(fake().played.size(), 2u);
    EXPECT_TRUE(bubble->isAnimating());
}

TEST_F(VoiceBubbleTest, ABubbleTheWindowFreesLeavesThePlayingList) {
    ASSERT_TRUE(store.put("f.amr", "#!AMR\nf"));
    // The store holds the file back for half a second, so the window closes while the download is
    // still under way.
    store.rules(R"({"/upload/f.amr": {"pause_s": 0.5}})");
    VoiceRoomShow* bubble = openWithLine("f.amr");
    ASSERT_NE(bubble, nullptr);
    tapOn(bubble);
    ASSERT_EQ(manager()->getPlayingBubbles().size(), 1u);
    // Once the frames below have run the bubble is freed, so the pointer must not be used again;
    // the checks ask the manager by file name instead.
    closeWindow();
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_TRUE(manager()->getPlayingBubbles().empty());
    EXPECT_EQ(manager()->findBubble("f.amr"), nullptr);
    // The file still comes and plays, with no bubble to move.
    ASSERT_TRUE(waitResults(1));
    for (int i = 0; i < 30 && fake().played.empty(); ++i) frame(0.05);
    EXPECT_EQ(fake().played.size(), 1u);
}

// The indicator is tested alone, without a recording, by setting its level, hint and countdown
// directly.
TEST_F(VoiceBubbleTest, TheMeterLightsRoundedBarsAndFreezesUnderTheCancelHint) {
    ASSERT_TRUE(openHud("Aster"));
    quorvel::ChatRecordingUI* indicator = quorvel::ChatRecordingUI::create();
    ASSERT_NE(indicator, nullptr) << "the sample pack's liaotian/ui_liaotian_yysr.gui.xml";
    hudStack()->addMenu(indicator, 0);
    ASSERT_EQ(indicator->getBarCount(), 5u);
    EXPECT_FALSE(indicator->isCancelHintShown());
    // With five bars each stands for 20 levels and the result is rounded: 9 / 20 is 0.45 and
    // lights none, 10 / 20 is 0.5 and lights one, 50 / 20 is 2.5 and lights three. The last pair
    // shows that the bars go out again.
    for (auto [level, lit] : {std::pair{9, 0}, {10, 1}, {50, 3}, {100, 5}, {0, 0}}) {
        indicator->setLevel(level);
        EXPECT_EQ(indicator->getLitBars(), lit) << level;
    }
    indicator->setLevel(50);
    // Neither value is clamped: 101 does not light all five bars and -1 does not put them out.
    indicator->setLevel(101);
    indicator->setLevel(-1);
    EXPECT_EQ(indicator->getLitBars(), 3) << "outside 0-100 is ignored";
    indicator->setCancelHint(true);
    // Level 100 would light five bars, so the 3 that remains is left from level 50.
    indicator->setLevel(100);
    EXPECT_EQ(indicator->getLitBars(), 3) << "frozen under the cancel hint";
    indicator->setCountdownText("17");
    EXPECT_EQ(indicator->getCountdownText(), "17");
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_TRUE(sg2dtest::writeScreenIfAsked("VOICE_SHOT", "voice-indicator", targetWidth(), targetHeight()));
    // A layout without "6" has four steps.
    for (auto [level, lit] : {std::pair{9, 0}, {13, 1}, {50, 2}, {100, 4}}) {
        EXPECT_EQ(quorvel::ChatRecordingUI::litBars(level, 4), lit) << level;
    }
    indicator->close();
    frame();
}

}  // namespace
