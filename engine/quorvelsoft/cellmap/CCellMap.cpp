/*
 * Defines the constructor and destructor of the map node base, both defaulted.
 */
#include "engine/quorvelsoft/cellmap/CCellMap.h"

namespace qv {

CCellMap::CCellMap() = default;

CCellMap::~CCellMap() = default;

}  // namespace qv
