#include "game/features/worldmap/WorldMapTravel.h"

#include "game/core/UserData.h"
#include "game/features/worldmap/WorldMapListener.h"
#include "game/world/TravelHooks.h"

namespace quorvel::worldmap {

namespace {

bool keptOpen() { return travel().open; }

AutoRunListener* keptArrival(bool walkGoesOn) {
    if (!travel().arrivalKept) return nullptr;
    if (walkGoesOn) return WorldMapListener::getInstance();
    travel().arrivalKept = false;
    return nullptr;
}

}  // namespace

Travel& travel() {
    static Travel t;
    return t;
}

void resetTravel() { travel() = Travel(); }

void registerTravelHooks() {
    travelhooks::set(&keptOpen, &keptArrival);
    UserData::addResetHook(&resetTravel);
}

}  // namespace quorvel::worldmap
