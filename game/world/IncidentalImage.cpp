/*
 * Builds a second Player from the source's look, sets it to one attack frame and schedules its
 * removal. Identity and direction are copied first, then the layers are built and dressed, and the
 * pose comes last because it reads the profession, weapon kind and direction already stored. The
 * empty update override keeps the Player's own update from running on the image.
 */
#include "game/world/IncidentalImage.h"

#include "engine/base/SGScheduler.h"
#include "game/net/UnitId.h"
#include "game/world/MoveRecord.h"
#include "game/world/SpriteExt1.h"

namespace quorvel {

IncidentalImage* IncidentalImage::create(const Player* source, float life) {
    if (!source) return nullptr;
    auto* image = new IncidentalImage();
    image->lifetime = life;
    image->copyFrom(source);
    image->setDirection(2);
    image->setDirection(source->getDirection());
    // The caller must add the image to a parent, or the pool releases it.
    image->autorelease();
    image->schedule(schedule_selector(IncidentalImage::expire), life);
    return image;
}

void IncidentalImage::copyFrom(const Player* src) {
    auto* s = const_cast<Player*>(src);
    // Compared by unit id, not by pointer, and a missing id on either side counts as not local.
    // Only the local player's horse is copied below.
    const bool ofLocal = Player::getLocalPlayer() && s->getUnitId() &&
                         Player::getLocalPlayer()->getUnitId() &&
                         s->getUnitId()->equals(Player::getLocalPlayer()->getUnitId());
    nation = s->getNation();
    gender = s->getGender();
    profession = s->getProfession();
    frozen = 1;
    setBounds(sg2d::SGRect(-30, -90, 60, 109));
    clearActions();
    movement = new MoveRecord();
    direction = s->getDirection();
    buildLayers();
    setAppearanceAll(s->getAppearance());
    if (ofLocal) {
        horseHidden = s->isHorseHidden();
        setHorse(s->getHorseId(), s->getRideOffset());
        mounted = s->isMounted();
    }
    weaponKind = int16_t(s->getWeaponKind());
    if (s->getSkill().fireKind != 3) chooseAttackAnimation();
    reorderEffects();
    showAttackPose(s);
    syncLayers();
    if (container) container->setVisible(true);
}

void IncidentalImage::showAttackPose(const Player* src) {
    SpriteExt1* m = layers[0];
    // This asks the source, not the copy: the image of another player who is mounted gets no pose,
    // although its own mounted flag was not copied.
    if (!m || !m->getCellSprite() || !src || src->isMounted()) return;
    int poseAction = -1;
    int frame = 0;
    // The tens of the profession choose the pose: 23 gives 2, so weapon kind 5 takes action 9 and
    // the others action 10, both at frame 7.
    switch (profession / 10) {
    case 0: poseAction = 6; frame = 8; break;
    case 1: poseAction = 12; frame = 10; break;
    case 2: poseAction = weaponKind == 5 ? 9 : 10; frame = 7; break;
    case 3: poseAction = 3; frame = 7; break;
    default: return;
    }
    m->syncTo(animationFor(false, poseAction, direction), frame);
}

void IncidentalImage::update(float) {}

void IncidentalImage::expire(float) {
    unschedule(schedule_selector(IncidentalImage::expire));
    // This can drop the last reference to the image, so it must stay the final statement.
    removeFromParentAndCleanup(true);
}

void IncidentalImage::onExit() {
    // An image taken off the map early must not keep its timer.
    unschedule(schedule_selector(IncidentalImage::expire));
    Player::onExit();
}

}  // namespace quorvel
