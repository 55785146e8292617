// The object layer of a cell world and its camera: seven depth-ordered
// sub-layers (tags 0-6, z -3 to 3) whose children are sorted by y, moved as a
// whole to show the map pixel (viewX, viewY) at the view's top-left corner.
// Drawing culls engine-layer nodes by their bounds against the view; nodes
// of bounds width 0 and plain engine nodes are always drawn. Sub-layer 6 is
// never drawn.
#pragma once

#include "engine/quorvelsoft/base/QVNode.h"

namespace qv {
class CMapMeta;
}

namespace quorvel {

class CCellWorld;

class CCellWorldLayer : public qv::QVNode {
public:
    static constexpr int kSubLayers = 7;
    static constexpr float kInitialView = 400.0f;

    // mapMeta (may be null) bounds the camera; the layer does not own it.
    CCellWorldLayer(CCellWorld* world, qv::CMapMeta* mapMeta);
    ~CCellWorldLayer() override;

    void visit() override;

    // Each side at most the map's pixel size when there is a map.
    void setViewSize(float width, float height);
    // Clamps to the map and moves the layer to (-x', -y').
    void setViewPosition(float x, float y);
    sg2d::SGPoint getViewPosition() const { return sg2d::SGPoint(viewX, viewY); }
    sg2d::SGSize getViewSize() const { return sg2d::SGSize(viewWidth, viewHeight); }
    qv::CMapMeta* getMapMeta() const { return mapMeta; }
    CCellWorld* getWorld() const { return world; }
    // Null for tags outside 0-6.
    sg2d::SGNode* getSubLayer(int tag);

private:
    CCellWorld* world;
    qv::CMapMeta* mapMeta;
    float viewX = 0.0f;
    float viewY = 0.0f;
    float viewWidth = 0.0f;
    float viewHeight = 0.0f;
};

}  // namespace quorvel
