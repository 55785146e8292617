// One area of a server list and its servers in arrival order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/ServerInfo.h"

namespace quorvel {

class ServerArea {
public:
    ServerArea(int32_t areaId, const std::string& name, int32_t extra);

    int32_t areaId;
    std::string name;  // socket list only
    int32_t extra;
    std::vector<ServerInfo> servers;
};

}  // namespace quorvel
