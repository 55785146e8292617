/*
 * Controls the world map window: it owns the last map reply, sends the requests and switches
 * between the single map view and the full map. Creating it registers for two reply types, builds
 * both views hidden and asks for the current map; the first good reply makes the map view visible.
 * Choosing a destination stores the target in the shared travel state before the walk starts,
 * where the listener finds it on arrival.
 */
#include "game/features/worldmap/WorldMapManager.h"

#include "engine/platform/SGCommon.h"
#include "game/core/UserData.h"
#include "game/features/worldmap/FullMap.h"
#include "game/features/worldmap/WorldMap.h"
#include "game/features/worldmap/WorldMapListener.h"
#include "game/features/worldmap/WorldMapTravel.h"
#include "game/net/MapinfoRequest.h"
#include "game/net/MapinfoResponse.h"
#include "game/net/NetPackage.h"
#include "game/net/ResponseDecoding.h"
#include "game/net/SendHandler.h"
#include "game/ui/Notices.h"
#include "game/ui/MenuManage.h"
#include "game/ui/MenuOpeners.h"
#include "game/ui/TopMessage.h"
#include "game/ui/UIVisibleScreen.h"
#include "game/ui/WaitedReply.h"
#include "game/ui/WaitedRequest.h"
#include "game/world/GameScene.h"
#include "game/world/GameWorld.h"
#include "game/world/Npc.h"
#include "game/world/OwnPlayer.h"
#include "game/world/User.h"

