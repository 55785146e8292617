// The movement of a unit that the map layer applies every frame: speeds in
// pixels per second, the walking speed, whether it moves and its heading.
#pragma once

#include <cstdint>

namespace quorvel {

class MoveRecord {
public:
    float xSpeed = 0.0f;
    float ySpeed = 0.0f;
    uint16_t speed = 0;
    uint8_t active = 0;
    float angle = 0.0f;
};

}  // namespace quorvel
