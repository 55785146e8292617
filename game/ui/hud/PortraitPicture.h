// The player's portrait by nation and gender, as the hero and target
// panels put it into their layout's portrait box: upright in the layout's
// downward coordinates, hung from its top-left corner.
//
//   quorvel::hud::putPortrait(box, player->getNation(), player->getGender());
#pragma once

#include <cstdint>

namespace sg2d {
class SGNode;
}

namespace quorvel::hud {

// Nothing is added when the picture cannot be loaded.
void putPortrait(sg2d::SGNode* box, uint8_t nation, uint8_t gender);

}  // namespace quorvel::hud
