// The play-through's chapter: Bryn's team invitation accepted, the chat's
// voice settings switching the HUD's hold-to-talk button on for the team;
// the button held over a tone in place of a microphone, with the
// recording indicator's countdown and level bars; the release uploading to
// the voice store stand-in, the line going out on the team channel, and
// the chat window showing the own line and Bryn's answer as voice bubbles.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/platform/SGEGLView.h"
#include "engine/quorvelsoft/platform/ChatVoiceRecorderVC.h"
#include "engine/quorvelsoft/platform/QVVoicePcmSource.h"
#include "game/core/UserData.h"
#include "game/features/chat/ChatData.h"
#include "game/features/chat/ChatRecordingUI.h"
#include "game/features/chat/ChatRoomUI.h"
#include "game/features/chat/TouchChat.h"
#include "game/features/chat/VoiceCallBackManager.h"
#include "game/features/chat/VoiceHudChat.h"
#include "game/features/chat/VoiceRoomShow.h"
#include "game/features/chat/VoiceSetting.h"
#include "game/ui/ImageButton.h"
#include "game/ui/PopUpUI.h"
#include "game/ui/UEPButton.h"
#include "game/ui/UEPToggleButton.h"
#include "game/ui/VoiceHud.h"
#include "game/world/GameWorld.h"
#include "tests/run/PlayChapter.h"
#include "tests/run/WorldRunSupport.h"
#include "tests/support/net/StandinProcess.h"
#include "tests/support/qv/QVTestTempDir.h"

