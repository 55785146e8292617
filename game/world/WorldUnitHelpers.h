// Small questions the world layer's files ask of units and settings.
#pragma once

#include <cstdint>

#include "engine/base/SGPoint.h"
#include "game/core/GameSetData.h"
#include "game/net/UnitId.h"
#include "game/world/Unit.h"

namespace quorvel {
namespace worldunits {

// The unit's type byte, -1 for no unit or a unit without id.
inline int16_t typeOf(const Unit* u) {
    UnitId* id = u != nullptr ? const_cast<Unit*>(u)->getUnitId() : nullptr;
    return id != nullptr ? id->getType() : int16_t(-1);
}

inline int showNames() { return GameSetData::getInstance()->isShowNames() != 0 ? 1 : 0; }

// A cell's centre in whole map pixels (the map's y axis points down).
inline sg2d::SGPoint cellCentre(float cellX, float cellY) {
    return sg2d::SGPoint(float(int(cellX * 32.0f + 16.0f)), float(int(cellY * 32.0f + 16.0f)));
}

}  // namespace worldunits
}  // namespace quorvel
