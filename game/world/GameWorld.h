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

#include <cstdint>
#include <string>
#include <vector>

#include "engine/layers_scenes/SGLayer.h"
#include "engine/base/SGMutableArray.h"
#include "game/ui/ActionListener.h"
#include "game/ui/PopUpTimeOverListener.h"
#include "game/world/AddSpriteListener.h"
#include "game/world/AutoRunListener.h"
#include "game/world/LineEffectHost.h"
#include "game/world/SpriteTouchListener.h"
#include "game/world/UserWorldListener.h"

namespace quorvel {

class GameMap;
class LineEffect;
class MapTouchUnit;
class NetPackage;
class Npc;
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
    // do nothing); false for every other id and for every id in single mode.
    bool dispatchMessage(NetPackage* packet);
    static bool isWorldMessage(uint16_t type);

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
    // Monsters of that template only: the other kinds carry no template here.
    Unit* findNearestByTemplate(int templateId);
    static int distanceBetween(Unit* a, Unit* b);
    static int directionBetween(const sg2d::SGPoint& from, const sg2d::SGPoint& to);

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
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onPopUpTimeOver(int popUpId) override;

    // Display refreshes after a setting changed.
    void applyNameSetting() override;
    void refreshPlayerLooks();
    void refreshPetLooks();
    void applyDisplayLimit();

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

    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

private:
    void createUser();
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
    uint32_t marriageKind = 0;
    MapTouchUnit* tapMarker = nullptr;
};

}  // namespace quorvel
