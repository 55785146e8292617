// An NPC's transfer destinations (0x5001). The receiver sets success from
// the header flag before reading; otherwise the body is the error text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/ReplyOf.h"
#include "game/net/TransferDestination.h"

namespace quorvel {

class NpcTransferListResponse : public ReplyOf<0x5001> {
public:
    static constexpr uint32_t kLeastEntrySize = 4 + 3 + 4 + 4;


    void read(NetPackage* packet) override;

    bool success = true;
    std::string errorText;
    std::vector<TransferDestination> destinations;
};

}  // namespace quorvel
