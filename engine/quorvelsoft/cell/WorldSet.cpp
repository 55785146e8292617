#include "engine/quorvelsoft/cell/WorldSet.h"

namespace qv {

WorldSet::WorldSet() = default;
WorldSet::WorldSet(int index_, const std::string& name_) : SetObject(index_, name_) {}
WorldSet::~WorldSet() = default;

int WorldSet::getTerrain(int x, int y) const {
    if (x < 0 || y < 0 || x >= gridXCount || y >= gridYCount) return -1;
    // The grid counts and the terrain lists agree for loaded records; a world
    // built by hand may not, so the lists themselves bound the lookup too.
    if (static_cast<size_t>(x) >= terrain.size()) return -1;
    const std::vector<int32_t>& column = terrain[static_cast<size_t>(x)];
    if (static_cast<size_t>(y) >= column.size()) return -1;
    return column[static_cast<size_t>(y)];
}

}  // namespace qv
