// The one store of what the client knows about the logged-in account and
// its character that must outlive a map change: identity and stats, money,
// the quick-slot bar, the current map and its neighbours, and many small
// feature flags. Reached through g_userData; the game controller makes it at
// start, resets it on the way back to the login scene, clears the per-scene
// flags on every scene switch and deletes it at shutdown.
//
// The state is grouped into records (role, scene, legion, money). Each
// record has its writers named beside it: the store's own read functions,
// or the store writer of that record's message (game/core/StoreWriters.h,
// run by the world's dispatch before the feature hears the message);
// everyone else reads through the const accessors (role(), scene(), ...).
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
#include "game/net/MessageTypes.h"
#include "game/net/UnitId.h"

namespace qv {
class XMLNode;
}
namespace sg2d {
class SGObject;
}

namespace quorvel {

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
    // The features' own state for one login: each hook runs when a store is
    // made and at the end of every reset, so the next account starts it
    // afresh.
    using ResetHook = void (*)();
    static void addResetHook(ResetHook hook);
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
    bool isInSpecialScene() const { return scene_.sceneKind != 0; }
    void setInBattlefield(uint8_t v) { sceneFlags_.inBattlefield = v; }
    bool isInBattlefield() const { return sceneFlags_.inBattlefield != 0; }
    // Whether the arena's state panel is up: the arena feature answers
    // through the query it registers at start-up; none registered is no
    // arena. Returns the query it replaces.
    using ArenaQuery = bool (*)();
    static ArenaQuery setArenaQuery(ArenaQuery query);
    bool isInArena() const;
    bool isRidingAllowed() const { return scene_.ridingAllowed != 0; }
    int getUndercityTick() const;
    UndercityTickCount* getUndercityTickCount() const { return undercityTick; }
    void setRoleId(uint32_t v) { session_.roleId = v; }
    uint32_t getRoleId() const { return session_.roleId; }
    void setSingleMode(uint8_t v) { session_.singleMode = v; }
    bool isSingleMode() const { return session_.singleMode != 0; }
    int getGold() const { return money_.gold; }
    int getDiamond() const { return money_.diamond; }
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
    const std::vector<ChallengeGoalRecord>& getChallengeGoals() const { return progress_.challengeGoals; }
    bool hasChallengeGoals() const { return progress_.challengeGoalsReady != 0; }
    void setHasChallengeGoals(bool v) { progress_.challengeGoalsReady = v ? 1 : 0; }
    void clearChallengeGoals() { progress_.challengeGoals.clear(); }

    // One string of 0x6717 (kind 1) or 0x7a09 (kind 2).
    bool addPendingTip(NetPackage* packet, int kind);

    bool canAbsorbSoul() const { return progress_.soulAbsorbCount < progress_.soulAbsorbLimit; }
    // The kept souls of 0x335f; a broken body keeps the last list.
    bool readSoulAbsorb(NetPackage* packet);
    // Whether a monster's soul (id, level) can be absorbed now: the soul
    // switch on, below the limit, and that soul not kept or kept lower.
    bool canAbsorbSoulOf(uint32_t soulId, uint8_t level) const;
    const std::map<int, uint8_t>& getSoulAbsorbRecords() const { return progress_.soulAbsorbRecords; }
    // Whether the player holds a blood-soul card, as the blood-soul replies
    // last said (the guide's "hasXuehun").
    virtual bool hasBloodSoul() const { return progress_.bloodSoulHeld != 0; }
    void setBloodSoulHeld(bool held) { progress_.bloodSoulHeld = held ? 1 : 0; }
    void setNoticeState(int kind, uint8_t state) { notices_.noticeStates[kind] = state; }
    // The reset byte of the last mystery-shop or trading-run notice read.
    uint8_t getLastNoticeReset() const { return notices_.lastNoticeReset; }
    bool isNoticeSuppressed(int kind) const;

    // The cached skill display, or null after asking the server for it.
    const SkillDisplay* getSkillDisplay(int skillId);
    // Kept unless the id is already present.
    void putSkillDisplay(int skillId, const SkillDisplay& display);

