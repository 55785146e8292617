/*
 * Shows a templated message with the time left in it and takes its labels away when the time runs
 * out. setMessage builds the labels and starts a half-second timer on update; update subtracts the
 * elapsed time, rewrites the text and, at zero, removes the labels and stops the timer.
 * messageLabel doubles as the running flag: while it is set, setMessage only swaps template and
 * time, and once update nulls it the next call builds afresh.
 */
#include "game/ui/GameMessCountdown.h"

#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/GameUtils.h"
#include "game/ui/GameFont.h"
#include "game/ui/SetUpMaker.h"

namespace quorvel {

namespace {
constexpr float kFontSize = 18;
constexpr uint32_t kColour = 0xFF1A1A;

sg2d::SGLabelTTF* makeLabel(const std::string& text) {
    sg2d::SGLabelTTF* l = sg2d::SGLabelTTF::createWithStringFontStyle(text.c_str(), ui::kGameFont, kFontSize, 8, kColour, 0);
    if (l) l->setAnchorPoint(sg2d::SGPoint(0.5f, 0));
    return l;
}
}  // namespace

GameMessCountdown::GameMessCountdown() = default;

GameMessCountdown::~GameMessCountdown() = default;

GameMessCountdown* GameMessCountdown::create() {
    GameMessCountdown* c = ui::inited(new GameMessCountdown());
    if (!c) sg2d::SGLog("GameMessCountdown: init failed");
    return c;
}

void GameMessCountdown::setMessage(const std::string& tmpl, float seconds, const std::string& title) {
    messageTemplate = tmpl;
    timeLeft = seconds;
    // A title already on screen keeps its text, whatever title a later call brings.
    if (!titleLabel && !title.empty()) {
        titleLabel = makeLabel(title);
        if (titleLabel) addChild(titleLabel);
    }
    if (messageLabel) return;
    messageLabel = makeLabel("");
    if (!messageLabel) {
        sg2d::SGLog("GameMessCountdown: no message label");
        return;
    }
    if (titleLabel) {
        messageLabel->setPosition(sg2d::SGPoint(messageLabel->getPositionX(),
                                                messageLabel->getPositionY() + titleLabel->getContentSize().height));
    }
    addChild(messageLabel);
    // Fills the still empty label at once instead of after the first half second.
    update(0);
    schedule(schedule_selector(GameMessCountdown::update), 0.5f);
}

void GameMessCountdown::update(float dt) {
    timeLeft -= dt;
    // The fraction is cut, not rounded: after a 0.5 second tick, 90 becomes 89.5 and is formatted
    // as 89.
    if (timeLeft > 0) {
        // The template is the caller's own text; the duration goes in as an
        // argument, never as a format.
        const std::string text =
            qv::formatPlaceholders(messageTemplate, formatDuration(static_cast<int32_t>(timeLeft), 0));
        if (messageLabel) messageLabel->setString(text.c_str());
        return;
    }
    if (titleLabel) titleLabel->removeFromParentAndCleanup(true);
    if (messageLabel) messageLabel->removeFromParentAndCleanup(false);
    titleLabel = nullptr;
    messageLabel = nullptr;
    unschedule(schedule_selector(GameMessCountdown::update));
}

}  // namespace quorvel
