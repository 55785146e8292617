// One place an NPC's transfer service can send the player to.
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

struct TransferDestination {
    uint32_t destinationId = 0;
    std::string name;
    uint32_t firstNumber = 0;
    uint32_t secondNumber = 0;
};

}  // namespace quorvel
