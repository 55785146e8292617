/*
 * Builds map sets with zero sizes and empty lists and matrices.
 */
#include "engine/quorvelsoft/cell/MapSet.h"

namespace qv {

MapSet::MapSet() = default;
MapSet::MapSet(int index_, const std::string& name_) : SetObject(index_, name_) {}
MapSet::~MapSet() = default;

}  // namespace qv
