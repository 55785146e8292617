// A monster whose fighting the client decides: the prologue's scripted
// monsters (built hidden from the script, spawned by a step) and the
// monsters of a local-fighting map (from 0xad02, shown at once). A small
// brain of eight states drives it: hidden, appearing, idle (wander and
// notice the own player), fighting (chase, normal attack, skills, within a
// leash around home), returning home, dead, waiting for rebirth and
// answering an ally's attack.
//
//   SingleMonster* m = SingleMonster::create();
//   m->spawnAt(12, 7, 2, true, true, 0, 0);        // a script step
//   m->initFromServer(id, defId, def, 12, 7, 2);     // or 0xad02
//   m->think(0.05f);                                 // what update runs
//
// The own player is looked up on every step (the world's local player when
// it is a SingleUser); without one the monster notices nobody. A server-fed
// monster reports its death with 0xad04; a scripted one tells the running
// prologue controller its number. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/world/Monster.h"
#include "game/world/single/SingleData.h"

namespace quorvel {

class DamagedData;
class GameWorld;
class SingleUser;
class UnitId;
struct SingleAttributeRecord;

// What a local-fighting map's monster definition (an 0xad02 template)
// gives its monsters.
struct ServerMonsterDef {
    uint32_t id = 0;
    std::string name, extraName;
    uint16_t pic = 0, ani = 0, speed = 0, scale = 0;
    uint8_t rank = 1, level = 0;
    int32_t hp = 0, mp = 0;
    std::array<int32_t, 8> combat{};
    uint8_t aggressive = 0;
    int16_t wanderRange = 0, aggroRange = 0, chaseExtra = 0;
    uint8_t attackKind = 0, moveKind = 0;

    // The template's fields in their places.
    static ServerMonsterDef from(const SingleAttributeRecord& record);
};

class SingleMonster : public Monster {
public:
    enum AiState : uint8_t {
        kHidden = 0, kAppearing, kIdle, kFighting, kReturning, kDead, kWaitingRebirth, kAnsweringAlly,
    };
    // combatRecord indices: normal attack range, current skill range, their
    // critical chances, the defences the own player's hits meet.
    enum CombatIndex {
        kAttackMin = 0, kAttackMax, kSkillMin, kSkillMax, kAttackCrit, kSkillCrit, kDefenceA, kDefenceB,
    };
    static constexpr int16_t kDefaultChaseExtra = 999;
    static constexpr int kAttackAction = 250;
    static constexpr int kNoMoveKind = 2;
    static constexpr int kNoAttackKind = 11;
    static constexpr int kWanderSpeed = 70;
    static constexpr int kBossRank = 3;
    static constexpr int kBossAttackSound = 7;
    static constexpr int kBossDeadSound = 8;
    static constexpr int32_t kSoulEffect = 2011;

    static SingleMonster* create();
    ~SingleMonster() override;

    // Nothing while hidden or while its picture is not loaded; otherwise the
    // Monster's tick, then think.
    void update(float dt) override;
    // The brain: the delay before the next AI step, the step, the cooldown.
    void think(float dt);
    void revive() override;
    // It walks its whole path, never jumping ahead.
    size_t stepBacklogLimit() override { return 999; }

    void spawnAt(int cellX, int cellY, int facing, bool reborn, bool patrol, int16_t birthEffect,
                 int16_t birthSound);
    // Takes the id.
    void initFromServer(UnitId* id, uint32_t definitionId, const ServerMonsterDef& def, int cellX, int cellY,
                        int facing);
    // A scripted monster from its definition and placement (the skills copied).
    void initFromScript(const TutorialMonsterDef& def, const TutorialMonsterPlacement& placement, int number);

