// The voice chain's start-up part: the HUD's hold-to-talk button, the
// store's auto-play names, the pump's transfer and auto-play step, and the
// legion changes that make the button choose its channel again.
#include "game/core/LegionNotifyCenter.h"
#include "game/features/chat/ChatData.h"
#include "game/features/social/VoiceCallBackManager.h"
#include "game/features/social/VoiceHudChat.h"
#include "game/ui/hud/VoiceHud.h"
#include "game/world/ScenePump.h"

namespace quorvel {

namespace {

sg2d::SGNode* makeVoiceButton() { return VoiceHudChat::create(); }

void queueAutoPlay(const std::string& fileName) { VoiceCallBackManager::getInstance()->addAutoPlay(fileName); }

void voiceStep() {
    VoiceRequest::getInstance()->dispatchResult();
    VoiceCallBackManager::getInstance()->updateAutoPlay();
}

}  // namespace

void registerVoiceFeature() {
    VoiceHud::setFactory(&makeVoiceButton);
    ChatData::setAutoPlaySink(&queueAutoPlay);
    ScenePump::setVoiceStep(&voiceStep);
    LegionNotifyCenter::setAfterNotify(&VoiceHud::refresh);
}

}  // namespace quorvel
