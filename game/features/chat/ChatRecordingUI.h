// The recording indicator: shown over the HUD while the microphone is open,
// with a microphone picture, a cancel picture in its place while a release
// would drop the recording, the seconds left and a level meter of up to
// five bars. Its opener (the HUD's hold-to-talk button or the chat window)
// feeds it every frame and closes it when the recording stops:
//
//   auto* indicator = quorvel::ChatRecordingUI::create();
//   stack->addMenu(indicator, 0);
//   indicator->setCountdownText("17"); indicator->setLevel(level);
//   indicator->close();
//
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "game/ui/MenuController.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class ChatRecordingUI : public MenuController {
public:
    static constexpr const char* kLayout = "liaotian/ui_liaotian_yysr.gui.xml";
    static constexpr const char* kRecordPicture = "2";
    static constexpr const char* kCancelPicture = "11";
    static constexpr const char* kCountdown = "djs";
    static constexpr const char* kBars[] = {"4", "5", "6", "7", "8"};

    // Autoreleased; null without its layout.
    static ChatRecordingUI* create();
    ~ChatRecordingUI() override;

    void setCancelHint(bool on);
    bool isCancelHintShown() const;
    void setCountdownText(const std::string& text);
    // 0-100; ignored outside that range and while the cancel hint shows.
    void setLevel(int level);
    void close() override;

    // The bars a level lights of n: rounded to the nearest bar.
    static int litBars(int level, int bars);
    // How many bars are lit, and how many the layout has.
    int getLitBars() const;
    size_t getBarCount() const { return levelBars.size(); }
    std::string getCountdownText() const;
    ui::UESurfaceNode* getSurface() const { return surface; }

private:
    ChatRecordingUI() = default;
    bool init() override;

    ui::UESurfaceNode* surface = nullptr;
    qv_uiedit::UEComponent* recordPicture = nullptr;
    qv_uiedit::UEComponent* cancelPicture = nullptr;
    std::vector<qv_uiedit::UEComponent*> levelBars;
};

}  // namespace quorvel
