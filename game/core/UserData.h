// The one store of what the client knows about the logged-in account and
// its character that must outlive a map change: identity and stats, money,
// the quick-slot bar, the current map and its neighbours, and many small
// feature flags. Reached through g_userData; the game controller makes it at
// start, resets it on the way back to the login scene, clears the per-scene
// flags on every scene switch and deletes it at shutdown.
//
// Two server messages are decoded straight into it: role information
// (0x2101, readRoleInfo) and map entry (0x9001, readMapInfo). Both read the
// whole body first and change the store only when it was complete: a short
// or inconsistent body is logged and leaves everything as it was.
//
//   if (!quorvel::g_userData->readMapInfo(packet)) { /* sliced download of getMissingParts() */ }
//
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/ChallengeGoalRecord.h"
#include "game/core/SkillDisplay.h"
#include "game/core/UndercityChoice.h"
#include "game/net/MessageTypes.h"
#include "game/net/UnitId.h"

namespace qv {
class XMLNode;
}
namespace sg2d {
class SGObject;
}

namespace quorvel {

class AutoRunListener;
class EquipChangeNotify;
class Fast;
class NetPackage;
class OnHookAI;
class Pack;
class PacksackResponse;
class ProtectionAI;
class TaskListNotifify;
class UndercityTickCount;
class User;
class UserUpdateListener;
struct UserState;

class UserData {
public:
    static constexpr int kQuickSlotCount = 24;
    static constexpr int kAppearanceCount = 21;
    static constexpr int kSpecialSkillSlot = 21;
    static constexpr int kSecondSkillSlot = 22;
    static constexpr int kDefaultAttackSlot = 23;
    static constexpr uint16_t kRoleInfoType = msg::kRoleInfo;
    static constexpr uint16_t kMapInfoType = msg::kMapInfo;
    static constexpr uint16_t kRoleInfoDoneType = msg::kRoleInfoDone;
    static constexpr uint16_t kSkillDisplayQueryType = msg::kSkillDisplayQuery;

    struct EquipDisplay {
        int16_t value = 0;
        uint16_t displayId = 0;
    };
    struct Neighbour {
        uint16_t mapId = 0;
        uint8_t kind = 0;
        std::string name;
        std::vector<std::pair<int16_t, int16_t>> points;
    };
    struct Point {
        float x = 0;
        float y = 0;
    };

    UserData();
    virtual ~UserData();
    static UserData* create();

    // Releases what the store owns and restores the defaults.
    void reset();
    // Clears the flags that hold only for one scene.
    void resetSceneFlags();

    // 0x2101. Sends 0x5908 after a complete message. False: nothing changed.
    bool readRoleInfo(NetPackage* packet);
    // 0x9001. True when every resource part the map needs is loaded. A
    // broken body changes nothing and answers false; the packet is then
    // invalid, which tells it from a map that waits for its parts.
    bool readMapInfo(NetPackage* packet);

    // Quick slots; replacing deletes the previous entry. Takes ownership.
    void replaceQuickSlot(int index, Fast* entry);
    void clearQuickSlots();
    Fast* getQuickSlot(int index) const;
    Fast* const* getQuickSlots() const { return quickSlots; }

    // Resource parts of the map: "all" for 0, else three digits ("030").
    // The resource registry answers which are loaded; with none installed
    // no part counts as loaded.
    static void setPartReadyQuery(std::function<bool(const std::string&)> query);
    static std::string partName(int part);
    bool isPartReady(int part) const;
    void addMissingPart(int part);
    void setMissingParts(const std::vector<int>& parts);
    const std::vector<std::string>& getMissingParts() const { return missingParts; }
    std::string getPartsPrompt() const { return partsPrompt; }

    bool isInInstanceScene() const;
    bool isInSpecialScene() const { return sceneKind != 0; }
    void setInBattlefield(uint8_t v) { inBattlefield = v; }
    bool isInBattlefield() const { return inBattlefield != 0; }
    void setInArena(uint8_t v) { inArena = v; }
    bool isRidingAllowed() const { return ridingAllowed != 0; }
    int getUndercityTick() const;
    UndercityTickCount* getUndercityTickCount() const { return undercityTick; }
    // The dungeon window's kept tab, countdown end and preselection.
    UndercityChoice& getUndercityChoice() { return undercityChoice; }
    void setRoleId(uint32_t v) { roleId = v; }
    uint32_t getRoleId() const { return roleId; }
    void setSingleMode(uint8_t v) { singleMode = v; }
    bool isSingleMode() const { return singleMode != 0; }
    int getGold() const { return gold; }
    int getDiamond() const { return diamond; }
    // Store, then tell every listener in the order they registered.
    void setGold(int v);
    void setDiamond(int v);
    // Adds unless present; removes the first occurrence. Not owned: a
    // listener that dies leaves by itself.
    void addUserUpdateListener(UserUpdateListener* listener);
    void removeUserUpdateListener(UserUpdateListener* listener);

