/*
 * Runs the server wait, the top notice and the centre message from one per-frame update.
 * startWaiting shows the panel and sets waitTimeLeft; update counts it down and, at zero, hides
 * the panel, adds a red notice and calls the listener. stopWaiting ends the wait without notice or
 * call. The two messages are GrowingLine members that update steps each frame.
 */
#include "game/ui/TopMessage.h"

#include <algorithm>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/ui/TextLayer.h"
#include "game/core/MyResourceManager.h"
#include "game/ui/GameFont.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/TextColours.h"
#include "game/ui/TextShow.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/ui/WaitingListener.h"

namespace quorvel {

// Shared by all instances; neither stopWaiting nor a time-out resets it.
int TopMessage::waitingMessageType = -1;

namespace {
// Holds no reference: create sets it and the destructor clears it.
TopMessage* s_instance = nullptr;
const float kBlack[4] = {0, 0, 0, 1};
const float kShade[4] = {0, 0, 0, 200.0f / 255.0f};
const char* kSpinnerFile = "res://load/output/effect.xml";
const char* kSpinnerName = "001005";
}  // namespace

TopMessage::TopMessage() {
    scheduleUpdate();
    screenSize = ui::getVisibleSize();
    const sg2d::SGPoint origin = ui::getVisibleOrigin();
    waitPanel = ui::UIComponent::create(static_cast<int>(screenSize.width), static_cast<int>(screenSize.height));
    waitPanel->setTouchEnabled(true);
    waitPanel->setPosition(origin);
    waitPanel->setAnchorPoint(sg2d::SGPoint(0, 0));
    waitSpinner = ui::SimpleAnimat::create(MyResourceManager::getInstance(1), kSpinnerFile, kSpinnerName);
    // The spinner may be null, so each later use tests for it; the wait works without one.
    if (waitSpinner) {
        waitSpinner->play(false);
        waitSpinner->setLoopForever(true);
        waitSpinner->setPosition(sg2d::SGPoint(screenSize.width / 2, screenSize.height / 2));
        waitPanel->addChild(waitSpinner);
    }
    // The panel is built once and then only shown or hidden. Its visibility is the waiting state
    // that isWaiting reports.
    waitPanel->setVisible(false);
    addChild(waitPanel);
}

TopMessage::~TopMessage() {
    // A private instance, or one that create has already replaced, must not clear the pointer to
    // the current one.
    if (s_instance == this) s_instance = nullptr;
}

TopMessage* TopMessage::create() {
    if (s_instance) {
        TopMessage* old = s_instance;
        // Cleared before the removal, which may destroy the old instance, so getInstance cannot
        // return it meanwhile.
        s_instance = nullptr;
        if (old->getParent()) old->removeFromParentAndCleanup(true);
    }
    auto* t = new TopMessage();
    // Add the result to a parent or retain it soon; otherwise the pool releases it and getInstance
    // goes back to null.
    t->autorelease();
    s_instance = t;
    return t;
}

TopMessage* TopMessage::getInstance() { return s_instance; }

void TopMessage::startWaiting(WaitingListener* listener, int seconds, int messageType) {
    // A second call during a wait replaces the listener and restarts the time.
    waitListener.reset(listener);
    waitingMessageType = messageType;
    waitTimeLeft = seconds > 0 ? static_cast<float>(seconds) : 20.0f;
    waitPanel->setVisible(true);
}

void TopMessage::stopWaiting() {
    waitPanel->setVisible(false);
    // Zero makes update skip the countdown, so no time-out follows.
    waitTimeLeft = 0;
}

bool TopMessage::isWaiting() const { return waitPanel->isVisible(); }

void TopMessage::clearWaitingListener(WaitingListener* listener) {
    // A caller can withdraw only itself; a listener set later by someone else stays.
    if (waitListener.holds(listener)) waitListener.reset(nullptr);
}

void TopMessage::setWaitingPosition(int x, int y) {
    if (!waitSpinner) return;
    const sg2d::SGPoint origin = ui::getVisibleOrigin();
    // Screen coordinates become panel coordinates: with the visible origin at y 40, a y of 100
    // becomes 60.
    waitSpinner->setPosition(sg2d::SGPoint(x - origin.x, y - origin.y));
}

void TopMessage::addMessage(const std::string& text, int rgb, int seconds) {
    if (text.empty()) return;
    if (message.line) {
        // The same text returns before start, so repeating it does not lengthen its stay. A
        // different text reuses the existing line.
        if (message.key == text) return;
        message.line->clear();
    } else {
        const sg2d::SGPoint origin = ui::getVisibleOrigin();
        message.line = TextShow::create(static_cast<int>(0.7f * screenSize.width), 8, kBlack);
        message.line->setAnchorPoint(sg2d::SGPoint(0.5f, 0));
        // messageTop is read only when the line is made, so a new value does not move one already
        // showing.
        message.line->setPosition(
            sg2d::SGPoint(origin.x + screenSize.width / 2, origin.y + static_cast<float>(messageTop)));
        addChild(message.line);
    }
    message.key = text;
    message.showColoured(text, rgb);
    message.start(seconds != 0 ? static_cast<float>(seconds) : 3.0f);
}

void TopMessage::showCenterMessage(const std::string& text) {
    if (text.empty()) return;
    if (centre.line) {
        centre.line->removeFromParentAndCleanup(true);
        centre.line = nullptr;
    }
    const sg2d::SGPoint origin = ui::getVisibleOrigin();
    const float maxWidth = 0.7f * screenSize.width;
    TextShow* line = TextShow::create(static_cast<int>(maxWidth), 0, kBlack);
    centre.line = line;
    line->setAnchorPoint(sg2d::SGPoint(0.5f, 0));
    line->setPosition(sg2d::SGPoint(origin.x + screenSize.width / 2, origin.y + screenSize.height / 2));
    // The font must come before setText, which builds its style from it.
    line->setFont(24, ui::kGameFont);
    line->setBackgroundColor(kShade);
    line->setText(text, 0xFFFF00, 1, nullptr);
    // Shrinks the view to the first line so that the shade fits the text, then gives the layer
    // that width, capped at 70% of the screen. On a 1000-wide screen a 300-wide line gives 300,
    // and the cap is 700.
    line->fitWidth();
    if (line->getTextLayer()) {
        line->getTextLayer()->setWidth(std::min(line->getContentSize().width, maxWidth));
    }
    addChild(line);
    centre.start(3.0f);
}

float TopMessage::getMessageTimeLeft(const std::string& text) const {
    if (!message.line || text.empty() || text != message.key) return 0;
    return message.timeLeft;
}

void TopMessage::removeMessage(const std::string& text) {
    // An empty text matches whichever notice is showing; any other text must equal the one that
    // was asked for.
    if (message.line && !text.empty() && text != message.key) return;
    message.close();
}

void TopMessage::removeCenterMessage() { centre.close(); }

void TopMessage::update(float dt) {
    // The listener called below may remove this node from its parent. The extra reference keeps
    // the object alive until both messages have been stepped.
    retain();
    if (waitTimeLeft > 0) {
        waitTimeLeft -= dt;
        if (waitTimeLeft <= 0) {
            // The wait is fully ended before the listener hears of it, so a startWaiting made
            // inside onWaitTimeout is not undone here.
            waitTimeLeft = 0;
            waitPanel->setVisible(false);
            addMessage(UITextLookup::get(15, 16), ui::kRed, 0);
            if (WaitingListener* l = waitListener.get()) l->onWaitTimeout();
        } else if (waitSpinner) {
            // The spinner turns by 13 per update, whatever dt is.
            waitSpinner->setRotation(waitSpinner->getRotation() - 13);
        }
    }
    message.step(dt);
    centre.step(dt);
    release();
}

}  // namespace quorvel
