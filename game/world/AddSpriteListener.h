// The map layer's services to the units it adds: a unit reaches the world
// only through this listener (and its tap listener), never by touching the
// map's lists itself.
#pragma once

#include <cstdint>

#include "engine/base/SGPoint.h"
#include "game/ui/UiForward.h"

namespace quorvel {

class DamagedData;
class Unit;
class UnitId;

class AddSpriteListener {
public:
    virtual ~AddSpriteListener() = default;

    // enterList 1 enters it in the unit list; subLayer names the map layer.
    virtual void addUnit(sg2d::SGNode* node, int ignored, int enterList, int subLayer) = 0;
    // Shows the record's damage number at the point; the record stays the caller's.
    virtual void showDamage(DamagedData* record, const sg2d::SGPoint& point) = 0;
    virtual void removeUnit(Unit* unit) = 0;
    // Moves the unit to a map point and re-sorts it.
    virtual void placeUnit(Unit* unit, const sg2d::SGPoint& point) = 0;
    virtual Unit* findUnit(const UnitId* id) = 0;
    virtual void launchProjectile(Unit* caster, Unit* target, int32_t key, int effectId, int soundId) = 0;
    virtual void actOnReachedTarget(Unit* player, Unit* target) = 0;
};

}  // namespace quorvel