    // Of "all", "030", "050" and "060", those the registry reports loaded.
    std::vector<int> listLoadedParts() const;
    // The names of those of `parts` not yet loaded, in their order.
    std::vector<std::string> missingPartsOf(const std::vector<int>& parts) const;
    // The optional parts still missing, and their download size.
    std::vector<std::string> missingOptionalParts() const { return missingPartsOf({30, 50, 60}); }
    uint64_t missingOptionalPartsSize() const;
    // Download size of the level packs still missing (the rewards page's pack 0).
    uint64_t getMissingLevelPackSize() const { return missingOptionalPartsSize(); }

    // Map entry: pushes the kept state into the new local player (which
    // takes the unit id); the auto-run task and value are then zeroed here.
    void applyToUser(UserState& user);
    // Before a map is left: copies the live state back.
    void saveFromUser(const UserState& user);
    // The same with the live local player.
    void applyToUser(User* user);
    void saveFromUser(const User* user);
    // A level-up (0x3502): the new level and experience kept at once, so the
    // windows that read the role's level agree with the hero's before the
    // next map.
    void keepLevelProgress(uint8_t level, uint32_t exp, uint32_t expMax);
    void clearParticles();

    // Bag packs of kind 1 and 2 (owned): setting one replaces the previous
    // reply, marks the new container for a rebuild of its view and clears
    // its items' new-marks. The item getters give that container. Writers:
    // the world's bag messages and the sorted bags' store writers.
    void setPack1(PacksackResponse* pack);
    PacksackResponse* getPack1() const { return pack1; }
    Pack* getPack1Items() const;
    void setPack2(PacksackResponse* pack);
    PacksackResponse* getPack2() const { return pack2; }
    Pack* getPack2Items() const;
    // Worn equipment (owned; the previous one is released).
    void setEquipItems(Pack* items);
    Pack* getEquipItems() const { return equipItems; }
    // The party screens' objects, written by the team messages' store
    // writers: the setter takes the caller's reference (it does not
    // retain), reset releases them.
    void setTeam(sg2d::SGObject* team);
    sg2d::SGObject* getTeam() const { return team; }
    void setTeamExtra(sg2d::SGObject* extra);
    sg2d::SGObject* getTeamExtra() const { return teamExtra; }
    // The task list record; with create and none present an empty one.
    // Written by the store's writers of the list and its changes.
    TaskListNotifify* getTaskListNotify(bool create);
    const TaskListNotifify* getTaskList() const { return taskList; }

    // Tutorial ("single") mode: new_player/singleconfig.xml gives the
    // character and its first map. False, changing nothing, when the file
    // is missing or has no "user" element.
    bool loadSingleConfig();
    qv::XMLNode* getSingleConfig() const { return singleConfig; }
    void freeSingleConfig();
    void setSingleChoice(uint8_t gender, uint8_t nation, uint8_t profession);
    bool hasSingleChoice() const { return hasChoice; }
    bool useSingleUserClass() const { return scene_.useSingleUser != 0; }

    void setGuideTags(uint32_t v) { session_.guideTags = v; }
    uint32_t getGuideTags() const { return session_.guideTags; }
    void setGuideRepeatFlag(int32_t v) { session_.guideRepeatFlag = v; }
    int32_t getGuideRepeatFlag() const { return session_.guideRepeatFlag; }
    // Missions whose guide the player skipped in this login: the guide does
    // not come back for them at the next map or tracker refill.
    void noteSkippedGuide(int32_t missionId);
    bool isGuideSkipped(int32_t missionId) const;

