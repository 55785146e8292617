// The world's records and the units built from them: the NPC, monster and
// role records the server sends ahead of its units, the unit entries of the
// seven kinds, the same-nation cap and units leaving the view.
//
// Every body is read whole before anything is built, so a short body builds
// nothing; every unit id read is owned by exactly one holder (a unit, a
// record, or the reader, which frees it).
#include <memory>
#include <string>

#include "engine/platform/SGCommon.h"
#include "game/core/GameSetData.h"
#include "game/core/PublicConst.h"
#include "game/core/TeamModel.h"
#include "game/core/UserData.h"
#include "game/net/NetPackage.h"
#include "game/world/ActPack.h"
#include "game/world/GameWorld.h"
#include "game/world/InteractMetiral.h"
#include "game/world/Monster.h"
#include "game/world/MoveRecord.h"
#include "game/world/Npc.h"
#include "game/world/Pet.h"
#include "game/world/Player.h"
#include "game/world/Robot.h"
#include "game/world/SinglePet.h"
#include "game/world/single/SinglePlayer.h"
#include "game/world/SkillElement.h"
#include "game/world/State.h"
#include "game/net/UnitId.h"
#include "game/world/User.h"
#include "game/world/MapHeading.h"
#include "game/world/MapMarkers.h"
#include "game/world/WorldUnitHelpers.h"

