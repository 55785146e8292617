// The minimap in the top-right corner of the HUD: an arrow for the own
// player that turns with its walking direction, dots for the monsters,
// players (own nation, other nation, team mates) and NPCs near it at one
// eighth of their distance, the map's name (red where players may fight
// each other) and the clock the server sends (0x2d03). A touch on the map
// opens the world map, except in the tutorial.
//
// MainUI makes it once per HUD; the world reaches it as its MapMarkers:
//
//   if (quorvel::MapMarkers* m = quorvel::MapMarkers::current()) m->addNpcMarker(tile);
//
// Monsters and players are held by unit id and role id, never by pointer:
// a marker whose unit is gone from the world's list goes with it. Main
// thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/SGGeometry.h"
#include "engine/layers_scenes/SGLayer.h"
#include "game/net/MessageTypes.h"
#include "game/net/NetPackageListener.h"
#include "game/net/UnitId.h"
#include "game/ui/ActionListener.h"
#include "game/ui/UiForward.h"
#include "game/world/MapMarkers.h"

namespace quorvel {

class GameWorld;
class Unit;

class TouchSmallMap : public sg2d::SGLayer, public NetPackageListener, public ui::ActionListener, public MapMarkers {
public:
    static constexpr int kTag = 1000;
    static constexpr int kZOrder = 1;
    static constexpr int kTouchButtonTag = 65323;
    static constexpr int kTouchPriority = -127;
    static constexpr int kFirstNpcTag = 0;
    static constexpr int kFirstMonsterTag = 1000;
    static constexpr int kFirstPlayerTag = 10000;
    static constexpr float kMapViewSize = 80;
    static constexpr float kScale = 0.125f;
    static constexpr uint16_t kClockType = msg::kServerClock;
    static constexpr const char* kCommand = "map";

    // The marker pictures, in the order of Dot.
    enum Dot { kMonsterDot, kNationDot, kForeignDot, kMateDot, kNpcDot, kDotCount };

    struct Marker {
        sg2d::SGPoint position;
        UnitId monster;
        uint32_t roleId = 0;
        int tag = 0;
        uint8_t mate = 0;
        bool seen = false;
    };

    ~TouchSmallMap() override;
    // Autoreleased and initialised; null when it cannot initialise.
    static TouchSmallMap* create();
    static TouchSmallMap* current();

    bool init() override;
    void update(float dt) override;
    void onEnter() override;
    void draw() override {}
    bool sgTouchBegan(sg2d::SGTouch* touch, sg2d::SGEvent* event) override;
    void registerWithTouchDispatcher() override;
    void actionPerformed(ui::UIComponent* source, ui::ActionEvent* event) override;
    void onReceived(NetPackage* packet) override;

    // One frame of update on the given world: the arrow, then every marker.
    void follow(GameWorld* world);
    void addNpcMarker(const sg2d::SGPoint& tile) override;
    void removeMarker(Unit* unit) override;

    // "HH MM" of a clock in seconds.
    static std::string clockText(uint32_t seconds);
    // One map unit is eight world units; the arrow marks the own player.
    sg2d::SGPoint toMapPosition(const sg2d::SGPoint& world) const;
    bool isNear(const sg2d::SGPoint& world) const;
    bool isInsideMap(const sg2d::SGPoint& map) const;

    const std::vector<Marker>& getNpcMarkers() const { return npcMarkers; }
    const std::vector<Marker>& getMonsterMarkers() const { return monsterMarkers; }
    const std::vector<Marker>& getPlayerMarkers() const { return playerMarkers; }
    sg2d::SGSprite* getArrow() const { return arrow; }
    sg2d::SGLabelTTF* getNameLabel() const { return nameLabel; }
    sg2d::SGLabelAtlas* getClockLabel() const { return clock; }
    const sg2d::SGRect& getTouchArea() const { return touchArea; }
    // The picture of a dot kind (its texture tells the tests which dot).
    static const char* dotPicture(Dot dot);

private:
    TouchSmallMap();
    void openWorldMap();
    void followPlayers(GameWorld* world);
    bool addMarker(std::vector<Marker>& list, Marker marker, Dot dot);
    void removeAt(std::vector<Marker>& list, size_t index);
    void refreshMarkers(std::vector<Marker>& list);

    sg2d::SGRect touchArea;
    std::vector<Marker> npcMarkers;
    int nextNpcTag = kFirstNpcTag;
    std::vector<Marker> monsterMarkers;
    int nextMonsterTag = kFirstMonsterTag;
    std::vector<Marker> playerMarkers;
    int nextPlayerTag = kFirstPlayerTag;
    sg2d::SGLabelAtlas* clock = nullptr;
    sg2d::SGLabelTTF* nameLabel = nullptr;
    sg2d::SGSize mapViewSize{kMapViewSize, kMapViewSize};
    sg2d::SGSprite* mapPicture = nullptr;
    sg2d::SGSprite* arrow = nullptr;
    sg2d::SGSize screenSize;
    // The world of the frame being followed (the game scene's, or a test's).
    GameWorld* followed = nullptr;
};

}  // namespace quorvel
