// A world (level) of the editor: a terrain grid and the units placed in it.
// `terrain` holds `gridXCount` columns of `gridYCount` values, read through
// getTerrain, which answers -1 outside the grid. World sets stay in their
// loader and are read by the game's world code.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/quorvelsoft/cell/SetObject.h"
#include "engine/quorvelsoft/cell/WorldObjects.h"

namespace qv {

class WorldSet : public SetObject {
public:
    WorldSet();
    WorldSet(int index, const std::string& name);
    // Waypoint links point into this record's own `waypoints`, so a copy
    // would point into the original's.
    WorldSet(const WorldSet&) = delete;
    WorldSet& operator=(const WorldSet&) = delete;
    ~WorldSet() override;

    // Terrain value at column x, row y; -1 outside the grid.
    int getTerrain(int x, int y) const;

    int32_t gridXCount = 0;
    int32_t gridYCount = 0;
    int32_t gridW = 0;
    int32_t gridH = 0;
    int32_t width = 0;
    int32_t height = 0;
    std::map<int, WorldObjectSprite> unitSprites;
    std::map<int, WorldObjectMap> unitMaps;
    std::map<int, WorldObjectImage> unitImages;
    std::map<int, WorldObjectWaypoint> waypoints;
    std::map<int, WorldObjectRegion> regions;
    std::map<int, WorldObjectEvent> events;
    std::string data;
    std::vector<std::vector<int32_t>> terrain;
};

}  // namespace qv
