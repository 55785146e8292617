// The dispatcher's unit messages: records, units entering and leaving the
// view, moves, the own player's server-given path, damage, skill casts and
// hits, values and states, deaths and revivals, and the players' looks kept
// in the role records.
//
// Bodies are read with the packet's bounded readers and checked before they
// change anything: a body that came short applies nothing. Every unit id
// read here is freed here unless the world's operation takes it.
#include <memory>
#include <string>

#include "engine/actions/SGCallFuncN.h"
#include "engine/actions/SGDelayTime.h"
#include "engine/actions/SGFadeOut.h"
#include "engine/actions/SGMoveTo.h"
#include "engine/actions/SGSequence.h"
#include "engine/actions/SGSpawn.h"
#include "engine/labels/SGLabelTTF.h"
#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/base/QVNode.h"
#include "engine/quorvelsoft/text/EscapeMarkup.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "game/core/GameSetData.h"
#include "game/core/PublicConst.h"
#include "game/core/SoundController.h"
#include "game/core/UserData.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackage.h"
#include "game/ui/EffectCartoon.h"
#include "game/ui/GameMenu.h"
#include "game/ui/MenuManage.h"
#include "game/ui/Notices.h"
#include "game/ui/TextColours.h"
#include "game/ui/hud/BottomMessage.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/TouchHeroIcon.h"
#include "game/world/ActPack.h"
#include "game/world/DamagedData.h"
#include "game/world/FollowTarget.h"
#include "game/world/GameMap.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/InteractMetiral.h"
#include "game/world/SinglePet.h"
#include "game/net/SingleAttributeResponse.h"
#include "game/net/WireCounts.h"
#include "game/world/WorldMessageHelpers.h"
#include "game/world/single/SingleMonster.h"
#include "game/world/single/SinglePlayer.h"
#include "game/world/single/SingleUser.h"
#include "game/net/UnitId.h"
#include "game/world/User.h"

