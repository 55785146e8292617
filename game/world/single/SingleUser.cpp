/*
 * Runs the prologue player's fight: a pending skill leaves flushPendingSkill at once, or through
 * fireSkill after its cast time, and passes through applyEffect, hitFor, hit and rollOn to the
 * monster's takeDamage. A timed area joins that path at hit, driven from update. The flag
 * usesServerStats splits the behaviour: loadProfile clears it and takes numbers from the script,
 * setCombatStats sets it and takes them from a record, and damage rolls, deadly blows and movement
 * reports depend on it. Call loadProfile before learnSkills, because it clears the quick slots and
 * sets the profession by which learnSkills picks its profile.
 */
#include "game/world/single/SingleUser.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/platform/SGCommon.h"
#include "engine/quorvelsoft/text/StringUtils.h"
#include "engine/quorvelsoft/text/XMLNode.h"
#include "game/core/GameUtils.h"
#include "game/core/SkillFast.h"
#include "game/core/SoundController.h"
#include "game/core/UserData.h"
#include "game/net/SendHandler.h"
#include "game/net/SingleAttributeResponse.h"
#include "game/ui/hud/MainUI.h"
#include "game/ui/hud/RightPad.h"
#include "game/ui/hud/SoulButton.h"
#include "game/world/AddSpriteListener.h"
#include "game/world/DamagedData.h"
#include "game/world/GameWorld.h"
#include "game/world/MoveRecord.h"
#include "game/world/State.h"
#include "game/world/UnitMaker.h"
#include "game/world/guide/NewPlayerHelper.h"
#include "game/world/single/SingleMonster.h"

