// The world map window's overlay on the map picture: it draws the path the
// own player walks in green (the player's place, then the waypoints left)
// and turns a tap on the picture into a walk to that cell. Owned by the
// window (WorldMap), which puts it on each picture it shows.
// Main thread only.
#pragma once

#include <vector>

#include "engine/base/SGPoint.h"
#include "game/ui/UIComponent.h"

namespace quorvel {

class WorldMap;
class WorldMapManager;

class WorldMapPath : public ui::UIComponent {
public:
    static WorldMapPath* create(WorldMapManager* manager);
    ~WorldMapPath() override;

    void draw() override;
    void onTouchBegan(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;
    void onTouchCancelled(const qv::TouchEvent* event) override;

    // The points again from the own player's walk; none without one.
    void rebuild();
    void setOwner(WorldMap* map) { owner = map; }
    void setDrawEnabled(bool on) { drawEnabled = on ? 1 : 0; }
    void clearPoints() { points.clear(); }
    bool hasPath() const { return path != 0; }
    const std::vector<sg2d::SGPoint>& getPoints() const { return points; }

private:
    explicit WorldMapPath(WorldMapManager* m) : manager(m) {}

    uint8_t pressed = 0;
    uint8_t path = 0;
    uint8_t drawEnabled = 1;
    WorldMapManager* manager = nullptr;
    WorldMap* owner = nullptr;
    std::vector<sg2d::SGPoint> points;
};

}  // namespace quorvel
