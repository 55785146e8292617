// The server's changes to units already on the map: moves and skill casts
// queued as action packs, hits, deaths and revivals, values, states, looks,
// titles and partners. A change for a unit that is not on the map is
// dropped; a record is updated whether or not its unit is shown.
#include <memory>
#include <string>

#include "engine/platform/SGCommon.h"
#include "game/core/GameSetData.h"
#include "game/core/PublicConst.h"
#include "game/core/UserData.h"
#include "game/net/NetPackage.h"
#include "game/ui/EffectCartoon.h"
#include "game/ui/GameMenu.h"
#include "game/world/ActPack.h"
#include "game/world/FlySkill.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Monster.h"
#include "game/world/MoveRecord.h"
#include "game/world/Npc.h"
#include "game/world/Pet.h"
#include "game/world/Player.h"
#include "game/world/State.h"
#include "game/net/UnitId.h"
#include "game/world/User.h"
#include "game/world/MapHeading.h"
#include "game/world/WorldUnitHelpers.h"

namespace quorvel {

namespace {

using mapheading::headingOfDirection;
using worldunits::showNames;
using worldunits::typeOf;

// For this id showSkillCast looks up no display data, and queueSkillAct leaves the display as it
// was passed even when effects are reduced.
constexpr int kNoEffectSkill = 250;
constexpr int kFeedbackLevelUp = 4;

// Either setting is enough to cut effects. With reduceWorldDetail at 0 and a display level of 0
// the answer is false and everything plays.
bool effectsReduced() {
    return PublicConst::getInstance()->reduceWorldDetail != 0 || GameSetData::getInstance()->getDisplayLevel() > 0;
}

// The own player has a type number of its own, so a test for "is a player" has to accept both.
bool isPlayerType(int16_t t) { return t == GameWorld::kPlayerType || t == GameWorld::kOwnPlayerType; }

// Null while there is no scene, and callers also have to expect a scene without a menu, so each
// use checks the result first.
GameMenu* hud() {
    GameScene* scene = GameScene::getInstance();
    return scene != nullptr ? scene->getGameMenu() : nullptr;
}

}  // namespace

// ---- Moves

void GameWorld::queueAct(Unit* unit, int kind, const sg2d::SGPoint& point, int direction, int speed, int heading) {
    if (unit == nullptr) {
        return;
    }
    const int16_t type = typeOf(unit);
    UnitSprite* sprite = nullptr;
    if (type == kPlayerType || type == kRobotType) {
        Player* p = dynamic_cast<Player*>(unit);
        if (p == nullptr) return;
        // 1000 stands for "no heading given" and is resolved from the direction here. Any other
        // value is taken as the finished heading, as queueUnitMove passes it.
        if (heading == 1000) heading = headingOfDirection(direction);
        // Speeds are kept in 16 bits, here and in the pack below, so a value above 65535 wraps:
        // 70000 would become 4464.
        if (p->getMovement() != nullptr) p->getMovement()->speed = uint16_t(speed);
        sprite = p;
    } else if (type == 1 || type == 2 || type == kPetType) {
        Monster* m = dynamic_cast<Monster*>(unit);
        if (m == nullptr) return;
        if (m->getMotion() != nullptr) m->getMotion()->speed = uint16_t(speed);
        sprite = m;
    } else {
        return;
    }
    // Allocated only after the type and cast checks, so the early returns above have nothing to
    // free.
    auto* pack = new ActPack();
    pack->kind = uint32_t(kind);
    pack->point = point;
    pack->direction = uint16_t(direction);
    pack->speed = uint16_t(speed);
    pack->angle = heading;
    sprite->addAction(pack);
}

// Addresses the unit by its full id and works out the heading itself. findUnit may give null here,
// which queueAct handles.
void GameWorld::queueUnitMove(int kind, const sg2d::SGPoint& point, int direction, const UnitId* id, int speed) {
    queueAct(findUnit(id), kind, point, direction, speed, headingOfDirection(direction));
}

// Addresses the unit by role number and lets the caller choose the heading; 1000 asks queueAct to
// derive one for players and robots.
void GameWorld::moveUnitById(int kind, const sg2d::SGPoint& point, int direction, int roleId, int speed,
                             int heading) {
    if (Unit* u = findUnitById(roleId)) {
        queueAct(u, kind, point, direction, speed, heading);
    }
}

// ---- Casts and hits

void GameWorld::showSkillCast(NetPackage* packet) {
    std::unique_ptr<UnitId> caster(packet->readUnitId());
    std::unique_ptr<UnitId> target(packet->readUnitId());
    const uint32_t skillId = packet->readInt();
    const uint16_t x = packet->readShort();
    const uint16_t y = packet->readShort();
    const uint8_t direction = packet->readByte();
    if (caster == nullptr || target == nullptr || !packet->isValid()) {
        sg2d::SGLog("GameWorld: skill cast is short, ignored");
        return;
    }
    // A working copy: the sounds cleared below belong to this cast alone, and the data kept in
    // g_userData stays whole for the next one. If the skill has no kept entry, the default display
    // is used.
    SkillDisplay display;
    if (skillId != uint32_t(kNoEffectSkill) && g_userData != nullptr) {
        if (const SkillDisplay* kept = g_userData->getSkillDisplay(int(skillId))) {
            display = *kept;
        }
        if (g_userData->scene().sceneKind != 1) {
            // Others' sounds only play on maps of kind 1.
            display.castSound = 0;
            display.castSound2 = 0;
            display.fireSound = 0;
            display.extraA = 0;
        }
    }
    // Taken out separately because they travel in the pack's moveFlag and moveStep, apart from the
    // display. Reducing effects in queueSkillAct therefore does not touch them.
    const int byte1 = display.extraFlagA;
    const int byte2 = display.extraFlagB;
    if (user == nullptr || caster->equals(user->getUnitId())) {
        // The own player shows its casts itself.
        return;
    }
    Unit* casterUnit = findUnit(caster.get());
    // Taken from the id and not from the unit, so the type is known even when the caster is not on
    // the map and casterUnit is null.
    const int16_t casterType = caster->getType();
    if (target->equals(user->getUnitId())) {
        GameMenu* menu = hud();
        if (menu != nullptr && menu->isWindowOpen(true)) {
            // While fighting automatically only another player's strike warns.
            GameScene* scene = GameScene::getInstance();
            if (scene != nullptr && (!GameMenu::isOnHook() || casterType == kPlayerType)) scene->showAttackWarning();
        }
        // Picks a target for the own player when it is struck. With no target it takes the caster,
        // unless that is a pet. With a target that is not a player it switches only to a striking
        // player. A player already targeted is kept, whoever strikes.
        if (isGathering() == 0 && casterUnit != nullptr) {
            Unit* current = user->getTarget();
            if (current == nullptr) {
                if (casterType != kPetType) user->setTarget(casterUnit);
            } else if (!isPlayerType(typeOf(current)) && casterType == kPlayerType) {
                user->setTarget(casterUnit);
            }
        }
    }
    // The mask keeps the direction within 0 to 3, so 6 becomes 2. The target id's ownership passes
    // to queueSkillAct with release(), so target is empty after this call.
    queueSkillAct(4, sg2d::SGPoint(float(x), float(y)), direction & 3, caster.get(), int(skillId), display,
                  target.release(), byte1, byte2);
}

// Takes ownership of rawTarget whatever happens. The display comes by value, so the fields cleared
// below are this call's own.
void GameWorld::queueSkillAct(int kind, const sg2d::SGPoint& point, int direction, const UnitId* casterId,
                              int skillId, SkillDisplay display, UnitId* rawTarget, int byte1, int byte2) {
    // Wrapped before the first return, so the id is freed when the caster is missing or is no
    // UnitSprite.
    std::unique_ptr<UnitId> targetId(rawTarget);
    Unit* caster = findUnit(casterId);
    UnitSprite* sprite = dynamic_cast<UnitSprite*>(caster);
    if (sprite == nullptr) {
        return;
    }
    sg2d::SGPoint at = point;
    // For a robot the point counts in cells of 32 and is turned into the middle of its cell: (3,
    // 5) becomes 3 * 32 + 16 = 112 and 5 * 32 + 16 = 176. For other casters the point is used as
    // it comes.
    if (typeOf(caster) == kRobotType) {
        at = sg2d::SGPoint(point.x * 32.0f + 16.0f, point.y * 32.0f + 16.0f);
    }
    // Clears the sounds and effects but still queues the pack, so the cast itself takes place with
    // reduced detail.
    if (effectsReduced() && skillId != kNoEffectSkill) {
        display.castSound = 0;
        display.castEffect = 0;
        display.castSound2 = 0;
        display.castEffect2 = 0;
        display.fireSound = 0;
        display.fireEffect = 0;
        display.extraA = 0;
        display.extraB = 0;
    }
    auto* pack = new ActPack();
    pack->kind = uint32_t(kind);
    pack->point = at;
    pack->direction = uint16_t(direction);
    pack->value = skillId;
    pack->skill = display;
    // The id leaves targetId here and belongs to the pack's payload from now on.
    pack->setPayload(targetId.release());
    pack->moveFlag = uint8_t(byte1);
    pack->moveStep = uint8_t(byte2);
    sprite->addAction(pack);
}

// A hit may be reported while its projectile is still in the air. The effect then goes to the
// projectile, and only when no match is found is it played on the target at once.
void GameWorld::showSkillHit(const UnitId* targetId, int skillKey, int soundId, int effectId, int direction) {
    if (units == nullptr || targetId == nullptr) {
        return;
    }
    for (Unit* u : units->data()) {
        if (typeOf(u) != kFlySkillType) continue;
        FlySkill* fly = dynamic_cast<FlySkill*>(u);
        Unit* aim = fly != nullptr ? fly->getTarget() : nullptr;
        // The projectile must aim at the same unit, carry the same skill key and not be done. The
        // first match takes the hit and ends the search, so one hit is never given to two
        // projectiles.
        if (aim != nullptr && aim->getUnitId() != nullptr && aim->getUnitId()->equals(targetId) &&
            fly->getKey() == skillKey && !fly->isDone()) {
            // Played when the projectile arrives.
            fly->setHitEffect(effectId, soundId, direction);
            return;
        }
    }
    Unit* target = findUnit(targetId);
    if (target != nullptr && target->isCombatUnit()) {
        if (UnitSprite* s = dynamic_cast<UnitSprite*>(target)) {
            // The argument order differs from setHitEffect above: direction comes before the sound
            // here and after it there.
            s->playEffectOnce(effectId, direction, soundId);
        }
    }
}

// ---- Life and values

void GameWorld::onUnitDead(const UnitId* id) {
    Unit* u = findUnit(id);
    UnitSprite* s = dynamic_cast<UnitSprite*>(u);
    // A cast that gives a sprite also proves that u is not null, so u may be used after the first
    // half of this test. The same pattern returns in the methods below.
    if (s == nullptr || !u->isCombatUnit()) {
        return;
    }
    s->die();
    // Compares the unit itself and not its id. Only a skill aimed at the dead unit is cancelled
    // and its walk stopped; a player busy with another target carries on.
    if (user != nullptr && user->getSkillTarget() == u) {
        user->cancelSkill();
        user->stopMove();
    }
}

void GameWorld::onUnitRevived(const UnitId* id) {
    Unit* u = findUnit(id);
    if (UnitSprite* s = dynamic_cast<UnitSprite*>(u); s != nullptr && u->isCombatUnit()) {
        s->revive();
    }
}

// One entry for the single values the server sends, chosen by kind. A kind without a case, such as
// 6, changes nothing.
void GameWorld::setUnitValue(const UnitId* id, int kind, int value) {
    Unit* u = findUnit(id);
    UnitSprite* s = dynamic_cast<UnitSprite*>(u);
    if (s == nullptr || !u->isCombatUnit()) {
        return;
    }
    const bool own = isOwn(u);
    switch (kind) {
        case 0: s->setHp(value); break;
        case 1: s->setMp(value); break;
        case 2: s->setMaxHp(value); break;
        case 3: s->setMaxMp(value); break;
        case 4:
            s->setLevel(uint16_t(value));
            // Comes after setLevel, so the new level is already in place when the level-up is
            // shown. The HUD animation below is added for the own player only.
            s->showLevelUp();
            if (own) {
                if (GameMenu* menu = hud(); menu != nullptr && menu->getEffectCartoon() != nullptr) {
                    menu->getEffectCartoon()->play(kFeedbackLevelUp);
                }
            }
            break;
        // Speed sits in a different object for players and for monsters, so both are tried. A unit
        // that has neither keeps its speed.
        case 5:
            if (Player* p = dynamic_cast<Player*>(u); p != nullptr && p->getMovement() != nullptr) {
                p->getMovement()->speed = uint16_t(value);
            } else if (Monster* m = dynamic_cast<Monster*>(u); m != nullptr && m->getMotion() != nullptr) {
                m->getMotion()->speed = uint16_t(value);
            }
            break;
        case 7:
            // Applies to the own player alone; for another unit the value is ignored.
            if (own) user->setWalkSpeedFactor(float(value));
            break;
        default:
            break;
    }
}

// ---- States

void GameWorld::applyUnitChange(NetPackage* packet) {
    std::unique_ptr<UnitId> unitId(packet->readUnitId());
    std::unique_ptr<UnitId> stateId(packet->readUnitId());
    const uint8_t stateByte = packet->readByte();
    const uint32_t templateId = packet->readInt();
    if (packet->getFlag() != 0) {
        if (unitId == nullptr || stateId == nullptr || !packet->isValid()) {
            sg2d::SGLog("GameWorld: state change is short, ignored");
            return;
        }
        Unit* u = findUnit(unitId.get());
        if (UnitSprite* s = dynamic_cast<UnitSprite*>(u); s != nullptr && u->isCombatUnit()) {
            s->updateState(stateId.get(), int(templateId));
        }
        return;
    }
    const uint32_t a = packet->readInt();
    const uint16_t b = packet->readShort();
    // The text is not used, but it has to be read so that the fields after it are taken from the
    // right place.
    packet->readString();
    const uint16_t c = packet->readShort();
    const uint16_t effect1 = packet->readShort();
    const uint16_t effect2 = packet->readShort();
    const uint32_t duration = packet->readInt();
    if (unitId == nullptr || stateId == nullptr || !packet->isValid()) {
        sg2d::SGLog("GameWorld: state change is short, ignored");
        return;
    }
    Unit* u = findUnit(unitId.get());
    UnitSprite* s = dynamic_cast<UnitSprite*>(u);
    if (s == nullptr || !u->isCombatUnit()) {
        return;
    }
    State* state = State::create();
    if (state == nullptr) {
        return;
    }
    // The state takes over the id. This comes after the last early return, so up to here stateId
    // still frees it.
    state->setUnitId(stateId.release());
    state->stateType = int32_t(templateId);
    state->value16 = c;
    // The duration is sent in tenths of a second: 35 becomes 3.5 seconds. A duration of 0 marks
    // the state as permanent a few lines below.
    state->secondsLeft = float(duration) / 10.0f;
    state->stack = b;
    state->extra = int32_t(a);
    // Inverted on purpose of the field's meaning here: a byte of 0 sets the flag to 1, and any
    // other byte sets it to 0.
    state->flag = stateByte == 0 ? 1 : 0;
    state->permanent = duration == 0 ? 1 : 0;
    // The own player's states keep their effect and sound at any detail setting. For other units
    // they are filled in only when effects are not reduced; the state itself is added either way.
    if (isOwn(u)) {
        state->effectSound = effect1;
        state->effectId = effect2;
    } else if (!effectsReduced()) {
        state->effectSound = effect1;
        state->effectId = effect2;
    }
    s->addState(state);
    // Runs after addState, so the names and the target's head info are refreshed with the new
    // state already on the own player.
    if (isOwn(u) && (templateId == 1002 || templateId == 1121)) {
        if (Player* t = dynamic_cast<Player*>(user->getTarget())) t->refreshHeadInfo();
        if (showNames() != 0) applyNameSetting();
    }
}

// ---- Looks, titles and partners

void GameWorld::updatePlayerDetails(NetPackage* packet) {
    const uint32_t roleId = packet->readInt();
    if (!packet->isValid()) {
        sg2d::SGLog("GameWorld: player details are short, ignored");
        return;
    }
    RoleRecord* r = findRoleRecord(roleId);
    if (r == nullptr) {
        return;
    }
    struct Entry {
        uint8_t part, variant;
        uint16_t id;
    };
    const uint8_t count = packet->readByte();
    // Each entry takes 10 bytes: two single bytes and four shorts. A count of 3 thus needs 30
    // bytes, checked before the loop reads them.
    if (!packet->hasRoomFor(count, 10)) {
        sg2d::SGLog("GameWorld: player details count %d beyond the body, ignored", int(count));
        return;
    }
    // The count is one byte, so at most 255 entries are written and the array cannot overflow.
    Entry entries[256];
    for (int i = 0; i < count; ++i) {
        entries[i].part = packet->readByte();
        entries[i].variant = packet->readByte();
        // This short and the two after the id are skipped, yet they must be read to reach the next
        // entry.
        packet->readShort();
        entries[i].id = packet->readShort();
        packet->readShort();
        packet->readShort();
    }
    const uint16_t horse = packet->readShort();
    const uint16_t rideOffset = packet->readShort();
    const std::string title = packet->readString();
    const std::string second = packet->readString();
    const uint32_t particle1 = packet->readInt();
    const uint32_t particle2 = packet->readInt();
    const std::string third = packet->readString();
    const uint32_t partner = packet->readInt();
    if (!packet->isValid()) {
        sg2d::SGLog("GameWorld: player details are short, ignored");
        return;
    }
    // The list replaces the record's parts as a whole, so a part the packet does not name ends up
    // as 0.
    for (int i = 0; i < RoleRecord::kParts; ++i) {
        r->partIds[i] = 0;
        r->partVariants[i] = 0;
    }
    for (int i = 0; i < count; ++i) {
        // The part number comes from the packet and is used as an index, so numbers of kParts and
        // above are skipped. If a part is listed twice, the later entry wins.
        if (entries[i].part >= RoleRecord::kParts) continue;
        r->partIds[entries[i].part] = int16_t(entries[i].id);
        r->partVariants[entries[i].part] = entries[i].variant;
    }
    r->horseId = int16_t(horse);
    r->rideOffset = int16_t(rideOffset);
    r->title = title;
    r->secondText = second;
    r->particle1 = particle1;
    r->particle2 = particle2;
    r->thirdText = third;
    r->partnerId = partner;

    Player* p = dynamic_cast<Player*>(findUnitById(int(roleId)));
    if (p == nullptr) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (entries[i].part >= RoleRecord::kParts) continue;
        p->setAppearancePart(entries[i].part, entries[i].id, entries[i].variant, 0);
    }
    applyRide(p, int16_t(horse), int16_t(rideOffset));
    p->setTextC(second);
    p->setTextD(third);
    p->setPartnerId(0);
    p->setTitle(title);
    // 0 means no particle. The second argument, 1 or 2, tells the two effects apart.
    if (particle1 != 0) p->addParticleEffect(int(particle1), 1);
    if (particle2 != 0) p->addParticleEffect(int(particle2), 2);
    if (!isOwn(p)) p->showHeadInfo(showNames());
}

