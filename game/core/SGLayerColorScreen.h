// A colour layer that covers the visible screen rather than the window:
// the visible screen's size, placed at its origin, for a parent that stands
// at the design origin (a window, a scene).
//
//   addChild(quorvel::SGLayerColorScreen::create(sg2d::sgColor4B{0, 0, 0, 160}));
#pragma once

#include "engine/layers_scenes/SGLayerColor.h"

namespace quorvel {

class SGLayerColorScreen : public sg2d::SGLayerColor {
public:
    // Autoreleased; null when it cannot initialise.
    static SGLayerColorScreen* create(const sg2d::sgColor4B& colour);
    using sg2d::SGLayerColor::initWithColor;
    bool initWithColor(const sg2d::sgColor4B& colour) override;
};

}  // namespace quorvel
