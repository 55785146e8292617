// The tutorial's pet: it walks by itself to a goal cell along a path it plans
// with the map's A* finder, playing the steps locally instead of following
// the server's.
//
//   SinglePet* p = SinglePet::create();
//   p->setGoal(sg2d::SGPoint(12, 7), 120);   // planned on the next tick
//
// Main thread only.
#pragma once

#include <cstdint>

#include "engine/base/SGPoint.h"
#include "game/world/Pet.h"

namespace quorvel {

class SinglePet : public Pet {
public:
    static SinglePet* create();

    void processSteps() override;
    // Ignored when the pet already stands in that cell.
    void setGoal(const sg2d::SGPoint& cell, int speed);

    const sg2d::SGPoint& getGoalCell() const { return goalCell; }
    // Facing for a heading in degrees (larger x is 0, smaller y is 90).
    static int directionOfAngle(float degrees);

private:
    void planPath();

    sg2d::SGPoint goalCell;
    int32_t stepSpeed = 0;
};

}  // namespace quorvel