    // 0 when an ordinary action that takes the player elsewhere may start,
    // else the id of the warning text. Each flag lets the action through in
    // that one situation.
    int getForbiddenReason(bool ignoreKind1, bool ignoreBattlefield, bool ignoreArena, bool ignoreSealBattle,
                           bool ignoreKind10, bool allowKind11) const;
    // Text id of the queued activity (world boss, endless trial, quiz), or 0.
    int getQueuedActivityReason() const;

    // The automatic fight runs exactly while its AI exists; the protection
    // AI (with the fight's settings) lives from one reset to the next.
    ProtectionAI* getProtectionAI() const { return protectionAI; }
    OnHookAI* getOnHookAI() const { return onHookAI; }
    bool isOnHook() const { return onHookAI != nullptr; }
    // Unless running: makes the fight's AI with its hpPrediction flag.
    void startOnHook(uint8_t hpPrediction);
    // If running: with notify 1 tells the server (0x5910), then deletes it.
    void stopOnHook(uint8_t notify);

    // The undercity counter: -1 stops it, another negative value only
    // stores, else it ticks once a second, down (countUp 0) or up.
    void startUndercityTick(int seconds, uint8_t countUp);

    // Badge messages. Ignored when the packet's flag is set; a short body
    // changes nothing. False when nothing was taken.
    bool readBadgeCount(NetPackage* packet);
    // The 32-bit, or the 8-bit, counter of a badge message type (0 when
    // none arrived yet).
    uint32_t getBadgeCount(uint16_t type) const;
    uint8_t getBadgeByteCount(uint16_t type) const;

    // 0x2815: decoded into the kept suggestion (made on first use); a
    // broken body keeps the previous one.
    bool readEquipChange(NetPackage* packet);
    EquipChangeNotify* getEquipChangeNotify() const { return equipChangeNotify; }

    // 0x4377: the dungeon's challenge goals replace the kept list and mark
    // that a list was read. A short or inconsistent body changes nothing.
    bool readChallengeGoals(NetPackage* packet);
    const std::vector<ChallengeGoalRecord>& getChallengeGoals() const { return challengeGoals; }
    bool hasChallengeGoals() const { return challengeGoalsReady != 0; }
    void setHasChallengeGoals(bool v) { challengeGoalsReady = v ? 1 : 0; }
    void clearChallengeGoals() { challengeGoals.clear(); }

    // One string of 0x6717 (kind 1) or 0x7a09 (kind 2).
    bool addPendingTip(NetPackage* packet, int kind);

    bool canAbsorbSoul() const { return soulAbsorbCount < soulAbsorbLimit; }
    // The kept souls of 0x335f; a broken body keeps the last list.
    bool readSoulAbsorb(NetPackage* packet);
    // Whether a monster's soul (id, level) can be absorbed now: the soul
    // switch on, below the limit, and that soul not kept or kept lower.
    bool canAbsorbSoulOf(uint32_t soulId, uint8_t level) const;
    const std::map<int, uint8_t>& getSoulAbsorbRecords() const { return soulAbsorbRecords; }
    // Whether the player holds a blood-soul card, as the blood-soul replies
    // last said (the guide's "hasXuehun").
    virtual bool hasBloodSoul() const { return bloodSoulHeld != 0; }
    void setBloodSoulHeld(bool held) { bloodSoulHeld = held ? 1 : 0; }
    void setNoticeState(int kind, uint8_t state) { noticeStates[kind] = state; }
    // The reset byte of the last mystery-shop or trading-run notice read.
    uint8_t getLastNoticeReset() const { return lastNoticeReset; }
    bool isNoticeSuppressed(int kind) const;

    // The cached skill display, or null after asking the server for it.
    const SkillDisplay* getSkillDisplay(int skillId);
    // Kept unless the id is already present.
    void putSkillDisplay(int skillId, const SkillDisplay& display);

