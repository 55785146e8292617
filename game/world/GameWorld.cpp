/*
 * Builds, fills and tears down the world layer of a map. init creates the map, the own player and
 * the touch marker and starts the timers, onEnter sends its message, and onExit runs the hooks and
 * empties the unit list. Most other methods work on that list, which holds the own player at index
 * 0 and the other units after it, roughly by distance. addUnit and removeUnit keep the list and
 * the map in step. The order is only approximate, so the nearest-unit searches measure the
 * candidates instead of trusting their place.
 */
#include "game/world/GameWorld.h"
#include "game/ui/SetUpMaker.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/util/MathUtils.h"
#include "game/core/GameSetData.h"
#include "game/net/HookList.h"
#include "game/net/LoginInfo.h"
#include "game/core/UserData.h"
#include "game/core/VipLevelCache.h"
#include "game/net/MessageTypes.h"
#include "game/net/PurchaseOffer.h"
#include "game/net/SendHandler.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/PopUpNode.h"
#include "game/world/CCellWorld.h"
#include "game/world/FlySkill.h"
#include "game/world/GameMap.h"
#include "game/world/GameScene.h"
#include "game/world/GatherAI.h"
#include "game/world/HeldOffers.h"
#include "game/world/InteractMetiral.h"
#include "game/world/LineEffect.h"
#include "game/world/MapTouchUnit.h"
#include "game/world/Monster.h"
#include "game/world/Npc.h"
#include "game/world/OnHookAI.h"
#include "game/world/NumEffectShow.h"
#include "game/world/Pet.h"
#include "game/world/Player.h"
#include "game/net/UnitId.h"
#include "game/world/TravelHooks.h"
#include "game/world/User.h"
#include "game/world/WorldUnitHelpers.h"
#include "game/world/single/SingleUser.h"
#include "engine/quorvelsoft/text/XMLNode.h"

