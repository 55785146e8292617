// The missions a non-player character offers (0x2701).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/Response.h"

namespace quorvel {

class NpcMissionList : public Response {
public:
    static constexpr uint16_t kTypeField = 0x2701;

    struct Entry {
        uint32_t missionId = 0;
        uint8_t carried1 = 0;
        std::string name;
        uint16_t carried3 = 0;
        uint16_t carried4 = 0;
    };

    NpcMissionList() : Response(kTypeField) {}

    void read(NetPackage* packet) override;

    std::vector<Entry> missions;
};

}  // namespace quorvel
