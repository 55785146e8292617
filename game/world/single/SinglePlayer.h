// Another player on a local-fighting map: it walks where the server sends
// it (setWalkTarget) and, while monsters are on the map and it stands idle,
// picks one near it and attacks it; the monster answers, nobody is hurt.
//
//   SinglePlayer* p = SinglePlayer::create();   // instead of Player::create
//   p->setWalkTarget(sg2d::SGPoint(400, 220), 120);
//
// Main thread only.
#pragma once

#include "engine/base/SGPoint.h"
#include "game/world/Player.h"

namespace quorvel {

class GameWorld;
class SingleMonster;

class SinglePlayer : public Player {
public:
    static constexpr float kPickFarAfter = 10.0f;
    static constexpr float kPickNearAfter = 4.0f;
    static constexpr int kFarReach = 320;   // map units
    static constexpr int kNearReach = 64;   // map units
    static constexpr int kKeepCells = 64;   // cells

    static SinglePlayer* create();

    void update(float dt) override;
    void processNextAction() override;
    // A point in map units; walked on the next step.
    void setWalkTarget(const sg2d::SGPoint& point, int speed);
    const sg2d::SGPoint& getWalkTarget() const { return walkTarget; }
    float getIdleTime() const { return idleTime; }

private:
    SinglePlayer() = default;
    GameWorld* world() const;
    void walkToTarget();
    void pickAndAttack();

    float idleTime = 0;
    sg2d::SGPoint walkTarget;
};

}  // namespace quorvel
