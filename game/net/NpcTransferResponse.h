// The result of a transfer (0x5003): an empty body on success, else the
// error text. The receiver sets success from the header flag before reading.
#pragma once

#include <string>

#include "game/net/ReplyOf.h"

namespace quorvel {

class NpcTransferResponse : public ReplyOf<0x5003> {
public:
    void read(NetPackage* packet) override;

    bool success = true;
    std::string errorText;
};

}  // namespace quorvel
