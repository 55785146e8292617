#include "game/world/MapMarkers.h"

namespace quorvel {

namespace {

MapMarkers* s_current = nullptr;

}  // namespace

// A map that goes is never left as the current one.
MapMarkers::~MapMarkers() {
    if (s_current == this) s_current = nullptr;
}

MapMarkers* MapMarkers::current() { return s_current; }

void MapMarkers::setCurrent(MapMarkers* markers) { s_current = markers; }

}  // namespace quorvel
