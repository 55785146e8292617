// The units placed in an editor world (sprites, maps, single clips,
// waypoints, regions, events). Plain structures copied by value and kept in
// the maps of a WorldSet, keyed by their `index`. A waypoint's `links` point
// at other waypoints of the same world's `waypoints` map; they stay valid as
// long as that map is not modified.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace qv {

struct WorldObjectSprite {
    int32_t index = 0;
    std::string sprName;
    std::string id;
    std::string images;
    int32_t animateId = 0;
    int32_t frameId = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t priority = 0;
    std::string sprData;
};

struct WorldObjectMap {
    int32_t index = 0;
    std::string mapName;
    std::string id;
    std::string images;
    int32_t x = 0;
    int32_t y = 0;
    int32_t priority = 0;
    std::string data;
};

struct WorldObjectImage {
    int32_t index = 0;
    std::string imgName;
    std::string id;
    int32_t tileId = 0;
    int32_t anchor = 0;  // 0-8, row by row from left-top
    int32_t trans = 0;   // 0-7: none, rotations, mirrored rotations
    int32_t x = 0;
    int32_t y = 0;
    int32_t priority = 0;
    std::string imgData;
};

struct WorldObjectWaypoint {
    int32_t index = 0;
    int32_t x = 0;
    int32_t y = 0;
    std::string pathData;
    std::map<int, WorldObjectWaypoint*> links;
};

struct WorldObjectRegion {
    int32_t index = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    std::string regionData;
};

struct WorldObjectEvent {
    int32_t index = 0;
    int32_t id = 0;
    std::string eventName;
    std::string eventFile;
    int32_t x = 0;
    int32_t y = 0;
    std::string eventData;
};

}  // namespace qv
