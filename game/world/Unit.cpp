/*
 * Links units to their targets and keeps both ends in step: setTarget writes the pointer here and
 * an entry in the other unit's list, and clearTarget undoes both. Leaving the map and destruction
 * both run this unlinking, because neither end retains the other. Entering schedules update, which
 * is empty here, so a fade moves only when something calls stepFade. The ring, hit sparks and
 * shadow are added as child nodes.
 */
#include "game/world/Unit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/sprites/SGSprite.h"
#include "game/net/UnitId.h"
#include "game/world/BlinkSkill.h"
#include "game/world/SpriteExt1.h"

namespace quorvel {

namespace {
// A random offset in [0, |extent|), or 0 along an axis without extent.
int randomBelow(float extent) {
    // The cast drops the fraction, so an extent below 1 gives range 0, which must not reach the
    // modulo; 50.7 gives offsets 0 to 49.
    const int range = std::abs(int(extent));
    return range == 0 ? 0 : std::rand() % range;
}
}  // namespace

Unit::Unit() : pictureBounds(0, 0, 0, 0, 0), unitId(new UnitId()) {}

Unit::~Unit() {
    // A unit released without leaving the map still unlinks itself, so no
    // other unit keeps a pointer to it.
    clearTarget();
    releaseTargeters();
    delete unitId;
}

Unit* Unit::create() {
    auto* u = new Unit();
    u->autorelease();
    u->init();
    return u;
}

bool Unit::init() { return true; }

void Unit::update(float) {}

void Unit::reservedHook() {}

void Unit::onEnter() {
    // Each entry puts this default box back, so a custom one has to be set afterwards.
    touchBox = sg2d::SGRect(-25, 0, 50, 100);
    schedule(schedule_selector(Unit::update), kTickInterval);
    qv::QVNode::onEnter();
}

void Unit::onExit() {
    clearTarget();
    spriteTouchListener = nullptr;
    unscheduleAllSelectors();
    releaseTargeters();
    unscheduleUpdate();
    // From here getUnitId answers null until setUnitId supplies another id; the null also keeps
    // the destructor from deleting the same id twice.
    delete unitId;
    unitId = nullptr;
    qv::QVNode::onExit();
}

void Unit::setUnitId(UnitId* id) {
    // Handing back the id already held must not delete it.
    if (id == unitId) return;
    delete unitId;
    unitId = id;
}

UnitId* Unit::getUnitId() { return unitId; }

int Unit::isAttackable() { return hostility == 0 ? 1 : 0; }

void Unit::setTarget(Unit* t) {
    if (t == target) return;
    // The old link goes first: clearTarget needs the old pointer to find the list to leave, and it
    // nulls target.
    clearTarget();
    target = t;
    if (t) t->addTargeter(this);
}

void Unit::addTargeter(Unit* u) {
    if (u) targetedBy.push_back(u);
}

Unit* Unit::getTarget() { return target; }

// Erases every entry equal to u, duplicates included; a unit that is not listed changes nothing.
void Unit::removeTargeter(Unit* u) { targetedBy.erase(std::remove(targetedBy.begin(), targetedBy.end(), u), targetedBy.end()); }

void Unit::releaseTargeters() {
    while (!targetedBy.empty()) {
        // clearTarget calls back into removeTargeter, so the list changes during a pass; the
        // search starts afresh each time instead of keeping an iterator.
        auto it = std::find_if(targetedBy.begin(), targetedBy.end(), [](Unit* u) { return u != nullptr; });
        if (it == targetedBy.end()) {
            targetedBy.clear();
            break;
        }
        Unit* u = *it;
        if (u->target == this) {
            u->clearTarget();
        } else {
            // Listed without targeting us (a targeter that changed its mind
            // without telling): drop the entry so the loop ends.
            removeTargeter(u);
        }
    }
}

void Unit::clearTarget() {
    if (target) target->removeTargeter(this);
    target = nullptr;
}

void Unit::setDisplayScale(int tenths) {
    const float s = float(tenths) / 10.0f;
    if (picture) picture->setScale(s);
    if (shadow) shadow->setScale(s);
}

void Unit::showHeadInfo(int) {}

int Unit::isLoaded() { return 1; }

void Unit::setSelected(int) {}

void Unit::fadeIn() {
    alpha = 0.0f;
    fadeStep = 0.05f;
}

void Unit::fadeOut() {
    alpha = 1.0f;
    fadeStep = -0.05f;
}

void Unit::setTouchBox(int x, int y, int width, int height) {
    touchBox = sg2d::SGRect(float(x), float(y), float(width), float(height));
}

bool Unit::hitTest(const sg2d::SGPoint& p) {
    const sg2d::SGPoint& at = getPosition();
    // The box stands on the unit's position and reaches up, y growing downwards: with the default
    // box a unit at (200, 300) is hit from x 175 to 225 and y 200 to 300.
    const sg2d::SGRect r(at.x + touchBox.origin.x, at.y + touchBox.origin.y - touchBox.size.height,
                         touchBox.size.width, touchBox.size.height);
    return r.containsPoint(p);
}

void Unit::setMarker(uint8_t flag, int offset) {
    markerFlag = flag;
    markerOffset = offset;
}

int Unit::isCombatUnit() { return unitId && unitId->isCombatType() ? 1 : 0; }

int Unit::directionBetween(float x1, float y1, float x2, float y2) {
    const float dx = x1 - x2;
    const float dy = y1 - y2;
    // From (100, 100) to (60, 90), dx is 40 and dy is 10, so the answer is 1, left.
    if (std::fabs(dx) > std::fabs(dy)) return dx > 0 ? 1 : 3;
    return dy > 0 ? 0 : 2;
}

void Unit::showTargetRing(int show, int kind) {
    if (show != 1) {
        if (ring) ring->setVisible(false);
        return;
    }
    if (ring) {
        ring->setVisible(true);
        return;
    }
    // kind counts only when the ring is first made; later calls show or hide that same node.
    const char* name = kind == 1 ? "select_monster" : kind == 0 ? "select_friend" : "select_npc";
    ring = BlinkSkill::create(0);
    ring->setLoop(1);
    ring->playEffect(name, name);
    addChild(ring, -3);
}

void Unit::showHitEffect(int critical) {
    const char* name = critical == 1 ? "physic_cri" : "physic_hit";
    // Height 0 means the bounds were not taken yet; they are read once there is a cell sprite and
    // kept for later hits.
    if (pictureBounds.getHeight() == 0.0f) {
        if (!picture || !picture->getCellSprite()) return;
        pictureBounds = picture->getBoundsRecord();
    }
    BlinkSkill* spark = BlinkSkill::create(0);
    spark->playEffect(name, name);
    const float width = pictureBounds.getWidth();
    const float height = pictureBounds.getHeight();
    spark->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    // Width 60 puts x between -30 and 29; height 80 puts y between -79 and 0, upwards from the
    // feet.
    const float x = float(randomBelow(width)) - width / 2.0f;
    const float y = -float(randomBelow(height));
    spark->setPosition(x, y);
    addChild(spark, 100);
}

void Unit::stepFade() {
    if (fadeStep > 0.0f) {
        // At 0.05 a call a full fade takes about twenty calls. The last step may overshoot
        // slightly; the next call pins the value and stops the fade.
        if (alpha < 1.0f) {
            alpha += fadeStep;
        } else {
            alpha = 1.0f;
            fadeStep = 0.0f;
        }
    } else if (fadeStep < 0.0f) {
        if (alpha > 0.0f) {
            alpha += fadeStep;
        } else {
            alpha = 0.0f;
            fadeStep = 0.0f;
        }
    }
    // The pictures draw with the fade value.
    if (picture) picture->opacity = std::clamp(alpha, 0.0f, 1.0f);
}

void Unit::addShadow() {
    if (sg2d::SGSprite* s = sg2d::SGSprite::create("shadow/shadow-1.png")) {
        s->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        addChild(s, -2);
        shadow = s;
    }
}

}  // namespace quorvel