    // Of "all", "030", "050" and "060", those the registry reports loaded.
    std::vector<int> listLoadedParts() const;
    // Download size of the optional parts that are still missing.
    uint64_t missingOptionalPartsSize();
    // Download size of the level packs still missing (the rewards page's pack 0).
    uint64_t getMissingLevelPackSize() { return missingOptionalPartsSize(); }

    // Map entry: pushes the kept state into the new local player (which
    // takes the unit id); the auto-run task and value are then zeroed here.
    void applyToUser(UserState& user);
    // Before a map is left: copies the live state back.
    void saveFromUser(const UserState& user);
    // The same with the live local player.
    void applyToUser(User* user);
    void saveFromUser(const User* user);
    void clearParticles();

    // Bag packs of kind 1 and 2 (owned): setting one replaces the previous
    // reply, marks the new container for a rebuild of its view and clears
    // its items' new-marks. The item getters give that container.
    void setPack1(PacksackResponse* pack);
    PacksackResponse* getPack1() const { return pack1; }
    Pack* getPack1Items() const;
    void setPack2(PacksackResponse* pack);
    PacksackResponse* getPack2() const { return pack2; }
    Pack* getPack2Items() const;
    // Worn equipment (owned; the previous one is released).
    void setEquipItems(Pack* items);
    Pack* getEquipItems() const { return equipItems; }
    // The party screens' objects: the setter takes the caller's reference
    // (it does not retain), reset releases them.
    void setTeam(sg2d::SGObject* team);
    sg2d::SGObject* getTeam() const { return team; }
    void setTeamExtra(sg2d::SGObject* extra);
    sg2d::SGObject* getTeamExtra() const { return teamExtra; }
    // The task list record; with create and none present an empty one.
    TaskListNotifify* getTaskListNotify(bool create);

    // Tutorial ("single") mode: new_player/singleconfig.xml gives the
    // character and its first map. False, changing nothing, when the file
    // is missing or has no "user" element.
    bool loadSingleConfig();
    qv::XMLNode* getSingleConfig() const { return singleConfig; }
    void freeSingleConfig();
    void setSingleChoice(uint8_t gender, uint8_t nation, uint8_t profession);
    bool hasSingleChoice() const { return hasChoice; }
    bool useSingleUserClass() const { return useSingleUser != 0; }

    void setGuideTags(uint32_t v) { guideTags = v; }
    uint32_t getGuideTags() const { return guideTags; }
    void setGuideRepeatFlag(int32_t v) { guideRepeatFlag = v; }
    int32_t getGuideRepeatFlag() const { return guideRepeatFlag; }
    // Missions whose guide the player skipped in this login: the guide does
    // not come back for them at the next map or tracker refill.
    void noteSkippedGuide(int32_t missionId);
    bool isGuideSkipped(int32_t missionId) const;

