// The map layer of the playing state. The game scene puts it under the
// HUD; it owns the game map of the current scene, builds the own player on
// every map entry, keeps every unit standing on the map in one list (the own
// player first, the rest by distance to it), applies the server's world
// messages (dispatchMessage) and asks the server to take the player to
// other maps (goTo, checkMapResource, prepareMapChange).
//
//   GameWorld* world = GameWorld::create();       // autoreleased
//   rootLayer->addChild(world, 0);
//   if (!world->dispatchMessage(packet)) hud->offerPackageToMenus(packet);
//   world->goTo(5, 12, 7);
//
// One world lives per game scene, so each map starts with an empty unit
// list. Units reach the world only through the listener faces it hands
// them. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/layers_scenes/SGLayer.h"
#include "engine/base/SGMutableArray.h"
#include "engine/base/SGSize.h"
#include "game/ui/ActionListener.h"
#include "game/ui/PopUpTimeOverListener.h"
#include "game/world/AddSpriteListener.h"
#include "game/world/AutoRunListener.h"
#include "game/world/LineEffectHost.h"
#include "game/world/SpriteTouchListener.h"
#include "game/world/UserWorldListener.h"
#include "game/world/WorldRecords.h"

namespace quorvel {

class FollowTarget;
template <class Hook>
class HookList;
class GatherAI;
class GameMap;
class MoveRecord;
class SkillDisplay;
class SkillFast;
class LineEffect;
class MapTouchUnit;
class NetPackage;
class Npc;
class PopUpUI;
class Player;
class User;
class Unit;
class UnitId;

class GameWorld : public sg2d::SGLayer,
                  public SpriteTouchListener,
                  public ui::ActionListener,
                  public AddSpriteListener,
                  public PopUpTimeOverListener,
                  public LineEffectHost,
                  public UserWorldListener,
                  public AutoRunListener {
public:
    static constexpr float kSortInterval = 0.5f;
    static constexpr int kUnitLayer = 3;
    static constexpr int kMarkerLayer = 5;
    static constexpr int kLineEffectLayer = 4;
    static constexpr int kNumberLayer = 1;
    static constexpr int16_t kOwnPlayerType = 17;
    static constexpr int16_t kPlayerType = 3;
    static constexpr int16_t kRobotType = 25;
    static constexpr int16_t kPetType = 26;
    static constexpr int16_t kNpcType = 0;
    static constexpr int16_t kGroundEffectType = 4;
    static constexpr int16_t kObjectType = 5;
    static constexpr int16_t kFlySkillType = 19;
    static constexpr int16_t kMarkerType = 238;
    // Partners farther apart than this (squared pixels) lose their aura.
    static constexpr int kAuraReachSquared = 40000;

    GameWorld();
    ~GameWorld() override;
    // Autoreleased; null when init fails.
    static GameWorld* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void keyBackClicked() override;
    void keyMenuClicked() override;

    // True when the id is one the world takes (even when its guard made it
    // do nothing) or one a feature registered (game/net/MessageHandlers.h);
    // false for every other id and for every id in single mode.
    bool dispatchMessage(NetPackage* packet);
    // The world's own ids only.
    static bool isWorldMessage(uint16_t type);
    // The world whose dispatcher is handing a message on (null outside
    // dispatchMessage): a feature's handler reaches the units through it.
    static GameWorld* dispatching();

    // Unit list.
    sg2d::SGMutableArray<Unit>* getUnits() const { return units; }
    User* getUser() const { return user; }
    GameMap* getGameMap() const { return gameMap; }
    void insertByDistance(Unit* unit);
    void updateDistanceKey(Unit* unit);
    // One bubble pass over the keys refreshed from the own player.
    void sortUnitsByDistance(float dt);
    Unit* findPlayer(const UnitId* id);
    Unit* findPetByOwner(const UnitId* ownerId);
    Npc* findNearestNpc();
    // NPCs, monsters and visible objects of that template.
    Unit* findNearestByTemplate(int templateId);
    static int distanceBetween(Unit* a, Unit* b);
    static int directionBetween(const sg2d::SGPoint& from, const sg2d::SGPoint& to);

    // Records and spawning (WorldSpawning.cpp).
    void queueNpcRecords(NetPackage* packet);
    void queueMonsterRecords(NetPackage* packet);
    void queueRoleRecords(NetPackage* packet);
    void updateRoleRecord(NetPackage* packet);
    NpcRecord* findNpcRecord(uint32_t templateId);
    MonsterRecord* findMonsterRecord(uint32_t templateId);
    RoleRecord* findRoleRecord(uint32_t roleId);
    RoleRecord* findRoleRecordByUnitId(const UnitId* id);
    void clearNpcRecords() { npcRecords.clear(); }
    void clearMonsterRecords() { monsterRecords.clear(); }
    void clearRoleRecords() { roleRecords.clear(); }
    size_t getRoleRecordCount() const { return roleRecords.size(); }
    void spawnUnits(NetPackage* packet);
    int admitSameNation(int nation, bool capped);
    void removeUnitAt(const UnitId* id);
    int16_t getSameNationCount() const { return sameNationCount; }
    void setSameNationLimit(int16_t v) { sameNationLimit = v; }
    Unit* findUnitById(int roleId);

    // Updates of units (WorldUnitUpdates.cpp).
    void queueAct(Unit* unit, int kind, const sg2d::SGPoint& point, int direction, int speed, int heading);
    void queueUnitMove(int kind, const sg2d::SGPoint& point, int direction, const UnitId* id, int speed);
    void moveUnitById(int kind, const sg2d::SGPoint& point, int direction, int roleId, int speed, int heading);
    void showSkillCast(NetPackage* packet);
    // Takes the target id.
    void queueSkillAct(int kind, const sg2d::SGPoint& point, int direction, const UnitId* casterId, int skillId,
                       SkillDisplay display, UnitId* targetId, int byte1, int byte2);
    void showSkillHit(const UnitId* targetId, int skillKey, int soundId, int effectId, int direction);
    void onUnitDead(const UnitId* id);
    void onUnitRevived(const UnitId* id);
    void setUnitValue(const UnitId* id, int kind, int value);
    void applyUnitChange(NetPackage* packet);
    void updatePlayerDetails(NetPackage* packet);
    void setAppearancePart(int roleId, int variant, int part, int displayId, int flag);
    void linkPartners(int roleId, int partnerId);
    void rememberPartner(int roleId, int partnerId);
    void forgetPartner(int roleId);
    void setNpcState(const UnitId* id, int value);
    void refreshOwnerPet(Player* owner);
    void applyRide(Player* player, int horseId, int rideOffset);
    const std::map<int, int>& getPartnerLinks() const { return partnerLinks; }

    // The world step (WorldStep.cpp).
    void stepUnits(float dt);
    void moveUnits(float dt);
    static sg2d::SGPoint advanceByVelocity(const sg2d::SGPoint& point, const MoveRecord& record, float dt);
    void retargetAfterStop();
    void updatePartnerLinks();
    void relieveMemory();
    void hideOtherRides();
    void simplifyOtherPlayers();
    void simplifyPets();
    void showPartnerAura(Player* player);
    void hidePartnerAura(Player* player);
    // The free-memory headroom in MB; the process's own figure unless a
    // test or bench gives another source.
    using HeadroomSource = std::function<int()>;
    static void setHeadroomSource(HeadroomSource source);
    // The cache releases of the graded memory steps, for the same reason.
    using ReleaseHook = std::function<void(int priority)>;
    static void setReleaseHook(ReleaseHook hook);
    // Called when the world leaves the scene, so a feature's conversation
    // that outlives its windows (the repair) ends with the world. Features
    // add theirs at start-up; a second add of the same hook is ignored.
    using ExitHook = void (*)();
    static void addExitHook(ExitHook hook);
    // Called on every step of the world with its time, so a feature's
    // delayed window keeps the world's clock; added as the exit hooks are.
    using StepHook = void (*)(float dt);
    static void addStepHook(StepHook hook);

    // Touch, targeting and skill use (WorldTouch.cpp).
    void onAttack(int mode);
    int useSkillOnTarget(SkillFast* skill, int report, int faceTarget);
    void interactWith(User* player, Unit* target);
    FollowTarget* planPath(const sg2d::SGPoint& from, const sg2d::SGPoint& to);
    int confirmPvpAttack();
    Unit* findUnitAt(int mode, const sg2d::SGPoint& at, const sg2d::SGSize& size);
    Unit* findTargetInRange(Unit* from, int range, int mode);
    Unit* findRandomTargetInRange(Unit* from, int range, int mode);
    Unit* findNearestNpcOrObject(int range);
    Unit* findNearestObject(int range);
    int selectTargetInRange(Unit* from, int range, int mode);
    int selectNearestNpcOrObject(int range);
    int selectNearestObject(int range);
    void openPlayerMenu();
    void startGathering();
    void stopGathering();
    int isGathering() const { return gatherAI != nullptr ? 1 : 0; }
    GatherAI* getGatherAI() const { return gatherAI.get(); }
    static int touchPriority(int attackMode, int pkMap, int ownPkTarget, Unit* unit);

    // AddSpriteListener.
    void addUnit(sg2d::SGNode* node, int ignored, int enterList, int subLayer) override;
    void showDamage(DamagedData* record, const sg2d::SGPoint& point) override;
    void removeUnit(Unit* unit) override;
    void placeUnit(Unit* unit, const sg2d::SGPoint& point) override;
    Unit* findUnit(const UnitId* id) override;
    void launchProjectile(Unit* caster, Unit* target, int32_t key, int effectId, int soundId) override;
    void actOnReachedTarget(Unit* player, Unit* target) override;

    // LineEffectHost and UserWorldListener.
    UnitSprite* getLocalPlayer() override;
    void removeLineEffect() override;
    void showLineEffect(const UnitId& id) override;
    int onAutoRunArrived(int value) override;
    LineEffect* getLineEffect() const { return lineEffect; }

    void onSpriteTouched(Unit* unit) override;
    // Commands of the HUD's buttons and of the world's pop-ups
    // (WorldCommands.cpp), then the ones the features added; an unknown
    // command does nothing.
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void runCommand(const std::string& command, int value);
    // A feature's answers to the questions it raised with the world as
    // their listener: the command a button carries, and what a lapsed
    // pop-up of that id means. One name (one id) has one answer: another
    // for a taken one, or a name the world answers itself, is refused and
    // logged; adding the same one again changes nothing.
    using CommandRun = void (*)(int value);
    static bool addCommand(const char* name, CommandRun run, const char* owner);
    using LapseRun = void (*)();
    static bool addLapse(int popUpId, LapseRun run, const char* owner);
    // The "fast" command: the quick-slot entry at that index, skill or item.
    void useQuickSlot(int slot);
    // What a lapsed pop-up of the world answers, by its id.
    void onPopUpTimeOver(int popUpId) override;
    void onMicroblogShared();
    // The death window (its first value is not read); absent windows are
    // logged and nothing is opened.
    static void showDeathWindow(int first, int price, int countdown, int value2, const std::string& text1,
                                const std::string& text2, int value3, int killerValue,
                                const std::string& killerText, int mode);
    // Window openers that pop-ups and effects take as callbacks.
    static void openMounts();
    static void openSoulMenu();
    static void openPetCards();
    static void openTitleTab();
    static void openItemDetailOf(sg2d::SGNode* node);
    static void openRewardWindow(uint32_t first, uint32_t second);
    void stopMainUiSchedule();
    // A fire sprite flying from `from` to `to`; on arrival the listener gets
    // an action with the value.
    void throwParabola(const sg2d::SGPoint& from, const sg2d::SGPoint& to, int value, ui::ActionListener* listener);

    // Pop-up ids the world's questions use.
    enum PopUpId {
        kTeamPopUp = 1,
        kFriendPopUp = 2,
        kCallFriendPopUp = 3,
        kDungeonEntryPopUp = 4,
        kEventEntryPopUp = 6,
        kKickOutPopUp = 8,
        kPurchasePopUp = 9,
        kDungeonExitPopUp = 11,
        kArenaWaitPopUp = 12,
        kArenaEntryPopUp = 13,
        kMarriagePopUp = 15,
        kDivorcePopUp = 17,
        kSnowBattlePopUp = 21,
    };
    void setEnterTimeFlag(uint8_t v) { enterTimeFlag = v; }

    // Display refreshes after a setting changed.
    void applyNameSetting() override;
    void refreshPlayerLooks();
    void refreshPetLooks();
    void applyDisplayLimit();
    // Removes the holder node that carries `node` from the map.
    void removeMapNode(sg2d::SGNode* node);

    // Travel.
    void goTo(int mapId, int x, int y);
    // 0 when the part is loaded, else 1 (the part is then the only wanted one).
    int checkMapResource(int partId, int ask);
    void prepareMapChange();
    void returnToLogin();
    // 0x9012 with the loaded parts of "all", "030", "050", "060".
    static void sendLoadedParts();

    uint8_t isRestricted() const { return restricted; }
    uint8_t isJustEntered() const { return justEntered; }
    void clearJustEntered() { justEntered = 0; }
    uint8_t isMapEnteredOnce() const { return mapEnteredOnce; }
    uint8_t isMoveRefused() const { return moveRefused; }
    uint8_t hasServerNotice() const { return serverNotice; }
    uint8_t hasLinkNotice() const { return linkNotice; }
    uint8_t getCameraFollow() const { return cameraFollow; }
    void setCameraFollow(uint8_t v) { cameraFollow = v; }
    int32_t getServerValue() const { return serverValue; }
    int16_t getSameNationLimit() const { return sameNationLimit; }
    MapTouchUnit* getTapMarker() const { return tapMarker; }
    // The last bottom message as shown (markup), until the HUD shows it.
    static std::string& lastBottomMessage();
    // 'color="AARRGGBB"' of an item quality's name colour (white past the table).
    static std::string qualityColourAttribute(int quality);

    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

private:
    void createUser();
    static HookList<StepHook>& stepHooks();
    // Runs the world's own command of that name (with a null world only
    // looks); false when it is not one.
    static bool runOwnCommand(GameWorld* world, const std::string& command, int value);
    Unit* unitAt(const sg2d::SGPoint& mapPoint);
    void emptyUnits();

    // Handlers of the world's own messages.
    void onEnterMap(NetPackage* packet);
    void onChangeMap(NetPackage* packet);
    void onMapResourceCheck(NetPackage* packet);
    void onLogoutReply(NetPackage* packet);
    void onBackToRoleSelect(NetPackage* packet);
    void onRoleInfo(NetPackage* packet);
    void onNoticeMessage(NetPackage* packet);
    // The unit messages (WorldUnitMessages.cpp); false when the id is not one.
    bool onUnitMessage(NetPackage* packet);
    // Its parts: the unit records and spawns, the actions and moves, the
    // values, deaths and looks.
    bool onUnitRecordMessage(NetPackage* packet);
    bool onUnitActionMessage(NetPackage* packet);
    bool onUnitStateMessage(NetPackage* packet);
    // The notification strip's rows of the player's own values: the level,
    // the worn equipment's tip and wear (WorldStripMessages.cpp); false when
    // the id is not one. The features' rows are their own handlers'.
    bool onStripMessage(NetPackage* packet);
    void onLevelUp(NetPackage* packet);
    void onUnitPath(NetPackage* packet);
    void onUnitDamage(NetPackage* packet, bool own);
    void onSkillHitMessage(NetPackage* packet);
    void onLookMessage(NetPackage* packet);
    void onFloatingText(NetPackage* packet);
    void onBottomMessage(NetPackage* packet);
    void onSingleMonsters(NetPackage* packet);
    // The system and timed notices and the dungeon countdown
    // (WorldPopUpMessages.cpp) and the announcement, death and notice
    // windows (WorldArenaMessages.cpp); false when the id is not one of
    // theirs.
    bool onPopUpMessage(NetPackage* packet);
    bool onArenaMessage(NetPackage* packet);
    // Containers and item notices (WorldInventoryMessages.cpp), progress,
    // quick slots and tasks (WorldProgressMessages.cpp), teams
    // (WorldTeamMessages.cpp); false when the id is not one of theirs.
    bool onInventoryMessage(NetPackage* packet);
    void onItemObtained(NetPackage* packet);
    bool onItemNotice(NetPackage* packet);
    bool onProgressMessage(NetPackage* packet);
    // Its parts: the gains, the quick slots and soul skills, and the
    // activity highlight's value.
    bool onGainMessage(NetPackage* packet);
    bool onQuickSlotMessage(NetPackage* packet);
    bool onHighlightValue(NetPackage* packet);
    void onCurrencyChanged(NetPackage* packet);
    void onQuickSlotSet(NetPackage* packet);
    void onSoulGain(NetPackage* packet);
    void onSoulsKept(NetPackage* packet);
    void onDungeonCountdown(NetPackage* packet);
    void backToRoleSelect();

    Unit* addNpc(UnitId* id, const sg2d::SGPoint& cell, int direction, uint32_t templateId, uint8_t touch);
    struct CombatEntry {
        uint32_t value = 0;  // template id or role id
        uint8_t level = 0;
        uint16_t value16 = 0;
        uint32_t hp = 0, maxHp = 0, mp = 0, maxMp = 0;
        uint16_t speed = 0;
        uint8_t touch = 0;
        uint16_t heading = 0;
        uint8_t dead = 0;
    };
    void addMonster(UnitId* id, const sg2d::SGPoint& cell, int direction, const CombatEntry& e);
    void addRobot(UnitId* id, const sg2d::SGPoint& cell, int direction, const CombatEntry& e);
    void addPlayer(UnitId* id, const sg2d::SGPoint& point, int direction, const CombatEntry& e);
    struct PetEntry {
        uint8_t nation = 0;
        std::string ownerText;
        std::string name;
        uint8_t byteP = 0, byteQ = 0, own = 0;
        UnitId* ownerId = nullptr;
        uint32_t aura = 0;
    };
    void addPet(UnitId* id, const sg2d::SGPoint& cell, int direction, const CombatEntry& e, PetEntry& p);
    void addGroundEffect(UnitId* id, const sg2d::SGPoint& cell, uint16_t sound, uint16_t effect, const UnitId* owner);
    void addInteractObject(UnitId* id, const sg2d::SGPoint& cell, const std::string& name, uint16_t actor,
                           const std::string& caption, uint16_t gatherTime, uint32_t templateId);
    void applyRoleLooks(Player* player, RoleRecord& record, int parts);
    int16_t ownNation();
    bool isOwn(Unit* unit);

    uint8_t restricted = 0;
    LineEffect* lineEffect = nullptr;
    User* user = nullptr;
    GameMap* gameMap = nullptr;
    uint8_t justEntered = 0;
    uint8_t enterTimeFlag = 1;
    int32_t memoryCheckCounter = 0;
    sg2d::SGMutableArray<Unit>* units = nullptr;
    uint8_t cameraFollow = 1;
    int32_t serverValue = -1;
    int16_t sameNationLimit = 50;
    int16_t sameNationCount = 0;
    uint8_t mapEnteredOnce = 1;
    uint32_t dispatchValue = 0;
    uint8_t serverNotice = 0;
    uint8_t linkNotice = 0;
    uint8_t moveRefused = 0;
    MapTouchUnit* tapMarker = nullptr;
    std::deque<std::unique_ptr<NpcRecord>> npcRecords;
    std::deque<std::unique_ptr<MonsterRecord>> monsterRecords;
    std::deque<std::unique_ptr<RoleRecord>> roleRecords;
    std::map<int, int> partnerLinks;
    uint8_t gathering = 0;
    std::unique_ptr<GatherAI> gatherAI;
};

}  // namespace quorvel
