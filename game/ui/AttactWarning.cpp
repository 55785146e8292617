/*
 * Drives a blinking red screen frame and a red top notice from three timers. getInstance makes and
 * schedules the node, trigger refills the show time and the cooldown, update runs the timers, and
 * draw looks only at the blink timer. onExit drops the node as the newest instance, so the next
 * getInstance(true) makes another.
 */
#include "game/ui/AttactWarning.h"

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/graphics/Graphics2D.h"
#include "game/ui/Notices.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UITextLookup.h"
#include "game/ui/UIVisibleScreen.h"

namespace quorvel {

AttactWarning::AttactWarning() = default;

AttactWarning::~AttactWarning() = default;

AttactWarning* AttactWarning::getInstance(bool create) {
    if (newest() == nullptr && create) {
        AttactWarning* w = ui::inited(new AttactWarning());
        if (!w) {
            sg2d::SGLog("AttactWarning: init failed");
            return nullptr;
        }
        w->scheduleUpdate();
    }
    return newest();
}

void AttactWarning::onExit() {
    forgetNewest();
    qv::QVNode::onExit();
}

void AttactWarning::trigger() {
    showTime = 2.0f;
    leaving = false;
    // Each trigger renews the frame, but within the cooldown it ends here without a notice.
    if (textCooldown > 0) return;
    textCooldown = 8;
    TopMessage* top = TopMessage::getInstance();
    const std::string text = UITextLookup::get(UITextLookup::kWarning, kTextId);
    const float t = top ? top->getMessageTimeLeft(text) : 0;
    if (t <= 0) {
        notice::red(UITextLookup::kWarning, kTextId);
    } else {
        // The notice is still up, so none is posted and its remaining time is added: 3 seconds
        // left gives 8 + 3 = 11.
        textCooldown += t;
    }
}

void AttactWarning::update(float dt) {
    if (textCooldown > 0) textCooldown -= dt;
    if (showTime <= 0) return;
    showTime -= dt;
    blinkTimer += dt;
    // One blink lasts 0.6 seconds: drawn below 0.3, hidden for the rest.
    if (blinkTimer >= 0.6f) blinkTimer = 0;
    if (showTime <= 0 && !leaving) {
        leaving = true;
        removeFromParentLater(true);
    }
}

void AttactWarning::draw() {
    if (blinkTimer < 0.3f) {
        const sg2d::SGPoint o = ui::getVisibleOrigin();
        const sg2d::SGSize s = ui::getVisibleSize();
        qv::Graphics2D* g = qv::Graphics2D::getInstance();
        g->setColor(1, 0, 0, 1);
        g->fillRect(o.x, o.y, s.width, 2);
        g->fillRect(o.x, o.y, 2, s.height);
        g->fillRect(o.x + s.width - 2, o.y, 2, s.height);
        g->fillRect(o.x, o.y + s.height - 2, s.width, 2);
    }
    qv::QVNode::draw();
}

}  // namespace quorvel