    // Plain property accessors, as the feature screens use them.
    uint8_t getChallengeGoalsReady() const { return progress_.challengeGoalsReady; }
    virtual void setChallengeGoalsReady(uint8_t v) { progress_.challengeGoalsReady = v; }
    uint8_t getChallengeGoalsChanged() const { return progress_.challengeGoalsChanged; }
    virtual void setChallengeGoalsChanged(uint8_t v) { progress_.challengeGoalsChanged = v; }
    uint8_t getLegionMissionFlag() const { return session_.legionMissionFlag; }
    virtual void setLegionMissionFlag(uint8_t v) { session_.legionMissionFlag = v; }
    int32_t getCoupons() const { return money_.coupons; }
    virtual void setCoupons(int32_t v) { money_.coupons = v; }
    int32_t getBattlefieldPoints() const { return money_.battlefieldPoints; }
    void setBattlefieldPoints(int32_t v) { money_.battlefieldPoints = v; }
    int32_t getArenaPoints() const { return money_.arenaPoints; }
    void setArenaPoints(int32_t v) { money_.arenaPoints = v; }
    uint8_t getStripHintVisible() const { return notices_.stripHintVisible; }
    virtual void setStripHintVisible(uint8_t v) { notices_.stripHintVisible = v; }
    uint8_t getDungeonMode() const { return sceneFlags_.dungeonMode; }
    virtual void setDungeonMode(uint8_t v) { sceneFlags_.dungeonMode = v; }
    int32_t getDungeonModeValue() const { return sceneFlags_.dungeonModeValue; }
    virtual void setDungeonModeValue(int32_t v) { sceneFlags_.dungeonModeValue = v; }
    uint16_t getSoulAbsorbLimit() const { return progress_.soulAbsorbLimit; }
    virtual void setSoulAbsorbLimit(uint16_t v) { progress_.soulAbsorbLimit = v; }
    uint8_t getGuideFlagA() const { return session_.guideFlagA; }
    virtual void setGuideFlagA(uint8_t v) { session_.guideFlagA = v; }
    uint8_t getGuideFlagB() const { return session_.guideFlagB; }
    virtual void setGuideFlagB(uint8_t v) { session_.guideFlagB = v; }
    uint8_t getAvatarState() const { return session_.avatarState; }
    virtual void setAvatarState(uint8_t v) { session_.avatarState = v; }
    uint8_t getSealBattleFlag() const { return sceneFlags_.sealBattleFlag; }
    virtual void setSealBattleFlag(uint8_t v) { sceneFlags_.sealBattleFlag = v; }
    uint8_t getEndlessTrialFlag() const { return sceneFlags_.endlessTrialFlag; }
    virtual void setEndlessTrialFlag(uint8_t v) { sceneFlags_.endlessTrialFlag = v; }
    int32_t getEndlessTrialValue() const { return sceneFlags_.endlessTrialValue; }
    virtual void setEndlessTrialValue(int32_t v) { sceneFlags_.endlessTrialValue = v; }
    uint8_t getWorldBossFlag() const { return sceneFlags_.worldBossFlag; }
    virtual void setWorldBossFlag(uint8_t v) { sceneFlags_.worldBossFlag = v; }
    uint8_t getKind12Entered() const { return sceneFlags_.kind12Entered; }
    virtual void setKind12Entered(uint8_t v) { sceneFlags_.kind12Entered = v; }
    uint8_t getQuizFlag() const { return sceneFlags_.quizFlag; }
    virtual void setQuizFlag(uint8_t v) { sceneFlags_.quizFlag = v; }
    int32_t getHudCounter() const { return notices_.hudCounter; }
    virtual void setHudCounter(int32_t v) { notices_.hudCounter = v; }
    uint8_t getStripFlagA() const { return notices_.stripFlagA; }
    virtual void setStripFlagA(uint8_t v) { notices_.stripFlagA = v; }
    uint8_t getStripFlagB() const { return notices_.stripFlagB; }
    virtual void setStripFlagB(uint8_t v) { notices_.stripFlagB = v; }
    uint8_t getUndercityCountLeft() const { return notices_.undercityCountLeft; }
    virtual void setUndercityCountLeft(uint8_t v) { notices_.undercityCountLeft = v; }
    uint8_t getUndercityCountTotal() const { return notices_.undercityCountTotal; }
    virtual void setUndercityCountTotal(uint8_t v) { notices_.undercityCountTotal = v; }

    UserData(const UserData&) = delete;
    UserData& operator=(const UserData&) = delete;

    // The records. Each has its writers named beside it; everyone else reads
    // it through the const accessor.

