/*
 * Runs a map unit's tick: it times the series of damage numbers, shows one queued hit, counts down
 * the states and steps the fade. A skill enters through setSkillDisplay, which sets the cast and
 * hold times; castTick, called separately from update, then faces the target, fires and ends the
 * hold. Queued actions and damage records are owned here, and those still waiting are deleted on
 * destruction. States are children of a tagged container node, and the buff listener is told when
 * one is added or removed.
 */
#include "game/world/UnitSprite.h"

#include <cmath>
#include <cstdlib>

#include "engine/base/SGArray.h"
#include "game/net/UnitId.h"
#include "game/world/ActPack.h"
#include "game/world/AddSpriteListener.h"
#include "game/world/BlinkSkill.h"
#include "game/world/BufferListner.h"
#include "game/world/DamagedData.h"
#include "game/world/SkillElement.h"
#include "game/world/State.h"

namespace quorvel {

namespace {
constexpr float kCell = 32.0f;
constexpr int kEffectZ = 100;

// Truncates, so 95 is cell 2 and 96 is cell 3; values between -32 and 0 also give cell 0.
int cellOf(float v) { return int(v / kCell); }
}  // namespace

UnitSprite::UnitSprite() = default;

UnitSprite::~UnitSprite() {
    clearActions();
    clearDamages();
}

void UnitSprite::onExit() { Unit::onExit(); }

void UnitSprite::update(float dt) {
    // Runs before damageStep, so a hit in the tick that ends a series already starts a new one. A
    // series lasts about 1.9 seconds from its first hit, as the timer starts at 0.1 (0 means
    // stopped) and later hits do not extend it.
    if (stackTimer > 0.0f) {
        stackTimer += dt;
        if (stackTimer >= 2.0f) {
            stackTimer = 0.0f;
            stackIndex = 0;
        }
    }
    damageStep();
    stateCountdown(dt);
    stepFade();
}

void UnitSprite::damageStep() {
    if (!damages.empty()) {
        DamagedData* record = damages.front();
        // Taken off the queue first, so clearing the queue during the calls below cannot delete
        // this record as well.
        damages.pop_front();
        // The first hit of a series picks the sign at random and later ones count away from zero:
        // 1, 2, 3 or -1, -2, -3.
        if (stackIndex == 0) {
            stackTimer = 0.1f;
            stackIndex = (std::rand() % 2 == 0) ? 1 : -1;
        } else if (stackIndex > 0) {
            ++stackIndex;
        } else {
            --stackIndex;
        }
        record->stackIndex = stackIndex;
        const sg2d::SGRect& b = getBounds();
        record->halfSize = sg2d::SGSize(b.size.width / 2.0f, b.size.height / 2.0f);
        if (addSpriteListener) {
            const sg2d::SGPoint& at = getPosition();
            addSpriteListener->showDamage(record, sg2d::SGPoint(at.x, at.y - b.size.height));
        }
        // Hits inside the cooldown are still shown but cause no reaction. The count also drops in
        // the tick that sets it, so reactions are at least kHitCooldownTicks ticks apart.
        if (hitCooldown <= 0) {
            hitCooldown = kHitCooldownTicks;
            onHit(record->reaction());
        }
        // The record ends here, so the listener can use the pointer only during showDamage.
        delete record;
    }
    if (hitCooldown >= 1) --hitCooldown;
}

void UnitSprite::stateCountdown(float dt) {
    sg2d::SGNode* box = getChildByTag(kStatesTag);
    if (!box || !box->getChildren()) return;
    // Goes backwards because an expired state leaves the list during the loop; the list and its
    // count are read again on each pass, since the removal also calls the listener.
    for (int i = int(box->getChildrenCount()) - 1; i >= 0; --i) {
        sg2d::SGArray* children = box->getChildren();
        if (!children || unsigned(i) >= children->count()) continue;
        auto* s = dynamic_cast<State*>(children->objectAtIndex(unsigned(i)));
        if (!s) continue;
        s->secondsLeft -= dt;
        // Permanent states lose time too, but it never removes them.
        if (!s->permanent && s->secondsLeft <= 0.0f) {
            // A copy: the state's own id goes when it leaves the container.
            const UnitId id = s->getUnitId() ? *s->getUnitId() : UnitId();
            updateState(&id, 0);
        }
    }
}

void UnitSprite::setSkillDisplay(const SkillDisplay& d, int value, Unit* t) {
    skill.copyFrom(d);
    skillValue = value;
    fireKind = d.fireKind;
    skillFlag = d.skillFlag;

    const uint16_t first[2] = {d.castSound, d.castEffect};
    SkillElement* effect = makeCastEffect(first);
    // The second pair is tried only when the first is all zero. When both are, a cast effect
    // already on the unit stays.
    if (!effect) {
        const uint16_t second[2] = {d.castSound2, d.castEffect2};
        effect = makeCastEffect(second);
    }
    if (effect) {
        removeChildByTag(kCastEffectTag, true);
        addChild(effect, kEffectZ, kCastEffectTag);
    }

    if (d.castTime != 0) {
        // castTime counts in tenths: 15 gives 1.5 + 0.3 = 1.8 seconds. With 0 both times are zero
        // and castTick does not fire the skill.
        castLeft = castTotal = float(d.castTime) / 10.0f + 0.3f;
        fired = 0;
    } else {
        castLeft = castTotal = 0.0f;
    }
    setHold(d.holdTime > 0.0f ? d.holdTime / 10.0f + 0.3f : 0.0f);
    setTarget(t);
}

void UnitSprite::castTick(float dt) {
    // Faces the target on every tick of the cast, so the skill leaves in its current direction.
    // Zeroing both times after firing makes this branch fire once per cast.
    if (castLeft > 0.0f || castTotal > 0.0f) {
        castLeft -= dt;
        faceTarget();
        if (castLeft <= 0.0f) {
            fireSkill(fireKind);
            fired = 1;
            castLeft = castTotal = 0.0f;
        }
    }
    if (holdLeft > 0.0f) {
        holdLeft -= dt;
        if (holdLeft <= 0.0f) {
            holdTotal = 0.0f;
            cancelSkill();
        }
    }
}

void UnitSprite::faceTarget() {
    if (!target) return;
    const int dx = int(target->getPositionX()) - int(getPositionX());
    const int dy = int(target->getPositionY()) - int(getPositionY());
    // A target 40 to the right and 10 below gives 3, right. On a tie the unit keeps its direction,
    // unlike directionBetween, which settles ties vertically.
    if (std::abs(dx) > std::abs(dy)) {
        setDirection(dx > 0 ? 3 : 1);
    } else if (std::abs(dy) > std::abs(dx)) {
        setDirection(dy > 0 ? 2 : 0);
    }
}

void UnitSprite::clearCast() {
    // Read before setHold zeroes it: only a hold with at least one second left returns the unit to
    // idle.
    const float held = holdLeft;
    castText.clear();
    setHold(0.0f);
    if (held >= 1.0f) playIdle();
}

void UnitSprite::setHold(float v) {
    holdLeft = v;
    holdTotal = v;
}

void UnitSprite::reorderEffects() {
    if (sg2d::SGNode* e = getChildByTag(kCastEffectTag)) reorderChild(e, kEffectZ);
}

void UnitSprite::cancelSkill() {}

SkillElement* UnitSprite::makeCastEffect(const uint16_t pair[2]) {
    // One non-zero id, sound or effect, is enough. The result loops and has no parent yet, so the
    // caller must add it to a node.
    if (pair[0] == 0 && pair[1] == 0) return nullptr;
    SkillElement* e = SkillElement::create(direction, this, addSpriteListener, 0);
    e->playEffect(pair[0], pair[1]);
    e->setLoop(1);
    return e;
}

void UnitSprite::die() {}

void UnitSprite::revive() {}

int UnitSprite::isOnTileLine(const sg2d::SGPoint& cell, int dir) {
    // Vertical directions compare rows, horizontal ones columns: at (200, 170) the unit is in
    // column 6, row 5, so cell (3, 5) gives 1 for direction 0 and 0 for direction 1.
    if (dir == 0 || dir == 2) return int(cell.y) == cellOf(getPositionY()) ? 1 : 0;
    if (dir == 1 || dir == 3) return int(cell.x) == cellOf(getPositionX()) ? 1 : 0;
    return 0;
}

int UnitSprite::isBeforeCell(const sg2d::SGPoint& cell, int dir) {
    const int row = cellOf(getPositionY());
    const int column = cellOf(getPositionX());
    switch (dir) {
    case 0: return int(cell.y) > row ? 0 : (int(cell.x) == column ? 1 : 0);
    case 1: return int(cell.x) <= column ? 1 : 0;
    case 2: return int(cell.y) >= row ? 1 : 0;
    // The unit's own column still counts: going right to column 6, the answer is 1 up to column 6
    // and 0 from column 7.
    case 3: return int(cell.x) >= column ? 1 : 0;
    default: return 0;
    }
}

void UnitSprite::moveThroughListener(const sg2d::SGPoint& p) {
    if (addSpriteListener) addSpriteListener->placeUnit(this, p);
}

// Aligns the unit on the axis across dir, moving it to the nearest edge of the cell. For column 3,
// x 140 becomes 127 and x 80 becomes 96; a unit already in that column or row stays. Row changes
// go through the listener, so without one they do not happen.
void UnitSprite::snapAcross(const sg2d::SGPoint& cell, int dir) {
    if (dir == 0 || dir == 2) {
        const int column = cellOf(getPositionX());
        if (column > int(cell.x)) {
            setPositionX(float(int(cell.x)) * kCell + 31.0f);
        } else if (column < int(cell.x)) {
            setPositionX(float(int(cell.x)) * kCell);
        }
    } else if (dir == 1 || dir == 3) {
        if (!addSpriteListener) return;
        const int row = cellOf(getPositionY());
        if (row > int(cell.y)) {
            moveThroughListener(sg2d::SGPoint(getPositionX(), float(int(cell.y)) * kCell + 31.0f));
        } else if (row < int(cell.y)) {
            moveThroughListener(sg2d::SGPoint(getPositionX(), float(int(cell.y)) * kCell));
        }
    }
}

void UnitSprite::snapInto(const sg2d::SGPoint& cell) {
    // Direction 1 corrects the row and direction 0 the column.
    snapAcross(cell, 1);
    snapAcross(cell, 0);
}

int UnitSprite::stepToCell(const sg2d::SGPoint& cell) {
    const int column = cellOf(getPositionX());
    const int row = cellOf(getPositionY());
    const int cx = int(cell.x);
    const int cy = int(cell.y);
    // Lands inside the cell, on the side the unit comes from: for column 3, x 200 becomes 116 and
    // x 50 becomes 106. An axis that already matches only loses its fraction.
    const float x = column > cx ? float(cx) * kCell + 20.0f : column < cx ? float(cx) * kCell + 10.0f
                                                                          : float(int(getPositionX()));
    const float y = row > cy ? float(cy) * kCell + 20.0f : row < cy ? float(cy) * kCell + 10.0f
                                                                   : float(int(getPositionY()));
    if (column == cx && row == cy) return 0;
    moveThroughListener(sg2d::SGPoint(x, y));
    return 1;
}

void UnitSprite::onHit(int) {}

// The queue owns the record from here on; damageStep or clearDamages deletes it.
void UnitSprite::addDamage(DamagedData* record) {
    if (record) damages.push_back(record);
}

void UnitSprite::addAction(ActPack* pack) {
    if (pack) actions.push_back(pack);
}

ActPack* UnitSprite::queueHead() {
    if (actions.empty()) {
        playIdle();
        return nullptr;
    }
    ActPack* p = actions.front();
    // Checked before dead, so a reset is carried out for a dead unit too. It is used up here, and
    // the caller gets null, with nothing to run.
    if (p->kind == ActPack::kReset) {
        standAfterReset();
        cancelSkill();
        clearCast();
        actions.pop_front();
        delete p;
        return nullptr;
    }
    if (dead) {
        haltOnDeath();
        clearActions();
        return nullptr;
    }
    // The pack stays at the front and still belongs to the queue.
    return p;
}

void UnitSprite::clearActions() {
    std::deque<ActPack*> taken;
    // The member queue is emptied before the first delete, so code reached from a pack's
    // destructor finds no half-deleted entries.
    taken.swap(actions);
    for (ActPack* p : taken) delete p;
}

void UnitSprite::clearDamages() {
    std::deque<DamagedData*> taken;
    taken.swap(damages);
    for (DamagedData* d : taken) delete d;
}

sg2d::SGNode* UnitSprite::getStatesNode() {
    sg2d::SGNode* box = getChildByTag(kStatesTag);
    // Made on first use; findState comes through here too, so even a lookup can create the
    // container.
    if (!box) {
        box = sg2d::SGNode::create();
        addChild(box, kEffectZ, kStatesTag);
    }
    return box;
}

State* UnitSprite::findState(const UnitId* id) {
    sg2d::SGNode* box = getStatesNode();
    sg2d::SGArray* children = box->getChildren();
    if (!children || !id) return nullptr;
    for (unsigned i = 0; i < children->count(); ++i) {
        auto* s = dynamic_cast<State*>(children->objectAtIndex(i));
        if (s && s->getUnitId() && s->getUnitId()->equals(id)) return s;
    }
    return nullptr;
}

void UnitSprite::addState(State* s) {
    if (!s) return;
    // A state with a known id only refreshes the shown one's stack, value16 and time. The listener
    // is not told, and the passed object is not added.
    if (State* shown = findState(s->getUnitId())) {
        if (shown == s) return;
        shown->stack = s->stack;
        shown->value16 = s->value16;
        shown->secondsLeft = s->secondsLeft;
        return;
    }
    SkillElement* e = SkillElement::create(0, this, addSpriteListener, 0);
    e->playEffect(s->effectSound, s->effectId);
    e->setLoop(1);
    s->addChild(e);
    s->effect = e;
    getStatesNode()->addChild(s);
    // Told last, when the state is in the container with its effect attached.
    if (buffListener) buffListener->stateAdded(s);
}

void UnitSprite::updateState(const UnitId* id, int stack) {
    sg2d::SGNode* box = getChildByTag(kStatesTag);
    if (!box) return;
    State* s = findState(id);
    if (!s) return;
    // A non-zero stack only changes the count; 0 removes the state.
    if (stack != 0) {
        s->stack = stack;
        return;
    }
    // Must come before removeChild: leaving the scene deletes the state's own id, and id may point
    // to it.
    if (buffListener) buffListener->stateRemoved(id);
    box->removeChild(s, true);
}

void UnitSprite::setBufferListener(BufferListner* l) {
    buffListener = l;
    if (!l) return;
    // A new listener is first given the states already present; null just detaches the old one.
    if (sg2d::SGNode* box = getChildByTag(kStatesTag)) l->showAll(box->getChildren());
}

void UnitSprite::showLevelUp() {
    BlinkSkill* b = BlinkSkill::create(uint8_t(direction));
    b->playResource("uieffect/shengji/shengji.xml", "renwu");
    addChild(b, kEffectZ);
}

void UnitSprite::showJobChange() {
    BlinkSkill* b = BlinkSkill::create(uint8_t(direction));
    b->playResource("uieffect/zhuanzhi/zhuanzhichenggong.xml", "renwu");
    addChild(b, kEffectZ);
}

void UnitSprite::playEffectOnce(int effectId, int dir, int soundId) {
    if (effectId == 0 && soundId == 0) return;
    SkillElement* e = SkillElement::create(dir, this, addSpriteListener, 0);
    // playEffect takes the sound first, the reverse of this method's own parameter order.
    e->playEffect(soundId, effectId);
    addChild(e, kEffectZ);
}

}  // namespace quorvel
