// The voice chain's start-up part: the HUD's hold-to-talk button, the
// store's auto-play names, the pump's transfer and auto-play step, and the
// legion changes that make the button choose its channel again, and what
// the voice settings reset; and the end of a login's voice.
#include "game/core/LegionNotifyCenter.h"
#include "game/core/MainController.h"
#include "game/features/chat/ChatData.h"
#include "game/features/chat/ChatRoomUI.h"
#include "game/features/chat/ChatVoice.h"
#include "game/features/chat/VoiceCallBackManager.h"
#include "game/features/chat/VoiceChain.h"
#include "game/features/chat/VoiceHudChat.h"
#include "game/features/chat/VoiceSetting.h"
#include "game/ui/VoiceHud.h"
#include "game/world/ScenePump.h"

namespace quorvel {

namespace {

sg2d::SGNode* makeVoiceButton() { return VoiceHudChat::create(); }

void queueAutoPlay(const std::string& fileName) { VoiceCallBackManager::getInstance()->addAutoPlay(fileName); }

void voiceStep() {
    VoiceRequest::getInstance()->dispatchResult();
    VoiceCallBackManager::getInstance()->updateAutoPlay();
}

// The voice settings' reset: the room's automatic playback and the chain's
// queue start again from nothing.
void restartAutoPlayback() {
    ChatRoomUI* window = ChatRoomUI::getInstance();
    if (ChatVoice* voice = window != nullptr ? window->getVoice() : nullptr) voice->clearAutoVoice();
    VoiceChain::get()->stopAndClearQueue();
    VoiceChain::get()->clearPendingFiles();
}

// The end of a login: the lines it was sent do not play to the next one,
// nor does an upload still under way go out in the next one's name.
void endLoginVoice() {
    VoiceCallBackManager* manager = VoiceCallBackManager::getInstance();
    if (manager->isRecording()) manager->stopRecording(false);
    manager->stopAll();
    manager->reset();
}

}  // namespace

void registerVoiceFeature() {
    VoiceHud::setFactory(&makeVoiceButton);
    ChatData::setAutoPlaySink(&queueAutoPlay);
    ScenePump::setVoiceStep(&voiceStep);
    LegionNotifyCenter::setAfterNotify(&VoiceHud::refresh);
    VoiceSetting::setPlaybackReset(&restartAutoPlayback);
    MainController::addClearHook(&endLoginVoice);
}

}  // namespace quorvel
