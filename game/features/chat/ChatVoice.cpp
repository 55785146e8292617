/*
 * Turns touches on the talk button into a recording run by the shared VoiceChain, and keeps a list
 * of voice files waiting for automatic playback. A touch opens the recording screen and starts the
 * recorder, movement sets the cancel state, and a release, the time limit or a refused permission
 * all end in stopVoiceRecording, which decides whether the result is sent. The recording flag
 * guards this path: a new touch is ignored while it is set, moves and releases while it is clear.
 */
#include "game/features/chat/ChatVoice.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/platform/SGCommon.h"
#include "engine/platform/SGTime.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/TouchEvent.h"
#include "engine/quorvelsoft/uiedit/UEButton.h"
#include "engine/quorvelsoft/uiedit/UEComponent.h"
#include "game/core/UserData.h"
#include "game/features/chat/ChatData.h"
#include "game/features/chat/ChatMarkup.h"
#include "game/features/chat/ChatMessage.h"
#include "game/features/chat/VoiceChain.h"
#include "game/features/chat/VoiceRequest.h"
#include "game/features/chat/VoiceRoomShow.h"
#include "game/ui/TextShow.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/MenuController.h"
#include "game/ui/UESurfaceNode.h"
#include "game/ui/UITextLookup.h"

namespace quorvel {

namespace {

constexpr int kTextNoPartner = 20;
constexpr int kPrivateTag = 2, kLegionTag = 3, kTeamTag = 4;

// Seconds on a clock that only moves forward; the engine's controlled clock
// when one is set (tests and stepped headless runs).
double monotonicSeconds() {
    if (sg2d::SGTime::getClockSource() != nullptr) return sg2d::SGTime::nowSeconds();
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// The newest instance. The destructor clears it only while it still names the dying object, so an
// older one going late does not unset its successor.
ChatVoice* s_current = nullptr;

}  // namespace

ChatVoice* ChatVoice::current() { return s_current; }

bool ChatVoice::attachBubble(TextShow* row, const ChatMessage& m) {
    if (row == nullptr || !m.isVoice() || !isVoiceFileName(m.voiceFile)) return false;
    VoiceRoomShow* bubble = VoiceRoomShow::create(m.voiceFile, m.voiceSeconds);
    if (bubble == nullptr) return false;
    // Read before the bubble joins the row, since place and new height both build on it: a row 30
    // high with a bubble 20 high puts it at 34 and becomes 54 high.
    const sg2d::SGSize size = row->getContentSize();
    // Rows run downwards: the bubble sits under the speaker's name.
    bubble->setPosition(sg2d::SGPoint(kBubbleIndent, size.height + kBubbleGap));
    row->addChild(bubble);
    row->setContentSize(sg2d::SGSize(size.width, size.height + kBubbleGap + bubble->getContentSize().height));
    return true;
}

bool ChatVoice::isWindowVisible() const { return window != nullptr && window->isVisible(); }

ChatVoice::ChatVoice(ui::UESurfaceNode* s, MenuController* w) : surface(s), window(w) {
    s_current = this;
    talkButton = find("anzhusongkai");
    if (talkButton != nullptr) {
        talkButton->setVisible(false);
        talkButton->addTouchListener(this);
        // The layout's own place and size, read once before setVoiceMode first changes them. Later
        // changes are computed from these values, so repeated calls do not shrink the button
        // further.
        talkX = talkButton->getPositionX();
        talkY = talkButton->getPositionY();
        talkWidth = float(talkButton->getWidth());
        talkHeight = float(talkButton->getHeight());
    }
    setVoiceMode(false, false);
}

ChatVoice::~ChatVoice() {
    if (s_current == this) s_current = nullptr;
    if (recording) {
        VoiceChain* chain = VoiceChain::get();
        chain->closeRecordingScreen();
        chain->stopRecording(false);
        recording = false;
    }
    VoiceChain::get()->stopAndClearQueue();
    VoiceChain::get()->clearPendingFiles();
    if (talkButton != nullptr) talkButton->removeTouchListener(this);
}

qv_uiedit::UEComponent* ChatVoice::find(const char* name) const {
    return surface != nullptr ? surface->findComponent(name) : nullptr;
}

bool ChatVoice::isShown() const { return talkButton != nullptr && talkButton->isVisible(); }

void ChatVoice::setVoiceMode(bool shown, bool hold) {
    holding = hold;
    if (qv_uiedit::UEComponent* area = find("yyan")) area->setVisible(shown);
    if (talkButton != nullptr) {
        talkButton->setVisible(shown);
        // Idle, the button covers the lower half of its place; held, all of it.
        const float top = hold ? talkY : talkY + talkHeight * 0.5f;
        // With talkY 100 and talkHeight 80, idle gives y 140 and height 40, held y 100 and height
        // 80; the lower edge stays at 180 either way.
        const float height = hold ? talkHeight : talkHeight * 0.5f;
        talkButton->setPosition(sg2d::SGPoint(talkX, top));
        talkButton->setSize(unsigned(talkWidth), unsigned(height));
        // Its words keep to the middle of what the button covers now.
        if (auto* button = dynamic_cast<qv_uiedit::UEButton*>(talkButton)) {
            int anchor = 0, dx = 0, dy = 0;
            button->getTextLayout(&anchor, &dx, &dy);
            button->offsetText(float(dx), float(dy));
        }
    }
    if (qv_uiedit::UEComponent* held = find("yyan1")) held->setVisible(hold);
    if (qv_uiedit::UEComponent* idle = find("yyan2")) idle->setVisible(!hold);
}

void ChatVoice::onTouchBegan(qv::UICompoment*, const qv::TouchEvent* event) {
    if (event == nullptr || recording) return;
    startY = event->locationInView.y;
    // Recording does not wait for an answer; a refusal that reaches onVoicePermission later stops
    // it unsent.
    SendHandler::sendChat8006(chat::channelWord(ChatData::getInstance()->getSendChannel()));
    sg2d::SGLogDebug("ChatVoice: recording starts at y %f", double(startY));
    setVoiceMode(true, true);
    VoiceChain* chain = VoiceChain::get();
    chain->openRecordingScreen(window != nullptr ? window->getMenuManage() : nullptr);
    chain->setCancelState(false);
    startTime = monotonicSeconds();
    recording = true;
    // The flag, the start time and the screen are already set here, so a failed start has to take
    // them all back; with the flag left on, the next touch would be ignored.
    if (!chain->startRecording(std::string())) {
        // No microphone: no recording screen counts down over nothing.
        chain->closeRecordingScreen();
        setVoiceMode(true, false);
        recording = false;
        startTime = 0;
    }
}

void ChatVoice::onTouchMoved(qv::UICompoment*, const qv::TouchEvent* event) {
    if (event == nullptr || !recording) return;
    // Upward slides are positive. From a start at 600, a finger at 540 gives 60 and arms the
    // cancel, at 570 gives 30 and disarms it; at 620, below the start, the state stays as it was.
    const float dy = startY - event->locationInView.y;
    VoiceChain* chain = VoiceChain::get();
    if (dy > kCancelSlide) {
        chain->setCancelState(true);
    } else if (dy >= 0) {
        chain->setCancelState(false);
    }
}

void ChatVoice::onTouchEnded(qv::UICompoment*, const qv::TouchEvent* event) {
    if (event == nullptr || !recording) return;
    stopVoiceRecording(startY - event->locationInView.y);
}

// Whole seconds, rounded down: 1.9 s counts as 1 and is dropped as too short, 1000.9 s counts as
// 1000 and still passes.
long ChatVoice::usedSeconds() const { return long(std::floor(monotonicSeconds() - startTime)); }

void ChatVoice::stopVoiceRecording(float dy) {
    if (talkButton != nullptr) setVoiceMode(true, false);
    if (!recording) return;
    const long used = usedSeconds();
    bool valid = used >= kShortestSeconds && used <= kLongestSeconds;
    if (!valid) sg2d::SGLogDebug("ChatVoice: a recording of %ld s is dropped", used);
    VoiceChain* chain = VoiceChain::get();
    // The cancel state is asked before the screen closes, and counts only while there is a screen.
    if (chain->hasRecordingScreen()) valid = valid && !chain->isCancelState();
    chain->closeRecordingScreen();
    chain->setRecordingChannel(ChatData::getInstance()->getSendChannel());
    // Of the slide values only kNeverSend matters here; the other constants pass, and a cancel
    // comes from the chain's state read above.
    chain->stopRecording(valid && dy != kNeverSend);
    recording = false;
    startTime = 0;
}

void ChatVoice::onVoicePermission(bool allowed) {
    if (allowed) return;
    stopVoiceRecording(kNeverSend);
    setVoiceMode(true, false);
}

void ChatVoice::update() {
    VoiceChain* chain = VoiceChain::get();
    if (!recording || !chain->hasRecordingScreen()) return;
    // Without user data the limit is 0, so the next update ends the recording. With a limit of 60,
    // 12.7 s of use leaves 48 on the countdown, and from 60 s on the recording is stopped.
    const long limit = g_userData != nullptr ? long(g_userData->role().voiceMaxSeconds) : 0;
    const long remaining = limit - usedSeconds();
    chain->setCountdownText(qv::formatPlaceholders("{0%d}", int(std::max(remaining, 0L))));
    chain->setLevel(chain->getRecordingLevel());
    // At or past the limit: a frame may come late, so it is not only at 0.
    if (remaining <= 0) {
        stopVoiceRecording(chain->isCancelState() ? kLimitCancelled : kPlainStop);
        return;
    }
    // Catches a release that did not come through onTouchEnded. If the talk button is of another
    // type, the cast gives null and this check is skipped.
    auto* button = dynamic_cast<qv_uiedit::UEButton*>(talkButton);
    if (button != nullptr && !button->isPressed()) stopVoiceRecording(kPlainStop);
}

void ChatVoice::doSendVoiceChat(const std::string& file, const std::string& seconds) {
    if (file.empty() || seconds.empty()) return;
    const std::string content = chat::buildVoiceContent(file, seconds);
    ChatData* store = ChatData::getInstance();
    // The channel chosen at the moment of sending decides the route; private chat without a stored
    // partner gives a notice and sends nothing.
    const int channel = store->getSendChannel();
    if (channel == chat::kPrivateSendChannel) {
        if (store->getPrivateTarget().empty()) {
            notice::red(UITextLookup::kWarning, kTextNoPartner);
            return;
        }
        SendHandler::sendSecreteChatMessage(0, store->getPrivateTarget(), content, {}, 0);
    } else {
        SendHandler::sendChatMessage(chat::channelWord(channel), content, {}, 0);
    }
}

void ChatVoice::onNewLine(const ChatMessage& m) {
    if (!m.isVoice()) return;
    bool queue = false;
    switch (chat::tagIndex(m.type)) {
        case kPrivateTag: queue = playsByItself(m, AutoVoice::kPrivate); break;
        case kLegionTag: queue = playsByItself(m, AutoVoice::kLegion); break;
        case kTeamTag: queue = playsByItself(m, AutoVoice::kTeam); break;
        default: break;
    }
    if (queue) addAutoVoice(m.voiceFile);
}

void ChatVoice::addAutoVoice(const std::string& file) {
    if (file.empty()) return;
    if (std::find(autoVoiceQueue.begin(), autoVoiceQueue.end(), file) != autoVoiceQueue.end()) {
        sg2d::SGLogDebug("ChatVoice: %s is queued already", file.c_str());
        return;
    }
    autoVoiceQueue.push_back(file);
}

void ChatVoice::removeAutoVoice(const std::string& file) {
    if (file.empty()) return;
    // The player reports a file by its base name; lines may name a folder.
    const auto base = [](const std::string& name) { return name.substr(name.find_last_of('/') + 1); };
    auto it = std::find_if(autoVoiceQueue.begin(), autoVoiceQueue.end(),
                           [&](const std::string& queued) { return base(queued) == base(file); });
    if (it != autoVoiceQueue.end()) autoVoiceQueue.erase(it);
}

void ChatVoice::resetPlayback() {
    autoVoiceQueue.clear();
    // The chain has a playback queue apart from this object's list; clearAutoVoice empties just
    // the list.
    VoiceChain::get()->stopAndClearQueue();
    VoiceChain::get()->clearPendingFiles();
}

}  // namespace quorvel
