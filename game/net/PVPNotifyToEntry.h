// The arena's entry question (0x5c23): the text to ask with, the seconds
// the player has to answer and the kind of entry. The answer goes back as a
// PVPRequestToReplyEntryResult.
#pragma once

#include <cstdint>
#include <string>

#include "game/net/ReplyOf.h"

namespace quorvel {

class PVPNotifyToEntry : public ReplyOf<0x5c23> {
public:
    void read(NetPackage* packet) override;

    std::string text;
    uint32_t seconds = 0;
    uint8_t kind = 0;
};

}  // namespace quorvel
