// A line of text with a running duration put into a template ("{0%s}"),
// under an optional title, refreshed every half second until the time is
// up; then both labels go and the component waits for the next message.
//
//   GameMessCountdown* c = GameMessCountdown::create();
//   c->setMessage("Gate opens in {0%s}", 90, "Siege");
//
// Main thread only.
#pragma once

#include <string>

#include "game/ui/UIComponent.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class GameMessCountdown : public ui::UIComponent {
public:
    GameMessCountdown();
    ~GameMessCountdown() override;
    static GameMessCountdown* create();

    // A message already running keeps its labels and takes the new template
    // and time.
    void setMessage(const std::string& messageTemplate, float seconds, const std::string& title);
    void update(float dt) override;

    sg2d::SGLabelTTF* getMessageLabel() const { return messageLabel; }
    sg2d::SGLabelTTF* getTitleLabel() const { return titleLabel; }
    float getTimeLeft() const { return timeLeft; }

private:
    sg2d::SGLabelTTF* messageLabel = nullptr;
    sg2d::SGLabelTTF* titleLabel = nullptr;
    std::string messageTemplate;
    float timeLeft = 0;
};

}  // namespace quorvel
