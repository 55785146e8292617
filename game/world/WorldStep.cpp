// What the world does on its own clock every frame: move every unit along
// its movement record with wall clamping and corner sliding, keep the camera
// on the own player, re-target when the own player stops, show or hide the
// aura between partners, and react to memory pressure in graded steps.
//
// The step allocates nothing in steady state: it walks the unit list by
// index and works on values.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/util/MathUtils.h"
#include "engine/textures/SGTextureCache.h"
#include "game/core/MyResourceManager.h"
#include "game/core/PublicConst.h"
#include "game/core/UserData.h"
#include "game/net/HookList.h"
#include "game/net/UnitId.h"
#include "game/ui/UEEditDecode.h"
#include "game/world/FlySkill.h"
#include "game/world/FollowTarget.h"
#include "game/world/GameMap.h"
#include "game/world/GameWorld.h"
#include "game/world/GatherAI.h"
#include "game/world/Monster.h"
#include "game/world/MoveRecord.h"
#include "game/world/Pet.h"
#include "game/world/Player.h"
#include "game/world/State.h"
#include "game/world/User.h"
#include "game/world/WorldUnitHelpers.h"

namespace quorvel {

namespace {

using worldunits::typeOf;

// moveUnits counts a longer frame as this long. The cap bounds the arrival test and the corner
// slide; the velocity step is cut further, to kMaxVelocityStep, so one slow frame cannot throw a
// unit far.
constexpr float kMaxStep = 0.7f;
constexpr float kMaxVelocityStep = 0.2f;
constexpr int kMemoryCheckFrames = 60;
constexpr uint64_t kSmallBudgetMB = 200;
constexpr uint32_t kAuraEffect = 7892;

// A static inside the function is built on first use, so a setter may run before other globals
// exist. While the source is empty, the platform's own measure is used.
GameWorld::HeadroomSource& headroomSource() {
    static GameWorld::HeadroomSource source;
    return source;
}

GameWorld::ReleaseHook& releaseHook() {
    static GameWorld::ReleaseHook hook;
    return hook;
}

// An installed hook takes the place of the resource manager: with one set, the manager is not
// called at all.
void releaseCaches(int priority) {
    if (releaseHook()) {
        releaseHook()(priority);
        return;
    }
    if (MyResourceManager* rm = MyResourceManager::getInstance(0)) {
        rm->releaseUnusedResources(unsigned(priority));
    }
}

void purgeLayouts() {
    if (ui::UEEditDecode* d = ui::UEEditDecode::shared()) d->purgeUnusedResources();
}

// The cast gives null for a null unit and for one that is no UnitSprite, so both count as not
// dead.
bool isDeadUnit(Unit* u) {
    UnitSprite* s = dynamic_cast<UnitSprite*>(u);
    return s != nullptr && s->isDeadFlag() != 0;
}

// showPartnerAura adds the state under this id and hidePartnerAura names it by the same id, so
// both must keep using the same bytes.
const uint8_t kAuraStateId[8] = {0x31, 0x31, 0x31, 0x31, 0x31, 0x31, 0x31, 0x31};

}  // namespace

void GameWorld::setHeadroomSource(HeadroomSource source) { headroomSource() = std::move(source); }

void GameWorld::setReleaseHook(ReleaseHook hook) { releaseHook() = std::move(hook); }

// Units move first, so the partner distances, the hooks and the gathering AI work with this
// frame's positions.
void GameWorld::update(float dt) {
    stepUnits(dt);
    // The own player's frame step runs from its own tick (reports, requests).
    updatePartnerLinks();
    stepHooks().runAll(dt);
    // The gathering AI may end itself here.
    if (gatherAI != nullptr) gatherAI->update(dt);
    // The wrap comes before the zero test: a counter that has reached 60 becomes 0 and samples in
    // this same frame, which gives one sample in 60 updates. With a headroom source installed
    // nothing is sampled.
    if (memoryCheckCounter >= kMemoryCheckFrames) {
        memoryCheckCounter = 0;
    }
    if (memoryCheckCounter == 0 && !headroomSource()) {
        PublicConst* pc = PublicConst::getInstance();
        pc->sampleMemoryUse();
        if (ui::UEEditDecode* d = ui::UEEditDecode::shared()) {
            // On a small budget the purge is done just on the change from keeping layouts to
            // releasing them; later samples find the flag set and skip it.
            if (pc->getBudgetMB() <= kSmallBudgetMB) {
                if (!d->getReleaseOnClose()) d->purgeUnusedResources();
                d->setReleaseOnClose(true);
            } else {
                d->setReleaseOnClose(false);
            }
        }
    }
    ++memoryCheckCounter;
    // Runs on every update, not just on those that sample.
    relieveMemory();
}

void GameWorld::stepUnits(float dt) {
    moveUnits(dt);
    // The camera is placed after the units have moved, otherwise it would trail the player by a
    // frame. A cameraFollow other than 1 leaves the view where it is.
    if (cameraFollow == 1 && user != nullptr && gameMap != nullptr) {
        const sg2d::SGPoint p = user->getPosition();
        gameMap->centerViewOn(sg2d::SGPoint(p.x, p.y - float(user->getRideOffset())));
    }
}

// Returns the new point and changes neither argument. An inactive record gives the point back as
// it was. With dt 0.5 and xSpeed 100, d is cut to 0.2 and x grows by 20.
sg2d::SGPoint GameWorld::advanceByVelocity(const sg2d::SGPoint& point, const MoveRecord& record, float dt) {
    if (record.active == 0) {
        return point;
    }
    const float d = std::min(dt, kMaxVelocityStep);
    sg2d::SGPoint p = point;
    if (record.xSpeed != 0) p.x += d * record.xSpeed;
    if (record.ySpeed != 0) p.y += d * record.ySpeed;
    return p;
}

void GameWorld::moveUnits(float dt) {
    if (units == nullptr || gameMap == nullptr) {
        return;
    }
    const float step = std::min(dt, kMaxStep);
    // The walk goes from the last unit to the first, so a unit that drops out during its own turn
    // does not make the loop skip another.
    for (size_t i = units->count(); i > 0; --i) {
        // A unit may leave the list on the way.
        if (i > units->count()) {
            // If several units left at once, the index is pulled back to the new end: with i at 9
            // and 6 units remaining, the walk goes on with the sixth.
            i = units->count();
            if (i == 0) break;
        }
        Unit* u = units->objectAtIndex(i - 1);
        if (u == nullptr) continue;
        const int16_t type = typeOf(u);
        const sg2d::SGPoint pos = u->getPosition();
        if (type == kFlySkillType) {
            FlySkill* fly = dynamic_cast<FlySkill*>(u);
            if (fly == nullptr) continue;
            const sg2d::SGPoint next = advanceByVelocity(pos, fly->getMotion(), step);
            // The next point is tested before it is used, so a skill that would pass its target
            // this frame arrives instead of being drawn beyond it.
            if (fly->crossesTarget(next) || fly->hasArrived()) {
                fly->onArrive();
            } else {
                gameMap->moveNode(fly, next);
            }
            continue;
        }
        if (type == kPlayerType || type == kOwnPlayerType || type == kRobotType) {
            Player* p = dynamic_cast<Player*>(u);
            MoveRecord* m = p != nullptr ? p->getMovement() : nullptr;
            if (m == nullptr) continue;
            const bool own = isOwn(p);
            if (m->active == 0) {
                // The moved flag is set on walking frames below, so the new target is looked for
                // once per stop and not on every idle frame.
                if (own && user->getMovedFlag() != 0) {
                    retargetAfterStop();
                    user->setMovedFlag(0);
                }
                continue;
            }
            if (own) {
                // Ending the record here leaves the moved flag alone; the next frame then takes
                // the inactive branch above and does the stop handling.
                if (user->canMove() == 0) {
                    m->active = 0;
                    continue;
                }
                user->setMovedFlag(1);
            }
            sg2d::SGPoint target;
            const sg2d::SGPoint dest = p->getDestination();
            // An x of -1 marks a player without a destination, who simply follows the record's
            // velocity.
            if (dest.x == -1.0f) {
                target = advanceByVelocity(pos, *m, step);
            } else {
                const float dx = dest.x - pos.x;
                const float dy = dest.y - pos.y;
                m->angle = float(qv::radiansToDegrees(qv::angleOf(dx, -dy)));
                const float reach = float(m->speed) * step;
                // When both remaining distances are shorter than this frame's travel, the player
                // lands exactly on the destination. Speed 100 and step 0.05 give a reach of 5, so
                // dx 3 and dy -4 snap. Without this the figure could overshoot and turn back again
                // and again.
                if (std::fabs(dx) < reach && std::fabs(dy) < reach) {
                    target = dest;
                } else {
                    target = advanceByVelocity(pos, *m, step);
                }
            }
            sg2d::SGPoint at = gameMap->clampMove(pos, target, GameMap::kPlayerHeadRoom, GameMap::kPlayerSideRoom);
            const int facing = p->getDirection();
            // Corner sliding starts when the clamp has refused the whole step although the player
            // has speed. A partly allowed step is left as clampMove returned it.
            if (m->speed != 0 && at.x == pos.x && at.y == pos.y && facing >= 0 && facing <= 3) {
                const int cx = int(pos.x / 32.0f);
                const int cy = int(pos.y / 32.0f);
                // The slide covers no more than one 32-unit cell, so the player cannot be pushed
                // past the side cell that is tested below.
                const float s = std::min(float(m->speed) * step, 32.0f);
                // Cell offsets by facing: 0 goes to smaller y, 1 to smaller x, 2 to larger y, 3 to
                // larger x.
                static const int kAhead[4][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
                const int ax = cx + kAhead[facing][0];
                const int ay = cy + kAhead[facing][1];
                if (gameMap->isBlocked(ax, ay)) {
                    if (facing == 0 || facing == 2) {
                        // A slide needs both the cell beside the player and the cell diagonally
                        // ahead to be open, so that it leads round the corner. From cell (10,5)
                        // facing 0 with (10,4) blocked, open cells (11,5) and (11,4) move x up by
                        // s. The larger coordinate is tried first, the smaller one if that fails.
                        if (!gameMap->isBlocked(cx + 1, cy) && !gameMap->isBlocked(cx + 1, ay)) {
                            at.x += s;
                        } else if (!gameMap->isBlocked(cx - 1, cy) && !gameMap->isBlocked(cx - 1, ay)) {
                            at.x -= s;
                        }
                    } else {
                        if (!gameMap->isBlocked(cx, cy + 1) && !gameMap->isBlocked(ax, cy + 1)) {
                            at.y += s;
                        } else if (!gameMap->isBlocked(cx, cy - 1) && !gameMap->isBlocked(ax, cy - 1)) {
                            at.y -= s;
                        }
                    }
                }
            }
            // The own figure stays where the player can see it. A walk whose
            // next step would only take it under a control ends here, as one
            // that has arrived, rather than walking on the spot.
            if (own) {
                const sg2d::SGPoint clear =
                    gameMap->keepClearOfControls(pos, at, p->getBounds(), float(user->getRideOffset()));
                // Refused means that the clamped step did move and was put back. A player held by
                // a wall has at equal to pos already and keeps the pending command.
                const bool refused = clear.x == pos.x && clear.y == pos.y && (at.x != pos.x || at.y != pos.y);
                if (refused && user->getPendingCommand() != nullptr) user->getPendingCommand()->clear();
                at = clear;
            }
            gameMap->moveNode(p, at);
            continue;
        }
        // These units have no destination snap and no corner slide: they follow their velocity and
        // stop at walls.
        if (type == 1 || type == 2 || type == kPetType) {
            Monster* mo = dynamic_cast<Monster*>(u);
            MoveRecord* m = mo != nullptr ? mo->getMotion() : nullptr;
            if (m == nullptr || m->active == 0) continue;
            const sg2d::SGPoint target = advanceByVelocity(pos, *m, step);
            gameMap->moveNode(mo, gameMap->clampMove(pos, target));
        }
    }
}

// Does nothing while the user is following something, since that walk has its own goal.
void GameWorld::retargetAfterStop() {
    if (user == nullptr || user->getFollowTarget() != nullptr) {
        return;
    }
    if (Unit* t = user->getTarget()) {
        const int d = distanceBetween(user, t);
        // A chased target may be 12 cells of 32 away before it is dropped, any other 3 cells.
        const int limit = user->getChaseFlag() != 0 ? 384 : 96;
        if (d > limit) {
            user->clearTarget();
        } else if (t->isAttackable() && t->isCombatUnit() && !isDeadUnit(t)) {
            return;
        }
    }
    // While chasing, a target that is still held stays, even one that cannot be attacked, such as
    // an NPC the player tapped. Without the flag the search below may replace it.
    if (user->getChaseFlag() != 0 && user->getTarget() != nullptr) {
        return;
    }
    // Units to attack come before NPCs and objects. A target found here was not chosen by the
    // player, so the chase flag goes and the 96 limit applies to it from the next stop on.
    int found = selectTargetInRange(user, 96, 2);
    if (found == 0) found = selectNearestNpcOrObject(96);
    if (found != 0) user->setChaseFlag(0);
}

void GameWorld::updatePartnerLinks() {
    for (auto it = partnerLinks.begin(); it != partnerLinks.end();) {
        // A link to id 0 is removed during the walk; erase returns the next entry, so the iterator
        // must not be advanced again.
        if (it->second == 0) {
            it = partnerLinks.erase(it);
            continue;
        }
        Player* a = dynamic_cast<Player*>(findUnitById(it->first));
        Player* b = dynamic_cast<Player*>(findUnitById(it->second));
        // With one partner not in the world, the link and the other's aura stay as they are.
        if (a != nullptr && b != nullptr) {
            bool near = false;
            if (a->getPartnerId() != 0 && b->getPartnerId() != 0) {
                // Squared whole distances avoid a root: offsets of 30 and 40 give 2500, which is
                // compared with kAuraReachSquared.
                const long dx = long(int(a->getPositionX())) - long(int(b->getPositionX()));
                const long dy = long(int(a->getPositionY())) - long(int(b->getPositionY()));
                near = dx * dx + dy * dy <= kAuraReachSquared;
            }
            if (near) {
                showPartnerAura(a);
                showPartnerAura(b);
            } else {
                hidePartnerAura(a);
                hidePartnerAura(b);
            }
        }
        ++it;
    }
}

void GameWorld::showPartnerAura(Player* player) {
    // Called on every frame while the partners are near; the flag makes sure that the state is
    // added once and not stacked.
    if (player == nullptr || player->getAuraFlag() != 0) {
        return;
    }
    player->setAuraFlag(1);
    State* s = State::create();
    if (s == nullptr) {
        return;
    }
    s->setUnitId(new UnitId(kAuraStateId));
    s->stateType = 0;
    s->flag = 1;
    s->permanent = 1;
    s->effectSound = 0;
    s->effectId = uint16_t(kAuraEffect);
    player->addState(s);
}

void GameWorld::hidePartnerAura(Player* player) {
    // Acts when the flag is exactly 1, so calls on later frames, or without a shown aura, do
    // nothing.
    if (player == nullptr || player->getAuraFlag() != 1) {
        return;
    }
    player->setAuraFlag(0);
    const UnitId id(kAuraStateId);
    player->updateState(&id, 0);
}

// Works in bands of whole megabytes: up to 19, 20 to 24, 25 to 29, and 101 or more. From 30 to 100
// nothing changes, so a headroom moving around 30 does not switch details on and off. At 27 the
// player and world details are reduced and the units are left alone.
void GameWorld::relieveMemory() {
    PublicConst* pc = PublicConst::getInstance();
    int headroom;
    if (headroomSource()) {
        headroom = headroomSource()();
    } else {
        pc->setMemoryCorrection();
        headroom = pc->getFreeMemoryMB();
    }
    if (headroom <= 19) {
        releaseCaches(80);
        pc->reducePlayerDetail = 1;
        releaseCaches(80);
        pc->reduceWorldDetail = 1;
        releaseCaches(80);
        pc->reducePetDetail = 1;
        hideOtherRides();
        simplifyOtherPlayers();
        simplifyPets();
        // The texture cache is passed over when a release hook is installed, because the hook
        // stands in for the real release.
        if (!releaseHook()) sg2d::SGTextureCache::sharedTextureCache()->removeUnusedTextures();
        releaseCaches(90);
        purgeLayouts();
    } else if (headroom <= 24) {
        hideOtherRides();
        simplifyOtherPlayers();
        simplifyPets();
        releaseCaches(80);
        pc->reducePetDetail = 1;
        releaseCaches(80);
        pc->reducePlayerDetail = 1;
        releaseCaches(80);
        pc->reduceWorldDetail = 1;
        releaseCaches(85);
        purgeLayouts();
    } else if (headroom <= 29) {
        releaseCaches(80);
        pc->reducePlayerDetail = 1;
        releaseCaches(80);
        pc->reduceWorldDetail = 1;
        releaseCaches(80);
        purgeLayouts();
    } else if (headroom >= 101) {
        pc->reducePlayerDetail = 0;
        pc->reduceWorldDetail = 0;
        pc->reducePetDetail = 0;
    }
}

void GameWorld::hideOtherRides() {
    // Rides are hidden just where the data store allows riding; elsewhere the step is skipped.
    if (units == nullptr || g_userData == nullptr || !g_userData->isRidingAllowed()) {
        return;
    }
    for (Unit* u : units->data()) {
        const int16_t t = typeOf(u);
        if ((t == kPlayerType || t == kRobotType) && !isOwn(u)) {
            if (Player* p = dynamic_cast<Player*>(u)) p->setHorseHidden(1);
        }
    }
}

void GameWorld::simplifyOtherPlayers() {
    if (units == nullptr) {
        return;
    }
    for (Unit* u : units->data()) {
        const int16_t t = typeOf(u);
        // The own player keeps the full look; players and robots around it are simplified.
        if ((t == kPlayerType || t == kRobotType) && !isOwn(u)) {
            if (Player* p = dynamic_cast<Player*>(u)) {
                p->setUniformLook(1);
                p->removeParticleEffect(0, 0);
            }
        }
    }
}

void GameWorld::simplifyPets() {
    if (units == nullptr) {
        return;
    }
    for (Unit* u : units->data()) {
        if (typeOf(u) != kPetType) continue;
        if (Pet* p = dynamic_cast<Pet*>(u)) p->setLowDetail(1);
    }
}

}  // namespace quorvel
