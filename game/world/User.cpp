/*
 * Runs the player's own character each tick: walking, cooldowns, the gather timer, labels and the
 * messages that tell the server about it. Two owned step queues drive the walking, followWalker
 * (reach a unit or point, then act) and pendingCommand (a route walked to its end); setting one
 * drops the other. haltWalk only stops the motion, stopMove also deletes the walker, and
 * cancelAction deletes the command. recordMovement and useSkill merely note what changed, and
 * sendReports sends it at the end of the tick; gateway steps and cancels go out at once.
 */
#include "game/world/User.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <cstdlib>

#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/sprites/SGSprite.h"
#include "game/core/GameSetData.h"
#include "game/core/ItemFast.h"
#include "game/core/NULLFast.h"
#include "game/core/ParticleManage.h"
#include "game/core/SkillFast.h"
#include "game/core/SoundController.h"
#include "game/core/UserData.h"
#include "game/core/UserState.h"
#include "game/net/MessageTypes.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/TextTable.h"
#include "game/ui/UITextLookup.h"
#include "game/world/A_Star.h"
#include "game/world/ActPack.h"
#include "game/world/AddSpriteListener.h"
#include "game/world/AutoRunListener.h"
#include "game/world/BlinkSkill.h"
#include "game/world/FastChangeListner.h"
#include "game/world/FollowTarget.h"
#include "game/world/InteractMetiral.h"
#include "game/world/MapHeading.h"
#include "game/world/Monster.h"
#include "game/world/MoveRecord.h"
#include "game/world/OnHookAI.h"
#include "game/world/TargetListner.h"
#include "game/world/UnitMaker.h"
#include "game/world/UserWorldListener.h"