    // The character as the role information (0x2101) describes it, with the
    // live values saveFromUser copies back before a map is left. Writers:
    // readRoleInfo, saveFromUser, keepLevelProgress, loadSingleConfig.
    struct RoleRecord {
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
        uint8_t roleByte = 0;
        uint8_t equipCount = 0;
        std::vector<uint8_t> equipParts;
        std::vector<int16_t> equipValues;
        std::vector<EquipDisplay> equipDisplays;
        uint8_t quickSlotCount = 0;
        uint8_t soulSkillEnabled = 0;
        int32_t settingValue = 0;
        int32_t voiceMaxSeconds = 20;
        uint8_t roleRank = 0;
    };
    const RoleRecord& role() const { return role_; }

    // The current map as its entry (0x9001) describes it. Writers:
    // readMapInfo, loadSingleConfig; applyToUser hands the own unit id on to
    // the new local player.
    struct SceneRecord {
        // The own unit's id until the local player takes it.
        std::optional<UnitId> ownUnitId;
        Point position;
        uint8_t direction = 0;
        uint8_t miniMapHidden = 0;
        uint8_t useSingleUser = 0;
        uint8_t sceneKind = 0;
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
        uint8_t mapFlag = 1;
        uint8_t ridingAllowed = 1;
    };
    const SceneRecord& scene() const { return scene_; }
    // The own unit's id, or null once the local player took it.
    const UnitId* getOwnUnitId() const { return scene_.ownUnitId ? &*scene_.ownUnitId : nullptr; }

    // The player's legion. Writers: readRoleInfo; the store writers of the
    // legion's level and battle result messages and of the replies the
    // legion windows hear (state, its update, founding, manor upgrade).
    struct LegionRecord {
        // None until the role's data or a legion reply names one (an
        // all-zero id is the server's "no legion").
        std::optional<UnitId> legionId;
        std::string legionName;
        uint8_t legionPosition = 255;
        uint8_t legionFlags = 0xFF;
        uint8_t legionLevel = 0;
        // The legion battles' history: count and amount, oldest first.
        std::vector<std::pair<int32_t, int32_t>> legionBattleValues;
    };
    const LegionRecord& legion() const { return legion_; }
    const std::optional<UnitId>& getLegionId() const { return legion_.legionId; }
    void setLegionId(const UnitId& id) { legion_.legionId = id; }
    // The own legion as a legion reply names it.
    void setOwnLegion(const UnitId& id, const std::string& name, uint8_t position, uint8_t flags) {
        legion_.legionId = id;
        legion_.legionName = name;
        legion_.legionPosition = position;
        legion_.legionFlags = flags;
    }
    // The legion's level, as the legion messages carry it.
    virtual void setLegionLevel(uint8_t level) { legion_.legionLevel = level; }
    const std::vector<std::pair<int32_t, int32_t>>& getLegionBattleValues() const {
        return legion_.legionBattleValues;
    }
    void addLegionBattleValue(int32_t count, int32_t amount) { legion_.legionBattleValues.emplace_back(count, amount); }
    void clearLegionBattleValues() { legion_.legionBattleValues.clear(); }

    // Money, points and the VIP rank. Writers: readRoleInfo; the world's
    // progress message (setGold, setDiamond, setThirdCurrency; gold and
    // diamond also tell the listeners); the store writers of the NPC
    // shops' points replies (battlefield and arena); VipLevelCache
    // (setVipLevel).
    struct MoneyRecord {
        int32_t gold = 0;
        int32_t diamond = 0;
        // The third currency: the role information's count, then its pushes.
        int32_t coupons = 0;
        // The points the NPC shops of battlefields and of the arena take.
        int32_t battlefieldPoints = 0;
        int32_t arenaPoints = 0;
        // The VIP rank as the server last told it.
        uint8_t vipLevel = 0;
    };
    const MoneyRecord& money() const { return money_; }
    // The progress message's third currency is the coupons the bag and the
    // shops show: one count, or a push would leave them showing the old one.
    void setThirdCurrency(int32_t v) { setCoupons(v); }
    void setVipLevel(uint8_t v) { money_.vipLevel = v; }

