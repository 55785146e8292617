// The path walker: turns a destination into a queue of movement steps. It
// asks the map's path finder for a cell path and keeps only the turning
// points a straight walk cannot skip; the last step is a stop. The local
// player owns one per walk, re-plans with planIfIdle and walks the steps.
//
//   FollowTarget* walk = FollowTarget::create(targetUnit, 32.0f);
//   walk->planIfIdle(player->getPosition());
//   while (ActPack* step = walk->popStep()) { ... delete step; }
//
// Main thread only.
#pragma once

#include <deque>

#include "engine/base/SGPoint.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class A_Star;
class ActPack;
class Unit;

class FollowTarget {
public:
    static constexpr float kCellSize = 32.0f;
    static constexpr float kReplanSeconds = 2.0f;
    static constexpr float kDefaultRange = 1600.0f;

    // The target is retained while the walker lives; its user ends the walk
    // when the target leaves the map.
    FollowTarget(sg2d::SGNode* target, float range);
    static FollowTarget* create(sg2d::SGNode* target, float range);
    virtual ~FollowTarget();

    // The action being approached, by its range byte (cells): range = 32
    // pixels a cell. A negative value means no action: 1600 pixels.
    void setAction(int rangeCells);
    bool hasAction() const { return actionRange >= 0; }
    sg2d::SGNode* getTarget() const { return target; }
    // True without a target, else while the walker is closer than the range.
    bool isInRange(const Unit* walker) const;
    // Plans only when no step is queued, the walker is not on the target and
    // the re-plan timer has run out; then the timer is set to 2 s.
    bool planIfIdle(const sg2d::SGPoint& from);
    void plan(const sg2d::SGPoint& from);
    void addWaypoint(const sg2d::SGPoint& p);
    // Deletes every queued step.
    void clear();

    // The path finder asked by plan (A_Star::getInstance when none is set).
    void setPathFinder(A_Star* finder) { pathFinder = finder; }
    void setDestination(const sg2d::SGPoint& p) { destination = p; }
    const sg2d::SGPoint& getDestination() const { return destination; }
    float getRange() const { return range; }
    float getReplanTimer() const { return replanTimer; }
    // Counted down by the walker's user.
    void countDown(float dt);
    const std::deque<ActPack*>& getSteps() const { return steps; }
    // Appends a step; the walker owns it from here on.
    void pushStep(ActPack* step);
    void setReplanTimer(float seconds) { replanTimer = seconds < 0 ? 0 : seconds; }
    // The quick slot whose entry is used on arrival (-1: none). Kept as an
    // index: the data store may replace the entry meanwhile.
    void setSkillSlot(int slot) { skillSlot = slot; }
    int getSkillSlot() const { return skillSlot; }
    // An auto-run command tries the gateway under its goal once.
    void setGatewayTried(bool v) { gatewayTried = v; }
    bool isGatewayTried() const { return gatewayTried; }
    // The first step, now owned by the caller; null when none is queued.
    ActPack* popStep();

    FollowTarget(const FollowTarget&) = delete;
    FollowTarget& operator=(const FollowTarget&) = delete;

private:
    int actionRange = -1;
    sg2d::SGPoint destination;
    std::deque<ActPack*> steps;
    float replanTimer = 0;
    sg2d::SGNode* target = nullptr;
    float range = 0;
    A_Star* pathFinder = nullptr;
    int skillSlot = -1;
    bool gatewayTried = false;
};

}  // namespace quorvel