namespace quorvel {

using mapheading::directionOfHeading;
using mapheading::distance;
using mapheading::headingTo;
using mapheading::kPi;

namespace {
// Edge length of a map cell; gateway cells are multiplied by it to compare them with positions.
constexpr float kCell = 32.0f;
constexpr int kGatewayWaitType = msg::kGatewayStep;
// Close enough to a step's point to take the next step.
constexpr float kArriveDistance = 4.0f;


// The negated test also catches NaN, whose conversion to an integer would be undefined. Fractions
// are cut, so 12.9 gives 12 and -3 gives 0.
uint16_t clampU16(float v) {
    if (!(v > 0)) return 0;
    if (v > 65535.0f) return 65535;
    return uint16_t(v);
}

// Null for an empty pointer, for an entry that is no skill and for one of another class, so
// callers need just one test.
SkillFast* asSkill(Fast* entry) {
    return entry != nullptr && entry->isAnySkill() ? dynamic_cast<SkillFast*>(entry) : nullptr;
}

OnHookAI* runningFight() { return g_userData != nullptr ? g_userData->getOnHookAI() : nullptr; }

bool onHookRunning() { return runningFight() != nullptr; }
}  // namespace

User::User() = default;

// Both queues are owned, so they are deleted here directly; stopMove would also cancel the skill,
// which can send a message.
User::~User() {
    sg2d::SGLogDebug("User: release User");
    delete followWalker;
    followWalker = nullptr;
    delete pendingCommand;
    pendingCommand = nullptr;
    SG_SAFE_RELEASE(skillEffect);
}

User* User::create() { return worldunits::madeUnit(new User()); }

bool User::init() {
    // The own character always shows its full look and plays its voices.
    fullQuality = 1;
    if (!Player::init()) return false;
    // Over the shadow, under the figure and a horse: it stays at the feet
    // whether the player walks or rides.
    if (sg2d::SGSprite* mark = sg2d::SGSprite::create(kOwnMarkPicture)) {
        // Centred on the unit's origin. A picture that fails to load leaves the player without the
        // mark, but init still succeeds.
        mark->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
        addChild(mark, -1, kOwnMarkTag);
    }
    // The first recordMovement compares with this point, so a player standing elsewhere counts as
    // moved as soon as sinceReport is above kReportInterval.
    reportPoint = sg2d::SGPoint(0, 0);
    pointChanged = directionChanged = modeChanged = speedChanged = 0;
    return true;
}

// ---- Tick

void User::update(float dt) {
    // A walker aimed at a unit ends once that unit has left the map (the
    // walker keeps it counted, so it is still safe to ask).
    if (followWalker && followWalker->getTarget() && isRunning() && !followWalker->getTarget()->isRunning())
        stopMove();

    // The walker comes before the command. followStep may delete it, so nothing in this branch may
    // use followWalker afterwards without testing it again.
    if (followWalker) {
        followWalker->countDown(dt);
        followStep();
    } else if (pendingCommand) {
        commandStep();
    }
    tickQuickSlots(dt);
    tickGather(dt);
    Player::update(dt);
    // Raised before reportMoving, so this tick's time already counts toward the report interval.
    sinceReport += dt;
    tickMarker(dt);
    showOwnName();
    if (movement && movement->active) reportMoving();
    // Last in the tick, so that changes noted by the steps above, the base update included, leave
    // in the same tick.
    sendReports();
}

void User::tickQuickSlots(float dt) {
    if (globalCooldown > 0) {
        globalCooldown -= dt;
        if (globalCooldown < 0) globalCooldown = 0;
    }
    if (!quickSlots) return;
    for (int i = 0; i < kSlotCount; ++i) {
        Fast* e = quickSlots[i];
        if (!e || e->isEmpty()) continue;
        if (e->getKind() == Fast::kSkill) {
            auto* s = dynamic_cast<SkillFast*>(e);
            // The same limits as in checkSkill: exactly enough points count as met. Both magic and
            // hit points must suffice.
            const bool met = !s || (mp >= s->getMpCost() && hp >= s->getHpCost());
            e->setCostMet(met ? 1 : 0);
        } else {
            e->setCostMet(1);
        }
        // Stops at 0 instead of going below: with 0.02 left and a dt of 0.03 the slot is ready.
        const float left = e->getCooldownRemaining();
        if (left > 0) e->setCooldownRemaining(left > dt ? left - dt : 0.0f);
    }
}

void User::tickGather(float dt) {
    if (gatherTimer <= 0) return;
    // Walking breaks the gather off. gatherDone stays 0 here, which tells a broken gather from a
    // finished one.
    if (movement && movement->active) {
        haltWalk();
        gatherTimer = 0;
        return;
    }
    gatherTimer -= dt;
    if (gatherTimer <= 0) {
        // Zeroed before clearTarget, which can reach cancelSkill through stopMove; a timer still
        // above 0 there would tell the server to stop a gather that has just finished.
        gatherTimer = 0;
        gatherDone = 1;
        haltWalk();
        clearTarget();
        showStatusLabel(onHookRunning() ? 1 : 0, 0);
    }
}

void User::tickMarker(float dt) {
    if (markerTimer <= 0) return;
    if (!markerArmed) {
        // The countdown starts only once the player has moved at least 1 point from where the
        // marker was set. Until then the marker stays, however long he stands; once armed, coming
        // back does not stop the count.
        if (distance(getPosition(), markerPoint) < 1.0f) return;
        markerArmed = 1;
    }
    markerTimer -= dt;
    if (markerTimer <= 0) {
        markerTimer = 0;
        removeChildByTag(kMarkerTag, true);
    }
}

// The own figure carries its name in the colour the relation rule gives
// the own player, so that it is told apart from the others on the map.
void User::showOwnName() {
    if (name.empty()) {
        removeChildByTag(kOwnNameTag, true);
        shownName.clear();
        return;
    }
    sg2d::SGNode* label = getChildByTag(kOwnNameTag);
    // The label is built again only when the name differs or the node is gone; on other ticks just
    // its height and visibility are set.
    if (label == nullptr || shownName != name) {
        setLabel(kOwnNameTag, name, 0, 255, 255, headBase());
        shownName = name;
        label = getChildByTag(kOwnNameTag);
        if (label == nullptr) return;
    }
    label->setPositionY(headBase());
    // The status label (automatic fight, auto-run) takes the name's place.
    label->setVisible(getChildByTag(kStatusLabelTag) == nullptr);
}

void User::setPlaceMarker(sg2d::SGNode* marker, float seconds) {
    // The old marker goes first, so a null marker simply removes it. With seconds at 0 or less
    // tickMarker does nothing and the marker stays until the next call.
    removeChildByTag(kMarkerTag, true);
    if (!marker) return;
    addChild(marker, 0, kMarkerTag);
    markerPoint = getPosition();
    markerTimer = seconds;
    markerArmed = 0;
}

// ---- Walking

void User::haltWalk() {
    // Leaves both step queues alone: the next tick walks on if one still has steps. The standing
    // mode is only noted here and sent by the next flush.
    if (!movement) return;
    movement->active = 0;
    movement->xSpeed = movement->ySpeed = 0;
    recordMovement(kModeStanding);
}

void User::followStep() {
    FollowTarget* w = followWalker;
    // The walker waits during a cast and keeps its steps and skill slot.
    if (casting) return;
    Unit* goal = dynamic_cast<Unit*>(w->getTarget());
    // A walker aimed at a unit has arrived when it is in range, whatever steps are left; one
    // without a unit has arrived when its steps are used up.
    const bool arrived = goal ? w->isInRange(this) : w->getSteps().empty();
    if (!arrived) {
        // A unit may move, so its path is renewed whenever the replan timer runs out. A walker
        // without a unit keeps the steps it was given.
        if (goal && w->getReplanTimer() <= 0) {
            const sg2d::SGPoint from = getPosition();
            const sg2d::SGPoint to = goal->getPosition();
            A_Star* finder = A_Star::getInstance();
            // With a free straight line, or no path finder, one step to the target replaces the
            // whole queue; otherwise a path around the obstacles is planned.
            if (!finder || finder->isLineWalkable(from.x, from.y, to.x, to.y)) {
                w->clear();
                auto* step = new ActPack();
                step->kind = ActPack::kMove;
                step->point = to;
                step->direction = uint16_t(Unit::directionBetween(from.x, from.y, to.x, to.y));
                step->angle = int32_t(headingTo(from, to));
                step->speed = movement ? movement->speed : 0;
                w->pushStep(step);
            } else {
                w->plan(from);
            }
            w->setReplanTimer(FollowTarget::kReplanSeconds);
        }
        // The result is not needed, because the next tick tests the arrival afresh.
        processSteps(w);
        return;
    }

    // The halt and the clearing run on each tick spent in range, so a player who fights on stands
    // still with an empty queue.
    haltWalk();
    w->clear();
    if (!goal) {
        // Without a unit of its own the walker acts on the selected target, if there is one.
        if (target) {
            const UnitId* tid = target->getUnitId();
            const int type = tid ? tid->getType() : -1;
            if ((type == 5 || type == 0 || type == 3) && addSpriteListener)
                addSpriteListener->actOnReachedTarget(this, target);
        }
        stopMove();
        return;
    }
    if (w->getSkillSlot() < 0) {
        // A walk up to talk, gather or meet ends as a tap beside the unit
        // would: the dialog opens without a second tap.
        const UnitId* gid = goal->getUnitId();
        // The type is read before stopMove, which deletes the walker; w must not be used after
        // that call.
        const int type = gid ? gid->getType() : -1;
        stopMove();
        if ((type == 5 || type == 0 || type == 3) && addSpriteListener) addSpriteListener->actOnReachedTarget(this, goal);
        return;
    }
    // Only players and monsters can be dead here; another kind of target counts as alive.
    bool targetDead = false;
    if (auto* p = dynamic_cast<Player*>(target)) targetDead = p->isDead() != 0;
    if (auto* m = dynamic_cast<Monster*>(target)) targetDead = m->isDead() != 0;
    Fast* entry = getQuickSlot(w->getSkillSlot());
    if (weaponValue != 0 && target && !targetDead && entry) {
        faceTarget();
        const bool isDefault = w->getSkillSlot() == kDefaultAttackSlot;
        // A charged skill that must wait (3) is tried again next tick. The default attack keeps
        // its walker when cast (0) or refused (1), so it repeats as soon as it can. Another skill
        // that is refused ends the walk.
        const int r = useSkill(entry);
        if (r == 3) return;
        if (r == 1) {
            if (isDefault) return;
        } else if (r == 0) {
            // The steps were cleared on arrival, so this lets a target that moves off be chased on
            // the next tick instead of after the rest of the replan time.
            if (followWalker) followWalker->setReplanTimer(0);
            if (isDefault) return;
            // After one use of another skill on a combat unit the walker changes to the default
            // attack, so the fight goes on without a new order.
            Fast* attack = getQuickSlot(kDefaultAttackSlot);
            if (target && target->isCombatUnit() && attack && attack->isAnySkill() && followWalker) {
                followWalker->setSkillSlot(kDefaultAttackSlot);
                return;
            }
        }
    }
    // Reached without a weapon, a living target or an entry, after a refused skill, or when no
    // default attack can follow.
    stopMove();
}

bool User::isWalkStep(uint32_t kind) const {
    return kind == ActPack::kMove || kind == ActPack::kPathEnd || kind == ActPack::kTurnedMove;
}

bool User::processSteps(FollowTarget* queue) {
    // Takes steps until one still has to be walked. The result is true only when the last step was
    // a walk step and has been reached; an empty queue gives false.
    while (!queue->getSteps().empty()) {
        ActPack* step = queue->getSteps().front();
        if (isWalkStep(step->kind)) {
            const sg2d::SGPoint here = getPosition();
            // A fast unit covers more than kArriveDistance in one tick and would overshoot the
            // point and turn back. At 10 points a tick, a point 8 away counts as reached.
            const float reach = std::max(kArriveDistance, movement ? float(movement->speed) * kTickInterval : 0.0f);
            if (distance(here, step->point) > reach) {
                // A step with speed 0 keeps the current speed.
                if (movement && step->speed) movement->speed = step->speed;
                moveByAngle(step->direction, 1, headingTo(here, step->point));
                if (movement) setDirection(directionOfHeading(movement->angle));
                return false;
            }
            // Asked before popStep shortens the queue. popStep hands the step over, so it is
            // deleted here and step must not be read again.
            const bool last = queue->getSteps().size() == 1;
            delete queue->popStep();
            if (last) {
                haltWalk();
                return true;
            }
            continue;
        }
        // The kind is read before the step is deleted. A skill step ends the work of this tick and
        // leaves the steps behind it queued; other kinds are dropped.
        const bool stop = step->kind == ActPack::kSkillStep;
        delete queue->popStep();
        if (stop) return false;
    }
    return false;
}

void User::commandStep() {
    FollowTarget* cmd = pendingCommand;
    // Comes after the last step was walked or a gateway cleared the queue. While the map changes
    // the command waits. Otherwise the gateway is tried once, forced, so that it also works for a
    // player who never left its area; with no gateway here, or on a second try, the command ends.
    if (cmd->getSteps().empty()) {
        if (changingMap) return;
        if (!cmd->isGatewayTried() && checkGateway(1)) {
            cmd->setGatewayTried(true);
        } else {
            cancelAction();
        }
        return;
    }
    // Arrived: the automatic fight takes the end as its home with the rest
    // of the arrival, else it walks the player back from where he asked to go.
    if (processSteps(cmd)) finishAutoRun();
}

void User::stopMove() {
    // Does nothing when no walker is set; a skill is cancelled here only for a player who was
    // following.
    if (following) {
        haltWalk();
        // Pointer and flag are cleared before cancelSkill runs, so a stopMove reached from there
        // would find nothing to delete.
        delete followWalker;
        followWalker = nullptr;
        following = 0;
        cancelSkill();
        clearCast();
    }
}

void User::faceTarget() {
    if (!target) return;
    const sg2d::SGPoint me = getPosition();
    const sg2d::SGPoint it = target->getPosition();
    const float dx = it.x - me.x, dy = it.y - me.y;
    int d;
    // The longer axis decides and a tie goes to the vertical. A target at dx 30, dy -40 gives
    // direction 0; at dx 50, dy -40 it gives 3.
    if (std::fabs(dx) > std::fabs(dy)) {
        d = it.x < me.x ? 1 : 3;
    } else {
        d = it.y < me.y ? 0 : 2;
    }
    setDirection(d);
}

void User::cancelAction() {
    // Map 0 stands for no destination. The walk halts even when no command was set, and the status
    // label stays only while the automatic fight runs.
    goToMapId = 0;
    showStatusLabel(onHookRunning() ? 1 : 0, 0);
    haltWalk();
    delete pendingCommand;
    pendingCommand = nullptr;
}

void User::setFollowTarget(FollowTarget* walker) {
    // Takes ownership of the walker. It must not be the one already held, since stopMove deletes
    // that; null just ends both orders.
    cancelAction();
    stopMove();
    followWalker = walker;
    following = walker ? 1 : 0;
}

void User::setPendingCommand(FollowTarget* command) {
    stopMove();
    // The command already held may be passed again without being freed. Unlike cancelAction this
    // leaves the destination of setGoToTarget in place.
    if (command != pendingCommand) delete pendingCommand;
    pendingCommand = command;
    if (!command) haltWalk();
}

void User::setAutoRunListener(AutoRunListener* l, int value) {
    autoRunListener = l;
    autoRunValue = value;
}

void User::setGoToTarget(uint16_t m, uint16_t x, uint16_t y) {
    goToMapId = m;
    goToX = x;
    goToY = y;
}

void User::finishAutoRun() {
    // A listener that answers 1 is finished and dropped; otherwise it stays for the next arrival.
    if (autoRunListener && autoRunListener->onAutoRunArrived(autoRunValue) == 1) autoRunListener = nullptr;
    if (OnHookAI* ai = runningFight()) ai->resetHome();
    showStatusLabel(onHookRunning() ? 1 : 0, 0);
}

int User::canMove() {
    // The fight's own test: no walking while its search is switched off.
    if (OnHookAI* ai = runningFight(); ai != nullptr && ai->isAutoSeek() == 0) return 0;
    return statusFlags[kFlagNoWalk] ? 0 : 1;
}

int User::canAct() { return statusFlags[kFlagNoAct] ? 0 : 1; }

void User::processNextAction() {
    // An empty queue is normal here, as walks run from the walker or command. The shared queue
    // head idles a unit with nothing queued, and playIdle would then note the player as standing
    // in mid-walk.
    if (!actions.empty()) Player::processNextAction();
}

// ---- Targets

void User::setTarget(Unit* t) {
    // Choosing the same target again must not link it twice or tell the listener twice.
    if (t == target) return;
    // Re-linked here rather than through clearTarget, which would also end
    // the walk and tell the listener the target was cleared.
    Unit* old = target;
    if (old) {
        old->removeTargeter(this);
        old->setSelected(0);
    }
    // Stored before the listener is called, so a listener that asks for the target gets the new
    // one.
    target = t;
    if (t) t->addTargeter(this);
    if (t) {
        t->setSelected(1);
        if (targetListener) targetListener->onTargetSelected(t);
    } else if (targetListener) {
        targetListener->onTargetCleared();
    }
}

void User::clearTarget() {
    stopMove();
    // Deselected before the base call gives up the target. The listener is told even if there was
    // none.
    if (target) target->setSelected(0);
    Unit::clearTarget();
    if (targetListener) targetListener->onTargetCleared();
}

// ---- Movement reports

void User::recordMovement(uint8_t mode) {
    const sg2d::SGPoint p = getPosition();
    // Points are limited by time, while turns and mode changes are noted at once. A point skipped
    // here is not lost: reportPoint stays old, so a later call still sees the difference.
    if ((p.x != reportPoint.x || p.y != reportPoint.y) && sinceReport > kReportInterval) {
        reportPoint = p;
        pointChanged = 1;
    }
    if (direction != reportDirection) {
        reportDirection = direction;
        directionChanged = 1;
    }
    if (mode != reportMode) {
        reportMode = mode;
        // A mode the server already has raises no new flag.
        if (mode != sentMode) modeChanged = 1;
    }
    // Holds the movement angle cut to a whole number, not the speed. A new angle alone starts no
    // report; it goes out with the next one.
    const int16_t speedValue = movement ? int16_t(int(movement->angle)) : 0;
    if (speedValue != reportSpeed) {
        reportSpeed = speedValue;
        speedChanged = 1;
    }
}

void User::sendMovementReport(uint8_t mode) {
    const sg2d::SGPoint p = getPosition();
    // Sends the position of this moment, not reportPoint. Coordinates below 0 go out as 0.
    SendHandler::sendUseSkill(mapId, clampU16(p.x), clampU16(p.y), uint8_t(direction), uint16_t(reportSpeed),
                              movement ? movement->speed : 0, mode);
}

void User::flushMovementReport() {
    // While rooted nothing is sent, but the flags stay set, so the changes go out when the root
    // ends.
    if (statusFlags[kFlagRooted]) return;
    // A turn has its own report and goes first, so a tick with a turn and a new point sends two.
    if (directionChanged) {
        directionChanged = 0;
        sendMovementReport(kModeTurn);
    }
    if (modeChanged || pointChanged) {
        sendMovementReport(reportMode);
        sentMode = reportMode;
        // Only a moving report restarts the interval; after a standing one the next point need not
        // wait for it.
        if (reportMode == kModeMoving) sinceReport = 0;
        pointChanged = modeChanged = speedChanged = directionChanged = 0;
    }
}

void User::flushPendingSkill() {
    // Id 0 means no skill waits. There is one place, so a second skill in the same tick replaces
    // the first.
    if (pendingSkillId == 0) return;
    SendHandler::sendCombat9102(pendingHasTarget ? &pendingSkillTarget : nullptr, uint32_t(pendingSkillId));
    pendingSkillId = 0;
    pendingHasTarget = 0;
    pendingSkillTarget = UnitId();
}

void User::sendReports() {
    // Movement goes first, so the server knows where the player stands and faces before it hears
    // of the skill.
    flushMovementReport();
    flushPendingSkill();
}

void User::playIdle() {
    Player::playIdle();
    recordMovement(kModeStanding);
}

void User::setDirection(int d) {
    if (d == direction) {
        Player::setDirection(d);
        return;
    }
    Player::setDirection(d);
    // Must follow the base call, since recordMovement compares the direction now in force.
    recordMovement(movement && movement->active ? kModeMoving : kModeStanding);
}

void User::reportMoving() {
    if (!movement || !movement->active) return;
    recordMovement(kModeMoving);
    // The map change counts as over once the moving player is outside all gateway areas.
    if (!checkGateway(0) && changingMap) changingMap = 0;
}

// ---- Gateways

bool User::checkGateway(int force) {
    // True means that the player stands in a gateway area, not that a change was started.
    if (!g_userData) return false;
    const sg2d::SGPoint p = getPosition();
    for (const UserData::Neighbour& n : g_userData->scene().neighbours) {
        for (const auto& cell : n.points) {
            const float cx = float(cell.first), cy = float(cell.second);
            // The area reaches two cells to each side and one up and down, edges included: cell
            // (10, 5) covers x 256 to 384 and y 128 to 192.
            const bool inside = p.x >= (cx - 2) * kCell && p.x <= (cx + 2) * kCell && p.y >= (cy - 1) * kCell &&
                                p.y <= (cy + 1) * kCell;
            if (!inside) continue;
            // The latch stops a player who stays in the area from setting off the gateway again
            // until he has left it. A force of 1 passes the latch, but not a change already under
            // way.
            if (changingMap || (gatewayLatch && force != 1)) return true;
            changingMap = 1;
            // Sent directly so that the standing report precedes the move request; the mode is
            // then marked as sent so that the flush does not repeat it.
            sendMovementReport(kModeStanding);
            sentMode = reportMode = kModeStanding;
            modeChanged = pointChanged = 0;
            SendHandler::sendMove(p.x, p.y, uint8_t(direction));
            notice::startWaiting(nullptr, 0, kGatewayWaitType);
            if (worldListener) worldListener->releaseMoveWheel(false);
            gatewayLatch = 1;
            haltWalk();
            // The queues are emptied, not deleted: commandStep still uses its command after this
            // returns.
            if (followWalker) followWalker->clear();
            if (pendingCommand) pendingCommand->clear();
            if (OnHookAI* ai = runningFight()) ai->addPauseReason(OnHookAI::kPauseMapChange);
            return true;
        }
    }
    gatewayLatch = 0;
    return false;
}

// ---- Quick slots

void User::setQuickSlots(Fast* const* slots) {
    quickSlots = slots;
    // The automatic fight builds its list from the slots, so each change of the bar has to rebuild
    // it.
    if (OnHookAI* ai = runningFight()) ai->rebuildSkillList();
}

Fast* User::getQuickSlot(int index) const {
    return quickSlots && index >= 0 && index < kSlotCount ? quickSlots[index] : nullptr;
}

int User::indexOfEntry(const Fast* entry) const {
    if (!quickSlots || !entry) return -1;
    // Compares pointers, so another entry with the same id does not match.
    for (int i = 0; i < kSlotCount; ++i)
        if (quickSlots[i] == entry) return i;
    return -1;
}

void User::setQuickSlot(Fast* entry, int index) {
    // The reference to entry passes to this call, hence the release on both early ways out.
    if (index < 0 || index >= kSlotCount) {
        sg2d::SGLogWarning("User: quick slot %d is past the bar", index);
        if (entry) entry->release();
        return;
    }
    if (!g_userData) {
        sg2d::SGLogWarning("User: no data store holds the quick slots");
        if (entry) entry->release();
        return;
    }
    // An emptied slot holds a placeholder entry instead of null.
    if (!entry) entry = new NULLFast();
    g_userData->replaceQuickSlot(index, entry);
    quickSlots = g_userData->getQuickSlots();
    if (fastChangeListener) fastChangeListener->onFastChanged(entry, index);
    if (OnHookAI* ai = runningFight()) ai->rebuildSkillList();
}

void User::resetCooldown(int32_t skillId) {
    if (!quickSlots) return;
    for (int i = 0; i < kSlotCount; ++i)
        if (quickSlots[i] && quickSlots[i]->getId() == skillId) quickSlots[i]->setCooldown(0);
}

void User::getFastEntry(int slot, int what, float value) {
    // Sets values in spite of its name: what 0 sets the cooldown, what 1 clears the time left,
    // anything else does nothing.
    Fast* e = getQuickSlot(slot);
    if (!e) return;
    if (what == 0) e->setCooldown(value);
    else if (what == 1) e->setCooldownRemaining(0);
}

// ---- Skills

GameResult User::checkSkill(Fast* entry) {
    // Code 0 allows the skill, -1 refuses it without a text, and another code is also the number
    // of the warning text. The first test that fails decides which warning is given.
    GameResult r;
    auto fail = [&r](int text) {
        r.code = text;
        r.message = TextTable::getString(UITextLookup::kWarning, text);
        return r;
    };
    if (!entry) {
        r.code = -1;
        return r;
    }
    SkillFast* s = asSkill(entry);
    if (casting) return fail(33);
    // Special skills skip the cooldown test; full soul points limit them further down.
    if ((entry->getCooldownRemaining() > 0 && !entry->isSpecialSkill()) || entry->getStateFlag() == 0)
        return fail(118);
    if (s && mp < s->getMpCost()) return fail(116);
    if (s && s->getCastParams()[3] == 0) return fail(119);
    if (statusFlags[kFlagNoSkill]) return fail(120);
    if (statusFlags[kFlagNoAct]) return fail(121);
    if ((entry->isSpecialSkill() && soulPoints < soulMax) || statusFlags[kFlagRooted]) {
        r.code = -1;
        return r;
    }
    if (s && hp < s->getHpCost()) return fail(117);
    return r;
}

GameResult User::checkItemUse() {
    GameResult r;
    if (statusFlags[kFlagNoItem]) {
        r.code = 198;
        r.message = TextTable::getString(UITextLookup::kWarning, 198);
    }
    return r;
}

void User::lockOtherSkills(Fast* entry) {
    // Expects an entry that is not null. The default attack gets only its own cooldown plus the
    // lock time, a charged skill locks nothing, and any other entry locks the skills on the bar.
    if (!quickSlots) return;
    SkillFast* s = asSkill(entry);
    const bool charged = s && s->getSkillDisplay().castTime != 0;
    const int slot = indexOfEntry(entry);
    if (slot == kDefaultAttackSlot) {
        entry->setCooldown((s ? s->getSkillDisplay().cooldown : 0.0f) + kSkillLockSeconds);
        return;
    }
    if (charged) return;
    // An entry with a longer cooldown of its own keeps it, in each slot with the same id.
    const bool ownLong = entry->getCooldownRemaining() > kSkillLockSeconds;
    for (int i = 0; i < kSlotCount; ++i) {
        Fast* e = quickSlots[i];
        if (!e || e->isEmpty() || e->isItem()) continue;
        if (ownLong && e->getId() == entry->getId()) continue;
        // Only raises: a skill with more time left is not shortened.
        if (e->getCooldownRemaining() < kSkillLockSeconds) e->setCooldown(kSkillLockSeconds);
    }
}

int User::useSkill(Fast* entry) {
    // Gives 0 when the skill was cast, 1 when it was refused and 3 when a charged skill has to
    // wait for the hold of the last one.
    SkillFast* s = asSkill(entry);
    if (!s) return 1;
    const int targetKind = s->getCastParams()[0];
    if (statusFlags[kFlagNoAct] || statusFlags[kFlagNoSkill]) return 1;
    if (targetKind == 0 && worldListener && worldListener->isSkillUseBlocked()) return 1;
    if (checkSkill(entry).code != 0) return 1;

    SG_SAFE_RELEASE(skillEffect);
    clearCast();
    lockOtherSkills(entry);

    skillStarted = 1;
    const bool charged = s->getSkillDisplay().castTime != 0;
    // Still holding the previous skill: a charged skill waits.
    if (holdLeft > 0 && charged) return 3;

    castTargetKind = targetKind;
    castValueA = s->getCastParams()[1];
    castValueB = s->getCastParams()[2];
    castSkill(s->getSkillDisplay(), s->getId(), target);
    hasSkillTarget = 0;
    if (target && target->getUnitId()) {
        // The id is copied instead of keeping the pointer, so getSkillTarget looks the unit up
        // anew each time.
        skillTargetId = *target->getUnitId();
        hasSkillTarget = 1;
    }

    // The beam slot needs a target; cancelSkill takes the line away again.
    if (indexOfEntry(entry) == kBeamSlot && target) {
        castMode = 3;
        castText = TextTable::getString(1, 188);
        if (worldListener && target->getUnitId()) worldListener->showLineEffect(*target->getUnitId());
    }

    pendingSkillId = s->getId();
    pendingHasTarget = 0;
    pendingSkillTarget = UnitId();
    auto reportUnit = [this](Unit* u) {
        if (u && u->getUnitId()) {
            pendingSkillTarget = *u->getUnitId();
            pendingHasTarget = 1;
        }
    };
    // Decides which unit the server is told: none for 4, the player for 2, otherwise the target.
    // Kind 1 falls back to the player when the target is missing or of another type, so the skill
    // lands on himself.
    switch (targetKind) {
        case 4:
            // An uncharged skill of this kind returns before haltWalk, so the player walks on
            // while using it.
            if (!charged) return 0;
            break;
        case 2:
            reportUnit(this);
            break;
        case 1: {
            const int type = target && target->getUnitId() ? target->getUnitId()->getType() : -1;
            reportUnit(type == 1 || type == 2 || type == 3 ? target : this);
            break;
        }
        default:
            reportUnit(target);
            break;
    }
    haltWalk();
    return 0;
}

void User::useItemSlot(Fast* entry) {
    if (!entry) return;
    GameResult check = checkItemUse();
    if (check.code != 0) {
        notice::redOwn(check.message);
        return;
    }
    if (entry->getCooldownRemaining() > 0 || entry->getStateFlag() == 0) return;
    auto* item = dynamic_cast<ItemFast*>(entry);
    if (item && item->getTimeValue() > 0) setHoldAction(item->getTimeValue());
    int slot = 0;
    if (quickSlots) {
        for (int i = 0; i < kSlotCount; ++i) {
            // Matched by id, so of several slots with the same item the first is sent.
            if (quickSlots[i] && quickSlots[i]->getId() == entry->getId()) {
                slot = i;
                break;
            }
        }
    }
    SendHandler::sendRole3402(uint8_t(slot), target ? target->getUnitId() : nullptr);
    // An item locks the skills too, but not other items, which lockOtherSkills passes over.
    lockOtherSkills(entry);
}

Unit* User::getSkillTarget() {
    if (!hasSkillTarget || !addSpriteListener) return nullptr;
    return addSpriteListener->findUnit(&skillTargetId);
}

void User::die() {
    // Before the base call, while the timers that cancelSkill tests are still as they were.
    dropOrders();
    Player::die();
}

void User::dropOrders() {
    stopMove();
    cancelAction();
    // Needed besides stopMove, which cancels the skill only for a player who was following.
    cancelSkill();
}

void User::cancelSkill() {
    hasSkillTarget = 0;
    castMode = 1;
    if (worldListener) worldListener->removeLineEffect();
    // The cast tick counts the hold below 0 before it cancels: only a timer
    // still running means the server has something to stop.
    if (castLeft > 0 || holdLeft > 0 || gatherTimer > 0) SendHandler::sendCombat9113();
    skillStarted = -1;
    Player::cancelSkill();
}

uint8_t User::getSoulPercent() const {
    if (soulMax == 0) return 0;
    // Widened first, as 30000000 points times 100 would not fit into 32 bits. 45 of 60 gives 75.
    return uint8_t(int64_t(soulPoints) * 100 / soulMax);
}

// ---- Status flags

void User::setStatusFlags(uint32_t mask) {
    const bool wasRooted = statusFlags[kFlagRooted] != 0;
    // Bit i becomes flag i, so a mask of 5 sets flags 0 and 2 and clears the rest. The old root
    // flag has to be read before this.
    for (int i = 0; i < 32; ++i) statusFlags[i] = uint8_t((mask >> i) & 1u);
    const bool rooted = statusFlags[kFlagRooted] != 0;
    if ((rooted || wasRooted) && worldListener) worldListener->releaseMoveWheel(wasRooted && !rooted);
    // canMove is also 0 while a running automatic fight has its search off, so a flag update then
    // ends the walk too.
    if (!canMove()) {
        haltWalk();
        stopMove();
        cancelAction();
    }
    if (!canAct()) {
        haltWalk();
        stopMove();
        cancelAction();
        cancelSkill();
    }
}

// ---- Gathering and labels

void User::startGather(InteractMetiral* object) {
    gatherDone = 0;
    // Must come before the new timer is set: cancelSkill sends a cancel while gatherTimer is above
    // 0 and would stop the gather being started.
    cancelSkill();
    clearCast();
    if (!object) return;
    gatherTimer = gatherTotal = object->getValue();
    gatherText = object->getTextA();
    if (onHookRunning()) showStatusLabel(1, 2);
}

void User::showStatusLabel(int show, int kind) {
    if (show == 0) {
        removeChildByTag(kStatusLabelTag, true);
        return;
    }
    // A label already shown keeps its text even if kind differs; it has to be hidden with show 0
    // before another can appear.
    if (getChildByTag(kStatusLabelTag)) return;
    const int text = kind == 2 ? 524 : (kind == 1 ? 525 : 61);
    const std::string s = TextTable::getString(UITextLookup::kWarning, text);
    sg2d::SGLabelTTF* label = sg2d::SGLabelTTF::create(s.c_str(), "Arial", 16.0f);
    if (!label) return;
    label->setColor(sg2d::sgc3(0, 255, 255));
    label->setAnchorPoint(sg2d::SGPoint(0.5f, 1.0f));
    label->setScaleY(-1.0f);
    const bool riding = g_userData && g_userData->isRidingAllowed() && mounted;
    // Up is negative y here, which is why the label is mirrored to read upright. On a horse with a
    // rideOffset of 20 it sits at -158, otherwise at -130.
    label->setPosition(0.0f, riding ? -float(rideOffset) - 138.0f : -130.0f);
    addChild(label, 100, kStatusLabelTag);
}

// Each of the three tests one bit and fails for a dead player: a stateWord of 6 satisfies the
// first two, not the third.
bool User::isStateBitA() const { return !dead && (stateWord & (1u << 2)) != 0; }
bool User::isStateBitB() const { return !dead && (stateWord & (1u << 1)) != 0; }
bool User::isStateBitC() const { return !dead && (stateWord & (1u << 3)) != 0; }

void User::playAbsorbEffect(sg2d::SGNode* node) {
    sg2d::SGNode* map = getParent();
    if (!node || !map) return;
    BlinkSkill* fx = BlinkSkill::create(0);
    fx->playEffect("xihun", "xihun");
    // The effect hangs on the map, not on the player, so it stays in place when he walks on. The
    // node's origin goes through world space because the node may have another parent.
    sg2d::SGPoint at = map->convertToNodeSpace(node->convertToWorldSpace(sg2d::SGPoint(0, 0)));
    at.y -= 10.0f;
    fx->setPosition(at);
    fx->setScaleY(-1.0f);
    map->addChild(fx, 100);
}

void User::playAttackSound(int id) {
    if (SoundController* c = SoundController::getInstance(0)) c->playTone(id, false);
}

void User::refreshHeadInfo() {
    if (auto* p = dynamic_cast<Player*>(target)) p->refreshHeadInfo();
    GameSetData* s = GameSetData::peekInstance();
    if (s && s->isShowNames() == 1 && worldListener) worldListener->applyNameSetting();
}

// ---- Hand-over with the data store

void User::applyState(UserState& st) {
    // The unit owns its own copy of the id.
    setUnitId(st.unitId ? new UnitId(*st.unitId) : nullptr);
    mapId = st.mapId;
    if (movement) movement->speed = st.moveSpeed;
    setName(st.name);
    setQuickSlots(st.quickSlots);
    setHp(st.hp);
    setMaxHp(st.maxHp);
    setMaxMp(st.maxMp);
    setMp(st.mp);
    setLevel(st.level);
    expMax = st.expMax;
    exp = st.exp;
    soulMax = st.soulMax;
    soulPoints = st.soulPoints;
    setGender(st.gender);
    setProfession(st.profession);
    avatarState = st.avatarState;
    setNation(st.nation);
    setValueC(st.titleValue);
    setTitle(st.titleText);
    walkSpeedFactor = st.walkSpeedFactor;
    autoRunTask = st.autoRunTask;
    autoRunValue = st.autoRunValue;
    // Map 0 means that no destination was saved; the one set now is then kept.
    if (st.goToMapId != 0) setGoToTarget(st.goToMapId, st.goToX, st.goToY);
}

void User::saveState(UserState& st) const {
    // The getters are virtual and not const, hence the cast.
    User* self = const_cast<User*>(this);
    st.hp = self->getHp();
    st.maxHp = self->getMaxHp();
    st.profession = self->getProfession();
    st.mp = self->getMp();
    st.maxMp = self->getMaxMp();
    st.level = uint8_t(self->getLevel());
    st.exp = exp;
    st.expMax = expMax;
    st.soulPoints = soulPoints;
    st.soulMax = soulMax;
    st.walkSpeedFactor = walkSpeedFactor;
    st.weaponValue = weaponValue;
    st.moveSpeed = getSpeed();
    st.horseId = horseId;
    st.rideOffset = int16_t(rideOffset);
    st.titleValue = getValueC();
    st.titleText = getTitle();
    for (int i = 0; i < UserState::kAppearanceCount; ++i) st.appearance[i] = uint32_t(appearance[i]);
    // Emptied first, so saving twice does not double the list.
    st.particles.clear();
    if (particles && !particles->isEmpty()) {
        const int n = particles->getCount();
        std::vector<int32_t> ids(static_cast<size_t>(n));
        std::vector<int32_t> wheres(static_cast<size_t>(n));
        particles->listEffects(ids.data(), wheres.data());
        for (int i = 0; i < n; ++i) st.particles.emplace_back(uint32_t(ids[size_t(i)]), uint32_t(wheres[size_t(i)]));
    }
    // Only the fact that a route was running and its destination are kept, not its steps.
    st.hasPendingCommand = pendingCommand != nullptr;
    st.goToMapId = goToMapId;
    st.goToX = goToX;
    st.goToY = goToY;
    st.autoRunTask = autoRunTask;
    st.autoRunValue = autoRunValue;
}

}  // namespace quorvel
