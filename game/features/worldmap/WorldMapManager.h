// The world map's window controller: a window of the HUD's stack that owns
// the world map window (one map with its contents) and the full map (the
// regions), asks the server for a map's contents (0x3b00, answered by
// 0x3b01) and for the return trip (0x5004, answered by 0x5005), and turns
// the player's choices into travel through the world's go-to. Made by the
// world map's opener (WorldMapListener::makeWindow), at most one at a time:
//
//   quorvel::MenuOpeners::open(hud->getMenuManage(), quorvel::MenuOpeners::kWorldMap);
//
// It asks for the current map at once; both views stay hidden until a good
// reply. Its close button ends the world map's reopening after map
// changes; the stack's own close (a map change ends the scene) does not.
// Main thread only.
#pragma once

#include <cstdint>

#include "game/net/MapinfoResponse.h"
#include "game/net/NetPackageListener.h"
#include "game/ui/MenuController.h"

namespace quorvel {

class FullMap;
class MapinfoResponse;
class WorldMap;

class WorldMapManager : public NetPackageListener, public MenuController {
public:
    static constexpr uint16_t kMapInfoReply = MapinfoResponse::kTypeField;
    static constexpr uint16_t kReturnTripReply = msg::worldmap::kReturnTripReply;
    // The social frame's group and its nearby-players tab.
    static constexpr int kSocialGroup = 4;
    static constexpr int kNearbyTab = 26;

    // The open controller, else a new one (autoreleased), set up and asking
    // for the current map; null when its views cannot be made.
    static WorldMapManager* create();
    // The open controller or null.
    static WorldMapManager* getInstance();
    ~WorldMapManager() override;

    void onReceived(NetPackage* packet) override;
    bool init() override;
    void close() override;

    // Ignored below 1; otherwise the wait starts and 0x3b00 goes out.
    void requestMapInfo(int mapId);
    // The views' close button: the window closes and stops coming back.
    void closeWindow();
    // From the map window to the full map, on the region of that map.
    void showRegionOf(int mapId);
    void openNearby();
    void requestReturnTrip();
    // Travel to a unit point of the last reply; its unit is acted on at
    // arrival. An id the reply does not hold does nothing.
    void goToFunctionTarget(int mapId, int pointId);
    // Travel to a cell (a teleport point or a tap on the map).
    void goToPoint(int mapId, int cellX, int cellY);

    WorldMap* getWorldMap() const { return worldMap; }
    FullMap* getFullMap() const { return fullMap; }
    // The last good reply, or null (before one, or after an error reply).
    const MapinfoResponse* getResponse() const { return response; }
    int getReturnTripCost() const;
    int getRequestedMapId() const { return requestedMapId; }

private:
    WorldMapManager();
    void onMapInfo(NetPackage* packet);

    MapinfoResponse* response = nullptr;
    WorldMap* worldMap = nullptr;
    FullMap* fullMap = nullptr;
    int requestedMapId = -1;
};

}  // namespace quorvel
