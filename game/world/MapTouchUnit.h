// The map's touch catcher and tap marker. It takes taps through the
// engine's touch dispatcher (priority 200, swallowing), turns a tap into map
// coordinates, finds the unit under it and hands that unit, or the marker
// itself for a tap on the ground, to the listener of the tapped thing. At
// most one marker exists at a time (getInstance).
//
//   MapTouchUnit* marker = MapTouchUnit::create();
//   marker->setUnitLookup([world](const sg2d::SGPoint& p) { return world->unitAt(p); });
//   marker->setSpriteTouchListener(world);
//   map->addChild(marker, 5);
//
// Main thread only.
#pragma once

#include <functional>

#include "engine/base/SGPoint.h"
#include "game/world/Unit.h"

namespace sg2d {
class SGEvent;
class SGTouch;
}

namespace quorvel {

class MapTouchUnit : public Unit {
public:
    static constexpr int kTouchPriority = 200;
    static constexpr int16_t kUnitType = 238;
    static constexpr int kEffectZ = 100;

    using UnitLookup = std::function<Unit*(const sg2d::SGPoint&)>;

    MapTouchUnit() = default;
    ~MapTouchUnit() override;
    static MapTouchUnit* create();
    static MapTouchUnit* getInstance();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    // Taps come only through the dispatcher.
    sg2d::SGNode* hitTestTouchBegan(sg2d::SGTouch* touch, sg2d::SGEvent* event) override;
    bool sgTouchBegan(sg2d::SGTouch* touch, sg2d::SGEvent* event) override;

    // Hands the tapped unit, or this marker, to its listener; true swallows.
    virtual bool onTap(sg2d::SGTouch* touch);
    // The same for a tap already in map coordinates.
    bool handleTapAt(const sg2d::SGPoint& mapPoint);

    const sg2d::SGPoint& getTapPoint() const { return tapPoint; }
    // "pointeffect" at p, removing itself when it ends.
    void showTapEffect(const sg2d::SGPoint& p);
    // How the world answers which unit is at a map point.
    void setUnitLookup(UnitLookup lookup) { unitLookup = std::move(lookup); }

    MapTouchUnit(const MapTouchUnit&) = delete;
    MapTouchUnit& operator=(const MapTouchUnit&) = delete;

private:
    sg2d::SGPoint tapPoint;
    UnitLookup unitLookup;
    bool registered = false;
};

}  // namespace quorvel
