// One line of coloured text below the middle of the in-game screen for a
// few seconds: it grows in sideways over four frames, stays, and goes. A
// different text replaces the shown one at once; the same text again
// changes nothing. The HUD layer makes it and adds it on top of its
// notices; others reach it through getInstance:
//
//   if (auto* line = quorvel::BottomMessage::getInstance()) line->addMessage(text, 0xFF0000, 5);
//
// addMessage takes plain text (outside text is escaped before it meets the
// line's markup); addMarkup takes markup whose outside parts the caller
// escaped. Main thread only.
#pragma once

#include <string>

#include "engine/quorvelsoft/base/QVNode.h"
#include "game/ui/GrowingLine.h"

namespace quorvel {

class BottomMessage : public qv::QVNode {
public:
    static constexpr float kDefaultSeconds = 3.0f;
    static constexpr int kBelowMiddle = 100;

    ~BottomMessage() override;
    // Replaces the current instance (removed from its parent).
    static BottomMessage* create();
    static BottomMessage* getInstance();

    void update(float dt) override;
    // Seconds of 0 or less show the line for kDefaultSeconds.
    void addMessage(const std::string& text, int rgb, int seconds);
    void addMarkup(const std::string& markup, int rgb, int seconds);
    // An empty text removes whatever line is shown.
    void removeMessage(const std::string& text);

    TextShow* getLine() const { return shown.line; }
    float getTimeLeft() const { return shown.timeLeft; }
    float getGrowth() const { return shown.growth; }

private:
    BottomMessage();
    void show(const std::string& key, const std::string& markup, int rgb, int seconds);

    GrowingLine shown;
};

}  // namespace quorvel
