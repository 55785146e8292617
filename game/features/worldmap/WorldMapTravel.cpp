/*
 * Holds the one Travel record of the process and gives the world access to it through three plain
 * functions. registerTravelHooks() must run before the world can reach them.
 */
#include "game/features/worldmap/WorldMapTravel.h"

#include "game/core/UserData.h"
#include "game/features/worldmap/WorldMapListener.h"
#include "game/features/worldmap/WorldMapManager.h"
#include "game/world/TravelHooks.h"

namespace quorvel::worldmap {

namespace {

bool keptOpen() { return travel().open; }

// The walk's end drops the kept listener for good: later calls return null until arrivalKept is
// set again.
AutoRunListener* keptArrival(bool walkGoesOn) {
    if (!travel().arrivalKept) return nullptr;
    if (walkGoesOn) return WorldMapListener::getInstance();
    travel().arrivalKept = false;
    return nullptr;
}

// The back key closed the open map: as its close button, it stays closed.
void closedByPlayer() {
    if (WorldMapManager::getInstance() != nullptr) travel().open = false;
}

}  // namespace

Travel& travel() {
    static Travel t;
    return t;
}

void resetTravel() { travel() = Travel(); }

void registerTravelHooks() {
    travelhooks::set(&keptOpen, &keptArrival, &closedByPlayer);
    UserData::addResetHook(&resetTravel);
}

}  // namespace quorvel::worldmap
