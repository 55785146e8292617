// One game server of a server list: its load state, mark, name pictures,
// address and a summary of the player's role there. A plain record, copied
// by value into its area.
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

class ServerInfo {
public:
    enum State : uint8_t { kMaintenance = 0, kSmooth = 1, kCrowded = 2, kFull = 3 };
    enum Mark : uint8_t { kMarkNew = 1, kMarkRecommended = 2 };

    ServerInfo(uint8_t state, int32_t serverNumber, int32_t serverId, const std::string& name, uint8_t mark,
               int32_t picture, const std::string& host, int32_t port, int32_t extra);

    uint8_t state;
    int32_t serverNumber;  // account list: field 2; socket list: the area id
    int32_t serverId;
    std::string name;  // socket list only; never drawn
    uint8_t mark;
    int32_t picture;
    std::string host;  // account list only
    int32_t port;
    int32_t extra;
    int32_t roleNumber = 0;  // > 0: the player has a role here
    uint8_t roleFlagB = 0;
    uint8_t roleTextId = 0;
    uint8_t roleFlagA = 0;
};

}  // namespace quorvel