// Changes one part and leaves the others alone, unlike updatePlayerDetails. The player on the map
// and the record are updated independently, so either may be missing. The record's part is checked
// against 0 to 17 before it is used as an index.
void GameWorld::setAppearancePart(int roleId, int variant, int part, int displayId, int flag) {
    if (Player* p = dynamic_cast<Player*>(findUnitById(roleId))) {
        p->setAppearancePart(part, displayId, variant, flag);
    }
    if (RoleRecord* r = findRoleRecord(uint32_t(roleId)); r != nullptr && part >= 0 && part < 18) {
        r->partIds[part] = int16_t(displayId);
        r->partVariants[part] = uint8_t(variant);
    }
}

// Stores the partner in the record and on the shown player, each if it exists, then lets
// rememberPartner note the pair.
void GameWorld::linkPartners(int roleId, int partnerId) {
    if (RoleRecord* r = findRoleRecord(uint32_t(roleId))) {
        r->partnerId = uint32_t(partnerId);
    }
    if (Player* p = dynamic_cast<Player*>(findUnitById(roleId))) {
        p->setPartnerId(uint32_t(partnerId));
    }
    rememberPartner(roleId, partnerId);
}

// Keeps a link only while the partner can be found on the map. A partnerId of 0 adds nothing and
// leaves an existing entry alone. Each roleId has one entry, so a new partner replaces the old
// one.
void GameWorld::rememberPartner(int roleId, int partnerId) {
    if (partnerId != 0 && findUnitById(partnerId) != nullptr) {
        partnerLinks[roleId] = partnerId;
    }
}

