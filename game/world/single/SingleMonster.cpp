/*
 * Runs locally decided monsters from set-up through fighting to death and rebirth. A monster is
 * filled by initFromScript and later shown by spawnAt, or filled and shown in one call by
 * initFromServer. From then on update feeds think, which waits out aiDelay and lets aiStep judge
 * the current state, while setState does the work of entering a state. Walks and blows are queued
 * as acts, but damage is rolled at the moment of the decision. Positions are in map units while
 * home, ranges and paths are in cells, so centreOf and cellOf stand between the two.
 */
#include "game/world/single/SingleMonster.h"

#include <cmath>
#include <cstdlib>

#include "engine/base/SGDirector.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/cellmap/CCellMapDynamic.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/Fast.h"
#include "game/core/GameUtils.h"
#include "game/core/SoundController.h"
#include "game/core/UserData.h"
#include "game/net/SendHandler.h"
#include "game/net/SingleAttributeResponse.h"
#include "game/net/UnitId.h"
#include "game/ui/GameMenu.h"
#include "game/ui/SetUpMaker.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/SoulButton.h"
#include "game/world/A_Star.h"
#include "game/world/ActPack.h"
#include "game/world/CCellWorld.h"
#include "game/world/DamagedData.h"
#include "game/world/GameMap.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/MoveRecord.h"
#include "game/world/SpriteExt1.h"
#include "game/world/single/SingleController.h"
#include "game/world/single/SingleUser.h"

