// A still after-image of a player: a copy of its look frozen in an attack
// pose that stays on the map for a fraction of a second and then removes
// itself. A player leaves a row of them when it blinks from one point to
// another.
//
//   IncidentalImage* i = IncidentalImage::create(player, 0.2f);
//   world->addUnit(i, 0, 0, 3);      // placed on the map, not in the unit list
//
// Main thread only.
#pragma once

#include "game/world/Player.h"

namespace quorvel {

class IncidentalImage : public Player {
public:
    static IncidentalImage* create(const Player* source, float lifetime);

    void update(float dt) override;
    void onExit() override;
    void showAttackPose(const Player* source);

    float getLifetime() const { return lifetime; }

private:
    void copyFrom(const Player* source);
    void expire(float dt);

    float lifetime = 0.0f;
};

}  // namespace quorvel
