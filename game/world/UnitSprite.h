// The base of players and monsters: level, hit and magic points, the skill
// being cast with its cast and hold timers, the queue of pending actions,
// the queue of damage records (one shown per tick, stacked in runs), the row
// of state icons and the helpers that move a unit across 32-pixel cells.
//
// Subclasses tick first and then call UnitSprite::update; a player also
// runs castTick from its tick. Queued packs and records are owned here.
// Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "engine/base/SGPoint.h"
#include "game/core/SkillDisplay.h"
#include "game/world/Unit.h"

namespace quorvel {

class ActPack;
class BufferListner;
class DamagedData;
class SkillElement;
class State;

class UnitSprite : public Unit {
public:
    static constexpr int kCastEffectTag = 16;
    static constexpr int kStatesTag = 18;
    // Ticks between two hit reactions.
    static constexpr int kHitCooldownTicks = 100;

    UnitSprite();
    ~UnitSprite() override;

    void update(float dt) override;
    void onExit() override;

    virtual uint16_t getLevel() { return level; }
    virtual void setLevel(uint16_t v) { level = v; }
    virtual int32_t getHp() { return hp; }
    virtual void setHp(int32_t v) { hp = v; }
    virtual int32_t getMaxHp() { return maxHp; }
    virtual void setMaxHp(int32_t v) { maxHp = v; }
    virtual int32_t getMp() { return mp; }
    virtual void setMp(int32_t v) { mp = v; }
    virtual int32_t getMaxMp() { return maxMp; }
    virtual void setMaxMp(int32_t v) { maxMp = v; }
    virtual void playIdle() = 0;
    virtual void fireSkill(int fireKind) = 0;
    virtual void setSkillDisplay(const SkillDisplay& d, int skillValue, Unit* target);
    virtual void clearCast();
    virtual void setHoldLeft(float v) { holdLeft = v; }
    virtual float getHoldTotal() { return holdTotal; }
    virtual void setHoldTotal(float v) { holdTotal = v; }
    virtual void setHold(float v);
    virtual void setDirection(int d) = 0;
    virtual void playAttack() = 0;
    virtual void reorderEffects();
    virtual void cancelSkill();
    // A looping cast effect of pair (sound, effect), or null when both are 0.
    virtual SkillElement* makeCastEffect(const uint16_t pair[2]);
    virtual void die();
    virtual void revive();
    virtual int isOnTileLine(const sg2d::SGPoint& cell, int dir);
    virtual int isBeforeCell(const sg2d::SGPoint& cell, int dir);
    virtual void snapAcross(const sg2d::SGPoint& cell, int dir);
    virtual void snapInto(const sg2d::SGPoint& cell);
    virtual void onHit(int reaction);

    // Ownership of the record passes to the unit.
    void addDamage(DamagedData* record);
    void addAction(ActPack* pack);
    void clearActions();
    void clearDamages();
    int stepToCell(const sg2d::SGPoint& cell);
    // Adds the icon, or refreshes the one with the same id.
    void addState(State* state);
    State* findState(const UnitId* id);
    // stack 0 removes the state, another value sets its stack.
    void updateState(const UnitId* id, int stack);
    void setBufferListener(BufferListner* l);
    void clearBufferListener() { buffListener = nullptr; }
    BufferListner* getBufferListener() const { return buffListener; }
    void showLevelUp();
    void showJobChange();
    void playEffectOnce(int effectId, int direction, int soundId);

    // Counts the cast down (facing the target) and fires, then the hold.
    void castTick(float dt);

    const SkillDisplay& getSkill() const { return skill; }
    int32_t getSkillValue() const { return skillValue; }
    float getCastLeft() const { return castLeft; }
    float getCastTotal() const { return castTotal; }
    float getHoldLeft() const { return holdLeft; }
    uint8_t hasFired() const { return fired; }
    // The server says the cast is over: it fires on the next tick.
    void finishCast() {
        castLeft = 0.0f;
        fired = 1;
    }
    int16_t getDirection() const { return direction; }
    const std::string& getCastText() const { return castText; }
    size_t getDamageCount() const { return damages.size(); }
    size_t getActionCount() const { return actions.size(); }
    const std::deque<ActPack*>& getActions() const { return actions; }
    const std::deque<DamagedData*>& getDamages() const { return damages; }
    int getHitCooldown() const { return hitCooldown; }
    int16_t getStackIndex() const { return stackIndex; }
    // The point the unit walks to (x -1: none), for the map layer's step.
    sg2d::SGPoint getDestination() const { return sg2d::SGPoint(moveMarkX, moveMarkY); }
    void setDestination(const sg2d::SGPoint& p) {
        moveMarkX = p.x;
        moveMarkY = p.y;
    }
    uint8_t isDeadFlag() const { return dead; }
    // The tag-18 container, made when missing.
    sg2d::SGNode* getStatesNode();

protected:
    // The head of the step queue, alike for every unit that walks one: with
    // nothing queued the unit idles; a reset step ends the cast, stands the
    // unit (standAfterReset) and is dropped; a dead unit stops where it is
    // (haltOnDeath) and its queue goes. Gives the step to play next, or
    // null when nothing is left to play this frame.
    ActPack* queueHead();
    // A unit without poses of its own has nothing to do in either.
    virtual void standAfterReset() {}
    virtual void haltOnDeath() {}

    void damageStep();
    void stateCountdown(float dt);
    void faceTarget();
    void moveThroughListener(const sg2d::SGPoint& p);

    int32_t skillValue = 0;
    SkillDisplay skill;
    uint8_t moveFlag = 0;
    int16_t direction = 0;
    float moveMarkX = -1.0f;
    float moveMarkY = -1.0f;
    int16_t moveStep = 0;
    float castLeft = 0.0f;
    float castTotal = 0.0f;
    uint8_t castIdle = 1;
    float holdLeft = 0.0f;
    float holdTotal = 0.0f;
    sg2d::SGPoint aimPoint;
    std::string castText;
    uint8_t fireKind = 0;
    uint8_t skillFlag = 0;
    uint16_t level = 0;
    int32_t hp = 0;
    int32_t maxHp = 0;
    int32_t mp = 0;
    int32_t maxMp = 0;
    std::deque<ActPack*> actions;
    uint8_t dead = 0;
    uint8_t fired = 0;
    std::deque<DamagedData*> damages;
    BufferListner* buffListener = nullptr;
    int32_t hitCooldown = 0;
    float stackTimer = 0.0f;
    int16_t stackIndex = 0;
};

}  // namespace quorvel
