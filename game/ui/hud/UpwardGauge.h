// A gauge that fills from its bottom edge up as its percentage grows (the
// soul button's energy, the charge bar, the hero panel's experience): a
// bar-type progress timer over the picture. The owner sets its percentage,
// places and adds it.
//
//   if (sg2d::SGProgressTimer* g = quorvel::hud::makeUpwardGauge("fonts/ss2.png")) addChild(g);
#pragma once

namespace sg2d {
class SGProgressTimer;
}

namespace quorvel::hud {

// Null when the picture cannot be loaded.
sg2d::SGProgressTimer* makeUpwardGauge(const char* picture);

}  // namespace quorvel::hud
