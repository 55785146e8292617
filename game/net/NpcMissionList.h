// The missions a non-player character offers (0x2701).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ReplyOf.h"

namespace quorvel {

class NpcMissionList : public ReplyOf<0x2701> {
public:
    // The fields stand in the order read() takes them from the packet.
    struct Entry {
        uint32_t missionId = 0;
        uint8_t carried1 = 0;
        std::string name;
        uint16_t carried3 = 0;
        uint16_t carried4 = 0;
    };


    void read(NetPackage* packet) override;

    // Empty after a damaged reply as well as an empty one; the packet's isValid() tells the two
    // apart.
    std::vector<Entry> missions;
};

}  // namespace quorvel