namespace quorvel {

namespace {

// The one live controller: set in create before init runs, cleared by the destructor.
WorldMapManager* s_open = nullptr;

// The go-to request takes each number as an unsigned 16-bit value.
int asU16(int v) { return int(uint16_t(v)); }

}  // namespace

WorldMapManager::WorldMapManager() {
    WorldMapListener::getInstance();
    // The destructor must undo both registrations, or replies would be delivered to a destroyed
    // object.
    SendHandler::addListener(kMapInfoReply, this);
    SendHandler::addListener(kReturnTripReply, this);
}

WorldMapManager::~WorldMapManager() {
    SendHandler::removeListener(kMapInfoReply, this);
    SendHandler::removeListener(kReturnTripReply, this);
    if (response != nullptr) response->release();
    // The views may outlive this by a frame in the pool: they forget it.
    if (worldMap != nullptr) {
        worldMap->setManager(nullptr);
        removeChild(worldMap, true);
    }
    if (fullMap != nullptr) {
        fullMap->setManager(nullptr);
        removeChild(fullMap, true);
    }
    if (s_open == this) s_open = nullptr;
    // Lets makeWindow create a controller again.
    WorldMapListener::getInstance()->setManagerOpen(false);
}

WorldMapManager* WorldMapManager::getInstance() { return s_open; }

WorldMapManager* WorldMapManager::create() {
    if (s_open != nullptr) return s_open;
    auto* manager = new WorldMapManager();
    s_open = manager;
    manager->autorelease();
    manager->setupWindow(true, ui::getVisibleSize());
    if (!manager->init()) {
        // The pool lets it go; a window that cannot be made does not come
        // back at the next map either.
        sg2d::SGLogError("WorldMapManager: the world map's views could not be made");
        return nullptr;
    }
    // Set only once both views exist, so a failed init leaves the flag alone.
    if (g_userData != nullptr) worldmap::travel().open = true;
    manager->requestMapInfo(WorldMapListener::currentMapId());
    return manager;
}

bool WorldMapManager::init() {
    fullMap = FullMap::create();
    // On failure, whatever was already built is detached by the destructor.
    if (fullMap == nullptr) return false;
    fullMap->setManager(this);
    fullMap->setVisible(false);
    addChild(fullMap);
    worldMap = WorldMap::create(this);
    if (worldMap == nullptr) return false;
    worldMap->setVisible(false);
    addChild(worldMap);
    return true;
}

void WorldMapManager::close() { requestClose(); }

void WorldMapManager::closeWindow() {
    close();
    // Plain close leaves the reopening flag set; this way of closing also ends the reopening.
    if (g_userData != nullptr) worldmap::travel().open = false;
}

void WorldMapManager::requestMapInfo(int mapId) {
    if (mapId < 1) return;
    ui::sendWaited(MapinfoRequest{uint32_t(mapId)});
    // onMapInfo takes the map's entry from this id, so it must name the map last asked for.
    requestedMapId = mapId;
}

void WorldMapManager::requestReturnTrip() {
    notice::startWaiting();
    SendHandler::sendWorldMapQuery();
}

void WorldMapManager::onReceived(NetPackage* packet) {
    if (packet == nullptr) return;
    if (packet->getType() == kReturnTripReply) {
        notice::redServer(packet->readString());
    } else if (packet->getType() == kMapInfoReply) {
        onMapInfo(packet);
    }
    // Ends the waiting display whichever reply came, a damaged one included.
    if (TopMessage* top = TopMessage::getInstance()) top->stopWaiting();
}

void WorldMapManager::onMapInfo(NetPackage* packet) {
    // The old reply goes before the new one is decoded. After a damaged reply there is none, so
    // the return trip's cost reads 0 and goToFunctionTarget does nothing.
    if (response != nullptr) {
        response->release();
        response = nullptr;
    }
    ReplyHolder<MapinfoResponse> reply =
        ui::answer<MapinfoResponse>(packet, MapinfoResponse::kTypeField, "WorldMapManager", "a damaged map list");
    if (!reply) {
        requestedMapId = -1;
        return;
    }
    // The holder gives up its reference here; the next reply or the destructor releases it.
    response = reply.release();
    worldMap->setVisible(true);
    const WorldMapEntry* entry = WorldMapListener::getInstance()->findEntry(requestedMapId);
    // The player's marker and path depend on the third argument, true only when the requested map
    // is the one the player is on.
    worldMap->show(entry, response->points, requestedMapId == WorldMapListener::currentMapId(),
                   sg2d::SGSize(response->positionX, response->positionY), response->viewFlag != 0);
    fullMap->setVisible(false);
    fullMap->removeRegionView();
}

void WorldMapManager::showRegionOf(int mapId) {
    const WorldMapEntry* entry = WorldMapListener::getInstance()->findEntry(mapId);
    // A map without a record leaves the present view as it is.
    if (entry == nullptr) return;
    worldMap->setVisible(false);
    fullMap->show(entry);
    // No single map is shown now, so no map id is kept.
    requestedMapId = -1;
}

void WorldMapManager::openNearby() {
    MenuOpeners::open(getMenuManage(), MenuOpeners::kTabbedFrame, MenuArgs{{kSocialGroup, kNearbyTab}, {}}, 0);
}

int WorldMapManager::getReturnTripCost() const { return response != nullptr ? response->keptValue : 0; }

void WorldMapManager::goToFunctionTarget(int mapId, int pointId) {
    if (response == nullptr) return;
    const MapInfoPoint* point = nullptr;
    // The id is looked up in the last reply's points, and the first match wins.
    for (const MapInfoPoint& p : response->points) {
        if (int(p.id) == pointId) {
            point = &p;
            break;
        }
    }
    GameWorld* world = worldscene::currentWorld();
    if (point == nullptr || world == nullptr) return;
    WorldMapListener* listener = WorldMapListener::getInstance();
    // Listener and target are set before goTo, so they are in place whenever the arrival is
    // reported.
    if (User* me = world->getUser()) me->setAutoRunListener(listener, 0);
    if (g_userData != nullptr) {
        // Kept for the own players of the maps on the way.
        worldmap::travel().arrivalKept = true;
        worldmap::travel().pendingTargetId = pointId;
    }
    // Read before goTo, so the comparison below uses the map the walk started from.
    const int current = WorldMapListener::currentMapId();
    // asU16 keeps the low 16 bits: 70000 becomes 4464 and -1 becomes 65535.
    world->goTo(mapId, asU16(point->firstByte), asU16(point->secondByte));
    // A walk to another map turns the window back to the player's own map.
    if (mapId != current) requestMapInfo(current);
}

void WorldMapManager::goToPoint(int mapId, int cellX, int cellY) {
    GameWorld* world = worldscene::currentWorld();
    if (world == nullptr) return;
    if (g_userData != nullptr) {
        Npc* nearest = world->findNearestNpc();
        // Replaces the target of any earlier walk; -1, when no NPC is found, makes
        // onAutoRunArrived return without attacking.
        worldmap::travel().pendingTargetId = nearest != nullptr ? int32_t(nearest->getTemplateId()) : -1;
    }
    const int current = WorldMapListener::currentMapId();
    world->goTo(mapId, asU16(cellX), asU16(cellY));
    if (mapId != current) requestMapInfo(current);
}

}  // namespace quorvel
