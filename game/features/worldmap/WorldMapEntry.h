// One map of the world map, read from one map key of a region section of
// worldmap.ini: the region's fields and the map's own. Owned by the world
// map's data (WorldMapListener), which never replaces a record once read,
// so views may keep a pointer to it.
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

struct WorldMapEntry {
    std::string regionUnused;
    int32_t regionId = -1;
    // The region's title picture id ("dt<id>.png") and its detail layout.
    std::string regionPicture;
    std::string regionLayout;
    std::string mapUnused;
    int32_t mapId = -1;
    // The map's title picture id in the world map window.
    std::string mapPicture;
    // Where the player marker stands: the region layout's canvas when this is
    // the current map, the full map's canvas when the current map lies in
    // this region.
    std::string cellMarkerCanvas;
    std::string fullMapMarkerCanvas;
};

}  // namespace quorvel