namespace quorvel {

namespace {

using worldunits::cellCentre;
using worldunits::typeOf;

constexpr uint16_t kWorldReadyQuery = msg::kWorldReadyQuery;
constexpr uint16_t kWorldEntered = msg::kWorldEntered;

}  // namespace

GameWorld::GameWorld() = default;

// Works whether or not onExit ran first: after onExit the user pointer is null, so the last block
// has nothing left to clear.
GameWorld::~GameWorld() {
    // The offers kept for a free moment are this world's.
    HeldOffers::clear();
    // The two listener bases sit at different addresses inside this object, so pop-ups registered
    // under either one are found only through the matching cast.
    PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    PopUpNode::closePopUpsOfListener(static_cast<PopUpTimeOverListener*>(this));
    if (lineEffect != nullptr) {
        lineEffect->release();
    }
    if (tapMarker != nullptr) {
        // The lookup set in init captures this, and the map can still hold the marker after our
        // release, so both links back to the world are cut first.
        tapMarker->setSpriteTouchListener(nullptr);
        tapMarker->setUnitLookup(nullptr);
        tapMarker->release();
    }
    if (units != nullptr) {
        units->release();
    }
    // The comparison leaves the process-wide player alone when another world has already put its
    // own there.
    if (Player::getLocalPlayer() == user && user != nullptr) {
        Player::setLocalPlayer(nullptr);
    }
}

GameWorld* GameWorld::create() {
    return ui::SetUpMaker::setUpOrDrop(new GameWorld(), &GameWorld::init);
}

// The order matters: the list and the map must exist before createUser, which puts the player into
// both, and the travel at the end needs that player.
bool GameWorld::init() {
    if (!sg2d::SGLayer::init()) {
        return false;
    }
    justEntered = 1;
    mapEnteredOnce = 1;
    cameraFollow = 1;
    memoryCheckCounter = 0;
    dispatchValue = 0;
    serverNotice = 0;
    linkNotice = 0;
    moveRefused = 0;
    // Created with the reference that the destructor releases. insertByDistance silently drops
    // units while this is null, so it has to come before createUser.
    units = new sg2d::SGMutableArray<Unit>();

    gameMap = GameMap::create();
    if (g_userData != nullptr) {
        std::vector<GameMap::Teleport> teleports;
        for (const UserData::Neighbour& n : g_userData->scene().neighbours) {
            GameMap::Teleport t;
            t.kind = n.kind;
            t.name = n.name;
            for (const auto& p : n.points) {
                t.points.emplace_back(float(p.first), float(p.second));
            }
            teleports.push_back(std::move(t));
        }
        gameMap->setTeleports(teleports, g_userData->scene().sceneKind);
        gameMap->load(g_userData->scene().mapResourceId, g_userData->scene().mapId);
    }
    // Uses gameMap without a null check to centre the view and place the player, so the map must
    // have been created by now.
    createUser();
    serverValue = -1;

    tapMarker = MapTouchUnit::create();
    if (tapMarker != nullptr) {
        // The world keeps its own reference, so the pointer stays valid whatever the map does with
        // the node; the destructor gives it back.
        tapMarker->retain();
        tapMarker->setSpriteTouchListener(this);
        tapMarker->setUnitLookup([this](const sg2d::SGPoint& p) { return unitAt(p); });
        // The enterList of 0 keeps the marker out of the unit list, so the id and nearest-unit
        // searches do not come across it.
        addUnit(tapMarker, 0, 0, kMarkerLayer);
    }
    addChild(gameMap);
    scheduleUpdate();
    schedule(schedule_selector(GameWorld::sortUnitsByDistance), kSortInterval);
    // Resume a travel that was under way when the last map was left.
    if (user != nullptr && user->getGoToMapId() != 0) {
        // A map id of 0 means that no travel is under way. The target cell is narrowed to 16 bits
        // on the way into goTo.
        goTo(user->getGoToMapId(), int16_t(user->getGoToX()), int16_t(user->getGoToY()));
    }
    setKeypadEnabled(true);
    applyDisplayLimit();
    sameNationCount = 0;
    VipLevelCache::requestVipInfo();
    sendLoadedParts();
    // Goes out last, when the map, the player and the marker are in place. It is sent once per
    // world, unlike the message in onEnter.
    SendHandler::sendEmptyMessage(kWorldReadyQuery);
    return true;
}

// Makes the own player from the stored role data and enters it as the first unit. The world takes
// no reference of its own, so user is a borrowed pointer that emptyUnits and removeUnit must reset
// when the list lets go.
void GameWorld::createUser() {
    const bool singleMode = g_userData != nullptr && g_userData->isSingleMode();
    // The prologue and the maps of local fighting decide their fights here.
    SingleUser* local = singleMode || (g_userData != nullptr && g_userData->useSingleUserClass())
                            ? SingleUser::create()
                            : nullptr;
    // local is null both when a plain User is wanted and when SingleUser::create fails, so either
    // case ends up here with a User.
    user = local != nullptr ? local : User::create();
    if (user == nullptr) {
        sg2d::SGLog("GameWorld: the own player could not be made");
        return;
    }
    sg2d::SGPoint position;
    if (g_userData != nullptr) {
        g_userData->applyToUser(user);
        // The snow battle scene dresses everyone as profession 2, whatever the role's own
        // profession is; only the default looks are affected.
        const int profession =
            g_userData->scene().sceneKind == Player::kSnowBattleScene ? 2 : int(user->getProfession());
        user->loadDefaultAppearance(user->getGender(), profession);
        int32_t kept[Player::kPartCount] = {};
        bool anyKept = false;
        for (int i = 0; i < Player::kPartCount; ++i) {
            kept[i] = int32_t(g_userData->role().appearance[i]);
            anyKept = anyKept || kept[i] != 0;
        }
        // One non-zero part is enough to copy the whole stored set over the defaults. A record of
        // zeros only is skipped, so the default looks loaded above remain.
        if (anyKept) {
            user->copyAppearance(kept);
        }
        user->setAppearanceAll(user->getAppearance());
        if (g_userData->role().horseId != 0) {
            if (g_userData->scene().ridingAllowed != 0) {
                user->setHorse(g_userData->role().horseId, g_userData->role().rideOffset);
            } else {
                // Where the scene does not allow riding, the player still gets the horse's id and
                // offset, but through this call instead of setHorse.
                user->setHorseValues(g_userData->role().horseId, g_userData->role().rideOffset);
            }
        }
        user->setWeaponValue(g_userData->role().weaponValue);
        // The stored position is a cell, and everything below works in map points, so it is turned
        // into the centre of that cell.
        position = cellCentre(g_userData->scene().position.x, g_userData->scene().position.y);
    }
    // A walk to a unit chosen on the world map keeps its own arrival
    // listener across maps while the travel goes on.
    AutoRunListener* arrival = this;
    if (g_userData != nullptr) {
        if (AutoRunListener* kept = travelhooks::keptArrival(user->getGoToMapId() != 0)) arrival = kept;
    }
    // Unless a kept listener replaced it, arrival is this world, and the end of an auto-run comes
    // back through onAutoRunArrived.
    user->setAutoRunListener(arrival, user->getAutoRunValue());
    if (g_loginInfo != nullptr) {
        user->setRoleId(int32_t(g_loginInfo->roleId));
        // The store answers who the player is to the floors below the world
        // (the team's writers): the role entered, whichever way it was chosen.
        if (g_userData != nullptr) g_userData->setRoleId(g_loginInfo->roleId);
    }
    // Must precede addUnit, which reads the node's position for both the distance key and the
    // place on the map.
    user->setPosition(position);
    Player::setLocalPlayer(user);
    user->setAddSpriteListener(this);
    user->setSpriteTouchListener(this);
    user->setUserWorldListener(this);
    // The user member is already set, so the player's distance to itself gives key 0, and the list
    // is still empty, so it lands at index 0. sortUnitsByDistance, findPetByOwner and nearestToOwn
    // all rely on finding it there.
    addUnit(user, 1, 1, kUnitLayer);
    sg2d::SGPoint view = position;
    if (singleMode) {
        // The tutorial script moves the camera itself.
        cameraFollow = 0;
        // g_userData needs no check here, since singleMode is true only when it is set. Without a
        // "map" node the view stays on the player.
        qv::XMLNode* start = g_userData->getSingleConfig() != nullptr ? g_userData->getSingleConfig()->findChild("map")
                                                                       : nullptr;
        if (start != nullptr) {
            view = sg2d::SGPoint(float(start->getAttributeInt("cx")), float(start->getAttributeInt("cy")));
        }
    }
    gameMap->centerViewOn(view);
    gameMap->moveNode(user, position);
    // A SingleUser made for a map of local fighting outside single mode does not load the profile.
    if (singleMode && local != nullptr) local->loadProfile();
    // The AI belongs to g_userData and not to this world, so each newly made player has to be
    // handed to it.
    if (OnHookAI* ai = g_userData != nullptr ? g_userData->getOnHookAI() : nullptr) ai->setUser(user);
}

// Starts the interaction with the NPC that the run was heading for. The nearest match may be a
// monster or an object with the same template id; the cast then yields null and nothing is done.
// The result is 1 either way.
int GameWorld::onAutoRunArrived(int templateId) {
    // The running scene's world: an auto-run may have crossed maps.
    GameScene* scene = GameScene::getInstance();
    GameWorld* w = scene != nullptr && scene->getGameWorld() != nullptr ? scene->getGameWorld() : this;
    Npc* npc = dynamic_cast<Npc*>(w->findNearestByTemplate(templateId));
    User* me = w->getUser();
    if (npc != nullptr && me != nullptr) {
        // The target has to be set before faceTarget and onAttack, which take no unit as an
        // argument.
        me->setTarget(npc);
        me->setChaseFlag(1);
        me->setMovedFlag(0);
        me->faceTarget();
        w->onAttack(0);
    }
    return 1;
}

void GameWorld::onEnter() {
    sg2d::SGLayer::onEnter();
    // Sent each time the layer enters the stage, after the base class has done its part.
    SendHandler::sendEmptyMessage(kWorldEntered);
}

namespace {

// A function-local static is built on first use, so hooks can be added during static
// initialisation in whatever order the source files run. The list is shared by all worlds of the
// process.
HookList<GameWorld::ExitHook>& exitHooks() {
    static HookList<GameWorld::ExitHook> hooks;
    return hooks;
}

}  // namespace

void GameWorld::addExitHook(ExitHook hook) { exitHooks().add(hook); }

HookList<GameWorld::StepHook>& GameWorld::stepHooks() {
    static HookList<StepHook> hooks;
    return hooks;
}

void GameWorld::addStepHook(StepHook hook) { stepHooks().add(hook); }

void GameWorld::onExit() {
    // The hooks run before anything is taken down, so they still find the player, the units and
    // the pop-ups in place.
    exitHooks().runAll();
    PopUpNode::closePopUpsOfListener(static_cast<ui::ActionListener*>(this));
    PopUpNode::closePopUpsOfListener(static_cast<PopUpTimeOverListener*>(this));
    emptyUnits();
    sg2d::SGLayer::onExit();
    clearNpcRecords();
    clearMonsterRecords();
    clearRoleRecords();
}

void GameWorld::emptyUnits() {
    if (units == nullptr) {
        return;
    }
    // Done before the list is emptied, because that may drop the last reference to the player and
    // leave the process-wide pointer dangling.
    if (user != nullptr && Player::getLocalPlayer() == user) {
        Player::setLocalPlayer(nullptr);
    }
    units->removeAllObjects(true);
    user = nullptr;
}

// Stores the distance to the own player as the sort key. Without an own player the old key stays
// as it is.
void GameWorld::updateDistanceKey(Unit* unit) {
    if (unit == nullptr || user == nullptr) {
        return;
    }
    const sg2d::SGPoint a = unit->getPosition();
    const sg2d::SGPoint b = user->getPosition();
    unit->setSortKey(qv::distance(a.x, a.y, b.x, b.y));
}

// Puts the unit before the first one with a larger key, so equal keys keep their order of arrival.
// With keys 0, 40 and 90 in the list, a new unit at 40 goes to index 2. The strict comparison also
// keeps a unit standing exactly on the player behind index 0.
void GameWorld::insertByDistance(Unit* unit) {
    if (unit == nullptr || units == nullptr) {
        return;
    }
    updateDistanceKey(unit);
    const float key = unit->getSortKey();
    for (size_t i = 0; i < units->count(); ++i) {
        Unit* other = units->objectAtIndex(i);
        if (other != nullptr && other->getSortKey() > key) {
            units->insertObjectAtIndex(unit, i);
            return;
        }
    }
    units->addObject(unit);
}

void GameWorld::sortUnitsByDistance(float) {
    if (units == nullptr) {
        return;
    }
    // Both loops start at 1 so that the own player is never moved from the front. All keys are
    // refreshed before the first comparison, as the player's own movement changes every one of
    // them.
    for (size_t i = 1; i < units->count(); ++i) {
        updateDistanceKey(units->objectAtIndex(i));
    }
    // One pass a step: the list only drifts a little between two steps.
    for (size_t i = 1; i + 1 < units->count(); ++i) {
        // One bubble pass carries a unit that is too far forward all the way back, but moves a
        // near one up by a single place. Keys 50, 40, 30 after the player become 40, 30, 50, and
        // the next step finishes the job.
        Unit* a = units->objectAtIndex(i);
        Unit* b = units->objectAtIndex(i + 1);
        if (a != nullptr && b != nullptr && a->getSortKey() > b->getSortKey()) {
            // Overwriting slot i releases a, which could be its last reference, so it is held
            // until it sits in slot i + 1.
            a->retain();
            units->replaceObjectAtIndex(i, b);
            units->replaceObjectAtIndex(i + 1, a);
            a->release();
        }
    }
}

// Only an enterList of 1 puts the node into the unit list, and only if it is a Unit: for other
// nodes the cast gives null, which insertByDistance ignores. The map gets the node in either case,
// at the position it already has.
void GameWorld::addUnit(sg2d::SGNode* node, int, int enterList, int subLayer) {
    if (node == nullptr) {
        return;
    }
    if (enterList == 1) {
        insertByDistance(dynamic_cast<Unit*>(node));
    }
    if (gameMap != nullptr) {
        gameMap->addNodeAtY(node, subLayer);
        gameMap->moveNode(node, node->getPosition());
    }
}

void GameWorld::removeUnit(Unit* unit) {
    if (unit == nullptr) {
        sg2d::SGLog("GameWorld: can't find this unit");
        return;
    }
    // Held until both the map and the list have let go.
    unit->retain();
    unit->releaseTargeters();
    if (gameMap != nullptr && gameMap->getCellWorld() != nullptr) {
        gameMap->getCellWorld()->removeObject(unit);
    }
    if (units != nullptr) {
        units->removeObject(unit);
    }
    // The pointer is still valid for this comparison because of the reference taken above. Both
    // the member and the process-wide player are cleared, so that neither outlives the unit.
    if (unit == user) {
        if (Player::getLocalPlayer() == user) {
            Player::setLocalPlayer(nullptr);
        }
        user = nullptr;
    }
    unit->release();
}

void GameWorld::placeUnit(Unit* unit, const sg2d::SGPoint& point) {
    if (unit == nullptr || gameMap == nullptr) {
        return;
    }
    gameMap->moveNode(unit, point);
    // The own player is recognised by id, not by pointer. Placing it also moves the view there,
    // without asking cameraFollow.
    if (user != nullptr && unit->getUnitId() != nullptr && unit->getUnitId()->equals(user->getUnitId())) {
        gameMap->centerViewOn(point);
    }
}

// Searches the whole list, own player included, and passes over units without an id. The first
// match wins; null means no match, no list or a null id.
Unit* GameWorld::findUnit(const UnitId* id) {
    if (units == nullptr || id == nullptr) {
        return nullptr;
    }
    for (Unit* u : units->data()) {
        if (u != nullptr && u->getUnitId() != nullptr && u->getUnitId()->equals(id)) {
            return u;
        }
    }
    return nullptr;
}

Unit* GameWorld::findPlayer(const UnitId* id) {
    if (units == nullptr || id == nullptr) {
        return nullptr;
    }
    for (Unit* u : units->data()) {
        const int16_t t = typeOf(u);
        if ((t == kPlayerType || t == kOwnPlayerType) && u->getUnitId()->equals(id)) {
            return u;
        }
    }
    return nullptr;
}

Unit* GameWorld::findPetByOwner(const UnitId* ownerId) {
    if (units == nullptr) {
        return nullptr;
    }
    // Starts past the own player at index 0, which cannot be a pet.
    for (size_t i = 1; i < units->count(); ++i) {
        Unit* u = units->objectAtIndex(i);
        if (typeOf(u) != kPetType) {
            continue;
        }
        if (Pet* pet = dynamic_cast<Pet*>(u); pet != nullptr && pet->isOwnedBy(ownerId)) {
            return pet;
        }
    }
    return nullptr;
}

namespace {

// What a nearest-unit search makes of a unit: passed over, or a candidate
// that loses or wins a tie with an earlier one.
enum class Tie { kSkip, kFirstWins, kLaterWins };

// The unit past the player's own (the first) nearest to it by the square of
// the distance, among those `rank` takes.
template <class Rank>
Unit* nearestToOwn(sg2d::SGMutableArray<Unit>* units, Rank rank) {
    // Fewer than two entries means that there is nothing besides the own player to choose from.
    if (units == nullptr || units->count() < 2) {
        return nullptr;
    }
    const sg2d::SGPoint me = units->objectAtIndex(0)->getPosition();
    Unit* best = nullptr;
    long bestDistance = 0;
    for (size_t i = 1; i < units->count(); ++i) {
        Unit* u = units->objectAtIndex(i);
        const Tie tie = rank(u);
        if (tie == Tie::kSkip) {
            continue;
        }
        // The offsets are cut to whole numbers before squaring, so differences below one point do
        // not count and exact ties are possible.
        const long dx = long(u->getPosition().x - me.x);
        const long dy = long(u->getPosition().y - me.y);
        const long d = dx * dx + dy * dy;
        // On a tie, the rule of the later unit decides. Offsets (30, 40) and (50, 0) both give
        // 2500: with kFirstWins the earlier unit in the list stays, with kLaterWins the second
        // replaces it.
        if (best == nullptr || d < bestDistance || (tie == Tie::kLaterWins && d == bestDistance)) {
            best = u;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace

Npc* GameWorld::findNearestNpc() {
    // The static_cast holds because the ranking lets through only units that are an Npc; a null
    // result passes unchanged.
    return static_cast<Npc*>(
        nearestToOwn(units, [](Unit* u) { return dynamic_cast<Npc*>(u) != nullptr ? Tie::kFirstWins : Tie::kSkip; }));
}

// One id is compared against NPCs, monsters and interactive objects alike, so the caller must
// check which kind came back. An object counts only while it is visible, and other kinds of units
// are skipped.
Unit* GameWorld::findNearestByTemplate(int templateId) {
    return nearestToOwn(units, [templateId](Unit* u) {
        if (Npc* npc = dynamic_cast<Npc*>(u)) {
            return npc->getTemplateId() == templateId ? Tie::kFirstWins : Tie::kSkip;
        }
        if (Monster* m = dynamic_cast<Monster*>(u)) {
            return m->getTemplateId() == templateId ? Tie::kLaterWins : Tie::kSkip;
        }
        if (InteractMetiral* o = dynamic_cast<InteractMetiral*>(u)) {
            return o->getTemplateId() == templateId && o->isVisible() ? Tie::kLaterWins : Tie::kSkip;
        }
        return Tie::kSkip;
    });
}

// The result is cut to whole points. A missing unit also gives 0, which a caller cannot tell from
// two units on the same spot.
int GameWorld::distanceBetween(Unit* a, Unit* b) {
    if (a == nullptr || b == nullptr) {
        return 0;
    }
    return std::abs(int(qv::distance(a->getPosition().x, a->getPosition().y, b->getPosition().x,
                                      b->getPosition().y)));
}

// Picks the axis with the larger offset: 1 is towards smaller x, 3 larger x, 0 smaller y, 2 larger
// y. From (100, 100) to (60, 120) the offsets are 40 and -20, so x decides and the result is 1. An
// exact diagonal is decided by y, and two equal points give 2.
int GameWorld::directionBetween(const sg2d::SGPoint& from, const sg2d::SGPoint& to) {
    const int dx = int(from.x) - int(to.x);
    const int dy = int(from.y) - int(to.y);
    if (std::abs(dx) > std::abs(dy)) {
        return int(to.x) < int(from.x) ? 1 : 3;
    }
    return int(to.y) < int(from.y) ? 0 : 2;
}

// Where units overlap (a drop on the monster that fell there) the tap goes
// to the one the touch priority ranks first, never to one that takes no
// touches.
Unit* GameWorld::unitAt(const sg2d::SGPoint& mapPoint) {
    return findUnitAt(0, mapPoint, sg2d::SGSize(0, 0));
}

void GameWorld::showDamage(DamagedData* record, const sg2d::SGPoint& point) {
    NumEffectShow* effect = NumEffectShow::create(record);
    if (effect == nullptr) {
        return;
    }
    effect->setPosition(point);
    effect->setScaleY(-1.0f);
    // Built before it is placed, its flight waits for the stage: one that
    // finds no map never gets there, so it is ended here.
    if (gameMap == nullptr || !gameMap->addNodeAtY(effect, kNumberLayer)) effect->cleanup();
}

void GameWorld::launchProjectile(Unit* caster, Unit* target, int32_t key, int effectId, int soundId) {
    // Both ids are narrowed to 16 bits, so a value of 65537 would arrive as 1.
    FlySkill* skill = FlySkill::create(caster, target, key, uint16_t(effectId), uint16_t(soundId));
    if (skill == nullptr) {
        return;
    }
    // It flies within the map and removes itself when it leaves it.
    if (gameMap != nullptr && gameMap->getCellWorld() != nullptr) {
        const qv::WorldSet& w = gameMap->getCellWorld()->getWorldSet();
        skill->setFlightArea(0, 0, float(w.width), float(w.height));
    }
    skill->setAddSpriteListener(this);
    addUnit(skill, 0, 1, kUnitLayer);
}

// The own player walked up to what it was tapped towards: talk to it, take
// it or open its menu, as a tap within reach would.
void GameWorld::actOnReachedTarget(Unit* player, Unit* target) {
    // Arrivals of other players, and of a User that is not this world's own, are ignored.
    if (User* own = dynamic_cast<User*>(player); own != nullptr && own == user) interactWith(own, target);
}

UnitSprite* GameWorld::getLocalPlayer() { return user; }

// At most one line effect exists at a time, so the previous one is removed first. The reference
// taken here is the one that removeLineEffect or the destructor releases.
void GameWorld::showLineEffect(const UnitId& id) {
    removeLineEffect();
    lineEffect = LineEffect::create(id, this);
    if (lineEffect == nullptr) {
        return;
    }
    lineEffect->retain();
    if (gameMap != nullptr) {
        gameMap->addNodeAtY(lineEffect, kLineEffectLayer);
    }
}

void GameWorld::removeLineEffect() {
    if (lineEffect == nullptr) {
        return;
    }
    LineEffect* effect = lineEffect;
    // Cleared before the node is taken down, so a call back into removeLineEffect during the
    // cleanup finds nothing left to release.
    lineEffect = nullptr;
    effect->removeFromParentAndCleanup(true);
    effect->release();
}

void GameWorld::applyNameSetting() {
    if (units == nullptr) {
        return;
    }
    const int show = GameSetData::getInstance()->isShowNames() != 0 ? 1 : 0;
    Unit* kept = user != nullptr ? user->getTarget() : nullptr;
    for (Unit* u : units->data()) {
        const int16_t t = typeOf(u);
        // The own player and its current target keep their head info whatever the setting says;
        // only other players and pets follow it.
        if (u == user || u == kept || (t != kPlayerType && t != kPetType)) {
            continue;
        }
        u->showHeadInfo(show);
    }
}

void GameWorld::refreshPlayerLooks() {
    if (units == nullptr) {
        return;
    }
    for (Unit* u : units->data()) {
        const int16_t t = typeOf(u);
        // Takes other players and robots only; units of kOwnPlayerType are left out.
        if (t != kPlayerType && t != kRobotType) {
            continue;
        }
        if (Player* p = dynamic_cast<Player*>(u)) {
            p->reapplyAppearance();
        }
    }
}

void GameWorld::refreshPetLooks() {
    if (units == nullptr) {
        return;
    }
    for (Unit* u : units->data()) {
        if (typeOf(u) != kPetType) {
            continue;
        }
        if (Pet* p = dynamic_cast<Pet*>(u)) {
            p->reloadActor();
        }
    }
}

void GameWorld::applyDisplayLimit() {
    const int level = GameSetData::getInstance()->getDisplayLevel();
    // A higher level means fewer units: 2 allows 5, 1 allows 20, and every other value, 0
    // included, allows 50.
    sameNationLimit = level == 2 ? 5 : (level == 1 ? 20 : 50);
}

}  // namespace quorvel