    void setCanMove(bool v) { canMove = v ? 1 : 0; }
    void setDeadDelay(int16_t seconds) { deadDelay = seconds; }
    void addSkill(const TutorialMonsterSkill& skill);
    bool isAggro() const { return aggro != 0; }
    bool isActive() const { return aiState != kHidden && aiState != kDead; }
    bool isHidden() const { return aiState == kHidden; }
    void removeFromPlay();
    // Walks the map's path to a cell (the prologue's automatic walk).
    void walkToCell(const sg2d::SGPoint& cell) { walkTo(cell); }
    // Takes ownership of the record.
    void takeDamage(DamagedData* record);
    void answerAlly(const UnitId& allyId);
    // Drops the ally it answers; idle again unless it fights the player.
    void dropAllyTarget();
    void setState(uint8_t s);

    uint8_t getAiState() const { return aiState; }
    float getAiDelay() const { return aiDelay; }
    float getWanderWait() const { return wanderWait; }
    float getAttackCooldown() const { return attackCooldown; }
    const sg2d::SGPoint getHome() const { return sg2d::SGPoint(homeX, homeY); }
    int32_t combat(int index) const { return combatRecord[size_t(index)]; }
    void setCombat(int index, int32_t v) { combatRecord[size_t(index)] = v; }
    const std::vector<TutorialMonsterSkill>& getSkills() const { return skills; }
    const UnitId* getAllyTarget() const { return allyTarget.get(); }
    bool reportsDeath() const { return reportDeath != 0; }
    uint32_t getDefinitionId() const { return definitionId; }
    int getNumber() const { return number; }
    uint8_t getRank() const { return rank; }
    int16_t getSoulPoints() const { return soulPoints; }
    int leash() const { return int(wanderRange) + int(chaseExtra) + int(attackRange); }
    void setRanges(int16_t wander, int16_t aggroCells, int16_t attack, int16_t chase) {
        wanderRange = wander;
        aggroRange = aggroCells;
        attackRange = attack;
        chaseExtra = chase;
    }
    void setAttackInterval(int16_t seconds) { attackInterval = seconds; }
    void setSoulPoints(int16_t v) { soulPoints = v; }
    void setAggressive(bool v) { aggressive = v ? 1 : 0; }
    void setPatrol(bool v) { patrol = v ? 1 : 0; }

private:
    // What a script's and a server's definition both give: the name, the
    // actor, speed, rank, level and full HP and MP.
    template <class Def>
    void takeLooks(const Def& def);

    SingleMonster();
    void aiStep();
    SingleUser* player() const;
    GameWorld* world() const;
    sg2d::SGPoint cell();
    bool near(const sg2d::SGPoint& a, const sg2d::SGPoint& b, int cells) const;
    bool playerWithin(int cells);
    void attackPlayer(bool fromSkill);
    void queueAttackTowards(Unit* target);
    bool skillStep(float dt);
    void wanderStep(float dt);
    void walkTo(const sg2d::SGPoint& targetCell);
    void newWanderWait();
    void giveSoul();
    void playOnSelf(int effect, int sound, Unit* on);

    float homeX = 0, homeY = 0;
    uint8_t aiState = kHidden;
    float aiDelay = 0;
    float wanderWait = 0;
    float attackCooldown = 0;
    uint8_t aggro = 0;
    uint8_t reborn = 0;
    uint8_t patrol = 0;
    uint8_t hasSkills = 0;
    uint8_t canMove = 0;
    uint8_t canAttack = 0;
    int16_t birthEffect = 0;
    int16_t birthSound = 0;
    uint8_t reportDeath = 0;
    uint8_t aggressive = 0;
    int16_t deadDelay = 0;
    int16_t rebornDelay = 0;
    std::unique_ptr<UnitId> allyTarget;
    std::vector<TutorialMonsterSkill> skills;
    int16_t wanderRange = 0;
    int16_t aggroRange = 0;
    int16_t attackRange = 0;
    int16_t chaseExtra = kDefaultChaseExtra;
    int16_t attackInterval = 0;
    int16_t soulPoints = 0;
    std::array<int32_t, 8> combatRecord{};
    uint32_t definitionId = 0;
    uint8_t rank = 1;
    // mlist position of a scripted monster; 0 for a server-fed one.
    int number = 0;
    float lastDt = 0;
};

}  // namespace quorvel
