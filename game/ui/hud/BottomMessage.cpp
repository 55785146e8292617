/*
 * Keeps one current message line and drives its growth and timing through a GrowingLine. Both add
 * calls end in show(), which creates or reuses the text node and restarts the time; update() then
 * steps it each frame.
 */
#include "game/ui/hud/BottomMessage.h"

#include <cmath>

#include "engine/base/SGDirector.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "game/ui/TextShow.h"
#include "game/ui/UIVisibleScreen.h"

namespace quorvel {

namespace {
BottomMessage* s_instance = nullptr;
const float kBlack[4] = {0, 0, 0, 1};
constexpr int kTextEffect = 6;
}  // namespace

BottomMessage::BottomMessage() { scheduleUpdate(); }

BottomMessage::~BottomMessage() {
    // An old instance that something still retains may die after create() has set a new one, so
    // only the current instance clears the pointer.
    if (s_instance == this) s_instance = nullptr;
}

BottomMessage* BottomMessage::create() {
    if (BottomMessage* old = s_instance) {
        s_instance = nullptr;
        if (old->getParent() != nullptr) old->removeFromParentAndCleanup(true);
    }
    auto* m = new BottomMessage();
    // The caller must add the node to a parent, or the autorelease pool frees it.
    m->autorelease();
    s_instance = m;
    return m;
}

BottomMessage* BottomMessage::getInstance() { return s_instance; }

void BottomMessage::addMessage(const std::string& text, int rgb, int seconds) {
    if (text.empty()) return;
    // The unescaped text is the key, so removeMessage() can be given the same string as
    // addMessage().
    show(text, qv::escapeMarkup(text), rgb, seconds);
}

void BottomMessage::addMarkup(const std::string& markup, int rgb, int seconds) {
    if (markup.empty()) return;
    show(markup, markup, rgb, seconds);
}

void BottomMessage::show(const std::string& key, const std::string& markup, int rgb, int seconds) {
    if (shown.line != nullptr) {
        // The key alone decides: a new colour or duration for the same text is ignored, and the
        // time is not restarted.
        if (key == shown.key) return;
        shown.line->clear();
    } else {
        const sg2d::SGSize visible = ui::getVisibleSize();
        const sg2d::SGPoint origin = ui::getVisibleOrigin();
        const float designHeight = sg2d::SGDirector::sharedDirector()->getWinSize().height;
        shown.line = TextShow::create(static_cast<int>(visible.width * 0.5f), kTextEffect, kBlack);
        shown.line->setTouchEnabled(false);
        shown.line->setAnchorPoint(sg2d::SGPoint(0.5f, 0));
        // x follows the visible area but y the design height: 480 gives 240 + 100 = 340.
        shown.line->setPosition(
            sg2d::SGPoint(origin.x + visible.width / 2, std::trunc(designHeight / 2 + kBelowMiddle)));
        addChild(shown.line);
    }
    shown.key = key;
    shown.showColoured(markup, rgb);
    shown.start(seconds > 0 ? static_cast<float>(seconds) : kDefaultSeconds);
}

void BottomMessage::removeMessage(const std::string& text) {
    // A caller can thus take down its own message without removing a different one that has since
    // replaced it.
    if (shown.line != nullptr && !text.empty() && text != shown.key) return;
    shown.close();
}

void BottomMessage::update(float dt) {
    if (shown.timeLeft <= 0 && !shown.closePending) return;
    // Holds a reference so this object, which owns the line being stepped, outlives the step.
    retain();
    shown.step(dt);
    release();
}

}  // namespace quorvel