    // Plain property accessors, as the feature screens use them.
    virtual uint8_t getChallengeGoalsReady() { return challengeGoalsReady; }
    virtual void setChallengeGoalsReady(uint8_t v) { challengeGoalsReady = v; }
    virtual uint8_t getChallengeGoalsChanged() { return challengeGoalsChanged; }
    virtual void setChallengeGoalsChanged(uint8_t v) { challengeGoalsChanged = v; }
    virtual uint8_t getLegionMissionFlag() { return legionMissionFlag; }
    virtual void setLegionMissionFlag(uint8_t v) { legionMissionFlag = v; }
    virtual int32_t getCoupons() { return coupons; }
    virtual void setCoupons(int32_t v) { coupons = v; }
    // The points the NPC shops of battlefields and of the arena take.
    int32_t getBattlefieldPoints() const { return battlefieldPoints; }
    void setBattlefieldPoints(int32_t v) { battlefieldPoints = v; }
    int32_t getArenaPoints() const { return arenaPoints; }
    void setArenaPoints(int32_t v) { arenaPoints = v; }
    virtual int32_t getTowerProgress() { return towerProgress; }
    virtual void setTowerProgress(int32_t v) { towerProgress = v; }
    virtual uint8_t getStripHintVisible() { return stripHintVisible; }
    virtual void setStripHintVisible(uint8_t v) { stripHintVisible = v; }
    virtual uint8_t getDungeonMode() { return dungeonMode; }
    virtual void setDungeonMode(uint8_t v) { dungeonMode = v; }
    virtual int32_t getDungeonModeValue() { return dungeonModeValue; }
    virtual void setDungeonModeValue(int32_t v) { dungeonModeValue = v; }
    virtual uint16_t getSoulAbsorbLimit() { return soulAbsorbLimit; }
    virtual void setSoulAbsorbLimit(uint16_t v) { soulAbsorbLimit = v; }
    virtual uint8_t getGuideFlagA() { return guideFlagA; }
    virtual void setGuideFlagA(uint8_t v) { guideFlagA = v; }
    virtual uint8_t getGuideFlagB() { return guideFlagB; }
    virtual void setGuideFlagB(uint8_t v) { guideFlagB = v; }
    virtual uint8_t getAvatarState() { return avatarState; }
    virtual void setAvatarState(uint8_t v) { avatarState = v; }
    virtual uint8_t getSealBattleFlag() { return sealBattleFlag; }
    virtual void setSealBattleFlag(uint8_t v) { sealBattleFlag = v; }
    virtual uint8_t getEndlessTrialFlag() { return endlessTrialFlag; }
    virtual void setEndlessTrialFlag(uint8_t v) { endlessTrialFlag = v; }
    virtual int32_t getEndlessTrialValue() { return endlessTrialValue; }
    virtual void setEndlessTrialValue(int32_t v) { endlessTrialValue = v; }
    virtual uint8_t getWorldBossFlag() { return worldBossFlag; }
    virtual void setWorldBossFlag(uint8_t v) { worldBossFlag = v; }
    virtual uint8_t getKind12Entered() { return kind12Entered; }
    virtual void setKind12Entered(uint8_t v) { kind12Entered = v; }
    virtual uint8_t getHudBlinkA() { return hudBlinkA; }
    virtual void setHudBlinkA(uint8_t v) { hudBlinkA = v; }
    virtual uint8_t getHudBlinkB() { return hudBlinkB; }
    virtual void setHudBlinkB(uint8_t v) { hudBlinkB = v; }
    virtual uint8_t getQuizFlag() { return quizFlag; }
    virtual void setQuizFlag(uint8_t v) { quizFlag = v; }
    virtual int32_t getHudCounter() { return hudCounter; }
    virtual void setHudCounter(int32_t v) { hudCounter = v; }
    virtual uint8_t getStripFlagA() { return stripFlagA; }
    virtual void setStripFlagA(uint8_t v) { stripFlagA = v; }
    virtual uint8_t getStripFlagB() { return stripFlagB; }
    virtual void setStripFlagB(uint8_t v) { stripFlagB = v; }
    virtual uint8_t getUndercityCountLeft() { return undercityCountLeft; }
    virtual void setUndercityCountLeft(uint8_t v) { undercityCountLeft = v; }
    virtual uint8_t getUndercityCountTotal() { return undercityCountTotal; }
    virtual void setUndercityCountTotal(uint8_t v) { undercityCountTotal = v; }

    UserData(const UserData&) = delete;
    UserData& operator=(const UserData&) = delete;

