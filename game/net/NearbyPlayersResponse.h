// The players around the player (0x220b), as the nearby-players page lists
// them, one record per wire entry in its wire order. The header flag carries
// nothing: the body is read whatever it says.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ReplyOf.h"

namespace quorvel {

struct NearbyPlayer {
    uint64_t unitId = 0;
    uint32_t roleId = 0;
    uint8_t spare = 0;
    uint8_t profession = 0;  // tens the class, units the stage
    uint8_t nation = 0;
    uint16_t level = 0;
    std::string name;
    uint16_t badges = 0;  // bits 0-3 each show a picture
    uint8_t limited = 0;  // 1: the action menu offers only its limited options
};

class NearbyPlayersResponse : public ReplyOf<0x220b> {
public:
    // Least bytes of an entry on the wire, the name empty.
    static constexpr uint32_t kLeastEntrySize = 8 + 4 + 1 + 1 + 1 + 2 + 3 + 2 + 1;


    void read(NetPackage* packet) override;

    std::vector<NearbyPlayer> players;
};

}  // namespace quorvel
