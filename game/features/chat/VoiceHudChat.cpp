/*
 * Turns a touch on the HUD into one voice recording: touch-down opens the indicator and the
 * microphone, moves set or clear the cancel hint, and a release, a slide off the button or the
 * time limit ends it. All three endings meet in stopVoiceRecording, which decides whether to send
 * and hands the channel to the voice manager. updateChannel picks whom the button speaks to from
 * the switches, the private partner, the team and the legion, and hides the button when nobody is
 * left. recordingNow tells whether a stop still has work to do, so a second ending after the first
 * is harmless.
 */
#include "game/features/chat/VoiceHudChat.h"
#include "game/ui/SetUpMaker.h"

#include <chrono>
#include <cmath>

#include "engine/platform/SGCommon.h"
#include "engine/platform/SGTime.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/UserData.h"
#include "game/features/chat/ChatData.h"
#include "game/features/chat/ChatRecordingUI.h"
#include "game/features/chat/VoiceCallBackManager.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/UIResourcesManage.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/world/GameScene.h"

namespace quorvel {

namespace {

constexpr const char* kTeamNormal = "ui_edit/res/big_picture/bui/dwyy1.png";
constexpr const char* kTeamPressed = "ui_edit/res/big_picture/bui/dwyy2.png";
constexpr const char* kLegionNormal = "ui_edit/res/big_picture/bui/jtyy1.png";
constexpr const char* kLegionPressed = "ui_edit/res/big_picture/bui/jtyy2.png";
constexpr const char* kPrivateNormal = "ui_edit/res/big_picture/bui/slyy1.png";
constexpr const char* kPrivatePressed = "ui_edit/res/big_picture/bui/slyy2.png";
// The chat channel index each button channel sends on.
constexpr int kSendChannel[4] = {VoiceCallBackManager::kNoChannel, 2, 3, 4};
// The voice switches: master, private, legion, team.
constexpr int kMaster = 0, kPrivateSwitch = 1, kLegionSwitch = 2, kTeamSwitch = 3;

bool hasPartner() { return !ChatData::getInstance()->getPrivateTarget().empty(); }

}  // namespace

// Both clocks are cut to whole seconds, so a difference can be almost a second off: from 10.9 to
// 12.0 counts as 12 - 10 = 2.
int64_t VoiceHudChat::nowSeconds() {
    if (sg2d::SGTime::getClockSource() != nullptr) return int64_t(std::floor(sg2d::SGTime::nowSeconds()));
    using namespace std::chrono;
    return duration_cast<seconds>(steady_clock::now().time_since_epoch()).count();
}

VoiceHudChat* VoiceHudChat::create() {
    return ui::SetUpMaker::setUpOrDrop(new VoiceHudChat(), &VoiceHudChat::build);
}

VoiceHudChat::~VoiceHudChat() {
    unscheduleUpdate();
    // The window was retained in setRecording, so it needs its release here if the button goes
    // while a recording is shown.
    if (recordingWindow != nullptr) {
        recordingWindow->close();
        recordingWindow->release();
        recordingWindow = nullptr;
    }
}

// A missing picture leaves its sprite null and the icon still usable; only a missing node makes
// build give up.
VoiceHudChat::Icon VoiceHudChat::makeIcon(const char* normalPath, const char* pressedPath) {
    Icon icon;
    icon.normal = ui::UIResourcesManage::createSprite(normalPath);
    icon.pressed = ui::UIResourcesManage::createSprite(pressedPath);
    if (icon.normal == nullptr) sg2d::SGLogWarning("VoiceHudChat: no picture %s", normalPath);
    icon.node = sg2d::SGNode::create();
    if (icon.node == nullptr) return icon;
    for (sg2d::SGSprite* s : {icon.normal, icon.pressed}) {
        if (s == nullptr) continue;
        // Anchored at the middle of the foot, so both pictures stand on the same spot whatever
        // their sizes.
        s->setAnchorPoint(sg2d::SGPoint(0.5f, 0));
        icon.node->addChild(s);
    }
    return icon;
}

bool VoiceHudChat::build() {
    const sg2d::SGPoint origin = ui::getVisibleOrigin();
    setPosition(sg2d::SGPoint(origin.x + kLeft, origin.y + kBottom));
    team = makeIcon(kTeamNormal, kTeamPressed);
    legion = makeIcon(kLegionNormal, kLegionPressed);
    privateChat = makeIcon(kPrivateNormal, kPrivatePressed);
    // The team picture is required because the button takes its size from it; the other two
    // channels need only their nodes.
    if (team.normal == nullptr || team.node == nullptr || legion.node == nullptr || privateChat.node == nullptr) {
        return false;
    }
    const sg2d::SGSize picture = team.normal->getContentSize();
    // A picture of 60 by 50 gives a base height of 60 and a button 120 wide. baseHeight is kept
    // because the content height doubles during a recording and has to come back.
    baseHeight = picture.height + kExtraHeight;
    setContentSize(sg2d::SGSize(2 * picture.width, baseHeight));
    iconLayer = sg2d::SGNode::create();
    if (iconLayer == nullptr) return false;
    for (Icon* icon : {&privateChat, &team, &legion}) {
        // Centred in the button, the picture's foot half the extra height up.
        icon->node->setPosition(sg2d::SGPoint(getContentSize().width / 2, kExtraHeight / 2));
        icon->node->setAnchorPoint(sg2d::SGPoint(0.5f, 0));
        iconLayer->addChild(icon->node);
    }
    addChild(iconLayer);
    setTouchEnabled(true);
    // Runs after the icon layer exists and after touches are enabled, since it may hide the layer
    // and switch touches off again.
    updateChannel();
    scheduleUpdate();
    return true;
}

VoiceHudChat::Icon* VoiceHudChat::iconOf(int c) {
    switch (c) {
        case kPrivate: return &privateChat;
        case kLegion: return &legion;
        case kTeam: return &team;
        default: return nullptr;
    }
}

// The first match wins: private, then team, then legion. With a partner chosen and the private
// switch on, a player in a team still speaks to the partner. Without user data only the private
// channel can be chosen.
void VoiceHudChat::updateChannel() {
    const bool* switches = voiceSettings();
    const bool inTeam = g_userData != nullptr && g_userData->getTeam() != nullptr;
    const bool inLegion = g_userData != nullptr && !g_userData->legion().legionName.empty();
    if (!switches[kMaster]) {
        channel = kNone;
    } else if (switches[kPrivateSwitch] && hasPartner()) {
        channel = kPrivate;
    } else if (switches[kTeamSwitch] && inTeam) {
        channel = kTeam;
    } else if (switches[kLegionSwitch] && inLegion) {
        channel = kLegion;
    } else {
        channel = kNone;
    }
    // With no channel the pictures stay as they were, since the whole layer is hidden next.
    if (channel != kNone) showChannelIcon(false);
    setShown(channel != kNone);
}

void VoiceHudChat::showChannelIcon(bool pressed) {
    Icon* shown = iconOf(channel);
    for (Icon* icon : {&privateChat, &team, &legion}) {
        if (icon->node != nullptr) icon->node->setVisible(icon == shown);
    }
    if (shown == nullptr) return;
    // Without a pressed picture the normal one stays visible, so the button does not go blank
    // under the finger.
    if (shown->normal != nullptr) shown->normal->setVisible(!pressed || shown->pressed == nullptr);
    if (shown->pressed != nullptr) shown->pressed->setVisible(pressed);
}

void VoiceHudChat::setShown(bool shown) {
    if (iconLayer != nullptr) iconLayer->setVisible(shown);
    // A hidden button must not take touches meant for what lies beneath it.
    setTouchEnabled(shown);
}

bool VoiceHudChat::isShown() const { return iconLayer != nullptr && iconLayer->isVisible(); }

void VoiceHudChat::setRecording(bool on) {
    if (on) {
        // An open window is reused, so no second reference is taken. If none can be made, the
        // recording still runs, only without countdown, level or cancel hint.
        if (recordingWindow == nullptr) {
            recordingWindow = ChatRecordingUI::create();
            if (recordingWindow != nullptr) {
                recordingWindow->retain();
                recordingWindow->setCancelHint(false);
                if (MenuManage* stack = GameScene::currentWindows()) stack->addMenu(recordingWindow, 0);
            }
        }
        // The start time is taken even without a window, because both the length check and the
        // limit count from it.
        startTime = nowSeconds();
        return;
    }
    if (recordingWindow != nullptr) {
        recordingWindow->close();
        recordingWindow->release();
        recordingWindow = nullptr;
    }
}

void VoiceHudChat::onTouchBegan(const qv::TouchEvent* event) {
    // An open recording window means a recording is under way, and a second touch must not restart
    // its clock.
    if (event == nullptr || channel == kNone || recordingWindow != nullptr) return;
    // The partner may have been cleared since the channel was chosen, so it is checked again
    // before anything opens.
    if (channel == kPrivate && !hasPartner()) {
        notice::red(UITextLookup::kWarning, kTextNoPartner);
        return;
    }
    startY = event->localPoint.y;
    sg2d::SGLogDebug("VoiceHudChat: touch-down at y %f", double(startY));
    showChannelIcon(true);
    setRecording(true);
    // Room for the finger to slide one more base height up.
    setContentSize(sg2d::SGSize(getContentSize().width, 2 * baseHeight));
    // The window and the start time are set before the microphone opens, so a failure has to undo
    // both, along with the height and the picture. recordingNow stays false, and the release that
    // follows then stops nothing.
    if (!VoiceCallBackManager::getInstance()->startRecording()) {
        // No capture device: nothing can be recorded, and the button says so.
        setContentSize(sg2d::SGSize(getContentSize().width, baseHeight));
        setRecording(false);
        showChannelIcon(false);
        startTime = 0;
        notice::red(UITextLookup::kWarning, kTextNoMicrophone);
        return;
    }
    recordingNow = true;
}

void VoiceHudChat::onTouchMoved(const qv::TouchEvent* event) {
    if (event == nullptr || !recordingNow) return;
    const float x = event->localPoint.x, y = event->localPoint.y;
    const float dy = y - startY;
    if (recordingWindow != nullptr) {
        // Measured from the touch-down point, not from the button's foot: a finger put down at y
        // 20 shows the hint above y 70.
        if (dy > kCancelSlide) {
            recordingWindow->setCancelHint(true);
        } else if (dy >= 0) {
            recordingWindow->setCancelHint(false);
        }
    }
    const sg2d::SGSize size = getContentSize();
    // Leaving the button, less a margin of 5 on each side, ends the recording like a release. With
    // a base height of 60 the button is 120 high now, so the upper bound is y 115.
    if (y < kEdge || y > size.height - kEdge || x < kEdge || x > size.width - kEdge) stopVoiceRecording();
}

void VoiceHudChat::onTouchEnded(const qv::TouchEvent* event) {
    if (event != nullptr) {
        sg2d::SGLogDebug("VoiceHudChat: release at y %f, down at %f", double(event->localPoint.y), double(startY));
    }
    stopVoiceRecording();
}

void VoiceHudChat::stopVoiceRecording() {
    // The height is restored before the early return, so it is right even when nothing was
    // recording.
    setContentSize(sg2d::SGSize(getContentSize().width, baseHeight));
    if (!recordingNow) return;
    const int64_t now = nowSeconds();
    const int64_t elapsed = now - startTime;
    // Down at second 10 and up at 11 gives 1, which is dropped; up at 12 gives 2, which is sent.
    bool upload = elapsed >= kShortest && elapsed <= kLongest;
    if (!upload) sg2d::SGLogDebug("VoiceHudChat: a recording of %lld s is not sent", static_cast<long long>(elapsed));
    // The hint has to be read before setRecording(false) closes the window and clears the pointer.
    if (recordingWindow != nullptr && recordingWindow->isCancelHintShown()) upload = false;
    // Set before stopRecording, which takes the channel at that moment. The team's 3 becomes chat
    // channel 4; a value out of range falls back to entry 0, which sends nothing.
    voiceChatChannel = kSendChannel[channel >= 0 && channel < 4 ? channel : 0];
    sg2d::SGLogDebug("VoiceHudChat: recording from %lld to %lld", static_cast<long long>(startTime),
                     static_cast<long long>(now));
    setRecording(false);
    showChannelIcon(false);
    VoiceCallBackManager::getInstance()->stopRecording(upload);
    startTime = 0;
    recordingNow = false;
}

void VoiceHudChat::update(float dt) {
    ui::UIComponent::update(dt);
    if (channel == kNone || !recordingNow) return;
    // The role's own limit applies once user data is there. With a limit of 20, a start at 100 and
    // a clock at 115, 5 seconds remain.
    const int64_t limit = g_userData != nullptr ? g_userData->role().voiceMaxSeconds : kDefaultLimit;
    const int64_t remaining = startTime + limit - nowSeconds();
    if (recordingWindow != nullptr) {
        recordingWindow->setCountdownText(qv::formatPlaceholders("{0%d}", int(remaining > 0 ? remaining : 0)));
        recordingWindow->setLevel(VoiceCallBackManager::getInstance()->getRecordingLevel());
    }
    // At or past the limit: a frame may come late.
    if (remaining <= 0) stopVoiceRecording();
}

}  // namespace quorvel
