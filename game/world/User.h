// The character the person at the device controls: a Player with the quick-
// slot bar shared with the data store, skill checks and skill use, the
// walker that approaches a unit or point and then acts on it, the auto-run
// command, soul energy, experience, the server's status flags, and the
// reports that keep the server informed of its movement (0x9100, 0x9004)
// and skills (0x9102, 0x9113, 0x3402).
//
// The map layer makes a new one on every map entry and fills it from the
// data store; reports go out from its own tick:
//
//   User* me = User::create();
//   me->setAddSpriteListener(world);
//   me->setUserWorldListener(world);
//   g_userData->applyToUser(me);
//   ...
//   if (me->checkSkill(entry).code == 0) me->useSkill(entry);
//
// Units it remembers across ticks are kept by id (the skill target, the
// pending report's target) or counted (a walker's target); a walk towards
// a unit ends when that unit leaves the map. The automatic fight and the
// new-player guide count as absent.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/SGPoint.h"
#include "game/net/UnitId.h"
#include "game/world/GameResult.h"
#include "game/world/Player.h"

namespace quorvel {

class AutoRunListener;
class Fast;
class FastChangeListner;
class FollowTarget;
class InteractMetiral;
class SkillFast;
class TargetListner;
class UserWorldListener;
struct UserState;

class User : public Player {
public:
    static constexpr int kSlotCount = 24;
    static constexpr int kSpecialSlot = 21;
    static constexpr int kBeamSlot = 22;
    static constexpr int kDefaultAttackSlot = 23;
    static constexpr int kMarkerTag = 22;
    static constexpr int kStatusLabelTag = kNameTag;
    // The own name over the head (the status label holds the name's tag).
    static constexpr int kOwnNameTag = 26;
    // The ring at the own figure's feet that tells it from every other
    // figure on the map.
    static constexpr int kOwnMarkTag = 27;
    static constexpr const char* kOwnMarkPicture = "shadow/own-mark.png";
    // Status flags (bit i of the server's mask).
    static constexpr int kFlagNoWalk = 0;
    static constexpr int kFlagNoSkill = 2;
    static constexpr int kFlagNoAct = 3;
    static constexpr int kFlagNoItem = 4;
    static constexpr int kFlagRooted = 8;
    // Movement modes of 0x9100 (the header's flag byte).
    static constexpr uint8_t kModeTurn = 0;
    static constexpr uint8_t kModeMoving = 1;
    static constexpr uint8_t kModeStanding = 2;
    static constexpr float kReportInterval = 0.5f;
    static constexpr float kSkillLockSeconds = 0.5f;

    User();
    ~User() override;
    static User* create();

    bool init() override;
    void update(float dt) override;
    void setTarget(Unit* target) override;
    void clearTarget() override;
    void playIdle() override;
    void setDirection(int d) override;
    void cancelSkill() override;
    // A fall ends what the hero was doing (dropOrders), so the revived hero
    // stands where it rose instead of walking on to its old target.
    void die() override;
    // Ends the walk, the queued command and the skill the hero was on.
    void dropOrders();
    int canMove() override;
    void processNextAction() override;
    void playAttackSound(int id) override;
    void refreshHeadInfo() override;
    void sendReports() override;

    virtual void reportMoving();
    virtual void setFastChangeListener(FastChangeListner* l) { fastChangeListener = l; }
    FastChangeListner* getFastChangeListener() const { return fastChangeListener; }
    virtual uint32_t getExp() { return exp; }
    virtual void setExp(uint32_t v) { exp = v; }
    virtual uint32_t getExpMax() { return expMax; }
    virtual void setExpMax(uint32_t v) { expMax = v; }
    virtual int canAct();
    virtual void flushMovementReport();
    virtual void flushPendingSkill();

