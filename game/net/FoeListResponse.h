// The players who attacked the player (0xd062), in the player entry record
// with their own wire order.
#pragma once

#include <cstdint>
#include <vector>

#include "game/net/PlayerEntry.h"
#include "game/net/Response.h"

namespace quorvel {

class FoeListResponse : public Response {
public:
    // Least bytes of an entry on the wire, every string empty.
    static constexpr uint32_t kLeastEntrySize = 4 + 1 + 2 + 1 + 3 + 3 + 4;

    FoeListResponse() : Response(0) {}

    void read(NetPackage* packet) override;

    std::vector<PlayerEntry> foes;
};

}  // namespace quorvel
