// A single clip placed in an editor world: the clip `unit.tileId` of an image
// set's tile group, turned by the unit's transform code and placed by its
// anchor code around the unit's position. The tile group is not owned and
// must outlive the node; a node whose group lacks the clip draws nothing.
//
//   auto* img = new qv::CCellWorldImage(tiles, world->unitImages.at(7));
//   img->autorelease();
//   layer->addChild(img);
#pragma once

#include "engine/quorvelsoft/base/QVNode.h"
#include "engine/quorvelsoft/cell/WorldObjects.h"
#include "engine/quorvelsoft/graphics/Rectangle2D.h"

namespace qv {

class ITiles;

class CCellWorldImage : public QVNode {
public:
    CCellWorldImage(ITiles* tiles, const WorldObjectImage& unit);
    ~CCellWorldImage() override;

    void draw() override;

    // Whether the tile group has the unit's clip.
    bool hasClip() const { return clipOk; }

    // The record that placed the clip (a copy).
    WorldObjectImage unit;
    ITiles* tiles;
    // The clip's box relative to the node's position, anchor applied. (Not
    // the node's own culling bounds, which QVNode::getBounds gives.)
    Rectangle2D bounds;

private:
    bool clipOk = false;
};

}  // namespace qv