    // Walking and acting.
    void stopMove();
    void faceTarget();
    void cancelAction();
    // Takes ownership of the walker (null: none).
    void setFollowTarget(FollowTarget* walker);
    FollowTarget* getFollowTarget() const { return followWalker; }
    bool isFollowing() const { return following != 0; }
    // Takes ownership of the command (null stops the walk).
    void setPendingCommand(FollowTarget* command);
    FollowTarget* getPendingCommand() const { return pendingCommand; }
    void setAutoRunListener(AutoRunListener* l, int value);
    AutoRunListener* getAutoRunListener() const { return autoRunListener; }
    int getAutoRunValue() const { return autoRunValue; }
    void setGoToTarget(uint16_t mapId, uint16_t x, uint16_t y);
    uint16_t getGoToMapId() const { return goToMapId; }
    uint16_t getGoToX() const { return goToX; }
    uint16_t getGoToY() const { return goToY; }
    void setAutoRunTask(int32_t task) { autoRunTask = task; }
    int32_t getAutoRunTask() const { return autoRunTask; }
    void finishAutoRun();

    // Quick slots: the data store's 24 entries (the store owns them).
    void setQuickSlots(Fast* const* slots);
    Fast* const* getQuickSlots() const { return quickSlots; }
    Fast* getQuickSlot(int index) const;
    // Replaces slot `index` in the data store (null: a new empty entry).
    void setQuickSlot(Fast* entry, int index);
    void resetCooldown(int32_t skillId);
    // what 0: the slot's setCooldown(value); what 1: its remaining time to 0.
    void getFastEntry(int slot, int what, float value);
    int indexOfEntry(const Fast* entry) const;

    // Skills and items. Skill entries: castParams[0] is the target kind,
    // [1] and [2] go to the cast state, [3] is the skill level; a skill has
    // a charge time when its display's cast time is not 0, and the default
    // attack's interval is its display's cooldown.
    GameResult checkSkill(Fast* entry);
    GameResult checkItemUse();
    // 0 used, 1 refused, 3 waiting for its charge.
    int useSkill(Fast* entry);
    void useItemSlot(Fast* entry);
    int32_t getPendingSkillId() const { return pendingSkillId; }
    bool hasPendingSkillTarget() const { return pendingHasTarget != 0; }
    const UnitId& getPendingSkillTarget() const { return pendingSkillTarget; }
    // The unit the last skill aimed at, looked up by id; null when gone.
    Unit* getSkillTarget();
    int16_t getSkillStarted() const { return skillStarted; }
    int getCastMode() const { return castMode; }
    float getGlobalCooldown() const { return globalCooldown; }

    // Soul energy.
    int32_t getSoulPoints() const { return soulPoints; }
    void setSoulPoints(int32_t v) { soulPoints = v; }
    int32_t getSoulMax() const { return soulMax; }
    void setSoulMax(int32_t v) { soulMax = v; }
    uint8_t getSoulPercent() const;
    bool isSoulFull() const { return soulMax != 0 && soulMax == soulPoints; }

    // Server status flags.
    void setStatusFlags(uint32_t mask);
    bool getStatusFlag(int i) const { return i >= 0 && i < 32 && statusFlags[i] != 0; }

    // Gateways: true while the player stands in a gateway area of a
    // neighbour map of the data store.
    bool checkGateway(int force);
    bool isChangingMap() const { return changingMap != 0; }
    bool isGatewayLatched() const { return gatewayLatch != 0; }
    // The server's answer to a map change: a refusal ends the running change;
    // either way no new request goes out before the player has left every
    // gateway area.
    void setChangingMap(uint8_t v) { changingMap = v; }
    void setGatewayLatch(uint8_t v) { gatewayLatch = v; }

    // Gathering at an interactive map object.
    void startGather(InteractMetiral* object);
    float getGatherTimer() const { return gatherTimer; }
    float getGatherTotal() const { return gatherTotal; }
    bool isGatherDone() const { return gatherDone != 0; }
    const std::string& getGatherText() const { return gatherText; }

    void showStatusLabel(int show, int kind);
    // The place marker (tag 22) at the player's feet, removed `seconds`
    // after the player has walked away from where it was put.
    void setPlaceMarker(sg2d::SGNode* marker, float seconds);
    bool isStateBitA() const;
    bool isStateBitB() const;
    bool isStateBitC() const;
    void setStateWord(uint32_t v) { stateWord = v; }
    void playAbsorbEffect(sg2d::SGNode* node);