namespace {

using namespace runtest;

// A steady tone at half of full scale in place of the microphone.
class Tone : public QVVoicePcmSource {
public:
    bool start(int) override { return true; }
    int read(int16_t* out, int max) override {
        const int n = std::min(max, 800);
        for (int i = 0; i < n; ++i, ++at) out[i] = int16_t(16000 * std::sin(2 * M_PI * 440.0 * at / 8000.0));
        return n;
    }
    void stop() override {}

private:
    long at = 0;
};

quorvel::VoiceHudChat* talkButton() {
    return dynamic_cast<quorvel::VoiceHudChat*>(quorvel::VoiceHud::current());
}

void touch(int phase, const sg2d::SGPoint& p) {
    int ids[] = {1};
    float xs[] = {p.x};
    float ys[] = {p.y};
    sg2d::SGEGLView& view = sg2d::SGEGLView::sharedOpenGLView();
    if (phase == 0) {
        view.handleTouchesBegin(1, ids, xs, ys);
    } else {
        view.handleTouchesEnd(1, ids, xs, ys);
    }
}

// Voice lines the chat store holds.
int storedVoiceLines() {
    int n = 0;
    for (const quorvel::ChatMessage* m : quorvel::ChatData::getInstance()->getMessages()) n += m->isVoice() ? 1 : 0;
    return n;
}

int voiceBubbles() {
    quorvel::ChatRoomUI* w = quorvel::ChatRoomUI::getInstance();
    if (w == nullptr) return 0;
    int n = 0;
    for (const quorvel::ChatMessage& m : w->getShown()) n += m.isVoice() ? 1 : 0;
    return n;
}

TEST_F(PlayThroughRunTest, TheHudTalkButtonARecordingAndTheVoiceBubbles) {
    qvtest::QVTestTempDir storeDir;
    qvtest::StandinProcess store;
    ASSERT_TRUE(store.start("voice_store.py", {"--root", storeDir.path(), "--sample", "bryn1.amr"}, false));
    ASSERT_EQ(store.readyLine().rfind("READY ", 0), 0u);
    quorvel::VoiceRequest::getInstance()->setServer("http://127.0.0.1",
                                                    uint16_t(std::atoi(store.readyLine().c_str() + 6)));
    ChatVoiceRecorderVC::setPcmSourceFactory([] { return std::make_unique<Tone>(); });
    ASSERT_NO_FATAL_FAILURE(enterWorld("--questions --team --voice " + std::string(kRoadWorldFlags)));

    // Bryn's invitation, then his friend request: both accepted.
    stepName("voice-button");
    ASSERT_NO_FATAL_FAILURE(acceptBrynsTeamAndFriendship());
    ASSERT_TRUE(answered([] { return quorvel::g_userData->getTeam() != nullptr; })) << "the team";
    ASSERT_NE(talkButton(), nullptr);
    EXPECT_FALSE(talkButton()->isShown()) << "the voice switches start off";

    // The chat's voice settings: the button and the team's voice on.
    quorvel::TouchChat* strip = quorvel::TouchChat::current();
    ASSERT_NE(strip, nullptr);
    play->tapAt(PlaySession::viewPointOf(strip->getChatButton()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::ChatRoomUI::getInstance() != nullptr; }, 60)) << "the chat window";
    ASSERT_TRUE(play->tap("setup2", quorvel::ChatRoomUI::getInstance()));
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::VoiceSetting*>(hudWindow()) != nullptr; }, 60));
    auto* settings = dynamic_cast<quorvel::VoiceSetting*>(hudWindow());
    for (int toggle : {0, 3}) {
        play->tapAt(PlaySession::viewPointOf(settings->getToggle(toggle)));
        ASSERT_TRUE(settings->getToggle(toggle)->isChecked()) << "toggle " << toggle;
    }
    ASSERT_TRUE(play->tap("close", settings));
    ASSERT_TRUE(play->runUntil([] { return dynamic_cast<quorvel::VoiceSetting*>(hudWindow()) == nullptr; }, 60));
    ASSERT_TRUE(play->tap("close", quorvel::ChatRoomUI::getInstance()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::ChatRoomUI::getInstance() == nullptr; }, 60)) << "chat closed";
    ASSERT_TRUE(talkButton()->isShown()) << "the team's talk button";
    EXPECT_EQ(talkButton()->getChannel(), quorvel::VoiceHudChat::kTeam);
    still(200);
    shot("voice-button");

    // Held over the tone for five seconds: the countdown and the bars.
    stepName("voice-recording");
    const sg2d::SGPoint at = PlaySession::viewPointOf(talkButton(), 0.5f, 0.5f);
    touch(0, at);
    ASSERT_TRUE(play->runUntil([] { return talkButton()->getRecordingWindow() != nullptr; }, 10)) << "recording";
    play->frames(5 * 60);
    quorvel::ChatRecordingUI* indicator = talkButton()->getRecordingWindow();
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->getCountdownText(), "15");
    EXPECT_GT(indicator->getLitBars(), 0) << "the tone's level";
    shot("voice-recording");
    touch(2, at);
    ASSERT_TRUE(play->runUntil([] { return talkButton()->getRecordingWindow() == nullptr; }, 10)) << "released";

    // The upload, the team line and its echo, and Bryn's voice answer.
    stepName("voice-bubble");
    ASSERT_TRUE(play->runForSeconds([this] { return play->packetsOf(0x8002) >= 1; }, 20)) << "the team's voice line";
    // Both lines are in before the window opens, so none starts to play in it.
    ASSERT_TRUE(play->runForSeconds([] { return storedVoiceLines() >= 2; }, 20)) << "the echo and Bryn's answer";
    play->tapAt(PlaySession::viewPointOf(strip->getChatButton()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::ChatRoomUI::getInstance() != nullptr; }, 60)) << "the chat window";
    ASSERT_TRUE(answered([] { return voiceBubbles() >= 2; }, 120)) << "the own line and Bryn's, as bubbles";
    still(60);
    shot("voice-bubble");
    ASSERT_TRUE(play->tap("close", quorvel::ChatRoomUI::getInstance()));
    ASSERT_TRUE(play->runUntil([] { return quorvel::ChatRoomUI::getInstance() == nullptr; }, 60)) << "chat closed";
    still(30);
    ChatVoiceRecorderVC::setPcmSourceFactory(nullptr);
}

}  // namespace
