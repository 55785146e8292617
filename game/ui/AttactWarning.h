// The under-attack warning: a red frame around the visible screen that
// blinks for 2 seconds after the last trigger, and a red top notice at most
// once every 8 seconds (never while the same notice is still showing).
// One instance at a time; it removes itself when the frame is done, and
// the next warning makes a new one.
//
//   AttactWarning* w = AttactWarning::getInstance(true);
//   if (!w->getParent()) scene->addChild(w, 3);
//   w->trigger();
//
// Main thread only.
#pragma once

#include "engine/quorvelsoft/base/QVNode.h"
#include "game/ui/NewestLiving.h"

namespace quorvel {

class AttactWarning : public qv::QVNode, public ui::NewestLiving<AttactWarning> {
public:
    static constexpr int kTextId = 75;

    AttactWarning();
    ~AttactWarning() override;

    // With create, a scheduled, autoreleased instance is made when there is
    // none; the caller adds it.
    static AttactWarning* getInstance(bool create);

    void trigger();
    void update(float dt) override;
    void draw() override;
    void onExit() override;

    float getShowTime() const { return showTime; }
    float getTextCooldown() const { return textCooldown; }
    // True while the frame is in the drawn half of its blink.
    bool isFrameDrawn() const { return showTime > 0 && blinkTimer < 0.3f; }

private:
    float showTime = 0;
    float blinkTimer = 0;
    float textCooldown = 0;
    bool leaving = false;
};

}  // namespace quorvel
