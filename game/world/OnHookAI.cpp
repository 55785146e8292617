/*
 * Runs the automatic fight as a chain of early returns, so a tick does one main thing and leaves
 * the rest to later ticks. update first passes its gates (detached, waiting, paused, no living
 * player, auto-run under way), then tries a targeted map object, the walk home, the fight, the
 * distance check and last the search. Timers and the returnHome flag carry the state from tick to
 * tick. The skill list holds only slot indices, so a cast reads what the slot holds now, but a
 * skill put into a slot not yet listed needs rebuildSkillList.
 */
#include "game/world/OnHookAI.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/platform/SGCommon.h"
#include "game/core/Fast.h"
#include "game/core/SkillFast.h"
#include "game/core/UserData.h"
#include "game/world/FollowTarget.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/MoveRecord.h"
#include "game/world/ProtectionAI.h"
#include "game/world/UnitSprite.h"
#include "game/world/User.h"
#include "game/world/WorldUnitHelpers.h"

namespace quorvel {

namespace {

using worldunits::typeOf;

// Status label kinds of the player.
constexpr int kLabelFighting = 0;
constexpr int kLabelAutoRun = 1;
constexpr uint8_t kRestrictedScene = 1;
constexpr int16_t kObjectType = GameWorld::kObjectType;

bool holdsAutoRun(const User* u) {
    const FollowTarget* cmd = u->getPendingCommand();
    return cmd != nullptr && !cmd->getSteps().empty();
}

// A unit that is not a UnitSprite has no dead flag and counts as alive.
bool isDeadUnit(const Unit* u) {
    const UnitSprite* s = dynamic_cast<const UnitSprite*>(u);
    return s != nullptr && s->isDeadFlag() != 0;
}

// Skill kinds the fight uses.
bool isFightSkill(const Fast* f) { return f != nullptr && f->isAnySkill(); }

}  // namespace

GameWorld* OnHookAI::sceneWorld() {
    GameScene* scene = GameScene::getInstance();
    return scene != nullptr ? scene->getGameWorld() : nullptr;
}

// worldSource is set in the initializer because resetHome already looks up the player through it.
// Without a player the home stays at (0, 0) until setUser or resetHome finds one.
OnHookAI::OnHookAI(WorldSource source) : worldSource(source) {
    resetHome();
    User* u = player();
    if (u != nullptr) u->showStatusLabel(1, kLabelFighting);
    rebuildSkillList();
    if (u != nullptr) u->showStatusLabel(1, u->getPendingCommand() != nullptr ? kLabelAutoRun : kLabelFighting);
    // Gathering already under way pauses the fight from the start, so that the first tick does not
    // act in the middle of it.
    GameWorld* w = world();
    if (w != nullptr && w->isGathering() != 0) addPauseReason(kPauseGathering);
}

OnHookAI::~OnHookAI() {
    if (detached != 0) return;
    User* u = player();
    if (u == nullptr) return;
    if (u->getPendingCommand() != nullptr) {
        u->showStatusLabel(1, kLabelAutoRun);
    } else {
        u->showStatusLabel(0, 0);
    }
}

User* OnHookAI::player() const {
    GameWorld* w = world();
    return w != nullptr ? w->getUser() : nullptr;
}

void OnHookAI::setUser(User* user) {
    // The player is looked up through the world when used; only its new
    // place counts here (the world may not be the scene's yet).
    resetHomeAt(user);
    if (user != nullptr) user->showStatusLabel(1, kLabelFighting);
}

// ---- Pause reasons

void OnHookAI::addPauseReason(uint8_t reason) {
    // 0 marks a free slot, so it cannot be a reason itself.
    if (reason == 0) return;
    if (noPauseReasons == 1) {
        pauseReasons[0] = reason;
        noPauseReasons = 0;
        return;
    }
    // A reason is held once and not counted: two adds of the same reason are undone by one remove.
    if (hasPauseReason(reason)) {
        noPauseReasons = 0;
        return;
    }
    for (uint8_t& slot : pauseReasons) {
        if (slot == 0) {
            slot = reason;
            noPauseReasons = 0;
            return;
        }
    }
    sg2d::SGLogWarning("OnHookAI: pause reason %d dropped, every slot is taken", int(reason));
}

// Looks at every slot, because the flag may go back to 1 only when all are free. After adding 2
// and 8, removing 2 leaves 8 in place and the fight stays paused.
void OnHookAI::removePauseReason(uint8_t reason) {
    bool any = false;
    for (uint8_t& slot : pauseReasons) {
        if (slot == reason) slot = 0;
        if (slot != 0) any = true;
    }
    if (!any) noPauseReasons = 1;
}

bool OnHookAI::hasPauseReason(uint8_t reason) const {
    return std::find(std::begin(pauseReasons), std::end(pauseReasons), reason) != std::end(pauseReasons);
}

// ---- Home, searching, skills

void OnHookAI::resetHome() { resetHomeAt(player()); }

// A null user keeps the old home. The scan timer is raised to a full second and a pending walk
// back is dropped, since both were meant for the old home.
void OnHookAI::resetHomeAt(User* u) {
    if (u != nullptr) {
        homeX = float(int(u->getPositionX()));
        homeY = float(int(u->getPositionY()));
    }
    if (scanTimer < kScanInterval) scanTimer = kScanInterval;
    returnHome = 0;
}

bool OnHookAI::useSpecialSkillSetting() const {
    ProtectionAI* p = g_userData != nullptr ? g_userData->getProtectionAI() : nullptr;
    return p != nullptr && p->getUseSpecialSkill() != 0;
}

SkillFast* OnHookAI::skillAt(int slot) {
    Fast* f = g_userData != nullptr ? g_userData->getQuickSlot(slot) : nullptr;
    return isFightSkill(f) ? dynamic_cast<SkillFast*>(f) : nullptr;
}

// Builds the order of use: the special skill first if its setting is on, then the ordinary slots
// from the highest index down, and the default attack last, so that it is tried only after the
// others were skipped or refused.
void OnHookAI::rebuildSkillList() {
    skills.clear();
    if (g_userData == nullptr) return;
    for (int i = UserData::kDefaultAttackSlot; i >= 0; --i) {
        if (i == UserData::kSecondSkillSlot || i == UserData::kDefaultAttackSlot) continue;
        if (!isFightSkill(g_userData->getQuickSlot(i))) continue;
        if (i == UserData::kSpecialSkillSlot) {
            if (useSpecialSkillSetting()) skills.insert(skills.begin(), i);
            continue;
        }
        skills.push_back(i);
    }
    const Fast* last = g_userData->getQuickSlot(UserData::kDefaultAttackSlot);
    if (last != nullptr && last->isSkill()) skills.push_back(UserData::kDefaultAttackSlot);
    for (size_t n = 0; n < skills.size(); ++n) {
        const SkillFast* s = skillAt(skills[n]);
        if (s == nullptr) continue;
        const uint8_t* p = s->getCastParams();
        sg2d::SGLogDebug("OnHookAI: %d:%d targetType=%d,targetRange=%d,effectType=%d,size.w=%f,size.h=%f", int(n),
                         int(s->getId()), int(p[1]), int(p[2]), int(p[3]), double(s->getWidth()),
                         double(s->getHeight()));
    }
}

void OnHookAI::onSpecialSkillSetting(int on) {
    if (g_userData == nullptr) return;
    auto isSpecial = [](int slot) {
        const Fast* f = g_userData->getQuickSlot(slot);
        return f != nullptr && f->isSpecialSkill();
    };
    // Only 1 turns the special skill on, and it is not added when the list already has one. Other
    // values remove it.
    if (on == 1) {
        if (isSpecial(UserData::kSpecialSkillSlot) && std::none_of(skills.begin(), skills.end(), isSpecial)) {
            skills.insert(skills.begin(), UserData::kSpecialSkillSlot);
        }
        return;
    }
    auto first = std::find_if(skills.begin(), skills.end(), isSpecial);
    if (first != skills.end()) skills.erase(first);
}

void OnHookAI::setAutoSeek(uint8_t on) {
    autoSeek = on;
    if (on != 0) return;
    // Switching off also halts the player and makes the stopping place the new home. A target
    // chosen afterwards is still fought, as only the search depends on this flag.
    if (User* u = player()) {
        u->clearTarget();
        u->stopMove();
        u->cancelAction();
        u->playIdle();
        if (MoveRecord* m = u->getMovement()) m->active = 0;
    }
    resetHome();
}

bool OnHookAI::isTargetType(const Unit* unit) const {
    const int16_t t = typeOf(unit);
    switch (targetMode) {
        case 0: return t == 1 || t == 2;
        case 1: return t == GameWorld::kPlayerType;
        default: return t == 1 || t == 2 || t == GameWorld::kPlayerType;
    }
}

bool OnHookAI::canAttackTarget(User* user) const {
    Unit* t = user->getTarget();
    return t != nullptr && t->isAttackable() && !isDeadUnit(t) && isTargetType(t);
}

bool OnHookAI::dropDeadTarget(User* user) {
    Unit* t = user->getTarget();
    if (t == nullptr || !t->isAttackable() || !isDeadUnit(t)) return false;
    user->clearTarget();
    // Leaves a second before update searches for the next target.
    attackTimer = attackInterval;
    return true;
}

// The distance is cut to a whole number: offsets of 300 and 150 give 335, outside the 320 radius,
// while 320.9 counts as 320 and is still inside.
int OnHookAI::getHomeDistance(User* user) const {
    const float dx = user->getPositionX() - homeX;
    const float dy = user->getPositionY() - homeY;
    return std::abs(int(std::sqrt(dx * dx + dy * dy)));
}

bool OnHookAI::searchTarget(GameWorld* w, User* user) {
    return w->selectTargetInRange(user, kSearchRadius, targetMode) == 1;
}

// Works in cells of 32 pixels. The centre lies range cells from the caster's cell, and the target
// must be less than half the size away on both axes. With range 2, size 6 by 4, the caster at
// (320, 320) and direction 1, the halves swap to 2 and 3 and the centre is cell (8, 10). A target
// at (224, 320) is 1 cell off and inside; one at (192, 320) is 2 off and outside.
bool OnHookAI::isInSkillArea(const SkillFast& skill, float fromX, float fromY, float targetX, float targetY) {
    const uint8_t range = skill.getCastParams()[2];
    const int d = GameWorld::directionBetween(sg2d::SGPoint(fromX, fromY), sg2d::SGPoint(targetX, targetY));
    int hx = int(skill.getWidth() * 0.5f);
    int hy = int(skill.getHeight() * 0.5f);
    if (range != 0 && (d == 1 || d == 3)) std::swap(hx, hy);
    int cx = int(fromX / float(kCell));
    int cy = int(fromY / float(kCell));
    switch (d) {
        case 0: cy -= range; break;
        case 1: cx -= range; break;
        case 2: cy += range; break;
        default: cx += range; break;
    }
    const int offX = int(float(cx) - targetX / float(kCell));
    const int offY = int(float(cy) - targetY / float(kCell));
    return std::abs(offX) < hx && std::abs(offY) < hy;
}

int OnHookAI::castSkills(GameWorld* w, User* user) {
    Unit* target = user->getTarget();
    for (int slot : skills) {
        SkillFast* s = skillAt(slot);
        if (s == nullptr) continue;
        // Only area skills with a width are tested here; for the others the world's answer alone
        // decides.
        if (s->getCastParams()[1] == kAreaTarget && s->getWidth() != 0 && target != nullptr &&
            !isInSkillArea(*s, user->getPositionX(), user->getPositionY(), target->getPositionX(),
                           target->getPositionY())) {
            continue;
        }
        if (w->useSkillOnTarget(s, 0, 1) != 0) return 1;
    }
    return 0;
}

void OnHookAI::setWaitTime(float t) {
    // A shorter wait never cuts a longer one short.
    if (waitTime < t) waitTime = t;
    sg2d::SGLogDebug("OnHookAI: setWaitTime %f", double(t));
}

// ---- The tick

void OnHookAI::update(float dt) {
    sg2d::SGLogDebug("OnHookAI: update");
    if (detached != 0) return;
    if (attackTimer > 0) attackTimer -= dt;
    // The tick that uses up the wait still returns. With ticks of 0.3 a wait of 0.5 goes to 0.2,
    // then to -0.1, and the third tick acts.
    if (waitTime > 0) {
        waitTime -= dt;
        return;
    }
    if (noPauseReasons == 0) return;
    GameWorld* w = world();
    User* user = w != nullptr ? w->getUser() : nullptr;
    if (user == nullptr || user->isDead() != 0 || holdsAutoRun(user)) return;
    Unit* target = user->getTarget();
    if (target != nullptr && typeOf(target) == kObjectType) {
        if (user->getGatherTimer() > 0) return;
        w->onAttack(0);
        setWaitTime(kGatherWait);
        return;
    }
    if (returnHome != 0) {
        returnHome = 0;
        w->goTo(g_userData != nullptr ? g_userData->scene().mapId : 0, int(homeX / float(kCell)), int(homeY / float(kCell)));
        return;
    }
    if (scanTimer > 0) scanTimer -= dt;
    if (canAttackTarget(user)) {
        // With the scan timer at 0, the first acting tick after the target is lost checks the
        // distance to home without delay.
        scanTimer = 0;
        attackTimer = 0;
        castSkills(w, user);
        setWaitTime(kSkillWait);
        return;
    }
    const bool restricted = g_userData != nullptr && g_userData->scene().sceneKind == kRestrictedScene;
    if (scanTimer <= 0 && !restricted) {
        scanTimer = kScanInterval;
        if (getHomeDistance(user) > kHomeRadius) {
            // Only marks the walk. The next tick that passes the gates starts it, unless resetHome
            // clears the mark first.
            returnHome = 1;
            return;
        }
    }
    if (dropDeadTarget(user)) return;
    if (attackTimer > 0 || autoSeek == 0) return;
    // A successful search sets no wait, so the next tick can already attack; an empty one rests
    // for a second.
    if (searchTarget(w, user)) return;
    setWaitTime(kSearchWait);
}

}  // namespace quorvel
