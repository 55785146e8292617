// The HUD's hold-to-talk button: touch and hold to record a voice message
// for the private partner, the team or the legion without opening the chat
// window, release to send, slide up past the cancel line to drop it. It
// shows the channel's picture and hides itself when no voice channel
// applies (the master switch off, or nobody to hear). The HUD makes it once
// (VoiceHud's factory) and keeps it; the legion notify centre, the team
// rows, the voice settings and the chat window's closing ask it to choose
// its channel again (VoiceHud::refresh).
//
// Recording times are whole seconds of a clock that only moves forward (the
// engine's controlled clock when one is set): a release in the same or the
// next second sends nothing, 20 seconds stop and send by themselves. Main
// thread only.
#pragma once

#include <cstdint>

#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"
#include "game/ui/VoiceHud.h"

namespace quorvel {

class ChatRecordingUI;

class VoiceHudChat : public ui::UIComponent, public VoiceHud {
public:
    enum Channel { kNone = 0, kPrivate = 1, kLegion = 2, kTeam = 3 };
    static constexpr float kLeft = 200, kBottom = 80, kExtraHeight = 10;
    static constexpr float kCancelSlide = 50, kEdge = 5;
    static constexpr int64_t kShortest = 2, kLongest = 1000, kDefaultLimit = 20;
    static constexpr int kTextNoPartner = 20, kTextNoMicrophone = 905;

    // Autoreleased; null without its team picture.
    static VoiceHudChat* create();
    ~VoiceHudChat() override;

    void updateChannel() override;
    void showChannelIcon(bool pressed);
    void setShown(bool shown);
    void setRecording(bool on);
    void stopVoiceRecording();

    void update(float dt) override;
    void onTouchBegan(const qv::TouchEvent* event) override;
    void onTouchMoved(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;

    int getChannel() const { return channel; }
    bool isShown() const;
    ChatRecordingUI* getRecordingWindow() const { return recordingWindow; }
    int64_t getStartTime() const { return startTime; }
    bool isRecording() const { return recordingNow; }
    float getBaseHeight() const { return baseHeight; }
    // Whole seconds of the button's clock.
    static int64_t nowSeconds();

    VoiceHudChat(const VoiceHudChat&) = delete;
    VoiceHudChat& operator=(const VoiceHudChat&) = delete;

private:
    struct Icon {
        sg2d::SGNode* node = nullptr;
        sg2d::SGSprite* normal = nullptr;
        sg2d::SGSprite* pressed = nullptr;
    };

    VoiceHudChat() : ui::UIComponent(0, 0) {}
    bool build();
    Icon makeIcon(const char* normal, const char* pressed);
    Icon* iconOf(int c);

    Icon team, legion, privateChat;
    sg2d::SGNode* iconLayer = nullptr;
    int channel = kNone;
    ChatRecordingUI* recordingWindow = nullptr;
    float startY = 0;
    int64_t startTime = 0;
    float baseHeight = 0;
    // A touch-down opened the microphone and no stop has come yet.
    bool recordingNow = false;
};

}  // namespace quorvel