namespace quorvel {

namespace {

constexpr float kCell = 32.0f;
constexpr int kMonsterTouchClass = -9;
constexpr int16_t kMonsterType = 1;
constexpr int16_t kBossType = 2;

// Cell (12, 7) gives (400, 240), the middle of its 32-unit square.
sg2d::SGPoint centreOf(float cx, float cy) { return sg2d::SGPoint(cx * kCell + 16.0f, cy * kCell + 16.0f); }

// The fraction is kept: (400, 240) gives (12.5, 7.5). Callers that need a whole cell truncate it
// themselves.
sg2d::SGPoint cellOf(const sg2d::SGPoint& p) { return sg2d::SGPoint(p.x / kCell, p.y / kCell); }

void playSoundOfKind(int kind) {
    if (SoundController* s = SoundController::getInstance(0)) s->playEffectByKind(kind);
}

}  // namespace

ServerMonsterDef ServerMonsterDef::from(const SingleAttributeRecord& r) {
    ServerMonsterDef d;
    d.id = r.id;
    d.level = r.byte8;
    d.hp = int32_t(r.int9);
    d.mp = int32_t(r.int10);
    d.rank = r.byte11;
    d.speed = r.short12;
    d.name = r.name;
    d.pic = r.short15;
    d.ani = r.short16;
    d.scale = r.short17;
    d.extraName = r.secondText;
    // The bound is the size of combat, so values must hold at least eight numbers, in CombatIndex
    // order.
    for (size_t i = 0; i < d.combat.size(); ++i) d.combat[i] = int32_t(r.values[i]);
    d.aggressive = r.byte3;
    d.wanderRange = int16_t(r.short4);
    d.aggroRange = int16_t(r.short5);
    d.chaseExtra = int16_t(r.short6);
    d.attackKind = r.byte21;
    d.moveKind = r.byte22;
    return d;
}

SingleMonster::SingleMonster() {
    setHostility(1);
    setTouchable(0);
    setVisible(false);
}

SingleMonster::~SingleMonster() = default;

SingleMonster* SingleMonster::create() {
    auto* m = new SingleMonster();
    m->setDirection(2);
    if (ui::inited(m) == nullptr) return nullptr;
    m->setVisible(false);
    return m;
}

// Null until the listener is a GameWorld, so callers test the result before use.
GameWorld* SingleMonster::world() const { return dynamic_cast<GameWorld*>(addSpriteListener); }

SingleUser* SingleMonster::player() const { return dynamic_cast<SingleUser*>(Player::getLocalPlayer()); }

sg2d::SGPoint SingleMonster::cell() { return cellOf(getPosition()); }

// The range is a square, not a circle, and the difference is truncated rather than the positions:
// 12.5 against 10 is 2.5, which counts as 2 cells and passes a range of 2.
bool SingleMonster::near(const sg2d::SGPoint& a, const sg2d::SGPoint& b, int cells) const {
    return std::fabs(std::trunc(a.x - b.x)) <= float(cells) && std::fabs(std::trunc(a.y - b.y)) <= float(cells);
}

bool SingleMonster::playerWithin(int cells) {
    SingleUser* p = player();
    return p != nullptr && near(cell(), cellOf(p->getPosition()), cells);
}

// ---- Set-up

template <class Def>
void SingleMonster::takeLooks(const Def& def) {
    setName(def.name);
    setExtraName(def.extraName);
    setActor(def.pic, def.ani, 1, 80.0f);
    // The speed is stored in motion; without one it is dropped here and walkTo falls back to 0.
    if (motion != nullptr) motion->speed = def.speed;
    rank = def.rank;
    setLevel(def.level);
    setMaxHp(def.hp);
    setHp(def.hp);
    setMaxMp(def.mp);
    setMp(def.mp);
}

// Leaves the monster hidden, with reportDeath 0 and canMove 0. Until setCanMove(true) is called it
// neither wanders nor acts in the fighting state.
void SingleMonster::initFromScript(const TutorialMonsterDef& def, const TutorialMonsterPlacement& placement, int n) {
    auto* id = new UnitId(uint32_t(placement.unitNumber));
    id->setType(def.boss ? kBossType : kMonsterType);
    setUnitId(id);
    definitionId = 0;
    takeLooks(def);
    wanderRange = int16_t(def.wanderRange);
    aggroRange = int16_t(def.aggroRange);
    attackRange = int16_t(def.attackRange);
    attackInterval = int16_t(def.attackInterval);
    soulPoints = int16_t(def.soulPoints);
    // Order of CombatIndex: the normal range, an empty skill range that skillStep fills before
    // each use, both critical chances, both defences.
    combatRecord = {def.attackMin, def.attackMax, 0, 0, 1000, 1000, 0, 0};
    // Set before the spawn, because spawnAt replaces only a delay of 0; the boss's body therefore
    // stays for 9999 seconds.
    if (def.boss) setDeadDelay(9999);
    for (const TutorialMonsterSkill& s : placement.skills) addSkill(s);
    number = n;
    setTouchClass(kMonsterTouchClass);
}

// number stays 0, so a death here goes to the server and not to the prologue controller. The range
// and interval of 2 are fixed, so the leash is wanderRange + chaseExtra + 2: with 3 and 5 it is 10
// cells.
void SingleMonster::initFromServer(UnitId* id, uint32_t defId, const ServerMonsterDef& def, int cx, int cy,
                                   int facing) {
    setPosition(centreOf(float(cx), float(cy)));
    homeX = float(cx);
    homeY = float(cy);
    setDirection(facing);
    setUnitId(id);
    definitionId = defId;
    takeLooks(def);
    if (def.scale != 0) setDisplayScale(def.scale);
    aggressive = def.aggressive == 1 ? 1 : 0;
    wanderRange = def.wanderRange;
    aggroRange = def.aggroRange;
    chaseExtra = def.chaseExtra;
    attackRange = 2;
    attackInterval = 2;
    canAttack = def.attackKind != kNoAttackKind ? 1 : 0;
    canMove = def.moveKind != kNoMoveKind ? 1 : 0;
    deadDelay = 2;
    rebornDelay = 20;
    reportDeath = 1;
    reborn = 1;
    patrol = 1;
    combatRecord = def.combat;
    setTouchClass(kMonsterTouchClass);
    setState(kAppearing);
    setVisible(true);
}

// Home, direction and the birth effect must be stored first: revive places the monster at home,
// and entering kAppearing plays the effect in the current direction.
void SingleMonster::spawnAt(int cx, int cy, int facing, bool rebornFlag, bool patrolFlag, int16_t effect,
                            int16_t sound) {
    const sg2d::SGPoint at = centreOf(float(cx), float(cy));
    if (addSpriteListener != nullptr) addSpriteListener->placeUnit(this, at);
    setPosition(at);
    reborn = rebornFlag ? 1 : 0;
    patrol = patrolFlag ? 1 : 0;
    birthEffect = effect;
    birthSound = sound;
    aggressive = 1;
    homeX = float(cx);
    homeY = float(cy);
    setDirection(facing);
    revive();
    setState(kAppearing);
    setVisible(true);
    setMoving(facing, 0);
    if (deadDelay == 0) deadDelay = 2;
    rebornDelay = 2;
    canAttack = 1;
}

void SingleMonster::addSkill(const TutorialMonsterSkill& skill) {
    skills.push_back(skill);
    hasSkills = 1;
}

// Depends on homeX and homeY being set; it returns the monster there with full HP, wherever it
// died or was parked.
void SingleMonster::revive() {
    dead = 0;
    setHp(getMaxHp());
    setAnimState(0);
    const sg2d::SGPoint home = centreOf(homeX, homeY);
    if (addSpriteListener != nullptr) addSpriteListener->placeUnit(this, home);
    setPosition(home);
}

// Ends in kHidden, where update does nothing, so no timer brings the monster back; spawnAt does.
void SingleMonster::removeFromPlay() {
    if (addSpriteListener != nullptr) addSpriteListener->placeUnit(this, sg2d::SGPoint(0, 0));
    setPosition(sg2d::SGPoint(0, 0));
    clearActions();
    setMoving(direction, 0);
    setState(kHidden);
}

// ---- Tick

void SingleMonster::update(float dt) {
    // The AI timers stand still too while this returns early, so a delay starts to run only once
    // the picture is there.
    if (aiState == kHidden || picture == nullptr || picture->getCellSprite() == nullptr) return;
    Monster::update(dt);
    think(dt);
}

void SingleMonster::think(float dt) {
    lastDt = dt;
    // A delay of 0 still costs one tick: 0 - 0.05 gives -0.05 and the step runs on the next tick.
    // A state that leaves aiDelay negative is then stepped on every tick.
    if (aiDelay >= 0) {
        aiDelay -= dt;
    } else {
        aiStep();
    }
    if (attackCooldown > 0) attackCooldown -= dt;
}

// Gives 0.00 to 14.99 seconds; a remainder of 742 becomes 7.42.
void SingleMonster::newWanderWait() { wanderWait = float(std::abs(std::rand()) % 1500) / 100.0f; }

// Holds what must happen once on entry; aiStep holds what is repeated. aiDelay set here is the
// time before the new state's first step.
void SingleMonster::setState(uint8_t s) {
    aiState = s;
    switch (s) {
    case kHidden:
        setHostility(1);
        setTouchable(0);
        setVisible(false);
        break;
    case kAppearing:
        setHostility(0);
        setTouchable(1);
        aiDelay = 0;
        if (birthEffect != 0 || birthSound != 0) playEffectOnce(birthEffect, direction, birthSound);
        break;
    case kIdle:
        aiDelay = 0;
        newWanderWait();
        break;
    case kFighting:
        aiDelay = 0;
        break;
    case kReturning:
        // Giving up the chase undoes the damage taken. The walk starts at once, and the one-second
        // delay only postpones the first test for being home.
        setHp(getMaxHp());
        aggro = 0;
        aiDelay = 1.0f;
        walkTo(sg2d::SGPoint(homeX, homeY));
        break;
    case kDead:
        aggro = 0;
        // The body stays visible for this long; the first kDead step after it hides the monster.
        aiDelay = deadDelay;
        if (reportDeath == 1 && getUnitId() != nullptr) SendHandler::sendTutorialAD04(definitionId, *getUnitId());
        if (rank == kBossRank) playSoundOfKind(kBossDeadSound);
        if (number > 0) {
            if (SingleController* c = SingleController::getInstance()) c->onMonsterDied(number);
        }
        break;
    case kWaitingRebirth:
        // Parked in the map's corner but not in kHidden, since update would then stop counting
        // rebornDelay.
        if (addSpriteListener != nullptr) addSpriteListener->placeUnit(this, sg2d::SGPoint(0, 0));
        setPosition(sg2d::SGPoint(0, 0));
        aiDelay = rebornDelay;
        break;
    case kAnsweringAlly:
        clearActions();
        break;
    default:
        break;
    }
}

void SingleMonster::aiStep() {
    switch (aiState) {
    case kAppearing:
        setState(kIdle);
        return;
    case kIdle: {
        // Tested before patrol, so a monster that was hit fights back even if it does not patrol
        // or is not aggressive.
        if (aggro == 1) {
            setState(kFighting);
            return;
        }
        // Rearming 0 makes the idle step run on every second tick.
        aiDelay = 0;
        // Without patrol the monster neither wanders nor notices the player; only being hit rouses
        // it.
        if (patrol == 0) return;
        SingleUser* p = player();
        if (aggressive == 1 && p != nullptr && !p->isDeadFlag() && playerWithin(aggroRange)) {
            aggro = 1;
            setState(kFighting);
        } else if (canMove == 1) {
            wanderStep(lastDt);
        }
        return;
    }
    case kFighting: {
        // This holds back blows and the return home as well as the chase.
        if (canMove == 0) return;
        SingleUser* p = player();
        // The leash is measured from home to the monster, not to the player, so a player can lure
        // it only that far before it turns back.
        if (aggro == 1 && p != nullptr && near(cell(), sg2d::SGPoint(homeX, homeY), leash())) {
            if (canAttack == 1 && playerWithin(attackRange)) {
                // Skills fill the gap between normal attacks: with an interval of 2 seconds they
                // get their chance during those 2 seconds, and the normal attack comes first again
                // when the cooldown ends.
                if (attackCooldown > 0) {
                    if (hasSkills == 1) skillStep(lastDt);
                } else {
                    clearActions();
                    queueAttackTowards(p);
                    attackPlayer(false);
                    attackCooldown = attackInterval;
                }
            } else if (actions.empty()) {
                // Reached only with no acts left, so the monster finishes its path to the player's
                // earlier cell before it looks for a new one. The player is known to exist from
                // the leash test above.
                const sg2d::SGPoint at = cellOf(p->getPosition());
                walkTo(sg2d::SGPoint(std::trunc(at.x), std::trunc(at.y)));
            }
        } else {
            setState(kReturning);
        }
        return;
    }
    case kReturning:
        // A hit taken on the way sets aggro again; it has its effect once this turns the monster
        // idle.
        if (near(cell(), sg2d::SGPoint(homeX, homeY), 1)) setState(kIdle);
        return;
    case kDead: {
        setVisible(false);
        SingleUser* p = player();
        // The target is dropped only if it is this monster, so a player who has already chosen
        // another keeps it.
        if (p != nullptr && p->getTarget() == this) p->clearTarget();
        if (reborn == 1) {
            setState(kWaitingRebirth);
        } else {
            removeFromPlay();
        }
        return;
    }
    case kWaitingRebirth:
        revive();
        setState(kAppearing);
        setVisible(true);
        return;
    case kAnsweringAlly: {
        // The own player takes precedence over an ally.
        if (aggro == 1) {
            allyTarget.reset();
            setState(kFighting);
            return;
        }
        if (allyTarget == nullptr) {
            dropAllyTarget();
            return;
        }
        if (canAttack == 0 || attackCooldown > 0) return;
        Unit* ally = world() != nullptr ? world()->findUnit(allyTarget.get()) : nullptr;
        // Here the blow is only queued; no damage is rolled for the ally. An ally that is gone or
        // out of range is given up, not chased.
        if (ally != nullptr && near(cell(), cellOf(ally->getPosition()), attackRange)) {
            queueAttackTowards(ally);
            attackCooldown = attackInterval;
            return;
        }
        dropAllyTarget();
        return;
    }
    default:
        return;
    }
}

void SingleMonster::dropAllyTarget() {
    if (allyTarget == nullptr && aiState != kAnsweringAlly) return;
    allyTarget.reset();
    if (aggro == 0) {
        aiState = kIdle;
        setState(kIdle);
    }
}

// Ignored while fighting the player; otherwise a later call replaces the earlier ally. The id is
// copied, so the caller keeps its own.
void SingleMonster::answerAlly(const UnitId& allyId) {
    if (aggro == 1) return;
    allyTarget = std::make_unique<UnitId>(allyId);
    aiState = kAnsweringAlly;
    clearActions();
}

// ---- Fighting

void SingleMonster::queueAttackTowards(Unit* t) {
    // Does nothing if the world, the target or either id is absent, so callers need not test for
    // them.
    GameWorld* w = world();
    if (w == nullptr || t == nullptr || t->getUnitId() == nullptr || getUnitId() == nullptr) return;
    const sg2d::SGPoint here = cell();
    w->queueSkillAct(ActPack::kSkillStep, sg2d::SGPoint(std::trunc(here.x), std::trunc(here.y)),
                     GameWorld::directionBetween(getPosition(), t->getPosition()), getUnitId(), kAttackAction,
                     SkillDisplay(), new UnitId(*t->getUnitId()), 0, 0);
}

void SingleMonster::attackPlayer(bool fromSkill) {
    SingleUser* p = player();
    if (p == nullptr) return;
    // The skill pair applies only to scripted monsters. A server-fed one uses its normal range,
    // critical chance and matching defence even for a skill.
    const bool skillPair = reportDeath == 0 && fromSkill;
    const auto& stats = p->getCombatStats().values;
    const int32_t low = combatRecord[skillPair ? kSkillMin : kAttackMin];
    const int32_t high = combatRecord[skillPair ? kSkillMax : kAttackMax];
    const int32_t crit = combatRecord[skillPair ? kSkillCrit : kAttackCrit];
    const int32_t defence = stats[skillPair ? CombatStats::kDefenceB : CombatStats::kDefenceA];
    if (rank == kBossRank && qv::randomInt(0, 2) == 0) playSoundOfKind(kBossAttackSound);
    DamagedData* r = rollTutorialDamage(low, high, crit, defence, 10000, 0);
    r->ownPlayer = 1;
    // A monster's blow always takes at least 1.
    if (r->kind == 2 && r->value1 == 0) {
        r->kind = 1;
        r->value1 = 1;
    }
    p->takeDamage(r);
    GameScene* scene = GameScene::getInstance();
    if (GameMenu* menu = scene != nullptr ? scene->getGameMenu() : nullptr) menu->isWindowOpen(false);
    // A player without a target gets the attacker as one; an existing choice is left alone.
    if (p->getTarget() == nullptr) p->setTarget(this);
}

// Plays on the unit passed in, which may be the player, but with this monster's direction. Null or
// a unit that is no UnitSprite plays nothing.
void SingleMonster::playOnSelf(int effect, int sound, Unit* on) {
    if (auto* s = dynamic_cast<UnitSprite*>(on)) s->playEffectOnce(effect, direction, sound);
}

// List order is priority: the first due skill in range with enough MP is used and ends the pass,
// so later skills gain no time on that tick. Time also gathers only while fighting calls this,
// within attack range and during the cooldown.
bool SingleMonster::skillStep(float dt) {
    SingleUser* p = player();
    for (TutorialMonsterSkill& s : skills) {
        s.elapsed += dt;
        if (s.elapsed < s.ct) continue;
        // A due skill that cannot be used keeps its time; the next is tried.
        if (!playerWithin(s.range) || getMp() < s.mp) continue;
        clearActions();
        // attackPlayer reads its range from combatRecord, so the skill's numbers must be there
        // before the call.
        combatRecord[kSkillMin] = s.min;
        combatRecord[kSkillMax] = s.max;
        if (s.se != 0) {
            playOnSelf(s.se, s.sound, this);
        } else if (s.anim != 0) {
            playOnSelf(s.anim, s.sound, p);
        }
        queueAttackTowards(p);
        attackPlayer(true);
        s.elapsed = 0;
        setMp(getMp() - s.mp);
        return true;
    }
    return false;
}

void SingleMonster::wanderStep(float dt) {
    if (wanderWait <= 0) return;
    wanderWait -= dt;
    if (wanderWait >= 0) return;
    wanderWait = 15.0f;
    const int cx = int(getPositionX() / kCell), cy = int(getPositionY() / kCell);
    int dx = 0, dy = 0, facing = 0;
    // A monster outside its range is led back, x before y. With home 12, range 3 and cell 16 the
    // distance is 4, so dx is -1 and facing 1. The test precedes the walk, so a walk begun at the
    // edge may still end up to 3 cells beyond it.
    if (std::fabs(std::trunc(homeX - float(cx))) > float(wanderRange)) {
        dx = homeX > float(cx) ? 1 : -1;
    } else if (std::fabs(std::trunc(homeY - float(cy))) > float(wanderRange)) {
        dy = homeY > float(cy) ? 1 : -1;
    } else {
        switch (std::abs(std::rand()) % 4) {
        case 0: dy = -1; break;
        case 1: dx = -1; break;
        case 2: dy = 1; break;
        default: dx = 1; break;
        }
    }
    facing = dy < 0 ? 0 : dx < 0 ? 1 : dy > 0 ? 2 : 3;
    // One to three cells.
    const int steps = std::abs(std::rand()) % 3 + 1;
    GameWorld* w = world();
    GameMap* map = w != nullptr ? w->getGameMap() : nullptr;
    int x = cx, y = cy;
    for (int i = 0; i < steps; ++i) {
        x += dx;
        y += dy;
        // One blocked cell cancels the whole walk, and the next try waits for the 15 seconds
        // already set. With no world the map is null as well, so w is valid after the loop.
        if (map == nullptr || map->isBlocked(x, y)) return;
    }
    const sg2d::SGPoint to{float(x), float(y)};
    w->queueAct(this, ActPack::kMove, to, facing, kWanderSpeed, 0);
    w->queueAct(this, ActPack::kPathEnd, to, facing, kWanderSpeed, 0);
}

void SingleMonster::walkTo(const sg2d::SGPoint& to) {
    // The old path goes before the search, so a target without a path leaves the monster standing.
    clearActions();
    A_Star* finder = A_Star::getInstance();
    const int cx = int(getPositionX() / kCell), cy = int(getPositionY() / kCell);
    const A_Star::Step* path = finder != nullptr ? finder->search(cx, cy, int(to.x), int(to.y), 0) : nullptr;
    const int n = path != nullptr ? finder->getResultCount() : 0;
    if (n == 0) return;
    const uint16_t speed = motion != nullptr ? motion->speed : 0;
    sg2d::SGPoint previous{float(cx), float(cy)};
    for (int i = 0; i < n; ++i) {
        const sg2d::SGPoint at{float(path[i].x), float(path[i].y)};
        auto* s = new ActPack();
        // Only the last step is kPathEnd: three steps become kMove, kMove, kPathEnd.
        s->kind = i + 1 < n ? ActPack::kMove : ActPack::kPathEnd;
        s->point = at;
        s->speed = speed;
        s->direction = uint16_t(Unit::directionBetween(previous.x, previous.y, at.x, at.y));
        addAction(s);
        previous = at;
    }
}

// The unique_ptr frees the record on the early return; otherwise it is released to addDamage.
void SingleMonster::takeDamage(DamagedData* record) {
    std::unique_ptr<DamagedData> r(record);
    if (r == nullptr || dead) return;
    // A record worth 0 is still shown but does not anger the monster.
    if (r->value1 != 0) {
        // Signed: an unsigned difference would wrap past the death test.
        int64_t newHp = int64_t(getHp()) - int64_t(r->value1);
        aggro = 1;
        // With 30 HP a hit of 45 gives -15, stored as 0. Entering kDead clears the aggro set just
        // above.
        if (newHp < 1) {
            clearActions();
            die();
            setState(kDead);
            giveSoul();
            newHp = 0;
        }
        setHp(int32_t(newHp));
    }
    // Read before release, after which r is empty.
    const int critical = r->value2 == 1 ? 1 : 0;
    addDamage(r.release());
    showHitEffect(critical);
}

void SingleMonster::giveSoul() {
    SingleUser* p = player();
    if (p == nullptr || reportDeath != 0 || g_userData == nullptr || g_userData->role().soulSkillEnabled == 0) return;
    Fast* special = p->getQuickSlot(User::kSpecialSlot);
    if (special == nullptr || !special->isSpecialSkill() || p->getSoulPercent() == 100) return;
    // The points are granted before the HUD is looked up, so a missing button costs only the
    // flying effect. The cast restores values above 32767 that the signed field holds as negative:
    // -25536 is 40000 again.
    p->addSoulPoints(uint32_t(uint16_t(soulPoints)));
    MainUI* hud = MainUI::getInstance();
    SoulButton* button = hud != nullptr ? hud->getSoulButton() : nullptr;
    GameWorld* w = world();
    if (button == nullptr || w == nullptr) return;
    float viewX = 0, viewY = 0;
    GameMap* map = w->getGameMap();
    if (map != nullptr && map->getCellWorld() != nullptr && map->getCellWorld()->getMapNode() != nullptr) {
        const qv::Rectangle2D& view = map->getCellWorld()->getMapNode()->getView();
        viewX = view.x;
        viewY = view.y;
    }
    const float height = sg2d::SGDirector::sharedDirector()->getWinSize().height;
    // Map position to screen position: the view's offset is taken off and y is flipped. With
    // height 640, y 240 and view y 100 the result is 500.
    const sg2d::SGPoint from(std::trunc(getPositionX() - viewX), std::trunc(height - (getPositionY() - viewY)));
    w->throwParabola(from, button->getPosition(), soulPoints, button);
}

}  // namespace quorvel
