/*
 * Turns a goal cell into a queue of steps and plays it tick by tick. setGoal() stores the goal,
 * and the next processSteps() lets planPath() replace the queue, then consumes or turns steps
 * until one gives the pet a motion. Cell (0, 0) stands for no goal and cannot be walked to. The
 * steps are heap objects, so code that pops or replaces one here must delete it.
 */
#include "game/world/SinglePet.h"

#include <cmath>

#include "game/world/A_Star.h"
#include "game/world/ActPack.h"
#include "game/world/AddSpriteListener.h"
#include "game/world/MapHeading.h"
#include "game/world/MoveRecord.h"
#include "game/world/UnitMaker.h"

namespace quorvel {

using mapheading::headingTo;
using mapheading::kPi;

namespace {
constexpr float kReach = 32.0f;

// Cells are 32 units wide, so cell (12, 7) has its centre at (400, 240).
sg2d::SGPoint centreOf(const sg2d::SGPoint& cell) { return sg2d::SGPoint(cell.x * 32.0f + 16.0f, cell.y * 32.0f + 16.0f); }


int angleOfDirection(int d) {
    switch (d) {
    case 0: return 90;
    case 1: return 180;
    case 2: return 270;
    default: return 0;
    }
}
}  // namespace

SinglePet* SinglePet::create() { return worldunits::madeUnit(new SinglePet()); }

// Shifting by 45 centres each quarter turn on its axis: 90 gives 0, 180 gives 1, 270 gives 2, and
// 0 becomes 315 and gives 3. This is the inverse of angleOfDirection().
int SinglePet::directionOfAngle(float degrees) {
    int a = (int(degrees) - 45) % 360;
    if (a < 0) a += 360;
    return (a / 90) & 3;
}

void SinglePet::setGoal(const sg2d::SGPoint& cell, int speed) {
    if (int(getPositionX() / 32.0f) == int(cell.x) && int(getPositionY() / 32.0f) == int(cell.y)) return;
    goalCell = cell;
    stepSpeed = speed;
}

void SinglePet::planPath() {
    const bool set = goalCell.x != 0.0f || goalCell.y != 0.0f;
    const int cx = int(getPositionX() / 32.0f), cy = int(getPositionY() / 32.0f);
    if (!set || (cx == int(goalCell.x) && cy == int(goalCell.y))) return;
    // The old steps go before the search, so a goal without a path leaves the pet idle.
    clearActions();
    A_Star* finder = A_Star::getInstance();
    const A_Star::Step* path = finder ? finder->search(cx, cy, int(goalCell.x), int(goalCell.y), 0) : nullptr;
    const int n = path ? finder->getResultCount() : 0;
    ActPack* previous = nullptr;
    for (int i = 0; i < n; ++i) {
        auto* s = new ActPack();
        s->kind = ActPack::kMove;
        s->point = sg2d::SGPoint(float(path[i].x), float(path[i].y));
        s->speed = uint16_t(stepSpeed);
        // A step's direction points to its successor, so it can be filled in only once the next
        // step is known. Until then it carries the pet's current direction.
        if (previous) {
            previous->direction = uint16_t(Unit::directionBetween(previous->point.x, previous->point.y, s->point.x,
                                                                 s->point.y));
            previous->angle = angleOfDirection(previous->direction);
        }
        s->direction = uint16_t(direction);
        s->angle = angleOfDirection(direction);
        addAction(s);
        previous = s;
    }
    if (previous) {
        // The last step becomes the stop marker. It is added like the others and changed
        // afterwards, because only the end of the loop shows which one is last.
        previous->kind = ActPack::kPathEnd;
        previous->speed = 0;
    }
    // Clearing the goal makes each one planned a single time, whether or not a path was found.
    goalCell = sg2d::SGPoint(0, 0);
    stepSpeed = 0;
}

void SinglePet::processSteps() {
    planPath();
    if (actions.empty()) {
        playIdle();
        return;
    }
    if (actions.size() > 10 && addSpriteListener) addSpriteListener->placeUnit(this, centreOf(actions.front()->point));
    // Each pass either walks or consumes a step, so the loop ends.
    while (!actions.empty()) {
        ActPack* p = actions.front();
        const sg2d::SGPoint target = centreOf(p->point);
        // Tested before the distance, so the pet stops as soon as this step reaches the front of
        // the queue.
        if (p->kind == ActPack::kPathEnd) {
            if (motion) motion->active = 0;
            setAnimState(0);
            actions.pop_front();
            delete p;
            return;
        }
        const sg2d::SGPoint here = getPosition();
        const float dx = target.x - here.x, dy = target.y - here.y;
        // A step counts as reached within one cell width, so one tick can consume several close
        // steps.
        if (std::sqrt(dx * dx + dy * dy) <= kReach) {
            actions.pop_front();
            delete p;
            continue;
        }
        const float angle = headingTo(here, target);
        const int d = directionOfAngle(angle);
        // A change of facing swaps the front step for a turned one with the same point and speed.
        // The next pass finds its kind already set and walks, which keeps the loop from turning
        // forever.
        if (d != direction && p->kind != ActPack::kTurnedMove) {
            auto* turn = new ActPack();
            turn->kind = ActPack::kTurnedMove;
            turn->point = p->point;
            turn->speed = p->speed;
            turn->direction = uint16_t(d);
            turn->angle = int32_t(angle);
            actions.front() = turn;
            delete p;
            continue;
        }
        setDirection(d);
        if (motion) {
            motion->speed = p->speed;
            motion->active = 1;
            motion->xSpeed = std::cos(angle * kPi / 180.0f) * float(p->speed);
            // The sine is negated because y shrinks towards 90 degrees: speed 120 at heading 90
            // gives about (0, -120).
            motion->ySpeed = -std::sin(angle * kPi / 180.0f) * float(p->speed);
        }
        setAnimState(1);
        return;
    }
    playIdle();
}

}  // namespace quorvel