    // Where the player was walking to across a map change. Writers:
    // saveFromUser and applyToUser.
    struct TravelRecord {
        uint16_t goToMapId = 0;
        uint16_t goToX = 0;
        uint16_t goToY = 0;
        int32_t autoRunTask = 0;
        int32_t autoRunValue = 0;
        uint8_t worldRunPending = 0;
        int32_t worldRunTarget = 0;
    };
    const TravelRecord& travel() const { return travel_; }

    // The strip's badges and the HUD's hints. Writers: the world's strip and
    // progress messages and the store writers of the features' strip rows
    // (mail, manor, login reward, first recharge, the avatar's entry, the
    // dungeon attempts, two badges), the inbox's page request, the manor's
    // entry and the mystery shop's offers through the setters below, and
    // addPendingTip; the HUD (and the task-team, rewards and activity
    // screens) clear or set the hint the player has just acted on.
    struct NoticeRecord {
        uint16_t unreadMailCount = 0;
        uint8_t manorRipe = 0;
        uint8_t rewardNotice = 0;
        uint8_t equipWearStates[7] = {};
        uint8_t stripFlagA = 0;
        uint8_t stripFlagB = 0;
        uint64_t firstRechargeSeconds = 0;
        uint8_t skillArrowVisible = 0;
        uint8_t stripHintVisible = 1;
        uint8_t soulButtonShown = 0;
        // Bytes the server sets by message group (0x61, 0x65, 0x69, 0x6c, 0x53,
        // 0x3c), read by the features of that group; 0 until set.
        uint8_t groupFlags[256] = {};
        int32_t groupValue6c = 0;
        uint8_t undercityCountLeft = 0;
        uint8_t undercityCountTotal = 0;
        std::vector<std::pair<int32_t, std::string>> pendingTips;
        std::map<int, uint8_t> noticeStates;
        uint8_t lastNoticeReset = 0;
        int32_t hudCounter = 0;
    };
    const NoticeRecord& notices() const { return notices_; }
    void clearPendingTips() { notices_.pendingTips.clear(); }
    void setUnreadMailCount(uint16_t count) { notices_.unreadMailCount = count; }
    void setManorRipe(uint8_t ripe) { notices_.manorRipe = ripe; }
    void setRewardNotice(uint8_t v) { notices_.rewardNotice = v; }
    void setEquipWearState(int slot, uint8_t state) { notices_.equipWearStates[slot] = state; }
    void setFirstRechargeSeconds(uint64_t v) { notices_.firstRechargeSeconds = v; }
    void setSkillArrowVisible(uint8_t v) { notices_.skillArrowVisible = v; }
    void setSoulButtonShown(uint8_t v) { notices_.soulButtonShown = v; }
    void setGroupFlag(int group, uint8_t v) { notices_.groupFlags[group] = v; }
    void setGroupValue6c(int32_t v) { notices_.groupValue6c = v; }

    // What holds on the current map and in its activity. Writers: the scene
    // entry (GameScene, the HUD root's scene flags), the world's unit and
    // arena messages, the store writers of the battlefield, arena entry and
    // quiz messages and of the quiz's refusal as it is sent, and the tower
    // detail screens through the setters; resetSceneFlags clears the
    // per-scene ones. Whether the arena's panel is up is the arena's own
    // (isInArena).
    struct SceneFlagsRecord {
        // Whether the current map allows PK, and the player's switch for the PvP
        // question; the touch rules read both.
        uint8_t pkMapAllowed = 0;
        uint8_t pvpConfirm = 0;
        uint8_t inBattlefield = 0;
        uint8_t worldBossFlag = 0;
        uint8_t endlessTrialFlag = 0;
        int32_t endlessTrialValue = 0;
        uint8_t quizFlag = 0;
        uint8_t sealBattleFlag = 0;
        uint8_t kind12Entered = 0;
        // Set while the player is on a caravan map (scene kind 11); the next
        // scene entry elsewhere clears it and opens the caravan window.
        uint8_t caravanReturn = 0;
        uint8_t sceneFlagA = 0;
        int8_t forcedDisplayLevel = 0;
        uint8_t displayLevelForced = 0;
        uint8_t musicSuppressed = 0;
        uint8_t mapLayerFlag = 1;
        uint8_t sceneEnterFlagA = 0;
        uint8_t sceneEnterFlagB = 0;
        uint8_t dungeonState = 0;
        uint8_t popupFlag = 0;
        int32_t dungeonValue = 0;
        uint8_t dungeonMode = 0;
        int32_t dungeonModeValue = 0;
        uint8_t singlePlayerFlag = 0;
    };
    const SceneFlagsRecord& sceneFlags() const { return sceneFlags_; }
    void setCaravanReturn(uint8_t v) { sceneFlags_.caravanReturn = v; }
    void setDungeonState(uint8_t v) { sceneFlags_.dungeonState = v; }
    void setSinglePlayerFlag(uint8_t v) { sceneFlags_.singlePlayerFlag = v; }

