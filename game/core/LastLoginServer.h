// The server the player last entered: numbers from the last-login file,
// completed with its address, state, mark and role summary once it turns
// up in a server list text. Zero and empty until then.
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

struct LastLoginServer {
    int32_t serverNumber = 0;
    int32_t serverId = 0;
    int32_t picture = 0;
    std::string host;
    int32_t port = 0;
    int32_t areaId = 0;
    uint8_t mark = 0;
    uint8_t state = 0;
    int32_t roleNumber = 0;
    uint8_t roleFlagB = 0;
    uint8_t roleFlagA = 0;
    uint8_t roleTextId = 0;
};

}  // namespace quorvel
