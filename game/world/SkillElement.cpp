/*
 * Plays one effect as a front picture in this node and a back picture in a container hung on the
 * owner, or on this node without one. playEffect() loads both halves from one resource,
 * applyDirection() picks their animations through the table, and update() steps one frame a tick
 * until end() removes the element. The back half can go first: dropBack() clears container and
 * picture together, so a test of the container guards the picture.
 */
#include "game/world/SkillElement.h"

#include "engine/quorvelsoft/cellsprite/CCellSprite.h"
#include "engine/quorvelsoft/cellsprite/CSpriteMeta.h"
#include "engine/quorvelsoft/text/Format.h"
#include "game/core/SoundController.h"
#include "game/world/AddSpriteListener.h"
#include "game/world/SpriteExt1.h"

namespace quorvel {

namespace {
constexpr int kBackZ = -2;

int animationCount(SpriteExt1* p) {
    if (!p || !p->getCellSprite() || !p->getCellSprite()->getSpriteMeta()) return 0;
    return p->getCellSprite()->getSpriteMeta()->getAnimateCount();
}

// Shows the animation from frame 0 unless it already does.
void show(SpriteExt1* p, int signedAnimation) {
    // The sign of an animation number means mirroring, but zero has no sign. Without the scale
    // test, animation 0 would stay mirrored after a negative one.
    if (p->getSignedAnimation() != signedAnimation || (signedAnimation == 0 && p->getScaleX() < 0.0f)) {
        p->setAnimation(signedAnimation, 1);
    }
    p->setVisible(true);
}
}  // namespace

// The double modulo keeps the table index within 0 to 3 for negative input too: -1 becomes 3.
SkillElement::SkillElement(int dir, sg2d::SGNode* o, AddSpriteListener* listener, int f)
    : flag(f), direction(((dir % 4) + 4) % 4), owner(o) {
    addSpriteListener = listener;
}

SkillElement::~SkillElement() {
    if (backContainer) backContainer->release();
}

SkillElement* SkillElement::create(int direction, sg2d::SGNode* owner, AddSpriteListener* listener, int flag) {
    auto* e = new SkillElement(direction, owner, listener, flag);
    e->init();
    e->autorelease();
    return e;
}

bool SkillElement::init() {
    backContainer = Unit::create();
    backContainer->retain();
    backPicture = SpriteExt1::create(nullptr);
    frontPicture = SpriteExt1::create(nullptr);
    // Blend factors are copied into the sprite when a resource is applied, so they must be set
    // before playEffect() loads one.
    backPicture->blendSrc = frontPicture->blendSrc = 770;
    backPicture->blendDst = frontPicture->blendDst = 771;
    backContainer->addChild(backPicture);
    addChild(frontPicture);
    setPicture(frontPicture);
    (owner ? owner : this)->addChild(backContainer, kBackZ);
    return true;
}

void SkillElement::playEffect(int soundId, int effectId) {
    if (effectId == 0) return;
    const qv::Format<char, 16> id("%06d", effectId);
    // Effect 7 gives the id 000007, which names both the folder in the key and the sprite inside
    // the resource.
    const qv::Format<char, 96> key("z2u/effect/effect_%s/output/effect.bin", id.c_str());
    if (backContainer) backPicture->loadResource(key, id, 0, 0, 90.0f);
    frontPicture->loadResource(key, id, 0, 0, 90.0f);
    // Must follow the loads: the table is fitted to the loaded animation count, and a picture
    // without a sprite ignores setAnimation().
    applyDirection(direction);
    if (soundId != 0) {
        if (SoundController* sound = SoundController::getInstance(1)) sound->playTone(soundId, false);
    }
}

void SkillElement::setFrontPosition(int x, int y) {
    if (frontPicture) frontPicture->setPosition(float(x), float(y));
}

// Turns the two halves and not this node, so the back half on the owner keeps the same angle as
// the front.
void SkillElement::setRotation(float degrees) {
    if (frontPicture) frontPicture->setRotation(degrees);
    if (backContainer) backContainer->setRotation(degrees);
}

void SkillElement::dropBack() {
    if (!backContainer) return;
    Unit* c = backContainer;
    backContainer = nullptr;
    backPicture = nullptr;
    c->removeFromParentAndCleanup(true);
    // Gives back the reference taken in init(); the destructor then finds null and does not
    // release again.
    c->release();
}

void SkillElement::fitTable() {
    if (!frontPicture || !frontPicture->getCellSprite()) return;
    const int n = animationCount(frontPicture);
    // Six animations are three for each half: 0 to 2 behind and 3 to 5 in front, with the fourth
    // direction a mirrored one (-1 and -4).
    if (n == 6) return;
    dropBack();
    // With fewer than two animations the front uses 0, with two or three it uses 1, and with any
    // other count but six it uses 3.
    const int16_t one = n < 2 ? 0 : n <= 3 ? 1 : 3;
    for (int16_t& a : animationTable[1]) a = one;
}

void SkillElement::applyDirection(int d) {
    fitTable();
    direction = ((d % 4) + 4) % 4;
    if (!frontPicture || !frontPicture->getCellSprite()) return;
    if (backContainer && backPicture->getCellSprite()) show(backPicture, animationTable[0][direction]);
    show(frontPicture, animationTable[1][direction]);
}

void SkillElement::end() {
    if (ending) return;
    ending = true;
    // An element without an owner is taken out through the listener; otherwise it leaves its
    // parent.
    if (!owner && addSpriteListener) {
        addSpriteListener->removeUnit(this);
    } else {
        // Deferred: this runs inside our own tick and the parent may hold
        // the last reference.
        removeFromParentLater(true);
    }
}

void SkillElement::update(float) {
    if (!frontPicture || ending) return;
    // Repeated each tick, yet it does not restart a running animation, because show() sets frame 0
    // only when the animation differs.
    applyDirection(direction);
    if (!frontPicture->getCellSprite()) return;

    if (!frontPicture->isLastFrame()) {
        frontPicture->nextFrame();
    } else if (loop) {
        frontPicture->setFrame(0);
    } else if (!backContainer) {
        // While a back half is still playing, the front waits on its last frame. Once dropBack()
        // has run, the next tick ends the element here.
        end();
        return;
    }

    if (backContainer && backPicture->getCellSprite()) {
        if (!backPicture->isLastFrame()) {
            backPicture->nextFrame();
        } else if (loop) {
            backPicture->setFrame(0);
        } else {
            dropBack();
        }
    }

    const bool backShown = backContainer && backPicture->isVisible() && backContainer->isVisible();
    if (!frontPicture->isVisible() && !backShown) end();
}

void SkillElement::onExit() {
    // With the front pointer null, update() returns at once from here on. The container's retained
    // reference stays until the destructor.
    frontPicture = nullptr;
    backPicture = nullptr;
    if (backContainer) {
        // The owner may be gone already; the container's own parent link
        // tells whether it still holds it.
        if (owner && backContainer->getParent() == owner) backContainer->removeFromParentAndCleanup(true);
    }
    Unit::onExit();
    unscheduleUpdate();
}

}  // namespace quorvel