namespace quorvel {

namespace {

using mapheading::headingOfDirection;
using worldunits::cellCentre;
using worldunits::showNames;

// Touch classes the add functions below hand to setTouchClass. Robots and players share the first
// pair and get one of the two by isAttackable(); pets get none here, since addPet turns touch off.
// All five values fit in an int8_t, which the casts in addRobot and addPlayer rely on.
constexpr int kPlayerClassAttackable = -10;
constexpr int kPlayerClassPeaceful = -6;
constexpr int kMonsterClass = -9;
constexpr int kObjectClass = -8;
constexpr int kNpcClass = -7;

// Picks the SinglePlayer and SinglePet classes over Player and Pet, and also keeps robots and
// players from getting a move act on arrival. Without user data it is false, so the ordinary
// classes are built.
bool singleUser() { return g_userData != nullptr && g_userData->useSingleUserClass(); }

// The scene kind as an int, or 0 when there is no user data, so callers can compare it without a
// null check.
int mapKind() { return g_userData != nullptr ? int(g_userData->scene().sceneKind) : 0; }

// Called after a run of reads and not before each one: the packet's valid state covers the whole
// run, so one test at the end is enough. True means the caller must return before it builds or
// stores anything; `what` just names the body in the log.
bool shortBody(NetPackage* packet, const char* what) {
    if (packet->isValid()) {
        return false;
    }
    sg2d::SGLogWarning("GameWorld: %s is short, ignored", what);
    return true;
}

// Wraps the raw pointer at once, so every early return in the callers frees the id. Callers test
// the result for null before they use it.
std::unique_ptr<UnitId> readId(NetPackage* packet) { return std::unique_ptr<UnitId>(packet->readUnitId()); }

// The health and mana a spawned unit arrives with, from its combat entry.
template <class CombatEntry>
void takeFigures(UnitSprite* u, const CombatEntry& e) {
    u->setHp(int32_t(e.hp));
    u->setMaxHp(int32_t(e.maxHp));
    u->setMp(int32_t(e.mp));
    u->setMaxMp(int32_t(e.maxMp));
}

}  // namespace

// The -1 for a missing user can't match a unit's nation: nations are read as a uint8_t and so
// widen to 0 to 255. With no user, nobody counts as same-nation and the cap never applies.
int16_t GameWorld::ownNation() { return user != nullptr ? int16_t(user->getNation()) : int16_t(-1); }

// A different object that carries an equal unit id counts as the user's own too, not just the same
// pointer.
bool GameWorld::isOwn(Unit* unit) {
    if (unit == nullptr || user == nullptr) {
        return false;
    }
    return unit == user || (unit->getUnitId() != nullptr && unit->getUnitId()->equals(user->getUnitId()));
}

// ---- Records

void GameWorld::queueNpcRecords(NetPackage* packet) {
    auto r = std::make_unique<NpcRecord>();
    r->templateId = packet->readInt();
    r->actorId = packet->readShort();
    r->actorValue = packet->readShort();
    r->displayScale = packet->readShort();
    r->name = packet->readString();
    r->secondText = packet->readString();
    r->markFlag = packet->readByte();
    // The function word is optional. With four or more bytes left it is read; with fewer,
    // `functions` keeps its 0 and the record is still accepted, because no read was tried that
    // could make the packet invalid. Validity is tested first so that a body already short doesn't
    // get another read.
    if (packet->isValid() && packet->remaining() >= 4) r->functions = packet->readInt();
    if (shortBody(packet, "NPC record")) return;
    npcRecords.push_back(std::move(r));
}

void GameWorld::queueMonsterRecords(NetPackage* packet) {
    auto r = std::make_unique<MonsterRecord>();
    r->templateId = packet->readInt();
    r->kindValue = packet->readShort();
    r->kindByte = packet->readByte();
    r->name = packet->readString();
    r->actorId = packet->readShort();
    r->actorValue = packet->readShort();
    r->displayScale = packet->readShort();
    r->secondName = packet->readString();
    r->interaction = packet->readByte();
    r->valueA = packet->readInt();
    r->byteB = packet->readByte();
    r->valueC = packet->readShort();
    if (shortBody(packet, "monster record")) return;
    monsterRecords.push_back(std::move(r));
}

// Adds or refreshes a robot's look, keyed by unit id. The fields are read into a local record
// first, so a short body leaves an existing record as it was instead of half overwritten.
void GameWorld::queueRoleRecords(NetPackage* packet) {
    std::unique_ptr<UnitId> id = readId(packet);
    RoleRecord in;
    in.name = packet->readString();
    in.nation = packet->readByte();
    in.profession = packet->readByte();
    in.gender = packet->readByte();
    in.weaponId = packet->readInt();
    // Four bytes are read though the field holds two, so the reads after it stay in step. The low
    // 16 bits are kept: 65537 would be stored as 1.
    in.weaponVariant = uint16_t(packet->readInt());
    in.particle1 = packet->readInt();
    in.particle2 = packet->readInt();
    if (id == nullptr || shortBody(packet, "robot record")) return;
    RoleRecord* r = findRoleRecordByUnitId(id.get());
    if (r == nullptr) {
        roleRecords.push_back(std::make_unique<RoleRecord>());
        r = roleRecords.back().get();
        r->unitId = std::move(id);
    }
    // An existing record keeps its id; the one read is freed with `id`.
    r->name = in.name;
    // Only the fields this message carries are copied one by one. Replacing the whole record would
    // wipe its unit id, title, ride and parts.
    r->nation = in.nation;
    r->profession = in.profession;
    r->gender = in.gender;
    r->weaponId = in.weaponId;
    r->weaponVariant = in.weaponVariant;
    r->particle1 = in.particle1;
    r->particle2 = in.particle2;
}

// The counterpart of queueRoleRecords for players, keyed by role id and with no unit id set. It
// changes the record, not a Player already in view; addPlayer copies the values when the next
// entry for that role arrives.
void GameWorld::updateRoleRecord(NetPackage* packet) {
    const uint32_t roleId = packet->readInt();
    RoleRecord in;
    in.name = packet->readString();
    in.nation = packet->readByte();
    in.profession = packet->readByte();
    in.gender = packet->readByte();
    in.byteA = packet->readByte();
    in.byteB = packet->readByte();
    in.text = packet->readString();
    if (shortBody(packet, "player record")) return;
    RoleRecord* r = findRoleRecord(roleId);
    if (r == nullptr) {
        roleRecords.push_back(std::make_unique<RoleRecord>());
        r = roleRecords.back().get();
        // Without this the new record would keep role id 0, and findRoleRecord could not find it
        // for the player's entry.
        r->roleId = roleId;
    }
    r->name = in.name;
    r->nation = in.nation;
    r->profession = in.profession;
    r->gender = in.gender;
    r->byteA = in.byteA;
    r->byteB = in.byteB;
    r->text = in.text;
}

// Returns the first match, so if a template id was queued twice the earlier record is the one
// used. The pointer belongs to the queue; callers must not delete it.
NpcRecord* GameWorld::findNpcRecord(uint32_t templateId) {
    for (auto& r : npcRecords) {
        if (r->templateId == templateId) return r.get();
    }
    return nullptr;
}

MonsterRecord* GameWorld::findMonsterRecord(uint32_t templateId) {
    for (auto& r : monsterRecords) {
        if (r->templateId == templateId) return r.get();
    }
    return nullptr;
}

// Players and robots share roleRecords, and a set unitId marks a robot. Those are skipped here
// because their roleId stays at its default 0, so a lookup of role 0 would otherwise return a
// robot's look.
RoleRecord* GameWorld::findRoleRecord(uint32_t roleId) {
    for (auto& r : roleRecords) {
        if (r->unitId == nullptr && r->roleId == roleId) return r.get();
    }
    return nullptr;
}

// The robot half of the shared queue: records without a unit id belong to players and are passed
// over before equals() is called on them.
RoleRecord* GameWorld::findRoleRecordByUnitId(const UnitId* id) {
    for (auto& r : roleRecords) {
        if (r->unitId != nullptr && r->unitId->equals(id)) return r.get();
    }
    return nullptr;
}

// Despite the name, the argument is a role id, compared with Player::getRoleId(). The type test
// lets through other players and the own player, so a robot is not returned even though addRobot
// gives it a role id as well.
Unit* GameWorld::findUnitById(int roleId) {
    if (units == nullptr) {
        return nullptr;
    }
    for (Unit* u : units->data()) {
        UnitId* id = u != nullptr ? u->getUnitId() : nullptr;
        if (id == nullptr || (id->getType() != kPlayerType && id->getType() != kOwnPlayerType)) {
            continue;
        }
        if (Player* p = dynamic_cast<Player*>(u); p != nullptr && p->getRoleId() == roleId) {
            return p;
        }
    }
    return nullptr;
}

// ---- Unit entries

void GameWorld::spawnUnits(NetPackage* packet) {
    std::unique_ptr<UnitId> id = readId(packet);
    const uint16_t x = packet->readShort();
    const uint16_t y = packet->readShort();
    const uint8_t direction = packet->readByte();
    // The type is taken from the id and decides how the rest of the body is read, so the common
    // head must be complete before the switch below.
    if (id == nullptr || shortBody(packet, "unit entry")) return;
    const sg2d::SGPoint at{float(x), float(y)};
    const int16_t type = id->getType();

    // Reads the block that monsters, robots, players and pets share, in the order it is sent, so
    // the lines can't be rearranged. `value` means different things by kind: a template id for
    // monsters and pets, a role id for robots and players.
    auto readCombat = [packet](CombatEntry& e, bool withHeading) {
        e.value = packet->readInt();
        e.level = packet->readByte();
        e.value16 = packet->readShort();
        e.hp = packet->readInt();
        e.maxHp = packet->readInt();
        e.mp = packet->readInt();
        e.maxMp = packet->readInt();
        e.speed = packet->readShort();
        e.touch = packet->readByte();
        // The heading sits between the touch byte and the dead byte and is sent for players alone.
        // Reading it for another kind would shift `dead` and, for a pet, every field after it.
        if (withHeading) e.heading = packet->readShort();
        e.dead = packet->readByte();
    };

    switch (type) {
        case kNpcType: {
            const uint32_t templateId = packet->readInt();
            const uint8_t touch = packet->readByte();
            if (shortBody(packet, "NPC entry")) return;
            addNpc(id.release(), at, direction, templateId, touch);
            return;
        }
        // Types 1 and 2 both end in addMonster. The four kinds here share one body apart from the
        // player's heading, so they are read together and then told apart.
        case 1:
        case 2:
        case kRobotType:
        case kPlayerType: {
            CombatEntry e;
            readCombat(e, type == kPlayerType);
            if (shortBody(packet, "unit entry")) return;
            if (type == kRobotType) {
                addRobot(id.release(), at, direction, e);
            } else if (type == kPlayerType) {
                addPlayer(id.release(), at, direction, e);
            } else {
                addMonster(id.release(), at, direction, e);
            }
            return;
        }
        case kPetType: {
            CombatEntry e;
            readCombat(e, false);
            PetEntry p;
            p.nation = packet->readByte();
            p.ownerText = packet->readString();
            p.name = packet->readString();
            p.byteP = packet->readByte();
            p.byteQ = packet->readByte();
            p.own = packet->readByte();
            std::unique_ptr<UnitId> owner = readId(packet);
            p.aura = packet->readInt();
            if (owner == nullptr || shortBody(packet, "pet entry")) return;
            // PetEntry holds the owner id as a raw pointer, so from here until addPet wraps it
            // nothing frees it. The release therefore comes after the last early return and right
            // before the call.
            p.ownerId = owner.release();
            addPet(id.release(), at, direction, e, p);
            return;
        }
        case kGroundEffectType: {
            const uint16_t sound = packet->readShort();
            const uint16_t effect = packet->readShort();
            std::unique_ptr<UnitId> owner = readId(packet);
            if (owner == nullptr || shortBody(packet, "ground effect entry")) return;
            // The effect's own id is handed over, but the owner's is just lent: addGroundEffect
            // compares it and it is freed when this case ends.
            addGroundEffect(id.release(), at, sound, effect, owner.get());
            return;
        }
        case kObjectType: {
            const std::string name = packet->readString();
            // This value is not used, but its two bytes must be consumed or the actor number and
            // all that follows would be read from the wrong place. The readInt below whose result
            // is dropped is there for the same reason.
            packet->readShort();
            const uint16_t actor = packet->readShort();
            const std::string caption = packet->readString();
            const uint16_t gatherTime = packet->readShort();
            packet->readInt();
            const uint32_t templateId = packet->readInt();
            if (shortBody(packet, "object entry")) return;
            addInteractObject(id.release(), at, name, actor, caption, gatherTime, templateId);
            return;
        }
        default:
            // Nothing more to read; the id goes with `id`.
            return;
    }
}

Unit* GameWorld::addNpc(UnitId* rawId, const sg2d::SGPoint& cell, int direction, uint32_t templateId,
                        uint8_t touch) {
    std::unique_ptr<UnitId> id(rawId);
    (void)direction;
    // An NPC that is already in view stays as it is: the repeated entry returns null, frees its id
    // and adds no second map marker.
    if (findUnit(id.get()) != nullptr) {
        return nullptr;
    }
    NpcRecord* r = findNpcRecord(templateId);
    // create() is called only when a record exists, so a missing template and a failed creation
    // both come out as a null npc and need one test. The monster and robot functions use the same
    // pattern.
    Npc* npc = r != nullptr ? Npc::create() : nullptr;
    if (npc == nullptr) {
        return nullptr;
    }
    npc->setTemplateId(int32_t(templateId));
    npc->setName(r->name);
    // Ownership leaves `id` only now that the NPC exists; until this line every return frees it.
    npc->setUnitId(id.release());
    npc->setHostility(touch);
    npc->setActor(r->actorId, r->actorValue);
    npc->setDisplayScale(r->displayScale);
    npc->setSecondText(r->secondText);
    npc->setMarkFlag(r->markFlag);
    npc->setFunctions(r->functions);
    npc->setSpriteTouchListener(this);
    npc->setTouchable(1);
    npc->setTouchClass(kNpcClass);
    npc->setPosition(cellCentre(cell.x, cell.y));
    addUnit(npc, 1, 1, kUnitLayer);
    if (MapMarkers* map = MapMarkers::current()) map->addNpcMarker(cell);
    return npc;
}

void GameWorld::addMonster(UnitId* rawId, const sg2d::SGPoint& cell, int direction, const CombatEntry& e) {
    std::unique_ptr<UnitId> id(rawId);
    // For a monster the entry's `value` is the template id. The record supplies name, actor and
    // scale, while the entry supplies what differs per unit: level, health, mana, speed and
    // hostility.
    MonsterRecord* r = findMonsterRecord(e.value);
    Monster* m = r != nullptr ? Monster::create() : nullptr;
    if (m == nullptr) {
        return;
    }
    m->setDirection(direction);
    m->setUnitId(id.release());
    m->setTemplateId(int32_t(e.value));
    m->setName(r->name);
    m->setExtraName(r->secondName);
    m->setKindValue(r->kindValue);
    m->setActor(r->actorId, r->actorValue, 1, 80.0f);
    if (m->getMotion() != nullptr) m->getMotion()->speed = e.speed;
    m->setKindByte(r->kindByte);
    m->setHostility(e.touch);
    m->setLevel(e.level);
    takeFigures(m, e);
    m->setDisplayScale(r->displayScale);
    m->setEntryValue(e.value16);
    m->setSpriteTouchListener(this);
    m->setAddSpriteListener(this);
    m->setInteraction(r->interaction);
    m->setRecordValues(r->valueA, r->byteB, r->valueC);
    m->setTouchable(1);
    m->setTouchClass(kMonsterClass);
    m->setPosition(cellCentre(cell.x, cell.y));
    // A speed other than 0 means the monster was already moving when it came into view, so a move
    // act is queued to carry on from its cell. With speed 0 it simply stands.
    if (e.speed != 0) {
        queueAct(m, ActPack::kMove, sg2d::SGPoint(float(int(cell.x)), float(int(cell.y))), direction, e.speed, 0);
    }
    addUnit(m, 1, 1, kUnitLayer);
    // Runs last, so a monster that arrives dead is fully set up and in the world before die() is
    // called on it.
    if (e.dead == 1) m->die();
}

// Shared by robots, which pass the full 21 slots, and players, which pass the record's partCount.
// The old appearance is cleared first, so slots beyond the count don't keep earlier parts.
void GameWorld::applyRoleLooks(Player* p, RoleRecord& r, int parts) {
    p->resetAppearance();
    p->showHeadInfo(showNames());
    // Clamps the count to the size of the record's arrays, since partCount is a signed field: -1
    // becomes 0, 30 becomes 21, and 5 stays 5.
    const int n = parts < 0 ? 0 : (parts > RoleRecord::kParts ? RoleRecord::kParts : parts);
    for (int part = 0; part < n; ++part) {
        p->setAppearancePart(part, r.partIds[part], r.partVariants[part], 0);
    }
    applyRide(p, r.horseId, r.rideOffset);
    // With reduced player detail the parts and the horse are still set above; the uniform look and
    // the hidden horse are laid over them.
    if (PublicConst::getInstance()->reducePlayerDetail != 0) {
        p->setUniformLook(1);
        p->setHorseHidden(1);
    }
}

void GameWorld::addRobot(UnitId* rawId, const sg2d::SGPoint& cell, int direction, const CombatEntry& e) {
    std::unique_ptr<UnitId> id(rawId);
    // Robots are matched by unit id, not by the role id in `value`, so their record must have come
    // through queueRoleRecords first. Without one no robot is built.
    RoleRecord* r = findRoleRecordByUnitId(id.get());
    Robot* robot = r != nullptr ? Robot::create() : nullptr;
    if (robot == nullptr) {
        return;
    }
    const sg2d::SGPoint at = cellCentre(cell.x, cell.y);
    robot->setUnitId(id.release());
    robot->setPosition(at);
    robot->setDirection(direction);
    robot->setRoleId(int32_t(e.value));
    robot->setName(r->name);
    robot->setNation(r->nation);
    robot->setProfession(r->profession);
    robot->setGender(r->gender);
    robot->setLevel(e.level);
    robot->setRelationBits(e.value16);
    robot->setTitle(r->title);
    robot->setTextC(r->secondText);
    if (robot->getMovement() != nullptr) robot->getMovement()->speed = e.speed;
    takeFigures(robot, e);
    robot->setHostility(e.touch);
    robot->setTouchable(1);
    // Asked after nation, relation bits and hostility have been set on the robot, so keep this
    // below those setters. addPlayer has the same order.
    robot->setTouchClass(int8_t(robot->isAttackable() ? kPlayerClassAttackable : kPlayerClassPeaceful));
    robot->setSpriteTouchListener(this);
    robot->setAddSpriteListener(this);
    // The weapon arrives apart from the parts and is put in slot 1 of the record, overwriting what
    // was there. This has to come before applyRoleLooks, which reads the slots.
    r->partIds[1] = int16_t(r->weaponId);
    r->partVariants[1] = uint8_t(r->weaponVariant);
    applyRoleLooks(robot, *r, RoleRecord::kParts);
    addUnit(robot, 1, 1, kUnitLayer);
    if (!singleUser() && e.speed != 0) {
        // A robot's entry carries no heading, so one is worked out from its direction; addPlayer
        // passes the heading it was sent.
        queueAct(robot, ActPack::kMove, at, direction, e.speed, headingOfDirection(direction));
    }
    if (r->particle1 != 0) robot->addParticleEffect(int(r->particle1), 1);
    if (r->particle2 != 0) robot->addParticleEffect(int(r->particle2), 2);
    if (e.dead == 1) robot->die();
}

void GameWorld::addPlayer(UnitId* rawId, const sg2d::SGPoint& point, int direction, const CombatEntry& e) {
    std::unique_ptr<UnitId> id(rawId);
    RoleRecord* r = findRoleRecord(e.value);
    if (r == nullptr) {
        return;
    }
    // Same-nation players are capped. With a limit of 20 and a count of 19 this one is admitted
    // and the count becomes 20; the next is dropped. Players of other nations skip both the test
    // and the count.
    if (int16_t(r->nation) == ownNation()) {
        if (sameNationCount >= sameNationLimit) {
            return;
        }
        ++sameNationCount;
    }
    Player* p = singleUser() ? SinglePlayer::create() : Player::create();
    if (p == nullptr) {
        return;
    }
    // Unlike the other kinds, a player's coordinates are used as the position directly and are not
    // passed through cellCentre.
    const sg2d::SGPoint at(float(int(point.x)), float(int(point.y)));
    p->setUnitId(id.release());
    p->setPosition(at);
    p->setDirection(direction);
    p->setRoleId(int32_t(e.value));
    p->setFlagA(r->byteA);
    p->setTitleKind(r->byteB);
    p->setNameSuffix(r->text);
    p->setName(r->name);
    p->setNation(r->nation);
    p->setLevel(e.level);
    p->setRelationBits(e.value16);
    p->setTitle(r->title);
    p->setTextC(r->secondText);
    p->setTextD(r->thirdText);
    p->setGender(r->gender);
    if (p->getMovement() != nullptr) p->getMovement()->speed = e.speed;
    // In this scene every player shows profession 2. The value is written to the record, so it
    // stays there until updateRoleRecord brings a new one.
    if (mapKind() == Player::kSnowBattleScene) {
        r->profession = 2;
    }
    p->setProfession(r->profession);
    p->setAvatarState(r->avatarState);
    takeFigures(p, e);
    p->setHostility(e.touch);
    p->setTouchable(1);
    p->setTouchClass(int8_t(p->isAttackable() ? kPlayerClassAttackable : kPlayerClassPeaceful));
    p->setSpriteTouchListener(this);
    p->setAddSpriteListener(this);
    p->setPartnerId(r->partnerId);
    applyRoleLooks(p, *r, r->partCount);
    // Team membership is looked up by role id at the moment of arrival, and only when the team
    // model, the user data and a team all exist.
    if (TeamModel* model = TeamModel::get(); model != nullptr && g_userData != nullptr) {
        sg2d::SGObject* team = g_userData->getTeam();
        if (team != nullptr && model->hasMate(team, uint32_t(e.value))) p->setTeamMate(1);
    }
    addUnit(p, 1, 1, kUnitLayer);
    // Pairs with forgetPartner in removeUnitAt, which is called with the same role id when the
    // player leaves.
    rememberPartner(int(e.value), int(r->partnerId));
    if (!singleUser() && e.speed != 0) {
        queueAct(p, ActPack::kMove, at, direction, e.speed, e.heading);
    }
    if (r->particle1 != 0) p->addParticleEffect(int(r->particle1), 1);
    if (r->particle2 != 0) p->addParticleEffect(int(r->particle2), 2);
    if (e.dead == 1) p->die();
    refreshOwnerPet(p);
}

// Returns 1 to admit and 0 to refuse, and counts a same-nation unit as it admits it. With `capped`
// false the limit is ignored but the unit still counts, so the count can pass the limit: 20 of 20
// becomes 21.
int GameWorld::admitSameNation(int nation, bool capped) {
    if (nation != ownNation()) {
        return 1;
    }
    if (sameNationCount >= sameNationLimit && capped) {
        return 0;
    }
    ++sameNationCount;
    return 1;
}

void GameWorld::addPet(UnitId* rawId, const sg2d::SGPoint& cell, int direction, const CombatEntry& e, PetEntry& in) {
    // Both ids are wrapped before the first test, so a refused pet frees them both. Clearing
    // in.ownerId leaves a single owner for that id.
    std::unique_ptr<UnitId> id(rawId);
    std::unique_ptr<UnitId> owner(in.ownerId);
    in.ownerId = nullptr;
    // Pets share the same-nation count with players. A pet whose `own` is 1 is let in even when
    // the cap is reached.
    if (admitSameNation(in.nation, in.own != 1) == 0) {
        return;
    }
    MonsterRecord* r = findMonsterRecord(e.value);
    if (r == nullptr) {
        return;
    }
    Pet* pet = singleUser() ? SinglePet::create() : Pet::create();
    if (pet == nullptr) {
        return;
    }
    pet->setPosition(cellCentre(cell.x, cell.y));
    pet->setDirection(direction);
    pet->setIsOwnPet(in.own);
    // takeOwnerId empties `owner`, so the plain pointer is saved first; findPlayer needs it
    // further down.
    const UnitId* ownerId = owner.get();
    pet->takeOwnerId(owner.release());
    pet->setPetCardType(in.byteP);
    pet->setSizePercent(in.byteQ);
    pet->setNation(in.nation);
    pet->setOwnerText(in.ownerText);
    pet->setUnitId(id.release());
    pet->setTemplateId(int32_t(e.value));
    pet->setName(in.name);
    pet->setExtraName(r->secondName);
    pet->setKindValue(r->kindValue);
    pet->setDisplayScale(r->displayScale);
    pet->setEntryValue(e.value16);
    pet->setActor(r->actorId, r->actorValue, 1, 80.0f);
    if (pet->getMotion() != nullptr) pet->getMotion()->speed = e.speed;
    pet->setKindByte(r->kindByte);
    pet->setHostility(e.touch);
    pet->setLevel(e.level);
    takeFigures(pet, e);
    pet->setAddSpriteListener(this);
    pet->setTouchable(0);
    if (e.speed != 0) {
        queueAct(pet, ActPack::kMove, sg2d::SGPoint(float(int(cell.x)), float(int(cell.y))), direction, e.speed, 0);
    }
    addUnit(pet, 1, 1, kUnitLayer);
    if (e.dead == 1) pet->die();
    // The owner text takes its colour from the owner's relation, which can only be asked when the
    // owner is already in view. Otherwise the colour is left alone here.
    if (Unit* o = findPlayer(ownerId)) {
        if (Player* op = dynamic_cast<Player*>(o)) {
            pet->setOwnerTextColour(uint8_t(op->relationTo()));
        }
    }
    pet->showHeadInfo(showNames());
    // An aura of 0 means none. Any other value becomes a permanent, silent state on the pet, with
    // its low 16 bits as the effect id.
    if (in.aura != 0) {
        State* aura = State::create();
        if (aura != nullptr) {
            const uint8_t bytes[8] = {0x31, 0x31, 0x31, 0x31, 0x31, 0x31, 0x31, 0x30};
            // The state gets a fixed id built here, not one read from the server, so auras on
            // different pets carry equal ids.
            aura->setUnitId(new UnitId(bytes));
            aura->stack = 1;
            aura->flag = 1;
            aura->permanent = 1;
            aura->effectSound = 0;
            aura->effectId = uint16_t(in.aura);
            pet->addState(aura);
        }
    }
}

void GameWorld::addGroundEffect(UnitId* rawId, const sg2d::SGPoint& cell, uint16_t sound, uint16_t effect,
                                const UnitId* owner) {
    std::unique_ptr<UnitId> id(rawId);
    // An effect counts as the user's own only when the owner is known, a user exists and the ids
    // match; in doubt it is treated as someone else's.
    const bool others = owner == nullptr || user == nullptr || !owner->equals(user->getUnitId());
    if (others) {
        const int kind = mapKind();
        const bool reduced = PublicConst::getInstance()->reduceWorldDetail != 0 ||
                             GameSetData::getInstance()->getDisplayLevel() != 0;
        // Someone else's effect is dropped when detail is reduced, except in scene kinds 1 and 2,
        // where it is shown whatever the settings. The user's own effect skips this test and keeps
        // its sound.
        if (kind != 1 && kind != 2 && reduced) {
            return;
        }
        // Others' effects never sound.
        sound = 0;
    }
    SkillElement* e = SkillElement::create(0, nullptr, this, 0);
    if (e == nullptr) {
        return;
    }
    id->setType(kGroundEffectType);
    e->setUnitId(id.release());
    e->setLoop(1);
    e->playEffect(sound, effect);
    e->setPosition(cellCentre(cell.x, cell.y));
    addUnit(e, 1, 1, kUnitLayer);
}

void GameWorld::addInteractObject(UnitId* rawId, const sg2d::SGPoint& cell, const std::string& name, uint16_t actor,
                                  const std::string& caption, uint16_t gatherTime, uint32_t templateId) {
    std::unique_ptr<UnitId> id(rawId);
    InteractMetiral* o = InteractMetiral::create();
    if (o == nullptr) {
        return;
    }
    o->setPosition(cellCentre(cell.x, cell.y));
    o->setUnitId(id.release());
    o->setName(name);
    o->loadPicture(0, actor);
    o->setTextA(caption);
    o->setTemplateId(int32_t(templateId));
    o->setValue(float(gatherTime));
    o->setSpriteTouchListener(this);
    o->setAddSpriteListener(this);
    // An object's entry has no touch byte, so hostility is a constant here and not taken from the
    // server as for the other units.
    o->setHostility(1);
    o->setTouchable(1);
    o->setTouchClass(kObjectClass);
    addUnit(o, 1, 1, kUnitLayer);
}

void GameWorld::removeUnitAt(const UnitId* id) {
    Unit* u = findUnit(id);
    if (u == nullptr) {
        return;
    }
    // Type, nation and role id are all read from the unit, so this bookkeeping and the marker
    // removal come before removeUnit.
    const int16_t type = u->getUnitId()->getType();
    if (type == kPlayerType) {
        if (Player* p = dynamic_cast<Player*>(u)) {
            // Undoes the count made on arrival; the test for more than 0 keeps it from going
            // negative. Robots were not counted by addRobot, so they have no branch here.
            if (sameNationCount > 0 && int16_t(p->getNation()) == ownNation()) --sameNationCount;
            forgetPartner(p->getRoleId());
        }
    } else if (type == kPetType) {
        if (Pet* pet = dynamic_cast<Pet*>(u)) {
            if (sameNationCount > 0 && int16_t(pet->getNation()) == ownNation()) --sameNationCount;
        }
    }
    if (MapMarkers* map = MapMarkers::current()) map->removeMarker(u);
    removeUnit(u);
}

// Both branches pass on the same two values; only the setter differs, by whether riding is allowed
// now. Missing user data counts as allowed.
void GameWorld::applyRide(Player* player, int horseId, int rideOffset) {
    if (player == nullptr) {
        return;
    }
    if (g_userData == nullptr || g_userData->isRidingAllowed()) {
        player->setHorse(horseId, rideOffset);
    } else {
        player->setHorseValues(horseId, rideOffset);
    }
}

}  // namespace quorvel
