/*
 * Plays one effect resource through a child picture that create attaches at once, so the play
 * methods can be called straight away. Each update then either advances one frame or, on the last,
 * rewinds, holds or removes the unit.
 */
#include "game/world/BlinkSkill.h"

#include "engine/quorvelsoft/text/Format.h"
#include "game/world/AddSpriteListener.h"
#include "game/world/SpriteExt1.h"

namespace quorvel {

BlinkSkill::BlinkSkill(uint8_t dir) : direction(dir) {}

BlinkSkill* BlinkSkill::create(uint8_t direction) {
    auto* b = new BlinkSkill(direction);
    b->makePicture();
    b->autorelease();
    return b;
}

// The picture from create is kept here, so running init afterwards adds no second child.
bool BlinkSkill::init() {
    if (!picture) makePicture();
    return true;
}

void BlinkSkill::makePicture() {
    SpriteExt1* p = SpriteExt1::create(nullptr);
    addChild(p);
    setPicture(p);
}

void BlinkSkill::playEffect(const char* name, const char* animationKey) {
    if (!picture) return;
    picture->loadResource(qv::Format<char, 256>("z2u/effect/%s/output/effect.bin", name ? name : ""), animationKey,
                          0, 0, 90.0f);
    picture->setAnimation(0, 1);
}

void BlinkSkill::playResource(const char* path, const char* animationKey) {
    if (!picture) return;
    picture->loadResource(path, animationKey, 0, 1, 100.0f);
    picture->setAnimation(0, 1);
}

void BlinkSkill::update(float) {
    if (removing || !picture || picture->getParent() != this || !picture->getCellSprite()) return;
    if (!picture->isLastFrame()) {
        picture->nextFrame();
        return;
    }
    // Looping is tested first, so it wins when both flags are set; keepLastFrame alone leaves
    // later ticks with nothing to do.
    if (loop) {
        picture->setFrame(0);
    } else if (!keepLastFrame) {
        removeSelf();
    }
}

void BlinkSkill::removeSelf() {
    // Set before the listener is called, so a later update cannot ask for removal twice.
    removing = true;
    if (addSpriteListener) {
        addSpriteListener->removeUnit(this);
    } else {
        // Deferred: this runs inside our own tick, and the parent may hold
        // the last reference.
        removeFromParentLater(true);
    }
}

}  // namespace quorvel