    // The login's character choice and the options of this session.
    // Writers: readRoleInfo; the login and role screens, the controller and
    // the world's messages through the setters (the world hands over the
    // role id it enters with); the guide for its flag, which the item popup
    // takes through the guide; the store writers of the role option's
    // request, the avatar's messages and the legion mission's reply.
    struct SessionRecord {
        uint32_t roleId = 0;
        uint8_t singleMode = 0;
        // Set by the login menu's tutorial button; survives re-creation.
        uint8_t tutorialTried = 0;
        int32_t enterTime = 0;
        // The server-kept role option of the settings window (1 on), told to the
        // server by 0x3412.
        int32_t roleOption = 0;
        uint8_t avatarState = 0;
        uint32_t guideTags = 0;
        int32_t guideRepeatFlag = 0;
        uint8_t guideFlagA = 0;
        uint8_t guideFlagB = 0;
        uint8_t onHookQueryFlag = 0;
        uint8_t legionMissionFlag = 0;
    };
    const SessionRecord& session() const { return session_; }
    void setRoleOption(int32_t value) { session_.roleOption = value; }
    void setTutorialTried(uint8_t v) { session_.tutorialTried = v; }
    void setEnterTime(int32_t v) { session_.enterTime = v; }
    void setOnHookQueryFlag(uint8_t v) { session_.onHookQueryFlag = v; }

    // The dungeon's challenge goals and the soul absorption. Writers:
    // readChallengeGoals (the goal message's store writer) and
    // readSoulAbsorb; the HUD marks the goals seen;
    // the store writers of the blood-soul and soul-skill replies.
    struct ProgressRecord {
        std::vector<ChallengeGoalRecord> challengeGoals;
        uint8_t challengeGoalsReady = 0;
        uint8_t challengeGoalsChanged = 0;
        std::map<int, uint8_t> soulAbsorbRecords;
        uint8_t soulAbsorbCount = 0;
        uint8_t bloodSoulHeld = 0;
        uint16_t soulAbsorbLimit = 0;
    };
    const ProgressRecord& progress() const { return progress_; }

private:
    // Tests and benchmarks seed the records directly
    // (tests/support/game/UserDataSeed.h); the game never does.
    friend struct UserDataSeed;

    void releaseOwned();
    // The role information's worn equipment onto the appearance words.
    void dressFromEquipment();
    // The two AIs (UserDataOnHook.cpp).
    void releaseAIs();
    void makeProtectionAI();
    void tellUserUpdateListeners(void (*tell)(UserUpdateListener*, int), int amount);
    void dropUserUpdateListeners();

    RoleRecord role_;
    SceneRecord scene_;
    LegionRecord legion_;
    MoneyRecord money_;
    TravelRecord travel_;
    NoticeRecord notices_;
    SceneFlagsRecord sceneFlags_;
    SessionRecord session_;
    ProgressRecord progress_;
    ProtectionAI* protectionAI = nullptr;
    OnHookAI* onHookAI = nullptr;
    std::map<int, SkillDisplay> skillDisplays;
    std::vector<std::string> missingParts;
    std::string partsPrompt;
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
};

extern UserData* g_userData;

}  // namespace quorvel
