/*
 * Hands out the one voice chain the game talks to: the installed one, or a quiet stand-by that
 * records nothing and only remembers whether the recording screen is open and in its cancel state.
 */
#include "game/features/social/VoiceChain.h"

#include "engine/platform/SGCommon.h"

namespace quorvel {

namespace {

// Keeps the recording screen's state so the window's gestures read back
// what they set; records and plays nothing.
class QuietVoiceChain : public VoiceChain {
public:
    void startRecording(const std::string&) override {
        sg2d::SGLog("VoiceChain: voice recording is not available in this build");
    }
    void stopRecording(bool) override {}
    int getRecordingLevel() override { return 0; }
    void setRecordingChannel(int) override {}
    void openRecordingScreen(MenuManage*) override {
        screen = true;
        cancel = false;
    }
    void closeRecordingScreen() override {
        screen = false;
        cancel = false;
    }
    bool hasRecordingScreen() override { return screen; }
    // The cancel state can be set only while the screen is open; opening and closing both reset
    // it, so no gesture inherits it from the one before.
    void setCancelState(bool c) override { cancel = screen && c; }
    bool isCancelState() override { return cancel; }
    void setCountdownText(const std::string&) override {}
    void setLevel(int) override {}
    void stopAndClearQueue() override {}
    void clearPendingFiles() override {}

private:
    bool screen = false;
    bool cancel = false;
};

VoiceChain* s_chain = nullptr;

}  // namespace

// Does not return null, so callers need no test.
VoiceChain* VoiceChain::get() {
    static QuietVoiceChain quiet;
    return s_chain != nullptr ? s_chain : &quiet;
}

// Keeps the bare pointer and does not delete it: the chain must outlive its use. Null brings the
// quiet one back.
void VoiceChain::install(VoiceChain* chain) { s_chain = chain; }

}  // namespace quorvel
