// The drawable world of one map, built from an editor world definition: a
// tile-map node for the ground and a CCellWorldLayer whose seven sub-layers
// hold the editor's sprites and images, the project scene's effects and
// whatever the game adds (units, markers, numbers). Coordinates are map
// pixels with y down; an object's z order in its sub-layer is its y.
//
//   auto* world = new quorvel::CCellWorld();
//   world->initWithWorldSet(resource, resource->getWorldSet("000007"));
//   world->loadSceneEffects("000123");
//   world->setViewSize(480, 320);
//   world->setViewPosition(camX, camY);
//   world->addObject(unitNode);              // sub-layer = the node's tag
//   world->moveObject(unitNode, newPos);     // re-sorts that sub-layer
#pragma once

#include <string>

#include "engine/quorvelsoft/base/QVNode.h"
#include "engine/quorvelsoft/cell/WorldSet.h"

namespace qv {
class CellResource;
class CCellMapDynamic;
}  // namespace qv

namespace quorvel {

class CCellWorldLayer;

class CCellWorld : public qv::QVNode {
public:
    // The tile-streaming switch copied into each new map node.
    static unsigned char tileStreaming;

    CCellWorld();
    ~CCellWorld() override;

    // Builds the map node, the layer and the editor objects; always true.
    virtual bool initWithWorldSet(qv::CellResource* resource, qv::WorldSet* world);
    // Autoreleased nodes, or null for names the resource lacks.
    virtual sg2d::SGNode* createSprite(const qv::WorldObjectSprite& entry);
    virtual sg2d::SGNode* createImage(const qv::WorldObjectImage& entry);
    virtual sg2d::SGNode* createWaypoint(const qv::WorldObjectWaypoint& entry);
    virtual sg2d::SGNode* createRegion(const qv::WorldObjectRegion& entry);
    void visit() override;

    CCellWorldLayer* getLayer() const { return layer; }
    qv::CCellMapDynamic* getMapNode() const { return mapNode; }
    const qv::WorldSet& getWorldSet() const { return world; }
    qv::CellResource* getResource() const { return resource; }

    void addToLayer(sg2d::SGNode* node, int z, int subLayer);
    void addObject(sg2d::SGNode* node);
    void moveObject(sg2d::SGNode* node, const sg2d::SGPoint& point);
    void removeObject(sg2d::SGNode* node);
    void setViewSize(float width, float height);
    void setViewPosition(float x, float y);
    // Any of terrain bits 16-23 set; outside the grid counts as blocked.
    bool isBlocked(int cellX, int cellY) const;
    // Places the effects of the project scene registered for the six-digit
    // scene id; a missing or refused scene file places none.
    void loadSceneEffects(const std::string& sceneId);

    // Sub-layer of an editor object's priority: -2..2 give 0, 1, 3, 5, 6;
    // anything else -1 (the object is dropped).
    static int subLayerForPriority(int priority);

private:
    qv::WorldSet world;
    qv::CellResource* resource = nullptr;
    CCellWorldLayer* layer = nullptr;
    qv::CCellMapDynamic* mapNode = nullptr;
};

}  // namespace quorvel
