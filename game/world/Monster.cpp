/*
 * Plays a queue of steps as walking, placing, attacks and skills, and keeps the picture's
 * animation in line with state and facing. On a tick, update rechecks the health stage, runs the
 * base tick and the cast, lets processSteps work through the queue and then moves the picture on
 * by a frame. Steps change the motion through setMoving, and moveStep applies that motion to the
 * position. Once a health stage is set, showStage picks the animation, and changes of state or
 * facing no longer touch it.
 */
#include "game/world/Monster.h"

#include <cstdio>

#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/cellsprite/CCellSprite.h"
#include "engine/quorvelsoft/cellsprite/CSpriteMeta.h"
#include "engine/quorvelsoft/text/IniSimpleToolA.h"
#include "game/core/SoundController.h"
#include "game/net/UnitId.h"
#include "game/world/ActPack.h"
#include "game/world/AddSpriteListener.h"
#include "game/world/HeadLabel.h"
#include "game/world/MoveRecord.h"
#include "game/world/SkillElement.h"
#include "game/world/SpriteExt1.h"
#include "game/world/UnitMaker.h"

namespace quorvel {

namespace {
constexpr float kCell = 32.0f;

// The cast cuts towards zero: 95 gives cell 2 and 96 gives cell 3.
int cellOf(float v) { return int(v / kCell); }

// File ids from the ini become part of a resource path: plain names only.
bool isPlainName(const std::string& s) {
    if (s.empty() || s.size() > 32) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_')) return false;
    return true;
}
}  // namespace

Monster::Monster() = default;

// The monster owns its motion through a raw pointer, which is why init also deletes the old record
// before it makes a new one.
Monster::~Monster() { delete motion; }

Monster* Monster::create() { return worldunits::madeUnit(new Monster()); }

bool Monster::init() {
    setBounds(sg2d::SGRect(-30, -90, 60, 109));
    addShadow();
    delete motion;
    motion = new MoveRecord();
    motion->speed = 80;
    direction = 1;
    setMarker(1, -9);
    sg2d::SGNode* holder = sg2d::SGNode::create();
    SpriteExt1* p = SpriteExt1::create(nullptr);
    holder->addChild(p);
    addChild(holder, 0, kPictureTag);
    setPicture(p);
    animState = 0;
    return true;
}

void Monster::onExit() { UnitSprite::onExit(); }

// Each state owns three animations: 3s facing down, 3s + 1 sideways and 3s + 2 facing up. Left is
// the sideways one negated, to be mirrored. State 2 gives 8 up, -7 left, 6 down and 7 right.
int Monster::animationFor(int s, int d) {
    switch (d) {
    case 0: return 3 * s + 2;
    case 1: return -(3 * s + 1);
    case 3: return 3 * s + 1;
    default: return 3 * s;
    }
}

void Monster::setAnimState(int s) {
    animState = int16_t(s);
    // A health-stage picture keeps playing its own animation.
    if (!picture || !picture->getCellSprite() || healthStage >= 0) return;
    const int anim = animationFor(s, direction);
    // During a walk processSteps comes through here tick after tick; the comparison passes on only
    // a changed animation, so the running one is not set again.
    if (picture->getSignedAnimation() != anim) picture->setAnimation(anim, 1);
}

void Monster::setDirection(int d) {
    if (d == direction) return;
    direction = int16_t(d);
    if (picture && picture->getCellSprite() && healthStage < 0) picture->setAnimation(animationFor(animState, d), 1);
}

void Monster::playIdle() {
    if (dead) return;
    // Only standing (0) and walking (1) fall back to standing here; an attack, cast or fire pose
    // is left to finish.
    if (animState == 0 || animState == 1) setAnimState(0);
}

void Monster::playAttack() { setAnimState(2); }

void Monster::die() {
    clearDamages();
    castLeft = castTotal = 0.0f;
    setHold(0.0f);
    skill = SkillDisplay();
    if (motion) motion->active = 0;
    // From here on playIdle, setMoving and fireSkill return early, so the motion has to be stopped
    // directly above rather than through setMoving.
    dead = 1;
    setAnimState(5);
    removeChildByTag(25, true);
}

// A direction outside 0 to 3 keeps the present facing. The speeds are filled in even for a stop,
// since active alone decides whether moveStep uses them. At speed 80, facing left gives xSpeed -80
// and facing up gives ySpeed -80, as y grows downwards.
void Monster::setMoving(int d, int moving) {
    if (dead) return;
    if (d >= 0 && d <= 3 && d != direction) setDirection(d);
    if (!motion) return;
    motion->active = uint8_t(moving ? 1 : 0);
    if (moving) {
        setAnimState(1);
    } else {
        playIdle();
    }
    const float s = float(motion->speed);
    switch (direction) {
    case 0: motion->xSpeed = 0; motion->ySpeed = -s; break;
    case 1: motion->xSpeed = -s; motion->ySpeed = 0; break;
    case 3: motion->xSpeed = s; motion->ySpeed = 0; break;
    default: motion->xSpeed = 0; motion->ySpeed = s; break;
    }
}

void Monster::moveStep(float dt) {
    if (motion && motion->active)
        setPosition(getPositionX() + motion->xSpeed * dt, getPositionY() + motion->ySpeed * dt);
}

void Monster::playDisplaySound(const SkillDisplay& d) {
    // The order is the priority: the first number that is not 0 is played and the rest are
    // ignored.
    const uint16_t sounds[4] = {d.castSound, d.castSound2, d.fireSound, d.extraA};
    for (uint16_t s : sounds) {
        if (s == 0) continue;
        if (SoundController* c = SoundController::getInstance(0)) c->playTone(s, false);
        return;
    }
}

void Monster::setSkillDisplay(const SkillDisplay& d, int value, Unit* t) {
    setAnimState(3);
    UnitSprite::setSkillDisplay(d, value, t);
    // castLeft is read after the base class call. While a cast runs, kind 0 shows pose 2 and kind
    // 1 keeps pose 3, and the firing is left for later. Without cast time, or with another kind,
    // the skill fires at once.
    if (castLeft > 0.0f && d.fireKind == 0) {
        setAnimState(2);
        playDisplaySound(d);
    } else if (castLeft > 0.0f && d.fireKind == 1) {
        setAnimState(3);
        playDisplaySound(d);
    } else {
        fireSkill(d.fireKind);
    }
}

void Monster::fireSkill(int alt) {
    if (dead) return;
    setAnimState(alt ? 4 : 2);
    removeChildByTag(kCastEffectTag, true);
    if (skill.fireEffect != 0) {
        SkillElement* e = SkillElement::create(direction, this, addSpriteListener, 0);
        // The fire sound goes with the effect only at full quality. Without an effect,
        // playDisplaySound picks a sound from the display instead.
        e->playEffect(fullQuality ? skill.fireSound : 0, skill.fireEffect);
        addChild(e, 100);
    } else {
        playDisplaySound(skill);
    }
    if (skill.projectileId != 0 && addSpriteListener)
        addSpriteListener->launchProjectile(this, target, skillValue, skill.projectileId, skill.projectileParam);
    // Firing in the middle of a cast goes back to the cast pose, so the attack pose set above does
    // not replace it.
    if (castLeft > 0.0f) setAnimState(3);
}

float Monster::pictureTop() const {
    if (!picture) return 0.0f;
    return picture->getBoundsRecord().getHeight() * picture->getScale();
}

void Monster::showHeadInfo(int show) {
    if (show != 1) {
        removeChildByTag(kNameTag, true);
        return;
    }
    if (getChildByTag(kNameTag)) return;
    const sg2d::sgColor3B colour = isAttackable() ? sg2d::sgc3(255, 26, 26) : sg2d::sgc3(0, 255, 0);
    sg2d::SGLabelTTF* l = worldunits::headLabel(name, colour);
    if (!l) return;
    // The map grows downwards: the name stands above the head.
    l->setPosition(0.0f, -(pictureTop() - 20.0f));
    addChild(l, 100, kNameTag);
}

void Monster::setSelected(int on) {
    showTargetRing(on, 1);
    showHeadInfo(on);
}

void Monster::fadeIn() {
    Unit::fadeIn();
    if (picture) picture->opacity = alpha;
}

// --- health stages ---

std::vector<Monster::HealthStage> Monster::readHealthStages(qv::IniSimpleToolA& ini) {
    std::vector<HealthStage> out;
    long n = ini.GetLongValue("CONFIG", "LEVELCOUNT", 0);
    if (n < 0) n = 0;
    if (n > 64) {
        sg2d::SGLogWarning("Monster: diffdisplay.ini names %ld stages; reading 64", n);
        n = 64;
    }
    for (long i = 0; i < n; ++i) {
        const std::string section = "LEVEL" + std::to_string(i);
        HealthStage s;
        s.index = int32_t(i);
        const char* file = ini.GetValue(section.c_str(), "fileID", "");
        const char* show = ini.GetValue(section.c_str(), "show", "");
        s.fileID = file ? file : "";
        s.show = show ? show : "";
        s.minHP = int32_t(ini.GetLongValue(section.c_str(), "minHP", 0));
        s.maxHP = int32_t(ini.GetLongValue(section.c_str(), "maxHP", 0));
        if (!isPlainName(s.fileID)) {
            sg2d::SGLogWarning("Monster: stage %ld of diffdisplay.ini has an unusable file id", i);
            s.fileID.clear();
        }
        // A stage with a rejected file id is still added, so list positions keep matching the
        // LEVEL numbers; showStage then leaves the picture as it is.
        out.push_back(std::move(s));
    }
    return out;
}

int32_t Monster::healthPercent(int32_t hp, int32_t maxHp) {
    if (maxHp == 0) return 0;
    int64_t percent;
    // Large values divide the maximum by 100 first: 2500000 of 10000000 is 2500000 / 100000 = 25.
    // The second test keeps a maximum below 100 out of that branch, where the divisor would be 0.
    if (hp <= 1000000 || maxHp / 100 == 0) {
        percent = int64_t(hp) * 100 / int64_t(maxHp);
    } else {
        percent = hp / (maxHp / 100);
    }
    // Any health left counts as at least 1 percent: 1 of 500 would otherwise round down to 0.
    if (percent == 0 && hp != 0) percent = 1;
    return int32_t(percent);
}

int Monster::findStage() const {
    if (healthStages.empty()) return -1;
    if (maxHp < 1) return 0;
    const int64_t percent = (maxHp <= 1000000 || maxHp / 100 == 0) ? int64_t(hp) * 100 / maxHp : hp / (maxHp / 100);
    // The lower bound belongs to a stage and the upper one does not: with stages 0 to 50 and 50 to
    // 100, exactly 50 percent finds the second. A percentage that fits no stage falls back to
    // stage 0, and an empty list has already given -1.
    for (size_t i = 0; i < healthStages.size(); ++i)
        if (healthStages[i].minHP <= percent && percent < healthStages[i].maxHP) return int(i);
    return 0;
}

void Monster::showStage(int stage) {
    healthStage = stage;
    if (stage < 0 || !picture) return;
    const HealthStage& s = healthStages[size_t(stage)];
    if (s.fileID.empty()) return;
    const std::string key = "z2u/actor/actor_" + s.fileID + "/output/actor.bin";
    picture->loadResource(key.c_str(), s.fileID.c_str(), 0, 1, 100.0f);
    if (qv::CCellSprite* cs = picture->getCellSprite()) {
        // The stage names its animation by text; a name that is not found, or a sprite without
        // meta data, plays animation 0.
        const int anim = cs->getSpriteMeta() ? cs->getSpriteMeta()->findAnimate(s.show) : -1;
        picture->setAnimation(anim >= 0 ? anim : 0, 1);
    }
}

void Monster::recheckStage() {
    if (healthStage < 0 || maxHp == 0) return;
    const int32_t percent = healthPercent(hp, maxHp);
    const HealthStage& s = healthStages[size_t(healthStage)];
    // Here both bounds belong to the stage, unlike in findStage, so a monster standing exactly on
    // a shared bound keeps the stage it shows. The picture is loaded again only when the stage
    // number changes.
    if (s.minHP <= percent && percent <= s.maxHP) return;
    const int next = findStage();
    if (next != healthStage) showStage(next);
}

void Monster::setActor(int actorId, int a, int b, float c) {
    // The template id has to be set before this call, because it decides between the stage file
    // and the actor id, which a staged monster ignores.
    if (templateId == kStagedTemplate) {
        qv::IniSimpleToolA ini;
        if (ini.loadFile("diffdisplay.ini") == 0) {
            healthStages = readHealthStages(ini);
        } else {
            healthStages.clear();
        }
        // The list has just been replaced, so the old index may no longer fit it.
        healthStage = -1;
        // Without stages the monster keeps the picture it has.
        const int stage = findStage();
        if (stage >= 0) showStage(stage);
        return;
    }
    char key[64];
    char id[16];
    // Ids are padded to six digits: 1203 becomes 001203 in both the path and the sprite name.
    std::snprintf(id, sizeof id, "%06d", actorId);
    std::snprintf(key, sizeof key, "z2u/actor/actor_%s/output/actor.bin", id);
    if (picture) picture->loadResource(key, id, a, uint8_t(b), c);
}

// --- tick and steps ---

void Monster::update(float dt) {
    // Comes before the picture check because a new stage can load the picture that the check asks
    // for.
    if (templateId == kStagedTemplate) recheckStage();
    if (!picture || !picture->getCellSprite()) return;
    UnitSprite::update(dt);
    castTick(dt);
    if (dead) removeChildByTag(25, true);
    processSteps();
    picture->opacity = alpha;
    if (picture->isLastFrame()) {
        // Attack poses 2 and 4 play once and return to standing, while states 0 and 1 loop. The
        // cast pose 3 and death pose 5 match neither branch and hold their last frame.
        if (animState == 2 || animState == 4) {
            setAnimState(0);
            picture->setFrame(0);
        } else if (animState == 0 || animState == 1) {
            picture->setFrame(0);
        }
    } else {
        picture->nextFrame();
    }
}

void Monster::standAfterReset() { setAnimState(0); }

void Monster::haltOnDeath() { setMoving(direction, 0); }

// Handles the head of the queue and calls itself after removing it, so several steps can finish in
// one tick. The chain ends at an empty queue, at a move still under way or at an unknown kind.
void Monster::processSteps() {
    ActPack* p = queueHead();
    if (p == nullptr) {
        return;
    }
    const int d = p->direction & 3;
    const sg2d::SGPoint cell = p->point;
    switch (p->kind) {
    case ActPack::kMove: {
        if (motion) motion->speed = p->speed;
        setMoving(d, 1);
        // With more than stepBacklogLimit steps waiting, each move is placed and dropped in the
        // same tick until the queue is down to the limit. Cell (5, 3) becomes point (160, 96).
        if (actions.size() > stepBacklogLimit()) {
            // A late monster catches up at once.
            if (addSpriteListener)
                addSpriteListener->placeUnit(this, sg2d::SGPoint(cell.x * kCell, cell.y * kCell));
            break;
        }
        // The second test covers a frame that carries the monster past the cell without ever
        // standing in it.
        const bool reached = (cellOf(getPositionX()) == int(cell.x) && cellOf(getPositionY()) == int(cell.y)) ||
                             !isBeforeCell(cell, d);
        const bool walkFollows = actions.size() > 1 &&
                                 (actions[1]->kind == ActPack::kMove || actions[1]->kind == ActPack::kPathEnd);
        // A move leaves the queue only when its cell is reached and another walk step follows.
        // Until then it stays at the head with the motion active.
        if (walkFollows && reached) break;
        return;  // still walking towards it
    }
    case ActPack::kPathEnd: {
        if (motion) motion->speed = p->speed;
        setMoving(d, 0);
        const bool walkFollows = actions.size() > 1 && actions[1]->kind == ActPack::kMove;
        // When another move follows, the walk flows on without being set onto this cell first.
        if (!walkFollows) stepToCell(cell);
        break;
    }
    case ActPack::kBlink:
        setDirection(d);
        if (addSpriteListener)
            addSpriteListener->placeUnit(this, sg2d::SGPoint(cell.x * kCell + 16.0f, cell.y * kCell + 16.0f));
        break;
    case ActPack::kSkillStep: {
        setDirection(d);
        Unit* found = (addSpriteListener && p->getPayload()) ? addSpriteListener->findUnit(p->getPayload()) : nullptr;
        stepToCell(cell);
        // A unit that is missing or cannot fight leaves the earlier target in place, and the skill
        // below uses that one.
        if (found && found->isCombatUnit()) setTarget(found);
        if (p->value == 250) {
            playAttack();
        } else {
            moveFlag = p->moveFlag;
            UnitSprite::moveStep = p->moveStep;
            setSkillDisplay(p->skill, p->value, target);
        }
        // Removed once; the rest of the queue goes on at once.
        actions.pop_front();
        delete p;
        if (!actions.empty()) {
            processSteps();
        } else {
            setMoving(d, 0);
        }
        setDirection(d);
        return;
    }
    default:
        actions.pop_front();
        delete p;
        return;
    }
    // Copied because p is deleted before the kind is looked at again.
    const uint32_t kind = p->kind;
    actions.pop_front();
    delete p;
    if (kind == ActPack::kPathEnd) setDirection(d);
    processSteps();
}

}  // namespace quorvel
