// One point of interest of a map. Points of the second list have kind
// kSecondKind and only their name and two bytes.
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

struct MapInfoPoint {
    static constexpr int kSecondKind = 1000;

    uint32_t id = 0;
    int kind = 0;
    uint32_t number = 0;
    uint16_t shortNumber = 0;
    std::string name;
    uint8_t firstByte = 0;
    uint8_t secondByte = 0;
};

}  // namespace quorvel
