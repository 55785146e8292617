// One player of the friend-window lists and of the enemy list, held by value
// in the response that read it (so it is freed once, with the response).
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

struct PlayerEntry {
    uint32_t playerId = 0;
    uint8_t firstByte = 0;
    uint8_t secondByte = 0;
    uint8_t thirdByte = 0;
    uint16_t number = 0;
    std::string name;
    std::string secondText;
    std::string thirdText;
    uint8_t fourthByte = 0;
    uint32_t secondNumber = 0;
    // Full player-list entries only.
    bool hasExtra = false;
    uint8_t extraByte = 0;
    uint16_t extraShort = 0;
    uint32_t extraFirst = 0;
    uint32_t extraSecond = 0;
    uint8_t extraLastByte = 0;
};

}  // namespace quorvel