    void setTargetListener(TargetListner* l) { targetListener = l; }
    TargetListner* getTargetListener() const { return targetListener; }
    void setUserWorldListener(UserWorldListener* l) { worldListener = l; }
    void setMapId(uint16_t v) { mapId = v; }
    uint16_t getMapId() const { return mapId; }
    void setWalkSpeedFactor(float v) { walkSpeedFactor = v; }
    float getWalkSpeedFactor() const { return walkSpeedFactor; }
    void setWeaponValue(int8_t v) { weaponValue = v; }
    int8_t getWeaponValue() const { return weaponValue; }

    // The map layer's marks on the own player: the chase flag keeps a chosen
    // target at a longer range, the moved flag says a walk was under way in
    // the last step, the skill class (0: none) bars skills.
    void setChaseFlag(uint8_t v) { chaseFlag = v; }
    uint8_t getChaseFlag() const { return chaseFlag; }
    void setMovedFlag(uint8_t v) { movedFlag = v; }
    uint8_t getMovedFlag() const { return movedFlag; }
    void setSkillClass(uint16_t v) { skillClass = v; }
    uint16_t getSkillClass() const { return skillClass; }
    // Sends the movement report at once, in the given mode.
    void resendMovementReport(uint8_t mode) { sendMovementReport(mode); }

    // The hand-over with the data store on map entry and exit.
    void applyState(UserState& state);
    void saveState(UserState& state) const;

    User(const User&) = delete;
    User& operator=(const User&) = delete;

protected:
    // One movement event: position, direction, mode and speed value.
    void recordMovement(uint8_t mode);
    void sendMovementReport(uint8_t mode);
    // Velocity zero in the current direction, even while walking is barred.
    void haltWalk();
    void followStep();
    // Works the front steps of a walker or command; true when its last walk
    // step was reached this tick.
    bool processSteps(FollowTarget* queue);
    void commandStep();
    void tickQuickSlots(float dt);
    void tickGather(float dt);
    void tickMarker(float dt);
    void showOwnName();
    void lockOtherSkills(Fast* entry);
    bool isWalkStep(uint32_t kind) const;

    FollowTarget* followWalker = nullptr;
    FollowTarget* pendingCommand = nullptr;
    TargetListner* targetListener = nullptr;
    // The last skill's target, by id.
    UnitId skillTargetId;
    uint8_t hasSkillTarget = 0;
    uint16_t goToMapId = 0;
    uint16_t goToX = 0;
    uint16_t goToY = 0;
    int32_t autoRunTask = 0;
    AutoRunListener* autoRunListener = nullptr;
    int32_t autoRunValue = 0;
    uint8_t gatherDone = 0;
    uint8_t gatewayLatch = 1;
    uint8_t changingMap = 0;
    FastChangeListner* fastChangeListener = nullptr;
    Fast* const* quickSlots = nullptr;
    int16_t skillStarted = 0;
    float walkSpeedFactor = 0;
    float globalCooldown = 0;
    uint8_t following = 0;
    uint16_t mapId = 0;
    sg2d::SGNode* skillEffect = nullptr;
    uint32_t exp = 0;
    uint32_t expMax = 0;
    sg2d::SGPoint markerPoint;
    float markerTimer = 0;
    std::string shownName;
    uint8_t markerArmed = 0;
    uint8_t statusFlags[32] = {};
    sg2d::SGPoint reportPoint;
    int16_t reportDirection = 0;
    uint8_t reportMode = kModeStanding;
    uint8_t sentMode = kModeStanding;
    int16_t reportSpeed = 0;
    float sinceReport = 0;
    uint8_t pointChanged = 0;
    uint8_t directionChanged = 0;
    uint8_t modeChanged = 0;
    uint8_t speedChanged = 0;
    int32_t pendingSkillId = 0;
    // A copy: the target may leave the map before the report goes out.
    UnitId pendingSkillTarget;
    uint8_t pendingHasTarget = 0;
    int32_t soulPoints = 0;
    int32_t soulMax = 0;

    // Cast state copied from the skill entry.
    int castMode = 1;
    int castTargetKind = 0;
    int castValueA = 0;
    int castValueB = 0;
    float gatherTimer = 0;
    float gatherTotal = 0;
    std::string gatherText;
    uint32_t stateWord = 0;
    int8_t weaponValue = 0;
    UserWorldListener* worldListener = nullptr;
    uint8_t chaseFlag = 0;
    uint8_t movedFlag = 0;
    uint16_t skillClass = 1;
};

}  // namespace quorvel
