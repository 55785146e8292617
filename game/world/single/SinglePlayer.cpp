/*
 * Drives another player's unit from two sources: a point stored by setWalkTarget, and fights it
 * picks for itself while idle. update only counts idle seconds; processNextAction then spends
 * them, turning a stored point into a queue of move steps or, with an empty queue, looking for a
 * monster. A stored point goes before a fight, and a far search merely stores a point, so that
 * walk starts on the next processNextAction.
 */
#include "game/world/single/SinglePlayer.h"

#include <cmath>

#include "game/core/UserData.h"
#include "game/net/UnitId.h"
#include "game/world/A_Star.h"
#include "game/world/ActPack.h"
#include "game/world/GameWorld.h"
#include "game/world/MoveRecord.h"
#include "game/world/UnitMaker.h"
#include "game/world/single/SingleMonster.h"

namespace quorvel {

namespace {

constexpr float kCell = 32.0f;

bool alliesPresent() { return g_userData != nullptr && g_userData->sceneFlags().singlePlayerFlag != 0; }

sg2d::SGPoint centreOf(float cx, float cy) { return sg2d::SGPoint(cx * kCell + 16.0f, cy * kCell + 16.0f); }

}  // namespace

SinglePlayer* SinglePlayer::create() { return worldunits::madeUnit(new SinglePlayer()); }

GameWorld* SinglePlayer::world() const { return dynamic_cast<GameWorld*>(addSpriteListener); }

void SinglePlayer::setWalkTarget(const sg2d::SGPoint& point, int speed) {
    walkTarget = point;
    if (movement != nullptr) movement->speed = uint16_t(speed);
}

void SinglePlayer::update(float dt) {
    if (actions.empty() && alliesPresent()) idleTime += dt;
    Player::update(dt);
}

void SinglePlayer::processNextAction() {
    if (walkTarget.x != 0 || walkTarget.y != 0) {
        idleTime = 0;
        walkToTarget();
        // Cleared whether or not a path was found, so an unreachable point is tried once; (0, 0)
        // means no target.
        walkTarget = sg2d::SGPoint(0, 0);
        // It leaves its fight: the monster it fought is let go.
        if (auto* m = dynamic_cast<SingleMonster*>(target)) m->dropAllyTarget();
    } else if (actions.empty() && alliesPresent()) {
        pickAndAttack();
    }
    Player::processNextAction();
}

void SinglePlayer::walkToTarget() {
    clearActions();
    A_Star* finder = A_Star::getInstance();
    // Positions become cells by truncation: a walk to (400, 220) aims at cell (12, 6), whose
    // centre is (400, 208).
    const int cx = int(getPositionX() / kCell), cy = int(getPositionY() / kCell);
    const A_Star::Step* path =
        finder != nullptr ? finder->search(cx, cy, int(walkTarget.x / kCell), int(walkTarget.y / kCell), 0) : nullptr;
    const int n = path != nullptr ? finder->getResultCount() : 0;
    if (n == 0) return;
    const uint16_t speed = movement != nullptr ? movement->speed : 0;
    // A cell is skipped while the straight line from the last kept point
    // to the next cell's centre stays walkable.
    std::vector<sg2d::SGPoint> kept;
    sg2d::SGPoint last = getPosition();
    for (int i = 0; i < n; ++i) {
        const sg2d::SGPoint c = centreOf(float(path[i].x), float(path[i].y));
        // The last cell is always kept, which also keeps path[i + 1] inside the result.
        const bool isLast = i + 1 == n;
        if (!isLast) {
            const sg2d::SGPoint next = centreOf(float(path[i + 1].x), float(path[i + 1].y));
            if (finder->isLineWalkable(last.x, last.y, next.x, next.y)) continue;
        }
        kept.push_back(c);
        last = c;
    }
    sg2d::SGPoint from = getPosition();
    for (size_t i = 0; i < kept.size(); ++i) {
        auto* s = new ActPack();
        s->kind = i + 1 < kept.size() ? ActPack::kMove : ActPack::kPathEnd;
        s->point = kept[i];
        s->speed = speed;
        s->direction = uint16_t(Unit::directionBetween(from.x, from.y, kept[i].x, kept[i].y));
        // Map y grows downward, so it is negated: a step straight toward smaller y gives 90
        // degrees, one toward larger y gives -90.
        s->angle = int32_t(std::atan2(-(kept[i].y - from.y), kept[i].x - from.x) * 180.0f / 3.14159265f);
        addAction(s);
        from = kept[i];
    }
}

void SinglePlayer::pickAndAttack() {
    GameWorld* w = world();
    if (w == nullptr) return;
    // Tested before the shorter delay, since ten seconds satisfy both. A near pick resets
    // idleTime, so this is reached when none came; a far search that finds nobody resets it too
    // and waits another ten seconds.
    if (idleTime > kPickFarAfter) {
        idleTime = 0;
        if (Unit* m = w->findRandomTargetInRange(this, kFarReach, 0)) walkTarget = m->getPosition();
        return;
    }
    if (idleTime <= kPickNearAfter) return;
    Unit* pick = nullptr;
    auto* current = dynamic_cast<SingleMonster*>(target);
    // The current opponent is kept if it is not aggro and near enough. dy is a whole number, so dy
    // < 65 is the same limit as dx <= 64: 2079 units give 64 and keep it, 2080 give 65 and drop
    // it.
    if (current != nullptr && !current->isAggro()) {
        const float dx = std::fabs(std::trunc((current->getPositionX() - getPositionX()) / kCell));
        const float dy = std::fabs(std::trunc((current->getPositionY() - getPositionY()) / kCell));
        if (dx <= float(kKeepCells) && dy < float(kKeepCells + 1)) pick = current;
    }
    if (pick == nullptr) pick = w->findRandomTargetInRange(this, kNearReach, 0);
    if (pick == nullptr || pick->getUnitId() == nullptr || getUnitId() == nullptr) return;
    idleTime = 0;
    // A player's steps are placed in map units.
    const sg2d::SGPoint here = getPosition();
    w->queueSkillAct(ActPack::kSkillStep, here, GameWorld::directionBetween(here, pick->getPosition()), getUnitId(),
                     SingleMonster::kAttackAction, SkillDisplay(), new UnitId(*pick->getUnitId()), 0, 0);
    if (auto* m = dynamic_cast<SingleMonster*>(pick)) {
        if (current != nullptr && current != m) current->dropAllyTarget();
        setTarget(m);
        m->answerAlly(*getUnitId());
    }
}

}  // namespace quorvel
