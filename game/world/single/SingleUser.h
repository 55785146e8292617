// The own player on a map whose fights the client decides: the prologue
// (script mode, from new_player/singleconfig.xml) and the maps the server
// marks for local fighting (server-stats mode, values from 0xad01 and
// 0xad06). It uses its skills on the SingleMonster units itself instead of
// asking the server, rolls their damage, takes the monsters' blows,
// regenerates on a timer and gathers soul energy from their deaths.
//
//   SingleUser* me = SingleUser::create();
//   me->loadProfile();                 // script mode: profile, normal attack
//   me->learnSkills();                 // later, from a script step
//   me->setCombatStats(record);        // server-stats mode
//
// In script mode the player cannot die (a killing blow leaves 1 hp and
// shows 0) and reports nothing to the server; in server-stats mode a death
// sends 0xad05 once and sends every monster home. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/SGPoint.h"
#include "game/world/User.h"

namespace qv {
class XMLNode;
}

namespace quorvel {

class DamagedData;
class GameWorld;
class SingleMonster;
class SkillFast;
struct SingleAttributeRecord;

// A skill's damage range and effect, one per skill id (the first of an id
// is the one used).
struct SkillEffectConfig {
    enum EffectType : uint8_t { kNone = 0, kTimedArea = 1, kCompanionStrike = 2, kAroundTarget = 3, kSelf = 4 };
    uint32_t skillId = 0;
    int32_t minDamage = 0;
    int32_t maxDamage = 0;
    int32_t anim = 0;
    int32_t sound = 0;
    uint8_t effectType = kNone;
    float maxTime = 0;   // seconds
    float tickTime = 0;  // seconds
};

// The ten values of 0xad01, in its order.
struct CombatStats {
    enum Index {
        kMinA = 0, kMaxA, kMinB, kMaxB, kCritA, kCritB, kDefenceA, kDefenceB, kSkillPercent, kSkillAddend,
    };
    std::array<int32_t, 10> values{};
};

class SingleUser : public User {
public:
    static constexpr int32_t kNormalAttackId = 1000;
    static constexpr int32_t kSoulSkillId = 998;
    static constexpr int32_t kFirstLearntSkillId = 500;
    static constexpr int32_t kTimedStateId = 5000;
    static constexpr float kServerRegenInterval = 5.0f;
    static constexpr int kCompanionAction = 3;
    static constexpr int kCompanionSpeed = 160;
    static constexpr int kFacingAngle = 1000;
    static constexpr int kGuideEventGoOn = 18;
    static constexpr int kRightPadTargetTag = 255;

    static SingleUser* create();
    ~SingleUser() override;

    void update(float dt) override;
    void fireSkill(int fireKind) override;
    void cancelSkill() override;
    // Movement reports go to the server only in server-stats mode.
    void flushMovementReport() override;
    // The pending skill is used here, never sent.
    void flushPendingSkill() override;

    // Script mode: the profession's profile of `root` (the account data's
    // script when null), the normal attack in slot 23, the mount.
    void loadProfile(qv::XMLNode* root = nullptr);
    // Quick slots 0..22 from the profession's skill list.
    void learnSkills(qv::XMLNode* root = nullptr);
    void addSkillConfig(qv::XMLNode* element, int32_t skillId);
    void setSkillEffect(int32_t skillId, int16_t anim, int16_t sound);
    void setCombatStats(const SingleAttributeRecord& record);
    // Takes ownership of the record.
    void takeDamage(DamagedData* record);
    void addSoulPoints(uint32_t n);
    // The lowest slot 0..23 holding that skill; -1 when none.
    int8_t findSkillSlot(int32_t skillId) const;

    const SkillEffectConfig* findSkillConfig(int32_t skillId) const;
    const std::vector<std::unique_ptr<SkillEffectConfig>>& getSkillConfigs() const { return skillConfigs; }
    const CombatStats& getCombatStats() const { return combatStats; }
    bool usesServerValues() const { return usesServerStats != 0; }
    int16_t getHpRegen() const { return hpRegen; }
    int16_t getMpRegen() const { return mpRegen; }
    float getRegenLeft() const { return regenLeft; }
    float getRegenInterval() const { return regenInterval; }
    float getTimedAreaLeft() const { return timedAreaLeft; }
    int32_t getCastingSkillId() const { return castingSkillId; }
    uint8_t isNextHitArmed() const { return nextHitArmed; }
    // Profession group A (codes below 10 and 20..29) fights with the first
    // damage pair and defence; every other code with the second.
    static bool isGroupA(int profession) { return profession < 10 || (profession >= 20 && profession <= 29); }

private:
    SingleUser();
    void regenerate(float dt);
    void stepTimedArea(float dt);
    GameWorld* world() const;
    SkillFast* skillIn(int slot) const;
    // The cast's effect type of the skill's first config, with the slot.
    void applyEffect(const SkillEffectConfig& config, int slot);
    // The hit of a used skill: armed around its target, else around itself.
    void hitFor(SkillFast* entry, int slot, const UnitId* targetId);
    void hit(SkillFast* entry, const UnitId* targetId, const sg2d::SGPoint& centre, int stage);
    void rollOn(SingleMonster* monster, int32_t skillId);
    void showHitOrSound(const UnitId* targetId, int32_t skillId, int anim, int sound);
    void guideHook(int32_t skillId);
    qv::XMLNode* profile(qv::XMLNode* root, int index) const;

    int16_t hpRegen = 0;
    int16_t mpRegen = 0;
    float regenLeft = 0;
    float regenInterval = 0;
    std::vector<std::unique_ptr<SkillEffectConfig>> skillConfigs;
    uint8_t usesServerStats = 1;
    int32_t timedAreaSlot = 0;
    float timedAreaLeft = 0;
    float timedAreaTick = 0;
    int32_t timedAreaTicks = 0;
    int32_t timedAreaEffect = 0;
    uint8_t nextHitArmed = 0;
    int32_t nextHitSlot = 0;
    int32_t castingSkillId = 0;
    std::unique_ptr<UnitId> castingTarget;
    CombatStats combatStats;
};

}  // namespace quorvel