namespace quorvel {

namespace {

// With this flag the kMoveRejected handler reads no position at all: it sets moveRefused and
// returns, while other flags carry a place to put the player back to.
constexpr uint8_t kMoveRefusedForGood = 255;

using IdPtr = std::unique_ptr<UnitId>;

using worldmessages::isShort;

// Null as long as there is no scene, and possibly later too, so each caller checks the result
// before using it.
GameMenu* hud() {
    GameScene* scene = GameScene::getInstance();
    return scene != nullptr ? scene->getGameMenu() : nullptr;
}

// Also false while g_userData is null, so the unit messages then take the branches for a world
// whose fights are not local.
bool singleUser() { return g_userData != nullptr && g_userData->useSingleUserClass(); }

int showNames() { return GameSetData::getInstance()->isShowNames() != 0 ? 1 : 0; }

// Turns whole cells of 32 pixels into the pixel in their middle: cell 3 gives 3 * 32 + 16 = 112.
// The callers pass 16-bit values, so the product fits an int and the float holds it exactly.
sg2d::SGPoint cellCentre(int x, int y) { return sg2d::SGPoint(float(x * 32 + 16), float(y * 32 + 16)); }

// The bottom message line's red notice of 0x9115.
constexpr int kBottomRed = 0xFF0000;
constexpr int kBottomSeconds = 5;

}  // namespace

// Hands out one shared string that lives until the program ends. onBottomMessage overwrites it in
// place, so a caller that needs the text to last must copy it. What is stored is finished markup
// with the server's parts already escaped, so it must not be escaped again.
std::string& GameWorld::lastBottomMessage() {
    static std::string text;
    return text;
}

// Offers the packet to the three groups in turn and stops at the first that claims it. This works
// because each group looks only at type and flag before its switch, so a packet it declines still
// has its body unread. True means the type was known, even if the body was short and changed
// nothing.
bool GameWorld::onUnitMessage(NetPackage* packet) {
    return onUnitRecordMessage(packet) || onUnitActionMessage(packet) || onUnitStateMessage(packet);
}

bool GameWorld::onUnitRecordMessage(NetPackage* packet) {
    const uint16_t type = packet->getType();
    switch (type) {
        case msg::kNpcRecords: queueNpcRecords(packet); return true;
        case msg::kMonsterRecords: queueMonsterRecords(packet); return true;
        case msg::kRoleRecords: queueRoleRecords(packet); return true;
        case msg::kRoleRecordUpdate: updateRoleRecord(packet); return true;
        case msg::kUnitsAppear:
        case msg::kUnitsAppear900f: spawnUnits(packet); return true;
        case msg::kUnitLeaves: {
            IdPtr id(packet->readUnitId());
            // These values are not used, but they have to be read: otherwise isShort could not
            // notice a body that breaks off after the id.
            packet->readShort();
            packet->readShort();
            packet->readByte();
            if (id == nullptr || isShort(packet)) return true;
            removeUnitAt(id.get());
            return true;
        }
        case msg::kPlayerDetails: updatePlayerDetails(packet); return true;
        case msg::kNpcState: {
            IdPtr id(packet->readUnitId());
            const uint32_t value = packet->readInt();
            if (id == nullptr || isShort(packet)) return true;
            setNpcState(id.get(), int(value));
            return true;
        }
        case msg::kUnitChange: applyUnitChange(packet); return true;
        case msg::kSkillCast:
            // While justEntered is set, casts are dropped with their body unread. The message
            // still counts as handled, so no other group is asked.
            if (justEntered == 0) showSkillCast(packet);
            return true;
        case msg::kObjectState9009: {
            IdPtr id(packet->readUnitId());
            const uint16_t open = packet->readShort();
            const uint16_t time = packet->readShort();
            if (id == nullptr || isShort(packet)) return true;
            Unit* u = findUnit(id.get());
            // The cast yields null both for an unknown unit and for one of another class, so one
            // test covers both. The id's type must agree as well before the object is touched.
            if (InteractMetiral* o = dynamic_cast<InteractMetiral*>(u); o != nullptr && id->getType() == kObjectType) {
                o->setUsable(open != 0 ? 1 : 0);
                // The wire value counts tenths: 25 is stored as 2.5.
                o->setValue(float(time) / 10.0f);
                o->setDisplayKind(open != 0 ? 1 : -1);
            }
            return true;
        }
        case msg::kObjectState9010: {
            IdPtr id(packet->readUnitId());
            const uint16_t value = packet->readShort();
            if (id == nullptr || isShort(packet)) return true;
            if (InteractMetiral* o = dynamic_cast<InteractMetiral*>(findUnit(id.get()));
                o != nullptr && id->getType() == kObjectType) {
                o->setNumber(value);
                // Unlike kObjectState9009, this message has no open field: taking the new number
                // always makes the object unusable, until a 9009 message with a nonzero open value
                // allows it again.
                o->setUsable(0);
            }
            return true;
        }
        default:
            return false;
    }
}

bool GameWorld::onUnitActionMessage(NetPackage* packet) {
    const uint16_t type = packet->getType();
    const uint8_t flag = packet->getFlag();
    switch (type) {
        // The position comes before the id in this body, so x and y are read before it is known
        // what they mean. The id's type then decides both the unit of measure and which movement
        // path is taken.
        case msg::kUnitAction: {
            const uint16_t x = packet->readShort();
            const uint16_t y = packet->readShort();
            const uint8_t direction = packet->readByte();
            const uint16_t speed = packet->readShort();
            IdPtr id(packet->readUnitId());
            if (id == nullptr || isShort(packet)) return true;
            // Only here are x and y taken as cells: (10, 4) becomes the pixel point (336, 144).
            // The other two branches pass the numbers on as they came, so moving the conversion
            // above the test would throw pets and the remaining units far off.
            if (id->getType() == kRobotType) {
                queueUnitMove(flag, cellCentre(x, y), direction, id.get(), speed);
            } else if (id->getType() == kPetType && singleUser()) {
                // A pet is steered by a goal only when fights are local; flag and direction are
                // not used for it. In the other mode a pet falls through to queueAct like the
                // rest.
                if (SinglePet* pet = dynamic_cast<SinglePet*>(findUnit(id.get()))) {
                    pet->setGoal(sg2d::SGPoint(float(x), float(y)), speed);
                }
            } else {
                queueAct(findUnit(id.get()), flag, sg2d::SGPoint(float(x), float(y)), direction, speed, 0);
            }
            return true;
        }
        // The same kind of order as kUnitAction, but the unit is named by its role id and an angle
        // is added. With local fights only a SinglePlayer reacts, and it gets just the target and
        // the speed; otherwise moveUnitById receives every field.
        case msg::kUnitActionByNumber: {
            const uint16_t x = packet->readShort();
            const uint16_t y = packet->readShort();
            const uint8_t direction = packet->readByte();
            const uint16_t speed = packet->readShort();
            const uint32_t roleId = packet->readInt();
            const uint16_t angle = packet->readShort();
            if (isShort(packet)) return true;
            if (singleUser()) {
                if (auto* other = dynamic_cast<SinglePlayer*>(findUnitById(int(roleId)))) {
                    other->setWalkTarget(sg2d::SGPoint(float(x), float(y)), speed);
                }
            } else {
                moveUnitById(flag, sg2d::SGPoint(float(x), float(y)), direction, int(roleId), speed, angle);
            }
            return true;
        }
        case msg::kMoveRejected: {
            // Tested before any read, since this answer needs no body. The current position is
            // left alone.
            if (flag == kMoveRefusedForGood) {
                moveRefused = 1;
                return true;
            }
            sg2d::SGLogDebug("WorldUnitMessages: move erro %d", int(flag));
            const uint16_t x = packet->readShort();
            const uint16_t y = packet->readShort();
            const uint8_t direction = packet->readByte();
            if (isShort(packet) || user == nullptr) return true;
            // Only half a cell is added here, without the multiplication by 32 that cellCentre
            // does: x = 320 places the player at 336. Using cellCentre instead would multiply the
            // position by 32.
            placeUnit(user, sg2d::SGPoint(float(x + 16), float(y + 16)));
            user->setDirection(direction);
            // Comes last, after place and direction have been corrected, so that the report
            // follows the state the server asked for and not the refused one.
            user->resendMovementReport(User::kModeStanding);
            return true;
        }
        case msg::kOwnPlayerPath: onUnitPath(packet); return true;
        // Both damage messages share one reader; the bool says whether the target is the own
        // player or has to be looked up by id.
        case msg::kOwnPlayerDamaged: onUnitDamage(packet, true); return true;
        case msg::kUnitDamaged: onUnitDamage(packet, false); return true;
        default:
            return false;
    }
}

bool GameWorld::onUnitStateMessage(NetPackage* packet) {
    const uint16_t type = packet->getType();
    const uint8_t flag = packet->getFlag();
    switch (type) {
        case msg::kOwnPlayerValue: {
            const uint32_t amount = packet->readInt();
            if (isShort(packet) || user == nullptr) return true;
            // Builds by hand the same kind of entry that onUnitDamage reads from the wire, so that
            // this amount goes through the player's damage list too. addDamage takes over the
            // object, so it is not deleted here.
            auto* d = new DamagedData();
            d->kind = 99;
            d->value1 = amount;
            d->ownPlayer = 1;
            user->addDamage(d);
            return true;
        }
        case msg::kOwnSkillRefused:
            // The flag alone cancels the skill, before the reason is read. A reason that is cut
            // short therefore only suppresses the notice, and flag 0 does nothing.
            if (flag != 0) {
                if (user != nullptr) user->cancelSkill();
                const std::string reason = packet->readString();
                if (!isShort(packet)) notice::redServer(reason);
            }
            return true;
        case msg::kSkillHit:
            if (justEntered == 0) onSkillHitMessage(packet);
            return true;
        case msg::kUnitKilled: {
            IdPtr id(packet->readUnitId());
            const uint32_t value = packet->readInt();
            if (id == nullptr || isShort(packet)) return true;
            // The value travels unsigned but is meant as signed here: 0xFFFFFFFF reaches
            // setUnitValue as -1. The flag is passed along as the selector of what is set.
            setUnitValue(id.get(), flag, int32_t(value));
            return true;
        }
        case msg::kOwnPlayerValues: {
            const uint32_t bits = packet->readInt();
            if (isShort(packet) || user == nullptr) return true;
            user->setStatusFlags(bits);
            return true;
        }
        case msg::kActionResult: {
            IdPtr id(packet->readUnitId());
            if (id == nullptr || isShort(packet)) return true;
            sg2d::SGLogDebug("WorldUnitMessages: result=%d", int(flag));
            // The reason is read only for flag 255. For other flags the id is checked, the result
            // is logged and nothing else changes.
            if (flag == 255) {
                const std::string reason = packet->readString();
                if (!isShort(packet)) notice::redServer(reason);
            }
            return true;
        }
        case msg::kUnitFlag: {
            IdPtr id(packet->readUnitId());
            if (id == nullptr || isShort(packet)) return true;
            if (Unit* u = findUnit(id.get())) {
                const uint8_t kind = packet->readByte();
                // The byte is taken as signed, so 255 arrives as -1, the same value
                // kObjectState9009 sets for an object that is not open.
                if (!isShort(packet)) u->setDisplayKind(int8_t(kind));
            }
            return true;
        }
        case msg::kSkillDisplayData: {
            const uint32_t skillId = packet->readInt();
            SkillDisplay display;
            // The record is read into a local first and stored only when complete, so an earlier
            // entry for the skill survives a bad body. onSkillHitMessage later looks the entry up
            // by the same skill id.
            if (!display.readB(packet) || isShort(packet)) return true;
            if (g_userData != nullptr) g_userData->putSkillDisplay(int(skillId), display);
            return true;
        }
        case msg::kUnitDead: {
            IdPtr id(packet->readUnitId());
            if (id == nullptr || isShort(packet)) return true;
            onUnitDead(id.get());
            return true;
        }
        case msg::kUnitRevived: {
            // Done before the body is looked at, so the waiting state ends even if the id cannot
            // be read.
            notice::stopWaiting();
            IdPtr id(packet->readUnitId());
            if (id == nullptr || isShort(packet)) return true;
            onUnitRevived(id.get());
            // The menu is closed only for the own player's revival; another unit coming back to
            // life must not shut what the player has open.
            if (user != nullptr && id->equals(user->getUnitId())) {
                if (GameMenu* menu = hud()) menu->getMenuManage()->closeMenu();
            }
            return true;
        }
        // These types share a leading role id, which is why one function reads it and then
        // switches on the type again.
        case msg::kAppearancePartChanged: case msg::kPlayerParticles: case msg::kProfessionChanged:
        case msg::kPlayerSecondText: case msg::kPlayerMount: case msg::kPlayerTitle:
        case msg::kPlayerThirdText:
        case msg::kPlayerAvatarState: case msg::kPartnersLinked:
            onLookMessage(packet);
            return true;
        case msg::kFloatingText: onFloatingText(packet); return true;
        case msg::kBottomMessage: onBottomMessage(packet); return true;
        case msg::kSingleModeAttributes: case msg::kSingleModeMonsters: case msg::kSingleModeSkills:
            onSingleMonsters(packet);
            return true;
        case msg::kOwnCastFinished: {
            const uint32_t roleId = packet->readInt();
            // The id and the number after it serve only the length check. The role id decides: a
            // finish meant for someone else leaves the own player's cast running.
            IdPtr id(packet->readUnitId());
            packet->readInt();
            if (isShort(packet) || user == nullptr) return true;
            if (uint32_t(user->getRoleId()) == roleId) user->finishCast();
            return true;
        }
        case msg::kUnitValue: {
            const uint32_t roleId = packet->readInt();
            if (isShort(packet)) return true;
            Unit* u = findUnitById(int(roleId));
            if (u == nullptr) return true;
            // Read only once the unit is found; for an unknown role id the rest of the body is of
            // no interest.
            const uint16_t value = packet->readShort();
            if (!isShort(packet)) u->setKindValue(value);
            return true;
        }
        case msg::kOwnPlayerValues910c:
            // Ends the own player's effect slots of a key; no message of
            // this client fills those slots, so there is nothing to end.
            return true;
        default:
            return false;
    }
}

// The local-fighting rows: the own player's values and skill effects
// (only for a SingleUser) and the map's monsters.
void GameWorld::onSingleMonsters(NetPackage* packet) {
    // Null both when there is no player yet and when the player is of another class. The attribute
    // and skill messages then return without reading; the monster message goes on, since it also
    // sets a flag in g_userData.
    auto* local = dynamic_cast<SingleUser*>(user);
    switch (packet->getType()) {
    case msg::kSingleModeAttributes: {
        if (local == nullptr) return;
        SingleAttributeResponse r;
        r.readPlayerAttributes(packet);
        if (isShort(packet) || r.getRecord() == nullptr) return;
        local->setCombatStats(*r.getRecord());
        return;
    }
    case msg::kSingleModeSkills: {
        if (local == nullptr) return;
        std::vector<SingleSkillEffect> effects;
        // The whole list is parsed before the first effect is set, so a malformed list leaves the
        // player's effects as they were.
        if (!SingleAttributeResponse::readSkillEffects(packet, effects)) {
            sg2d::SGLogWarning("GameWorld: skill effects 0x%x malformed, dropped", int(packet->getType()));
            return;
        }
        for (const SingleSkillEffect& e : effects) {
            local->setSkillEffect(int32_t(e.skill), int16_t(e.anim), int16_t(e.sound));
        }
        return;
    }
    default:
        break;
    }
    // 0xad02: the templates, then the placed monsters.
    std::vector<ServerMonsterDef> defs;
    const uint32_t n = wire::readCount16(packet, SingleAttributeResponse::kLeastTemplateSize, "single templates");
    // The validity test ends the loop at the first read that fails, so a count larger than the
    // rows present does not keep producing templates from nothing.
    for (uint32_t i = 0; i < n && packet->isValid(); ++i) {
        SingleAttributeResponse r;
        r.readUnitTemplate(packet);
        if (r.getRecord() != nullptr) defs.push_back(ServerMonsterDef::from(*r.getRecord()));
    }
    // One placement is 17 bytes: the unit id's 8, then template id, x, y and direction, as the
    // last loop reads them. Change the sum together with those reads.
    constexpr uint32_t kPlacementSize = 8 + 4 + 2 + 2 + 1;
    const uint32_t m = wire::readCount16(packet, kPlacementSize, "single monsters");
    if (isShort(packet)) return;
    // Set from the announced count, before the checks for templates and for a SingleUser. It can
    // therefore be 1 although no monster gets placed, and a message with no monsters resets it to
    // 0.
    if (g_userData != nullptr) g_userData->setSinglePlayerFlag(m >= 1 ? 1 : 0);
    // Past this point a positive m guarantees at least one template, which the loop needs because
    // it dereferences def without a test.
    if (m > 0 && defs.empty()) {
        sg2d::SGLogWarning("GameWorld: %u monsters without a template, none placed", unsigned(m));
        return;
    }
    // Without a SingleUser nobody would fight them.
    if (local == nullptr) return;
    // The fallback for a placement whose template id is unknown: it takes the template of the
    // placement before it, or the first one at the start. With templates 5 and 7, placements
    // asking for 7, 9 and 5 get 7, 7 and 5.
    const ServerMonsterDef* previous = defs.empty() ? nullptr : &defs.front();
    for (uint32_t i = 0; i < m; ++i) {
        IdPtr id(packet->readUnitId());
        const uint32_t templateId = packet->readInt();
        const uint16_t x = packet->readShort();
        const uint16_t y = packet->readShort();
        const uint8_t direction = packet->readByte();
        // A row is read completely before its monster is created. A bad row ends the loop;
        // monsters from earlier rows stay in the world.
        if (id == nullptr || isShort(packet)) return;
        const ServerMonsterDef* def = previous;
        for (const ServerMonsterDef& d : defs) {
            // The search does not stop at a match, so if two templates share an id the later one
            // wins.
            if (d.id == templateId) def = &d;
        }
        previous = def;
        SingleMonster* monster = SingleMonster::create();
        if (monster == nullptr) continue;
        monster->setSpriteTouchListener(this);
        monster->setAddSpriteListener(this);
        // The id is released only here, so the `continue` above still frees it. def points into
        // the local vector, which is gone when this function returns, so nothing may keep a
        // pointer to it.
        monster->initFromServer(id.release(), templateId, *def, x, y, direction);
        addUnit(monster, 1, 1, kUnitLayer);
    }
}

void GameWorld::onUnitPath(NetPackage* packet) {
    if (user == nullptr) return;
    // The player halts before the answer is examined, so a refused, short or oversized path also
    // ends the current movement.
    user->stopMove();
    const uint8_t flag = packet->getFlag();
    if (flag != 0) {
        // Flags 2, 3 and 4 have texts of their own; any other nonzero flag, 1 included, shows 103.
        notice::red(6, flag == 2 ? 102 : flag == 3 ? 330 : flag == 4 ? 331 : 103);
        user->cancelAction();
        return;
    }
    const uint16_t n = packet->readShort();
    // Each point is two shorts, so 10 points need 40 bytes. Checking up front keeps a false count
    // from running the loop and filling the log.
    if (!packet->hasRoomFor(n, 4)) {
        sg2d::SGLogWarning("GameWorld: path of %d points beyond the body, ignored", int(n));
        return;
    }
    // Only the two ends are kept. The points between are still read, because isEnd follows them in
    // the body.
    sg2d::SGPoint first, last;
    for (int i = 0; i < n; ++i) {
        const uint16_t cx = packet->readShort();
        const uint16_t cy = packet->readShort();
        const sg2d::SGPoint c = cellCentre(cx, cy);
        sg2d::SGLogDebug("WorldUnitMessages: %d:(%d,%d)", i, int(cx), int(cy));
        if (i == 0) first = c;
        last = c;
    }
    const uint8_t isEnd = packet->readByte();
    if (isShort(packet)) return;
    sg2d::SGLogDebug("WorldUnitMessages: isEnd:%d", int(isEnd));
    // Equal ends mean there is no way to go. A path with a single point always ends up here: cell
    // (5, 5) gives (176, 176) for both first and last. So does a longer path that returns to its
    // starting cell.
    if ((n == 0 && isEnd == 1) || (first.x == last.x && first.y == last.y)) {
        user->finishAutoRun();
        user->cancelAction();
        return;
    }
    // The server's points are not walked one by one: a path of our own is planned from where the
    // player stands now to the last cell. If none is found, the player simply stays stopped.
    FollowTarget* path = planPath(user->getPosition(), last);
    if (path == nullptr) return;
    user->setPendingCommand(path);
}

void GameWorld::onUnitDamage(NetPackage* packet, bool own) {
    // Held by a unique_ptr so that each early return frees it; release() hands it over only once a
    // receiver is certain.
    auto d = std::make_unique<DamagedData>();
    if (!d->read(*packet) || isShort(packet)) {
        return;
    }
    d->ownPlayer = own ? 1 : 0;
    // Both answers are copied out now because d is empty after release(), and the hit effect is
    // shown only after that.
    const bool hit = d->kind == 1;
    const bool critical = d->value2 == 1;
    if (own) {
        if (user == nullptr) return;
        user->addDamage(d.release());
        if (hit) user->showHitEffect(critical ? 1 : 0);
        return;
    }
    // The unit that shows the damage is the one named by the id getAttacker returns.
    Unit* u = findUnit(d->getAttacker());
    UnitSprite* s = dynamic_cast<UnitSprite*>(u);
    // s is also null when no unit was found, so the right-hand side never calls through a null u.
    if (s == nullptr || !u->isCombatUnit()) {
        return;
    }
    // The hit points follow from the server's value messages; the automatic
    // fight's early drop (never to 0) waits for that feature.
    s->addDamage(d.release());
    if (hit) s->showHitEffect(critical ? 1 : 0);
}

void GameWorld::onSkillHitMessage(NetPackage* packet) {
    IdPtr caster(packet->readUnitId());
    if (caster == nullptr || isShort(packet)) return;
    // Needs only the first id of the body, so hits of others can be dropped before the rest is
    // read.
    const bool ownCast = user != nullptr && caster->equals(user->getUnitId());
    // Either setting is enough to hide the hits of others. The own player's hits pass regardless
    // of both.
    if ((GameSetData::getInstance()->getDisplayLevel() >= 1 || PublicConst::getInstance()->reduceWorldDetail != 0) &&
        !ownCast) {
        return;
    }
    IdPtr target(packet->readUnitId());
    const uint32_t skillId = packet->readInt();
    if (target == nullptr || isShort(packet) || g_userData == nullptr) return;
    const SkillDisplay* display = g_userData->getSkillDisplay(int(skillId));
    // Without stored display data for the skill there is neither sound nor effect to show, so the
    // hit is dropped.
    if (display == nullptr) return;
    int sound = display->extraA;
    const int effect = display->extraB;
    const uint16_t direction = packet->readShort();
    if (isShort(packet)) return;
    // Outside scene kind 1 the hits of others lose their sound but keep their effect. The own
    // player's hits sound in any scene.
    if (g_userData->scene().sceneKind != 1 && !ownCast) sound = 0;
    showSkillHit(target.get(), int(skillId), sound, effect, direction);
}

void GameWorld::onLookMessage(NetPackage* packet) {
    const uint16_t type = packet->getType();
    const uint32_t roleId = packet->readInt();
    if (isShort(packet)) return;
    // Record and unit are looked up separately and either may be null. The cases test each on its
    // own, so a role's record is kept up to date even when no unit of it is in the world.
    RoleRecord* r = findRoleRecord(roleId);
    Player* p = dynamic_cast<Player*>(findUnitById(int(roleId)));
    const bool own = user != nullptr && user->getRoleId() == int32_t(roleId);
    switch (type) {
        case msg::kAppearancePartChanged: {
            const uint16_t variant = packet->readShort();
            const uint8_t part = packet->readByte();
            packet->readShort();
            const uint16_t displayId = packet->readShort();
            packet->readShort();
            packet->readShort();
            uint16_t extra = 0;
            // The body is one short longer when the own player's avatar state is 2, so its length
            // depends on local state and not on a field in the packet. In other states extra stays
            // 0.
            if (g_userData != nullptr && g_userData->getAvatarState() == 2) extra = packet->readShort();
            if (isShort(packet)) return;
            setAppearancePart(int(roleId), variant, part, displayId, extra);
            return;
        }
        case msg::kPlayerParticles: {
            const uint32_t oldEffect = packet->readInt();
            const uint32_t newEffect = packet->readInt();
            const uint32_t place = packet->readInt();
            if (isShort(packet)) return;
            // Place 2 selects particle2; every other value goes to particle1.
            if (r != nullptr) (place == 2 ? r->particle2 : r->particle1) = newEffect;
            if (p != nullptr) {
                // The old effect is removed before the new one is added, and 0 stands for none:
                // old 0 with new 7 only adds, old 7 with new 0 only removes.
                if (oldEffect != 0) p->removeParticleEffect(int(oldEffect), int(place));
                if (newEffect != 0) p->addParticleEffect(int(newEffect), int(place));
            }
            return;
        }
        case msg::kProfessionChanged: {
            const uint8_t profession = packet->readByte();
            // The string is not used, only read so that isShort covers the whole body.
            packet->readString();
            if (isShort(packet)) return;
            if (r != nullptr) r->profession = profession;
            if (p != nullptr) p->changeProfessionWithEffect(profession);
            if (own) {
                if (GameMenu* menu = hud(); menu != nullptr && menu->getEffectCartoon() != nullptr) {
                    menu->getEffectCartoon()->play(10);
                }
            }
            return;
        }
        case msg::kPlayerSecondText:
        case msg::kPlayerThirdText: {
            const std::string text = packet->readString();
            // For the own player the text is ignored altogether: neither record nor unit changes.
            if (isShort(packet) || own) return;
            if (r != nullptr) (type == msg::kPlayerSecondText ? r->secondText : r->thirdText) = text;
            if (p != nullptr) {
                if (type == msg::kPlayerSecondText) p->setTextC(text); else p->setTextD(text);
                // Must follow the setter, as the line above the head is rebuilt with the new text.
                p->showHeadInfo(showNames());
            }
            return;
        }
        case msg::kPlayerMount: {
            const uint16_t horse = packet->readShort();
            const uint16_t offset = packet->readShort();
            if (isShort(packet)) return;
            if (r != nullptr) {
                // Both shorts are stored as signed, so an offset of 65526 on the wire means -10.
                r->horseId = int16_t(horse);
                r->rideOffset = int16_t(offset);
            }
            applyRide(p, horse, int16_t(offset));
            return;
        }
        case msg::kPlayerTitle: {
            const std::string text = packet->readString();
            if (isShort(packet)) return;
            if (r != nullptr) r->title = text;
            // The own player's record does take the title, unlike the second and third texts; only
            // the unit is left alone.
            if (p != nullptr && !own) p->setTitle(text);
            return;
        }
        case msg::kPlayerAvatarState: {
            const uint8_t avatar = packet->readByte();
            const uint8_t profession = packet->readByte();
            if (isShort(packet)) return;
            if (r != nullptr) {
                r->avatarState = avatar;
                r->profession = profession;
            }
            // When own is true, user is known to be non-null, so the null test below matters only
            // for other players who are not in the world.
            Player* unit = own ? user : p;
            if (unit == nullptr) return;
            unit->setAvatarState(avatar);
            unit->changeProfessionWithEffect(profession);
            if (!own) {
                // This hud is the MainUI pointer and hides the file's hud() function inside the
                // branch. The own player gets the mark on the hero icon refreshed instead of the
                // text above the head.
                unit->showHeadInfo(showNames());
            } else if (MainUI* hud = MainUI::getInstance(); hud != nullptr && hud->getHeroIcon() != nullptr) {
                hud->getHeroIcon()->refreshTransformMark();
            }
            return;
        }
        case msg::kPartnersLinked: {
            const uint32_t partner = packet->readInt();
            if (isShort(packet)) return;
            linkPartners(int(roleId), int(partner));
            return;
        }
        default:
            return;
    }
}

void GameWorld::onFloatingText(NetPackage* packet) {
    const uint8_t kind = packet->readByte();
    const std::string text = packet->readString();
    if (isShort(packet) || user == nullptr || gameMap == nullptr) return;
    qv::QVNode* holder = qv::QVNode::create();
    sg2d::SGLabelTTF* label = sg2d::SGLabelTTF::createWithStringFontStyle(
        text.c_str(), "song", 20.0f, 8, uint32_t(kind == 1 ? ui::kYellow : ui::kRed), 0);
    if (holder == nullptr || label == nullptr) return;
    // The map's y axis points down, so subtracting the picture's height leads to the top of the
    // player: y = 500 with a height of 120 gives 380.
    const sg2d::SGPoint at(user->getPositionX(), user->getPositionY() - user->getPictureBounds().getHeight());
    holder->setPosition(at);
    label->setAnchorPoint(sg2d::SGPoint(0.5f, 0.5f));
    holder->addChild(label, 1);
    // Rises to 15 in 0.4 s, rests 0.5 s, then fades while moving on to 50 in 0.6 s: 1.5 s in all.
    // The callback comes last and passes the label to removeMapNode, which clears the holder from
    // the map. Each variable argument list must end with nullptr.
    label->runAction(sg2d::SGSequence::create(
        sg2d::SGMoveTo::create(0.4f, sg2d::SGPoint(0, 15)), sg2d::SGDelayTime::create(0.5f),
        sg2d::SGSpawn::create(sg2d::SGFadeOut::create(0.6f), sg2d::SGMoveTo::create(0.6f, sg2d::SGPoint(0, 50)),
                              nullptr),
        sg2d::SGCallFuncN::create(this, callfuncN_selector(GameWorld::removeMapNode)), nullptr));
    // Turns the text upright on a layer whose y axis points down. It also flips the label's own
    // movement, so the positive targets 15 and 50 above carry it upwards; without this the text
    // would be mirrored and sink.
    holder->setScaleY(-1.0f);
    gameMap->addToLayer(holder, int(at.y), 1);
}

void GameWorld::removeMapNode(sg2d::SGNode* node) {
    // Called on the label; its holder goes with it.
    sg2d::SGNode* holder = node != nullptr ? node->getParent() : nullptr;
    // Only the holder was added to the map, so removing the label alone would leave an empty node
    // behind for every text shown.
    if (holder != nullptr) holder->removeFromParentAndCleanup(true);
}

void GameWorld::onBottomMessage(NetPackage* packet) {
    const std::string title = packet->readString();
    const std::string body = packet->readString();
    const std::string sound = packet->readString();
    // An empty body shows nothing, loads no sound and leaves the last stored message in place.
    if (isShort(packet) || body.empty()) return;
    if (SoundController* s = SoundController::getInstance(0)) s->preloadEffect(sound);
    // Server texts: escaped before they meet the template's markup. The
    // text's element is closed: left open, the markup would not parse and
    // the line would show nothing.
    lastBottomMessage() =
        qv::formatPlaceholders(std::string("{0%s}<br/><f>{1%s}</f> "), qv::escapeMarkup(title), qv::escapeMarkup(body));
    // The text has been stored by now, so lastBottomMessage() holds it even if there is no line on
    // screen to show it.
    if (BottomMessage* line = GameMenu::getBottomMessage()) line->addMarkup(lastBottomMessage(), kBottomRed, kBottomSeconds);
}

}  // namespace quorvel
