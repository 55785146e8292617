// Automatic fighting: while it runs, this steers the local player. Each tick
// it checks whether it may act, finds a hostile unit near the place where
// the fight began (the home point), uses the player's skills on it in a
// fixed order, walks back when the player has strayed too far from home,
// and acts on an interactive map object the player has targeted.
//
//   g_userData->startOnHook(hpPrediction);          // on the server's 0x590f
//   if (OnHookAI* ai = g_userData->getOnHookAI()) ai->addPauseReason(OnHookAI::kPauseNpcMenu);
//   ai->update(0.3f);                               // the game scene's tick
//
// The AI owns no unit and keeps no pointer to one: the player is the world's
// current local player, looked up on every call (the player is rebuilt at
// every map entry), and the skills are quick-slot indices read from the data
// store's bar when used. Callers that need the player for themselves pause
// it with a reason and release it afterwards. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

namespace quorvel {

class GameWorld;
class SkillFast;
class Unit;
class User;

class OnHookAI {
public:
    // Who pauses the fight (id 4 is not used).
    enum PauseReason : uint8_t {
        kPauseWheel = 1,
        kPauseNpcMenu = 2,
        kPauseSceneExit = 3,
        kPauseMapChange = 5,
        kPauseSoulButton = 6,
        kPauseGuide = 7,
        kPauseGathering = 8,
    };
    static constexpr int kPauseSlots = 9;
    static constexpr int kSearchRadius = 320;
    static constexpr int kHomeRadius = 320;
    static constexpr float kScanInterval = 1.0f;
    static constexpr float kAttackInterval = 1.0f;
    static constexpr float kSkillWait = 0.5f;
    static constexpr float kSearchWait = 1.0f;
    static constexpr float kGatherWait = 3.0f;
    static constexpr int kCell = 32;
    // Target type of an area skill among its cast parameters.
    static constexpr uint8_t kAreaTarget = 4;

    // Where the AI finds the map layer; the game scene's by default.
    using WorldSource = GameWorld* (*)();
    static GameWorld* sceneWorld();

    explicit OnHookAI(WorldSource source = &OnHookAI::sceneWorld);
    virtual ~OnHookAI();
    virtual void update(float dt);

    // The player object may already be gone: leave it alone from now on.
    void detach() { detached = 1; }
    bool isDetached() const { return detached != 0; }
    // The world rebuilt its local player on a map entry.
    void setUser(User* user);

    void addPauseReason(uint8_t reason);
    void removePauseReason(uint8_t reason);
    bool isPaused() const { return noPauseReasons == 0; }
    bool hasPauseReason(uint8_t reason) const;

    void resetHome();
    void rebuildSkillList();
    void onSpecialSkillSetting(int on);
    void setAutoSeek(uint8_t on);
    uint8_t isAutoSeek() const { return autoSeek; }
    void setHpPrediction(uint8_t v) { hpPrediction = v; }
    uint8_t isHpPrediction() const { return hpPrediction; }

    // The quick-slot indices in order of use.
    const std::vector<int>& getSkillSlots() const { return skills; }
    float getHomeX() const { return homeX; }
    float getHomeY() const { return homeY; }
    float getWaitTime() const { return waitTime; }
    float getAttackTimer() const { return attackTimer; }
    uint8_t isReturningHome() const { return returnHome; }

    // Whether the target lies in the area of an area skill cast from `from`.
    static bool isInSkillArea(const SkillFast& skill, float fromX, float fromY, float targetX, float targetY);

    OnHookAI(const OnHookAI&) = delete;
    OnHookAI& operator=(const OnHookAI&) = delete;

private:
    GameWorld* world() const { return worldSource != nullptr ? worldSource() : nullptr; }
    User* player() const;
    void setWaitTime(float t);
    void resetHomeAt(User* user);
    bool isTargetType(const Unit* unit) const;
    bool canAttackTarget(User* user) const;
    bool dropDeadTarget(User* user);
    int getHomeDistance(User* user) const;
    bool searchTarget(GameWorld* w, User* user);
    int castSkills(GameWorld* w, User* user);
    bool useSpecialSkillSetting() const;
    // The bar entry of the slot when it is a skill of the given kinds.
    static SkillFast* skillAt(int slot);

    uint8_t pauseReasons[kPauseSlots] = {};
    float homeX = 0;
    float homeY = 0;
    float scanTimer = kScanInterval;
    uint8_t returnHome = 0;
    uint8_t hpPrediction = 0;
    float waitTime = 0;
    float attackTimer = 0;
    float attackInterval = kAttackInterval;
    uint8_t targetMode = 0;
    WorldSource worldSource;
    uint8_t noPauseReasons = 1;
    std::vector<int> skills;
    uint8_t autoSeek = 1;
    uint8_t detached = 0;
};

}  // namespace quorvel