// The role may be on either side of a link, so both key and value are compared. The auras are
// hidden before the erase because the ids are read from the entry.
void GameWorld::forgetPartner(int roleId) {
    for (auto it = partnerLinks.begin(); it != partnerLinks.end(); ++it) {
        if (it->first == roleId || it->second == roleId) {
            hidePartnerAura(dynamic_cast<Player*>(findUnitById(it->first)));
            hidePartnerAura(dynamic_cast<Player*>(findUnitById(it->second)));
            partnerLinks.erase(it);
            // The erased iterator is no longer valid, so the loop must not go on to advance it.
            return;
        }
    }
}

void GameWorld::setNpcState(const UnitId* id, int value) {
    if (id == nullptr || id->getType() != kNpcType) {
        return;
    }
    Unit* u = findUnit(id);
    // The id's type was checked before the lookup; the unit found is checked as well before it is
    // treated as an Npc.
    if (typeOf(u) != kNpcType) {
        return;
    }
    if (Npc* npc = dynamic_cast<Npc*>(u)) {
        npc->setState(value);
        // Follows setState so that the marks are refreshed with the new value in place.
        npc->refreshMarks();
    }
}

// Brings the pet's owner text in line with the owner's present relation. The colour is set before
// the head info is shown again.
void GameWorld::refreshOwnerPet(Player* owner) {
    if (owner == nullptr) {
        return;
    }
    if (Pet* pet = dynamic_cast<Pet*>(findPetByOwner(owner->getUnitId()))) {
        pet->setOwnerTextColour(uint8_t(owner->relationTo()));
        pet->showHeadInfo(showNames());
    }
}

}  // namespace quorvel
