// The answer of an action check of the local player or the world: a code
// (0 = allowed) and a message.
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

class GameResult {
public:
    int32_t code = 0;
    std::string message;
};

}  // namespace quorvel
