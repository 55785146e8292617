// An NPC's transfer destinations (0x5001). The receiver sets success from
// the header flag before reading; otherwise the body is the error text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/net/Response.h"
#include "game/net/TransferDestination.h"

namespace quorvel {

class NpcTransferListResponse : public Response {
public:
    static constexpr uint16_t kTypeField = 0x5001;
    static constexpr uint32_t kLeastEntrySize = 4 + 3 + 4 + 4;

    NpcTransferListResponse() : Response(kTypeField) {}

    void read(NetPackage* packet) override;

    bool success = true;
    std::string errorText;
    std::vector<TransferDestination> destinations;
};

}  // namespace quorvel
