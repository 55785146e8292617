// The node that shows one map of the game: loads the map's scene resource,
// builds its cell world, the project scene's effects and the path finder,
// and marks every teleport point of the map. Afterwards it is the entry to
// the world for adding, moving and removing nodes, centring the camera,
// testing cells and clamping straight moves at walls. It is flipped (y scale
// -1) and placed at the window's top, so map pixels run downward.
//
//   quorvel::GameMap* map = quorvel::GameMap::create();   // autoreleased
//   map->setTeleports(records, mapType);                   // current map's
//   map->load(123, 7);      // z2u/scene/scene_000123/output/scene.xml, world "000007"
//   map->centerViewOn(playerPos);
//
// A resource that cannot be read, that holds no world of that name or whose
// images do not finish loading within loadTimeLimitSeconds leaves the map
// empty: no world and no finder, and every operation answers as for an
// empty map. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/SGRect.h"
#include "engine/nodes/SGNode.h"

namespace quorvel {

class A_Star;
class CCellWorld;

class GameMap : public sg2d::SGNode {
public:
    struct Teleport {
        uint8_t kind = 0;
        std::string name;
        std::vector<std::pair<float, float>> points;  // cells
    };
    // Text of (table, index); the marker labels read table 1, texts 188-190.
    using TextLookup = std::function<std::string(int table, int index)>;

    // The boxes of the controls that stand over the map wherever it
    // scrolls (the wheel, the attack and skill buttons), in window pixels
    // from the window's top-left, y down: what the HUD registers while it
    // is up, so that the map can keep the own figure out from under them.
    using ControlBoxes = std::function<std::vector<sg2d::SGRect>()>;

    // How long load waits for the scene resource's images.
    static int loadTimeLimitSeconds;
    static void setTextLookup(TextLookup lookup);
    static void setControlBoxes(ControlBoxes boxes);

    GameMap();
    ~GameMap() override;
    static GameMap* create();

    // The teleports of the current map and its type (1: name labels only),
    // used by the next load.
    void setTeleports(const std::vector<Teleport>& records, int mapType);
    void load(int sceneId, int worldId);

    CCellWorld* getCellWorld() const { return world; }
    A_Star* getPathFinder() const { return pathFinder; }
    // Layers -3..3 are sub-layers 0..6.
    void addToLayer(sg2d::SGNode* node, int z, int layer);
    // False when there is no map layer to put it in (no map loaded).
    bool addNodeAtY(sg2d::SGNode* node, int subLayer);
    void moveNode(sg2d::SGNode* node, const sg2d::SGPoint& point);
    sg2d::SGPoint getViewPositionFor(const sg2d::SGPoint& point);
    void centerViewOn(const sg2d::SGPoint& point);
    bool isBlocked(int cellX, int cellY);
    // A player's figure with its name over it reaches this far above its
    // feet.
    static constexpr float kPlayerHeadRoom = 152.0f;
    // ...and this far to each side of its feet (a figure with its weapon,
    // or a name of nine letters, is 80 pixels wide).
    static constexpr float kPlayerSideRoom = 40.0f;
    // The step from `from` towards `to` that stays off walls and keeps the
    // walker on the map: its feet in the middle of the border cells, with
    // `headRoom` pixels of map above them and `sideRoom` to either side.
    sg2d::SGPoint clampMove(const sg2d::SGPoint& from, const sg2d::SGPoint& to, float headRoom = 16.0f,
                            float sideRoom = 16.0f);
    // Where a figure whose feet stand at `feet` (its box `figure` around
    // them, its picture `lift` pixels up) is drawn in the window, with the
    // camera following it as it does the own player: window pixels, y down.
    sg2d::SGRect figureInWindow(const sg2d::SGPoint& feet, const sg2d::SGRect& figure, float lift = 0.0f);
    // The own player's step from `from` to `to` (already clamped at walls),
    // cut so that its figure does not go under a control: where the camera
    // stops at the map's edges the figure walks towards the window's corner,
    // under the wheel or the attack button. The part of the step along one
    // axis is kept when the other is refused; a figure already under one
    // may step only out of it.
    sg2d::SGPoint keepClearOfControls(const sg2d::SGPoint& from, const sg2d::SGPoint& to, const sg2d::SGRect& figure,
                                      float lift = 0.0f);
    std::string getScaleImagePath() const { return scaleImagePath; }
    const std::string& getScenePath() const { return scenePath; }
    void cleanup() override {}

    virtual int getValue() { return value; }
    virtual void setValue(int v) { value = v; }

    float viewScaleX = 1.0f;
    float viewScaleY = 1.0f;

private:
    void placeTeleports();
    float pixelWidth() const;
    float pixelHeight() const;

    A_Star* pathFinder = nullptr;
    CCellWorld* world = nullptr;
    std::string scaleImagePath;
    std::string scenePath;
    int32_t value = 0;
    std::vector<Teleport> teleports;
    int mapType = 0;
};

}  // namespace quorvel
