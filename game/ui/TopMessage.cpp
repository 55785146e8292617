#include "game/ui/TopMessage.h"

#include <algorithm>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/ui/TextLayer.h"
#include "game/core/MyResourceManager.h"
#include "game/ui/SimpleAnimat.h"
#include "game/ui/TextShow.h"
#include "game/ui/UIComponent.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/ui/WaitingListener.h"

namespace quorvel {

int TopMessage::waitingMessageType = -1;

namespace {
TopMessage* s_instance = nullptr;
const float kBlack[4] = {0, 0, 0, 1};
const float kShade[4] = {0, 0, 0, 200.0f / 255.0f};
const char* kFont = "fonts/123.ttf";
const char* kSpinnerFile = "res://load/output/effect.xml";
const char* kSpinnerName = "001005";
const int kRed = 0xFF0000;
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
    if (waitSpinner) {
        waitSpinner->play(false);
        waitSpinner->setLoopForever(true);
        waitSpinner->setPosition(sg2d::SGPoint(screenSize.width / 2, screenSize.height / 2));
        waitPanel->addChild(waitSpinner);
    }
    waitPanel->setVisible(false);
    addChild(waitPanel);
}

TopMessage::~TopMessage() {
    if (s_instance == this) s_instance = nullptr;
}

TopMessage* TopMessage::create() {
    if (s_instance) {
        TopMessage* old = s_instance;
        s_instance = nullptr;
        if (old->getParent()) old->removeFromParentAndCleanup(true);
    }
    auto* t = new TopMessage();
    t->autorelease();
    s_instance = t;
    return t;
}

TopMessage* TopMessage::getInstance() { return s_instance; }

void TopMessage::startWaiting(WaitingListener* listener, int seconds, int messageType) {
    waitListener.reset(listener);
    waitingMessageType = messageType;
    waitTimeLeft = seconds > 0 ? static_cast<float>(seconds) : 20.0f;
    waitPanel->setVisible(true);
}

void TopMessage::stopWaiting() {
    waitPanel->setVisible(false);
    waitTimeLeft = 0;
}

bool TopMessage::isWaiting() const { return waitPanel->isVisible(); }

void TopMessage::clearWaitingListener(WaitingListener* listener) {
    if (waitListener.holds(listener)) waitListener.reset(nullptr);
}

void TopMessage::setWaitingPosition(int x, int y) {
    if (!waitSpinner) return;
    const sg2d::SGPoint origin = ui::getVisibleOrigin();
    waitSpinner->setPosition(sg2d::SGPoint(x - origin.x, y - origin.y));
}

void TopMessage::addMessage(const std::string& text, int rgb, int seconds) {
    if (text.empty()) return;
    if (messageLine) {
        if (messageText == text) return;
        messageLine->clear();
    } else {
        const sg2d::SGPoint origin = ui::getVisibleOrigin();
        messageLine = TextShow::create(static_cast<int>(0.7f * screenSize.width), 8, kBlack);
        messageLine->setAnchorPoint(sg2d::SGPoint(0.5f, 0));
        messageLine->setPosition(
            sg2d::SGPoint(origin.x + screenSize.width / 2, origin.y + static_cast<float>(messageTop)));
        addChild(messageLine);
    }
    messageText = text;
    messageTimeLeft = seconds != 0 ? static_cast<float>(seconds) : 3.0f;
    messageLine->setBackgroundColor(kShade);
    const unsigned argb = 0xFF000000u | (static_cast<unsigned>(rgb) & 0xFFFFFFu);
    const std::string colour = qv::formatPlaceholders("{0%08X}", argb);
    const std::string markup =
        qv::formatPlaceholders("<a color=\"{0%s}\" size=\"20\"> {1%s}</a> ", colour, text);
    const int centre = 1;
    messageLine->appendXml(markup.c_str(), &centre);
    messageClosePending = false;
    messageGrowth = 0;
    messageLine->setScaleX(0);
}

void TopMessage::showCenterMessage(const std::string& text) {
    if (text.empty()) return;
    centreTimeLeft = 3.0f;
    if (centreLine) {
        centreLine->removeFromParentAndCleanup(true);
        centreLine = nullptr;
    }
    const sg2d::SGPoint origin = ui::getVisibleOrigin();
    const float maxWidth = 0.7f * screenSize.width;
    centreLine = TextShow::create(static_cast<int>(maxWidth), 0, kBlack);
    centreLine->setAnchorPoint(sg2d::SGPoint(0.5f, 0));
    centreLine->setPosition(sg2d::SGPoint(origin.x + screenSize.width / 2, origin.y + screenSize.height / 2));
    centreLine->setFont(24, kFont);
    centreLine->setBackgroundColor(kShade);
    centreLine->setText(text, 0xFFFF00, 1, nullptr);
    centreLine->fitWidth();
    if (centreLine->getTextLayer()) {
        centreLine->getTextLayer()->setWidth(std::min(centreLine->getContentSize().width, maxWidth));
    }
    addChild(centreLine);
    centreClosePending = false;
    centreGrowth = 0;
    centreLine->setScaleX(0);
}

float TopMessage::getMessageTimeLeft(const std::string& text) const {
    if (!messageLine || text.empty() || text != messageText) return 0;
    return messageTimeLeft;
}

void TopMessage::removeMessage(const std::string& text) {
    if (messageLine && !text.empty() && text != messageText) return;
    if (messageLine) {
        if (messageGrowth < 1) {
            messageClosePending = true;
        } else {
            messageClosePending = false;
            messageLine->removeFromParentAndCleanup(true);
            messageLine = nullptr;
            messageText.clear();
        }
    } else {
        messageClosePending = false;
    }
    messageTimeLeft = 0;
}

void TopMessage::removeCenterMessage() {
    if (centreLine) {
        if (centreGrowth < 1) {
            centreClosePending = true;
        } else {
            centreClosePending = false;
            centreLine->removeFromParentAndCleanup(true);
            centreLine = nullptr;
        }
    } else {
        centreClosePending = false;
    }
    centreTimeLeft = 0;
}

void TopMessage::update(float dt) {
    retain();
    if (waitTimeLeft > 0) {
        waitTimeLeft -= dt;
        if (waitTimeLeft <= 0) {
            waitTimeLeft = 0;
            waitPanel->setVisible(false);
            addMessage(UITextLookup::get(15, 16), kRed, 0);
            if (WaitingListener* l = waitListener.get()) l->onWaitTimeout();
        } else if (waitSpinner) {
            waitSpinner->setRotation(waitSpinner->getRotation() - 13);
        }
    }
    if (messageTimeLeft > 0 || messageClosePending) {
        if (messageGrowth < 1 && messageLine) {
            messageGrowth = std::min(messageGrowth + 0.25f, 1.0f);
            messageLine->setScaleX(messageGrowth);
            if (messageClosePending) removeMessage("");
        }
        messageTimeLeft -= dt;
        if (messageTimeLeft <= 0) {
            messageTimeLeft = 0;
            removeMessage("");
        }
    }
    if (centreTimeLeft > 0 || centreClosePending) {
        if (centreGrowth < 1 && centreLine) {
            centreGrowth = std::min(centreGrowth + 0.25f, 1.0f);
            centreLine->setScaleX(centreGrowth);
            if (centreClosePending) removeCenterMessage();
        }
        centreTimeLeft -= dt;
        if (centreTimeLeft <= 0) {
            centreTimeLeft = 0;
            removeCenterMessage();
        }
    }
    release();
}

}  // namespace quorvel
