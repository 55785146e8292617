// The HUD's small map as the world sees it: the map registers itself when
// the HUD makes it and leaves when it goes, and the world tells it of the
// NPCs it places and the units it removes without naming the HUD:
//
//   if (quorvel::MapMarkers* m = quorvel::MapMarkers::current()) m->addNpcMarker(tile);
//
// Main thread only.
#pragma once

#include "engine/base/SGGeometry.h"

namespace quorvel {

class Unit;

class MapMarkers {
public:
    virtual ~MapMarkers();
    virtual void addNpcMarker(const sg2d::SGPoint& tile) = 0;
    virtual void removeMarker(Unit* unit) = 0;

    // The shown map, or null without a HUD.
    static MapMarkers* current();
    static void setCurrent(MapMarkers* markers);
};

}  // namespace quorvel