    // The fields, in the order the rest of the game knows them.
    int8_t weaponValue = 0;
    uint32_t appearance[kAppearanceCount] = {};
    std::vector<uint32_t> particleIds;
    std::vector<uint32_t> particleWheres;
    std::string name;
    uint8_t gender = 0;
    uint8_t nation = 0;
    uint8_t profession = 0;
    uint8_t level = 0;
    uint32_t exp = 0;
    uint32_t expMax = 0;
    int32_t hp = 0;
    int32_t maxHp = 0;
    int32_t mp = 0;
    int32_t maxMp = 0;
    uint16_t moveSpeed = 0;
    float walkSpeedFactor = 0;
    int32_t roleValue4 = 0;
    int32_t soulPoints = 0;
    int32_t soulMax = 0;
    uint16_t horseId = 0;
    // Signed: a rider may sit lower than the horse's default seat.
    int16_t rideOffset = 0;
    int32_t titleValue = 0;
    std::string titleText;
    // The player's legion: none until the role's data or a legion reply
    // names one (an all-zero id is the server's "no legion").
    const std::optional<UnitId>& getLegionId() const { return legionId; }
    void setLegionId(const UnitId& id) { legionId = id; }
    // The own legion as a legion reply names it.
    void setOwnLegion(const UnitId& id, const std::string& name, uint8_t position, uint8_t flags) {
        legionId = id;
        legionName = name;
        legionPosition = position;
        legionFlags = flags;
    }
    std::string legionName;
    uint8_t legionPosition = 255;
    uint8_t legionFlags = 0xFF;
    uint8_t roleByte = 0;
    uint8_t equipCount = 0;
    // The legion battles' history: count and amount, oldest first.
    const std::vector<std::pair<int32_t, int32_t>>& getLegionBattleValues() const { return legionBattleValues; }
    void addLegionBattleValue(int32_t count, int32_t amount) { legionBattleValues.emplace_back(count, amount); }
    void clearLegionBattleValues() { legionBattleValues.clear(); }
    std::vector<uint8_t> equipParts;
    std::vector<int16_t> equipValues;
    std::vector<EquipDisplay> equipDisplays;
    uint8_t quickSlotCount = 0;
    uint8_t challengeGoalsReady = 0;
    uint8_t challengeGoalsChanged = 0;
    std::vector<ChallengeGoalRecord> challengeGoals;
    std::vector<std::pair<int32_t, std::string>> pendingTips;
    void clearPendingTips() { pendingTips.clear(); }
    std::map<int, uint8_t> noticeStates;
    uint8_t lastNoticeReset = 0;
    UnitId* ownUnitId = nullptr;
    Point position;
    uint8_t direction = 0;
    uint8_t miniMapHidden = 0;
    uint8_t sceneKind = 0;
    // Whether the current map allows PK, and the player's switch for the PvP
    // question; the touch rules read both.
    uint8_t pkMapAllowed = 0;
    uint8_t pvpConfirm = 0;
    uint16_t mapId = 0;
    uint16_t mapResourceId = 0;
    uint16_t musicId = 0;
    std::string mapName;
    int16_t neighbourCount = 0;
    std::vector<Neighbour> neighbours;
    int16_t preloadCount = 0;
    std::vector<int16_t> preloadKeys;
    std::vector<int16_t> preloadActors;
    int16_t extraPairCount = 0;
    std::vector<int16_t> extraPairsA;
    std::vector<int16_t> extraPairsB;
    uint8_t worldRunPending = 0;
    int32_t worldRunTarget = 0;
    uint8_t taskTeamShown = 1;
    void setTaskTeamShown(uint8_t shown) { taskTeamShown = shown; }
    uint8_t legionMissionFlag = 0;
    int32_t coupons = 0;
    int32_t battlefieldPoints = 0;
    int32_t arenaPoints = 0;
    int32_t towerProgress = -1;
    uint64_t firstRechargeSeconds = 0;
    uint8_t stripHintVisible = 1;
    int32_t voiceMaxSeconds = 20;
    int32_t enterTime = 0;
    uint8_t dungeonMode = 0;
    int32_t dungeonModeValue = 0;
    std::map<int, uint8_t> soulAbsorbRecords;
    uint8_t soulAbsorbCount = 0;
    uint8_t bloodSoulHeld = 0;
    uint16_t soulAbsorbLimit = 0;
    uint8_t guideFlagA = 0;
    uint8_t guideFlagB = 0;
    int32_t gold = 0;
    int32_t diamond = 0;
    uint8_t roleRank = 0;
    uint32_t guideTags = 0;
    int32_t guideRepeatFlag = 0;
    uint8_t onHookQueryFlag = 0;
    ProtectionAI* protectionAI = nullptr;
    OnHookAI* onHookAI = nullptr;
    int32_t settingValue = 0;
    // The server-kept role option of the settings window (1 on), told to the
    // server by 0x3412.
    int32_t roleOption = 0;
    void setRoleOption(int32_t value) { roleOption = value; }
    uint16_t goToMapId = 0;
    uint16_t goToX = 0;
    uint16_t goToY = 0;
    int32_t autoRunTask = 0;
    int32_t autoRunValue = 0;
    // The world map's: open from its set-up until closed or arrived (while
    // set, the game scene opens it again on entry), the template id acted
    // on at arrival (-1 none), and the arrival listener of a walk to a unit,
    // kept across map changes: each new own player is given it in place of
    // the world (a singleton that lives for the run).
    uint8_t worldMapOpen = 0;
    int32_t pendingTargetId = -1;
    AutoRunListener* keptAutoRunListener = nullptr;
    void setWorldMapOpen(uint8_t open) { worldMapOpen = open; }
    void setPendingTargetId(int32_t id) { pendingTargetId = id; }
    void setKeptAutoRunListener(AutoRunListener* listener) { keptAutoRunListener = listener; }
    uint8_t avatarState = 0;
    uint8_t singleMode = 0;
    uint32_t roleId = 0;
    uint8_t useSingleUser = 0;
    uint8_t singlePlayerFlag = 0;
    uint8_t soulSkillEnabled = 0;
    // Set by the login menu's tutorial button; survives re-creation.
    uint8_t tutorialTried = 0;
    uint16_t unreadMailCount = 0;
    uint8_t manorRipe = 0;
    void setUnreadMailCount(uint16_t count) { unreadMailCount = count; }
    void setManorRipe(uint8_t ripe) { manorRipe = ripe; }
    uint8_t skillArrowVisible = 0;
    int32_t thirdCurrency = 0;
    uint8_t soulButtonShown = 0;
    // The VIP rank and the legion's level as the server last told them.
    uint8_t vipLevel = 0;
    uint8_t legionLevel = 0;
    // The legion's level, as the legion messages carry it.
    virtual void setLegionLevel(uint8_t level) { legionLevel = level; }
    // Bytes the server sets by message group (0x61, 0x65, 0x69, 0x6c, 0x53,
    // 0x3c), read by the features of that group; 0 until set.
    uint8_t groupFlags[256] = {};
    int32_t groupValue6c = 0;
    uint8_t rewardNotice = 0;
    uint8_t equipWearStates[7] = {};
    uint8_t sealBattleFlag = 0;
    uint8_t endlessTrialFlag = 0;
    int32_t endlessTrialValue = 0;
    uint8_t worldBossFlag = 0;
    uint8_t kind12Entered = 0;
    uint8_t hudBlinkA = 0;
    uint8_t hudBlinkB = 0;
    uint8_t quizFlag = 0;
    int32_t hudCounter = 0;
    uint8_t stripFlagA = 0;
    uint8_t stripFlagB = 0;
    uint8_t inBattlefield = 0;
    uint8_t inArena = 0;
    uint8_t mapFlag = 1;
    uint8_t ridingAllowed = 1;
    uint8_t sceneFlagA = 0;
    int8_t forcedDisplayLevel = 0;
    uint8_t displayLevelForced = 0;
    uint8_t musicSuppressed = 0;
    uint8_t mapLayerFlag = 1;
    // Set while the player is on a caravan map (scene kind 11); the next
    // scene entry elsewhere clears it and opens the caravan window.
    uint8_t caravanReturn = 0;
    uint8_t sceneEnterFlagA = 0;
    uint8_t sceneEnterFlagB = 0;
    uint8_t dungeonState = 0;
    std::map<int, SkillDisplay> skillDisplays;
    std::vector<std::string> missingParts;
    std::string partsPrompt;
    uint8_t popupFlag = 0;
    int32_t dungeonValue = 0;
    uint8_t undercityCountLeft = 0;
    uint8_t undercityCountTotal = 0;

private:
    void releaseOwned();
    // The role information's worn equipment onto the appearance words.
    void dressFromEquipment();
    // The two AIs (UserDataOnHook.cpp).
    void releaseAIs();
    void makeProtectionAI();
    void tellUserUpdateListeners(void (*tell)(UserUpdateListener*, int), int amount);
    void dropUserUpdateListeners();

    std::optional<UnitId> legionId;
    std::vector<std::pair<int32_t, int32_t>> legionBattleValues;
    std::vector<UserUpdateListener*> userUpdateListeners;
    std::map<uint16_t, uint32_t> badgeWide;
    std::map<uint16_t, uint8_t> badgeNarrow;
    EquipChangeNotify* equipChangeNotify = nullptr;
    PacksackResponse* pack1 = nullptr;
    PacksackResponse* pack2 = nullptr;
    Pack* equipItems = nullptr;
    sg2d::SGObject* team = nullptr;
    sg2d::SGObject* teamExtra = nullptr;
    TaskListNotifify* taskList = nullptr;
    qv::XMLNode* singleConfig = nullptr;
    bool hasChoice = false;
    uint8_t singleChoice[3] = {};

    Fast* quickSlots[kQuickSlotCount] = {};
    std::vector<int32_t> skippedGuides;
    UndercityTickCount* undercityTick = nullptr;
    UndercityChoice undercityChoice;
};

extern UserData* g_userData;

}  // namespace quorvel
