#include "game/ui/hud/BottomMessage.h"

#include <algorithm>
#include <cmath>

#include "engine/base/SGDirector.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/ui/TextShow.h"
#include "game/ui/UIVisibleScreen.h"

namespace quorvel {

namespace {
BottomMessage* s_instance = nullptr;
const float kBlack[4] = {0, 0, 0, 1};
const float kShade[4] = {0, 0, 0, 200.0f / 255.0f};
constexpr int kTextEffect = 6;
}  // namespace

BottomMessage::BottomMessage() { scheduleUpdate(); }

BottomMessage::~BottomMessage() {
    if (s_instance == this) s_instance = nullptr;
}

BottomMessage* BottomMessage::create() {
    if (BottomMessage* old = s_instance) {
        s_instance = nullptr;
        if (old->getParent() != nullptr) old->removeFromParentAndCleanup(true);
    }
    auto* m = new BottomMessage();
    m->autorelease();
    s_instance = m;
    return m;
}

BottomMessage* BottomMessage::getInstance() { return s_instance; }

void BottomMessage::addMessage(const std::string& text, int rgb, int seconds) {
    if (text.empty()) return;
    show(text, qv::escapeMarkup(text), rgb, seconds);
}

void BottomMessage::addMarkup(const std::string& markup, int rgb, int seconds) {
    if (markup.empty()) return;
    show(markup, markup, rgb, seconds);
}

void BottomMessage::show(const std::string& key, const std::string& markup, int rgb, int seconds) {
    if (line != nullptr) {
        if (key == shownKey) return;
        line->clear();
    } else {
        const sg2d::SGSize visible = ui::getVisibleSize();
        const sg2d::SGPoint origin = ui::getVisibleOrigin();
        const float designHeight = sg2d::SGDirector::sharedDirector()->getWinSize().height;
        line = TextShow::create(static_cast<int>(visible.width * 0.5f), kTextEffect, kBlack);
        line->setTouchEnabled(false);
        line->setAnchorPoint(sg2d::SGPoint(0.5f, 0));
        line->setPosition(sg2d::SGPoint(origin.x + visible.width / 2, std::trunc(designHeight / 2 + kBelowMiddle)));
        addChild(line);
    }
    shownKey = key;
    timeLeft = seconds > 0 ? static_cast<float>(seconds) : kDefaultSeconds;
    line->setBackgroundColor(kShade);
    const unsigned argb = 0xFF000000u | (static_cast<unsigned>(rgb) & 0xFFFFFFu);
    const std::string colour = qv::formatPlaceholders("{0%X}", argb);
    const std::string xml = qv::formatPlaceholders("<a color=\"{0%s}\" size=\"20\"> {1%s}</a> ", colour, markup);
    const int centred = 1;
    line->appendXml(xml.c_str(), &centred);
    closePending = false;
    growth = 0;
    line->setScaleX(0);
}

void BottomMessage::removeMessage(const std::string& text) {
    if (line != nullptr && !text.empty() && text != shownKey) return;
    if (line != nullptr) {
        if (growth < 1) {
            closePending = true;
        } else {
            closePending = false;
            line->removeFromParentAndCleanup(true);
            line = nullptr;
            shownKey.clear();
        }
    } else {
        closePending = false;
    }
    timeLeft = 0;
}

void BottomMessage::update(float dt) {
    if (timeLeft <= 0 && !closePending) return;
    retain();
    if (growth < 1 && line != nullptr) {
        growth = std::min(growth + kGrowthStep, 1.0f);
        line->setScaleX(growth);
        if (closePending) removeMessage("");
    }
    if (timeLeft > 0) {
        timeLeft -= dt;
        if (timeLeft <= 0) {
            timeLeft = 0;
            removeMessage("");
        }
    }
    release();
}

}  // namespace quorvel
