// One voice message in the chat window's list: a bubble with the message's
// length and a speaker that moves while it plays. A tap plays it (fetching
// the file first when it is not cached), a tap while it plays stops it, and
// a tap while another message plays only stops that one. The chat list owns
// it; the voice manager holds it weakly and forgets it when it goes.
//
//   if (auto* b = quorvel::VoiceRoomShow::create(m.voiceFile, m.voiceSeconds)) row->addChild(b);
//
// Main thread only.
#pragma once

#include <string>

#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class VoiceRoomShow : public ui::UIComponent {
public:
    static constexpr const char* kAtlas = "atlas_game/output/game1.xml";
    static constexpr const char* kImageSet = "liaotian";
    static constexpr int kImage = 110, kStyle = 10, kCorner = 8;
    static constexpr const char* kEffect = "uieffect/liaotian/effect.xml";
    static constexpr const char* kSprite = "004059";
    static constexpr float kSpeakerX = 20, kLabelRight = 5;
    static constexpr int kLabelSize = 16;

    // Autoreleased; null when the background cannot be made.
    static VoiceRoomShow* create(const std::string& fileName, const std::string& secondsText);
    ~VoiceRoomShow() override;

    void play();
    void startAnimation();
    void stopAnimation();
    void stopPlaying();
    const std::string& getFileName() const { return fileName; }
    const std::string& getSecondsText() const { return secondsText; }
    bool hasAnimation() const { return speaker != nullptr; }
    bool isAnimating() const;

    void onTouchBegan(const qv::TouchEvent* event) override;
    void onTouchMoved(const qv::TouchEvent*) override {}
    void onTouchEnded(const qv::TouchEvent*) override {}

    VoiceRoomShow(const VoiceRoomShow&) = delete;
    VoiceRoomShow& operator=(const VoiceRoomShow&) = delete;

private:
    VoiceRoomShow() = default;
    bool build(const std::string& file, const std::string& seconds);
    void showLastFrame();

    std::string fileName;
    std::string secondsText;
    ui::SimpleAnimat* speaker = nullptr;
};

}  // namespace quorvel