namespace quorvel {

namespace {

// Map units per cell; positions are divided by it before they are compared with skill extents,
// which count cells.
constexpr float kCell = 32.0f;

// Null while there is no HUD, so callers test the result each time.
SoulButton* soulButton() {
    MainUI* hud = MainUI::getInstance();
    return hud != nullptr ? hud->getSoulButton() : nullptr;
}

// A missing element reads as 0, so a script without the wanted profile yields zeros instead of a
// crash.
int attr(qv::XMLNode* e, const char* name) { return e != nullptr ? e->getAttributeInt(name) : 0; }

// Passes null through, which lets lookups be nested without a test at each level.
qv::XMLNode* child(qv::XMLNode* e, const std::string& name) { return e != nullptr ? e->findChild(name) : nullptr; }

// A root given by the caller wins; the user data's script is only the fallback, and the result can
// still be null.
qv::XMLNode* scriptRoot(qv::XMLNode* root) {
    if (root == nullptr && g_userData != nullptr) root = g_userData->getSingleConfig();
    return root;
}

// The skilllist element a profile's child names by its "name".
qv::XMLNode* namedSkill(qv::XMLNode* root, qv::XMLNode* ref) {
    if (ref == nullptr) return nullptr;
    qv::XMLNode* e = child(child(root, "skilllist"), ref->getAttribute("name"));
    if (e == nullptr) sg2d::SGLogWarning("SingleUser: no skill '%s' in the script", ref->getAttribute("name").c_str());
    return e;
}

}  // namespace

SingleUser::SingleUser() { combatStats.values[CombatStats::kSkillPercent] = 100; }

SingleUser::~SingleUser() = default;

SingleUser* SingleUser::create() { return worldunits::madeUnit(new SingleUser()); }

// Null when the listener is unset or is not a GameWorld; every use here has to allow for that.
GameWorld* SingleUser::world() const { return dynamic_cast<GameWorld*>(addSpriteListener); }

// Null for an empty slot and for an entry that is not a skill, so callers need only one test.
SkillFast* SingleUser::skillIn(int slot) const {
    Fast* e = getQuickSlot(slot);
    return e != nullptr && e->isAnySkill() ? dynamic_cast<SkillFast*>(e) : nullptr;
}

// ---- Tick

void SingleUser::update(float dt) {
    User::update(dt);
    regenerate(dt);
    stepTimedArea(dt);
}

// Adds hp and mp once per interval. An interval of 0 leaves regenLeft at 0 and so turns
// regeneration off, and a dead player's countdown stands still.
void SingleUser::regenerate(float dt) {
    if (regenLeft <= 0 || dead) return;
    regenLeft -= dt;
    if (regenLeft > 0) return;
    // Restarts from the full interval, dropping any overshoot, so one long frame still gives a
    // single helping.
    regenLeft = regenInterval;
    // Adds in 64 bits so the sum cannot overflow, then limits it to 0..most; a negative maximum
    // counts as 0, since clamp needs its bounds in order.
    auto add = [](int32_t v, int32_t by, int32_t most) {
        return int32_t(std::clamp<int64_t>(int64_t(v) + by, 0, std::max<int64_t>(most, 0)));
    };
    setHp(add(getHp(), hpRegen, getMaxHp()));
    setMp(add(getMp(), mpRegen, getMaxMp()));
}

// Strikes each time the number of whole ticks left changes. With 3 s and a tick of 1 s, the first
// update leaves 2.98 s, so the count is 2 against the stored 0 and it hits at once; it hits again
// as the count falls to 1 and to 0, three hits in all.
void SingleUser::stepTimedArea(float dt) {
    if (timedAreaLeft <= 0) return;
    timedAreaLeft -= dt;
    bool due;
    if (timedAreaTick > 0) {
        const int n = int(timedAreaLeft / timedAreaTick);
        due = n != timedAreaTicks;
        timedAreaTicks = n;
    } else {
        // A tick of 0 would divide by zero: the area hits once, at its end.
        due = timedAreaLeft <= 0;
    }
    if (due) {
        // The position is read anew for each hit, so the area follows the player. Without a target
        // id, only a skill that takes the area branch of hit can strike.
        if (SkillFast* entry = skillIn(timedAreaSlot)) hit(entry, nullptr, getPosition(), 1);
    }
    if (timedAreaLeft <= 0) {
        timedAreaSlot = 0;
        timedAreaTicks = 0;
    }
}

// ---- Skills

int8_t SingleUser::findSkillSlot(int32_t skillId) const {
    // Searches all the slots, the normal attack's included, and returns the first match or -1.
    for (int i = 0; i < kSlotCount; ++i) {
        Fast* e = getQuickSlot(i);
        if (e != nullptr && e->isAnySkill() && e->getId() == skillId) return int8_t(i);
    }
    return -1;
}

const SkillEffectConfig* SingleUser::findSkillConfig(int32_t skillId) const {
    for (const auto& c : skillConfigs) {
        if (c->skillId == uint32_t(skillId)) return c.get();
    }
    return nullptr;
}

// Movement is reported only with server stats; on script numbers the call does nothing.
void SingleUser::flushMovementReport() {
    if (usesServerStats == 1) User::flushMovementReport();
}

// Releases the chosen skill. One with a cast time is only parked in castingSkillId, and its mana,
// cooldown and blow wait for fireSkill; any other is carried out here in full.
void SingleUser::flushPendingSkill() {
    if (pendingSkillId == 0) return;
    const int32_t id = pendingSkillId;
    const bool hasTarget = pendingHasTarget != 0;
    const UnitId targetId = pendingSkillTarget;
    // Cleared before anything is acted on, so the calls below find no skill pending and it cannot
    // be released twice.
    pendingSkillId = 0;
    pendingHasTarget = 0;
    pendingSkillTarget = UnitId();

    // The soul is spent at release, before the slot lookup and before any cast time has run.
    if (id == kSoulSkillId) {
        soulPoints = 0;
        if (SoulButton* b = soulButton()) b->setSoulState(0, 1);
    }
    const int slot = findSkillSlot(id);
    SkillFast* entry = skillIn(slot);
    if (entry == nullptr) return;
    if (entry->getSkillDisplay().castTime != 0) {
        castingSkillId = id;
        // Keeps its own copy of the id, since the local one ends with this call; null stands for a
        // cast without a target.
        castingTarget = hasTarget ? std::make_unique<UnitId>(targetId) : nullptr;
        return;
    }
    guideHook(id);
    const SkillEffectConfig* config = findSkillConfig(id);
    // Must come before hitFor: an around-target effect arms the flag that hitFor reads and clears.
    if (config != nullptr) applyEffect(*config, slot);
    showHitOrSound(hasTarget ? &targetId : nullptr, id, config ? config->anim : 0, config ? config->sound : 0);
    setMp(std::max(0, getMp() - entry->getMpCost()));
    entry->setCooldown(entry->getSkillDisplay().cooldown);
    hitFor(entry, slot, hasTarget ? &targetId : nullptr);
}

// Completes a skill parked by flushPendingSkill; with none parked, only the base class's part
// runs.
void SingleUser::fireSkill(int kind) {
    Player::fireSkill(kind);
    if (castingSkillId == 0) return;
    const int32_t id = castingSkillId;
    // Takes the target over and clears the parked id first, so a further call cannot fire the same
    // cast again.
    std::unique_ptr<UnitId> targetId = std::move(castingTarget);
    castingSkillId = 0;
    guideHook(id);
    const int slot = findSkillSlot(id);
    const SkillEffectConfig* config = findSkillConfig(id);
    if (config != nullptr) applyEffect(*config, slot);
    if (SkillFast* entry = skillIn(slot)) {
        setMp(std::max(0, getMp() - entry->getMpCost()));
        entry->setCooldown(entry->getSkillDisplay().cooldown);
        hitFor(entry, slot, targetId.get());
    }
    showHitOrSound(targetId.get(), id, config ? config->anim : 0, config ? config->sound : 0);
}

// Forgets the parked cast, so a later fireSkill finds nothing to complete; mana and cooldown were
// not yet touched for it.
void SingleUser::cancelSkill() {
    User::cancelSkill();
    castingSkillId = 0;
    castingTarget.reset();
}

// With a target the world gets both the animation and the sound; without one only the sound is
// played, and anim goes unused.
void SingleUser::showHitOrSound(const UnitId* targetId, int32_t skillId, int anim, int sound) {
    if (targetId != nullptr) {
        if (GameWorld* w = world()) w->showSkillHit(targetId, skillId, sound, anim, direction);
    } else if (sound != 0) {
        if (SoundController* s = SoundController::getInstance(0)) s->playTone(sound, false);
    }
}

// Starts a skill's side effect; the ordinary blow follows separately through hitFor.
void SingleUser::applyEffect(const SkillEffectConfig& c, int slot) {
    switch (c.effectType) {
    case SkillEffectConfig::kTimedArea:
        // A newer area replaces the running one.
        timedAreaSlot = slot;
        timedAreaLeft = c.maxTime;
        timedAreaTick = c.tickTime;
        // A count of 0 differs from the first one computed as long as at least one whole tick
        // remains, which makes the area strike on its first update.
        timedAreaTicks = 0;
        timedAreaEffect = c.anim;
        // The state only shows the area and is given the same duration; the hits come from
        // stepTimedArea.
        if (c.anim != 0) {
            State* s = State::create();
            s->setUnitId(new UnitId(uint32_t(kTimedStateId)));
            s->stateType = slot;
            s->effectId = uint16_t(c.anim);
            s->secondsLeft = c.maxTime;
            addState(s);
        }
        break;
    case SkillEffectConfig::kCompanionStrike:
        // The strike goes to where the target stands now, so it needs a current target as well as
        // an own id to find the pet by.
        if (target != nullptr && getUnitId() != nullptr) {
            if (GameWorld* w = world()) {
                w->queueAct(w->findPetByOwner(getUnitId()), kCompanionAction, target->getPosition(), direction,
                            kCompanionSpeed, kFacingAngle);
            }
        }
        break;
    case SkillEffectConfig::kAroundTarget:
        // Turns the blow that follows from one centred on the player into one centred on the
        // target; hitFor uses it up.
        nextHitArmed = 1;
        nextHitSlot = slot;
        break;
    case SkillEffectConfig::kSelf: {
        // Goes straight to addDamage rather than through takeDamage, so no hp is subtracted here.
        auto* shown = new DamagedData();
        shown->kind = 3;
        shown->value1 = 3000;
        addDamage(shown);
        break;
    }
    default:
        break;
    }
}

// Chooses the centre of the blow: the target's position (stage 2) if an around-target effect was
// armed, otherwise the player's own (stage 1).
void SingleUser::hitFor(SkillFast* entry, int slot, const UnitId* targetId) {
    if (nextHitArmed == 1) {
        // Disarmed whether or not a blow follows, so the flag cannot leak into a later skill. An
        // armed skill without a target strikes nothing.
        nextHitArmed = 0;
        if (slot == nextHitSlot && targetId != nullptr) {
            nextHitSlot = 0;
            Unit* t = world() != nullptr ? world()->findUnit(targetId) : nullptr;
            if (t != nullptr) hit(entry, targetId, t->getPosition(), 2);
        }
        return;
    }
    hit(entry, targetId, getPosition(), 1);
}

// Strikes either every monster in a rectangle of cells or just the target. The rectangle needs a
// width other than 0, plus shape 4 or stage 2.
void SingleUser::hit(SkillFast* entry, const UnitId* targetId, const sg2d::SGPoint& centre, int stage) {
    GameWorld* w = world();
    if (w == nullptr || entry == nullptr) return;
    const int shape = entry->getCastParams()[0];
    const int offset = entry->getCastParams()[1];
    const float width = entry->getWidth(), height = entry->getHeight();
    if ((shape == 4 || stage == 2) && width != 0) {
        // Half extents in whole cells: a width of 5 gives 2 cells to either side of the centre
        // cell.
        int xExtent = int(width / 2), yExtent = int(height / 2);
        const bool aimed = offset != 0 && stage == 1;
        // Facing along x swaps the extents, so that width stays across the line of sight and
        // height along it.
        if (aimed && (direction == 1 || direction == 3)) std::swap(xExtent, yExtent);
        int tileX = int(centre.x / kCell), tileY = int(centre.y / kCell);
        if (aimed) {
            // Pushes the centre ahead of the player: from cell (10, 10) with offset 2, direction 3
            // gives (12, 10) and direction 0 gives (10, 8).
            switch (direction) {
            case 0: tileY -= offset; break;
            case 1: tileX -= offset; break;
            case 2: tileY += offset; break;
            case 3: tileX += offset; break;
            default: break;
            }
        }
        // Collected first: a death may change the list.
        std::vector<SingleMonster*> struck;
        auto* units = w->getUnits();
        for (size_t i = 1; units != nullptr && i < units->count(); ++i) {
            auto* m = dynamic_cast<SingleMonster*>(units->objectAtIndex(i));
            if (m == nullptr || m->isDeadFlag() || m->isHidden()) continue;
            // Truncation drops the fraction, so the reach is just under one cell more than the
            // extent. With tileX 10 and extent 2, a monster at x 410 is 12.8 cells along, giving
            // -2.8, cut to -2, and is struck; at x 416 the result is -3 and it is missed.
            const float dx = std::trunc(float(tileX) - m->getPositionX() / kCell);
            const float dy = std::trunc(float(tileY) - m->getPositionY() / kCell);
            if (std::fabs(dx) <= float(xExtent) && std::fabs(dy) <= float(yExtent)) struck.push_back(m);
        }
        // Held while rolling: a death's listeners may take units off the map.
        for (SingleMonster* m : struck) m->retain();
        for (SingleMonster* m : struck) {
            rollOn(m, entry->getId());
            m->release();
        }
        // The target gets no separate roll after an area blow; it is struck only if it stands
        // inside the rectangle.
        return;
    }
    if (targetId == nullptr) return;
    if (auto* m = dynamic_cast<SingleMonster*>(w->findUnit(targetId))) rollOn(m, entry->getId());
}

// Rolls one blow. Script numbers come from the skill's config, or 0 to 100 if it has none; server
// numbers come from the A or B set, chosen by profession, with the monster's defence from the same
// set.
void SingleUser::rollOn(SingleMonster* m, int32_t skillId) {
    const auto& v = combatStats.values;
    int32_t low, high, crit, defence, percent = 10000, addend = 0;
    if (usesServerStats == 0) {
        const SkillEffectConfig* c = findSkillConfig(skillId);
        low = c != nullptr ? c->minDamage : 0;
        high = c != nullptr ? c->maxDamage : 100;
        crit = v[CombatStats::kCritB];
        defence = m->combat(SingleMonster::kDefenceB);
    } else {
        const bool a = isGroupA(profession);
        low = v[a ? CombatStats::kMinA : CombatStats::kMinB];
        high = v[a ? CombatStats::kMaxA : CombatStats::kMaxB];
        crit = v[a ? CombatStats::kCritA : CombatStats::kCritB];
        defence = m->combat(a ? SingleMonster::kDefenceA : SingleMonster::kDefenceB);
        Fast* normal = getQuickSlot(kDefaultAttackSlot);
        // The skill percentage and addend apply to skills only; the normal attack keeps 10000 and
        // 0, as do all blows on script numbers.
        if (normal == nullptr || normal->getId() != skillId) {
            percent = v[CombatStats::kSkillPercent];
            addend = v[CombatStats::kSkillAddend];
        }
    }
    m->takeDamage(rollTutorialDamage(low, high, crit, defence, percent, addend));
}

// Moves the guide on when it is pointing at the right pad and the player uses the normal attack on
// script numbers; in any other case it does nothing.
void SingleUser::guideHook(int32_t skillId) {
    NewPlayerHelper* guide = NewPlayerHelper::getInstance();
    Fast* normal = getQuickSlot(kDefaultAttackSlot);
    if (guide == nullptr || usesServerStats != 0 || guide->getTargetName() != "rightpad" || normal == nullptr ||
        normal->getId() != skillId) {
        return;
    }
    MainUI* hud = MainUI::getInstance();
    RightPad* pad = hud != nullptr ? hud->getRightPad() : nullptr;
    if (pad != nullptr) guide->touchTarget(pad->getChildByTag(kRightPadTargetTag), nullptr);
    guide->notifyEvent(static_cast<sg2d::SGNode*>(nullptr), kGuideEventGoOn, 0);
    stopMove();
}

// ---- Blows and soul

void SingleUser::takeDamage(DamagedData* record) {
    std::unique_ptr<DamagedData> r(record);
    if (r == nullptr) return;
    // A dead player takes no more blows: its death is reported once.
    if (dead) return;
    // A value of 0 leaves hp alone, yet the record is still shown below.
    if (r->value1 != 0) {
        // Signed: an unsigned difference would wrap past the death test.
        int64_t newHp = int64_t(getHp()) - int64_t(r->value1);
        if (newHp < 1) {
            if (usesServerStats != 0) {
                SendHandler::sendTutorialAD05();
                die();
                if (GameWorld* w = world()) {
                    auto* units = w->getUnits();
                    // Sends every monster back once the player has died.
                    for (size_t i = 1; units != nullptr && i < units->count(); ++i) {
                        if (auto* m = dynamic_cast<SingleMonster*>(units->objectAtIndex(i))) {
                            m->setState(SingleMonster::kReturning);
                        }
                    }
                }
                newHp = 0;
            } else {
                r->value1 = 0;
                newHp = 1;
            }
        }
        setHp(int32_t(newHp));
    }
    const int critical = r->value2 == 1 ? 1 : 0;
    // The critical flag is read before this line because release gives the record away.
    addDamage(r.release());
    showHitEffect(critical);
}

void SingleUser::addSoulPoints(uint32_t n) {
    // Summed as unsigned 64-bit so that a large n cannot wrap past the limit: 90 + 20 with a
    // maximum of 100 is stored as 100.
    uint64_t v = uint64_t(uint32_t(soulPoints)) + n;
    if (v >= uint64_t(uint32_t(soulMax))) {
        v = uint32_t(soulMax);
        if (SoulButton* b = soulButton()) {
            if (getSoulPercent() != 0) {
                b->setReadyDelay(5.0f);
            } else {
                b->setSoulState(0, 1);
            }
        }
    }
    // Stored last, so soulPoints still holds the old amount during the button calls above.
    soulPoints = int32_t(uint32_t(v));
}

// ---- Set-up

qv::XMLNode* SingleUser::profile(qv::XMLNode* root, int index) const {
    // Profile elements are named by number: index 2 looks for "p2" under "procfg".
    qv::XMLNode* p = child(child(root, "procfg"), qv::formatPlaceholders("p{0%d}", index));
    if (p == nullptr) sg2d::SGLogWarning("SingleUser: the script has no profile p%d", index);
    return p;
}

// Sets the player up from a script profile and puts it back on script numbers.
void SingleUser::loadProfile(qv::XMLNode* rootIn) {
    usesServerStats = 0;
    qv::XMLNode* root = scriptRoot(rootIn);
    // The profession held on entry serves as the profile number; it is overwritten below with the
    // profile's "pro", so this lookup has to come first.
    qv::XMLNode* p = profile(root, profession);
    const int anim = attr(p, "anim");
    const int style = attr(p, "type");
    setProfession(uint8_t(attr(p, "pro")));
    setLevel(uint16_t(attr(p, "lv")));
    setMaxHp(attr(p, "hp"));
    setHp(attr(p, "hp"));
    setMaxMp(attr(p, "mp"));
    setMp(attr(p, "mp"));
    if (movement != nullptr) movement->speed = uint16_t(attr(p, "speed"));
    // The script gives a percentage: 120 becomes a factor of 1.2.
    setWalkSpeedFactor(float(attr(p, "wspeed")) / 100.0f);
    hpRegen = int16_t(attr(p, "hr"));
    mpRegen = int16_t(attr(p, "mr"));
    regenInterval = float(attr(p, "rt"));
    regenLeft = regenInterval;

    // Needs the profession set above, because the default look depends on it.
    loadDefaultAppearance(gender, profession);
    int32_t look[kPartCount];
    // Works on a copy so that only part 1 changes and the other default parts are handed back as
    // they were.
    std::memcpy(look, getAppearance(), sizeof look);
    look[1] = anim;
    setAppearanceAll(look);
    setWeaponKind(int16_t(style));
    // No worn equipment gives a weapon value here, and without one a reached
    // target is never struck: the prologue's player always holds its
    // profile's weapon.
    setWeaponValue(1);

    if (g_userData != nullptr) {
        // Has to precede the normal attack's setQuickSlot, which would otherwise be wiped again.
        g_userData->clearQuickSlots();
        setQuickSlots(g_userData->getQuickSlots());
    }
    if (qv::XMLNode* e = namedSkill(root, child(p, "pg"))) {
        setQuickSlot(createSkillFromXml(e, 1, Fast::kSkill, kNormalAttackId), kDefaultAttackSlot);
        addSkillConfig(e, kNormalAttackId);
    }
    // The list is positional and must follow the order of the CombatStats constants;
    // setCombatStats later overwrites it index by index.
    combatStats.values = {0, 0, 0, 0, 5000, 5000, 0, 0, 100, 0};
    // Nation 1 takes "n1"; every other value takes "n2".
    qv::XMLNode* horse = child(child(child(root, "user"), "horse"), nation == 1 ? "n1" : "n2");
    if (horse != nullptr) setHorse(attr(horse, "horse"), attr(horse, "hoffest"));
}

// Replaces the learnt skills and leaves the normal attack's slot alone. The old ones go first, so
// a profile without a skill list leaves these slots empty.
void SingleUser::learnSkills(qv::XMLNode* rootIn) {
    for (int i = 0; i < kDefaultAttackSlot; ++i) {
        Fast* e = getQuickSlot(i);
        if (e != nullptr && !e->isEmpty()) setQuickSlot(nullptr, i);
    }
    qv::XMLNode* root = scriptRoot(rootIn);
    // Counts profiles one lower than the profession: profession 3 reads "p2".
    qv::XMLNode* list = child(profile(root, int(profession) - 1), "skill");
    if (list == nullptr) return;
    int n = 0;
    for (qv::XMLNode* ref : list->children) {
        if (n >= kDefaultAttackSlot) {
            sg2d::SGLogWarning("SingleUser: more skills than slots, the rest left out");
            break;
        }
        if (qv::XMLNode* e = namedSkill(root, ref)) {
            setQuickSlot(createSkillFromXml(e, 1, Fast::kSkill, kFirstLearntSkillId + n), n);
            addSkillConfig(e, kFirstLearntSkillId + n);
        }
        // Advances for a skill the script lacks too, keeping slot and id tied to the place in the
        // list: if the second is missing, slot 1 stays empty and the third still gets slot 2 and
        // kFirstLearntSkillId + 2.
        ++n;
    }
}

void SingleUser::addSkillConfig(qv::XMLNode* e, int32_t skillId) {
    auto c = std::make_unique<SkillEffectConfig>();
    c->skillId = uint32_t(skillId);
    c->minDamage = attr(e, "min");
    c->maxDamage = attr(e, "max");
    c->anim = attr(e, "anim");
    c->sound = attr(e, "sound");
    if (e != nullptr && !e->children.empty()) {
        // Only the first child is read as the effect.
        qv::XMLNode* effect = e->children.front();
        c->effectType = uint8_t(attr(effect, "type"));
        // Times are written in tenths: a "maxtime" of 30 becomes 3.0 s.
        c->maxTime = float(attr(effect, "maxtime")) / 10.0f;
        c->tickTime = float(attr(effect, "time")) / 10.0f;
        // The effect's own animation, if it has one, replaces the skill's.
        if (attr(effect, "anim") != 0) c->anim = attr(effect, "anim");
    }
    skillConfigs.push_back(std::move(c));
}

// Changes only animation and sound, so an existing entry keeps its damage range and effect; an
// unknown id gets a new entry.
void SingleUser::setSkillEffect(int32_t skillId, int16_t anim, int16_t sound) {
    for (auto& c : skillConfigs) {
        if (c->skillId == uint32_t(skillId)) {
            c->anim = anim;
            c->sound = sound;
            return;
        }
    }
    auto c = std::make_unique<SkillEffectConfig>();
    c->skillId = uint32_t(skillId);
    c->anim = anim;
    c->sound = sound;
    skillConfigs.push_back(std::move(c));
}

// Switches the player to server numbers: from here blows can kill, movement is reported and rolls
// use the profession's set. A later loadProfile switches back.
void SingleUser::setCombatStats(const SingleAttributeRecord& record) {
    regenLeft = regenInterval = kServerRegenInterval;
    hpRegen = int16_t(record.valueA);
    mpRegen = int16_t(record.valueB);
    // The record must supply at least as many values as combatStats holds, in the same order.
    for (size_t i = 0; i < combatStats.values.size(); ++i) combatStats.values[i] = int32_t(record.values[i]);
    usesServerStats = 1;
}

}  // namespace quorvel
