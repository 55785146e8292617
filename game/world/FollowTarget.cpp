/*
 * Keeps a queue of movement steps towards a target node: planIfIdle decides whether a new plan is
 * due, plan asks the path finder for cells and thins them to turning points, and addWaypoint turns
 * each point into steps that carry direction and angle. Steps leave at the front through popStep,
 * and the queue owns them until then. countDown has to be called as time passes, because planning
 * again waits for its timer to reach zero.
 */
#include "game/world/FollowTarget.h"

#include <cfloat>
#include <cmath>

#include "engine/nodes/SGNode.h"
#include "engine/platform/SGCommon.h"
#include "game/world/A_Star.h"
#include "game/world/ActPack.h"
#include "game/world/MapHeading.h"
#include "game/world/Unit.h"

namespace quorvel {

FollowTarget::FollowTarget(sg2d::SGNode* t, float r) : target(t), range(r) {
    // Counted, so a target that leaves the map mid-walk is never a dangling pointer.
    if (target != nullptr) {
        target->retain();
    }
}

FollowTarget* FollowTarget::create(sg2d::SGNode* t, float r) {
    return new FollowTarget(t, r);
}

FollowTarget::~FollowTarget() {
    clear();
    if (target != nullptr) {
        target->release();
    }
}

void FollowTarget::setAction(int rangeCells) {
    // Every negative value folds into -1, which hasAction reads as no action. With 3 cells the
    // range becomes 96 pixels; with 0 it is 0, and since isInRange compares strictly, no distance
    // to a target then counts as in range.
    actionRange = rangeCells < 0 ? -1 : rangeCells;
    range = actionRange >= 0 ? float(actionRange) * kCellSize : kDefaultRange;
}

bool FollowTarget::isInRange(const Unit* walker) const {
    if (target == nullptr) {
        return true;
    }
    if (walker == nullptr) {
        return false;
    }
    const sg2d::SGPoint& a = const_cast<Unit*>(walker)->getPosition();
    const sg2d::SGPoint& b = target->getPosition();
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy) < range;
}

bool FollowTarget::planIfIdle(const sg2d::SGPoint& from) {
    if (!steps.empty() || replanTimer > 0 || target == nullptr) {
        return false;
    }
    const sg2d::SGPoint& to = target->getPosition();
    if (std::fabs(from.x / kCellSize - to.x / kCellSize) <= FLT_EPSILON &&
        std::fabs(from.y / kCellSize - to.y / kCellSize) <= FLT_EPSILON) {
        return false;
    }
    plan(from);
    // Set after any attempt, even one that found no path, so an unreachable target costs one
    // search in two seconds rather than one on each call.
    replanTimer = kReplanSeconds;
    return true;
}

void FollowTarget::countDown(float dt) {
    replanTimer -= dt;
    if (replanTimer < 0) {
        replanTimer = 0;
    }
}

void FollowTarget::plan(const sg2d::SGPoint& from) {
    clear();
    A_Star* finder = pathFinder != nullptr ? pathFinder : A_Star::getInstance();
    if (finder == nullptr || target == nullptr) {
        sg2d::SGLogWarning("FollowTarget: no path finder or no target, nothing planned");
        return;
    }
    const sg2d::SGPoint to = target->getPosition();
    const int fromX = int(from.x / kCellSize);
    const int fromY = int(from.y / kCellSize);
    const int toX = int(to.x / kCellSize);
    const int toY = int(to.y / kCellSize);
    const A_Star::Step* path = finder->search(fromX, fromY, toX, toY, 0);
    sg2d::SGLogDebug("FollowTarget: astar from x:%d,y:%d to x:%d,y:%d", fromX, fromY, toX, toY);
    const int count = path != nullptr ? finder->getResultCount() : 0;
    if (count <= 0) {
        return;
    }
    float anchorX = float(int(from.x));
    float anchorY = float(int(from.y));
    sg2d::SGPoint previous(float(int(to.x)), float(int(to.y)));
    // Each cell centre is tested for a straight line from the anchor, and once the line is blocked
    // the centre before it becomes a turning point. With a path of one cell nothing has replaced
    // the starting value of previous, so the target's own position is queued.
    for (int i = 0; i < count; ++i) {
        const float cx = float(path[i].x) * kCellSize + kCellSize / 2;
        const float cy = float(path[i].y) * kCellSize + kCellSize / 2;
        if (i == count - 1 || !finder->isLineWalkable(anchorX, anchorY, cx, cy)) {
            addWaypoint(previous);
            // The next straight walk starts at the waypoint just added, so
            // that is where its line is tested from; testing from this cell
            // instead lets a step cut across a wall corner.
            anchorX = previous.x;
            anchorY = previous.y;
        }
        previous = sg2d::SGPoint(cx, cy);
    }
    if (!steps.empty()) {
        steps.back()->kind = ActPack::kPathEnd;
    }
}

void FollowTarget::addWaypoint(const sg2d::SGPoint& p) {
    if (steps.empty()) {
        ActPack* first = new ActPack();
        first->kind = ActPack::kMove;
        first->point = p;
        steps.push_back(first);
    }
    // The stop queued last becomes a move towards p, and p is appended as the new stop, so n calls
    // on an empty queue leave n + 1 steps.
    ActPack* last = steps.back();
    const float x = last->point.x;
    const float y = last->point.y;
    const int direction = Unit::directionBetween(x, y, p.x, p.y);
    last->direction = uint16_t(direction);
    last->kind = ActPack::kMove;
    // Map y runs downward, so the difference is negated: a point straight above gives 90 degrees.
    last->angle = int32_t(std::atan2(-(p.y - y), p.x - x) * 180.0 / M_PI);

    ActPack* stop = new ActPack();
    stop->kind = ActPack::kPathEnd;
    stop->point = p;
    stop->direction = uint16_t(direction);
    stop->angle = mapheading::headingOfDirection(direction);
    steps.push_back(stop);
}

void FollowTarget::clear() {
    for (ActPack* step : steps) {
        delete step;
    }
    steps.clear();
}

void FollowTarget::pushStep(ActPack* step) {
    if (step != nullptr) {
        steps.push_back(step);
    }
}

ActPack* FollowTarget::popStep() {
    if (steps.empty()) {
        return nullptr;
    }
    ActPack* step = steps.front();
    steps.pop_front();
    return step;
}

}  // namespace quorvel
