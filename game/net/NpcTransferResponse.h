// The result of a transfer (0x5003): an empty body on success, else the
// error text. The receiver sets success from the header flag before reading.
#pragma once

#include <string>

#include "game/net/Response.h"

namespace quorvel {

class NpcTransferResponse : public Response {
public:
    static constexpr uint16_t kTypeField = 0x5003;

    NpcTransferResponse() : Response(kTypeField) {}

    void read(NetPackage* packet) override;

    bool success = true;
    std::string errorText;
};

}  // namespace quorvel
