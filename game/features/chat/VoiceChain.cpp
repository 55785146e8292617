/*
 * Stands between the chat window and the voice manager: recording, level and queue calls go
 * straight to the manager, while the recording screen is a window this chain opens and holds
 * itself. Callers come in through get(), which prefers an installed chain to the built-in one. The
 * calls that update or query the screen do nothing, or answer false, while none is open.
 */
#include "game/features/chat/VoiceChain.h"

#include "game/features/chat/ChatRecordingUI.h"
#include "game/features/chat/VoiceCallBackManager.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

constexpr int kTextNoMicrophone = 905;

// The chat window's voice through the voice manager and the indicator.
class ManagerVoiceChain : public VoiceChain {
public:
    // The file name is ignored, as the manager gives each recording its own working file.
    bool startRecording(const std::string&) override {
        if (VoiceCallBackManager::getInstance()->startRecording()) return true;
        notice::red(UITextLookup::kWarning, kTextNoMicrophone);
        return false;
    }
    void stopRecording(bool send) override { VoiceCallBackManager::getInstance()->stopRecording(send); }
    int getRecordingLevel() override { return VoiceCallBackManager::getInstance()->getRecordingLevel(); }
    // The channel counts at a recording's stop, so it has to be set before stopRecording.
    void setRecordingChannel(int channel) override { voiceChatChannel = channel; }
    void openRecordingScreen(MenuManage* stack) override {
        closeRecordingScreen();
        screen = ChatRecordingUI::create();
        if (screen == nullptr) return;
        // This reference keeps the pointer valid even after the window stack lets go of the
        // screen.
        screen->retain();
        if (stack != nullptr) stack->addMenu(screen, 0);
    }
    void closeRecordingScreen() override {
        if (screen == nullptr) return;
        screen->close();
        screen->release();
        screen = nullptr;
    }
    bool hasRecordingScreen() override { return screen != nullptr; }
    void setCancelState(bool cancel) override {
        if (screen != nullptr) screen->setCancelHint(cancel);
    }
    bool isCancelState() override { return screen != nullptr && screen->isCancelHintShown(); }
    void setCountdownText(const std::string& text) override {
        if (screen != nullptr) screen->setCountdownText(text);
    }
    void setLevel(int level) override {
        if (screen != nullptr) screen->setLevel(level);
    }
    void stopAndClearQueue() override { VoiceCallBackManager::getInstance()->stopAll(); }
    void clearPendingFiles() override { VoiceCallBackManager::getInstance()->clearAutoPlay(); }

private:
    ChatRecordingUI* screen = nullptr;
};

// Not owned: an installed chain must stay alive until another one, or null, replaces it.
VoiceChain* s_chain = nullptr;

}  // namespace

VoiceChain* VoiceChain::get() {
    static ManagerVoiceChain manager;
    return s_chain != nullptr ? s_chain : &manager;
}

void VoiceChain::install(VoiceChain* chain) { s_chain = chain; }

}  // namespace quorvel
