// A list of players for the friend window's tabs (0xd005). Mode 0 entries
// carry five more fields.
#pragma once

#include <cstdint>
#include <vector>

#include "game/net/PlayerEntry.h"
#include "game/net/ReplyOf.h"

namespace quorvel {

class PlayerListResponse : public ReplyOf<0xd005> {
public:
    // Least bytes of an entry on the wire, every string empty.
    static constexpr uint32_t kLeastEntrySize = 4 + 1 + 3 + 1 + 1 + 2 + 3 + 1 + 3 + 4;
    static constexpr uint32_t kExtraSize = 1 + 2 + 4 + 4 + 1;


    void read(NetPackage* packet) override;

    uint8_t mode = 0;
    std::vector<PlayerEntry> players;
};

}  // namespace quorvel
